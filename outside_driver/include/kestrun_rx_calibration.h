#ifndef KESTRUN_RX_CALIBRATION_H
#define KESTRUN_RX_CALIBRATION_H

/* Kestrun: receiver, synthesizer and modulator calibration. AGC records written to flash,
   gain deviation versus PGC, power measurements, IQ offsets, means and drift, frequency
   control, synthesizer channels, the DR84 ARFCN conversion, timing and the Conexant
   transceiver's settings.

   Every function on a link takes the link handle first and returns nonzero for success and
   0 for failure, unless its comment says otherwise. A null pointer fails with
   KESTRUN_ERR_NULL_POINTER, a selector or index outside its range with
   KESTRUN_ERR_PARAMETER. Records and tables are read and written with exactly the sizes
   given here; a failed call writes nothing into the caller's variables. The formulas and
   the phone's preset values are in phone_sim/README.md. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Bytes of the AGC records that the writers read. */
#define KESTRUN_AGC_DUAL_BAND_SIZE      158 /* 14 + 3 x 48: H73N, F84 and the generic writer */
#define KESTRUN_AGC_DR84_SIZE           206 /* 14 + 3 x 64: DR84 triple-band and VR84 */
#define KESTRUN_AGC_TRIPLE_BAND_SIZE    230 /* 14 + 3 x 72: B96 triple-band, B96KvHit, B96Zv, DR84Jv */
#define KESTRUN_AGC_B97_DUAL_BAND_SIZE  234 /* 18 + 3 x 72: B97 dual-band and B97 static */
#define KESTRUN_AGC_QUAD_BAND_SIZE      384 /* 24 + 3 x 120: quad-band and Block96 */
#define KESTRUN_AGC_Q73_GAIN_PGC_OFF     14 /* bytes of the record the Q73 Bright calculation reads */

#define KESTRUN_GAIN_TABLE_SIZE          41 /* values of a gain-deviation table */
#define KESTRUN_GAIN_TEMP_INDICES         5 /* temperature indices 0 to 4 */
#define KESTRUN_GAIN_DEPENDENCE_SIZE     41 /* values of a gain dependence list */
#define KESTRUN_IQ_DRIFT_SIZE             8 /* bytes of the IQ drift record */
#define KESTRUN_IQ_BURSTS                 8 /* bursts 0 to 7 of the IQ mean values */

/* A gain dependence list: 41 gains in hundredths of a dB, host byte order (82 bytes). */
typedef struct {
    int16_t values[KESTRUN_GAIN_DEPENDENCE_SIZE];
} KestrunGainDependenceList;

/* AGC records to flash; each writer reads the record size of its group and keeps it.
 *   pAGCData: in, room KESTRUN_AGC_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t WWriteDualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteH73NDualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteF84DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
/*   pAGCData: in, room KESTRUN_AGC_B97_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t WWriteB97DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteB97DualBandStaticAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
/*   pAGCData: in, room KESTRUN_AGC_TRIPLE_BAND_SIZE bytes
 */
STATION_EXPORT int32_t WWriteB96TripleBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteB96KvHitTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteB96ZvTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteDR84JvTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
/*   pAGCData: in, room KESTRUN_AGC_DR84_SIZE bytes
 */
STATION_EXPORT int32_t WWriteDR84TripleBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteVR84DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
/*   pAGCData: in, room KESTRUN_AGC_QUAD_BAND_SIZE bytes
 */
STATION_EXPORT int32_t WWriteQuadroBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData);
STATION_EXPORT int32_t WWriteQuadroBandAGCBlock96ToFlash(int32_t handle, const uint8_t* pAGCData);

/* Gain deviation versus PGC. The list writers store a gain dependence list per model. The
   table readers fill 41 doubles and the value readers one double, for a temperature index
   (0 to 4) and a PGC index (0 to 40), without a link. The hardware-project readers take a
   link handle but work from the project's table alone, whatever the handle (-1 included);
   projects 1 to 268 have tables. The Q73 Bright calculation reads the first
   KESTRUN_AGC_Q73_GAIN_PGC_OFF bytes of the record and writes nothing into it.
 *   pdData, pwData: out, room KESTRUN_GAIN_TABLE_SIZE values
 *   pgc_value: out, room 1 values
 */
