/*
 * Tests the main window's commands by queuing drops, commands and dialog answers on the headless
 * user interface, running Kelvane_Main to its end, and then checking the panel text, the program's
 * globals and both settings copies. The fixture writes a working copy with /maps folders and a
 * program copy with /program folders, so each check shows which copy was read or written. Quit, a
 * closed window, the read-me viewer and the clearing of the last run's outcome are covered as
 * well.
 */
#include "kelvane_fixture.hpp"

#include <chrono>
#include <functional>
#include <thread>

using namespace kelvane_test;
using station::ui::ShownPopup;

namespace {

class MainWindow : public KelvaneTest {
protected:
    void SetUp() override {
        KelvaneTest::SetUp();
        writeWorking(fullSettings());
        writeProgram(with(with(fullSettings(), "Stdi", "/program/std"), "Delta", "/program/delta"));
    }
};

// Commit ids of the main panel's commands.
constexpr int kStdFileCommand = 7;
constexpr int kStandardFolder = 9;
constexpr int kDeltaFolder = 10;
constexpr int kSerialSetup = 11;
constexpr int kReadMe = 14;
constexpr int kQuit = 15;
// A switch on the serial panel, not on the main panel, and not a port number.
constexpr int kCom7 = 10;

}  // namespace

TEST_F(MainWindow, ADroppedMapIsTakenByItsNameAndTheSettingsStayAsTheyAre) {
    // A name containing _1_ is a standard map and _2_ a delta map; _1_2_ counts as standard. When
    // several files are dropped, the first one decides. A name without a marker is refused, and
    // only the file name counts, never the folder.
    struct Case {
        std::vector<std::string> dropped;
        int control;  // 0: refused
        const char* name;
        const char* dir;
    };
    const Case cases[] = {
        {{"/maps/in/P_1_std.map"}, MAIN_STDFILE, "P_1_std.map", "/maps/in/"},
        {{"/maps/in/P_2_delta.map"}, MAIN_DELTAFILE, "P_2_delta.map", "/maps/in/"},
        {{"/maps/in/P_1_2_both.map"}, MAIN_STDFILE, "P_1_2_both.map", "/maps/in/"},
        {{"/maps/in/P_2_first.map", "/maps/in/P_1_second.map"}, MAIN_DELTAFILE, "P_2_first.map", "/maps/in/"},
        {{"/maps/in/plain.map"}, 0, nullptr, nullptr},
        {{"/maps/in_1_/plain.map"}, 0, nullptr, nullptr},  // the folder's name does not count
    };
    // No drop may change either settings copy, as checked after all cases.
    const std::string workingBefore = readFile(workingSettings());
    const std::string programBefore = readFile(programSettings());
    for (const Case& c : cases) {
        reset();
        ui_.drop(kPanelFile, kMainPanel, c.dropped);
        std::string std3, delta4;
        // Queued after the drop, so it reads both fields once the drop has been handled.
        ui_.call([&] {
            std3 = textOf(mainPanel(), MAIN_STDFILE);
            delta4 = textOf(mainPanel(), MAIN_DELTAFILE);
        });
        run();
        const std::string first = c.dropped[0];
        if (c.control == 0) {
            EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", "File Type not supported!!"}})) << first;
            EXPECT_EQ(std3, "");
            EXPECT_EQ(delta4, "");
            // A refused drop leaves the folders as the start-up read them from the working copy.
            EXPECT_STREQ(cStdiDir, "/maps/std");
            EXPECT_STREQ(cDeltaDir, "/maps/delta");
            EXPECT_STREQ(cStdFilePath, "");
            EXPECT_STREQ(cDeltaFilePath, "");
            continue;
        }
        EXPECT_TRUE(ui_.popups().empty()) << first;
        const bool standardMap = c.control == MAIN_STDFILE;
        EXPECT_EQ(standardMap ? std3 : delta4, c.name);
        EXPECT_EQ(standardMap ? delta4 : std3, "");
        EXPECT_STREQ(standardMap ? cStdiDir : cDeltaDir, c.dir);
        EXPECT_EQ(std::string(standardMap ? cStdFilePath : cDeltaFilePath), first);
    }
    EXPECT_EQ(readFile(workingSettings()), workingBefore);
    EXPECT_EQ(readFile(programSettings()), programBefore);
}

