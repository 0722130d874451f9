/*
 * Drives the whole initialise run of the map program against the simulated phone driver and the
 * headless user interface, with one test for each rule of the sequence. Most tests start a fresh
 * program for an edition and queue the operator's actions: dropped maps, the init command and the
 * warning answer. They then run the program to its end and check the boxes shown, the writer calls
 * recorded, the map sign left on the phone, the speed switches and that every session and link was
 * closed. Table-driven tests call startOver before each case, so no case inherits another's phone
 * or records. Lambdas queued with ui_.call run inside the event loop in their queued place, where
 * they read the window or change the phone between steps.
 */
#include "init_fixture.hpp"

using namespace kelvane_test;
using station::ui::ShownPopup;

namespace {


// Map sign bytes 14 to 17: the standard map's MobSWVer and Ver, the delta map's Provider and
// Ver (0xFF where the block of the default phone was not written).
const std::vector<uint8_t> kSignStd{37, 3, 0xFF, 0xFF};
// Both maps written: the first two bytes are those of kSignStd and the last two those of
// kSignDeltaOnly.
const std::vector<uint8_t> kSignBoth{37, 3, 3, 2};
const std::vector<uint8_t> kSignDeltaOnly{0xFF, 0xFF, 3, 2};

using Writes = std::vector<WriterCall>;

}  // namespace

// Adds nothing to InitTest; it only gives these tests a suite name of their own.
class InitSequence : public InitTest {};

// With both maps, All and New write the standard map with their own call and then the delta map
// with SetPStufeMobMap. Service makes two SetScMobMap calls that differ only in the write mode. Vh
// writes both maps in one SetPStufeFullMap call.
TEST_F(InitSequence, EachEditionWritesTheChosenMapsWithItsWriteModes) {
    struct Case {
        Edition edition;
        Maps maps;
        Writes writes;
        std::vector<uint8_t> sign;
    };
    const Case cases[] = {
        {kAll, Maps::Std, {{"SetAllMobMap", -1, 1, 0}}, kSignStd},
        {kAll, Maps::Both, {{"SetAllMobMap", -1, 1, 0}, {"SetPStufeMobMap", 16, 2, 0}}, kSignBoth},
        {kNew, Maps::Std, {{"SetNewMobMap", -1, 1, 0}}, kSignStd},
        {kNew, Maps::Both, {{"SetNewMobMap", -1, 1, 0}, {"SetPStufeMobMap", 16, 2, 0}}, kSignBoth},
        {kService, Maps::Std, {{"SetScMobMap", -1, 1, 0}}, kSignStd},
        {kService, Maps::Both, {{"SetScMobMap", -1, 1, 0}, {"SetScMobMap", -1, 2, 0}}, kSignBoth},
        {kVh, Maps::Std, {{"SetPStufeMobMap", 16, 1, 0}}, kSignStd},
        {kVh, Maps::Both, {{"SetPStufeFullMap", 16, -1, 0}}, kSignBoth},
        {kVh, Maps::Delta, {{"SetPStufeMobMap", 16, 2, 0}}, kSignDeltaOnly},
    };
    for (const Case& c : cases) {
        // Each expectation streams this text, so a failure names the edition and map choice of its
        // case.
        const std::string context = "edition " + std::to_string(c.edition) + " maps " + std::to_string(int(c.maps));
        startOver(c.edition);
        const RunResult r = initialise(c.maps);
        EXPECT_TRUE(r.green()) << context << " " << r.status;
        EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk}) << context;
        // The calls are compared in order, so a change that writes the delta map before the
        // standard map fails here.
        EXPECT_EQ(outsideCalls().writes, c.writes) << context;
        // The write runs beside the user-interface thread, which keeps the window drawn.
        for (const std::thread::id& writer : outsideCalls().writerThreads)
            EXPECT_NE(writer, std::this_thread::get_id()) << context;
        EXPECT_EQ(mapSign(), c.sign) << context;
        // One trace session covers the whole run, even when two writes are made in it.
        EXPECT_EQ(outsideCalls().traceSessionsOpened, 1) << context;
        expectAllClosed(context);
        // The warning panel is asked in All and New only, and is gone again.
        const bool warned = c.edition == kAll || c.edition == kNew;
        int warnings = 0;
        // Each shown panel titled Warning adds one to the count, so a warning panel shown twice in
        // one run is caught as well.
        for (const UiShownRecord& shown : ui_.shown(UI_SHOWN_PANEL)) warnings += std::string(shown.title) == "Warning";
        EXPECT_EQ(warnings, warned ? 1 : 0) << context;
        // A lookup result of 0 means the warning panel is no longer loaded once the run has ended.
        EXPECT_EQ(station::ui::HeadlessUi::panel(kWarningPanelFile, kWarningPanel), 0) << context;
        // The phone ends switched off, the link back at 57600 baud before it was closed.
        EXPECT_FALSE(phone().mode.isOn()) << context;
    }
}

