/*
 * Drives the serial setup dialog through the headless UI. Each test queues the operator's commits
 * and its checks (ui_.call), and run() plays them in that order. The outcome is then read from the
 * panels, the globals, the popups and the two settings files. SetUp writes the full settings to
 * both the working and the program copy, so the stored port is COM3 unless a test rewrites the
 * program copy. The dialog shows the program copy, while the main window shows the working copy.
 */
#include "kelvane_fixture.hpp"

#include <sys/file.h>

using namespace kelvane_test;
using station::ui::ShownPopup;

namespace {

// Control numbers: kSerialSetup is on the main panel, while kCheckPorts and the COM3, COM5 and
// COM7 switches are on the serial panel.
constexpr int kSerialSetup = 11;
constexpr int kCheckPorts = 15;
constexpr int kCom3 = 14, kCom5 = 12, kCom7 = 10;

class SerialDialog : public KelvaneTest {
protected:
    void SetUp() override {
        KelvaneTest::SetUp();
        writeBoth(fullSettings());
    }
    // The serial setup command of the main window, then the operator's steps in the dialog.
    void openDialog() { ui_.commit(kPanelFile, kMainPanel, kSerialSetup); }
    // The one-argument form presses a button. The two-argument form commits the control with a
    // value, such as a switch turned on or a speed chosen.
    void dialog(int control) { ui_.commit(kPanelFile, kSerialPanel, control); }
    void dialog(int control, int value) { ui_.commit(kPanelFile, kSerialPanel, control, value); }
    // Returns the ports 1 to 10 whose switch reads nonzero, in rising order, looked up through
    // kComSwitches at port minus one. The tests expect exactly one, e.g. {5}.
    std::vector<int> switchesOn() {
        std::vector<int> on;
        for (int port = 1; port <= 10; ++port) {
            if (intOf(serialPanel(), kComSwitches[port - 1]) != 0) on.push_back(port);
        }
        return on;
    }
};

}  // namespace

TEST_F(SerialDialog, OpensWithTheStoredPortAndCancelLeavesEverythingAsItWas) {
    // Only the program copy names COM5, so the dialog's switch (5) and the main window's port (3,
    // from the working copy) differ.
    writeProgram(with(fullSettings(), "ComPort", "5"));
    const std::string programBefore = readFile(programSettings());
    openDialog();
    ui_.call([&] {
        EXPECT_EQ(switchesOn(), std::vector<int>{5});
        EXPECT_EQ(intOf(serialPanel(), SERIAL_BAUDRATE), 2);
        EXPECT_EQ(dimmed(serialPanel(), SERIAL_CANCEL), 0);  // usable after the first call
    });
    // COM7 is switched on and then cancelled, so neither the stored port, the speed nor the main
    // window may change.
    dialog(kCom7, 1);
    dialog(SERIAL_CANCEL);
    run();
    EXPECT_EQ(serialPanel(), 0);  // removed
    EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 3);
    EXPECT_EQ(iBaudrate, 2);
    // Compared byte for byte: Cancel must not rewrite the program copy.
    EXPECT_EQ(readFile(programSettings()), programBefore);
    EXPECT_TRUE(ui_.popups().empty());
}

// The switches act as one group. Turning COM5 on turns the stored COM3 off, and clicking the lit
// switch again keeps it lit.
TEST_F(SerialDialog, OnePortSwitchStaysOn) {
    openDialog();
    dialog(kCom5, 1);
    ui_.call([&] { EXPECT_EQ(switchesOn(), std::vector<int>{5}); });  // COM3 went off
    dialog(kCom5, 0);
    ui_.call([&] { EXPECT_EQ(switchesOn(), std::vector<int>{5}); });  // clicked again: still on
    dialog(SERIAL_BAUDRATE, 1);
    ui_.call([&] { EXPECT_EQ(switchesOn(), std::vector<int>{5}); });  // other controls leave them
    dialog(SERIAL_CANCEL);
    run();
}

