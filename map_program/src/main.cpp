// Kelvane, the map initialisation program.
//   Kelvane [--headless]
//   Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise [--cancel]
//   Kelvane --help
// Opens its windows with Qt when a display is there (a display that is named but cannot be
// reached ends it with 2 and a line that says so); with --headless, or without a display,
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
        std::fprintf(stderr, "Kelvane: %s\n", error.c_str());
        Kelvane_PrintUsage(stderr);
        return 2;
    }
    if (options.help) {
        Kelvane_PrintUsage(stdout);
        return 0;
    }
    Kelvane_RegisterCallbacks();
    if (options.initialise) return Kelvane_InitialiseFromCommandLine(options, stdout);
#ifdef KELVANE_WITH_QT
    if (!options.headless && UiQt_DisplayAvailable()) {
        char display[256];
        if (!UiQt_DisplayReachable(display, sizeof display)) {
            std::fprintf(stderr, "Kelvane: the display %s cannot be reached; Kelvane --headless runs without windows\n",
                         display);
            return 2;
        }
        if (UiQt_Start(&argc, argv) != 0) return -1;
        const int result = Kelvane_Main();
        UiQt_Stop();
        return result;
    }
    if (!options.headless) {
        std::fputs("Kelvane: no display found, running without windows (nothing to answer them)\n", stderr);
    }
#endif
    return Kelvane_RunWithoutWindows(stdout);
}