TEST_F(MainWindow, ADroppedStandardMapIsWhereTheNextFileDialogStarts) {
    ui_.drop(kPanelFile, kMainPanel, {"/maps/dropped/P_1_std.map"});
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);
    run();
    const auto dialogs = ui_.shown(UI_SHOWN_FILE_DIALOG);
    ASSERT_EQ(dialogs.size(), 1u);
    // The dropped file's folder, with its trailing slash, becomes where the file dialog starts.
    EXPECT_STREQ(dialogs[0].directory, "/maps/dropped/");
}

TEST_F(MainWindow, TheFileDialogsChooseTheMapsAndACancelChangesNothing) {
    ui_.call([] { SetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, 0xFF0000); });
    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/maps/std/A_1_x.map");
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);
    ui_.call([] {
        int colour = 0;
        GetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, &colour);
        // iBackColor is the window's colour as loaded; choosing a file clears the red that was set
        // before.
        EXPECT_EQ(colour, iBackColor);  // the window's own colour again
        EXPECT_EQ(textOf(mainPanel(), MAIN_STDFILE), "A_1_x.map");
    });
    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/maps/delta/B_2_y.map");
    ui_.doubleClick(kPanelFile, kMainPanel, MAIN_DELTAFILE);
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);  // cancelled: no answer queued
    ui_.doubleClick(kPanelFile, kMainPanel, MAIN_DELTAFILE);
    run();

    EXPECT_STREQ(cStdFilePath, "/maps/std/A_1_x.map");
    EXPECT_STREQ(cDeltaFilePath, "/maps/delta/B_2_y.map");
    EXPECT_EQ(textOf(mainPanel(), MAIN_STDFILE), "A_1_x.map");
    EXPECT_EQ(textOf(mainPanel(), MAIN_DELTAFILE), "B_2_y.map");
    EXPECT_STREQ(cStdiDir, "/maps/std");  // choosing a file keeps the start folder

    const auto dialogs = ui_.shown(UI_SHOWN_FILE_DIALOG);
    // Four dialogs, in this order: standard, delta, standard cancelled, delta again. The last two
    // had no answer queued, so the first two choices stand.
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_STREQ(dialogs[0].title, "Load Standard File");
    EXPECT_STREQ(dialogs[0].directory, "/maps/std");
    EXPECT_STREQ(dialogs[1].title, "Load Delta File");
    EXPECT_STREQ(dialogs[1].directory, "/maps/delta");
    for (const UiShownRecord& d : dialogs) {
        EXPECT_STREQ(d.fileSpec, "*.map");
        EXPECT_STREQ(d.fileTypes, "*.map");
        EXPECT_EQ(d.buttonLabel, VAL_LOAD_BUTTON);
        EXPECT_EQ(d.restrictDirectory, 0);
        EXPECT_EQ(d.restrictExtension, 1);
        EXPECT_EQ(d.allowCancel, 1);
        EXPECT_EQ(d.allowMakeDirectory, 0);
    }
}

// A chosen folder updates the global and is stored only in the program copy, with its other keys
// kept. The working copy keeps its contents but is writable again afterwards, whereas a cancel in
// the next test leaves it read-only.
TEST_F(MainWindow, TheFolderCommandsWriteTheProgramDirectoryCopy) {
    struct Case {
        int command;
        const char* key;
        const char* title;
        const char* programStart;
        char* global;
    };
    const Case cases[] = {
        {kStandardFolder, "Stdi", "Select directory for Std-Mappingfiles", "/program/std", cStdiDir},
        {kDeltaFolder, "Delta", "Select directory for Delta-Mappingfiles", "/program/delta", cDeltaDir},
    };
    for (const Case& c : cases) {
        reset();
        writeProgram(with(with(fullSettings(), "Stdi", "/program/std"), "Delta", "/program/delta"));
        fs::permissions(workingSettings(), fs::perms::owner_read);  // as the quit command leaves it
        const std::string workingBefore = readFile(workingSettings());
        ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/folder");
        ui_.commit(kPanelFile, kMainPanel, c.command);
        run();
        EXPECT_TRUE(ui_.popups().empty()) << c.key;
        const auto dialogs = ui_.shown(UI_SHOWN_DIR_DIALOG);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_STREQ(dialogs[0].title, c.title);
        EXPECT_STREQ(dialogs[0].directory, c.programStart);  // from the copy that is written
        EXPECT_EQ(dialogs[0].allowCancel, 1);
        EXPECT_EQ(dialogs[0].allowMakeDirectory, 1);
        EXPECT_STREQ(c.global, "/chosen/folder");
        EXPECT_EQ(iniValue(programSettings(), "Path", c.key), "/chosen/folder");
        EXPECT_EQ(iniValue(programSettings(), "Mobile", "ComPort"), "3");  // the rest is kept
        EXPECT_EQ(readFile(workingSettings()), workingBefore);
        EXPECT_TRUE(writable(workingSettings()));
    }
}

