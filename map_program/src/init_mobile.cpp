#include "kelvane.hpp"
#include "station_ui.h"

// The initialise command of the main window: one press initialises one phone. The sequence
// is built on the driver, the data store and the map writer and is not part of this build
// yet; the command is there so that the window and its panel file are complete.
int IniMobile(int, int, int, void*, intptr_t, intptr_t) { return 0; }

// The two commands of the warning panel: continue (0) or cancel (1), then end the loop that
// shows the panel.
int continue_yes(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    iWarning = 0;
    QuitUserInterface(0);
    return 0;
}

int continue_no(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    iWarning = 1;
    QuitUserInterface(0);
    return 0;
}