TEST_F(SerialDialog, OkTestsThePortThenShowsAndStoresItWithTheSpeed) {
    // COM7 gets a device that opens, so OK passes the port test.
    PseudoPort com7(7);
    // The working copy is made owner-read-only and compared afterwards. Only the program copy
    // receives ComPort and Baudrate, and its other keys, such as [Path] Stdi, survive the rewrite.
    fs::permissions(workingSettings(), fs::perms::owner_read);
    const std::string workingBefore = readFile(workingSettings());
    openDialog();
    dialog(kCom7, 1);
    dialog(SERIAL_BAUDRATE, 0);
    dialog(SERIAL_OK);
    // Queued right after OK, so this shows the panel is already removed once OK has been handled.
    ui_.call([] { EXPECT_EQ(serialPanel(), 0); });
    run();
    EXPECT_TRUE(ui_.popups().empty());
    EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 7);
    EXPECT_EQ(iComPort, 7);
    EXPECT_EQ(iBaudrate, 0);
    EXPECT_EQ(iniValue(programSettings(), "Mobile", "ComPort"), "7");
    EXPECT_EQ(iniValue(programSettings(), "Mobile", "Baudrate"), "0");
    EXPECT_EQ(iniValue(programSettings(), "Path", "Stdi"), "/maps/std");
    EXPECT_EQ(readFile(workingSettings()), workingBefore);
    EXPECT_TRUE(writable(workingSettings()));
}

TEST_F(SerialDialog, APortThatCannotBeOpenedOrNoSwitchKeepsTheDialogOpen) {
    // ComPort 0 means the dialog opens with no switch on, so the first OK has nothing to read.
    writeProgram(with(fullSettings(), "ComPort", "0"));
    PseudoPort com2(2);
    PseudoPort com5(5);
    // The device path is taken from STATION_COM5. An exclusive non-blocking flock on it makes COM5
    // count as taken.
    const int holder = ::open(std::getenv("STATION_COM5"), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);  // another program holds COM5
    const std::string programBefore = readFile(programSettings());
    openDialog();
    dialog(SERIAL_OK);  // no switch on
    dialog(kCom7, 1);   // COM7 has no device
    dialog(SERIAL_OK);
    dialog(kCom5, 1);
    dialog(SERIAL_OK);
    // After three failed OKs, the dialog is still open, the program copy is untouched and the main
    // window still shows the working copy's port 3.
    ui_.call([&] {
        EXPECT_NE(serialPanel(), 0);
        EXPECT_EQ(readFile(programSettings()), programBefore);
        EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 3);
    });
    // kComSwitches[1] is COM2, whose device is free, so this OK closes the dialog and stores 2.
    dialog(kComSwitches[1], 1);
    dialog(SERIAL_OK);
    run();
    close(holder);
    // There is one popup per failed OK, in order: no switch on, COM7 without a device, and COM5
    // held by the flock.
    EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", "Error in reading checkbox (1 is ok)"},
                                                     {"Error", "Chosen ComPort not available!"},
                                                     {"Error", "Chosen ComPort not available!"}}));
    EXPECT_EQ(iniValue(programSettings(), "Mobile", "ComPort"), "2");
    EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 2);
}

