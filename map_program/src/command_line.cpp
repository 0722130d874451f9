/*
 * Parses the options, prints the usage and runs the program without windows, either plainly or as
 * one scripted initialisation. The scripted run queues file answers and calls on the headless UI,
 * so the event loops take an operator's steps in turn: standard map, delta map, customer-data
 * switch, Initialise and the warning answer. While Kelvane_Main runs, popups go through printBox
 * to the output. The file-level running and boxOutput hold the options and output for these steps
 * and are set before the start.
 */
#include "command_line.hpp"

#include "kelvane.hpp"
#include "settings.hpp"
#include "station_ui.h"
#include "ui_headless.h"

#include <cstring>

namespace {

constexpr int kGreen = 0x00FF00;

// Read by printBox and the queued steps while Kelvane_Main runs; null outside a scripted run.
std::FILE* boxOutput = nullptr;
KelvaneCommandLine running;

int printBox(const char* title, const char* message, void*) {
    std::fprintf(boxOutput, "Box \"%s\": %s\n", title, message);
    std::fflush(boxOutput);
    return 0;
}

// Names the three colours the initialisation sets; any other value, such as the background loaded
// from the settings, prints "as loaded".
const char* colourName(int colour) {
    switch (colour) {
        case 0x00FF00: return "green";
        case 0xFF0000: return "red";
        case 0xFFFF00: return "yellow";
        default: return "as loaded";
    }
}

// The operator's steps, in the order the event loops take them.
void chooseStandardMap(void*) { StdFile(iMainPanel, MAIN_STDFILE, EVENT_COMMIT, nullptr, 0, 0); }
void chooseDeltaMap(void*) { DeltaFile(iMainPanel, MAIN_DELTAFILE, EVENT_COMMIT, nullptr, 0, 0); }
void setCustomerDataSwitch(void*) { SetCtrlVal(iMainPanel, MAIN_DELETE_CUSTOMER, running.deleteCustomerData ? 1 : 0); }
void pressInitialise(void*) { IniMobile(iMainPanel, 0, EVENT_COMMIT, nullptr, 0, 0); }
// Taken by the warning panel's loop; in the editions without the panel it ends the program's
// loop after the run, as the operator's quit would.
void answerWarning(void*) {
    if (running.cancel) {
        continue_no(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    } else {
        continue_yes(0, 0, EVENT_COMMIT, nullptr, 0, 0);
    }
}

}  // namespace

bool Kelvane_ParseCommandLine(int argc, const char* const* argv, KelvaneCommandLine& options, std::string& error) {
    // Starts from the defaults, so no value from an earlier parse remains.
    options = KelvaneCommandLine{};
    bool initOption = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Takes the next argument as the file name and advances i past it, so that name is never
        // parsed as an option. A missing or empty name fails.
        const auto file = [&](std::string& target) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = std::string(arg) + " needs a file name";
                return false;
            }
            target = argv[++i];
            initOption = true;
            return true;
        };
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(arg, "--initialise") == 0) {
            options.initialise = true;
        } else if (std::strcmp(arg, "--std") == 0) {
            if (!file(options.stdMap)) return false;
        } else if (std::strcmp(arg, "--delta") == 0) {
            if (!file(options.deltaMap)) return false;
        } else if (std::strcmp(arg, "--delete-customer-data") == 0) {
            // These switches also count as initialisation options and need --initialise.
            options.deleteCustomerData = initOption = true;
        } else if (std::strcmp(arg, "--cancel") == 0) {
            options.cancel = initOption = true;
        } else {
            error = std::string("unknown option ") + arg;
            return false;
        }
    }
    // Example: "--std a.map" alone fails here, while "--std a.map --initialise" passes and also
    // sets headless.
    if (initOption && !options.initialise) {
        error = "--std, --delta, --delete-customer-data and --cancel go with --initialise";
        return false;
    }
    // An initialisation always runs without windows, even without --headless.
    if (options.initialise) options.headless = true;
    return true;
}

