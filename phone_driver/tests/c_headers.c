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
#include "halvar_tx_power.h"
#include "mob_enum.h"

int halvar_c_headers_compile(void) {
    MobSessionRecord record = {1, 1, 0, -1, 0, -1};
    return record.sessionNo + (int)sizeof(int32_t);
}

/* The operations of the on-board modules, called from C with the records of their headers. */
int halvar_c_modules_compile(int32_t s) {
    uint16_t words[2] = {0};
    char speech[HALVAR_SPEECH_GROUP_SIZE] = {0};
    int32_t v[4] = {0};
    uint8_t b[HALVAR_BT_DATA_SIZE] = {0};
    const uint8_t* image = 0;
    uint32_t address = 0;
    SensorData sensors;
    RawSensorData raw;
    AkkuData akku = {0};
    AmcAnalogDataEx amc;
    RpcI2c rpc = {0};
    int r = 0;
    r += _Mob_WStartNFControl(s, "c", 1) + _Mob_WStopNFControl(s, "c", 1);
    r += _Mob_WGetSpeechGroupInfo(s, speech, &v[0], "c", 1);
    r += _Mob_WAudiMeasurement(s, 1, 1, 2, 3, "c", 1) + _Mob_WAudoMeasurement(s, 0, 1, 1, 2, 3, "c", 1);
    r += _Mob_WAudioMeasurement(s, 10, 2, b, b, 0, 0, 1, 2, 3, 4, "c", 1);
    r += _Mob_WGetAudioTevkarShadow(s, words, "c", 1) + _Mob_WGetAudioBrannoxShadow(s, words, "c", 1);
    r += _Mob_WGetAudioDACShadow(s, words, "c", 1) + _Mob_WSetAudioLoop(s, 1, 2, 3, "c", 1);
    r += _Mob_WTestCoPro(s, &v[0], &v[1], &v[2], b, "c", 1);
    r += _Mob_WInitDSP(s, 0, 0, 1, 2, 3, 4, -5, 6, "c", 1);
    r += _Mob_GetDSPProg(0, words, &image, "c", 1) + _Mob_WBootDSP(s, words[0], image, "c", 1);
    r += _Mob_WReadDSPFirmwareVersion(s, words, "c", 1) + _Mob_WSetDSPFactoryMode(s, -1, "c", 1);
    r += _Mob_WGetSensorData(s, &sensors, "c", 1) + _Mob_WGetRawSensorData(s, &raw, "c", 1);
    r += _Mob_WSimulateEnvTemp(s, -10, "c", 1) + _Mob_WTestTemp25(s, "c", 1);
    r += _Mob_WWriteF84SensorAdjDataToFlash(s, &akku, "c", 1);
    r += _Mob_WWriteB96SensorAdjDataToFlash(s, &akku, "c", 1);
    r += _Mob_WAmcGetAnalogDataValue(s, 0, 3, &v[0], "c", 1);
    r += _Mob_WAmcGetRawSampleValue(s, 0, 3, &v[0], "c", 1);
    r += _Mob_WAmcGetAnalogDataValueEx(s, 0, 3, &amc, "c", 1);
    r += _Mob_WInitIrDA(s, "c", 1) + _Mob_WTestIrDA(s, s, 10, 1, &v[0], 0, "c", 1);
    r += _Mob_WSendI2CCommand(s, &rpc, "c", 1) + _Mob_WReadI2CAnswer(s, &rpc, "c", 1);
    r += _Mob_WInitDevice(s, "c", 1) + _Mob_WAcceptConnection(s, "c", 1);
    r += _Mob_WSetBtToLowPowerMode(s, "c", 1) + _Mob_WSendDefaultBDData(s, "c", 1);
    r += _Mob_WActivateBluetoothMapper(s, "c", 1) + _Mob_WReadDataFromBtDevice(s, "c", 1);
    r += _Mob_WWriteMobileInternalDataToBtDevice(s, "c", 1);
    r += _Mob_WCopyBtDataFromBtDeviceToZinlet(s, "c", 1) + _Mob_WCopyBtDataFromZinletToBtDevice(s, "c", 1);
    r += _Mob_WWriteBtDataToZinlet(s, b, "c", 1) + _Mob_WReadBtDataFromZinlet(s, b, "c", 1);
    r += _Mob_WWriteDataToBtDevice(s, b, "c", 1) + _Mob_WWriteBtAddressToZinlet(s, b, "c", 1);
    r += _Mob_WGetBdDataAddress(s, &address, "c", 1) + _Mob_WSendHCICommand(s, b, 3, "c", 1);
    r += _Mob_WSetBtPowerLine(s, -1, "c", 1) + _Mob_WTrimSingleChannel(s, 255, 0, "c", 1);
    r += _Mob_WWriteScanEnable(s, 1, "c", 1) + _Mob_WContinuousWave(s, 39, "c", 1);
    return r;
}
_Static_assert(sizeof(PrechargeBlock) == 38, "the precharge block is 38 bytes");

/* The transmit power operations, each taken by its address from C. */
typedef void (*AnyOperation)(void);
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
