#ifndef HALVAR_CONNECTOR_H
#define HALVAR_CONNECTOR_H

/* Halvar: the phone's system connector (one test per phone model; a 16-bit state, one byte
   on the F84), the DR84 charge pin (EnumChargePin) and the SYNC line of the GR73 and DR73.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, or a false answer), or the session lookup's
   status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Connector tests: a 16-bit state.
 *   connectorstate: out, may be null; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WTestQ73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestT75Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestWB84Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestGR73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestDR73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestDR84Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                             const char* pszCallerFile, int32_t iCallerLine);
/* The F84's state is one byte.
 *   pconnectorstate: out, may be null, room 1 bytes; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WTestF84Lumberg(int32_t instrSession, uint8_t* pconnectorstate,
                                            const char* pszCallerFile, int32_t iCallerLine);
/* The B96's state, 16 bits.
 *   pconnectorstate: out, may be null; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WTestB96Lumberg(int32_t instrSession, uint16_t* pconnectorstate,
                                            const char* pszCallerFile, int32_t iCallerLine);

/* Charge pin and SYNC line (bOn: any value, passed unchanged). */
STATION_EXPORT int32_t _Mob_WTestDR84ChargePin(int32_t instrSession, int32_t cmd,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestGR73_Sync(int32_t instrSession, int32_t bOn,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestDR73_Sync(int32_t instrSession, int32_t bOn,
                                           const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
