// Kelvane, the map initialisation program.
//   Kelvane [--headless]
// Opens its windows with Qt when a display is there; with --headless, or without a display,
// it runs without windows: message boxes go to standard error, dialogs are cancelled and the
// event loop ends when nothing is left to do.

#include "kelvane.hpp"

#include <cstdio>
#include <cstring>

#ifdef KELVANE_WITH_QT
#include "ui_qt.h"
#endif

int main(int argc, char* argv[]) {
#ifdef KELVANE_WITH_QT
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    }
    if (!headless && UiQt_DisplayAvailable()) {
        if (UiQt_Start(&argc, argv) != 0) return -1;
        Kelvane_RegisterCallbacks();
        const int result = Kelvane_Main();
        UiQt_Stop();
        return result;
    }
    if (!headless) {
        std::fputs("Kelvane: no display found, running without windows (nothing to answer them)\n", stderr);
    }
#else
    (void)argc;  // without Qt the program always runs headless
    (void)argv;
#endif
    Kelvane_RegisterCallbacks();
    return Kelvane_Main();
}
