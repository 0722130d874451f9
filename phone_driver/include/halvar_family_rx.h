#ifndef HALVAR_FAMILY_RX_H
#define HALVAR_FAMILY_RX_H

/* Halvar: phone-family operations of receiver and synthesizer calibration. Each reads the
   current mobile type (_Mob_ZavGetMobileType) and calls the operation of
   halvar_rx_calibration.h that serves that type, with the same arguments in the same order.
   Results: the called operation's status; MOB_ERR_LIBRARY when no mobile type is set or the
   operation does not serve the type (nothing is called then and no output is written).
   Enumeration values are passed as int32_t and not checked here. The called operation's
   preconditions bind the caller (a session other than 0 for the setters, tables and values
   not null); after a failed read an output holds what the called operation left. */

#include <stdint.h>
#include "halvar_rx_calibration.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* ---- Synthesizer channel, timing, frequency control and power values ---- */

/* Synthesizer channel of the Y84 family: Durvix Plus for the F84 Durvix models, Hitachi IV
   for the F84 Bright and the Gvestra models. eWhichSynth is an EWhichSynth, eLNA an ELNA (mob_enum.h). */
STATION_EXPORT int32_t _Mob_ZavSetChannelY84(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                             uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                             int32_t iCallerLine);

/* Synthesizer channel of the Y73 family: Hitachi for the Q73 models, Durvix for the H73N
   models. */
STATION_EXPORT int32_t _Mob_ZavSetChannel(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                          uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                          int32_t iCallerLine);

/* As _Mob_ZavSetChannel; for the H73N models a channel set with status 0 is followed by
   _Mob_WSetRXTXTiming with eServModeState (a tservModeStates), whose status is then the
   result; a failed channel step sets no timing, a failed timing step leaves the channel set.
   The Q73 models set the channel only and ignore eServModeState. */
STATION_EXPORT int32_t _Mob_ZavSetChannelAndTiming(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                                   uint16_t wChannel, int32_t iDB, int32_t eServModeState,
                                                   const char* pszCallerFile, int32_t iCallerLine);

/* Frequency control (AFC) of the Y96 family. The set uses the older operation for the Dzuvet
   models, the DR84 models, B96_SORVENTA and B97_SORVENTA and the newer one for the other Y96
   models; the read uses the older operation for the DR84 models and the newer one for the
   other Y96 models. */
STATION_EXPORT int32_t _Mob_ZavY96_SetAfcNew(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_ReadAfcNew(int32_t instrSession, uint16_t* pwAFCValue,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* Power value and RMS level in dBm over measurements readings: the F84 operation for the F84
   and the Gvestra models and B96KVOREN_HIT (Y84); the B96 operation for the Y96 models (Y96);
   for the Y73 family the plain operation for the Q73 models, the H73N one for H73N, J73, Z73
   and GR73 and the T75 one for T75. */
STATION_EXPORT int32_t _Mob_ZavGetY84PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                                 double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_GetPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                                  double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetY73PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                                 double* prmsdB, const char* pszCallerFile, int32_t iCallerLine);

/* ---- Gain deviation versus PGC ----
   The table and value readers take no session: they trace at the trace level in force. */

/* Gain-deviation table of a temperature index: 41 values. Y84: F84 Durvix for the F84
   Durvix models, F84 Bright for the F84 Bright and the Gvestra models. Y96: F84 Bright for
   B96KVOREN_HIT, B97KVOREN_HIT and B96_WEXOLA_HIT, F84 Durvix for B96KVOREN_YBX and
   B96_WEXOLA_YBX, B96Zv for the B96 and B97 Zvelda and the Dzuvet models, DR84 for the DR84
   models. Y73: Q73 Bright for the Q73 models, H73N for the H73N models.
 *   pdData: out, room MOB_GAIN_DEV_TABLE_SIZE values
 */
STATION_EXPORT int32_t _Mob_ZavReadY84GainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_ReadGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                       const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadY73GainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine);

/* Gain deviation in dB of a temperature index and PGC index. Y84: as the table reader. Y96:
   as the table reader, except B97KVOREN_HIT, whose value comes from B96Zv. */
STATION_EXPORT int32_t _Mob_ZavReadY84GainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                      int32_t pgc_index_a, const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_ReadGainDevPgcValue(double* pgc_value, int32_t temp_index_a,
                                                       int32_t pgc_index_a, const char* pszCallerFile,
                                                       int32_t iCallerLine);

/* The Q73 Bright gain-deviation calculation of the Y73 family: the Q73 models only.
 *   pAGCData: in/out, room MOB_AGC_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_ZavCalculateY73GainDevPgc(int32_t instrSession, AGCData* pAGCData, int32_t iTemp,
                                                      int32_t iPGC, const char* pszCallerFile,
                                                      int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
