#ifndef HALVAR_RX_CALIBRATION_H
#define HALVAR_RX_CALIBRATION_H

/* Halvar: receiver, synthesizer and modulator calibration. AGC records written to flash,
   gain deviation versus PGC, power measurements, IQ offsets, means and drift, frequency
   control, synthesizer channels, the DR84 ARFCN conversion, timing and the Conexant
   transceiver's settings.

   Each operation forwards to the Kestrun function of its name without the prefix _Mob_
   (_Mob_WSetAFCNew and _Mob_WReadAFCNew to WSetAfcNew and WReadAfcNew) and returns 0,
   MOB_ERR_LIBRARY (the link is not open, a pointer the call needs is null, or the outside
   driver answered false) or the session lookup's status. Operations that test
   preconditions before the session lookup (named below: session number not 0, pointers not
   null) refuse a broken one with MOB_ERR_LIBRARY, without a trace line and without an
   outside call. Enumeration arguments are passed as int32_t and never range-checked: a value
   outside its table reaches Kestrun unchanged and reads "not supported" in the trace.
   Readers leave their outputs to Kestrun: after a failure they hold what they held. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* ---- AGC records ----
   Four byte lists back to back: GainPgcOff, GainSwitchChannelList, GainStartValueList,
   GainBiasValueList. Each writer reads the layout named at its prototype. */

/* H73N, F84 and the generic dual-band writer: 158 bytes. */
typedef struct AGCDualBandData {
    uint8_t GainPgcOff[14];
    uint8_t GainSwitchChannelList[48];
    uint8_t GainStartValueList[48];
    uint8_t GainBiasValueList[48];
} AGCDualBandData;

/* DR84 triple-band and VR84 dual-band: 206 bytes. */
typedef struct AGCDR84Data {
    uint8_t GainPgcOff[14];
    uint8_t GainSwitchChannelList[64];
    uint8_t GainStartValueList[64];
    uint8_t GainBiasValueList[64];
} AGCDR84Data;

/* Triple-band (B96 triple-band, B96KvHit, B96Zv, DR84Jv): 230 bytes. */
typedef struct AGCTripleBandData {
    uint8_t GainPgcOff[14];
    uint8_t GainSwitchChannelList[72];
    uint8_t GainStartValueList[72];
    uint8_t GainBiasValueList[72];
} AGCTripleBandData;

/* B97 dual-band (B97 dual-band and B97 static): 234 bytes. */
typedef struct AGCB97DualBandData {
    uint8_t GainPgcOff[18];
    uint8_t GainSwitchChannelList[72];
    uint8_t GainStartValueList[72];
    uint8_t GainBiasValueList[72];
} AGCB97DualBandData;

/* Quad-band (quad-band and Block96): 384 bytes. */
typedef struct AGCQuadBandData {
    uint8_t GainPgcOff[24];
    uint8_t GainSwitchChannelList[120];
    uint8_t GainStartValueList[120];
    uint8_t GainBiasValueList[120];
} AGCQuadBandData;

/* The AGC record in any of its layouts. A caller may pass a smaller object of the one
   layout that the writer reads: no writer reads past that layout's size. */
typedef union AGCData {
    AGCDualBandData dualBand;
    AGCDR84Data dr84;
    AGCTripleBandData tripleBand;
    AGCB97DualBandData b97DualBand;
    AGCQuadBandData quadBand;
    uint8_t bytes[384];
} AGCData;

#define MOB_AGC_DUAL_BAND_SIZE 158
#define MOB_AGC_DR84_SIZE 206
#define MOB_AGC_TRIPLE_BAND_SIZE 230
#define MOB_AGC_B97_DUAL_BAND_SIZE 234
#define MOB_AGC_QUAD_BAND_SIZE 384

/* AGC writers: precondition session not 0 and pAGCData not null. At trace level 3 the record's
   lists are dumped before the link test; the record is only read.
 *   pAGCData: in, room MOB_AGC_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteDualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                         const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteH73NDualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteF84DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                            const char* pszCallerFile, int32_t iCallerLine);
/*   pAGCData: in, room MOB_AGC_B97_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB97DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB97DualBandStaticAGCDataToFlash(int32_t instrSession,
                                                                  const AGCData* pAGCData,
                                                                  const char* pszCallerFile,
                                                                  int32_t iCallerLine);
/*   pAGCData: in, room MOB_AGC_TRIPLE_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB96TripleBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96KvHitTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                                const char* pszCallerFile,
                                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96ZvTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteDR84JvTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                              const char* pszCallerFile, int32_t iCallerLine);
/*   pAGCData: in, room MOB_AGC_DR84_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteDR84TripleBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteVR84DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                             const char* pszCallerFile, int32_t iCallerLine);
/*   pAGCData: in, room MOB_AGC_QUAD_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteQuadroBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteQuadroBandAGCBlock96ToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                              const char* pszCallerFile, int32_t iCallerLine);

/* ---- Gain deviation versus PGC ---- */