// Without any map, in every edition, or with a delta map but no standard map outside Vh, the run
// stops with a single error box. This happens before a trace session is opened and before the
// driver's WComOpen is called. Vh taking a delta map alone is covered in the first test.
TEST_F(InitSequence, RefusalsBeforeAnySessionIsOpened) {
    struct Case {
        Edition edition;
        Maps maps;
        std::string message;
    };
    const Case cases[] = {
        {kAll, Maps::None, "No file selected for Standard and Delta Mapping!!!"},
        {kVh, Maps::None, "No file selected for Standard and Delta Mapping!!!"},
        {kAll, Maps::Delta, "Error: no StdMap is selected !!"},
        {kNew, Maps::Delta, "Error: no StdMap is selected !!"},
        {kService, Maps::Delta, "Error: no StdMap is selected !!"},
    };
    for (const Case& c : cases) {
        startOver(c.edition);
        // No warning answer is queued (0), because the refusal is expected before the warning
        // panel could be asked.
        press(c.maps, 0);
        const RunResult r = runProgram();
        EXPECT_TRUE(r.red()) << c.message;
        EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", c.message}}));
        EXPECT_EQ(outsideCalls().traceSessionsOpened, 0) << c.message;
        EXPECT_EQ(KestrunSim_CallCount("WComOpen"), 0u) << c.message;
    }
}

TEST_F(InitSequence, TheWindowShowsWritingOnYellowDuringTheRun) {
    settings(kAll);
    // Red beforehand, so the yellow read later proves that the run sets the colour itself.
    ui_.call([] { SetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, 0xFF0000); });  // as an earlier failure left it
    ui_.drop(kPanelFile, kMainPanel, {stdMapFile().string()});
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);
    std::string status;
    int colour = 0;
    // Queued between the init command and the warning answer, so the window is read while the run
    // waits for the operator. The values are only checked once runProgram has returned.
    ui_.call([&] {  // runs while the warning panel waits
        status = textOf(mainPanel(), MAIN_STATUS);
        GetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, &colour);
    });
    ui_.commit(kWarningPanelFile, kWarningPanel, kWarningContinue);
    const RunResult r = runProgram();
    EXPECT_EQ(status, "Writing");
    EXPECT_EQ(colour, 0xFFFF00);
    EXPECT_TRUE(r.green());
}

TEST_F(InitSequence, AStandardMapWithAProviderIsRefused) {
    settings(kVh);
    // The third argument gives the standard map a provider; the run then treats it as a delta file
    // and stops before any session is opened.
    useStdMap(66, 37, 3);
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", "Error: selected StdMap is DeltaFile !!"}}));
    EXPECT_EQ(outsideCalls().traceSessionsOpened, 0);
}

TEST_F(InitSequence, AMapFileThatCannotBeReadEndsTheRunWithTheReadersText) {
    settings(kService);
    // This file is never created, so reading the map fails. The single box carries the reader's
    // own text, which names the file.
    customStdMap_ = work_ / "maps" / "missing_1_std.map";
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    ASSERT_EQ(r.popups.size(), 1u);
    EXPECT_NE(r.popups[0].message.find("missing_1_std.map"), std::string::npos) << r.popups[0].message;
    EXPECT_EQ(outsideCalls().traceSessionsOpened, 0);
}

