/* Every public header of the phone driver, compiled as C. */
#include "halvar.h"
#include "halvar_devices.h"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "halvar_storage.h"
#include "halvar_link_setup.h"
#include "halvar_modes.h"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "halvar_audio.h"
#include "halvar_dsp.h"
#include "halvar_sensors.h"
#include "halvar_analog.h"
#include "halvar_irda.h"
#include "halvar_i2c.h"
#include "halvar_bluetooth.h"
#include "halvar_display.h"
#include "halvar_keypad.h"
#include "halvar_signals.h"
#include "halvar_connector.h"
#include "halvar_rx_calibration.h"
#include "halvar_tx_power.h"
#include "halvar_family_tx.h"
#include "halvar_family_ramp_store.h"
#include "halvar_family_rx.h"
#include "halvar_family_ramps.h"
#include "halvar_family_peripherals.h"
#include "halvar_family_agc_iq.h"
#include "mob_enum.h"

#include <string.h>

/* Compiles every public header of the phone driver as C and calls, or takes the address of, each
   of their operations. If a header uses syntax that C rejects, leaves a type undeclared or changes
   a signature, this file stops building. Each function calls one group of operations with
   arguments of the declared types and folds the int32_t results into its return value, by addition
   in halvar_c_modules_compile and by bitwise OR in the later functions. Tables of function
   pointers check that further operations are declared, and _Static_assert fixes the size of the
   precharge block. No state is shared between the functions: every buffer is local, and most are
   sized by header macros. */
int halvar_c_headers_compile(void) {
    /* The six values fill MobSessionRecord's fields in declaration order, so this line depends on
       the header keeping that order. */
    MobSessionRecord record = {1, 1, 0, -1, 0, -1};
    /* string.h is the only standard header included, and it does not declare int32_t, so the
       driver headers must bring in the fixed-width integer types themselves. */
    return record.sessionNo + (int)sizeof(int32_t);
}

