/*
 * Reads the start-up settings from the working directory's copy of the settings file and manages
 * the copy in the program's own directory. Key lookups go through GetPrivateProfileStringA with a
 * marker default, and ini objects are read and written whole. File attributes on the working copy
 * are switched between writable and read-only. Each failure is shown in a box at once through
 * reportSettingsFailure.
 */
#include "settings.hpp"

#include "kelvane.hpp"
#include "station_ui.h"
#include "util_paths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kMissing = "xxx";

}  // namespace

bool readStartSetting(const char* section, const char* key, char* value, size_t size) {
    GetPrivateProfileStringA(section, key, kMissing, value, static_cast<uint32_t>(size), kWorkingSettings);
    // When the key is absent the "xxx" default is copied in, and only its first two characters are
    // compared. So a stored value such as "xxa" also reads as missing.
    return std::strncmp(value, "xx", 2) != 0;
}

int settingNumber(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

bool isSettingNumber(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == '+' || *text == '-') ++text;
    // Only the character after the optional blanks and sign is checked: "  -7" and "3x" pass,
    // while "-" and "" fail.
    return std::isdigit(static_cast<unsigned char>(*text)) != 0;
}

bool programSettingsPath(char* path, size_t size) {
    char dir[UTIL_MAX_PATHNAME_LEN];
    if (GetProjectDir(dir, sizeof dir) != 0) {
        reportSettingsFailure("ERROR: GetProjectDir the current project doesn`t exist or  has no pathname");
        return false;
    }
    if (MakePathname(dir, kSettingsFile, path, size) != 0) {
        reportSettingsFailure("ERROR: MakePathname invalid parameter(s)");
        return false;
    }
    return true;
}

void unprotectWorkingSettings() { SetFileAttrs(kWorkingSettings, 0, 1, 1, -1); }

void protectWorkingSettings() { SetFileAttrs(kWorkingSettings, 1, 1, 1, -1); }

IniText readProgramSettings(const char* path) {
    IniText ini = Ini_New(1);
    if (ini == nullptr || Ini_ReadFromFile(ini, path) != INI_OK) {
        Ini_Dispose(ini);
        reportSettingsFailure("ERROR: Ini_ReadFromFile File Error");
        return nullptr;
    }
    return ini;
}

bool writeProgramSettings(IniText ini, const char* path) {
    const bool written = Ini_WriteToFile(ini, path) == INI_OK;
    // The object is released whether or not the write succeeded, so the caller must not use it
    // after this call.
    Ini_Dispose(ini);
    if (!written) reportSettingsFailure("ERROR: Ini_WriteToFile File Error");
    return written;
}

void reportSettingsFailure(const char* text) {
    std::snprintf(cErrMsg, sizeof cErrMsg, "%s", text);
    MessagePopup(MsgPopupHeadLine, cErrMsg);
    // Emptying the text after the box keeps the message from being shown again by a later caller.
    cErrMsg[0] = '\0';
}
