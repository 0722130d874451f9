// Light, tone, vibration and vibration-assembled operations: their quirks (what every
// operation shares is in contract/rows_signals.cpp): values without a name reach the phone,
// the vibration motors of the models are kept apart, the H73N flag lives in ZINLET.

#include "halvar_signals.h"
#include "kestrun_call_log.hpp"
#include "peripherals_test_support.hpp"

#include <functional>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

using kestrun::VibraModel;

// An empty fixture grouping the signal tests.
class SignalOps : public DriverFixture {};

TEST_F(SignalOps, EnumerationValuesWithoutANameReachThePhoneWhichRefusesThem) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        // The name the phone's log uses for the call, for counting and for reading its last entry.
        const char* outside;
        std::function<int32_t()> call;
        std::string callText;
        std::string reached;  // the call as the phone's log shows it
    };
    const std::vector<Case> cases = {
        {"WControlLight", [&] { return _Mob_WControlLight(s, 0, 10, kFile, kLine); },
         "Mob_WControlLight( Handle=1(COM1), eLightControl=0(undefined!), Brightness=10 ) Sess=1", "WControlLight(1, 0, 10)"},
        {"WControlLight", [&] { return _Mob_WControlLight(s, 7, 10, kFile, kLine); },
         "Mob_WControlLight( Handle=1(COM1), eLightControl=7(not supported), Brightness=10 ) Sess=1", "WControlLight(1, 7, 10)"},
        {"WPlayTone", [&] { return _Mob_WPlayTone(s, 61, TON_FIX, Volume0, kFile, kLine); },
         "Mob_WPlayTone( Handle=1(COM1), eTonArt=61(undefined!), eTonFolge=0(TON_FIX), eVolume=0(Volume0) ) Sess=1", "WPlayTone(1, 61, 0, 0)"},
        {"WPlayTone", [&] { return _Mob_WPlayTone(s, 62, 6, 5, kFile, kLine); },
         "Mob_WPlayTone( Handle=1(COM1), eTonArt=62(not supported), eTonFolge=6(undefined!), eVolume=5(undefined!) ) Sess=1", "WPlayTone(1, 62, 6, 5)"},
        {"WPlayTone_OV", [&] { return _Mob_WPlayTone_OV(s, 440, 9, kFile, kLine); },
         "Mob_WPlayTone_OV( Handle=1(COM1), wFrequency=440, eVolume=9(not supported) ) Sess=1", "WPlayTone_OV(1, 440, 9)"},
        {"WTestQ73VibraCall", [&] { return _Mob_WTestQ73VibraCall(s, 2, kFile, kLine); },
         "Mob_WTestQ73VibraCall( Handle=1(COM1), eState=2(undefined!) ) Sess=1", "WTestQ73VibraCall(1, 2)"},
        {"WWriteH73NIsVibraAssembledToZinlet", [&] { return _Mob_WWriteH73NIsVibraAssembledToZinlet(s, 0, kFile, kLine); },
         "Mob_WWriteH73NIsVibraAssembledToZinlet( Handle=1(COM1), IsAssembled=0(undefined!) ) Sess=1",
         "WWriteH73NIsVibraAssembledToZinlet(1, 0)"},
    };
    // Each case's call must be refused by the phone and not by the driver.
    for (const Case& c : cases) {
        // Labels each failure with the case's expected call text.
        SCOPED_TRACE(c.callText);
        // Counted before the call, so each case must add exactly one outside call of its own.
        const uint32_t before = KestrunSim_CallCount(c.outside);
        const Lines lines = captureLines([&] { EXPECT_EQ(c.call(), static_cast<int32_t>(MOB_ERR_LIBRARY)); });
        EXPECT_EQ(lines.at(0), callLine(c.callText));
        EXPECT_EQ(KestrunSim_CallCount(c.outside), before + 1);
        EXPECT_EQ(kestrun::lastCall(c.outside), c.reached);
        // The phone rejected the parameter, which is why the driver returned MOB_ERR_LIBRARY.
        EXPECT_EQ(lastPhoneError(), KESTRUN_ERR_PARAMETER);
    }
    // The refused write of 0 left no H73N flag stored.
    EXPECT_FALSE(peripherals().signals.h73nZinletAssembled.has_value());
}

TEST_F(SignalOps, PwmTestSwitchesOnlyItsOwnMotor) {
    const int32_t s = openLinkedSession(1);
    // Both motors start on, so a change to the wrong one would show.
    peripherals().signals.vibraOf(VibraModel::J73) = On;
    peripherals().signals.vibraOf(VibraModel::J73PWM) = On;
    // Off is traced as eState=1(Off).
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestJ73VibraCallPWM(s, Off, kFile, kLine), 0); });
    EXPECT_EQ(lines.at(0), callLine("Mob_WTestJ73VibraCallPWM( Handle=1(COM1), eState=1(Off) ) Sess=1"));
    // Only the PWM motor went off; the plain J73 motor stays on.
    EXPECT_EQ(peripherals().signals.vibraOf(VibraModel::J73PWM), Off);
    EXPECT_EQ(peripherals().signals.vibraOf(VibraModel::J73), On);
}

TEST_F(SignalOps, H73NFlagIsReadBackFromZinletAfterItIsWritten) {
    // Level 4, so a failure also writes a detail line with the phone's text and error number.
    const int32_t s = openLinkedSession(4);
    // Preset to 7, a value outside the table. A failed read leaves it, and the trace prints it as
    // not supported.
    int32_t assembled = 7;
    Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WReadH73NIsVibraAssembledFromZinlet(s, &assembled, kFile, kLine),
                  static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    EXPECT_EQ(lines.at(1), failureLine("Mob_WReadH73NIsVibraAssembledFromZinlet( *pIsAssembled=7(not supported) ) = 0xbffc19f7"));
    // Reading before any write fails because the flag is not yet in ZINLET.
    EXPECT_EQ(lines.at(2), detailLine("Flag not in ZINLET", static_cast<int>(KESTRUN_ERR_NOT_AVAILABLE)));

    // Writing stores the flag in ZINLET, so the next read succeeds.
    captureLines([&] { EXPECT_EQ(_Mob_WWriteH73NIsVibraAssembledToZinlet(s, VibraIsNotAssembled, kFile, kLine), 0); });
    lines = captureLines([&] { EXPECT_EQ(_Mob_WReadH73NIsVibraAssembledFromZinlet(s, &assembled, kFile, kLine), 0); });
    // The value read back is the one just written.
    EXPECT_EQ(assembled, VibraIsNotAssembled);
    EXPECT_EQ(lines.at(1), successLine("Mob_WReadH73NIsVibraAssembledFromZinlet( *pIsAssembled=2(VibraIsNotAssembled) ) = 0"));
}

TEST_F(SignalOps, FlagQueryWithoutItsVariableMakesNoCall) {
    const int32_t s = openLinkedSession(1);
    const Lines lines = captureLines([&] {
        // A null variable is refused without calling the phone.
        EXPECT_EQ(_Mob_WIsH73VibraAssembled(s, nullptr, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    // The missing variable prints as 0 with the text "undefined!".
    EXPECT_EQ(lines.at(1), failureLine("Mob_WIsH73VibraAssembled( *pIsAssembled=0(undefined!) ) = 0xbffc19f7"));
    EXPECT_EQ(KestrunSim_CallCount("WIsH73VibraAssembled"), 0u);
}

}  // namespace
}  // namespace halvar::test