/* The operations of the on-board modules, called from C with the records of their headers. */
int halvar_c_modules_compile(int32_t s) {
    /* words takes the 16-bit outputs of the shadow reads, the DSP program and the firmware
       version. Later calls overwrite it. */
    uint16_t words[2] = {0};
    /* speech is sized by HALVAR_SPEECH_GROUP_SIZE, the buffer the speech group info is written to. */
    char speech[HALVAR_SPEECH_GROUP_SIZE] = {0};
    /* v is scratch space for int32_t outputs; separate elements are used where one call takes
       several. */
    int32_t v[4] = {0};
    /* b is sized by HALVAR_BT_DATA_SIZE, the block the ZINLET data operations move. The same array
       also serves the audio, coprocessor and other Bluetooth calls below. */
    uint8_t b[HALVAR_BT_DATA_SIZE] = {0};
    /* image is declared const uint8_t* so that &image matches the output parameter of
       _Mob_GetDSPProg. */
    const uint8_t* image = 0;
    uint32_t address = 0;
    SensorData sensors;
    RawSensorData raw;
    /* akku starts zeroed by {0}, and the same record is passed to both flash writes. */
    AkkuData akku = {0};
    AmcAnalogDataEx amc;
    /* rpc starts zeroed, and the same record goes to the I2C send and to the answer read. */
    RpcI2c rpc = {0};
    /* r adds up every result. */
    int r = 0;
    /* Every call here passes "c" and 1 as its last two arguments, the file and line that the
       operations carry into their trace lines. */
    r += _Mob_WStartNFControl(s, "c", 1) + _Mob_WStopNFControl(s, "c", 1);
    r += _Mob_WGetSpeechGroupInfo(s, speech, &v[0], "c", 1);
    r += _Mob_WAudiMeasurement(s, 1, 1, 2, 3, "c", 1) + _Mob_WAudoMeasurement(s, 0, 1, 1, 2, 3, "c", 1);
    /* The same array b fills both buffer parameters of the audio measurement. */
    r += _Mob_WAudioMeasurement(s, 10, 2, b, b, 0, 0, 1, 2, 3, 4, "c", 1);
    r += _Mob_WGetAudioTevkarShadow(s, words, "c", 1) + _Mob_WGetAudioBrannoxShadow(s, words, "c", 1);
    r += _Mob_WGetAudioDACShadow(s, words, "c", 1) + _Mob_WSetAudioLoop(s, 1, 2, 3, "c", 1);
    /* The three int32_t outputs go to separate elements of v, so they do not share an address. */
    r += _Mob_WTestCoPro(s, &v[0], &v[1], &v[2], b, "c", 1);
    r += _Mob_WInitDSP(s, 0, 0, 1, 2, 3, 4, -5, 6, "c", 1);
    /* _Mob_GetDSPProg takes no session. It writes words and the image pointer through its
       arguments, and _Mob_WBootDSP is given words[0] and image. */
    r += _Mob_GetDSPProg(0, words, &image, "c", 1) + _Mob_WBootDSP(s, words[0], image, "c", 1);
    r += _Mob_WReadDSPFirmwareVersion(s, words, "c", 1) + _Mob_WSetDSPFactoryMode(s, -1, "c", 1);
    r += _Mob_WGetSensorData(s, &sensors, "c", 1) + _Mob_WGetRawSensorData(s, &raw, "c", 1);
    r += _Mob_WSimulateEnvTemp(s, -10, "c", 1) + _Mob_WTestTemp25(s, "c", 1);
    r += _Mob_WWriteF84SensorAdjDataToFlash(s, &akku, "c", 1);
    r += _Mob_WWriteB96SensorAdjDataToFlash(s, &akku, "c", 1);
    r += _Mob_WAmcGetAnalogDataValue(s, 0, 3, &v[0], "c", 1);
    r += _Mob_WAmcGetRawSampleValue(s, 0, 3, &v[0], "c", 1);
    r += _Mob_WAmcGetAnalogDataValueEx(s, 0, 3, &amc, "c", 1);
    /* The session value is also passed as the second argument of _Mob_WTestIrDA. */
    r += _Mob_WInitIrDA(s, "c", 1) + _Mob_WTestIrDA(s, s, 10, 1, &v[0], 0, "c", 1);
    r += _Mob_WSendI2CCommand(s, &rpc, "c", 1) + _Mob_WReadI2CAnswer(s, &rpc, "c", 1);
    r += _Mob_WInitDevice(s, "c", 1) + _Mob_WAcceptConnection(s, "c", 1);
    r += _Mob_WSetBtToLowPowerMode(s, "c", 1) + _Mob_WSendDefaultBDData(s, "c", 1);
    r += _Mob_WActivateBluetoothMapper(s, "c", 1) + _Mob_WReadDataFromBtDevice(s, "c", 1);
    r += _Mob_WWriteMobileInternalDataToBtDevice(s, "c", 1);
    /* Both copy directions are called, between ZINLET and the module. */
    r += _Mob_WCopyBtDataFromBtDeviceToZinlet(s, "c", 1) + _Mob_WCopyBtDataFromZinletToBtDevice(s, "c", 1);
    r += _Mob_WWriteBtDataToZinlet(s, b, "c", 1) + _Mob_WReadBtDataFromZinlet(s, b, "c", 1);
    r += _Mob_WWriteDataToBtDevice(s, b, "c", 1) + _Mob_WWriteBtAddressToZinlet(s, b, "c", 1);
    /* The count 3 stays within the size of b. */
    r += _Mob_WGetBdDataAddress(s, &address, "c", 1) + _Mob_WSendHCICommand(s, b, 3, "c", 1);
    /* 255 and 0 are the channel and value that the Bluetooth test passes to
       _Mob_WTrimSingleChannel and sees refused by the simulated phone. */
    r += _Mob_WSetBtPowerLine(s, -1, "c", 1) + _Mob_WTrimSingleChannel(s, 255, 0, "c", 1);
    r += _Mob_WWriteScanEnable(s, 1, "c", 1) + _Mob_WContinuousWave(s, 39, "c", 1);
    return r;
}
/* Every receiver calibration operation called from C with arguments of its declared types. */
int halvar_rx_calibration_calls(int32_t s) {
    /* A single static array gives every call the same file string. */
    static const char file[] = "c";
    AGCData agc;
    GainDependenceList list;
    IQValues drift;
    /* table is sized by MOB_GAIN_DEV_TABLE_SIZE, the array the gain-dependence index reads fill. */
    double table[MOB_GAIN_DEV_TABLE_SIZE] = {0};
    double value = 0.0;
    uint16_t u16 = 0, v16 = 0;
    /* o has six int16_t elements, enough for the B96 read, which takes six. The shorter reads use
       only the first ones. */
    int16_t o[6] = {0};
    uint8_t a[2] = {0};
    int32_t index = 0;
    /* scenario holds the two bytes that _Mob_WSetTimingScenario is told to take. */
    const uint8_t scenario[2] = {1, 2};
    /* r collects results with |=, so it is nonzero when any call returned nonzero. */
    int32_t r = 0;
    /* The three records are declared without initialisers, so they are zeroed here before being
       passed. */
    memset(&agc, 0, sizeof agc);
    memset(&list, 0, sizeof list);
    memset(&drift, 0, sizeof drift);
    /* Compiles only while AGCData has a tripleBand member holding a GainPgcOff array. */
    agc.tripleBand.GainPgcOff[0] = 1;
    /* The same AGCData goes to every AGC flash write, whatever the phone type or band count in the
       name. */
    r |= _Mob_WWriteDualBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteH73NDualBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteF84DualBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteB97DualBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteB97DualBandStaticAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteB96TripleBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteB96KvHitTriBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteB96ZvTriBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteDR84TripleBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteDR84JvTriBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteVR84DualBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteQuadroBandAGCDataToFlash(s, &agc, file, 1);
    r |= _Mob_WWriteQuadroBandAGCBlock96ToFlash(s, &agc, file, 1);
    /* The one GainDependenceList goes to the three gain-dependence writes. */
    r |= _Mob_WWriteH73NGainDevPgcDataToFlash(s, &list, file, 1);
    r |= _Mob_WWriteF84GainDevPgcDataToFlash(s, &list, file, 1);
    r |= _Mob_WWriteB96GainDevPgcDataToFlash(s, &list, file, 1);
    /* These index reads take the table and an integer, but no session. */
    r |= _Mob_WReadQ73BrightGainDevPgcIndex(table, 0, file, 1);
    r |= _Mob_WReadH73NGainDevPgcIndex(table, 0, file, 1);
    r |= _Mob_WReadF84BrightGainDevPgcIndex(table, 0, file, 1);
    r |= _Mob_WReadF84DurvixGainDevPgcIndex(table, 0, file, 1);
    r |= _Mob_WReadB96ZvGainDevPgcIndex(table, 0, file, 1);
    r |= _Mob_WReadDR84GainDevPgcIndex(table, 0, file, 1);
    /* The value reads take an output double and two integers, again without a session. */
    r |= _Mob_WReadH73NGainDevPgcValue(&value, 0, 0, file, 1);
    r |= _Mob_WReadF84BrightGainDevPgcValue(&value, 0, 0, file, 1);
    r |= _Mob_WReadF84DurvixGainDevPgcValue(&value, 0, 0, file, 1);
    r |= _Mob_WReadB96ZvGainDevPgcValue(&value, 0, 0, file, 1);
    r |= _Mob_WReadDR84GainDevPgcValue(&value, 0, 0, file, 1);
    /* The session forms add an int, 16 here, before the same table or value arguments. */
    r |= _Mob_WReadGainDevPgcIndex(s, 16, table, 0, file, 1);
    r |= _Mob_WReadGainDevPgcValue(s, 16, &value, 0, 0, file, 1);
    r |= _Mob_WCalculateQ73BrghtGainDevPgc(s, &agc, 0, 0, file, 1);
    /* Each power read writes a uint16_t through u16 and a double through value. */
    r |= _Mob_WGetPowerValues(s, 10, &u16, &value, file, 1);
    r |= _Mob_WGetH73NPowerValues(s, 10, &u16, &value, file, 1);
    r |= _Mob_WGetF84PowerValues(s, 10, &u16, &value, file, 1);
    r |= _Mob_WGetB96PowerValues(s, 10, &u16, &value, file, 1);
    r |= _Mob_WGetT75PowerValues(s, 10, &u16, &value, file, 1);
    /* Offsets go in as signed literals and the last two values as unsigned ones. The B96 form
       takes two more signed values, and the H73N form two fewer. */
    r |= _Mob_WWriteIQOffsetAmplToZinlet(s, -1, 1, -2, 2, 3, 4, file, 1);
    r |= _Mob_WWriteF84IQOffsetAmplToZinlet(s, -1, 1, -2, 2, 3, 4, file, 1);
    r |= _Mob_WWriteB96IQOffsetAmplToZinlet(s, -1, 1, -2, 2, -3, 3, 3, 4, file, 1);
    r |= _Mob_WWriteH73NIQOffsetAmplToZinlet(s, -1, 1, 3, 4, file, 1);
    /* The IQ reads write int16_t values into o and uint8_t values into a, in the same counts as
       the writes above take them. */
    r |= _Mob_WReadIQOffsetAmplFromZinlet(s, &o[0], &o[1], &o[2], &o[3], &a[0], &a[1], file, 1);
    r |= _Mob_WReadF84IQOffsetAmplFromZinlet(s, &o[0], &o[1], &o[2], &o[3], &a[0], &a[1], file, 1);
    r |= _Mob_WReadB96IQOffsetAmplFromZinlet(s, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &a[0], &a[1], file, 1);
    r |= _Mob_WReadH73NIQOffsetAmplFromZinlet(s, &o[0], &o[1], &a[0], &a[1], file, 1);
    r |= _Mob_WGetIQMeanValues(s, 0, &o[0], &o[1], file, 1);
    /* The VR84 read writes two 16-bit values, through u16 and v16. */
    r |= _Mob_WGetVR84SMIQValues(s, 1, &u16, &v16, file, 1);
    /* drift was zeroed above and is filled by the read. */
    r |= _Mob_WGetIQDriftValues(s, &drift, file, 1);
    r |= _Mob_WSetAFC(s, 1, file, 1);
    r |= _Mob_WSetAFCNew(s, 1, file, 1);
    r |= _Mob_WReadAFC(s, &u16, file, 1);
    r |= _Mob_WReadAFCNew(s, &u16, file, 1);
    /* RxTxCh, LNALow, MonCh, LNAHigh, DCS_1800, E_GSM_900, Triband, servModeRxOn and IP2On must
       all be declared by the headers for these calls to compile. */
    r |= _Mob_WSetChannelHitachi(s, RxTxCh, LNALow, 1, 0, file, 1);
    r |= _Mob_WSetChannelHitachiIV(s, RxTxCh, LNALow, 1, 0, file, 1);
    r |= _Mob_WSetChannelHitachiIVPlus(s, RxTxCh, LNALow, 1, 0, file, 1);
    r |= _Mob_WSetChannelDurvix(s, RxTxCh, LNALow, 1, 0, file, 1);
    r |= _Mob_WSetChannelDurvixPlus(s, RxTxCh, LNALow, 1, 0, file, 1);
    r |= _Mob_WSetBandWithChannel(s, DCS_1800, 600, MonCh, LNAHigh, -3, file, 1);
    /* This calculation takes no session and writes its result through &index. */
    r |= _Mob_WCalc_DR84_ARFCN2LinFreqIdx(10, E_GSM_900, Triband, &index, file, 1);
    r |= _Mob_WSetRXTXTiming(s, servModeRxOn, file, 1);
    /* The count 2 matches the two bytes of scenario. */
    r |= _Mob_WSetTimingScenario(s, 2, scenario, file, 1);
    r |= _Mob_WActivateTiming(s, file, 1);
    /* The coefficient setter and its ZINLET write take the same four arguments. */
    r |= _Mob_WSetIPCoefficientsConexant(s, 0, 255, 1, 128, file, 1);
    r |= _Mob_WWriteIPCoefficientsConexantToZinlet(s, 0, 255, 1, 128, file, 1);
    r |= _Mob_WSetIPCorrectionConexant(s, IP2On, file, 1);
    r |= _Mob_WSetConexantVCXOCapA(s, 64, file, 1);
    /* Adding the sizes of four AGC record types requires each to be a complete type in C. Their
       values only change the return. */
    return r + (int)(sizeof(AGCDualBandData) + sizeof(AGCDR84Data) + sizeof(AGCB97DualBandData) +
                     sizeof(AGCQuadBandData));
}

