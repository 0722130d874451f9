#ifndef KELVANE_HPP
#define KELVANE_HPP

// The map program: its globals, start-up, main window, serial dialog and the callbacks that
// its panel files name. Everything runs on the user-interface thread.

#include <cstdint>

// Panel files and panels.
inline constexpr const char* kPanelFile = "Kelvane.uir";
inline constexpr const char* kWarningPanelFile = "warning.uir";
inline constexpr int kMainPanel = 1;
inline constexpr int kSerialPanel = 2;
inline constexpr int kWarningPanel = 1;

// Controls of the main window.
inline constexpr int MAIN_COMPORT = 2;
inline constexpr int MAIN_STDFILE = 3;
inline constexpr int MAIN_DELTAFILE = 4;
inline constexpr int MAIN_DELETE_CUSTOMER = 5;
inline constexpr int MAIN_STATUS = 12;
inline constexpr int MAIN_SITE = 13;

// Controls of the serial configuration dialog.
inline constexpr int SERIAL_OK = 2;
inline constexpr int SERIAL_CANCEL = 3;
inline constexpr int SERIAL_BAUDRATE = 8;
inline constexpr int kComSwitches[10] = {9, 7, 14, 13, 12, 11, 10, 6, 5, 4};  // COM1 to COM10

inline constexpr int kTextLen = 512;
inline constexpr double kProgramVersion = 1.36;

// The settings file: read from the working directory at start, written in the program's own
// directory.
inline constexpr const char* kSettingsFile = "default.ini";
inline constexpr const char* kWorkingSettings = "./default.ini";

// Program globals, with C linkage: the customer-data deletion (a C module) shares some.
extern "C" {
extern int iVariant;
extern int iBaudrate;
extern int iBackColor;
extern char cStdiDir[kTextLen];
extern char cDeltaDir[kTextLen];
extern char cStdFilePath[kTextLen];
extern char cDeltaFilePath[kTextLen];
extern int iMainPanel;
extern int iErrStatus;
extern int sesMobile1;
extern int sesTracer;
extern char cErrMsg[kTextLen];
extern char cLibVers[kTextLen];
extern int iWarning;
extern char MsgPopupHeadLine[256];
extern short IDQuery;
extern short resetDevice;
extern int iComPort;
}

// Puts every global back to its value at program start.
void Kelvane_ResetGlobals();

// Registers the callbacks that the panel files name.
void Kelvane_RegisterCallbacks();

// The program after the user-interface run-time is started: loads the main window, reads
// the settings, runs the event loop. -1 when the main panel or the edition fails, else 0.
int Kelvane_Main();

// Initialises one phone from the chosen map files: 1 when the phone was initialised, 0 when
// the run failed (the reason in message, kTextLen characters, and in cErrMsg).
int Ini_Mobile(char* message, const char* stdPath, const char* deltaPath);

// True while the initialise command runs. The commands that change a run's inputs (map
// choices, dropped files, folders, serial setup) do nothing then: the warning panel's loop
// serves the main window too.
bool Kelvane_RunInProgress();

// The main window's idle state: no status text, the background as loaded. Any change of a
// run's inputs (map choices, customer-data switch, serial setup) shows it, so that the outcome
// of the last run never stands beside inputs it was not made with.
void Kelvane_ShowIdle();

// Serial configuration dialog (firstCall 1 at start-up). The dialog starts from the port and
// speed stored in the program directory's settings file.
int serialconfig(int firstCall);
// As serialconfig; *chosen becomes true when OK set the port and speed (also when storing
// them failed afterwards).
int Kelvane_SerialConfig(int firstCall, bool* chosen);
int chskgui_ToggleRadioButtons(int panel, int control, int eventPanel, char* message);

// Callbacks named by the panel files.
int IniMobile(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int StdFile(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int DeltaFile(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int standard(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int delta(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int SCONFIG(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int ReadMe(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int Quit(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int Comavailable(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int continue_yes(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int continue_no(int panel, int control, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);
int CustomerDataSwitch(int panel, int control, int event, void* callbackData, intptr_t eventData1,
                       intptr_t eventData2);
int PanelExit(int panel, int event, void* callbackData, intptr_t eventData1, intptr_t eventData2);

#endif
