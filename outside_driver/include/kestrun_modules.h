#ifndef KESTRUN_MODULES_H
#define KESTRUN_MODULES_H

/* Kestrun: the phone's on-board modules: audio path, DSP and co-processor, sensors and
   battery sensor adjustment, analog measurement channels, IrDA port, I2C bus and Bluetooth
   module. Every function takes the link handle first and returns nonzero for success
   unless its comment says otherwise.

   Records cross as the caller's bytes, in the layouts given at each function (members back
   to back, little-endian); the phone reads or fills exactly those bytes. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Sizes of the caller buffers that these functions read or fill. */
#define KESTRUN_SPEECH_GROUP_SIZE  84 /* speech group text, terminating zero included */
#define KESTRUN_DSP_COMMAND_WORDS  32 /* longest DSP command */
#define KESTRUN_SENSOR_DATA_SIZE   48 /* six doubles */
#define KESTRUN_RAW_SENSOR_SIZE    14 /* seven unsigned 16-bit values */
#define KESTRUN_AKKU_DATA_SIZE     20 /* ten signed 16-bit values */
#define KESTRUN_AMC_DATA_SIZE      16 /* four signed 32-bit values */
#define KESTRUN_I2C_HEADER_SIZE    10 /* I2C record up to its data bytes */
#define KESTRUN_I2C_DATA_SIZE     255 /* room of the I2C record's data bytes */
#define KESTRUN_BT_DATA_SIZE       60 /* Bluetooth data block */
#define KESTRUN_BT_ADDRESS_SIZE     6 /* Bluetooth device address */

/* Error codes of this area, as WComGetLastError reports them. */
#define KESTRUN_ERR_NOT_READY    0x140u /* the module has not been started for this */
#define KESTRUN_ERR_TEST_FAILED  0x141u /* the phone ran the test and it failed */

/* Audio path. ENFType 1, 2, 6 and 7, EVolume 0 to 4, EFrequency 0 and 1, QFormat 0 to 3;
   other values fail with KESTRUN_ERR_PARAMETER. WAudioMeasurement neither reads nor writes
   ToneArray and MicroArray. */
STATION_EXPORT int32_t WStartNFControl(int32_t handle);
STATION_EXPORT int32_t WStopNFControl(int32_t handle);
STATION_EXPORT int32_t WGetSpeechGroupInfo(int32_t handle, char* szSpeechGrp, int32_t* bootInfo);
STATION_EXPORT int32_t WAudiMeasurement(int32_t handle, int32_t eVolume, int32_t enfType,
                                        uint16_t wScaleAudi, uint16_t wScaleAudo);
STATION_EXPORT int32_t WAudoMeasurement(int32_t handle, int32_t eFreq, int32_t eVolume,
                                        int32_t enfType, uint16_t wScaleAudi, uint16_t wScaleAudo);
STATION_EXPORT int32_t WAudioMeasurement(int32_t handle, int32_t NoOfFrames,
                                         int32_t AverageExponent, void* ToneArray,
                                         void* MicroArray, int32_t RevLevel, int32_t QFormat,
                                         int32_t enfType, int32_t eVolume, uint16_t wScaleAudi,
                                         uint16_t wScaleAudo);
STATION_EXPORT int32_t WGetAudioTevkarShadow(int32_t handle, uint16_t* wTevkarShadow);
STATION_EXPORT int32_t WGetAudioBrannoxShadow(int32_t handle, uint16_t* wBrannoxShadow);
STATION_EXPORT int32_t WGetAudioDACShadow(int32_t handle, uint16_t* wDACShadow);
STATION_EXPORT int32_t WSetAudioLoop(int32_t handle, uint16_t wScaleIn, uint16_t wScaleOut,
                                     int32_t mode);

/* DSP and co-processor. WCommandDSP reads wCmdLength words (at most
   KESTRUN_DSP_COMMAND_WORDS); WBootDSP reads wProgLen bytes and boots only an image of the
   form of DSP_VP0 (phone_sim/README.md). */
STATION_EXPORT int32_t WTestCoPro(int32_t handle, int32_t* peDsp1Version, int32_t* peDsp2Version,
                                  int32_t* peCoproType, uint8_t* pbCoProVer);
STATION_EXPORT int32_t WInitDSP(int32_t handle, int32_t eDSPMode, int32_t eIQSwitch,
                                uint16_t wTrainingSequence, uint8_t bDummyBits,
                                uint8_t bIAmplitude, uint8_t bQAmplitude, int16_t sIOffset,
                                int16_t sQOffset);
STATION_EXPORT int32_t WCommandDSP(int32_t handle, uint16_t wCmdLength, const uint16_t* pwCmd);
STATION_EXPORT int32_t WBootDSP(int32_t handle, uint16_t wProgLen, const uint8_t* dWProgPtr);
STATION_EXPORT int32_t WReadDSPFirmwareVersion(int32_t handle, uint16_t* pFirmWareVersion);
STATION_EXPORT int32_t WSetDSPFactoryMode(int32_t handle, int16_t Mode);

/* The DSP program image DSP_VP0: the address of its first byte and its length in bytes.
   It belongs to the simulated phone for the life of the process. */
STATION_EXPORT extern const uint8_t* const DSP_VP0_Prog;
STATION_EXPORT extern const uint16_t DSP_VP0_Len;

