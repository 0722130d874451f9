// Display operations: their quirks (what every operation shares is in
// contract/rows_display.cpp): display type and state texts, the row width of the raw-write
// dump by mobile type and trace level, the row count of wHeight <= wY, and the pattern
// writer without a session.

#include "guarded_bytes.hpp"
#include "halvar_display.h"
#include "halvar_mobile_type.h"
#include "kestrun_call_log.hpp"
#include "mobile_type_fixture.hpp"
#include "peripherals_test_support.hpp"

#include <array>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

// No current mobile type at the start; the raw writes ask for it.
class DisplayOps : public MobileTypeFixture {};

// The dump of one row of 1, 2, ... width.
Lines oneRowDump(int width) {
    std::string first = "pbData={ ";
    // The first dump line always holds ten bytes, 1 to 10. Each value is below 16, so every one
    // gets the "0x0" prefix and one hex digit taken from the table by index.
    for (int i = 1; i <= 10; ++i) first += (i < 16 ? "0x0" : "0x") + std::string(1, "0123456789abcdef"[i]) + " ";
    std::string second = "         ";
    // The rest of the row, from byte 11 to width, goes on a second line. It is indented nine
    // spaces to line up under "pbData={ ". Because each byte is written as one hex digit after
    // "0x0", this only works for widths up to 15; the tests use 12 and 13.
    for (int i = 11; i <= width; ++i) second += "0x0" + std::string(1, "0123456789abcdef"[i]) + " ";
    return {infoLine(first), infoLine(second + "}")};
}

// The driver's module that makes the raw write's mobile-type query.
constexpr const char kOperationsModule[] = "mob_fctsZelmex";

// The call line of a one-row write at row 0 on the first session, which every width case expects
// first.
const std::string kWriteCall = "Mob_WWriteDisplay( Handle=1(COM1), wY=0, wHeight=1, &pbData ) Sess=1";

// ---- Display control ----

TEST_F(DisplayOps, DisplayTypeIsReturnedUnchangedWithTheTextOfItsSlot) {
    // At trace level 1 the call writes its call line and then its answer line, so lines.at(1) is
    // the answer that shows the type text.
    const int32_t s = openLinkedSession(1);
    struct Case {
        uint8_t type;
        const char* text;
    };
    // Types 8 and 36 have names. 37 is a slot without a name and shows "undefined!". 38 and 255
    // show "not supported".
    for (const Case c : {Case{8, "HYUNDAI_SAMSUNG_KS0724"}, Case{36, "SAMSUNG_S6B1400X"},
                         Case{37, "undefined!"}, Case{38, "not supported"}, Case{255, "not supported"}}) {
        // The type is set on the simulated phone before each call, so the value read back can only
        // come from the phone.
        peripherals().display.q73DisplayType = c.type;
        uint8_t type = 0;
        const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetQ73DisplayType(s, &type, kFile, kLine), 0); });
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(lines.at(1), successLine("Mob_WGetQ73DisplayType( pbDisplayType=" + std::to_string(c.type) + "(" +
                                           c.text + ") = 0"));
    }
}