/* Stops the build if the precharge block, as a C compiler lays it out, is not 38 bytes, so padding
   or field changes in its header show up here. */
_Static_assert(sizeof(PrechargeBlock) == 38, "the precharge block is 38 bytes");

/* The transmit power operations, each taken by its address from C. */
typedef void (*AnyOperation)(void);
/* Taking each operation's address requires its declaration, and converting it to AnyOperation
   drops the signature. These tables therefore check that the names exist but not their argument
   types, and a pointer must be converted back to the operation's own type before it is called. The
   five tables below follow the same pattern for the family operations. */
const AnyOperation halvar_tx_power_operations[] = {
    (AnyOperation)&_Mob_WWriteH73NIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteF84IndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteF84GvesIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96DzIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96KvIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteDR84IndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexRampToZinletSar,
    (AnyOperation)&_Mob_WReadB96ZvIndexRampFromZinletSar,
    (AnyOperation)&_Mob_WReadB96DzIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadH73NIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84IndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84GvesIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadDR84IndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadB96ZvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadB96KvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84GvZvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WWriteH73NIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteF84IndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96KvIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteDR84IndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96DzIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WReadH73NIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadF84IndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96KvIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadDR84IndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96ZvIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96DzIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WSetRampBid,
    (AnyOperation)&_Mob_WSetH73NIndexRampBid,
    (AnyOperation)&_Mob_WSetF84IndexRampBid,
    (AnyOperation)&_Mob_WSetB96IndexRampBid,
    (AnyOperation)&_Mob_WSetJ73RampBid,
    (AnyOperation)&_Mob_WCalculateNormalizedRamp,
    (AnyOperation)&_Mob_WCalculateBlockRamp,
    (AnyOperation)&_Mob_WSetQ73GSMRamp,
    (AnyOperation)&_Mob_WSetQ73PCNRamp,
    (AnyOperation)&_Mob_WSetKeyValueRamp,
    (AnyOperation)&_Mob_WWriteQ73RampToZinlet,
    (AnyOperation)&_Mob_WReadQ73RampFromZinlet,
    (AnyOperation)&_Mob_WReadQ73GSMRamp,
    (AnyOperation)&_Mob_WReadQ73PCNRamp,
    (AnyOperation)&_Mob_WSetTXPWM,
    (AnyOperation)&_Mob_WSetDR84PreChargeRampValue,
    (AnyOperation)&_Mob_WWriteTXPWMToZinlet,
    (AnyOperation)&_Mob_WWriteF84TXPWMToZinlet,
    (AnyOperation)&_Mob_WWriteB96TXPWMToZinlet,
    (AnyOperation)&_Mob_WReadTXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadF84TXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadB96TXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadDR84PreChargeRampValue,
    (AnyOperation)&_Mob_WWriteF84TXPWMRefsToZinlet,
    (AnyOperation)&_Mob_WWriteB96TXPWMRefsToZinlet,
    (AnyOperation)&_Mob_WReadF84TXPWMRefsFromZinlet,
    (AnyOperation)&_Mob_WReadB96TXPWMRefsFromZinlet,
    (AnyOperation)&_Mob_WWriteF84GvestraTXPWMConstToZinlet,
    (AnyOperation)&_Mob_WWriteT75TXPWMConstToZinlet,
    (AnyOperation)&_Mob_WWriteF84TXPWMBlockV2Cond,
    (AnyOperation)&_Mob_WWritePrechargeBlockToZinlet,
    (AnyOperation)&_Mob_WReadPrechargeBlockFromZinlet,
    (AnyOperation)&_Mob_WCorrectJ73PrechargeBlock,
    (AnyOperation)&_Mob_WSetPaComp,
    (AnyOperation)&_Mob_WSetTxProgrammingWord,
    (AnyOperation)&_Mob_WPowerSwitch,
};

