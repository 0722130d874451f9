#ifndef HALVAR_SIGNALS_H
#define HALVAR_SIGNALS_H

/* Halvar: the phone's signalling devices. Light (ELightControl), tones (ETonArt, ETonFolge,
   EVolume), the vibration motor per phone model (eState: EPower) and the H73 phones'
   vibration-assembled flag (eIsAssembled). Enumeration values pass unchanged.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, a session number 0 where the comment says
   "session not 0", or a false answer), or the session lookup's status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Light. _Mob_WSetLight and _Mob_WControlLight: session not 0. */
STATION_EXPORT int32_t _Mob_WLightOff(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetLight(int32_t instrSession, uint8_t Brightness,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WControlLight(int32_t instrSession, int32_t eLightControl,
                                          uint8_t Brightness, const char* pszCallerFile,
                                          int32_t iCallerLine);

/* Tones. */
STATION_EXPORT int32_t _Mob_WPlayTone(int32_t instrSession, int32_t eTonArt, int32_t eTonFolge,
                                      int32_t eVolume, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPlayTone_OV(int32_t instrSession, uint16_t wFrequency, int32_t eVolume,
                                         const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WStopTone(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);

/* Vibration motor on (0) or off (1). */
STATION_EXPORT int32_t _Mob_WTestQ73VibraCall(int32_t instrSession, int32_t eState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestH73VibraCall(int32_t instrSession, int32_t eState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestJ73VibraCall(int32_t instrSession, int32_t eState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestJ73VibraCallPWM(int32_t instrSession, int32_t eState,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestF84VibraCall(int32_t instrSession, int32_t eState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestB96VibraCall(int32_t instrSession, int32_t eState,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* The vibration-assembled flag of the H73 and, kept in ZINLET, of the H73N: session not 0.
 *   pIsAssembled: out, may be null; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WIsH73VibraAssembled(int32_t instrSession, int32_t* pIsAssembled,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadH73NIsVibraAssembledFromZinlet(int32_t instrSession,
                                                                int32_t* pIsAssembled,
                                                                const char* pszCallerFile,
                                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteH73NIsVibraAssembledToZinlet(int32_t instrSession,
                                                               int32_t IsAssembled,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