TEST_F(MainWindow, ACancelledFolderDialogChangesNothing) {
    fs::permissions(workingSettings(), fs::perms::owner_read);
    const std::string programBefore = readFile(programSettings());
    ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
    ui_.commit(kPanelFile, kMainPanel, kDeltaFolder);
    run();
    EXPECT_EQ(ui_.shown(UI_SHOWN_DIR_DIALOG).size(), 2u);
    EXPECT_STREQ(cStdiDir, "/maps/std");
    EXPECT_STREQ(cDeltaDir, "/maps/delta");
    EXPECT_EQ(readFile(programSettings()), programBefore);
    // Unlike a chosen folder, a cancel leaves the working copy read-only.
    EXPECT_FALSE(writable(workingSettings()));
}

TEST_F(MainWindow, RunningFromItsOwnDirectoryBothCopiesAreOneFile) {
    // Project and working directory are the same, so the folder command writes the file the
    // start-up reads.
    Util_SetProjectDir(work_.c_str());
    fs::permissions(workingSettings(), fs::perms::owner_read);
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/std");
    ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
    run();
    EXPECT_TRUE(ui_.popups().empty());
    EXPECT_EQ(iniValue(workingSettings(), "Path", "Stdi"), "/chosen/std");
}

TEST_F(MainWindow, TheOperatorsChoicesSurviveARestartAndAQuit) {
    // The station's layout: the program runs from its own folder.
    Util_SetProjectDir(work_.c_str());
    writeWorking(fullSettings());
    PseudoPort com6(6);
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/std");
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/delta");
    ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
    ui_.commit(kPanelFile, kMainPanel, kDeltaFolder);
    ui_.commit(kPanelFile, kMainPanel, 11);  // Serial setup
    // The sixth switch selects COM6, which the restart reads back as port 6.
    ui_.commit(kPanelFile, kSerialPanel, kComSwitches[5], 1);
    ui_.commit(kPanelFile, kSerialPanel, SERIAL_BAUDRATE, 0);
    ui_.commit(kPanelFile, kSerialPanel, SERIAL_OK);
    ui_.commit(kPanelFile, kMainPanel, kQuit);  // leaves the file read-only
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(ui_.popups().empty());

    reset();  // the next start
    ui_.call([] { EXPECT_EQ(intOf(mainPanel(), MAIN_COMPORT), 6); });
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/again");
    ui_.commit(kPanelFile, kMainPanel, kStandardFolder);  // still stores over the read-only file
    EXPECT_EQ(run(), 0);
    // The dialog starts at the folder stored before the restart.
    EXPECT_EQ(ui_.shown(UI_SHOWN_DIR_DIALOG).at(0).directory, std::string("/chosen/std"));
    EXPECT_EQ(std::string(cDeltaDir), "/chosen/delta");
    EXPECT_EQ(iBaudrate, 0);
    EXPECT_TRUE(ui_.popups().empty());
    EXPECT_EQ(iniValue(workingSettings(), "Path", "Stdi"), "/chosen/again");
}

TEST_F(MainWindow, FolderCommandFailuresAreShownAtOnceAndNotKept) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* text;
    };
    const Case cases[] = {
        {"no copy", [&] { fs::remove(programSettings()); }, "ERROR: Ini_ReadFromFile File Error"},
        {"read-only copy", [&] { fs::permissions(programSettings(), fs::perms::owner_read); },
         "ERROR: Ini_WriteToFile File Error"},
        {"not an ini file", [&] { std::ofstream(programSettings()) << "[Path\n"; }, "ERROR: Ini_ReadFromFile File Error"},
    };
    for (const Case& c : cases) {
        reset();
        writeProgram(fullSettings());
        c.prepare();
        ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/folder");
        ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
        run();
        EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", c.text}})) << c.what;
        // The failure is shown at once and cErrMsg is left empty.
        EXPECT_STREQ(cErrMsg, "") << c.what;  // a later initialisation does not show it again
    }
}

TEST_F(MainWindow, QuitProtectsTheSettingsFileAndClosingDoesNot) {
    ui_.commit(kPanelFile, kMainPanel, kQuit);
    // Quit ends the loop, so this command stays pending and the working copy is left read-only.
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);  // never reached: the loop has ended
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(ui_.pending(), 1);
    EXPECT_FALSE(writable(workingSettings()));

    reset();
    fs::permissions(workingSettings(), fs::perms::owner_read | fs::perms::owner_write);
    // Closing also ends the loop with the next command still pending, but leaves the working copy
    // writable.
    ui_.close(kPanelFile, kMainPanel);
    ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(ui_.pending(), 1);
    EXPECT_TRUE(writable(workingSettings()));
}

