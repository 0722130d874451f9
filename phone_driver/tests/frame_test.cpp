// The operation frame's paths, shown through the link operations.

#include "driver_fixture.hpp"
#include "kestrun_call_log.hpp"

#include <string>

namespace halvar::test {
namespace {

// Adds nothing to DriverFixture; each test opens its own sessions.
class Frame : public DriverFixture {};

const std::string kPingCall = "(3C)    Mob_WPingMobile( Handle=1(COM1) ) Sess=1 in File \"main\" Line 7";
// A session without a link traces Handle=-1.
const std::string kPingClosedCall =
    "(3C)    Mob_WPingMobile( Handle=-1(COM1) ) Sess=1 in File \"main\" Line 7";
const std::string kPingError = "(3A)E   Mob_WPingMobile() = 0xbffc19f7 (ERROR)";

TEST_F(Frame, RefusedSessionNumbersReturnTheLookupStatusUntracedAndCallNothing) {
    // Level 9 is loaded, so an empty trace below shows refused numbers never trace.
    openLinkedSession(9);  // session 1: the level in force is 9
    struct Case {
        int32_t session;
        int32_t status;
    };
    // 0, negatives and 51 give MOB_ERR_SESSION_INVALID; 7 and 50 are unopened numbers inside the
    // range and give MOB_ERR_SESSION_UNKNOWN.
    for (const Case c : {Case{0, MOB_ERR_SESSION_INVALID}, Case{-1, MOB_ERR_SESSION_INVALID},
                         Case{-5, MOB_ERR_SESSION_INVALID}, Case{51, MOB_ERR_SESSION_INVALID},
                         Case{7, MOB_ERR_SESSION_UNKNOWN}, Case{50, MOB_ERR_SESSION_UNKNOWN}}) {
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = _Mob_WPingMobile(c.session, "main", 7); });
        EXPECT_EQ(status, c.status) << "session " << c.session;
        EXPECT_TRUE(lines.empty()) << "session " << c.session;
    }
    // A refused session never reaches the simulated phone.
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0u);
}

TEST_F(Frame, ClosedLinkAtLevel4TracesTheErrorAndKestrunsLastErrorWithoutCallingIt) {
    // Opened without a link, so ping fails in the frame before the outside driver.
    const int32_t s = openSession(4);
    int32_t status = 0;
    const Lines lines = captureLines([&] { status = _Mob_WPingMobile(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    // At level 4 the detail line carries the outside driver's last error, here "No error (0)" as
    // nothing failed.
    EXPECT_EQ(lines, (Lines{kPingClosedCall, kPingError, "(3A)E   VUD-Error: No error (0)"}));
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0u);
}

// The error detail shows the low 16 bits of the outside driver's error number and the text
// that the outside driver gives for those bits, not for the whole number.
TEST_F(Frame, OutsideFailureAtLevel4AddsTheErrorDetailOfTheLow16BitsOfTheCode) {
    struct Case {
        uint32_t code;
        const char* text;  // the outside driver's own text of the failure; null: its text of the code
        std::string detail;
    };
    // 0x10105 masks to 0x105 = 261 with the text for 261; 0x12345 masks to 0x2345 = 9029, for
    // which the text is unknown; the third keeps the driver's own failure text with 261.
    const Case cases[] = {
        {0x10105, nullptr, "(3A)E   VUD-Error: Mobile does not answer (261)"},
        {0x12345, nullptr, "(3A)E   VUD-Error: Unknown error (9029)"},
        {0x105, "Timeout waiting for mobile", "(3A)E   VUD-Error: Timeout waiting for mobile (261)"},
    };
    for (const Case& c : cases) {
        // Resets the simulation so call counts and logs start from zero in each case.
        startOver();
        const int32_t s = openLinkedSession(4);
        KestrunSim_FailCall("WPingMobile", 1, c.code, nullptr, c.text, -1);
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = _Mob_WPingMobile(s, "main", 7); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.code;
        EXPECT_EQ(lines, (Lines{kPingCall, kPingError, c.detail})) << c.code;
        // Only the masked low 16 bits reach the error string lookup.
        EXPECT_EQ(kestrun::lastCall("WComGetErrorString"), "WComGetErrorString(" + std::to_string(c.code & 0xFFFF) + ")");
        EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 1u);
    }
}

TEST_F(Frame, TraceLevelsGateTheLines) {
    struct Case {
        int32_t level;
        Lines onFailure;
    };
    // Level 0 writes nothing, levels 1 and 3 the call and error lines, levels 4 and 9 also the
    // detail line.
    const Case cases[] = {
        {0, {}},
        {1, {kPingCall, kPingError}},
        {3, {kPingCall, kPingError}},
        {4, {kPingCall, kPingError, "(3A)E   VUD-Error: Mobile does not answer (261)"}},
        {9, {kPingCall, kPingError, "(3A)E   VUD-Error: Mobile does not answer (261)"}},
    };
    for (const Case& c : cases) {
        startOver();
        const int32_t s = openLinkedSession(c.level);
        // With the phone off, ping reaches the outside driver and fails there, unlike the closed
        // link above.
        KestrunSim_SetPhoneOn(0);
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = _Mob_WPingMobile(s, "main", 7); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << "level " << c.level;
        EXPECT_EQ(lines, c.onFailure) << "level " << c.level;
        EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 1u) << "level " << c.level;
    }
}