/* The phone-family operations of transmit power calibration. */
const AnyOperation halvar_family_tx_operations[] = {
    (AnyOperation)&_Mob_ZavSetTXPWM,
    (AnyOperation)&_Mob_ZavWriteTXPWMToZinlet,
    (AnyOperation)&_Mob_ZavReadTXPWMFromZinlet,
    (AnyOperation)&_Mob_ZavY96_SetTXPWM,
    (AnyOperation)&_Mob_ZavY96_WriteTXPWMToZinlet,
    (AnyOperation)&_Mob_ZavY96_ReadTXPWMFromZinlet,
};

/* The phone-family operations of the ramp tables in ZINLET. */
const AnyOperation halvar_family_ramp_store_operations[] = {
    (AnyOperation)&_Mob_ZavWriteY84IndexRampToZinlet,
    (AnyOperation)&_Mob_ZavReadY84IndexRampFromZinlet,
    (AnyOperation)&_Mob_ZavY96_WriteIndexRampToZinlet,
    (AnyOperation)&_Mob_ZavY96_ReadIndexRampFromZinlet,
    (AnyOperation)&_Mob_ZavY96_WriteIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_ZavY96_ReadIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_ZavWriteY73RampToZinlet,
    (AnyOperation)&_Mob_ZavReadY73GSMRamp,
    (AnyOperation)&_Mob_ZavReadY73PCNRamp,
};