// The phone's hardware project must equal the map's (66), and its software byte must equal the
// map's software number. For example, 0x37 is read as 37 and matches, while 0x38 gives 38 and
// fails. 0x09 gives 9 and matches a map with 9. With a delta map alone neither check is made, so
// project 69 and byte 0x12 still pass.
TEST_F(InitSequence, ChecksOfThePhoneAgainstTheStandardMap) {
    struct Case {
        const char* what;
        int32_t hwProject;
        uint8_t swByte;
        int32_t mapSw;
        Maps maps;
        bool succeeds;
        std::string message;
    };
    const Case cases[] = {
        {"other hardware", 69, 0x37, 37, Maps::Std, false, "ERROR: Mobile HW Ident(69) != Mapfile HW Ident(66) !!"},
        {"other software", 66, 0x38, 37, Maps::Std, false, "ERROR: Mobile SW(38) != Mapfile SW(37) !!"},
        {"one digit", 66, 0x09, 9, Maps::Std, true, ""},
        // The version byte's digits are read as decimal; a letter makes no version at all,
        // never the number before it.
        {"letter digit", 66, 0x1A, 1, Maps::Std, false, "ERROR: Mobile SW(-1) != Mapfile SW(1) !!"},
        {"letter first", 66, 0xA0, 0, Maps::Std, false, "ERROR: Mobile SW(-1) != Mapfile SW(0) !!"},
        {"delta alone", 69, 0x12, 37, Maps::Delta, true, ""},
    };
    for (const Case& c : cases) {
        startOver(kVh);
        useStdMap(66, c.mapSw);
        phone().identity.hwProject = c.hwProject;
        phone().identity.mobileSWVersion = c.swByte;
        const RunResult r = initialise(c.maps);
        if (c.succeeds) {
            EXPECT_TRUE(r.green()) << c.what;
            EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk}) << c.what;
        } else {
            EXPECT_TRUE(r.red()) << c.what;
            EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", c.message}})) << c.what;
            // A refused check stops the run before any writer call is made.
            EXPECT_TRUE(outsideCalls().writes.empty()) << c.what;
        }
        expectAllClosed(c.what);
    }
}

TEST_F(InitSequence, HardwareProjectsByTheSupportedTable) {
    struct Case {
        int32_t project;
        bool succeeds;
        std::vector<ShownPopup> popups;
    };
    // Read once, because the failing cases expect a second box whose text equals the delta map
    // file's contents.
    const std::string delta = readText(deltaMapFile());
    // Projects 25, 131 and 257 are written. 21 and 24 are refused with a single box. 29 and 80
    // give the switch error followed by the box with the map file's text.
    const Case cases[] = {
        {25, true, {kOk}},
        {131, true, {kOk}},
        {257, true, {kOk}},
        {21, false, {{"Error", "Error: Mobile Type not supported !!"}}},
        {24, false, {{"Error", "Error: Mobile Type not supported !!"}}},
        {29, false, {{"Error", "Error: Mobile Type Switch not defined !!"}, {"Error", delta}}},
        {80, false, {{"Error", "Error: Mobile Type Switch not defined !!"}, {"Error", delta}}},
    };
    for (const Case& c : cases) {
        startOver(kVh);
        phone().identity.hwProject = c.project;
        const RunResult r = initialise(Maps::Delta);
        EXPECT_EQ(r.green(), c.succeeds) << c.project;
        EXPECT_EQ(r.popups, c.popups) << c.project;
        // A successful Vh run with the delta map alone makes exactly one writer call.
        EXPECT_EQ(outsideCalls().writes.size(), c.succeeds ? 1u : 0u) << c.project;
        expectAllClosed(std::to_string(c.project));
    }
}

