#include "kelvane.hpp"
#include "rs232.h"
#include "settings.hpp"
#include "station_ui.h"

namespace {

constexpr int kPortCount = 10;

// The port test: can the port be opened at 57600 baud, no parity, 7 data bits, 1 stop bit?
bool portOpens(int port) {
    return OpenComConfig(port, "", 57600, RS232_PARITY_NONE, 7, 1, 512, 512) == 0;
}

// COM port of a switch of the dialog, 0 for other controls.
int portOfSwitch(int control) {
    for (int port = 1; port <= kPortCount; ++port) {
        if (kComSwitches[port - 1] == control) return port;
    }
    return 0;
}

// The one port whose switch is on, 0 unless exactly one is on.
int chosenPort(int panel) {
    int chosen = 0, on = 0;
    for (int port = 1; port <= kPortCount; ++port) {
        int value = 0;
        GetCtrlVal(panel, kComSwitches[port - 1], &value);
        if (value != 0) {
            ++on;
            chosen = port;
        }
    }
    return on == 1 ? chosen : 0;
}

// Stores the speed setting and the port in the program directory's settings file.
bool storeSerialSettings(const char* settingsPath) {
    unprotectWorkingSettings();
    IniText ini = readProgramSettings(settingsPath);
    if (ini == nullptr) return false;
    Ini_PutInt(ini, "Mobile", "Baudrate", iBaudrate);
    if (Ini_PutInt(ini, "Mobile", "ComPort", iComPort) != INI_OK) {
        Ini_Dispose(ini);
        reportSettingsFailure("ERROR: Ini_PutString File Error");
        return false;
    }
    return writeProgramSettings(ini, settingsPath);
}

// Runs the dialog until OK stores the choice or Cancel leaves it: 1, or -1 when storing failed.
int runDialog(int panel, const char* settingsPath, bool& chosen) {
    for (;;) {
        int eventPanel = 0, control = 0;
        // No further event can come when the user interface is ending: leave as by Cancel.
        if (GetUserEvent(1, &eventPanel, &control) != EVENT_COMMIT) return 1;
        ProcessDrawEvents();
        if (eventPanel != panel) continue;  // the main window's commands are not answers
        chskgui_ToggleRadioButtons(panel, control, eventPanel, nullptr);
        if (control == SERIAL_CANCEL) return 1;
        if (control != SERIAL_OK) continue;

        const int port = chosenPort(panel);
        if (port == 0) {
            MessagePopup("Error", "Error in reading checkbox (1 is ok)");
            continue;
        }
        iComPort = port;
        if (!portOpens(iComPort)) {
            MessagePopup("Error", "Chosen ComPort not available!");
            continue;
        }
        SetCtrlVal(iMainPanel, MAIN_COMPORT, iComPort);
        CloseCom(iComPort);
        GetCtrlVal(panel, SERIAL_BAUDRATE, &iBaudrate);
        chosen = true;
        Kelvane_ShowIdle();
        return storeSerialSettings(settingsPath) ? 1 : -1;
    }
}

}  // namespace

int serialconfig(int firstCall) {
    bool chosen = false;
    return Kelvane_SerialConfig(firstCall, &chosen);
}

int Kelvane_SerialConfig(int firstCall, bool* chosen) {
    *chosen = false;
    const int panel = LoadPanel(0, kPanelFile, kSerialPanel);
    if (panel < 0) return -1;

    char settingsPath[kTextLen];
    if (!programSettingsPath(settingsPath, sizeof settingsPath)) {
        DiscardPanel(panel);
        return -1;
    }
    IniText ini = readProgramSettings(settingsPath);
    if (ini == nullptr) {
        DiscardPanel(panel);
        return -1;
    }
    int32_t stored = iComPort;
    Ini_GetInt(ini, "Mobile", "ComPort", &stored);
    iComPort = stored;
    // The speed as stored: at the first call the start-up has not read it yet.
    int32_t storedBaudrate = iBaudrate;
    Ini_GetInt(ini, "Mobile", "Baudrate", &storedBaudrate);
    Ini_Dispose(ini);

    if (iComPort >= 1 && iComPort <= kPortCount) SetCtrlVal(panel, kComSwitches[iComPort - 1], 1);
    if (firstCall) SetCtrlAttribute(panel, SERIAL_CANCEL, ATTR_DIMMED, 1);
    SetCtrlVal(panel, SERIAL_BAUDRATE, static_cast<int>(storedBaudrate));
    DisplayPanel(panel);

    const int result = runDialog(panel, settingsPath, *chosen);
    DiscardPanel(panel);
    return result;
}

int chskgui_ToggleRadioButtons(int panel, int control, int, char*) {
    if (portOfSwitch(control) == 0) return 0;
    int on = 0;
    GetCtrlVal(panel, control, &on);
    if (on == 0) {
        SetCtrlVal(panel, control, 1);  // the one switch that is on stays on
        return 0;
    }
    for (const int other : kComSwitches) {
        if (other != control) SetCtrlVal(panel, other, 0);
    }
    return 0;
}

int SCONFIG(int, int, int event, void*, intptr_t, intptr_t) {
    if (event == EVENT_COMMIT && !Kelvane_RunInProgress()) serialconfig(0);
    return 0;
}

int Comavailable(int panel, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    for (int port = 1; port <= kPortCount; ++port) {
        if (!portOpens(port)) SetCtrlAttribute(panel, kComSwitches[port - 1], ATTR_DIMMED, 1);
        CloseCom(port);
    }
    return 0;
}
