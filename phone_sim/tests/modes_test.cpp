// Power, operating modes, CPU speed, link debugging and registry of the simulated phone.

#include "sim_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using kestrun::Mode;

// Fixture helpers. answers() pings the phone. testedMode() returns -1 when the mode test itself
// fails, which keeps a failure apart from service mode, which reads 0.
class PhoneModes : public SimulatedPhone {
protected:
    bool answers() { return WPingMobile(handle) != 0; }
    int32_t testedMode() {
        int32_t mode = -1;
        return WTestServiceMode(handle, &mode) != 0 ? mode : -1;
    }
};

TEST_F(PhoneModes, DefaultPhoneAnswersInServiceMode) {
    EXPECT_TRUE(answers());
    EXPECT_EQ(testedMode(), 0);
}

TEST_F(PhoneModes, SwitchedOffPhoneStopsAnsweringAndFailsTheModeTest) {
    ASSERT_NE(WMobileOff(handle), 0);
    EXPECT_FALSE(answers());
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
    int32_t mode = 7;
    // A failed mode test leaves the caller's value, 7 here, untouched.
    EXPECT_EQ(WTestServiceMode(handle, &mode), 0);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
}

TEST_F(PhoneModes, SwitchedOnPhoneAnswersInNormalModeAfterItsBootTime) {
    ASSERT_NE(WMobileOff(handle), 0);
    ASSERT_NE(WMobileOn(handle), 0);
    EXPECT_FALSE(answers());
    // After switch-on, the phone answers only once its full bootSeconds have passed. It then
    // reports mode 1, normal.
    Delay(phone().mode.bootSeconds - 0.1);
    EXPECT_FALSE(answers());
    Delay(0.1);
    EXPECT_TRUE(answers());
    EXPECT_EQ(testedMode(), 1);
}

TEST_F(PhoneModes, EverySwitchOnBootsAndRepeatedSwitchesChangeNothing) {
    // Switching off twice, or switching on a phone that is already running, succeeds and changes
    // nothing. Each switch-on function ends in normal mode once the boot time has passed.
    for (auto switchOn : {WMobileOn, WMobileOnTDMA, WMobOn}) {
        ASSERT_NE(WMobileOff(handle), 0);
        ASSERT_NE(WMobileOff(handle), 0);
        ASSERT_NE(switchOn(handle), 0);
        Delay(phone().mode.bootSeconds);
        ASSERT_NE(switchOn(handle), 0);
        EXPECT_TRUE(answers());
        EXPECT_EQ(phone().mode.mode, Mode::Normal);
    }
    // After WKillMobile the phone stops answering.
    ASSERT_NE(WKillMobile(handle), 0);
    EXPECT_FALSE(answers());
}

TEST_F(PhoneModes, ControlSwitchOnAnswersAtOnceEvenWhileBooting) {
    ASSERT_NE(WMobileOff(handle), 0);
    ASSERT_NE(WMobileOn(handle), 0);
    // The control switch-on ends a boot still in progress and leaves the phone in service mode
    // (0).
    KestrunSim_SetPhoneOn(1);
    EXPECT_TRUE(answers());
    EXPECT_EQ(testedMode(), 0);
    KestrunSim_SetPhoneOn(0);
    EXPECT_FALSE(answers());
}

TEST_F(PhoneModes, ServiceModeStartsFromOffAndAnswersAtOnce) {
    ASSERT_NE(WMobileOff(handle), 0);
    // Boot flag 1 starts service mode without booting the DSP. A second start with flag 0 boots
    // it.
    ASSERT_NE(WInitServiceMode(handle, 1, 0), 0);  // DoNotBootDSP
    EXPECT_TRUE(answers());
    EXPECT_EQ(testedMode(), 0);
    EXPECT_FALSE(phone().mode.dspBooted);
    ASSERT_NE(WInitServiceModeFast(handle, 0, 0), 0);  // again, booting the DSP
    EXPECT_TRUE(phone().mode.dspBooted);
}

TEST_F(PhoneModes, NormalModeRefusesTheServiceModeStart) {
    phone().mode.mode = Mode::Normal;
    // All four starts share the signature (handle, flag, int), so one loop covers them. Each is
    // refused in normal mode with KESTRUN_ERR_WRONG_MODE.
    for (auto start : {WInitServiceMode, WInitTdmaServiceMode, WInitServiceModeFast, WRestartSMI}) {
        EXPECT_EQ(start(handle, 1, 0), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_WRONG_MODE);
    }
    EXPECT_EQ(phone().mode.mode, Mode::Normal);
}

