// Kelvane, the map initialisation program.
//   Kelvane [--headless]
//   Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise [--cancel]
// Opens its windows with Qt when a display is there; with --headless, or without a display,
// it runs without windows: message boxes go to standard error, dialogs are cancelled and the
// event loop ends when nothing is left to do. With --initialise it initialises one phone
// without windows from the maps given and prints the boxes, the status and the final colour
// on standard output (see command_line.hpp); it ends with 0 on green.

#include "command_line.hpp"
#include "kelvane.hpp"

#include <cstdio>

#ifdef KELVANE_WITH_QT
#include "ui_qt.h"
#endif

int main(int argc, char* argv[]) {
    KelvaneCommandLine options;
    std::string error;
    if (!Kelvane_ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr,
                     "Kelvane: %s\nusage: Kelvane [--headless]\n"
                     "       Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise "
                     "[--cancel]\n",
                     error.c_str());
        return 2;
    }
    if (options.initialise) {
        Kelvane_RegisterCallbacks();
        return Kelvane_InitialiseFromCommandLine(options, stdout);
    }
#ifdef KELVANE_WITH_QT
    if (!options.headless && UiQt_DisplayAvailable()) {
        if (UiQt_Start(&argc, argv) != 0) return -1;
        Kelvane_RegisterCallbacks();
        const int result = Kelvane_Main();
        UiQt_Stop();
        return result;
    }
    if (!options.headless) {
        std::fputs("Kelvane: no display found, running without windows (nothing to answer them)\n", stderr);
    }
#endif
    Kelvane_RegisterCallbacks();
    return Kelvane_Main();
}