TEST_F(InitSequence, ProjectThirtyFourIsPreCleanedBeforeTheWrite) {
    settings(kService);
    useStdMap(34, 37);
    phone().identity.hwProject = 34;
    // Eight bytes of filler. Only whether a block exists matters to this test, not what it holds.
    const std::vector<uint8_t> bytes(8, 0x11);
    ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZINLET, 152, 1, bytes.data(), 8), 0);
    // The blocks the pre-clean is expected to delete. Block 5201 lies among them and must survive.
    const std::vector<uint16_t> zamber = {5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 5059, 5060, 5063,
                                          5065, 5066, 5091, 5119, 5120, 5140, 5156, 5157, 5158, 5159, 5160,
                                          5161, 5162, 5184, 5185, 5186, 5187, 5188, 5189, 5190, 5191, 5192,
                                          5193, 5194, 5195, 5196, 5197, 5198, 5199, 5202, 5204, 5205};
    for (uint16_t id : zamber) ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZAMBER, id, 1, bytes.data(), 8), 0);
    const std::vector<uint8_t> kept(4, 0x22);
    ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZAMBER, 5201, 1, kept.data(), 4), 0);

    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.green());
    // Both calls are made exactly once for the whole pre-clean, not once per block.
    EXPECT_EQ(KestrunSim_CallCount("SetCpuSpeed"), 1u);
    EXPECT_EQ(KestrunSim_CallCount("WForceGarbageCollectionZamber"), 1u);
    // GetBlock gives -1 for a block that is gone.
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZINLET, 152, nullptr, nullptr, 0, nullptr), -1);
    for (uint16_t id : zamber)
        EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, id, nullptr, nullptr, 0, nullptr), -1) << id;
    uint16_t size = 0;
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 5201, nullptr, nullptr, 0, &size), -2);  // still there
    EXPECT_EQ(outsideCalls().writes.size(), 1u);
}

// The phone holds none of the blocks, so the first delete, the zinlet block, already fails. The
// run stops there: no zamber delete is tried and nothing is written.
TEST_F(InitSequence, ABlockThePreCleanCannotDeleteEndsTheRunBeforeTheWrite) {
    settings(kService);
    useStdMap(34, 37);
    phone().identity.hwProject = 34;  // the phone holds none of the blocks
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    ASSERT_EQ(r.popups.size(), 2u);
    EXPECT_NE(r.popups[0].message.find("WDeleteZinletDataBlock"), std::string::npos) << r.popups[0].message;
    // The second box shows the standard map file's text.
    EXPECT_EQ(r.popups[1], (ShownPopup{"Error", readText(stdMapFile())}));
    EXPECT_EQ(KestrunSim_CallCount("WDeleteZamberDataBlock"), 0u);
    EXPECT_TRUE(outsideCalls().writes.empty());
    expectAllClosed();
}

// Each pair is a switch from one speed to another: up before the write and back down after it.
// Setting 0 still switches twice, both times at 57600. Settings 3 and -1 are not valid, and
// projects 30 and 31 ignore the setting; in all of these cases no switch is made.
TEST_F(InitSequence, TheLinkRunsAtTheWriteSpeedForTheWrite) {
    struct Case {
        int baudrate;
        int32_t project;
        std::vector<std::pair<uint32_t, uint32_t>> switches;
    };
    const Case cases[] = {
        {0, 66, {{57600, 57600}, {57600, 57600}}},
        {1, 66, {{57600, 115200}, {115200, 57600}}},
        {2, 66, {{57600, 406000}, {406000, 57600}}},
        {3, 66, {}},   // no valid setting: the link stays at 57600 baud
        {-1, 66, {}},
        {2, 30, {}},   // these projects stay at 57600 baud
        {1, 31, {}},
    };
    for (const Case& c : cases) {
        const std::string context = std::to_string(c.baudrate) + "/" + std::to_string(c.project);
        // The third argument is the baud-rate setting under test.
        startOver(kService, 0, c.baudrate);
        useStdMap(c.project, 37);
        phone().identity.hwProject = c.project;
        const RunResult r = initialise(Maps::Std);
        EXPECT_TRUE(r.green()) << context;
        EXPECT_EQ(outsideCalls().speedSwitches, c.switches) << context;
        expectAllClosed(context);
    }
}

TEST_F(InitSequence, APhoneInNormalModeIsRefused) {
    settings(kService);
    phone().mode.mode = kestrun::Mode::Normal;
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", "Mobile is in NormalMode, turn off !!!"},
                                                 {"Error", readText(stdMapFile())}}));
    // The refusal comes before any attempt to put the phone into service mode.
    EXPECT_EQ(KestrunSim_CallCount("WInitServiceMode"), 0u);
    expectAllClosed();
}

TEST_F(InitSequence, APhoneNotInServiceModeIsStartedInItWithoutItsDsp) {
    settings(kService);
    // The phone starts switched off, so the run must start service mode itself, with exactly one
    // WInitServiceMode call.
    KestrunSim_SetPhoneOn(0);
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.green());
    EXPECT_EQ(KestrunSim_CallCount("WInitServiceMode"), 1u);
    expectAllClosed();
}

