/*
 * Checks the program's start up to its main window. It covers which settings keys must be present,
 * how [Config] Type picks the edition and title, that the window is filled from the working
 * directory copy, and the first-call serial dialog when ComPort is 0. It also covers the
 * standard-error lines written when the program ends without a window, and that the panel files
 * load. Table-driven tests call reset() before each case and then write the files that case needs.
 * run() returns the program's result, 0 or -1.
 */
#include "kelvane_fixture.hpp"

#include <functional>

using namespace kelvane_test;
using station::ui::ShownPopup;

namespace {

class Startup : public KelvaneTest {};

// Counts the panels the UI has displayed, the serial dialog and the main window alike.
size_t shownPanels(const station::ui::HeadlessUi& ui) { return ui.shown(UI_SHOWN_PANEL).size(); }

}  // namespace

// Each key that is missing, or holds a value the program treats as missing, must end the start
// with result 0, exactly one error box naming it, and no panel shown.
TEST_F(Startup, AMissingKeyEndsWithItsBoxAndTheWindowIsNeverShown) {
    struct Case {
        const char* key;
        const char* value;  // nullptr: the key is left out
        const char* text;
    };
    const Case cases[] = {
        {"Type", nullptr, "Can't read Type in INI-File"},
        {"Stdi", nullptr, "Can't read StdiInitDir in INI-File"},
        {"Delta", nullptr, "Can't read DeltaInitDir in INI-File"},
        {"ComPort", nullptr, "Can't read ComPort in INI-File"},
        {"DEL", nullptr, "Can't read DEL in INI-File"},
        {"Baudrate", nullptr, "Can't read Baudrate in INI-File"},
        {"Stdi", "xx/maps", "Can't read StdiInitDir in INI-File"},  // "xx" marks a missing value
        {"Type", "xxx", "Can't read Type in INI-File"},
    };
    for (const Case& c : cases) {
        reset();
        // with() gives a key a new value and without() drops it. Both copies get the same text.
        writeBoth(c.value ? with(fullSettings(), c.key, c.value) : without(fullSettings(), c.key));
        EXPECT_EQ(run(), 0) << c.key;
        EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", c.text}})) << c.key;
        EXPECT_EQ(shownPanels(ui_), 0u) << c.key;
    }
}

// Types 0 to 3 name the window; the All title ends in a space, which EXPECT_STREQ pins. Every
// other value ends with -1, no popup and no panel.
TEST_F(Startup, TheEditionNamesTheWindowAndAnyOtherTypeEndsSilently) {
    struct Case {
        const char* type;
        const char* title;  // nullptr: the program ends with -1
    };
    const Case cases[] = {
        {"0", "Kelvane All V1.36 "},
        {"1", "Kelvane New V1.36"},
        {"2", "Kelvane Service V1.36"},
        {"3", "Kelvane VH V1.36"},
        {"+3 VH", "Kelvane VH V1.36"},  // reading stops at the first other character
        {"4", nullptr},
        {"-1", nullptr},
        {"abc", nullptr},  // no number at all is no edition (not All)
        {"", nullptr},
    };
    for (const Case& c : cases) {
        reset();
        writeBoth(with(fullSettings(), "Type", c.type));
        const int result = run();
        const auto panels = ui_.shown(UI_SHOWN_PANEL);
        EXPECT_TRUE(ui_.popups().empty()) << c.type;
        // A case without a title must have ended before any panel was shown.
        if (c.title == nullptr) {
            EXPECT_EQ(result, -1) << c.type;
            EXPECT_TRUE(panels.empty()) << c.type;
            continue;
        }
        EXPECT_EQ(result, 0) << c.type;
        ASSERT_EQ(panels.size(), 1u) << c.type;
        // panels[0] is the main window, the only panel of a normal start.
        EXPECT_STREQ(panels[0].title, c.title);
    }
}