// While the dialog is open it holds the input: the main window's commands do nothing, and its
// own OK and Cancel answer it.
TEST_F(SerialDialog, TheMainWindowsCommandsDoNothingWhileItIsOpen) {
    PseudoPort com7(7);
    // Handled before the dialog opens, so the standard file shows A_1_x.map and cStdiDir becomes
    // /maps/.
    ui_.drop(kPanelFile, kMainPanel, {"/maps/A_1_x.map"});  // a map chosen before
    openDialog();
    constexpr int kInitialise = 6, kStdFileCommand = 7, kStandardFolder = 9;
    // Queued answers for a file and a folder dialog. Any ignored command that opened such a dialog
    // would take one, and pending() would then fall below 2.
    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/maps/B_1_y.map");
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/folder");
    // Eight main-window events follow: four commands, a commit on the standard file field, a
    // double click, a drop and a close. Each one is recorded as ignored.
    ui_.commit(kPanelFile, kMainPanel, kInitialise);
    ui_.commit(kPanelFile, kMainPanel, kSerialSetup);
    ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);
    ui_.commit(kPanelFile, kMainPanel, MAIN_STDFILE);  // same number as the dialog's Cancel
    ui_.doubleClick(kPanelFile, kMainPanel, MAIN_DELTAFILE);
    ui_.drop(kPanelFile, kMainPanel, {"/maps/C_2_z.map"});
    ui_.close(kPanelFile, kMainPanel);
    ui_.call([] { EXPECT_NE(serialPanel(), 0); });
    dialog(kCom7, 1);
    dialog(SERIAL_OK);
    bool ranOn = false;
    ui_.call([&] { ranOn = true; });  // the close did not end the program
    run();

    EXPECT_TRUE(ranOn);
    EXPECT_EQ(ui_.shown(UI_SHOWN_IGNORED).size(), 8u);
    EXPECT_TRUE(ui_.shown(UI_SHOWN_FILE_DIALOG).empty());
    EXPECT_TRUE(ui_.shown(UI_SHOWN_DIR_DIALOG).empty());
    int serialDialogs = 0;
    // Committing Serial setup again did not open a second dialog.
    for (const UiShownRecord& p : ui_.shown(UI_SHOWN_PANEL)) serialDialogs += p.resourceId == kSerialPanel;
    EXPECT_EQ(serialDialogs, 1);
    EXPECT_EQ(textOf(mainPanel(), MAIN_STATUS), "");  // no run
    // Neither the drop of C_2_z.map nor the double click reached the main window.
    EXPECT_EQ(textOf(mainPanel(), MAIN_STDFILE), "A_1_x.map");
    EXPECT_EQ(textOf(mainPanel(), MAIN_DELTAFILE), "");
    EXPECT_STREQ(cStdiDir, "/maps/");
    EXPECT_EQ(iniValue(programSettings(), "Path", "Stdi"), "/maps/std");
    // OK answered the dialog.
    EXPECT_EQ(serialPanel(), 0);
    EXPECT_EQ(iniValue(programSettings(), "Mobile", "ComPort"), "7");
    EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 7);
    EXPECT_EQ(ui_.pending(), 2);  // the dialog answers nobody took
}

// Only the ports given a PseudoPort (2, 3 and 6) open, so Check Ports dims the other seven
// switches.
TEST_F(SerialDialog, CheckPortsDimsThePortsThatCannotBeOpened) {
    PseudoPort com2(2), com3(3), com6(6);
    openDialog();
    dialog(kCheckPorts);
    ui_.call([] {
        for (int port = 1; port <= 10; ++port) {
            const bool opens = port == 2 || port == 3 || port == 6;
            EXPECT_EQ(dimmed(serialPanel(), kComSwitches[port - 1]), opens ? 0 : 1) << "COM" << port;
        }
        EXPECT_EQ(intOf(serialPanel(), kCom3), 1);  // the stored port keeps its state
    });
    dialog(kCom7, 1);  // dimmed: the operator cannot switch it on
    ui_.call([&] { EXPECT_EQ(switchesOn(), std::vector<int>{3}); });
    dialog(SERIAL_CANCEL);
    run();
}

TEST_F(SerialDialog, ASettingsFileThatCannotBeReadIsShownAndTheDialogStaysShut) {
    // With no program copy the dialog cannot read its settings. The read error appears as the only
    // popup, cErrMsg stays empty and no serial panel is shown.
    fs::remove(programSettings());
    openDialog();
    run();
    EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", "ERROR: Ini_ReadFromFile File Error"}}));
    EXPECT_STREQ(cErrMsg, "");
    EXPECT_EQ(serialPanel(), 0);
    EXPECT_TRUE(ui_.shown(UI_SHOWN_PANEL).size() == 1u);  // the main window only
}
