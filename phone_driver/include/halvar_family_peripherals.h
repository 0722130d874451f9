#ifndef HALVAR_FAMILY_PERIPHERALS_H
#define HALVAR_FAMILY_PERIPHERALS_H

/* Halvar: phone-family operations of the peripheral tests (keypad). Each reads the current
   mobile type (_Mob_ZavGetMobileType) and calls the peripheral operation that serves that
   type, with the same session and arguments. Results: the called operation's status;
   MOB_ERR_LIBRARY when no mobile type is set or the operation does not serve the type
   (nothing is called then and no output is written). Enumeration values are passed as int32_t
   and not checked here. The called operation's preconditions bind the caller. */

#include <stdint.h>
#include "halvar_keypad.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Keypad reads: the key code and key state that the phone reports, through the keypad read
   of the phone model. Y73: Q73 for types 0 to 2, H73N for 3, J73 for 4 to 6, T75 for 11.
   Y84: F84 for types 7 to 9 and 12 to 15, F84 Gvestra for 16, 23 and 33. Y96: B96 Slider
   for types 28 and 31, B96 for 18 to 22, 24 to 27, 29, 30, 34, 36 to 38, 41 and 42.
 *   cKeyCode: out, may be null, room 1 bytes; null: the called read refuses it (MOB_ERR_LIBRARY)
 *   eKeyState: out, may be null; null: the called read refuses it (MOB_ERR_LIBRARY)
 */
STATION_EXPORT int32_t _Mob_ZavGetY73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavGetY84Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_GetKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                             const char* pszCallerFile, int32_t iCallerLine);

/* Keypad presses (eKeyState: EKeyState), through the keypad press of the phone model; the same
   types as the reads, except that the Y84 press does not serve type 23. The key code and the
   key state pass unchanged. */
STATION_EXPORT int32_t _Mob_ZavPressY73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavPressY84Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_PressKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                               const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