/* The phone-family operations of the transmit power ramp. */
const AnyOperation halvar_family_ramps_operations[] = {
    (AnyOperation)&_Mob_ZavReadF84RampFromZinlet,
    (AnyOperation)&_Mob_ZavY96_ReadRampFromZinlet,
    (AnyOperation)&_Mob_ZavReadY73RampFromZinlet,
    (AnyOperation)&_Mob_ZavReadH73NRampFromZinlet,
    (AnyOperation)&_Mob_ZavSetF84Ramp,
    (AnyOperation)&_Mob_ZavSetH73NRamp,
    (AnyOperation)&_Mob_ZavSetY73GSMRamp,
    (AnyOperation)&_Mob_ZavSetY73PCNRamp,
};

/* The phone-family operations of the peripheral tests. */
const AnyOperation halvar_family_peripheral_operations[] = {
    (AnyOperation)&_Mob_ZavGetY73Keypad,
    (AnyOperation)&_Mob_ZavPressY73Keypad,
    (AnyOperation)&_Mob_ZavGetY84Keypad,
    (AnyOperation)&_Mob_ZavPressY84Keypad,
    (AnyOperation)&_Mob_ZavY96_GetKeypad,
    (AnyOperation)&_Mob_ZavY96_PressKeypad,
    (AnyOperation)&_Mob_ZavWriteY73DisplayPattern,
    (AnyOperation)&_Mob_ZavY96_TestVibraCall,
    (AnyOperation)&_Mob_ZavY96_TestLumberg,
    (AnyOperation)&_Mob_ZavTestY73VibraCall,
    (AnyOperation)&_Mob_ZavTestY73Lumberg,
    (AnyOperation)&_Mob_ZavTestY73_Sync,
    (AnyOperation)&_Mob_ZavStartCall,
};

/* The phone-family operations of receiver calibration. */
const AnyOperation halvar_family_agc_iq_operations[] = {
    (AnyOperation)&_Mob_ZavY96_WriteTripleBandAGCDataToFlash,
    (AnyOperation)&_Mob_ZavY96_WriteTripleBandAGCDataToFlashEx,
    (AnyOperation)&_Mob_ZavY96_WriteQuadroBandAGCDataToFlash,
    (AnyOperation)&_Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash,
    (AnyOperation)&_Mob_ZavWriteIQOffsetAmplToZinlet,
    (AnyOperation)&_Mob_ZavReadIQOffsetAmplFromZinlet,
    (AnyOperation)&_Mob_ZavY96_WriteIQOffsetAmplToZinlet,
    (AnyOperation)&_Mob_ZavY96_ReadIQOffsetAmplFromZinlet,
};