TEST_F(Frame, SuccessShowsStatusZeroAndSuccess) {
    const int32_t s = openLinkedSession(1);
    int32_t status = -1;
    const Lines lines = captureLines([&] { status = _Mob_WPingMobile(s, "main", 7); });
    EXPECT_EQ(status, 0);
    // Success writes status 0 and SUCCESS, with no detail line.
    EXPECT_EQ(lines, (Lines{kPingCall, "(3A)    Mob_WPingMobile() = 0 (SUCCESS)"}));
}

TEST_F(Frame, NullOutputPointerIsRefusedLikeAClosedLink) {
    const int32_t s = openLinkedSession(1);
    int32_t status = 0;
    // The null output is refused before the outside driver is called, yet the result line still
    // shows *pdwBaudrate=0.
    const Lines lines = captureLines([&] { status = _Mob_WGetComConfiguration(s, nullptr, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines,
              (Lines{"(3C)    Mob_WGetComConfiguration( Handle=1(COM1), &pdwBaudrate ) Sess=1 in "
                     "File \"main\" Line 7",
                     "(3A)E   Mob_WGetComConfiguration( *pdwBaudrate=0 ) = 0xbffc19f7 (ERROR)"}));
    EXPECT_EQ(KestrunSim_CallCount("WGetComConfiguration"), 0u);
}

// A line longer than the trace log takes is cut to its 249 characters and ends in "...", so
// that a caller line cut short never reads as a whole number.
TEST_F(Frame, OverlongLinesAreCutTo249CharactersEndingInDots) {
    const int32_t s = openLinkedSession(1);
    const std::string head = "(3C)    Mob_WPingMobile( Handle=1(COM1) ) Sess=1 in File \"";
    const std::string tail = "\" Line 1234";
    struct Case {
        std::string file;
        std::string callLine;
    };
    // 250 characters in all: cut to 249 the line would end "Line 123".
    const std::string throughTheNumber(250 - head.size() - tail.size(), 'f');
    const std::string longFile(400, 'f');
    const Case cases[] = {
        {throughTheNumber, head + throughTheNumber + "\" Line ..."},
        {longFile, head + longFile.substr(0, TRACER_MAX_MSG_LEN - 3 - head.size()) + "..."},
        {throughTheNumber.substr(1), head + throughTheNumber.substr(1) + tail},  // 249: written whole
    };
    for (const Case& c : cases) {
        const Lines lines = captureLines([&] { _Mob_WPingMobile(s, c.file.c_str(), 1234); });
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.callLine);
        // Whatever the cut, no line exceeds TRACER_MAX_MSG_LEN.
        EXPECT_LE(lines[0].size(), static_cast<size_t>(TRACER_MAX_MSG_LEN));
        EXPECT_EQ(lines[1], "(3A)    Mob_WPingMobile() = 0 (SUCCESS)");
    }
}

TEST_F(Frame, OperationsWithoutSessionTraceAtTheLevelOfTheLastLookup) {
    const int32_t quiet = openSession(0);
    const int32_t loud = openSession(9);
    // The lookup loads level 0, so the next call traces nothing yet still reaches the outside
    // driver.
    _Mob_GetHandle(quiet, "main", 1);  // a lookup loads level 0
    Lines lines = captureLines([] { _Mob_WConfigLibrary(2, "main", 3); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary"), 1u);

    // captureLines swallows the level-9 lookup's own lines.
    captureLines([&] { _Mob_GetHandle(loud, "main", 1); });  // loads level 9
    lines = captureLines([] { _Mob_WConfigLibrary(2, "main", 3); });
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_WConfigLibrary( ZelmType=2(ZM_V1x) ) in File \"main\" Line 3",
                            "(3A)    Mob_WConfigLibrary() = 0 (SUCCESS)"}));
}

}  // namespace
}  // namespace halvar::test
