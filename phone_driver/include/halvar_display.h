#ifndef HALVAR_DISPLAY_H
#define HALVAR_DISPLAY_H

/* Halvar: the phone's display. Control and contrast: the display buffer address, the
   display's corners and module type, redirect, restore, switch off, on/off state, contrast
   and the contrast values kept in ZAMBER. Test patterns (EPattern, passed unchanged) and raw
   display rows.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, a session number 0 where the comment says
   "session not 0", or a false answer), or the session lookup's status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Display rows of the raw writes: the trace dumps (wHeight - wY) rows of these widths at
   trace level 3; _Mob_WWriteDisplay takes 12 bytes a row on the H73N and 13 on every other
   model. */
#define MOB_DISPLAY_ROW_BYTES       13
#define MOB_H73N_DISPLAY_ROW_BYTES  12

/* Display control. _Mob_WGetDisplay and _Mob_WGetQ73DisplayType: session not 0 and
   pointers not null. *pbDisplayType: the display module (text: Get_cbQ73DisplayType).
 *   pdwAddress: out, may be null; null: no call, MOB_ERR_LIBRARY
 *   pbStartX, pbStartY, pbEndX, pbEndY, pbDisplayType: out, may be null, room 1 bytes; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WGetDisplayBufferAddress(int32_t instrSession, uint32_t* pdwAddress,
                                                     const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRedirectDisplay(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRestoreDisplay(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetDisplay(int32_t instrSession, uint8_t* pbStartX, uint8_t* pbStartY,
                                        uint8_t* pbEndX, uint8_t* pbEndY, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetQ73DisplayType(int32_t instrSession, uint8_t* pbDisplayType,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSwitchOffDisplay(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine);

/* Contrast and display state (EDisplayState). _Mob_WDisplayState and
   _Mob_WWriteDisplayContrastToZamber: session not 0. */
STATION_EXPORT int32_t _Mob_WSetDisplayContrast(int32_t instrSession, uint8_t bContrast,
                                                const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDisplayState(int32_t instrSession, int32_t DisplayState,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteDisplayContrastToZamber(int32_t instrSession,
                                                          uint8_t bDisplayContrast,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteVRefForDisplayContrastToZamber(int32_t instrSession, uint16_t wVRef,
                                                                 const char* pszCallerFile,
                                                                 int32_t iCallerLine);

/* Test patterns. DisplayPattern: EPattern; Pattern: the phone's pattern number. All but
   _Mob_WGenerateDisplayPattern: session not 0. */
STATION_EXPORT int32_t _Mob_WWriteW73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                    const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteR73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                    const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteH73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                    const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteGenericDisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                        uint16_t rows, uint16_t cols,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGenerateDisplayPattern(int32_t instrSession, int32_t Pattern,
                                                    const char* pszCallerFile, int32_t iCallerLine);

/* Writes the pattern of a hardware project (EHwProject) without a session, at the trace
   level in force; always returns 0, whatever the phone answers. */
STATION_EXPORT int32_t _Mob_WGPWriteDisplayPattern(int32_t eHwProject, const char* pszCallerFile,
                                                   int32_t iCallerLine);

/* Raw display rows: session not 0. pbData holds the rows wY up to wHeight (none when
   wHeight <= wY): MOB_DISPLAY_ROW_BYTES bytes a row (MOB_H73N_DISPLAY_ROW_BYTES on the H73N
   and for _Mob_WWriteH73NDisplay), cols bytes a row for _Mob_WWriteDisplayGeneric; it is only
   read.
 *   pbData: in, may be null, room (wHeight - wY) * 13 bytes; null: no call, MOB_ERR_LIBRARY
 */
STATION_EXPORT int32_t _Mob_WWriteDisplay(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                          const uint8_t* pbData, const char* pszCallerFile,
                                          int32_t iCallerLine);
/*   pbData: in, may be null, room (wHeight - wY) * 12 bytes; null: no call, MOB_ERR_LIBRARY */
STATION_EXPORT int32_t _Mob_WWriteH73NDisplay(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                              const uint8_t* pbData, const char* pszCallerFile,
                                              int32_t iCallerLine);
/*   pbData: in, may be null, room (wHeight - wY) * cols bytes; null: no call, MOB_ERR_LIBRARY */
STATION_EXPORT int32_t _Mob_WWriteDisplayGeneric(int32_t instrSession, uint16_t wY, uint16_t wHeight,
                                                 uint16_t cols, const uint8_t* pbData,
                                                 const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
