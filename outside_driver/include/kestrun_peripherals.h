#ifndef KESTRUN_PERIPHERALS_H
#define KESTRUN_PERIPHERALS_H

/* Kestrun: the phone's display (control, contrast, test patterns, raw rows), keypad, light,
   tones, vibration motor, system connector, charge pin and SYNC line. Every function takes
   the link handle first (but WGPWriteDisplayPattern, which takes none) and returns nonzero
   for success. Enumeration values arrive as the caller gave them; a value the phone does
   not know fails with KESTRUN_ERR_PARAMETER. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Display rows: the raw writes read (wHeight - wY) rows of these widths when wHeight > wY,
   at most KESTRUN_DISPLAY_ROWS rows; the generic write reads cols bytes a row, at most
   KESTRUN_DISPLAY_COLUMNS. */
#define KESTRUN_DISPLAY_ROW_BYTES       13
#define KESTRUN_H73N_DISPLAY_ROW_BYTES  12
#define KESTRUN_DISPLAY_ROWS            64
#define KESTRUN_DISPLAY_COLUMNS        132

/* Display control and contrast.
 *   pbStartX, pbStartY, pbEndX, pbEndY, pbDisplayType: out, room 1 bytes
 */
STATION_EXPORT int32_t WGetDisplayBufferAddress(int32_t handle, uint32_t* pdwAddress);
STATION_EXPORT int32_t WRedirectDisplay(int32_t handle);
STATION_EXPORT int32_t WRestoreDisplay(int32_t handle);
STATION_EXPORT int32_t WGetDisplay(int32_t handle, uint8_t* pbStartX, uint8_t* pbStartY,
                                   uint8_t* pbEndX, uint8_t* pbEndY);
STATION_EXPORT int32_t WGetQ73DisplayType(int32_t handle, uint8_t* pbDisplayType);
STATION_EXPORT int32_t WSwitchOffDisplay(int32_t handle);
STATION_EXPORT int32_t WSetDisplayContrast(int32_t handle, uint32_t bContrast);
STATION_EXPORT int32_t WDisplayState(int32_t handle, int32_t DisplayState);
STATION_EXPORT int32_t WWriteDisplayContrastToZamber(int32_t handle, uint32_t bDisplayContrast);
STATION_EXPORT int32_t WWriteVRefForDisplayContrastToZamber(int32_t handle, uint32_t wVRef);

/* Display test patterns (EPattern) and raw display rows. A null pbData fails with
   KESTRUN_ERR_NULL_POINTER.
 *   pbData: in, may be null, room 13 * 64 bytes; the rows that wY and wHeight name
 */
STATION_EXPORT int32_t WWriteW73DisplayPattern(int32_t handle, int32_t DisplayPattern);
STATION_EXPORT int32_t WWriteR73DisplayPattern(int32_t handle, int32_t DisplayPattern);
STATION_EXPORT int32_t WWriteH73DisplayPattern(int32_t handle, int32_t DisplayPattern);
STATION_EXPORT int32_t WWriteGenericDisplayPattern(int32_t handle, int32_t DisplayPattern,
                                                   uint32_t rows, uint32_t cols);
STATION_EXPORT int32_t WGenerateDisplayPattern(int32_t handle, int32_t Pattern);
STATION_EXPORT int32_t WGPWriteDisplayPattern(int32_t eHwProject);
STATION_EXPORT int32_t WWriteDisplay(int32_t handle, uint32_t wY, uint32_t wHeight,
                                     const uint8_t* pbData);
STATION_EXPORT int32_t WWriteH73NDisplay(int32_t handle, uint32_t wY, uint32_t wHeight,
                                         const uint8_t* pbData);
STATION_EXPORT int32_t WWriteDisplayGeneric(int32_t handle, uint32_t wY, uint32_t wHeight,
                                            uint32_t cols, const uint8_t* pbData);

/* Keypad: readers give the last key that the model's presser reported (EKeyState).
 *   cKeyCode: out, room 1 bytes
 */
STATION_EXPORT int32_t WRedirectKeypad(int32_t handle);
STATION_EXPORT int32_t WRestoreKeypad(int32_t handle);
STATION_EXPORT int32_t WGetQ73Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetH73NKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetJ73Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetT75Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetF84Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetF84GvestraKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetB96Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WGetB96SliderKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState);
STATION_EXPORT int32_t WPressQ73Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressH73NKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressJ73Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressT75Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressF84Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressF84GvestraKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressB96Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WPressB96SliderKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState);
STATION_EXPORT int32_t WTestSliderKeyState(int32_t handle, int32_t* HallDown, int32_t* HallUp);
STATION_EXPORT int32_t WClickABrannoxKey(int32_t handle, uint32_t PulseWidth,
                                         uint32_t HowManyBursts, uint32_t AsicVolume);

/* Light (ELightControl), tones (ETonArt, ETonFolge, EVolume), vibration motor (EPower) and
   the vibration-assembled flag (eIsAssembled). */
STATION_EXPORT int32_t WLightOff(int32_t handle);
STATION_EXPORT int32_t WSetLight(int32_t handle, uint32_t Brightness);
STATION_EXPORT int32_t WControlLight(int32_t handle, int32_t eLightControl, uint32_t Brightness);
STATION_EXPORT int32_t WPlayTone(int32_t handle, int32_t eTonArt, int32_t eTonFolge,
                                 int32_t eVolume);
STATION_EXPORT int32_t WPlayTone_OV(int32_t handle, uint32_t wFrequency, int32_t eVolume);
STATION_EXPORT int32_t WStopTone(int32_t handle);
STATION_EXPORT int32_t WTestQ73VibraCall(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WTestH73VibraCall(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WTestJ73VibraCall(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WTestJ73VibraCallPWM(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WTestF84VibraCall(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WTestB96VibraCall(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WIsH73VibraAssembled(int32_t handle, int32_t* pIsAssembled);
STATION_EXPORT int32_t WReadH73NIsVibraAssembledFromZinlet(int32_t handle, int32_t* pIsAssembled);
STATION_EXPORT int32_t WWriteH73NIsVibraAssembledToZinlet(int32_t handle, int32_t IsAssembled);

/* System connector (16-bit state; one byte for F84), charge pin (EnumChargePin) and SYNC
   line. */
STATION_EXPORT int32_t WTestQ73Lumberg(int32_t handle, uint16_t* connectorstate);
STATION_EXPORT int32_t WTestT75Lumberg(int32_t handle, uint16_t* connectorstate);
STATION_EXPORT int32_t WTestWB84Lumberg(int32_t handle, uint16_t* connectorstate);
STATION_EXPORT int32_t WTestGR73Lumberg(int32_t handle, uint16_t* connectorstate);
STATION_EXPORT int32_t WTestDR73Lumberg(int32_t handle, uint16_t* connectorstate);
STATION_EXPORT int32_t WTestDR84Lumberg(int32_t handle, uint16_t* connectorstate);
/*   pconnectorstate: out, room 1 bytes */
STATION_EXPORT int32_t WTestF84Lumberg(int32_t handle, uint8_t* pconnectorstate);
STATION_EXPORT int32_t WTestB96Lumberg(int32_t handle, uint16_t* pconnectorstate);
STATION_EXPORT int32_t WTestDR84ChargePin(int32_t handle, int32_t cmd);
STATION_EXPORT int32_t WTestGR73_Sync(int32_t handle, int32_t bOn);
STATION_EXPORT int32_t WTestDR73_Sync(int32_t handle, int32_t bOn);

STATION_EXTERN_C_END

#endif
