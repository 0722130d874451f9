#ifndef UI_BACKEND_H
#define UI_BACKEND_H

/* What a back-end of the user-interface layer calls: it is put in place with
   Ui_InstallBackEnd (the back-end itself is the C++ interface of ui_backend.hpp) and hands
   the operator's actions back as events. */

#include "station_export.h"

STATION_EXTERN_C_BEGIN

typedef struct UiBackEnd UiBackEnd;

/* Puts a back-end in place (null: the built-in headless one). The caller keeps ownership and
   must install another before destroying it. Panels already loaded are announced to it. */
STATION_EXPORT void Ui_InstallBackEnd(UiBackEnd* backEnd);

/* Events from the operator: EVENT_COMMIT, EVENT_LEFT_DOUBLE_CLICK (control events) or
   EVENT_CLOSE (control 0). Events of panels that are gone are dropped when their turn comes. */
STATION_EXPORT void Ui_PostEvent(int panel, int control, int event);
STATION_EXPORT void Ui_PostFilesDropped(int panel, const char* const* paths, int count);

/* The operator edited a control's value in the window (no commit yet). */
STATION_EXPORT void Ui_OperatorSetInt(int panel, int control, int value);
STATION_EXPORT void Ui_OperatorSetText(int panel, int control, const char* text);

STATION_EXTERN_C_END

#endif
