#ifndef HALVAR_ANALOG_H
#define HALVAR_ANALOG_H

/* Halvar: one value of the phone's analog measurement channels, by domain (EAmcDomain)
   and qualifier (EAmcQualifier), both passed unchanged whatever their value.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer, or a false answer), or the session lookup's status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Filled by _Mob_WAmcGetAnalogDataValueEx; handed to Kestrun unchanged, so its layout is
   fixed: four signed 32-bit values back to back, little-endian. */
typedef struct AmcAnalogDataEx {
    int32_t RawSampleValue;
    int32_t AnalogValue;
    int32_t Qualifier1;
    int32_t Qualifier2;
} AmcAnalogDataEx;

#ifdef __cplusplus
static_assert(sizeof(AmcAnalogDataEx) == 16, "AmcAnalogDataEx is 16 bytes");
#else
_Static_assert(sizeof(AmcAnalogDataEx) == 16, "AmcAnalogDataEx is 16 bytes");
#endif

STATION_EXPORT int32_t _Mob_WAmcGetAnalogDataValue(int32_t instrSession, int32_t domain,
                                                   int32_t qualifier, int32_t* measValue,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WAmcGetRawSampleValue(int32_t instrSession, int32_t domain,
                                                  int32_t qualifier, int32_t* measValue,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WAmcGetAnalogDataValueEx(int32_t instrSession, int32_t domain,
                                                     int32_t qualifier,
                                                     AmcAnalogDataEx* AmcAnalogDataEx,
                                                     const char* pszCallerFile,
                                                     int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
