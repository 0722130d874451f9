/*
 * Handles the main window's commands: choosing the standard and delta map files by dialog or by
 * dropping a file, choosing and storing their start directories, showing the read-me text, and
 * quitting. Both map kinds share the same helpers, driven by a MapKind that points at the program
 * globals to fill and the control that shows the file name. Commands that change a run's inputs do
 * nothing while a run is in progress; otherwise they end by calling Kelvane_ShowIdle. The read-me
 * viewer is watched on another thread, and a failing exit status comes back to the user-interface
 * thread as a deferred call.
 */
#include "kelvane.hpp"
#include "settings.hpp"
#include "station_ui.h"
#include "util_launch.h"
#include "util_paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kMapFiles = "*.map";
// A dropped file's kind comes only from these marks in its name. The standard mark is tested
// first, so a name holding both "_1_" and "_2_" counts as a standard map.
constexpr const char* kStandardMapMark = "_1_";
constexpr const char* kDeltaMapMark = "_2_";
constexpr const char* kReadMeFile = "readme.txt";
// The program that shows the read-me text; KELVANE_README_VIEWER names another one.
constexpr const char* kDefaultViewer = "xdg-open";

// One kind of map: its file dialog, its directory command and the places it fills.
struct MapKind {
    int control;
    // initDir and filePath point at program globals of kTextLen characters, which setText fills.
    char* initDir;
    char* filePath;
    const char* fileDialogTitle;
    const char* dirKey;
    const char* dirDialogTitle;
};

const MapKind kStandardMap{MAIN_STDFILE, cStdiDir, cStdFilePath, "Load Standard File", "Stdi",
                           "Select directory for Std-Mappingfiles"};
const MapKind kDeltaMap{MAIN_DELTAFILE, cDeltaDir, cDeltaFilePath, "Load Delta File", "Delta",
                        "Select directory for Delta-Mappingfiles"};

// snprintf cuts the text to kTextLen-1 characters and always ends it with a terminator, so target
// must hold kTextLen characters.
void setText(char* target, const char* text) { std::snprintf(target, kTextLen, "%s", text); }

// The viewer of the last read-me command; the user-interface thread alone reads and writes it.
std::string readMeViewer;

// The exit status travels as the deferred call's single pointer argument: status 3 arrives as
// pointer value 3 and is printed as 3.
void readMeViewerFailed(void* exitStatus) {
    const std::string text = "The viewer \"" + readMeViewer + "\" could not show " + kReadMeFile +
                             " (it ended with status " + std::to_string(reinterpret_cast<intptr_t>(exitStatus)) +
                             "; KELVANE_README_VIEWER names another one)";
    MessagePopup("Error", text.c_str());
}

// Runs on the thread that watched the viewer: the box waits for the user-interface thread.
void readMeViewerEnded(int exitStatus) {
    // A zero status posts nothing. Packing the status into the pointer means nothing has to be
    // allocated or freed.
    if (exitStatus != 0) PostDeferredCall(&readMeViewerFailed, reinterpret_cast<void*>(intptr_t{exitStatus}));
}

// Shows the chosen file's name in the window; false when the path cannot be split.
bool takeMapFile(const MapKind& kind, const char* path) {
    char drive[kTextLen], dir[kTextLen], name[kTextLen];
    if (SplitPath(path, drive, sizeof drive, dir, sizeof dir, name, sizeof name) != 0) return false;
    SetCtrlVal(iMainPanel, kind.control, name);
    setText(kind.filePath, path);
    return true;
}

int chooseMapFile(const MapKind& kind, int event) {
    // A double click opens the dialog just as a commit does.
    if (event != EVENT_COMMIT && event != EVENT_LEFT_DOUBLE_CLICK) return 0;
    if (Kelvane_RunInProgress()) return 0;
    Kelvane_ShowIdle();  // whatever the dialog brings, the last run's outcome is not this map's
    char path[kTextLen];
    const int chosen = FileSelectPopup(kind.initDir, kMapFiles, kMapFiles, kind.fileDialogTitle, VAL_LOAD_BUTTON,
                                       0, 1, 1, 0, path, sizeof path);
    // A cancelled dialog leaves the chosen map as it was.
    if (chosen == VAL_EXISTING_FILE_SELECTED || chosen == VAL_NEW_FILE_SELECTED) takeMapFile(kind, path);
    SetActivePanel(iMainPanel);
    return 0;
}

