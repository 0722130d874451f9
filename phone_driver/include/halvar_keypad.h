#ifndef HALVAR_KEYPAD_H
#define HALVAR_KEYPAD_H

/* Halvar: the phone's keypad. Redirect and restore it, read and press keys per phone model,
   the slider's two Hall sensors and the key click of the audio ASIC.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, a session number 0 where the comment says
   "session not 0", or a false answer), or the session lookup's status. A key code is a
   signed 8-bit character, passed on widened with its sign (0xE4 as -28); eKeyState is an
   EKeyState. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Session not 0. */
STATION_EXPORT int32_t _Mob_WRedirectKeypad(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRestoreKeypad(int32_t instrSession, const char* pszCallerFile,
                                           int32_t iCallerLine);

/* Readers: the key code and the key state that the phone reports.
 *   cKeyCode: out, may be null, room 1 bytes; null: no call, MOB_ERR_LIBRARY
 *   eKeyState: out, may be null; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WGetQ73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetH73NKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetJ73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetT75Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetF84Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetF84GvestraKeypad(int32_t instrSession, char* cKeyCode,
                                                 int32_t* eKeyState, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetB96Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetB96SliderKeypad(int32_t instrSession, char* cKeyCode,
                                                int32_t* eKeyState, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* Pressers: the phone takes the key down (KeyPressed) or up (KeyReleased). */
STATION_EXPORT int32_t _Mob_WPressQ73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressH73NKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressJ73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressT75Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressF84Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressF84GvestraKeypad(int32_t instrSession, char cKeyCode,
                                                   int32_t eKeyState, const char* pszCallerFile,
                                                   int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressB96Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPressB96SliderKeypad(int32_t instrSession, char cKeyCode,
                                                  int32_t eKeyState, const char* pszCallerFile,
                                                  int32_t iCallerLine);

/* The slider key's Hall sensors, as the phone reports them.
 *   HallDown, HallUp: out, may be null; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WTestSliderKeyState(int32_t instrSession, int32_t* HallDown,
                                                int32_t* HallUp, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* A key click of the audio ASIC. */
STATION_EXPORT int32_t _Mob_WClickABrannoxKey(int32_t instrSession, uint8_t PulseWidth,
                                              uint8_t HowManyBursts, uint8_t AsicVolume,
                                              const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