TEST_F(PhoneModes, ServiceModeStartRefusesABootFlagOutsideTheEnumeration) {
    // Only boot flags 0 and 1 are accepted, so 2 is a parameter error.
    EXPECT_EQ(WInitServiceMode(handle, 2, 0), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(PhoneModes, SwitchingOffForgetsTheWriteSpeed) {
    // The configure call moves both phone and link to 115200. Switching off returns the phone to
    // its default speed while the link stays at 115200, so the phone no longer answers until the
    // link is set back to 57600.
    ASSERT_NE(WMobileComConfigure(handle, 57600, 115200), 0);
    ASSERT_NE(WMobileOff(handle), 0);
    EXPECT_EQ(WInitServiceMode(handle, 1, 0), 0);  // the link still runs at 115200
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
    ASSERT_NE(WComConfigure(handle, 57600), 0);
    EXPECT_NE(WInitServiceMode(handle, 1, 0), 0);
}

// The power cycle that the map program runs when it deletes the customer data.
TEST_F(PhoneModes, PowerCycleEndsInServiceMode) {
    // A ping while off fails. After switch-on and a 5-second delay it answers. After the second
    // switch-off, the mode test fails, shown as -1, until service mode is started again.
    ASSERT_NE(WMobileOff(handle), 0);
    EXPECT_EQ(WPingMobileFast(handle), 0);
    Delay(1.0);
    ASSERT_NE(WMobileOn(handle), 0);
    Delay(5.0);
    EXPECT_NE(WPingMobileFast(handle), 0);
    Delay(1.0);
    ASSERT_NE(WMobileOff(handle), 0);
    Delay(1.0);
    EXPECT_EQ(WPingMobileFast(handle), 0);
    EXPECT_EQ(testedMode(), -1);
    ASSERT_NE(WInitServiceMode(handle, 1, 0), 0);
    Delay(1.25);
    EXPECT_NE(WPingMobile(handle), 0);
    EXPECT_EQ(testedMode(), 0);
}

// One row of the mode table: the mode set before the call, the call, whether it must succeed, and
// the mode that must follow.
struct Transition {
    const char* name;
    Mode from;
    std::function<int32_t(int32_t)> call;
    bool succeeds;
    Mode to;
};

TEST_F(PhoneModes, ModeSwitchTable) {
    // Rows of note: SMI in service mode succeeds and stays there. The three SMI-to-normal switches
    // also work from test and manufacture mode. Ignition with 0 boots a phone that is off into
    // normal mode, while ignition with 1 changes no mode.
    const Transition cases[] = {
        {"SMI from normal", Mode::Normal, WSwitchSMI, true, Mode::Service},
        {"SMI in service", Mode::Service, WSwitchSMI, true, Mode::Service},
        {"SMI in RCCP", Mode::Rccp, WSwitchSMI, false, Mode::Rccp},
        {"to normal", Mode::Service, WSwitchFromSMIToNormalMode, true, Mode::Normal},
        {"to GSM from test", Mode::Test, WSwitchFromSMIToGsmMode, true, Mode::Normal},
        {"to TDMA", Mode::Manufacture, WSwitchFromSMIToTdmaMode, true, Mode::Normal},
        {"to normal from normal", Mode::Normal, WSwitchFromSMIToNormalMode, false, Mode::Normal},
        {"restart SMI", Mode::Test, [](int32_t h) { return WRestartSMI(h, 0, 0); }, true, Mode::Service},
        {"RCCP", Mode::Normal, WSetRccpMode, true, Mode::Rccp},
        {"RCCP test in RCCP", Mode::Rccp, WTestRCCPMode, true, Mode::Rccp},
        {"RCCP test in service", Mode::Service, WTestRCCPMode, false, Mode::Service},
        {"test mode", Mode::Service, WEnableTestMode, true, Mode::Test},
        {"test mode in normal", Mode::Normal, WEnableTestMode, false, Mode::Normal},
        {"manufacture on", Mode::Service, [](int32_t h) { return WSetManufactureMode(h, 1); }, true, Mode::Manufacture},
        {"manufacture off", Mode::Manufacture, [](int32_t h) { return WSetManufactureMode(h, 0); }, true, Mode::Service},
        {"manufacture in normal", Mode::Normal, [](int32_t h) { return WSetManufactureMode(h, 1); }, false, Mode::Normal},
        {"ignition high when on", Mode::Service, [](int32_t h) { return WControlIgnition(h, 0); }, true, Mode::Service},
        {"ignition high when off", Mode::Off, [](int32_t h) { return WControlIgnition(h, 0); }, true, Mode::Normal},
        {"ignition low", Mode::Service, [](int32_t h) { return WControlIgnition(h, 1); }, true, Mode::Service},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(c.name);
        phone().mode.mode = c.from;
        // Success is any nonzero return, so the result is compared as a bool. A refusal must also
        // leave the mode as it was.
        EXPECT_EQ(c.call(handle) != 0, c.succeeds);
        if (!c.succeeds) {
            EXPECT_EQ(lastError(), KESTRUN_ERR_WRONG_MODE);
        }
        EXPECT_EQ(phone().mode.mode, c.to);
    }
}

TEST_F(PhoneModes, ValuesOutsideTheirRangeAreRefused) {
    // Ignition 2, manufacture mode -1 and CPU speed 4 are outside their ranges. CPU speed 3 is
    // accepted and stored.
    EXPECT_EQ(WControlIgnition(handle, 2), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(WSetManufactureMode(handle, -1), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(SetCpuSpeed(handle, 4), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_NE(SetCpuSpeed(handle, 3), 0);
    EXPECT_EQ(phone().setup.cpuSpeed, 3);
}

TEST_F(PhoneModes, EveryLinkFunctionRefusesAHandleThatIsNotOpen) {
    const std::function<int32_t(int32_t)> calls[] = {
        WMobileOn, WMobileOnTDMA, WMobOn, WMobileOff, WKillMobile, WSwitchSMI,
        WSwitchFromSMIToNormalMode, WSwitchFromSMIToGsmMode, WSwitchFromSMIToTdmaMode,
        WTestRCCPMode, WSetRccpMode, WEnableTestMode, WSetVUDMode, WSetComVUDMode,
        WInitAutoBauding, WComSopDebugging,
        [](int32_t h) { return WInitServiceMode(h, 1, 0); },
        [](int32_t h) { int32_t m = 0; return WTestServiceMode(h, &m); },
        [](int32_t h) { return WControlIgnition(h, 0); },
        [](int32_t h) { return SetCpuSpeed(h, 2); },
        [](int32_t h) { return WExecATCommand(h, "AT", 2, 0); },
        [](int32_t h) { return WComStartDebugging(h, "x.log"); },
        [](int32_t h) { return WEnableDebugEvents(h, 1); },
    };
    for (const auto& call : calls) {
        // The unopened handle, handle + 100, is refused by every call in the list, and the mode
        // stays at service.
        EXPECT_EQ(call(handle + 100), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_INVALID_HANDLE);
    }
    EXPECT_EQ(phone().mode.mode, Mode::Service);
}

TEST_F(PhoneModes, AutoBaudingMakesThePhoneTakeTheLinkSpeed) {
    // Once the link runs at 115200, the phone stops answering until auto-bauding makes it take the
    // link's speed.
    ASSERT_NE(WComConfigure(handle, 115200), 0);
    EXPECT_FALSE(answers());
    ASSERT_NE(WInitAutoBauding(handle), 0);
    EXPECT_TRUE(answers());
}

TEST_F(PhoneModes, AtCommandsAreReadWithinTheirSize) {
    // A size of 7 limits the read to "AT+CGMI", and the echo flag is stored. With size 0, both an
    // empty string and a 602-character one are refused.
    EXPECT_NE(WExecATCommand(handle, "AT+CGMI;junk", 7, 1), 0);
    EXPECT_EQ(phone().setup.lastAtCommand, "AT+CGMI");
    EXPECT_EQ(phone().setup.lastAtEcho, 1);
    EXPECT_EQ(WExecATCommand(handle, "", 0, 0), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(WExecATCommand(handle, nullptr, 0, 0), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
    const std::string tooLong = "AT" + std::string(600, 'X');
    EXPECT_EQ(WExecATCommand(handle, tooLong.c_str(), 0, 0), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

class LinkDebugging : public PhoneModes {
protected:
    // Each process gets its own folder under the temp path. Removing it first means files left by
    // an earlier run are not counted, and logs go to its "owned" subfolder.
    void SetUp() override {
        PhoneModes::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("kestrun_debug_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        phone().setup.debugging.folder = (root / "owned").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        PhoneModes::TearDown();
    }
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file);
        // Reads the whole file into a string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path root;
};

// Only the file name is kept from each given path, whether it is relative, parent-relative,
// absolute or uses backslashes. Each start and stop writes exactly these two lines into a file
// inside "owned".
TEST_F(LinkDebugging, WritesOnlyInsideItsOwnFolder) {
    const struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"trace.log", "trace.log"},
        {"../escape.log", "escape.log"},
        {"/tmp/elsewhere/abs.log", "abs.log"},
        {"C:\\temp\\win.log", "win.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ASSERT_NE(WComStartDebugging(handle, c.given), 0);
        ASSERT_NE(WComSopDebugging(handle), 0);
        EXPECT_EQ(contents(root / "owned" / c.written),
                  "link debugging started: handle " + std::to_string(handle) +
                      " COM1\nlink debugging stopped\n");
    }
    // Counting every regular file under root shows that only the four expected files exist, so
    // nothing was written outside "owned".
    EXPECT_FALSE(std::filesystem::exists(root / "escape.log"));
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) ++files;
    }
    EXPECT_EQ(files, std::size(cases));
}

TEST_F(LinkDebugging, RefusesNamesWithoutAFile) {
    // Names with no file part, including "a/..", are refused, and debugging stays inactive.
    for (const char* name : {"", ".", "..", "dir/", "a/.."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WComStartDebugging(handle, name), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    }
    EXPECT_EQ(WComStartDebugging(handle, nullptr), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
    EXPECT_FALSE(phone().setup.debugging.active);
}

TEST_F(LinkDebugging, DoesNotFollowASymbolicLinkInItsFolder) {
    std::filesystem::create_directories(root / "owned");
    std::ofstream(root / "target.txt") << "keep";
    // A symbolic link already inside the folder is refused with KESTRUN_ERR_FILE, and the file it
    // points to keeps its contents.
    std::filesystem::create_symlink(root / "target.txt", root / "owned" / "link.log");
    EXPECT_EQ(WComStartDebugging(handle, "link.log"), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_FILE);
    EXPECT_EQ(contents(root / "target.txt"), "keep");
}

TEST_F(LinkDebugging, StopWithoutStartSucceeds) {
    // Stopping when debugging was never started succeeds, and debug events can be switched on
    // independently.
    EXPECT_NE(WComSopDebugging(handle), 0);
    EXPECT_NE(WEnableDebugEvents(handle, 1), 0);
    EXPECT_TRUE(phone().setup.debugging.events);
}

// This plain test has no fixture, so it resets the simulator itself. The registry defaults are
// port 0, 57600 and card 0.
TEST(SerialPortRegistry, KeepsTheSettingInMemory) {
    KestrunSim_Reset();
    uint8_t port = 9;
    uint32_t baud = 9;
    int32_t card = 9;
    ASSERT_NE(WComReadRegistryEx(&port, &baud, &card), 0);
    EXPECT_EQ(port, 0);
    EXPECT_EQ(baud, 57600u);
    EXPECT_EQ(card, 0);

    ASSERT_NE(WComWriteRegistryEx(255, 115200, 3), 0);
    // The short form overwrites port and baud rate but keeps card 3 from the extended write.
    ASSERT_NE(WComWriteRegistry(4, 406000), 0);  // keeps the card type
    ASSERT_NE(WComReadRegistryEx(&port, &baud, &card), 0);
    EXPECT_EQ(port, 4);
    EXPECT_EQ(baud, 406000u);
    EXPECT_EQ(card, 3);

    // Card 4 and baud rate 12345 are refused, with different errors. The failed writes leave port
    // 4 in place.
    EXPECT_EQ(WComWriteRegistryEx(1, 57600, 4), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(WComWriteRegistry(1, 12345), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_BAUDRATE);
    EXPECT_EQ(WComReadRegistry(nullptr, &baud), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NULL_POINTER);
    ASSERT_NE(WComReadRegistry(&port, &baud), 0);
    EXPECT_EQ(port, 4);

    // Reset restores the registry defaults.
    KestrunSim_Reset();
    ASSERT_NE(WComReadRegistry(&port, &baud), 0);
    EXPECT_EQ(port, 0);
}

TEST(SupportedMobiles, DescriptorUnlessAFailureIsPlanned) {
    KestrunSim_Reset();
    const KestrunMobileTypeDescriptor* d = WGetSupportedMobiles();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->pszMobiles, "R73 W73 H73N J73 GR73 T75 F84PE_YBX F84PE_HIT");
    EXPECT_EQ(d->iCount, 8);
    // Only the second call returns null. The third returns the same descriptor pointer as the
    // first, and the final reset drops the plan.
    KestrunSim_FailCall("WGetSupportedMobiles", 2, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(WGetSupportedMobiles(), nullptr);
    EXPECT_EQ(WGetSupportedMobiles(), d);
    KestrunSim_Reset();
}

}  // namespace