int chooseMapDirectory(const MapKind& kind, int event) {
    if (event != EVENT_COMMIT || Kelvane_RunInProgress()) return 0;
    char settingsPath[kTextLen];
    // When the settings path or file cannot be read, the command does nothing and the dialog never
    // opens.
    if (!programSettingsPath(settingsPath, sizeof settingsPath)) return 0;
    IniText ini = readProgramSettings(settingsPath);
    if (ini == nullptr) return 0;

    char startDir[kTextLen];
    // The dialog starts from the directory stored under Path/Stdi or Path/Delta, not from the
    // current global.
    Ini_GetRawStringIntoBuffer(ini, "Path", kind.dirKey, startDir, sizeof startDir);
    char chosen[kTextLen];
    if (DirSelectPopup(startDir, kind.dirDialogTitle, 1, 1, chosen, sizeof chosen) != VAL_DIRECTORY_SELECTED) {
        Ini_Dispose(ini);  // cancelled: the directory and the settings stay as they were
        return 0;
    }
    // The global changes before the store, so the next file dialog starts in the new directory
    // even when storing fails.
    setText(kind.initDir, chosen);

    unprotectWorkingSettings();
    if (Ini_PutRawString(ini, "Path", kind.dirKey, kind.initDir) != INI_OK) {
        Ini_Dispose(ini);
        reportSettingsFailure("ERROR: Ini_PutString File Error");
        return 0;
    }
    writeProgramSettings(ini, settingsPath);
    return 0;
}

}  // namespace

int StdFile(int, int, int event, void*, intptr_t, intptr_t) { return chooseMapFile(kStandardMap, event); }

int DeltaFile(int, int, int event, void*, intptr_t, intptr_t) { return chooseMapFile(kDeltaMap, event); }

int standard(int, int, int event, void*, intptr_t, intptr_t) { return chooseMapDirectory(kStandardMap, event); }

int delta(int, int, int event, void*, intptr_t, intptr_t) { return chooseMapDirectory(kDeltaMap, event); }

int ReadMe(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    const char* viewer = std::getenv("KELVANE_README_VIEWER");
    const char* argv[] = {viewer != nullptr && viewer[0] != '\0' ? viewer : kDefaultViewer, kReadMeFile, nullptr};
    // The name is kept so that a later failure message can name the viewer. A second read-me
    // command, given before the first viewer ends, replaces it.
    readMeViewer = argv[0];
    if (LaunchExecutableWatched(argv, &readMeViewerEnded) != 0) {
        const std::string text = std::string("Can't start the viewer \"") + argv[0] + "\" to show " + kReadMeFile +
                                 " (KELVANE_README_VIEWER names another one)";
        MessagePopup("Error", text.c_str());
    }
    return 0;
}

int Quit(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    // Closing the window frame (PanelExit) ends the program without this protection step.
    protectWorkingSettings();
    QuitUserInterface(0);
    return 0;
}

int PanelExit(int, int event, void*, intptr_t eventData1, intptr_t) {
    if (event == EVENT_CLOSE) {
        QuitUserInterface(0);
        return 0;
    }
    if (event != EVENT_FILESDROPPED || Kelvane_RunInProgress()) return 0;
    // The dropped paths arrive as a null-terminated array of strings in eventData1.
    const auto* dropped = reinterpret_cast<const char* const*>(eventData1);
    if (dropped == nullptr || dropped[0] == nullptr) return 0;
    const char* path = dropped[0];  // further files are ignored

    char drive[kTextLen], dir[kTextLen], name[kTextLen];
    const bool split = SplitPath(path, drive, sizeof drive, dir, sizeof dir, name, sizeof name) == 0;
    const MapKind* kind = nullptr;
    if (split && std::strstr(name, kStandardMapMark) != nullptr) {
        kind = &kStandardMap;
    } else if (split && std::strstr(name, kDeltaMapMark) != nullptr) {
        kind = &kDeltaMap;
    }
    if (kind == nullptr) {
        MessagePopup("Error", "File Type not supported!!");
        return 1;
    }
    SetCtrlVal(iMainPanel, kind->control, name);
    // The start directory becomes the drive plus directory, for example "/maps/" for
    // "/maps/a_1_b.map". Unlike chooseMapDirectory, this does not write it to the settings file.
    setText(kind->initDir, (std::string(drive) + dir).c_str());
    setText(kind->filePath, path);
    // An unsupported file returns earlier, so the window and the last run's outcome stay as they
    // were.
    Kelvane_ShowIdle();
    return 0;
}

void Kelvane_ShowIdle() {
    SetCtrlVal(iMainPanel, MAIN_STATUS, "");
    SetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, iBackColor);
    // Drawing now makes the cleared status show even while the calling callback keeps the event
    // loop busy.
    ProcessDrawEvents();
}

int CustomerDataSwitch(int, int, int event, void*, intptr_t, intptr_t) {
    // The switch changes only a run's input, so only the last outcome is cleared here.
    if (event == EVENT_COMMIT && !Kelvane_RunInProgress()) Kelvane_ShowIdle();
    return 0;
}
