#ifndef UI_POPUP_H
#define UI_POPUP_H

/* Message boxes. Libraries and the program call MessagePopup; what it does depends on the
   back-end installed in the process:
   - none (the default): one line "<title>: <message>" on standard error, never blocking;
   - a user-interface back-end: a modal box that waits until the operator closes it;
   - a test: whatever handler the test installed, usually a recorder. */

#include "station_export.h"

STATION_EXTERN_C_BEGIN

typedef int (*UiPopupHandler)(const char* title, const char* message, void* context);

/* Shows a message box titled title with the text message. Null texts count as empty.
   Returns 0. */
STATION_EXPORT int MessagePopup(const char* title, const char* message);

/* Installs the handler that shows message boxes; a null handler restores the default
   line on standard error. */
STATION_EXPORT void Ui_SetPopupHandler(UiPopupHandler handler, void* context);

/* The handler in place and its context (never null: the default handler when none was
   installed), so that a caller can pass boxes on to it and put it back later. */
STATION_EXPORT void Ui_GetPopupHandler(UiPopupHandler* handler, void** context);

STATION_EXTERN_C_END

#endif
