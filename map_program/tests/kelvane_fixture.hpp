/*
 * Provides the KelvaneTest fixture and the settings helpers that the main window and initialise
 * tests share. SetUp gives each test a fresh folder under the temporary directory and moves the
 * current directory into its work folder. It points the project directory at its program folder,
 * disables every serial port and then starts a fresh program with reset. TearDown undoes each of
 * these steps and deletes the folder. Settings are built as ordered lists of section, key and
 * value, adjusted with with or without, and written out by iniText.
 */
#ifndef KELVANE_FIXTURE_HPP
#define KELVANE_FIXTURE_HPP

// A map program in a folder of its own: a working directory with the settings file that the
// start-up reads and a program directory with the copy that the handlers write, the shipped
// panel files and the headless user interface.

#include "inifile.h"
#include "kelvane.hpp"
#include "rs232_pseudo_port.hpp"
#include "station_ui.h"
#include "ui_headless.hpp"
#include "util_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kelvane_test {

namespace fs = std::filesystem;

struct Setting {
    std::string section, key, value;
};

inline std::vector<Setting> fullSettings() {
    // Grouped by section, which iniText relies on: it writes a section header only when the
    // section changes, so interleaved sections would repeat their headers.
    return {{"Config", "Type", "0"},   {"Path", "Stdi", "/maps/std"}, {"Path", "Delta", "/maps/delta"},
            {"Mobile", "ComPort", "3"}, {"Mobile", "DEL", "1"},       {"Mobile", "Baudrate", "2"}};
}

// Every setting with this key, in any section, takes the value. A key that is not in the list is
// not added.
inline std::vector<Setting> with(std::vector<Setting> settings, const std::string& key, const std::string& value) {
    for (Setting& s : settings) {
        if (s.key == key) s.value = value;
    }
    return settings;
}

inline std::vector<Setting> without(std::vector<Setting> settings, const std::string& key) {
    std::erase_if(settings, [&](const Setting& s) { return s.key == key; });
    return settings;
}

// For fullSettings the text begins with "[Config]\nType = 0\n[Path]\nStdi = /maps/std\n".
inline std::string iniText(const std::vector<Setting>& settings) {
    std::string text;
    std::string section;
    for (const Setting& s : settings) {
        if (s.section != section) {
            section = s.section;
            text += "[" + section + "]\n";
        }
        text += s.key + " = " + s.value + "\n";
    }
    return text;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string rather than an error.
    text << in.rdbuf();
    return text.str();
}

inline bool writable(const fs::path& path) {
    // Only the owner's write bit is looked at, since the tests set permissions for the owner
    // alone.
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// A value of the settings file as the ini object reads it.
inline std::string iniValue(const fs::path& file, const char* section, const char* key) {
    IniText ini = Ini_New(0);
    char value[512] = "";
    // On a read failure the empty buffer is returned, so a missing file and a missing key both
    // give "".
    if (Ini_ReadFromFile(ini, file.c_str()) == INI_OK) Ini_GetRawStringIntoBuffer(ini, section, key, value, sizeof value);
    Ini_Dispose(ini);
    return value;
}

using station::rs232::PseudoPort;

// COM port that cannot be opened.
inline void missingPort(int port) {
    setenv(("STATION_COM" + std::to_string(port)).c_str(), "/dev/no-such-serial-device", 1);
}

class KelvaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("kelvane_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Removes anything a crashed earlier run may have left behind.
        fs::remove_all(root_);
        fs::create_directories(work_ = root_ / "work");
        fs::create_directories(program_ = root_ / "program");
        previousDir_ = fs::current_path();
        // The start-up reads default.ini from the working directory, so this must happen before
        // reset starts the program.
        fs::current_path(work_);
        Util_SetProjectDir(program_.c_str());
        Ui_SetPanelDir(KELVANE_PANELS);
        for (int port = 1; port <= 10; ++port) missingPort(port);  // never a real serial port
        reset();
    }

    void TearDown() override {
        // The current directory lies inside root_, so it is restored before the folder is removed.
        fs::current_path(previousDir_);
        Util_SetProjectDir(nullptr);
        Ui_SetPanelDir(nullptr);
        for (int port = 1; port <= 10; ++port) unsetenv(("STATION_COM" + std::to_string(port)).c_str());
        unsetenv("KELVANE_README_VIEWER");
        fs::remove_all(root_);
    }

    // A fresh program: empty scripts and records, globals as at start.
    void reset() {
        UiHeadless_Start(1);
        Kelvane_ResetGlobals();
        Kelvane_RegisterCallbacks();
    }

    fs::path workingSettings() const { return work_ / "default.ini"; }
    fs::path programSettings() const { return program_ / "default.ini"; }
    void writeWorking(const std::vector<Setting>& s) { std::ofstream(workingSettings()) << iniText(s); }
    void writeProgram(const std::vector<Setting>& s) { std::ofstream(programSettings()) << iniText(s); }
    void writeBoth(const std::vector<Setting>& s) {
        writeWorking(s);
        writeProgram(s);
    }

    // Runs the program on what the test queued; returns main's result.
    int run() { return Kelvane_Main(); }

    static int mainPanel() { return station::ui::HeadlessUi::panel(kPanelFile, kMainPanel); }
    static int serialPanel() { return station::ui::HeadlessUi::panel(kPanelFile, kSerialPanel); }

    static int intOf(int panel, int control) {
        // -99 is returned only if the control cannot be read, and that failure is reported as
        // well.
        int value = -99;
        EXPECT_EQ(GetCtrlVal(panel, control, &value), 0) << "control " << control;
        return value;
    }
    static std::string textOf(int panel, int control) {
        char value[UI_MAX_TEXT_LEN] = "";
        EXPECT_EQ(GetCtrlVal(panel, control, value), 0) << "control " << control;
        return value;
    }
    static int dimmed(int panel, int control) {
        // Stays -1 when the attribute cannot be read.
        int value = -1;
        GetCtrlAttribute(panel, control, ATTR_DIMMED, &value);
        return value;
    }

    station::ui::HeadlessUi ui_;
    fs::path root_, work_, program_, previousDir_;
};

}  // namespace kelvane_test

#endif