STATION_EXPORT int32_t WWriteH73NGainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList);
STATION_EXPORT int32_t WWriteF84GainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList);
STATION_EXPORT int32_t WWriteB96GainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList);
STATION_EXPORT int32_t WReadQ73BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadH73NGainDevPgcIndex(double* pdData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadF84BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadF84DurvixGainDevPgcIndex(double* pdData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadB96ZvGainDevPgcIndex(double* pwData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadDR84GainDevPgcIndex(double* pwData, int32_t temp_index_a);
STATION_EXPORT int32_t WReadH73NGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a);
STATION_EXPORT int32_t WReadF84BrightGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a);
STATION_EXPORT int32_t WReadF84DurvixGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a);
STATION_EXPORT int32_t WReadB96ZvGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a);
STATION_EXPORT int32_t WReadDR84GainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a);
/* The table of a hardware project.
 *   pgc_value: out, room KESTRUN_GAIN_TABLE_SIZE values
 */
STATION_EXPORT int32_t WReadGainDevPgcIndex(int32_t handle, int32_t eHwProject, double* pgc_value,
                                            int32_t temp_index_a);
/* One value of a hardware project's table.
 *   pgc_value: out, room 1 values
 */
STATION_EXPORT int32_t WReadGainDevPgcValue(int32_t handle, int32_t eHwProject, double* pgc_value,
                                            int32_t temp_index_a, int32_t pgc_index_a);
/* The Q73 Bright calculation.
 *   pAGCData: in, room KESTRUN_AGC_Q73_GAIN_PGC_OFF bytes
 */
STATION_EXPORT int32_t WCalculateQ73BrghtGainDevPgc(const uint8_t* pAGCData, int32_t iTemp, int32_t iPGC);

/* Power measurements: a power value and the RMS level in dBm over 1 to 255 measurements
   (0 fails with KESTRUN_ERR_PARAMETER). */
STATION_EXPORT int32_t WGetPowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB);
STATION_EXPORT int32_t WGetH73NPowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB);
STATION_EXPORT int32_t WGetF84PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB);
STATION_EXPORT int32_t WGetB96PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB);
STATION_EXPORT int32_t WGetT75PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB);

/* IQ offsets and amplitudes in ZINLET, one record per variant (generic, F84, B96, H73N); a
   read of a record that was never stored fails with KESTRUN_ERR_STORAGE and storage error
   number 2. IQ mean values of bursts 0 to 7; VR84 SM IQ means over 1 to 255 measurements;
   the IQ drift record (KESTRUN_IQ_DRIFT_SIZE bytes).
 *   pbIAmplitude, pbQAmplitude: out, room 1 bytes
 */
STATION_EXPORT int32_t WWriteIQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                  int16_t sPCNIOffset, int16_t sPCNQOffset,
                                                  uint8_t bIAmplitude, uint8_t bQAmplitude);
STATION_EXPORT int32_t WWriteF84IQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                     int16_t sPCNIOffset, int16_t sPCNQOffset,
                                                     uint8_t bIAmplitude, uint8_t bQAmplitude);
STATION_EXPORT int32_t WWriteB96IQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                     int16_t sPCNIOffset, int16_t sPCNQOffset,
                                                     int16_t sPCSIOffset, int16_t sPCSQOffset,
                                                     uint8_t bIAmplitude, uint8_t bQAmplitude);
STATION_EXPORT int32_t WWriteH73NIQOffsetAmplToZinlet(int32_t handle, int16_t wIOffset, int16_t wQOffset,
                                                      uint8_t bIAmplitude, uint8_t bQAmplitude);
STATION_EXPORT int32_t WReadIQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset, int16_t* psGSMQOffset,
                                                   int16_t* psPCNIOffset, int16_t* psPCNQOffset,
                                                   uint8_t* pbIAmplitude, uint8_t* pbQAmplitude);
STATION_EXPORT int32_t WReadF84IQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset,
                                                      int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                      int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                      uint8_t* pbQAmplitude);