TEST_F(DisplayOps, DisplayStatesWithoutANameReachThePhoneWhichRefusesThem) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        int32_t state;
        const char* text;
    };
    // This counts the simulator calls expected so far; it is pre-incremented in each case, so it
    // expects 1, 2, then 3.
    uint32_t calls = 0;
    for (const Case c : {Case{2, "undefined!"}, Case{-1, "not supported"}, Case{3, "not supported"}}) {
        const Lines lines = captureLines([&] {
            EXPECT_EQ(_Mob_WDisplayState(s, c.state, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
        });
        EXPECT_EQ(lines.at(0), callLine("Mob_WDisplayState( Handle=1(COM1), DisplayState=" + std::to_string(c.state) +
                                        "(" + c.text + ") ) Sess=1"));
        // A state without a name is still passed on to the phone rather than being refused by the
        // driver.
        EXPECT_EQ(KestrunSim_CallCount("WDisplayState"), ++calls);
        EXPECT_EQ(kestrun::lastCall("WDisplayState"), "WDisplayState(1, " + std::to_string(c.state) + ")");
        // The phone rejects the state with a parameter error, and the driver reports it as
        // MOB_ERR_LIBRARY.
        EXPECT_EQ(lastPhoneError(), KESTRUN_ERR_PARAMETER);
    }
}

TEST_F(DisplayOps, StoredContrastPrintsZeroAsOneDigit) {
    const int32_t s = openLinkedSession(1);
    // With a contrast of 0 the trace shows "0", one digit with no padding, and the phone still
    // stores the value.
    const Lines lines = captureLines([&] { _Mob_WWriteDisplayContrastToZamber(s, 0, kFile, kLine); });
    EXPECT_EQ(lines.at(0), callLine("Mob_WWriteDisplayContrastToZamber( Handle=1(COM1), bDisplayContrast=0 ) Sess=1"));
    EXPECT_EQ(peripherals().display.storedContrast, 0u);
}

TEST_F(DisplayOps, CornersAreAskedOnlyWithEveryPointerGiven) {
    // The session uses trace level 9, yet no line is expected. This shows that the pointer check
    // comes before any tracing.
    const int32_t s = openLinkedSession(9);
    uint8_t x = 0, y = 0, ex = 0, ey = 0;
    uint8_t* const none = nullptr;
    const std::vector<std::array<uint8_t*, 4>> cases = {
        {none, &y, &ex, &ey}, {&x, none, &ex, &ey}, {&x, &y, none, &ey}, {&x, &y, &ex, none}};
    for (const auto& p : cases) {
        const Lines lines = captureLines([&] {
            EXPECT_EQ(_Mob_WGetDisplay(s, p[0], p[1], p[2], p[3], kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
        });
        EXPECT_TRUE(lines.empty());
    }
    // None of the four refused calls reached the simulator.
    EXPECT_EQ(KestrunSim_CallCount("WGetDisplay"), 0u);
}

// ---- Row width of the raw-write dump ----

struct WidthCase {
    const char* what;
    int32_t type;
    int32_t level;
    Lines between;  // the lines between the call line and the answer line
};

TEST_F(DisplayOps, RawWriteDumpsRowsAsWideAsTheCurrentMobileTypeSays) {
    // This warning is traced when no mobile type is current; the dump then falls back to 13 bytes
    // per row.
    const Lines notSet = {infoAtLine("WARNING: ZavMobileType not set, so use iBytesPerRow=13!")};
    // The first argument is taken by value, so appending to it leaves the caller's lines
    // unchanged.
    auto with = [](Lines first, const Lines& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    // The H73N type gives 12 bytes per row; R73, GR73 and unknown types give 13. At level 2
    // nothing is dumped. Only at level 9 is the mobile-type query traced, from the operations
    // module, together with its warning. When no type is set, that query fails before the not-set
    // warning.
    const std::vector<WidthCase> cases = {
        {"no type, level 3", MOBILE_TYPE_NOT_SET, 3, with(notSet, oneRowDump(13))},
        {"no type, level 2", MOBILE_TYPE_NOT_SET, 2, {}},
        {"H73N", 3, 3, oneRowDump(12)},
        {"R73", 0, 3, oneRowDump(13)},
        {"GR73", 6, 3, oneRowDump(13)},
        {"Z73 below level 9", 5, 8, oneRowDump(13)},
        {"Z73 at level 9", 5, 9,
         with({callLineFrom(kOperationsModule, "Mob_ZavGetMobileType( &eMobileType )"),
               successLine("Mob_ZavGetMobileType( *eMobileType=5(Z73) ) = 0"),
               infoAtLine("WARNING: MobileType=5(Z73) not define, so use iBytesPerRow=13!")},
              oneRowDump(13))},
        {"negative type at level 9", -4, 9,
         with({callLineFrom(kOperationsModule, "Mob_ZavGetMobileType( &eMobileType )"),
               successLine("Mob_ZavGetMobileType( *eMobileType=-4(not supported) ) = 0"),
               infoAtLine("WARNING: MobileType=-4(not supported) not define, so use iBytesPerRow=13!")},
              oneRowDump(13))},
        {"no type at level 9", MOBILE_TYPE_NOT_SET, 9,
         with({callLineFrom(kOperationsModule, "Mob_ZavGetMobileType( &eMobileType )"),
               infoLineAt("ZavMobileType is not set!", kOperationsModule, "N"),
               failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"),
               detailLine("No error", 0)},
              with(notSet, oneRowDump(13)))},
    };
    const std::vector<uint8_t> row = counting<uint8_t>(13, 1);
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no session and a fresh phone, so its session is again the first
        // one on COM1.
        startOver();
        // The mobile type is preset only after startOver, so it is in force for this case's write.
        presetMobileType(c.type);
        const int32_t s = openLinkedSession(c.level);
        GuardedBytes data(row.data(), row.size());
        const Lines lines = captureDriverLines([&] {
            EXPECT_EQ(_Mob_WWriteDisplay(s, 0, 1, reinterpret_cast<const uint8_t*>(data.data()), kFile, kLine), 0);
        });
        Lines expected = with({callLine(kWriteCall)}, c.between);
        expected.push_back(successLine("Mob_WWriteDisplay() = 0"));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(peripherals().display.lastWrite.bytes, row);
    }
}

TEST_F(DisplayOps, RawWritesOfNoRowsReadNoByteAndStillReachThePhone) {
    const int32_t s = openLinkedSession(3);
    presetMobileType(0);
    // The buffer holds no bytes, so the write must not read through data.
    GuardedBytes nothing("", 0);
    const auto* data = reinterpret_cast<const uint8_t*>(nothing.data());
    struct Case {
        uint16_t y;
        uint16_t height;
    };
    // In each case wHeight is not above wY, including the highest wY of 65535 with a height of 0.
    // Each pair therefore gives zero rows to dump.
    for (const Case c : {Case{5, 3}, Case{4, 4}, Case{65535, 0}}) {
        const std::string values = "wY=" + std::to_string(c.y) + ", wHeight=" + std::to_string(c.height);
        Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WWriteDisplay(s, c.y, c.height, data, kFile, kLine), 0); });
        EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteDisplay( Handle=1(COM1), " + values + ", &pbData ) Sess=1"),
                                infoLine("pbData={ }"), successLine("Mob_WWriteDisplay() = 0")}));
        // Even with no rows, wY and wHeight reach the phone unchanged.
        EXPECT_EQ(peripherals().display.lastWrite.y, c.y);
        EXPECT_EQ(peripherals().display.lastWrite.height, c.height);

        lines = captureLines([&] { EXPECT_EQ(_Mob_WWriteH73NDisplay(s, c.y, c.height, data, kFile, kLine), 0); });
        EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteH73NDisplay( Handle=1(COM1), " + values + ", &pbData ) Sess=1"),
                                infoLine("pbData={ }"), successLine("Mob_WWriteH73NDisplay() = 0")}));
        // The H73N write is logged with an empty byte list.
        EXPECT_EQ(kestrun::lastCall("WWriteH73NDisplay"),
                  "WWriteH73NDisplay(1, " + std::to_string(c.y) + ", " + std::to_string(c.height) + ", [])");
    }
}

