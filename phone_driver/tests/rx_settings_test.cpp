// Frequency control, channels, the ARFCN conversion, timing and the Conexant settings:
// enumeration texts of values outside their tables, what reaches the phone, the conversion's
// own result rule and the scenario table's dump (what every operation shares is in
// contract/rows_rx_calibration.cpp).

#include "guarded_bytes.hpp"
#include "halvar_rx_calibration.h"
#include "rx_test_support.hpp"

#include <string>
#include <vector>

namespace halvar::test {
namespace {

// An empty fixture over DriverFixture, so these tests are grouped under their own name and share
// its per-test setup.
class RxSettings : public DriverFixture {};

// ---- ARFCN conversion ----

TEST_F(RxSettings, TheConversionStoresWhatTheDriverGivesAndFailsOnlyOnMinusOne) {
    // Trace level 1 with no phone link opened; the conversion still calls the outside function, so
    // it does not depend on the link.
    openSession(1);
    // The expected call line: band 3 and band info 1 are printed with their table names, and the
    // ARFCN as a plain number.
    const std::string call = "Mob_WCalc_DR84_ARFCN2LinFreqIdx( nARFCN=600, eBandInfo=3(DCS_1800), Bandinfo=1(Dualband_1800) )";
    struct Case {
        int64_t forced;  // what the outside function answers; 0: its own answer
        int32_t stored;
        int32_t status;
    };
    // Counts the conversion calls made so far, so each forced answer lands on the call it is meant
    // for. For example, the second case forces -1 on call 2.
    uint32_t nthCall = 0;
    // Cases: 0 keeps the simulator's own answer, 88; -1 is stored and is the only answer that
    // turns the status into MOB_ERR_LIBRARY; -2 and -7 are stored as they come and the call still
    // reports success.
    for (const Case c : {Case{0, 88, 0}, Case{-1, -1, MOB_ERR_LIBRARY}, Case{-2, -2, 0}, Case{-7, -7, 0}}) {
        ++nthCall;
        if (c.forced != 0) KestrunSim_ForceResult("WCalc_DR84_ARFCN2LinFreqIdx", nthCall, c.forced);
        // Both variables start at values no case expects, so an untouched variable would be
        // caught.
        int32_t index = 1234;
        int32_t status = 1;
        // The index is written even when the call fails. The -1 case leaves -1 in it.
        const Lines lines = captureLines([&] { status = _Mob_WCalc_DR84_ARFCN2LinFreqIdx(600, 3, 1, &index, kFile, kLine); });
        EXPECT_EQ(index, c.stored) << c.forced;
        EXPECT_EQ(status, c.status) << c.forced;
        // The result line shows only the status, "= 0" or the failure text, and never the stored
        // index.
        const std::string answer = "Mob_WCalc_DR84_ARFCN2LinFreqIdx() = ";
        EXPECT_EQ(lines, (Lines{callLine(call), c.status == 0 ? successLine(answer + "0")
                                                                : failureLine(answer + "0xbffc19f7")}));
    }
    // The driver hands ARFCN, band and band info to the phone unchanged and in that order.
    EXPECT_EQ(kestrun::lastCall("WCalc_DR84_ARFCN2LinFreqIdx"), "WCalc_DR84_ARFCN2LinFreqIdx(600, 3, 1)");
}

TEST_F(RxSettings, TheConversionNeedsNoSessionAndRefusesOnlyAMissingResultVariable) {
    // Level 0 traces nothing, so the successful conversion below must leave no lines at all.
    openSession(0);
    int32_t index = 0;
    // The function takes no session argument; it runs with only a level-0 session open.
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WCalc_DR84_ARFCN2LinFreqIdx(975, 1, 0, &index, kFile, kLine), 0); });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(index, 0);  // E-GSM starts at 975

    // Reopens at level 1 so the refusal below is traced.
    openSession(1, 2);
    lines = captureLines([&] {
        // A null result pointer is refused with MOB_ERR_LIBRARY. Band 9 and band info 5 lie
        // outside their tables and only appear in the call line as not supported.
        EXPECT_EQ(_Mob_WCalc_DR84_ARFCN2LinFreqIdx(1, 9, 5, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WCalc_DR84_ARFCN2LinFreqIdx( nARFCN=1, eBandInfo=9(not supported), Bandinfo=5(not supported) )"),
                            failureLine("Mob_WCalc_DR84_ARFCN2LinFreqIdx() = 0xbffc19f7")}));
    // One call over the whole test: the first conversion's. The refused conversion added no
    // outside call.
    EXPECT_EQ(KestrunSim_CallCount("WCalc_DR84_ARFCN2LinFreqIdx"), 1u);
}

// ---- Channels ----