STATION_EXPORT int32_t WReadB96IQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset,
                                                      int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                      int16_t* psPCNQOffset, int16_t* psPCSIOffset,
                                                      int16_t* psPCSQOffset, uint8_t* pbIAmplitude,
                                                      uint8_t* pbQAmplitude);
STATION_EXPORT int32_t WReadH73NIQOffsetAmplFromZinlet(int32_t handle, int16_t* pwIOffset, int16_t* pwQOffset,
                                                       uint8_t* pbIAmplitude, uint8_t* pbQAmplitude);
/* Mean values, SM IQ means and drift. */
STATION_EXPORT int32_t WGetIQMeanValues(int32_t handle, uint8_t bWhichBurst, int16_t* IValue, int16_t* QValue);
STATION_EXPORT int32_t WGetVR84SMIQValues(int32_t handle, uint8_t bMeasurements, uint16_t* Imean,
                                          uint16_t* Qmean);
/*   pIQValues: out, room KESTRUN_IQ_DRIFT_SIZE bytes
 */
STATION_EXPORT int32_t WGetIQDriftValues(int32_t handle, uint8_t* pIQValues);

/* Frequency control and synthesizer. The plain and the New AFC functions work on two
   registers of their own. Synthesizer 0 or 1, LNA 0 or 1, band 0 to 7. The ARFCN
   conversion needs no link and returns the linear frequency index, or -1 for an ARFCN
   outside the band, a band the band mode leaves out, or a selector outside its range. */
STATION_EXPORT int32_t WSetAFC(int32_t handle, uint16_t wValue);
STATION_EXPORT int32_t WSetAfcNew(int32_t handle, uint16_t wValue);
STATION_EXPORT int32_t WReadAFC(int32_t handle, uint16_t* pwAFCValue);
STATION_EXPORT int32_t WReadAfcNew(int32_t handle, uint16_t* pwAFCValue);
STATION_EXPORT int32_t WSetChannelHitachi(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                          int32_t iDB);
STATION_EXPORT int32_t WSetChannelHitachiIV(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                            int32_t iDB);
STATION_EXPORT int32_t WSetChannelHitachiIVPlus(int32_t handle, int32_t eWhichSynth, int32_t eLNA,
                                                uint16_t wChannel, int32_t iDB);
STATION_EXPORT int32_t WSetChannelDurvix(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                         int32_t iDB);
STATION_EXPORT int32_t WSetChannelDurvixPlus(int32_t handle, int32_t eWhichSynth, int32_t eLNA,
                                             uint16_t wChannel, int32_t iDB);
STATION_EXPORT int32_t WSetBandWithChannel(int32_t handle, int32_t eBandInfo, uint16_t wChannel,
                                           int32_t eWhichSynth, int32_t eLNA, int32_t iDB);
STATION_EXPORT int32_t WCalc_DR84_ARFCN2LinFreqIdx(int32_t nARFCN, int32_t eBandInfo, int32_t eBandmode);

/* Timing and the Conexant transceiver. Service-mode states 0 to 10, IP correction 0 or 1.
   The timing scenario is read as exactly wTableLen bytes; activating the timing needs no
   scenario. */
STATION_EXPORT int32_t WSetRXTXTiming(int32_t handle, int32_t eServModeState);
/*   dwTablePtr: in, room wTableLen bytes
 */
STATION_EXPORT int32_t WSetTimingScenario(int32_t handle, uint16_t wTableLen, const uint8_t* dwTablePtr);
/* The rest of the timing and Conexant settings. */
STATION_EXPORT int32_t WActivateTiming(int32_t handle);
STATION_EXPORT int32_t WSetIPCoefficientsConexant(int32_t handle, uint8_t bGSMI, uint8_t bGSMQ, uint8_t bPCNI,
                                                  uint8_t bPCNQ);
STATION_EXPORT int32_t WWriteIPCoefficientsConexantToZinlet(int32_t handle, uint8_t bGSMI, uint8_t bGSMQ,
                                                            uint8_t bPCNI, uint8_t bPCNQ);
STATION_EXPORT int32_t WSetIPCorrectionConexant(int32_t handle, int32_t bIP2OnOff);
STATION_EXPORT int32_t WSetConexantVCXOCapA(int32_t handle, uint8_t bCAPA);

STATION_EXTERN_C_END

#endif
