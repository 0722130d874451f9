#ifndef UI_QT_H
#define UI_QT_H

/* The Qt 6 Widgets back-end of the user-interface layer: each panel is a window, message
   boxes and dialogs are modal Qt dialogs, and the event loops wait for the operator. */

#include <stddef.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Starts Qt with the program's arguments (argc and argv must stay valid until UiQt_Stop)
   and puts the Qt back-end in place, message boxes included. Panels already loaded get
   their windows. Returns 0, or -1 when it is already started or no display can be
   reached (UiQt_DisplayReachable: Qt ends a process that asks for a display it cannot
   open). */
STATION_EXPORT int UiQt_Start(int* argc, char** argv);

/* Puts the headless back-end back, closes every window and ends Qt. */
STATION_EXPORT void UiQt_Stop(void);

/* 1 when a display for Qt seems to be there: DISPLAY or WAYLAND_DISPLAY is set, or
   QT_QPA_PLATFORM names a platform plugin (such as offscreen). */
STATION_EXPORT int UiQt_DisplayAvailable(void);

/* 1 when the display that Qt would open answers: the X server that DISPLAY names (its local
   socket, or its TCP port on another host), else the Wayland compositor of WAYLAND_DISPLAY;
   a QT_QPA_PLATFORM other than xcb (such as offscreen) counts as answering. name receives
   the display as "DISPLAY=:0" (size bytes, always terminated; may be null). */
STATION_EXPORT int UiQt_DisplayReachable(char* name, size_t size);

STATION_EXTERN_C_END

#endif