TEST_F(RxSettings, EnumerationsOutsideTheirTablesAreShownAndHandedOn) {
    // A linked session: number 1 on handle 1 (COM1), as the expected call lines show.
    const int32_t s = openLinkedSession(1);
    struct Case {
        // Each case pairs the driver call with its expected first trace line and the call text the
        // phone's log should show.
        std::function<int32_t()> call;
        std::string callText;
        std::string logged;
    };
    const Case cases[] = {
        {[&] { return _Mob_WSetBandWithChannel(s, 8, 1, 0, 0, 0, kFile, kLine); },
         "Mob_WSetBandWithChannel( Handle=1(COM1), eBandInfo=8(FirstInvalidBand), wChannel=1, eWhichSynth=0(RxTxCh),eLNA=0(LNALow), iDB=0 ) Sess=1",
         "WSetBandWithChannel(1, 8, 1, 0, 0, 0)"},
        {[&] { return _Mob_WSetBandWithChannel(s, 9, 1, 0, 0, 0, kFile, kLine); },
         "Mob_WSetBandWithChannel( Handle=1(COM1), eBandInfo=9(not supported), wChannel=1, eWhichSynth=0(RxTxCh),eLNA=0(LNALow), iDB=0 ) Sess=1",
         "WSetBandWithChannel(1, 9, 1, 0, 0, 0)"},
        {[&] { return _Mob_WSetChannelDurvix(s, 2, -1, 65535, -3, kFile, kLine); },
         "Mob_WSetChannelDurvix( Handle=1(COM1), eWhichSynth=2(undefined!),eLNA=-1(not supported), wChannel=65535, iDB=-3 ) Sess=1",
         "WSetChannelDurvix(1, 2, -1, 65535, -3)"},
        {[&] { return _Mob_WSetRXTXTiming(s, 12, kFile, kLine); },
         "Mob_WSetRXTXTiming( Handle=1(COM1), eServModeState=12(not supported) ) Sess=1", "WSetRXTXTiming(1, 12)"},
        {[&] { return _Mob_WSetRXTXTiming(s, -1, kFile, kLine); },
         "Mob_WSetRXTXTiming( Handle=1(COM1), eServModeState=-1(not supported) ) Sess=1", "WSetRXTXTiming(1, -1)"},
        {[&] { return _Mob_WSetIPCorrectionConexant(s, 2, kFile, kLine); },
         "Mob_WSetIPCorrectionConexant( Handle=1(COM1), bIP2OnOff=2(undefined!) ) Sess=1",
         "WSetIPCorrectionConexant(1, 2)"},
        {[&] { return _Mob_WSetIPCorrectionConexant(s, 7, kFile, kLine); },
         "Mob_WSetIPCorrectionConexant( Handle=1(COM1), bIP2OnOff=7(not supported) ) Sess=1",
         "WSetIPCorrectionConexant(1, 7)"},
    };
    // Every case is made on the same linked session, one after another.
    for (const Case& c : cases) {
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = c.call(); });
        // Only the call line is compared; each operation's result is checked through its status
        // instead.
        EXPECT_EQ(lines.at(0), callLine(c.callText));
        // The log key is the logged text up to its first '('. For example, "WSetRXTXTiming(1, 12)"
        // gives "WSetRXTXTiming".
        const std::string function = c.logged.substr(0, c.logged.find('('));
        // Values outside the tables, such as -1, 65535 and -3, reach the phone unchanged. The
        // driver does not filter them.
        EXPECT_EQ(kestrun::lastCall(function.c_str()), c.logged);
        // The phone knows the values of its tables only (band 8 included: none of its bands).
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.logged;
    }
}

TEST_F(RxSettings, TheNewAfcFunctionsWorkOnARegisterOfTheirOwn) {
    const int32_t s = openLinkedSession(1);
    // Kept apart so each reader's result can be checked separately.
    uint16_t plain = 0;
    uint16_t fresh = 0;
    // 65535 is the largest value a 16-bit AFC word holds.
    EXPECT_EQ(_Mob_WSetAFCNew(s, 65535, kFile, kLine), 0);
    // The plain reader still returns 2048 afterwards, so the new setter did not touch the register
    // the plain functions use.
    EXPECT_EQ(_Mob_WReadAFC(s, &plain, kFile, kLine), 0);
    // Only the new reader is captured; its second line is the result line.
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WReadAFCNew(s, &fresh, kFile, kLine), 0); });
    EXPECT_EQ(plain, 2048);
    EXPECT_EQ(lines.at(1), successLine("Mob_WReadAFCNew( *pwAFCValue=65535 ) = 0"));
    // The phone logs the setter as "WSetAfcNew", spelled differently from the driver's function
    // name.
    EXPECT_EQ(kestrun::lastCall("WSetAfcNew"), "WSetAfcNew(1, 65535)");
}

