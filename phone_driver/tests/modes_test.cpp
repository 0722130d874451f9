// Service mode, power and mode switches, RCCP, test and manufacture modes: their quirks (what
// every operation shares, and the mode each switches to, is in contract/rows_modes.cpp).

#include "driver_fixture.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <functional>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

using kestrun::Mode;

// Drives the service-mode test, the service-mode starts, ignition, manufacture mode, power
// switches, pings and the RCCP test against the simulated phone, whose mode state phoneMode()
// exposes. Some tests set that state directly and check the operation's status, out-argument and
// trace lines. Others run power sequences with Delay between calls, letting the simulated phone's
// boot and switch-off times pass. A failing service-mode test keeps the caller's value, and
// enumeration values outside their tables are traced but still passed to the library.
class ModeOps : public DriverFixture {
protected:
    static kestrun::ModeState& phoneMode() { return kestrun::phone().mode; }
};

// A freshly linked phone answers 0(ServiceMode); after the mode is set to Normal, the next answer
// is 1(NormalMode).
TEST_F(ModeOps, TestServiceModeReportsTheMode) {
    const int32_t s = openLinkedSession(1);
    int32_t mode = -1;
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 30), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WTestServiceMode( Handle=1(COM1), &peMode, ) Sess=1", 30),
                            successLine("Mob_WTestServiceMode( *peMode=0(ServiceMode) ) = 0")}));
    phoneMode().mode = Mode::Normal;
    lines = captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 31), 0); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WTestServiceMode( *peMode=1(NormalMode) ) = 0"));
}

// A switched-off phone fails with MOB_ERR_LIBRARY, keeps the caller's 2 and adds a detail line to
// the trace.
TEST_F(ModeOps, TestServiceModeOfASilentPhoneFailsAndKeepsTheCallersValue) {
    const int32_t s = openLinkedSession(4);
    phoneMode().mode = Mode::Off;
    int32_t mode = 2;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 32), MOB_ERR_LIBRARY); });
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WTestServiceMode( Handle=1(COM1), &peMode, ) Sess=1", 32),
                            failureLine("Mob_WTestServiceMode( *peMode=2(undefined!) ) = 0xbffc19f7"),
                            detailLine("Mobile does not answer", 0x105)}));
}

// Without a link the handle traces as -1 but still names COM1, and the failure has no detail line.
// A null out-pointer also fails.
TEST_F(ModeOps, ClosedLinkTestShowsTheUnchangedValue) {
    const int32_t s = openSession(1);
    int32_t mode = 1;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 33), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WTestServiceMode( Handle=-1(COM1), &peMode, ) Sess=1", 33),
                            failureLine("Mob_WTestServiceMode( *peMode=1(NormalMode) ) = 0xbffc19f7")}));
    captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, nullptr, "main", 34), MOB_ERR_LIBRARY); });
}

// The forced result succeeds without writing, so the caller's 5 is kept and traced as not
// supported instead of being rejected.
TEST_F(ModeOps, AnswerOutsideTheEnumerationIsNotJudged) {
    const int32_t s = openLinkedSession(1);
    KestrunSim_ForceResult("WTestServiceMode", 1, 1);  // answers yes, leaves the value
    int32_t mode = 5;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 35), 0); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WTestServiceMode( *peMode=5(not supported) ) = 0"));
}

// Each value lies outside its table, yet the library is called once and refuses it. Ignition
// traces 2 as undefined and 9 as not supported, while manufacture mode prints its raw value.
TEST_F(ModeOps, EnumerationValuesOutsideTheirTablesArePassedOn) {
    const int32_t s = openLinkedSession(1);
    const struct {
        const char* outside;
        std::function<int32_t()> run;
        std::string call;
    } cases[] = {
        {"WInitServiceMode", [&] { return _Mob_WInitServiceMode(s, 2, 0, "main", 40); },
         "Mob_WInitServiceMode( Handle=1(COM1), eBootflag=2(undefined!), wDelayTime=0 ) Sess=1"},
        {"WInitServiceModeFast", [&] { return _Mob_WInitServiceModeFast(s, 7, 0, "main", 40); },
         "Mob_WInitServiceModeFast( Handle=1(COM1), eBootflag=7(not supported), wDelayTime=0 ) Sess=1"},
        {"WControlIgnition", [&] { return _Mob_WControlIgnition(s, 2, "main", 40); },
         "Mob_WControlIgnition( Handle=1(COM1), eIgnition=2 (undefined), ) Sess=1"},
        {"WSetManufactureMode", [&] { return _Mob_WSetManufactureMode(s, -1, "main", 40); },
         "Mob_WSetManufactureMode( Handle=1(COM1), bMode=-1 ) Sess=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outside);
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = c.run(); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY);  // the simulated phone refuses them
        EXPECT_EQ(lines.at(0), callLineAt(c.call, 40));
        EXPECT_EQ(KestrunSim_CallCount(c.outside), 1u);
    }
    const Lines lines = captureLines([&] { _Mob_WControlIgnition(s, 9, "main", 41); });
    EXPECT_EQ(lines.at(0), callLineAt("Mob_WControlIgnition( Handle=1(COM1), eIgnition=9 (not supported), ) Sess=1", 41));
}