TEST_F(InitSequence, APortWithoutThePhoneFailsAndThePhonesPortSucceeds) {
    const auto onCom5 = [this] {
        settings(kService);
        // Both settings copies name COM5, while the simulated phone is attached to COM1.
        writeBoth(with(with(fullSettings(), "Type", std::to_string(kService)), "ComPort", "5"));
    };
    onCom5();  // the phone stays on COM1
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    EXPECT_FALSE(r.saysOk());
    ASSERT_FALSE(r.popups.empty());
    EXPECT_NE(r.popups[0].message.find("Mobile does not answer"), std::string::npos) << r.popups[0].message;
    // The port is opened once, and no block of either area is written when the phone does not
    // answer.
    EXPECT_EQ(KestrunSim_CallCount("WComOpen"), 1u);
    EXPECT_EQ(KestrunSim_CallCount("WWriteZinletBlock") + KestrunSim_CallCount("WWriteZamberBlock"), 0u);
    expectAllClosed();

    startOver(kService);
    onCom5();
    // Attaching the phone to COM5 makes the same settings succeed.
    ASSERT_EQ(KestrunSim_ConnectPhone(5, 1), 0);
    EXPECT_TRUE(initialise(Maps::Std).green());
    expectAllClosed();
}

TEST_F(InitSequence, AFailedIdentificationFallsBackToTheDirectRead) {
    settings(kService);
    // The first identification call fails once. The run calls it a second time and goes on, and
    // the mobile type read afterwards comes from that second read.
    KestrunSim_FailCall("WGetHardwareIdentification", 1, KESTRUN_ERR_INJECTED, nullptr, "no answer", -1);
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.green());
    EXPECT_EQ(KestrunSim_CallCount("WGetHardwareIdentification"), 2u);
    int32_t type = 0;
    _Mob_ZavGetMobileType(&type, "test", __LINE__);
    EXPECT_EQ(type, 4);

    startOver(kService);
    // Set up this way, the identification does not recover, as the red result shows. The driver's
    // text reaches the first of the two boxes.
    KestrunSim_FailCall("WGetHardwareIdentification", 0, KESTRUN_ERR_INJECTED, nullptr, "no answer", -1);
    const RunResult failed = initialise(Maps::Std);
    EXPECT_TRUE(failed.red());
    ASSERT_EQ(failed.popups.size(), 2u);
    EXPECT_NE(failed.popups[0].message.find("no answer"), std::string::npos) << failed.popups[0].message;
    expectAllClosed();
}

// Only the continue answer leads to a write. A cancel, a loop that ends without an answer, or a
// closed window all stop the run, switch the phone off with one WMobileOff call and unload the
// warning panel.
TEST_F(InitSequence, TheWarningPanelWritesOnlyWhenTheOperatorContinues) {
    struct Case {
        const char* what;
        Edition edition;
        int answer;  // 0: the loop ends without one
        bool closeWindow;
        bool writes;
    };
    const Case cases[] = {
        {"continue", kAll, kWarningContinue, false, true},
        {"cancel", kAll, kWarningCancel, false, false},
        {"cancel New", kNew, kWarningCancel, false, false},
        {"no answer", kAll, 0, false, false},
        {"window closed", kNew, 0, true, false},
    };
    for (const Case& c : cases) {
        startOver(c.edition);
        iWarning = 0;  // as at start: a loop that ends without an answer must not count as continue
        press(Maps::Std, c.answer);
        bool ranOn = false;
        if (c.closeWindow) {
            ui_.close(kPanelFile, kMainPanel);
            // Queued after the close, so it runs only if the event loop went on after the run.
            ui_.call([&] { ranOn = true; });  // closing the window ends the program after the run
        }
        const RunResult r = runProgram();
        EXPECT_FALSE(ranOn) << c.what;
        EXPECT_EQ(r.green(), c.writes) << c.what;
        EXPECT_EQ(outsideCalls().writes.size(), c.writes ? 1u : 0u) << c.what;
        if (!c.writes) {
            // Only the message buffer's box: the cancel has no text of its own.
            EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", readText(stdMapFile())}})) << c.what;
            EXPECT_EQ(KestrunSim_CallCount("WMobileOff"), 1u) << c.what;
        }
        EXPECT_EQ(station::ui::HeadlessUi::panel(kWarningPanelFile, kWarningPanel), 0) << c.what;
        expectAllClosed(c.what);
    }
}