/* Sensors: WGetSensorData fills KESTRUN_SENSOR_DATA_SIZE bytes (VBattMiddle, VBattMax,
   VBattMin, BattTemp, EnvTemp, VCXOTemp as doubles), WGetRawSensorData
   KESTRUN_RAW_SENSOR_SIZE bytes (OffsetI, OffsetQ, VBMessWert, TBMessWert, TEMessWert,
   TVMessWert, BTecMessWert); the flash writes read KESTRUN_AKKU_DATA_SIZE bytes (SpgY03V,
   SpgX0, SpgY04V, SpgDelta, TBatStg, TBatOff, TEnvStg, TEnvOff, TBtecStg, TBtecOff). */
STATION_EXPORT int32_t WGetSensorData(int32_t handle, void* psSensorData);
STATION_EXPORT int32_t WGetRawSensorData(int32_t handle, void* sRawSensorData);
STATION_EXPORT int32_t WSimulateEnvTemp(int32_t handle, int32_t iTemperature);
STATION_EXPORT int32_t WTestTemp25(int32_t handle);
STATION_EXPORT int32_t WWriteF84SensorAdjDataToFlash(int32_t handle, const void* pAkkuData);
STATION_EXPORT int32_t WWriteB96SensorAdjDataToFlash(int32_t handle, const void* pAkkuData);

/* Analog measurement channels: domain and qualifier 0 to 14, else KESTRUN_ERR_PARAMETER.
   The extended read fills KESTRUN_AMC_DATA_SIZE bytes (RawSampleValue, AnalogValue,
   Qualifier1, Qualifier2). */
STATION_EXPORT int32_t WAmcGetAnalogDataValue(int32_t handle, int32_t domain, int32_t qualifier,
                                              int32_t* measValue);
STATION_EXPORT int32_t WAmcGetRawSampleValue(int32_t handle, int32_t domain, int32_t qualifier,
                                             int32_t* measValue);
STATION_EXPORT int32_t WAmcGetAnalogDataValueEx(int32_t handle, int32_t domain,
                                                int32_t qualifier, void* AmcAnalogDataEx);

/* IrDA: the test runs between two links whose ports were initialised with WInitIrDA. */
STATION_EXPORT int32_t WInitIrDA(int32_t handle);
STATION_EXPORT int32_t WTestIrDA(int32_t mobHandle, int32_t irdaHandle, int32_t anz_msg,
                                 int32_t max_error, int32_t* panz_error, int32_t eIrDALoopType);

/* I2C. The record: eMode (int32), ucMessageID, in.ucDevice, in.ucRegister,
   out.ucResultHigh, out.ucResultLow, ucLen, then ucLen data bytes (room
   KESTRUN_I2C_DATA_SIZE). WSendI2CCommand answers an EI2CCommand: 0 accepted, 1 no
   acknowledge (no such device), 2 rejected (the link does not answer), 3 parameter error
   (mode, register range or length). WReadI2CAnswer fills the record with the answer to the
   last accepted request. */
STATION_EXPORT int32_t WSendI2CCommand(int32_t handle, const void* rpc_i2c);
STATION_EXPORT int32_t WReadI2CAnswer(int32_t handle, void* rpc_i2c);

/* Bluetooth module. */
STATION_EXPORT int32_t WInitDevice(int32_t handle);
STATION_EXPORT int32_t WAcceptConnection(int32_t handle);
STATION_EXPORT int32_t WSetBtToLowPowerMode(int32_t handle);
STATION_EXPORT int32_t WSendDefaultBDData(int32_t handle);
STATION_EXPORT int32_t WActivateBluetoothMapper(int32_t handle);
STATION_EXPORT int32_t WReadDataFromBtDevice(int32_t handle);
STATION_EXPORT int32_t WWriteMobileInternalDataToBtDevice(int32_t handle);
STATION_EXPORT int32_t WCopyBtDataFromBtDeviceToZinlet(int32_t handle);
STATION_EXPORT int32_t WCopyBtDataFromZinletToBtDevice(int32_t handle);
STATION_EXPORT int32_t WWriteBtDataToZinlet(int32_t handle, const uint8_t* pData);
STATION_EXPORT int32_t WReadBtDataFromZinlet(int32_t handle, uint8_t* pData);
STATION_EXPORT int32_t WWriteDataToBtDevice(int32_t handle, const uint8_t* pbData);
STATION_EXPORT int32_t WWriteBtAddressToZinlet(int32_t handle, const uint8_t* pbBtAddress);
STATION_EXPORT int32_t WGetBdDataAddress(int32_t handle, uint32_t* ulBdDataAddress);
STATION_EXPORT int32_t WSendHCICommand(int32_t handle, const uint8_t* bpDataToBeSend,
                                       uint8_t bCountOfData);
STATION_EXPORT int32_t WSetBtPowerLine(int32_t handle, int32_t bPowerLine);
STATION_EXPORT int32_t WTrimSingleChannel(int32_t handle, uint8_t Channel, uint8_t Value);
STATION_EXPORT int32_t WWriteScanEnable(int32_t handle, uint8_t bPageMode);
STATION_EXPORT int32_t WContinuousWave(int32_t handle, uint8_t bChannel);

STATION_EXTERN_C_END

#endif
