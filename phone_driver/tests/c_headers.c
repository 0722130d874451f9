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