void Kelvane_PrintUsage(std::FILE* out) {
    std::fputs("usage: Kelvane [--headless]\n"
               "       Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise [--cancel]\n"
               "       Kelvane --help\n"
               "Without options Kelvane opens its window on the display (DISPLAY); --headless runs it without\n"
               "windows. With --initialise it initialises one phone from the maps given, without windows:\n"
               "it takes the maps as if chosen in the file dialogs, sets the customer-data switch as told,\n"
               "presses Initialise and answers the warning with Continue (--cancel: Cancel); it prints\n"
               "each box, the status and the final colour and ends with 0 on green, 1 otherwise.\n"
               "The settings are read from default.ini in the working directory.\n",
               out);
}

int Kelvane_RunWithoutWindows(std::FILE* out) {
    UiHeadless_Start(0);
    const int result = Kelvane_Main();
    int visible = 0;
    // A visible main panel after a start that returned 0 means the start-up reached its event
    // loop, and that loop ended at once with nobody to press a button.
    if (result == 0 && iMainPanel > 0 && GetPanelAttribute(iMainPanel, ATTR_VISIBLE, &visible) == 0 && visible == 1) {
        std::fprintf(out, "Kelvane: started without windows from %s and ended: without a display nobody can "
                          "press Initialise. To initialise a phone without windows add the maps and "
                          "--initialise (Kelvane --help).\n", kWorkingSettings);
        std::fflush(out);
    }
    UiHeadless_Stop();
    return result;
}

int Kelvane_InitialiseFromCommandLine(const KelvaneCommandLine& options, std::FILE* out) {
    // Nobody is there to answer the serial dialog of a first start.
    char port[kTextLen];
    // A ComPort of 0 stops the run with 1 before the UI starts. A setting that cannot be read or
    // is not a number lets the run go on.
    if (readStartSetting("Mobile", "ComPort", port, sizeof port) && isSettingNumber(port) && settingNumber(port) == 0) {
        std::fprintf(out, "Status: no COM port chosen yet ([Mobile] ComPort = 0 in %s): choose it with the "
                          "window's serial setup first\n", kWorkingSettings);
        return 1;
    }
    running = options;
    boxOutput = out;
    UiHeadless_Start(0);
    // Boxes are printed and answered at once instead of waiting for a click.
    Ui_SetPopupHandler(&printBox, nullptr);

    // Each file answer is queued before its call, so the file dialog that StdFile or DeltaFile
    // opens takes that answer.
    if (!options.stdMap.empty()) {
        UiHeadless_QueueFileAnswer(VAL_EXISTING_FILE_SELECTED, options.stdMap.c_str());
        UiHeadless_QueueCall(&chooseStandardMap, nullptr);
    }
    if (!options.deltaMap.empty()) {
        UiHeadless_QueueFileAnswer(VAL_EXISTING_FILE_SELECTED, options.deltaMap.c_str());
        UiHeadless_QueueCall(&chooseDeltaMap, nullptr);
    }
    // The switch, the press and the answer are queued even without maps. Initialise then refuses
    // with its own message.
    UiHeadless_QueueCall(&setCustomerDataSwitch, nullptr);
    UiHeadless_QueueCall(&pressInitialise, nullptr);
    UiHeadless_QueueCall(&answerWarning, nullptr);

    // Runs the start-up and the event loops that take the queued calls, and returns once they end.
    const int started = Kelvane_Main();
    char status[UI_MAX_TEXT_LEN] = "";
    int colour = 0;
    int visible = 0;
    // Status and colour count only when the start-up succeeded, the window was shown and both
    // values could be read back.
    const bool shown = started == 0 && iMainPanel > 0 && GetPanelAttribute(iMainPanel, ATTR_VISIBLE, &visible) == 0 &&
                       visible == 1 && GetCtrlVal(iMainPanel, MAIN_STATUS, status) == 0 &&
                       GetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, &colour) == 0;
    if (shown) {
        std::fprintf(out, "Status: %s\nColour: %s (0x%06X)\n", status, colourName(colour), static_cast<unsigned>(colour));
    } else {
        std::fprintf(out, "Status: the program ended before its window was shown\n");
    }
    std::fflush(out);
    // Removes the handler and the output, so boxes after this run no longer go to out.
    Ui_SetPopupHandler(nullptr, nullptr);
    UiHeadless_Stop();
    boxOutput = nullptr;
    // Example: a run cancelled at the warning ends as "Fail" on red and returns 1. Only "Done" on
    // green returns 0.
    return shown && std::strcmp(status, "Done") == 0 && colour == kGreen ? 0 : 1;
}