TEST_F(Startup, FillsTheWindowFromTheWorkingDirectoryCopyAndWritesNothing) {
    writeWorking(fullSettings());
    // The program copy differs in ComPort (9) and Stdi (/elsewhere). Seeing 3 and /maps/std shows
    // that the working copy was read.
    writeProgram(with(with(fullSettings(), "ComPort", "9"), "Stdi", "/elsewhere"));
    const std::string workingBefore = readFile(workingSettings());
    const std::string programBefore = readFile(programSettings());
    // Runs once the program waits for input, so it sees the window already filled and visible.
    ui_.call([] {
        const int panel = mainPanel();
        EXPECT_EQ(intOf(panel, MAIN_COMPORT), 3);
        EXPECT_EQ(intOf(panel, MAIN_DELETE_CUSTOMER), 1);
        EXPECT_EQ(textOf(panel, MAIN_SITE), "RVT");
        int visible = 0;
        GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
        EXPECT_EQ(visible, 1);
    });
    EXPECT_EQ(run(), 0);
    // Zero means the queued check was taken.
    EXPECT_EQ(ui_.pending(), 0);
    EXPECT_EQ(iVariant, 0);
    EXPECT_EQ(iBaudrate, 2);
    EXPECT_STREQ(cStdiDir, "/maps/std");
    EXPECT_STREQ(cDeltaDir, "/maps/delta");
    EXPECT_EQ(iBackColor, 0xD4D0C8);  // the colour of the panel file
    EXPECT_TRUE(ui_.popups().empty());
    // Starting up writes neither copy.
    EXPECT_EQ(readFile(workingSettings()), workingBefore);
    EXPECT_EQ(readFile(programSettings()), programBefore);
}

TEST_F(Startup, PortZeroAsksForTheSerialConfigurationBeforeTheWindow) {
    // Both copies hold ComPort 0, so the serial dialog comes first. The queued Cancel meets a
    // dimmed button and is ignored; then COM2 and speed 1 are chosen and OK stores them.
    writeBoth(with(fullSettings(), "ComPort", "0"));
    PseudoPort com2(2);
    ui_.commit(kPanelFile, kSerialPanel, SERIAL_CANCEL);  // dimmed at the first call
    // kComSwitches[1] is COM2, whose PseudoPort opens.
    ui_.commit(kPanelFile, kSerialPanel, kComSwitches[1], 1);
    ui_.commit(kPanelFile, kSerialPanel, SERIAL_BAUDRATE, 1);
    ui_.commit(kPanelFile, kSerialPanel, SERIAL_OK);
    // Checked once the main window exists: it shows the port just chosen.
    ui_.call([] { EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 2); });

    EXPECT_EQ(run(), 0);
    ASSERT_FALSE(ui_.popups().empty());
    EXPECT_EQ(ui_.popups()[0], (ShownPopup{"First Call", "Please select serial configuration first"}));
    EXPECT_EQ(ui_.popups().size(), 1u);
    const auto panels = ui_.shown(UI_SHOWN_PANEL);
    ASSERT_EQ(panels.size(), 2u);
    // The serial panel was shown before the main window.
    EXPECT_EQ(panels[0].resourceId, kSerialPanel);
    EXPECT_EQ(panels[1].resourceId, kMainPanel);
    const auto ignored = ui_.shown(UI_SHOWN_IGNORED);
    ASSERT_EQ(ignored.size(), 1u);
    // The single ignored event is the Cancel, recorded with a message containing "dimmed".
    EXPECT_NE(std::string(ignored[0].message).find("dimmed"), std::string::npos);

    EXPECT_EQ(iniValue(programSettings(), "Mobile", "ComPort"), "2");
    EXPECT_EQ(iniValue(programSettings(), "Mobile", "Baudrate"), "1");
    EXPECT_EQ(iniValue(workingSettings(), "Mobile", "ComPort"), "0");  // only the program's copy is written
    EXPECT_EQ(iBaudrate, 1);  // the speed chosen, not the working copy's older one
}

