#ifndef HALVAR_IRDA_H
#define HALVAR_IRDA_H

/* Halvar: the phone's IrDA port: its initialisation and a link test between the phone's
   session and the session of the partner device at the other end of the infrared link.
   Both return 0, MOB_ERR_LIBRARY (a link closed, a null pointer, or a false answer of
   Kestrun), or a session lookup's status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Session 0 is refused with MOB_ERR_LIBRARY before the lookup. */
STATION_EXPORT int32_t _Mob_WInitIrDA(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);

/* Runs anz_msg messages with the loop type eIrDALoopType (EIrDALoopType, passed unchanged)
   between the phone (sesMob) and the partner (sesIrDA); Kestrun writes the error count to
   *panz_error. Traced at the phone session's level; the trace level in force is left as it
   was. A session 0 is refused with MOB_ERR_LIBRARY before the lookups.
 *   sesMob, sesIrDA: in, session
 *   panz_error: out
 */
STATION_EXPORT int32_t _Mob_WTestIrDA(int32_t sesMob, int32_t sesIrDA, int32_t anz_msg,
                                      int32_t max_error, int32_t* panz_error,
                                      int32_t eIrDALoopType, const char* pszCallerFile,
                                      int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
