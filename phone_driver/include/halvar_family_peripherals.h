#ifndef HALVAR_FAMILY_PERIPHERALS_H
#define HALVAR_FAMILY_PERIPHERALS_H

/* Halvar: phone-family operations of the peripheral tests (keypad, display
   pattern, vibration motor, system connector, SYNC line) and of the call start. Each reads the current
   mobile type (_Mob_ZavGetMobileType) and calls the peripheral or call operation that serves
   that type, with the same session and arguments. Results: the called operation's status;
   MOB_ERR_LIBRARY when no mobile type is set or the operation does not serve the type
   (nothing is called then and no output is written). Enumeration values are passed as int32_t
   and not checked here. The called operation's preconditions bind the caller. */

#include <stdint.h>
#include "halvar_connector.h"
#include "halvar_devices.h"
#include "halvar_display.h"
#include "halvar_keypad.h"
#include "halvar_signals.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Keypad reads: the key code and key state that the phone reports, through the keypad read
   of the phone model. Y73: Q73 for the Q73 models, H73N for H73N, J73 for J73, Z73 and GR73,
   T75 for T75. Y84: F84 for the F84 models, F84 Gvestra for the Gvestra models. Y96: B96
   Slider for the Dzuvet models, B96 for the other Y96 models except MURVESSA, GR84_NOSVIRA
   and OSTAVIA.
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
   types as the reads, except that the Y84 press does not serve D85_HIT. The key code and the
   key state pass unchanged. */
STATION_EXPORT int32_t _Mob_ZavPressY73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavPressY84Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_PressKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                               const char* pszCallerFile, int32_t iCallerLine);

/* Display test pattern (DisplayPattern: EPattern, passed unchanged) of the Y73 family: R73 for
   R73 and D73, W73 for W73, J73, Z73 and T75, H73 for H73N. H73N shows patterns 8, 9 and 10
   (TextAndCross_F1, _F5, _F9) as contrast images of 25 rows written to the H73N display with
   _Mob_WWriteH73NDisplay instead. */
STATION_EXPORT int32_t _Mob_ZavWriteY73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                      const char* pszCallerFile, int32_t iCallerLine);

/* Vibration motor on (0) or off (1) (eState: EPower, passed unchanged). Y96: B96 for the Y96
   models except the DR84 models. Y73: Q73 for the Q73 models, H73 for H73N, J73 for J73, Z73
   and T75. */
STATION_EXPORT int32_t _Mob_ZavY96_TestVibraCall(int32_t instrSession, int32_t eState,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavTestY73VibraCall(int32_t instrSession, int32_t eState,
                                                const char* pszCallerFile, int32_t iCallerLine);

/* System connector state, as the phone reports it. Y96: DR84 for DR84, DR516 and OSTAVIA,
   B96 for the other Y96 models. Y73: WB84 for J73, GR73 for GR73, DR73 for DR73, T75 for T75
   and Q73 for every other set type (none is refused).
 *   connectorstate: out, may be null; null: the called test refuses it (MOB_ERR_LIBRARY)
 */
STATION_EXPORT int32_t _Mob_ZavY96_TestLumberg(int32_t instrSession, uint16_t* connectorstate,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavTestY73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* SYNC line (bOn: any value, passed unchanged): GR73 for GR73, DR73 for DR73. */
STATION_EXPORT int32_t _Mob_ZavTestY73_Sync(int32_t instrSession, int32_t bOn,
                                            const char* pszCallerFile, int32_t iCallerLine);

/* Starts a call to szNummer: _Mob_WStartCall_Dask for GR73 and DR73, _Mob_WStartCall for every
   other set type (none is refused).
 *   szNummer: in, text, may be null; null: the called operation refuses it (MOB_ERR_LIBRARY)
 */
STATION_EXPORT int32_t _Mob_ZavStartCall(int32_t instrSession, const char* szNummer,
                                         const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