// For each stored speed, the dialog opens with that speed selected. OK stores the chosen speed, or
// the stored one if untouched. Case {2, 0} must give Baudrate 0 in the program copy and iBaudrate
// 0.
TEST_F(Startup, TheFirstCallDialogStartsFromTheStoredSpeedAndTheChosenOneIsUsed) {
    struct Case {
        int stored;
        int chosen;  // -1: OK without touching the speed
    };
    for (const Case c : {Case{1, -1}, Case{2, -1}, Case{1, 2}, Case{2, 0}}) {
        reset();
        writeBoth(with(with(fullSettings(), "ComPort", "0"), "Baudrate", std::to_string(c.stored)));
        // Made inside the loop so COM4 opens in every case. kComSwitches[3] is its switch.
        PseudoPort com4(4);
        ui_.call([&] { EXPECT_EQ(intOf(serialPanel(), SERIAL_BAUDRATE), c.stored) << c.stored; });
        ui_.commit(kPanelFile, kSerialPanel, kComSwitches[3], 1);
        if (c.chosen >= 0) ui_.commit(kPanelFile, kSerialPanel, SERIAL_BAUDRATE, c.chosen);
        ui_.commit(kPanelFile, kSerialPanel, SERIAL_OK);
        EXPECT_EQ(run(), 0);
        const int expected = c.chosen >= 0 ? c.chosen : c.stored;
        EXPECT_EQ(iniValue(programSettings(), "Mobile", "Baudrate"), std::to_string(expected)) << c.stored;
        EXPECT_EQ(iBaudrate, expected) << c.stored << " " << c.chosen;
    }
}

TEST_F(Startup, AnEndWithoutTheWindowNamesTheFileAndTheKeyOnStandardError) {
    // The expected lines name the working copy's path. A bad Type ends with -1, while a missing
    // file or Baudrate ends with 0 after its line.
    const std::string file = workingSettings().string();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int result;
        std::string line;
    };
    const Case cases[] = {
        {"Type 7", [&] { writeBoth(with(fullSettings(), "Type", "7")); }, -1,
         "Kelvane: " + file + ": [Config] Type = 7 is no edition (0 All, 1 New, 2 Service, 3 VH)\n"},
        {"Type abc", [&] { writeBoth(with(fullSettings(), "Type", "abc")); }, -1,
         "Kelvane: " + file + ": [Config] Type = abc is no edition (0 All, 1 New, 2 Service, 3 VH)\n"},
        {"no file", [&] { fs::remove(workingSettings()); }, 0,
         "Kelvane: " + file + ": the settings file is missing, so is [Config] Type\n"},
        {"no Baudrate", [&] { writeBoth(without(fullSettings(), "Baudrate")); }, 0,
         "Kelvane: " + file + ": [Mobile] Baudrate is missing\n"},
    };
    for (const Case& c : cases) {
        reset();
        // Each case starts from full settings in both copies, then prepare spoils one thing.
        writeBoth(fullSettings());
        c.prepare();
        ::testing::internal::CaptureStderr();
        const int result = run();
        const std::string lines = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result) << c.what;
        // Compared exactly: one line per case, newline included.
        EXPECT_EQ(lines, c.line) << c.what;
    }
}

TEST_F(Startup, TheShippedPanelFilesLoadWithTheProgramsCallbacks) {
    // Loads the panel files directly, without run(), and reads each control the tests rely on.
    const int main = LoadPanel(0, kPanelFile, kMainPanel);
    ASSERT_GT(main, 0);
    for (int control : {MAIN_COMPORT, MAIN_DELETE_CUSTOMER}) intOf(main, control);
    for (int control : {MAIN_STDFILE, MAIN_DELTAFILE, MAIN_STATUS, MAIN_SITE}) textOf(main, control);

    const int serial = LoadPanel(0, kPanelFile, kSerialPanel);
    ASSERT_GT(serial, 0);
    // As stored in the file, every switch is off, the speed is 0, and neither OK nor Cancel is
    // dimmed. The dimmed Cancel of a first call therefore comes from the program.
    for (int control : kComSwitches) EXPECT_EQ(intOf(serial, control), 0);
    EXPECT_EQ(intOf(serial, SERIAL_BAUDRATE), 0);
    EXPECT_EQ(dimmed(serial, SERIAL_OK), 0);
    EXPECT_EQ(dimmed(serial, SERIAL_CANCEL), 0);

    EXPECT_GT(LoadPanel(0, kWarningPanelFile, kWarningPanel), 0);
}
