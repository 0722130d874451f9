// Library texts and error queries of the outside driver.

#include "driver_fixture.hpp"

#include <string>

namespace halvar::test {
namespace {

// No members of its own; all setup comes from DriverFixture.
class LibraryOps : public DriverFixture {};

using TextOp = int32_t (*)(char*, const char*, int32_t);

// The text operations take no session, so the trace level they use follows the session last passed
// to _Mob_GetHandle: after the level-0 session nothing is traced, after the level-1 session the
// call and answer lines are.
TEST_F(LibraryOps, TextsAreCopiedAndTracedAtTheLevelInForce) {
    struct Case {
        TextOp op;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {_Mob_WLibraryVersion, "Mob_WLibraryVersion", "VUD 95 Library V3.97 Zelmex"},
        {_Mob_WLibraryCopyright, "Mob_WLibraryCopyright", "(c) Kestrun simulated phone, all rights reserved"},
        {_Mob_WLibraryCompileDate, "Mob_WLibraryCompileDate", "Mar 12 2004"},
        {_Mob_WLibraryCompileTime, "Mob_WLibraryCompileTime", "10:42:17"},
    };
    const int32_t quiet = openSession(0);
    const int32_t loud = openSession(1);
    for (const Case& c : cases) {
        // Emptied each round so EXPECT_STREQ proves a fresh copy.
        char text[MOB_MESSAGE_SIZE] = "";
        _Mob_GetHandle(quiet, "main", 1);
        EXPECT_TRUE(captureLines([&] { EXPECT_EQ(c.op(text, "main", 9), 0); }).empty());
        EXPECT_STREQ(text, c.text);

        // Captured only to drop _Mob_GetHandle's own lines at level 1.
        captureLines([&] { _Mob_GetHandle(loud, "main", 1); });
        const Lines lines = captureLines([&] { EXPECT_EQ(c.op(text, "main", 9), 0); });
        EXPECT_EQ(lines, (Lines{"(3C)    " + std::string(c.name) + "( &string ) in File \"main\" Line 9",
                                "(3A)    " + std::string(c.name) + "( string=\"" + c.text + "\" ) (SUCCESS)"}));
    }
}

// An injected failure of the outside call still yields 0 and a SUCCESS line, and the buffer keeps
// "before"; only a null buffer gives MOB_ERR_LIBRARY, and then without any outside call.
TEST_F(LibraryOps, FalseAnswerStillReturnsZero) {
    openSession(1);
    KestrunSim_FailCall("WLibraryCopyright", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    char text[MOB_MESSAGE_SIZE] = "before";
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WLibraryCopyright(text, "main", 9), 0); });
    EXPECT_EQ(lines.at(1), "(3A)    Mob_WLibraryCopyright( string=\"before\" ) (SUCCESS)");
    const uint32_t calls = KestrunSim_CallCount("WLibraryVersion");
    captureLines([] { EXPECT_EQ(_Mob_WLibraryVersion(nullptr, "main", 9), MOB_ERR_LIBRARY); });
    EXPECT_EQ(KestrunSim_CallCount("WLibraryVersion"), calls);
}

// Even at level 9 the error queries write no trace line; they return the last outside error and
// its texts as the simulator recorded them.
TEST_F(LibraryOps, ErrorQueriesGiveKestrunsAnswersUntraced) {
    openSession(9);
    EXPECT_EQ(_Mob_WComGetLastError("main", 1), 0u);
    // Calling WPingMobile directly, not through the driver, sets the outside last error to 0x4711
    // with function "VudReceive" and text "No response".
    KestrunSim_FailCall("WPingMobile", 1, 0x4711, "VudReceive", "No response", -1);
    WPingMobile(1);
    char text[MOB_MESSAGE_SIZE] = "";
    char function[MOB_MESSAGE_SIZE] = "";
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WComGetLastError("main", 1), 0x4711u);
        EXPECT_EQ(_Mob_WComGetErrorString(0x4711, text, "main", 2), 0);
        EXPECT_EQ(_Mob_WComGetErrorFunction(0x4711, function, "main", 3), 0);
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_STREQ(text, "No response");
    EXPECT_STREQ(function, "VudReceive");
    EXPECT_EQ(_Mob_WComGetErrorString(0x4711, nullptr, "main", 2), MOB_ERR_LIBRARY);
}

}  // namespace
}  // namespace halvar::test
