#ifndef HALVAR_SENSORS_H
#define HALVAR_SENSORS_H

/* Halvar: the phone's sensor values, processed and raw, the simulated environment
   temperature, the temperature test and the battery sensor adjustment data of the F84 and
   B96 models.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null record, or a false answer), or the session lookup's status. The
   records go to Kestrun unchanged, so their layouts are fixed: members back to back, no
   padding, little-endian. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

typedef struct SensorData {
    double VBattMiddle;
    double VBattMax;
    double VBattMin;
    double BattTemp;
    double EnvTemp;
    double VCXOTemp;
} SensorData;

typedef struct RawSensorData {
    uint16_t OffsetI;
    uint16_t OffsetQ;
    uint16_t VBMessWert;
    uint16_t TBMessWert;
    uint16_t TEMessWert;
    uint16_t TVMessWert;
    uint16_t BTecMessWert;
} RawSensorData;

/* Battery sensor adjustment: four voltage values and slope/offset pairs of the battery
   temperature, environment temperature and BTec sensors. */
typedef struct AkkuData {
    int16_t SpgY03V;
    int16_t SpgX0;
    int16_t SpgY04V;
    int16_t SpgDelta;
    int16_t TBatStg;
    int16_t TBatOff;
    int16_t TEnvStg;
    int16_t TEnvOff;
    int16_t TBtecStg;
    int16_t TBtecOff;
} AkkuData;

#ifdef __cplusplus
static_assert(sizeof(SensorData) == 48, "SensorData is 48 bytes");
static_assert(sizeof(RawSensorData) == 14, "RawSensorData is 14 bytes");
static_assert(sizeof(AkkuData) == 20, "AkkuData is 20 bytes");
#else
_Static_assert(sizeof(SensorData) == 48, "SensorData is 48 bytes");
_Static_assert(sizeof(RawSensorData) == 14, "RawSensorData is 14 bytes");
_Static_assert(sizeof(AkkuData) == 20, "AkkuData is 20 bytes");
#endif

STATION_EXPORT int32_t _Mob_WGetSensorData(int32_t instrSession, SensorData* psSensorData,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetRawSensorData(int32_t instrSession, RawSensorData* sRawSensorData,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSimulateEnvTemp(int32_t instrSession, int32_t iTemperature,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestTemp25(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine);

/* Write the adjustment record into the phone's flash; at trace level 3 its ten members are
   traced first.
 *   pAkkuData: in
 */
STATION_EXPORT int32_t _Mob_WWriteF84SensorAdjDataToFlash(int32_t instrSession,
                                                          const AkkuData* pAkkuData,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96SensorAdjDataToFlash(int32_t instrSession,
                                                          const AkkuData* pAkkuData,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