/* Values of a gain-deviation table (one temperature index). */
#define MOB_GAIN_DEV_TABLE_SIZE 41

/* A gain dependence list: 41 gains in hundredths of a dB (82 bytes), in Kestrun's layout. */
typedef struct GainDependenceList {
    int16_t values[41];
} GainDependenceList;

/* Gain dependence list writers: precondition session not 0 and pGainDependenceList not null. */
STATION_EXPORT int32_t _Mob_WWriteH73NGainDevPgcDataToFlash(int32_t instrSession,
                                                            const GainDependenceList* pGainDependenceList,
                                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteF84GainDevPgcDataToFlash(int32_t instrSession,
                                                           const GainDependenceList* pGainDependenceList,
                                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96GainDevPgcDataToFlash(int32_t instrSession,
                                                           const GainDependenceList* pGainDependenceList,
                                                           const char* pszCallerFile, int32_t iCallerLine);

/* Table readers without a session: they trace at the trace level in force and fill the
   caller's 41 values for the temperature index. Precondition: the table not null.
 *   pdData, pwData: out, room MOB_GAIN_DEV_TABLE_SIZE values
 */
STATION_EXPORT int32_t _Mob_WReadQ73BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadH73NGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                     const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84DurvixGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96ZvGainDevPgcIndex(double* pwData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadDR84GainDevPgcIndex(double* pwData, int32_t temp_index_a,
                                                     const char* pszCallerFile, int32_t iCallerLine);

/* Value readers without a session: one value in dB for the temperature and PGC index.
   Precondition: pgc_value not null. */
STATION_EXPORT int32_t _Mob_WReadH73NGainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                     int32_t pgc_index_a, const char* pszCallerFile,
                                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84BrightGainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                          int32_t pgc_index_a, const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84DurvixGainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                          int32_t pgc_index_a, const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96ZvGainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                      int32_t pgc_index_a, const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadDR84GainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                     int32_t pgc_index_a, const char* pszCallerFile,
                                                     int32_t iCallerLine);

/* Hardware-project readers: precondition session not 0. They make no link test: Kestrun is
   called with the session's link handle as it is, -1 while the link is closed. A null
   pgc_value gives MOB_ERR_LIBRARY without an outside call.
 *   pgc_value: out, room MOB_GAIN_DEV_TABLE_SIZE values
 */
STATION_EXPORT int32_t _Mob_WReadGainDevPgcIndex(int32_t instrSession, int32_t eHwProject, double* pgc_value,
                                                 int32_t temp_index_a, const char* pszCallerFile,
                                                 int32_t iCallerLine);
/*   pgc_value: out, room 1 values
 */
STATION_EXPORT int32_t _Mob_WReadGainDevPgcValue(int32_t instrSession, int32_t eHwProject, double* pgc_value,
                                                 int32_t temp_index_a, int32_t pgc_index_a,
                                                 const char* pszCallerFile, int32_t iCallerLine);

/* Q73 Bright calculation: precondition session not 0 and pAGCData not null. It needs an open
   link, although Kestrun's calculation takes no link handle. What the calculation reads of
   the record (and may fill) is Kestrun's.
 *   pAGCData: in/out, room MOB_AGC_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WCalculateQ73BrghtGainDevPgc(int32_t instrSession, AGCData* pAGCData, int32_t iTemp,
                                                         int32_t iPGC, const char* pszCallerFile,
                                                         int32_t iCallerLine);

/* ---- Power measurements ----
   measurements is the number the phone takes (0 to 255); the power value and the RMS level in
   dBm come back through pvalue and prmsdB. No precondition. */
STATION_EXPORT int32_t _Mob_WGetPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                            double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetH73NPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                                double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetF84PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                               double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetB96PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                               double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetT75PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                               double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);

/* ---- IQ offsets, means and drift ----
   Offsets are signed 16-bit (the H73N pair too), amplitudes unsigned 8-bit. Precondition:
   session not 0 (not for _Mob_WGetIQDriftValues). */
STATION_EXPORT int32_t _Mob_WWriteIQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                       int16_t sGSMQOffset, int16_t sPCNIOffset,
                                                       int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                       uint8_t bQAmplitude, const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteF84IQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                          int16_t sGSMQOffset, int16_t sPCNIOffset,
                                                          int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                          uint8_t bQAmplitude, const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96IQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                          int16_t sGSMQOffset, int16_t sPCNIOffset,
                                                          int16_t sPCNQOffset, int16_t sPCSIOffset,
                                                          int16_t sPCSQOffset, uint8_t bIAmplitude,
                                                          uint8_t bQAmplitude, const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteH73NIQOffsetAmplToZinlet(int32_t instrSession, int16_t wIOffset,
                                                           int16_t wQOffset, uint8_t bIAmplitude,
                                                           uint8_t bQAmplitude, const char* pszCallerFile,
                                                           int32_t iCallerLine);
/* Readers: a null output gives MOB_ERR_LIBRARY without an outside call.
 *   pbIAmplitude, pbQAmplitude: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_WReadIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                        int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                        int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                        uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84IQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                           int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                           int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                           uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96IQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                           int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                           int16_t* psPCNQOffset, int16_t* psPCSIOffset,
                                                           int16_t* psPCSQOffset, uint8_t* pbIAmplitude,
                                                           uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadH73NIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* pwIOffset,
                                                            int16_t* pwQOffset, uint8_t* pbIAmplitude,
                                                            uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                            int32_t iCallerLine);
/* I and Q mean values of a burst (signed) and the VR84 SM IQ means (unsigned). */
STATION_EXPORT int32_t _Mob_WGetIQMeanValues(int32_t instrSession, uint8_t bWhichBurst, int16_t* IValue,
                                             int16_t* QValue, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetVR84SMIQValues(int32_t instrSession, uint8_t bMeasurements, uint16_t* Imean,
                                               uint16_t* Qmean, const char* pszCallerFile, int32_t iCallerLine);

/* The IQ drift record: 8 bytes in Kestrun's layout, dumped at trace level 3. */
typedef struct IQValues {
    uint8_t bytes[8];
} IQValues;

/* Precondition: pIQValues not null. */
STATION_EXPORT int32_t _Mob_WGetIQDriftValues(int32_t instrSession, IQValues* pIQValues,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* ---- Frequency control, synthesizer channels and ARFCN index ---- */

/* AFC: the setters need session not 0; the readers have no precondition and a null
   pwAFCValue gives MOB_ERR_LIBRARY without an outside call. */
STATION_EXPORT int32_t _Mob_WSetAFC(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                    int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetAFCNew(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadAFC(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadAFCNew(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                        int32_t iCallerLine);

/* Synthesizer channel by transceiver, and band with channel: precondition session not 0.
   eWhichSynth is an EWhichSynth, eLNA an ELNA, eBandInfo a BandInfo (mob_enum.h). */
STATION_EXPORT int32_t _Mob_WSetChannelHitachi(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                               uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetChannelHitachiIV(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                                 uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetChannelHitachiIVPlus(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                                     uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetChannelDurvix(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                              uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetChannelDurvixPlus(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                                  uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetBandWithChannel(int32_t instrSession, int32_t eBandInfo, uint16_t wChannel,
                                                int32_t eWhichSynth, int32_t eLNA, int32_t iDB,
                                                const char* pszCallerFile, int32_t iCallerLine);

/* DR84 ARFCN to linear frequency index, without a session: traces at the trace level in
   force. The index Kestrun gives is stored in *pLinFreqIdx whatever it is; only -1 gives
   MOB_ERR_LIBRARY. A null pLinFreqIdx: MOB_ERR_LIBRARY without an outside call.
   eBandmode is a Bandmode (mob_enum.h). */
STATION_EXPORT int32_t _Mob_WCalc_DR84_ARFCN2LinFreqIdx(int32_t nARFCN, int32_t eBandInfo, int32_t eBandmode,
                                                        int32_t* pLinFreqIdx, const char* pszCallerFile,
                                                        int32_t iCallerLine);

/* ---- Timing and Conexant transceiver settings ---- */

/* Timing: precondition session not 0; eServModeState is a tservModeStates. */
STATION_EXPORT int32_t _Mob_WSetRXTXTiming(int32_t instrSession, int32_t eServModeState,
                                           const char* pszCallerFile, int32_t iCallerLine);
/* The scenario table is dumped at trace level 3 before the link test and handed to Kestrun
   unchanged; precondition also dwTablePtr not null.
 *   dwTablePtr: in, room wTableLen bytes
 */
STATION_EXPORT int32_t _Mob_WSetTimingScenario(int32_t instrSession, uint16_t wTableLen,
                                               const uint8_t* dwTablePtr, const char* pszCallerFile,
                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WActivateTiming(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);

/* Conexant transceiver: no precondition; bIP2OnOff is an EIP2OnOff. */
STATION_EXPORT int32_t _Mob_WSetIPCoefficientsConexant(int32_t instrSession, uint8_t bGSMI, uint8_t bGSMQ,
                                                       uint8_t bPCNI, uint8_t bPCNQ, const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteIPCoefficientsConexantToZinlet(int32_t instrSession, uint8_t bGSMI,
                                                                 uint8_t bGSMQ, uint8_t bPCNI, uint8_t bPCNQ,
                                                                 const char* pszCallerFile,
                                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetIPCorrectionConexant(int32_t instrSession, int32_t bIP2OnOff,
                                                     const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetConexantVCXOCapA(int32_t instrSession, uint8_t bCAPA, const char* pszCallerFile,
                                                 int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