TEST_F(MainWindow, ReadMeStartsTheViewerWithTheReadMeFileAndNoShell) {
    // The viewer is started directly with the read-me path, so with touch it creates readme.txt in
    // the working directory.
    setenv("KELVANE_README_VIEWER", "touch", 1);
    ui_.commit(kPanelFile, kMainPanel, kReadMe);
    run();
    const fs::path readme = work_ / "readme.txt";
    // The viewer runs apart from the program, so the test waits up to five seconds for the file to
    // appear.
    for (int i = 0; i < 500 && !fs::exists(readme); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(readme));
}

TEST_F(MainWindow, AViewerThatCannotBeStartedIsNamedInABox) {
    setenv("KELVANE_README_VIEWER", "no-such-viewer-kelvane", 1);
    ui_.commit(kPanelFile, kMainPanel, kReadMe);
    run();
    EXPECT_EQ(ui_.popups(),
              (std::vector<ShownPopup>{{"Error", "Can't start the viewer \"no-such-viewer-kelvane\" to show readme.txt "
                                                 "(KELVANE_README_VIEWER names another one)"}}));
}

TEST_F(MainWindow, AViewerThatStartsButFailsIsNamedInABox) {
    setenv("KELVANE_README_VIEWER", "false", 1);  // starts, and ends with status 1
    ui_.commit(kPanelFile, kMainPanel, kReadMe);
    // The event loop goes on while the viewer runs; the box about its failure comes later, from a
    // deferred call.
    ui_.waitForDeferredCall();  // the operator looks at the window meanwhile: the loop is not held
    run();
    EXPECT_EQ(ui_.popups(),
              (std::vector<ShownPopup>{{"Error", "The viewer \"false\" could not show readme.txt (it ended with status 1; "
                                                 "KELVANE_README_VIEWER names another one)"}}));
}

TEST_F(MainWindow, AChangeOfTheRunsInputsClearsTheLastRunsOutcome) {
    PseudoPort com7(7);
    const auto lastRunGreen = [] {
        SetCtrlVal(mainPanel(), MAIN_STATUS, "Done");
        SetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, 0x00FF00);
    };
    struct Step {
        const char* what;
        std::function<void()> queue;
        bool clears;
    };
    // Choosing, dropping or cancelling a map, switching the customer data option and choosing a
    // serial port all clear the last outcome. A refused file and a folder choice leave it in
    // place.
    const Step steps[] = {
        {"standard file chosen",
         [&] {
             ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/maps/std/A_1_x.map");
             ui_.commit(kPanelFile, kMainPanel, kStdFileCommand);
         },
         true},
        {"delta file dialog cancelled", [&] { ui_.doubleClick(kPanelFile, kMainPanel, MAIN_DELTAFILE); }, true},
        {"delta map dropped", [&] { ui_.drop(kPanelFile, kMainPanel, {"/maps/delta/C_2_z.map"}); }, true},
        {"customer data switched", [&] { ui_.commit(kPanelFile, kMainPanel, MAIN_DELETE_CUSTOMER, 0); }, true},
        {"serial port chosen",
         [&] {
             ui_.commit(kPanelFile, kMainPanel, kSerialSetup);
             ui_.commit(kPanelFile, kSerialPanel, kCom7, 1);
             ui_.commit(kPanelFile, kSerialPanel, SERIAL_OK);
         },
         true},
        // A file the program refuses changes no input.
        {"other file dropped", [&] { ui_.drop(kPanelFile, kMainPanel, {"/maps/notes.txt"}); }, false},
        {"folder chosen",
         [&] {
             ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/std");
             ui_.commit(kPanelFile, kMainPanel, kStandardFolder);
         },
         false},
    };
    // Each step is queued between setting a green outcome and checking it, so every check sees
    // only that step's effect.
    for (const Step& step : steps) {
        ui_.call(lastRunGreen);
        step.queue();
        ui_.call([&] {
            int colour = 0;
            GetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, &colour);
            EXPECT_EQ(textOf(mainPanel(), MAIN_STATUS), step.clears ? "" : "Done") << step.what;
            EXPECT_EQ(colour, step.clears ? iBackColor : 0x00FF00) << step.what;
        });
    }
    run();
    // Every queued event was consumed, so no step's check was skipped.
    EXPECT_EQ(ui_.pending(), 0);
}
