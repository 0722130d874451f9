#include "kelvane.hpp"
#include "settings.hpp"
#include "station_ui.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The window title of an edition 0 to 3.
void editionTitle(int edition, char* title, size_t size) {
    switch (edition) {
        case 0: std::snprintf(title, size, "Kelvane All V%2.2f ", kProgramVersion); break;
        case 1: std::snprintf(title, size, "Kelvane New V%2.2f", kProgramVersion); break;
        case 2: std::snprintf(title, size, "Kelvane Service V%2.2f", kProgramVersion); break;
        default: std::snprintf(title, size, "Kelvane VH V%2.2f", kProgramVersion); break;
    }
}

constexpr const char* kSiteLabel = "RVT";

// The settings file as a line on standard error names it: its full path.
std::string settingsFileName() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(kWorkingSettings, error);
    return error ? std::string(kWorkingSettings) : path.lexically_normal().string();
}

// Reads one key at start; a missing key shows its box and ends the start. The box does not
// say which file was read: a line on standard error does.
bool readRequired(const char* section, const char* key, const char* missingText, char* value) {
    if (readStartSetting(section, key, value, kTextLen)) return true;
    const std::string file = settingsFileName();
    if (std::filesystem::exists(file)) {
        std::fprintf(stderr, "Kelvane: %s: [%s] %s is missing\n", file.c_str(), section, key);
    } else {
        std::fprintf(stderr, "Kelvane: %s: the settings file is missing, so is [%s] %s\n", file.c_str(), section,
                     key);
    }
    MessagePopup(MsgPopupHeadLine, missingText);
    return false;
}

}  // namespace

int Kelvane_Main() {
    char value[kTextLen];

    iMainPanel = LoadPanel(0, kPanelFile, kMainPanel);
    if (iMainPanel < 0) return -1;

    if (!readRequired("Config", "Type", "Can't read Type in INI-File", value)) return 0;
    // A Type without a number is no edition: it ends the program like one outside 0 to 3.
    iVariant = isSettingNumber(value) ? settingNumber(value) : -1;

    EnableDragAndDrop(iMainPanel);

    if (iVariant < 0 || iVariant > 3) {
        std::fprintf(stderr, "Kelvane: %s: [Config] Type = %s is no edition (0 All, 1 New, 2 Service, 3 VH)\n",
                     settingsFileName().c_str(), value);
        return -1;
    }

    char title[kTextLen];
    editionTitle(iVariant, title, sizeof title);
    SetPanelAttribute(iMainPanel, ATTR_TITLE, title);
    GetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, &iBackColor);

    if (!readRequired("Path", "Stdi", "Can't read StdiInitDir in INI-File", value)) return 0;
    std::snprintf(cStdiDir, sizeof cStdiDir, "%s", value);

    if (!readRequired("Path", "Delta", "Can't read DeltaInitDir in INI-File", value)) return 0;
    std::snprintf(cDeltaDir, sizeof cDeltaDir, "%s", value);

    if (!readRequired("Mobile", "ComPort", "Can't read ComPort in INI-File", value)) return 0;
    const int comPort = settingNumber(value);
    bool speedChosen = false;  // the first call's dialog chose the write speed
    if (comPort == 0) {
        MessagePopup("First Call", "Please select serial configuration first");
        Kelvane_SerialConfig(1, &speedChosen);
    } else {
        SetCtrlVal(iMainPanel, MAIN_COMPORT, comPort);
    }

    if (!readRequired("Mobile", "DEL", "Can't read DEL in INI-File", value)) return 0;
    SetCtrlVal(iMainPanel, MAIN_DELETE_CUSTOMER, settingNumber(value));

    SetCtrlVal(iMainPanel, MAIN_SITE, kSiteLabel);

    if (!readRequired("Mobile", "Baudrate", "Can't read Baudrate in INI-File", value)) return 0;
    if (!speedChosen) iBaudrate = settingNumber(value);

    DisplayPanel(iMainPanel);
    RunUserInterface();
    return 0;
}