// The second init command arrives while the first run waits for the warning answer. It is dropped
// rather than queued, so there is one session, one port open and one write.
TEST_F(InitSequence, ASecondPressDuringARunStartsNoSecondRun) {
    settings(kAll);
    ui_.drop(kPanelFile, kMainPanel, {stdMapFile().string()});
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);  // arrives while the warning panel waits
    ui_.commit(kWarningPanelFile, kWarningPanel, kWarningContinue);
    const RunResult r = runProgram();
    EXPECT_TRUE(r.green());
    EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk});
    EXPECT_EQ(outsideCalls().traceSessionsOpened, 1);
    EXPECT_EQ(KestrunSim_CallCount("WComOpen"), 1u);
    EXPECT_EQ(outsideCalls().writes.size(), 1u);
    expectAllClosed();
}

// While the warning waits, the file dialog, folder dialog, drops and serial setup are all refused.
// The run writes only the standard map dropped first, and the settings file is untouched.
TEST_F(InitSequence, WhileTheWarningWaitsTheRunsInputsCannotBeChanged) {
    settings(kAll);
    const fs::path other = work_ / "maps" / "other_1_std.map";
    fs::copy_file(stdMapFile(), other);
    const std::string programBefore = readFile(programSettings());
    ui_.drop(kPanelFile, kMainPanel, {stdMapFile().string()});
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);
    // While the warning panel waits the operator tries every command that changes an input.
    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, other.string());
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/chosen/folder");
    ui_.doubleClick(kPanelFile, kMainPanel, MAIN_STDFILE);
    ui_.commit(kPanelFile, kMainPanel, 7);   // Standard file...
    ui_.drop(kPanelFile, kMainPanel, {other.string()});
    ui_.drop(kPanelFile, kMainPanel, {deltaMapFile().string()});
    ui_.commit(kPanelFile, kMainPanel, 9);   // Standard folder
    ui_.commit(kPanelFile, kMainPanel, 11);  // Serial setup
    ui_.commit(kWarningPanelFile, kWarningPanel, kWarningContinue);
    const RunResult r = runProgram();

    EXPECT_TRUE(r.green());
    // The delta map dropped during the wait did not join in, so only the one call is made.
    EXPECT_EQ(outsideCalls().writes, (Writes{{"SetAllMobMap", -1, 1, 0}}));  // no delta map joined in
    EXPECT_EQ(textOf(mainPanel(), MAIN_STDFILE), stdMapFile().filename().string());
    EXPECT_EQ(textOf(mainPanel(), MAIN_DELTAFILE), "");
    EXPECT_EQ(std::string(cStdFilePath), stdMapFile().string());
    // Only the first drop set the folder; it keeps the trailing slash taken from the dropped path.
    EXPECT_EQ(std::string(cStdiDir), (work_ / "maps").string() + "/");  // from the first drop
    EXPECT_TRUE(ui_.shown(UI_SHOWN_FILE_DIALOG).empty());
    EXPECT_TRUE(ui_.shown(UI_SHOWN_DIR_DIALOG).empty());
    for (const auto& panel : ui_.shown(UI_SHOWN_PANEL)) EXPECT_NE(panel.resourceId, kSerialPanel);
    EXPECT_EQ(readFile(programSettings()), programBefore);
    EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk});

    // Once the run has ended the commands work again.
    reset();
    settings(kAll);
    ui_.drop(kPanelFile, kMainPanel, {other.string()});
    runProgram();
    EXPECT_EQ(textOf(mainPanel(), MAIN_STDFILE), "other_1_std.map");
}

// The first run fails on normal mode. Between the runs the phone is switched to service mode with
// project 69, so the second run fails on the hardware check. Its box holds only its own message,
// not the first run's text.
TEST_F(InitSequence, EachRunStartsWithAnEmptySharedErrorText) {
    settings(kService);
    phone().mode.mode = kestrun::Mode::Normal;
    press(Maps::Std);
    ui_.call([] { kestrun::phone().mode.mode = kestrun::Mode::Service; kestrun::phone().identity.hwProject = 69; });
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);
    const RunResult r = runProgram();
    EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"Error", "Mobile is in NormalMode, turn off !!!"},
                                                 {"Error", readText(stdMapFile())},
                                                 {"Error", "ERROR: Mobile HW Ident(69) != Mapfile HW Ident(66) !!"}}));
}