TEST_F(RxSettings, AnAfcReaderWithoutAVariableMakesNoCall) {
    const int32_t s = openLinkedSession(1);
    int32_t status = 0;
    // A null result pointer is refused before the phone is called.
    const Lines lines = captureLines([&] { status = _Mob_WReadAFC(s, nullptr, kFile, kLine); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    // With no variable given, the result line prints 0 for the value.
    EXPECT_EQ(lines.back(), failureLine("Mob_WReadAFC( *pwAFCValue=0 ) = 0xbffc19f7"));
    // No outside call was made, so the refusal happens in the driver.
    EXPECT_EQ(KestrunSim_CallCount("WReadAFC"), 0u);
}

// ---- Timing scenario ----

TEST_F(RxSettings, TheScenarioTableIsDumpedBeforeTheLinkTestAndReadNoFurtherThanItsLength) {
    // The table itself is not printed in the call line, only the reference "&dwTablePtr"; its
    // bytes follow as a dump.
    const std::string call = "Mob_WSetTimingScenario( Handle=1(COM1), wTableLen=25, &dwTablePtr) Sess=1";
    std::vector<uint8_t> bytes(25);
    // Bytes 0xC0 up to 0xD8, all different, so the dump's order and length can both be checked.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(0xC0 + i);
    // The dump prints ten bytes per line, with continuation lines indented under the first. 25
    // bytes give lines of 10, 10 and 5, and the closing brace follows the last byte.
    const Lines dump{infoLine("dwTable={ 0xc0 0xc1 0xc2 0xc3 0xc4 0xc5 0xc6 0xc7 0xc8 0xc9 "),
                     infoLine("          0xca 0xcb 0xcc 0xcd 0xce 0xcf 0xd0 0xd1 0xd2 0xd3 "),
                     infoLine("          0xd4 0xd5 0xd6 0xd7 0xd8 }")};
    // The same call runs once on a linked session and once on one whose link is closed.
    for (const bool linked : {true, false}) {
        // Resets between the two runs, so the closed run's check of an empty scenario is not
        // affected by the linked run.
        startOver();
        const int32_t s = linked ? openLinkedSession(3) : openSession(3);
        // The driver is given the 25 bytes through a GuardedBytes buffer rather than the vector.
        GuardedBytes table(bytes.data(), bytes.size());
        int32_t status = -1;
        const Lines lines = captureLines([&] {
            status = _Mob_WSetTimingScenario(s, 25, reinterpret_cast<const uint8_t*>(table.data()), kFile, kLine);
        });
        // A closed link changes the call line, which withClosedLink builds.
        Lines expected{linked ? callLine(call) : callLine(withClosedLink(call))};
        // The dump follows the call line in both runs, so it is written before the link test
        // decides the result.
        expected.insert(expected.end(), dump.begin(), dump.end());
        expected.push_back(linked ? successLine("Mob_WSetTimingScenario( ) = 0")
                                  : failureLine("Mob_WSetTimingScenario( ) = 0xbffc19f7"));
        EXPECT_EQ(lines, expected) << (linked ? "linked" : "closed");
        EXPECT_EQ(status, linked ? 0 : MOB_ERR_LIBRARY);
        // The phone stores the scenario only over a live link. The closed run leaves it empty.
        EXPECT_EQ(phoneRx().timing.scenario, linked ? bytes : std::vector<uint8_t>{});
    }
}

TEST_F(RxSettings, AnEmptyScenarioIsDumpedEmptyAndStillHandedOn) {
    const int32_t s = openLinkedSession(3);
    // A one-byte array passed with length 0: none of it may be dumped or sent.
    const uint8_t table[1] = {0x99};
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WSetTimingScenario(s, 0, table, kFile, kLine), 0); });
    // Length 0 dumps as empty braces.
    EXPECT_EQ(lines.at(1), infoLine("dwTable={ }"));
    // An empty table is still passed to the phone, with length 0 and an empty byte list.
    EXPECT_EQ(kestrun::lastCall("WSetTimingScenario"), "WSetTimingScenario(1, 0, [])");
}

TEST_F(RxSettings, TheCoefficientsAndActivationReachThePhoneInOrder) {
    const int32_t s = openLinkedSession(1);
    // Clears the log from opening the session, so only these three calls remain in it.
    KestrunSim_ClearCallLog();
    // 255 and 128 reach the phone unchanged as single-byte values.
    _Mob_WWriteIPCoefficientsConexantToZinlet(s, 0, 255, 1, 128, kFile, kLine);
    _Mob_WActivateTiming(s, kFile, kLine);
    _Mob_WSetConexantVCXOCapA(s, 255, kFile, kLine);
    // The log order matches the order of the driver calls.
    EXPECT_EQ(kestrun::loggedCalls(), (std::vector<std::string>{"WWriteIPCoefficientsConexantToZinlet(1, 0, 255, 1, 128)",
                                                                "WActivateTiming(1)", "WSetConexantVCXOCapA(1, 255)"}));
}

}  // namespace
}  // namespace halvar::test