TEST_F(DisplayOps, H73NPictureOfTwentyFiveRowsIsDumpedWholeAndSentWhole) {
    const int32_t s = openLinkedSession(3);
    // The picture's values count up from 1 and wrap round past 255, as counting does in uint8_t.
    const std::vector<uint8_t> picture = counting<uint8_t>(25 * MOB_H73N_DISPLAY_ROW_BYTES, 1);
    GuardedBytes data(picture.data(), picture.size());
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WWriteH73NDisplay(s, 0, 25, reinterpret_cast<const uint8_t*>(data.data()), kFile, kLine), 0);
    });
    // The lines are the call line, 30 dump lines and the answer line.
    ASSERT_EQ(lines.size(), 2u + 30u);
    // Only the start of the first dump line is compared.
    EXPECT_EQ(lines.at(1).substr(0, 24), infoLine("pbData={ 0x01 "));
    // The last dump line ends with the closing brace after the picture's final bytes.
    EXPECT_EQ(lines.at(30), infoLine("         0x23 0x24 0x25 0x26 0x27 0x28 0x29 0x2a 0x2b 0x2c }"));
    EXPECT_EQ(peripherals().display.lastH73NWrite.bytes, picture);
}

TEST_F(DisplayOps, RawWriteOnAClosedLinkDumpsButDoesNotCall) {
    // The session has no open link, so the call line shows Handle=-1.
    const int32_t s = openSession(4);
    const std::vector<uint8_t> row = counting<uint8_t>(12, 1);
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WWriteH73NDisplay(s, 0, 1, row.data(), kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    Lines expected = {callLine("Mob_WWriteH73NDisplay( Handle=-1(COM1), wY=0, wHeight=1, &pbData ) Sess=1")};
    const Lines dump = oneRowDump(12);
    expected.insert(expected.end(), dump.begin(), dump.end());
    // The bytes are still dumped before the call fails with the library error and a "No error"
    // detail, and the phone is never called.
    expected.push_back(failureLine("Mob_WWriteH73NDisplay() = 0xbffc19f7"));
    expected.push_back(detailLine("No error", 0));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(KestrunSim_CallCount("WWriteH73NDisplay"), 0u);
}

TEST_F(DisplayOps, RawWriteWithoutRowsIsRefusedLikeAClosedLink) {
    const int32_t s = openLinkedSession(3);
    const Lines lines = captureLines([&] {
        // A null row pointer with two rows still traces the not-set warning and an empty dump.
        EXPECT_EQ(_Mob_WWriteDisplay(s, 0, 2, nullptr, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    // Unlike a write on a closed link, this failure is followed by no detail line.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteDisplay( Handle=1(COM1), wY=0, wHeight=2, &pbData ) Sess=1"),
                            infoAtLine("WARNING: ZavMobileType not set, so use iBytesPerRow=13!"),
                            infoLine("pbData={ }"), failureLine("Mob_WWriteDisplay() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WWriteDisplay"), 0u);
}

TEST_F(DisplayOps, GenericRawWriteNeverDumps) {
    // Even at trace level 9 the generic write traces only its call line and its answer line.
    const int32_t s = openLinkedSession(9);
    const std::vector<uint8_t> rows = counting<uint8_t>(2 * 5, 1);
    const Lines lines = captureLines([&] { _Mob_WWriteDisplayGeneric(s, 0, 2, 5, rows.data(), kFile, kLine); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteDisplayGeneric( Handle=1(COM1), wY=0, wHeight=2, cols=5, &pbData ) Sess=1"),
                            successLine("Mob_WWriteDisplayGeneric() = 0")}));
    // All ten bytes of the two rows, five columns each, reach the phone.
    EXPECT_EQ(peripherals().display.lastGenericWrite.bytes, rows);
}

// ---- Patterns ----

TEST_F(DisplayOps, PatternsWithoutANameReachThePhone) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        int32_t pattern;
        const char* text;
    };
    uint32_t calls = 0;
    // Pattern 11 is a slot without a name; 12 and -1 lie outside the texts. All three are passed
    // on to the phone, which refuses each one.
    for (const Case c : {Case{11, "undefined!"}, Case{12, "not supported"}, Case{-1, "not supported"}}) {
        const Lines lines = captureLines([&] { _Mob_WWriteR73DisplayPattern(s, c.pattern, kFile, kLine); });
        EXPECT_EQ(lines.at(0), callLine("Mob_WWriteR73DisplayPattern( Handle=1(COM1), DisplayPattern=" +
                                        std::to_string(c.pattern) + "(" + c.text + ") ) Sess=1"));
        EXPECT_EQ(KestrunSim_CallCount("WWriteR73DisplayPattern"), ++calls);
        EXPECT_EQ(kestrun::lastCall("WWriteR73DisplayPattern"), "WWriteR73DisplayPattern(1, " + std::to_string(c.pattern) + ")");
        EXPECT_EQ(lastPhoneError(), KESTRUN_ERR_PARAMETER);
    }
}

TEST_F(DisplayOps, PatternWithoutSessionTracesAtTheLevelLeftAndAlwaysSucceeds) {
    const int32_t traced = openLinkedSession(4);
    // This is a second session at level 0, on COM2.
    const int32_t quiet = openSession(0, 2);
    // The pattern write on the simulated phone is made to fail, so that the driver's result of 0
    // shows it reports success whatever the phone answers.
    KestrunSim_FailCall("WGPWriteDisplayPattern", 0, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    uint8_t type = 0;

    // The pattern writer takes no session, so it traces at the level of the last session used.
    // After this call on the quiet session, that level is 0.
    captureLines([&] { _Mob_WGetQ73DisplayType(quiet, &type, kFile, kLine); });
    // Pattern 268 is a slot without a name and shows "undefined!".
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGPWriteDisplayPattern(268, kFile, kLine), 0); });
    EXPECT_TRUE(lines.empty());

    // A call on the level-4 session makes that level the one in force for the next pattern write.
    captureLines([&] { _Mob_WGetQ73DisplayType(traced, &type, kFile, kLine); });
    lines = captureLines([&] { EXPECT_EQ(_Mob_WGPWriteDisplayPattern(268, kFile, kLine), 0); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGPWriteDisplayPattern( eHwProject=268(undefined!) )"),
                            successLine("Mob_WGPWriteDisplayPattern() = 0")}));
    // Both pattern writes reached the phone, including the first one, which traced nothing.
    EXPECT_EQ(KestrunSim_CallCount("WGPWriteDisplayPattern"), 2u);
}

}  // namespace
}  // namespace halvar::test