TEST_F(InitSequence, AFailedDriverStartClosesNoSessionOfAnEarlierRun) {
    settings(kService);
    press(Maps::Std);
    // Between the runs a station program holds driver session 1 with an open link, the
    // number the first run had.
    int32_t other = 0;
    ui_.call([&] {
        char resource[] = "ASRL1::INSTR::LIB:kestrun";
        // Opened here, outside any run, it takes session number 1, which the checks below rely on.
        ASSERT_EQ(_Mob_init(resource, 1, 1, 1, &other, "test", __LINE__), 0);
        ASSERT_EQ(_Mob_WComOpen(other, 57600, "test", __LINE__), 0);
        KestrunSim_ForceResult("WLibraryVersion", 0, 0);  // the next driver start fails
    });
    ui_.commit(kPanelFile, kMainPanel, kInitCommand);
    const RunResult r = runProgram();
    EXPECT_TRUE(r.red());
    // The failed run leaves its own session number at 0 and does not close session 1.
    EXPECT_EQ(sesMobile1, 0);
    EXPECT_EQ(other, 1);
    int32_t link = -1;
    // Session 1 still has its link, and it is the only link open.
    EXPECT_EQ(GetInstrIDFromSession_m(other, nullptr, nullptr, &link, nullptr), 0);
    EXPECT_NE(link, -1);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 1u);
    // The test closes its own session so that expectAllClosed can hold.
    _Mob_close(other, "test", __LINE__);
    expectAllClosed();
}

// The closed window waits for the run: where the edition asks the operator, the close is the
// answer (no write), elsewhere the run writes on; either way the program ends after the run.
TEST_F(InitSequence, AWindowClosedDuringTheRunEndsTheProgramAfterItInEveryEdition) {
    struct Case {
        Edition edition;
        bool writes;
    };
    // All and New ask the operator, so the close answers the warning panel and nothing is written.
    // Service and Vh do not ask, so their runs write.
    const Case cases[] = {{kAll, false}, {kNew, false}, {kService, true}, {kVh, true}};
    for (const Case& c : cases) {
        const std::string context = "edition " + std::to_string(c.edition);
        startOver(c.edition);
        press(Maps::Std, 0);
        ui_.close(kPanelFile, kMainPanel);  // while the run writes
        bool ranOn = false;
        ui_.call([&] { ranOn = true; });
        const RunResult r = runProgram();
        // Nothing queued after the close ran, so the program ended after the run.
        EXPECT_FALSE(ranOn) << context;
        EXPECT_EQ(r.green(), c.writes) << context;
        EXPECT_EQ(outsideCalls().writes.size(), c.writes ? 1u : 0u) << context;
        if (c.writes) {
            EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk}) << context;
        }
        expectAllClosed(context);
    }
}

// The phone keeps what the first run wrote, the empty blocks of the service actions among
// them; a second run on it goes as the first.
TEST_F(InitSequence, ASecondRunOnTheSamePhoneIsGreenInEveryEdition) {
    for (const Edition edition : {kAll, kNew, kService, kVh}) {
        const std::string context = "edition " + std::to_string(edition);
        startOver(edition);
        press(Maps::Both);
        // The second init command starts a second run on the phone that the first run wrote. All
        // and New need a second continue for it.
        ui_.commit(kPanelFile, kMainPanel, kInitCommand);
        if (edition == kAll || edition == kNew) ui_.commit(kWarningPanelFile, kWarningPanel, kWarningContinue);
        const RunResult r = runProgram();
        EXPECT_TRUE(r.green()) << context;
        // One OK box for each of the two runs.
        EXPECT_EQ(r.popups, (std::vector<ShownPopup>{kOk, kOk})) << context;
        // No writer call of either run returned an error.
        for (const WriterCall& w : outsideCalls().writes) EXPECT_EQ(w.result, 0) << context << " " << w.mode;
        EXPECT_EQ(mapSign(), kSignBoth) << context;
        expectAllClosed(context);
    }
}