/* Every peripheral operation called from C with the argument types its header gives. */
int halvar_peripheral_calls_compile(int32_t session) {
    /* One variable per type serves every output of that type. Calls such as _Mob_WGetDisplay
       therefore pass the same address for several parameters. */
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    int32_t i32 = 0;
    char c = 0;
    /* status is combined with |=, so any nonzero result leaves it nonzero. */
    int32_t status = 0;
    /* These calls pass __FILE__ and __LINE__, so each one carries its own line number rather than
       a fixed 1. */
    status |= _Mob_WGetDisplayBufferAddress(session, &u32, __FILE__, __LINE__);
    status |= _Mob_WRedirectDisplay(session, __FILE__, __LINE__);
    status |= _Mob_WRestoreDisplay(session, __FILE__, __LINE__);
    status |= _Mob_WGetDisplay(session, &u8, &u8, &u8, &u8, __FILE__, __LINE__);
    status |= _Mob_WGetQ73DisplayType(session, &u8, __FILE__, __LINE__);
    status |= _Mob_WSwitchOffDisplay(session, __FILE__, __LINE__);
    status |= _Mob_WSetDisplayContrast(session, 0, __FILE__, __LINE__);
    status |= _Mob_WDisplayState(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteDisplayContrastToZamber(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteVRefForDisplayContrastToZamber(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteW73DisplayPattern(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteR73DisplayPattern(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteH73DisplayPattern(session, 0, __FILE__, __LINE__);
    status |= _Mob_WWriteGenericDisplayPattern(session, 0, 0, 0, __FILE__, __LINE__);
    status |= _Mob_WGenerateDisplayPattern(session, 0, __FILE__, __LINE__);
    /* This pattern write takes no session. */
    status |= _Mob_WGPWriteDisplayPattern(0, __FILE__, __LINE__);
    /* The display writes take a byte pointer through u8 after two or three integers. */
    status |= _Mob_WWriteDisplay(session, 0, 0, &u8, __FILE__, __LINE__);
    status |= _Mob_WWriteH73NDisplay(session, 0, 0, &u8, __FILE__, __LINE__);
    status |= _Mob_WWriteDisplayGeneric(session, 0, 0, 0, &u8, __FILE__, __LINE__);
    status |= _Mob_WRedirectKeypad(session, __FILE__, __LINE__);
    status |= _Mob_WRestoreKeypad(session, __FILE__, __LINE__);
    /* Each keypad read writes a char key through c and an int32_t through i32. */
    status |= _Mob_WGetQ73Keypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetH73NKeypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetJ73Keypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetT75Keypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetF84Keypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetF84GvestraKeypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetB96Keypad(session, &c, &i32, __FILE__, __LINE__);
    status |= _Mob_WGetB96SliderKeypad(session, &c, &i32, __FILE__, __LINE__);
    /* Each press takes the key as a char literal and an integer after it. */
    status |= _Mob_WPressQ73Keypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressH73NKeypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressJ73Keypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressT75Keypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressF84Keypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressF84GvestraKeypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressB96Keypad(session, '0', 0, __FILE__, __LINE__);
    status |= _Mob_WPressB96SliderKeypad(session, '0', 0, __FILE__, __LINE__);
    /* The slider test receives the same i32 address for both of its outputs. */
    status |= _Mob_WTestSliderKeyState(session, &i32, &i32, __FILE__, __LINE__);
    status |= _Mob_WClickABrannoxKey(session, 0, 0, 0, __FILE__, __LINE__);
    status |= _Mob_WLightOff(session, __FILE__, __LINE__);
    status |= _Mob_WSetLight(session, 0, __FILE__, __LINE__);
    status |= _Mob_WControlLight(session, 0, 0, __FILE__, __LINE__);
    status |= _Mob_WPlayTone(session, 0, 0, 0, __FILE__, __LINE__);
    status |= _Mob_WPlayTone_OV(session, 0, 0, __FILE__, __LINE__);
    status |= _Mob_WStopTone(session, __FILE__, __LINE__);
    status |= _Mob_WTestQ73VibraCall(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestH73VibraCall(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestJ73VibraCall(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestJ73VibraCallPWM(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestF84VibraCall(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestB96VibraCall(session, 0, __FILE__, __LINE__);
    /* The vibra queries write an int32_t through i32, and the ZINLET write takes a plain integer. */
    status |= _Mob_WIsH73VibraAssembled(session, &i32, __FILE__, __LINE__);
    status |= _Mob_WReadH73NIsVibraAssembledFromZinlet(session, &i32, __FILE__, __LINE__);
    status |= _Mob_WWriteH73NIsVibraAssembledToZinlet(session, 0, __FILE__, __LINE__);
    /* Each Lumberg test writes a uint16_t, except the F84 form, which takes a uint8_t pointer. */
    status |= _Mob_WTestQ73Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestT75Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestWB84Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestGR73Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestDR73Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestDR84Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestF84Lumberg(session, &u8, __FILE__, __LINE__);
    status |= _Mob_WTestB96Lumberg(session, &u16, __FILE__, __LINE__);
    status |= _Mob_WTestDR84ChargePin(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestGR73_Sync(session, 0, __FILE__, __LINE__);
    status |= _Mob_WTestDR73_Sync(session, 0, __FILE__, __LINE__);
    /* The OR of the int32_t results is returned as int. */
    return (int)status;
}

/* Every ramp-table family operation called from C with the argument types its header gives. */
int halvar_family_ramp_store_calls_compile(int32_t session) {
    /* indexRamp is a fixed 64 bytes, while the two other arrays take their sizes from header
       macros. */
    uint8_t indexRamp[64] = {0};
    uint16_t keyValues[MOB_KEY_VALUE_COUNT] = {0};
    uint16_t wordRamp[MOB_WORD_RAMP_SIZE] = {0};
    int32_t status = 0;
    /* The Y84 and Y96 index ramp writes and reads take the same argument shape. The Y96 forms pass
       the band enumerator E_GSM_900 where the Y84 forms pass 0. */
    status |= _Mob_ZavWriteY84IndexRampToZinlet(session, 0, 5, 0, 0, indexRamp, __FILE__, __LINE__);
    status |= _Mob_ZavReadY84IndexRampFromZinlet(session, 0, 5, 0, 0, indexRamp, __FILE__, __LINE__);
    status |= _Mob_ZavY96_WriteIndexRampToZinlet(session, E_GSM_900, 5, 0, 0, indexRamp, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadIndexRampFromZinlet(session, E_GSM_900, 5, 0, 0, indexRamp, __FILE__, __LINE__);
    /* GSM_850 is a band enumerator that the headers must declare. */
    status |= _Mob_ZavY96_WriteIndexKeyValuesToZinlet(session, GSM_850, keyValues, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadIndexKeyValuesFromZinlet(session, GSM_850, keyValues, __FILE__, __LINE__);
    /* The ramp word is cast to uint16_t. */
    status |= _Mob_ZavWriteY73RampToZinlet(session, 0, 5, 0, 0, (uint16_t)0x1234, __FILE__, __LINE__);
    /* The two ramp reads take no session. Their first arguments, 70000 and -1, need only convert
       to whatever parameter type the header declares. */
    status |= _Mob_ZavReadY73GSMRamp(70000, 5, 0, 0, wordRamp, __FILE__, __LINE__);
    status |= _Mob_ZavReadY73PCNRamp(-1, 5, 0, 0, wordRamp, __FILE__, __LINE__);
    return status;
}

/* Every receiver family operation called from C with the argument types its header gives. */
int halvar_family_rx_calls_compile(int32_t session) {
    /* table and value receive the gain-dependence reads, and word receives the AFC and power
       outputs. */
    double table[MOB_GAIN_DEV_TABLE_SIZE] = {0};
    double value = 0.0;
    uint16_t word = 0;
    AGCData agc;
    int32_t status = 0;
    /* agc is zeroed because the Y73 calculation below is passed its address. */
    memset(&agc, 0, sizeof agc);
    /* Channel numbers are cast to uint16_t, next to the channel and LNA enumerators from the
       headers. */
    status |= _Mob_ZavSetChannelY84(session, RxTxCh, LNAHigh, (uint16_t)512, -3, __FILE__, __LINE__);
    status |= _Mob_ZavSetChannel(session, MonCh, LNALow, (uint16_t)62, 0, __FILE__, __LINE__);
    /* This form adds the timing enumerator servModeRxOn after the channel arguments. */
    status |= _Mob_ZavSetChannelAndTiming(session, RxTxCh, LNALow, (uint16_t)62, 0, servModeRxOn, __FILE__,
                                          __LINE__);
    status |= _Mob_ZavY96_SetAfcNew(session, (uint16_t)2048, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadAfcNew(session, &word, __FILE__, __LINE__);
    /* The power reads cast their index to uint8_t and write through word and value. */
    status |= _Mob_ZavGetY84PowerValues(session, (uint8_t)5, &word, &value, __FILE__, __LINE__);
    status |= _Mob_ZavY96_GetPowerValues(session, (uint8_t)5, &word, &value, __FILE__, __LINE__);
    status |= _Mob_ZavGetY73PowerValues(session, (uint8_t)5, &word, &value, __FILE__, __LINE__);
    /* The gain-dependence reads take no session, only the table or value and one or two integers. */
    status |= _Mob_ZavReadY84GainDevPgcIndex(table, 2, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadGainDevPgcIndex(table, 2, __FILE__, __LINE__);
    status |= _Mob_ZavReadY73GainDevPgcIndex(table, 2, __FILE__, __LINE__);
    status |= _Mob_ZavReadY84GainDevPgcValue(&value, 2, 40, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadGainDevPgcValue(&value, 2, 40, __FILE__, __LINE__);
    /* The calculation reads the zeroed agc record and two integers. */
    status |= _Mob_ZavCalculateY73GainDevPgc(session, &agc, 25, 3, __FILE__, __LINE__);
    return (int)status;
}

/* Every ramp family operation called from C with the argument types its header gives. */
int halvar_family_ramps_calls_compile(int32_t session) {
    uint16_t topValue = 0;
    uint16_t ramp[MOB_WORD_RAMP_SIZE] = {0};
    int32_t status = 0;
    /* Most ramp reads take &topValue before ramp. The Y96 read on the next line takes ramp first. */
    status |= _Mob_ZavReadF84RampFromZinlet(session, Gsm, 5, NormalTemp, NormalVoltage, &topValue, ramp, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadRampFromZinlet(session, GSM_850, 5, NormalTemp, NormalVoltage, ramp, &topValue, __FILE__, __LINE__);
    status |= _Mob_ZavReadY73RampFromZinlet(session, Pcn, 5, NormalTemp, NormalVoltage, &topValue, ramp, __FILE__, __LINE__);
    status |= _Mob_ZavReadH73NRampFromZinlet(session, Gsm, 5, NormalTemp, NormalVoltage, &topValue, ramp, __FILE__, __LINE__);
    /* The ramp setters take the band, level and the NormalTemp and NormalVoltage enumerators, but
       no buffer. */
    status |= _Mob_ZavSetF84Ramp(session, Gsm, 5, NormalTemp, NormalVoltage, __FILE__, __LINE__);
    status |= _Mob_ZavSetH73NRamp(session, Pcn, 5, NormalTemp, NormalVoltage, __FILE__, __LINE__);
    /* The Y73 setters add a uint16_t ramp word as their last argument before the file. */
    status |= _Mob_ZavSetY73GSMRamp(session, 5, NormalTemp, NormalVoltage, (uint16_t)0x1234, __FILE__, __LINE__);
    status |= _Mob_ZavSetY73PCNRamp(session, 4, NormalTemp, NormalVoltage, (uint16_t)0x1234, __FILE__, __LINE__);
    return status;
}

/* Every peripheral family operation called from C with the argument types its header gives. */
int halvar_family_peripheral_calls_compile(int32_t session) {
    char code = 0;
    int32_t state = 0;
    uint16_t connector = 0;
    int32_t status = 0;
    /* Each keypad read writes a char key and an int32_t state. */
    status |= _Mob_ZavGetY73Keypad(session, &code, &state, __FILE__, __LINE__);
    /* KeyPressed and KeyReleased are enumerators that the headers must declare. */
    status |= _Mob_ZavPressY73Keypad(session, '1', KeyPressed, __FILE__, __LINE__);
    status |= _Mob_ZavGetY84Keypad(session, &code, &state, __FILE__, __LINE__);
    status |= _Mob_ZavPressY84Keypad(session, '1', KeyReleased, __FILE__, __LINE__);
    status |= _Mob_ZavY96_GetKeypad(session, &code, &state, __FILE__, __LINE__);
    /* The Y96 press takes its key as a char cast from a negative literal, followed by an integer. */
    status |= _Mob_ZavY96_PressKeypad(session, (char)-28, 7, __FILE__, __LINE__);
    /* TextAndCross_F5, On and Off must also be declared by the headers. */
    status |= _Mob_ZavWriteY73DisplayPattern(session, TextAndCross_F5, __FILE__, __LINE__);
    status |= _Mob_ZavY96_TestVibraCall(session, On, __FILE__, __LINE__);
    status |= _Mob_ZavY96_TestLumberg(session, &connector, __FILE__, __LINE__);
    status |= _Mob_ZavTestY73VibraCall(session, Off, __FILE__, __LINE__);
    status |= _Mob_ZavTestY73Lumberg(session, &connector, __FILE__, __LINE__);
    status |= _Mob_ZavTestY73_Sync(session, 1, __FILE__, __LINE__);
    /* The call is given its number as a string literal. */
    status |= _Mob_ZavStartCall(session, "0123", __FILE__, __LINE__);
    return status;
}

/* Every receiver-calibration family operation called from C with the argument types its header
   gives. */
int halvar_family_agc_iq_calls_compile(int32_t session) {
    AGCData record;
    /* offsets has six elements, so it serves both the four-value read and the six-value Y96 read. */
    int16_t offsets[6] = {0};
    uint8_t amplitudes[2] = {0};
    int32_t status = 0;
    /* record is declared without an initialiser, so it is zeroed before the flash writes read it. */
    memset(&record, 0, sizeof record);
    status |= _Mob_ZavY96_WriteTripleBandAGCDataToFlash(session, &record, __FILE__, __LINE__);
    /* The Ex and quad-band forms take an extra integer after the record. */
    status |= _Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(session, &record, 1, __FILE__, __LINE__);
    status |= _Mob_ZavY96_WriteQuadroBandAGCDataToFlash(session, &record, 0, __FILE__, __LINE__);
    status |= _Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(session, &record, 2, __FILE__, __LINE__);
    /* The Y96 write takes two more signed values than the plain write, matching the two extra
       outputs of its read. */
    status |= _Mob_ZavWriteIQOffsetAmplToZinlet(session, -1, 1, -2, 2, 3, 4, __FILE__, __LINE__);
    status |= _Mob_ZavReadIQOffsetAmplFromZinlet(session, &offsets[0], &offsets[1], &offsets[2], &offsets[3],
                                                 &amplitudes[0], &amplitudes[1], __FILE__, __LINE__);
    status |= _Mob_ZavY96_WriteIQOffsetAmplToZinlet(session, -1, 1, -2, 2, -3, 3, 3, 4, __FILE__, __LINE__);
    status |= _Mob_ZavY96_ReadIQOffsetAmplFromZinlet(session, &offsets[0], &offsets[1], &offsets[2], &offsets[3],
                                                     &offsets[4], &offsets[5], &amplitudes[0], &amplitudes[1],
                                                     __FILE__, __LINE__);
    return status;
}