// Nothing stops a second switch-off, and both calls reach the library.
TEST_F(ModeOps, SwitchingOffTwiceCallsTwice) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WMobileOff(s, "main", 1), 0);
    EXPECT_EQ(_Mob_WMobileOff(s, "main", 2), 0);
    EXPECT_EQ(KestrunSim_CallCount("WMobileOff"), 2u);
}

// The message is looked up by session and status and names the library call that failed.
TEST_F(ModeOps, RccpTestFailsOutsideRccpModeWithTheOutsideText) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WTestRCCPMode(s, "main", 1), MOB_ERR_LIBRARY);
    char message[MOB_MESSAGE_SIZE] = "";
    ASSERT_EQ(_Mob_errorMessage(s, MOB_ERR_LIBRARY, message), 0);
    EXPECT_STREQ(message, "WTestRCCPMode: Mobile is not in the required mode");
}

// Switched on, the phone answers in normal mode once it has booted.
TEST_F(ModeOps, PhoneSwitchedOnAnswersAfterItsBootTime) {
    const int32_t s = openLinkedSession(0);
    ASSERT_EQ(_Mob_WMobileOff(s, "main", 1), 0);
    // When off the phone does not answer, and right after switch-on it still does not until
    // bootSeconds have passed.
    EXPECT_EQ(_Mob_WPingMobileFast(s, "main", 2), MOB_ERR_LIBRARY);
    ASSERT_EQ(_Mob_WMobileOn(s, "main", 3), 0);
    EXPECT_EQ(_Mob_WPingMobileFast(s, "main", 4), MOB_ERR_LIBRARY);
    Delay(phoneMode().bootSeconds);
    EXPECT_EQ(_Mob_WPingMobileFast(s, "main", 5), 0);
    int32_t mode = -1;
    EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 6), 0);
    EXPECT_EQ(mode, NormalMode);
    // Starting service mode from normal mode is refused.
    EXPECT_EQ(_Mob_WInitServiceMode(s, DoNotBootDSP, 0, "main", 7), MOB_ERR_LIBRARY);
}

// The map program's start: a phone that does not answer the test is started in service mode.
TEST_F(ModeOps, PhoneSwitchedOffIsStartedInServiceMode) {
    const int32_t s = openLinkedSession(0);
    phoneMode().mode = Mode::Off;
    int32_t mode = -1;
    EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 1), MOB_ERR_LIBRARY);
    // DoNotBootDSP leaves dspBooted false, and two seconds later the phone answers in service
    // mode.
    ASSERT_EQ(_Mob_WInitServiceMode(s, DoNotBootDSP, 0, "main", 2), 0);
    EXPECT_FALSE(phoneMode().dspBooted);
    Delay(2.0);
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 3), 0);
    EXPECT_EQ(_Mob_WTestServiceMode(s, &mode, "main", 4), 0);
    EXPECT_EQ(mode, ServiceMode);
}

// The power cycle of the customer-data deletion, with its polls, ends in service mode.
TEST_F(ModeOps, PowerCycleOfTheCustomerDataDeletion) {
    const int32_t s = openLinkedSession(0);
    // Pings fast until the answer state matches, pausing after each miss, and returns false once
    // all tries are used; for example, 141 tries at 0.1 s allow about 14 s of pauses.
    const auto pingUntil = [&](bool answering, int tries, double pause) {
        for (int i = 0; i < tries; ++i) {
            if ((_Mob_WPingMobileFast(s, "main", 1) == 0) == answering) return true;
            Delay(pause);
        }
        return false;
    };
    ASSERT_EQ(_Mob_WMobileOff(s, "main", 1), 0);
    EXPECT_TRUE(pingUntil(false, 141, 0.1));
    Delay(1.0);
    ASSERT_EQ(_Mob_WMobileOn(s, "main", 2), 0);
    Delay(5.0);
    EXPECT_TRUE(pingUntil(true, 31, 0.3));
    Delay(1.0);
    ASSERT_EQ(_Mob_WMobileOff(s, "main", 3), 0);
    Delay(1.0);
    EXPECT_TRUE(pingUntil(false, 141, 0.25));
    int32_t mode = -1;
    // After the second switch-off the service-mode test must fail before service mode is started.
    EXPECT_NE(_Mob_WTestServiceMode(s, &mode, "main", 4), 0);
    ASSERT_EQ(_Mob_WInitServiceMode(s, DoNotBootDSP, 0, "main", 5), 0);
    Delay(1.25);
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 6), 0);
}

}  // namespace
}  // namespace halvar::test
