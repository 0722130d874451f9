// The phone-family frame's paths, shown through family operations that exist only in this test
// and pass their work to the link ping: whole trace lines for an unset type, an unlisted type,
// success, failure, a row that answers 0 without a call, "nothing to do", and two sessions at
// different trace levels.

#include "mobile_type_fixture.hpp"
#include "family/family_frame.hpp"

#include <string>

namespace halvar::test {
namespace {

using namespace halvar::family;
using namespace halvar::model;

struct PingArgs {
    int32_t session;
};

constexpr auto kPingRows = modelCalls<PingArgs>({
    {kQ73Models, [](const PingArgs& a, const char* module) { return _Mob_WPingMobile(a.session, module, __LINE__); }},
    {kB96DzModels + B96_Z0, answerZero<PingArgs>},
});

constexpr auto kPingOrNothing = modelCalls<PingArgs>(
    {
        {H73N, [](const PingArgs& a, const char* module) { return _Mob_WPingMobile(a.session, module, __LINE__); }},
    },
    nothingToDo<PingArgs>);

int32_t familyPing(int32_t instrSession, const char* file, int32_t line) {
    return familyOperation({"Mob_ZavTestPing(...)"}, kY84Module, kPingRows, PingArgs{instrSession},
                           file, line);
}

int32_t familyPingOrNothing(int32_t instrSession, const char* file, int32_t line) {
    return familyOperation({"Mob_ZavPingY73(...)", "Mob_ZavWPingY73(...)"}, kY73Module,
                           kPingOrNothing, PingArgs{instrSession}, file, line);
}

// A route whose act also writes a line of its own after the model call, with the frame's op.
int32_t familyPingAndTell(int32_t instrSession, const char* file, int32_t line) {
    return familyOperation({"Mob_ZavPingAndTell(...)"}, kY84Module, kPingRows, PingArgs{instrSession}, file, line,
                           [&](ModelCall<PingArgs> call, DriverOp& op) {
                               const int32_t status = call(PingArgs{instrSession}, kY84Module);
                               OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "pinged: %#0x", status);
                               return status;
                           });
}

// Tables are checked when compiled: the constructor throws (fails the build) on what
// tableFault reports.
constexpr Row<int> kTwice[] = {{{H73N, J73}, 1}, {{Z73, H73N}, 2}};
static_assert(tableFault(kTwice) != nullptr, "a type in two rows is refused");
constexpr Row<int> kTwiceInOneRow[] = {{{DR73, DR73}, 1}};
static_assert(tableFault(kTwiceInOneRow) != nullptr, "a type twice in one row is refused");
constexpr Row<int> kTwiceThroughGroups[] = {{kQ73Models + kH73NModels + D73, 1}};
static_assert(tableFault(kTwiceThroughGroups) != nullptr, "a model in a group and listed again is refused");
constexpr Row<int> kNoModel[] = {{{kModelTypes}, 1}};
static_assert(tableFault(kNoModel) != nullptr, "44 names no phone model");
constexpr Row<int> kNegative[] = {{{-1}, 1}};
static_assert(tableFault(kNegative) != nullptr, "a negative type is refused");
constexpr Row<int> kEmpty[] = {{{}, 1}};
static_assert(tableFault(kEmpty) != nullptr, "a row without types is refused");
constexpr Row<int> kSound[] = {{kQ73Models, 1}, {OSTAVIA, 2}};
static_assert(tableFault(kSound) == nullptr);
static_assert(kPingRows.find(W73) != nullptr && kPingRows.find(H73N) == nullptr &&
              kPingRows.find(kModelTypes) == nullptr && kPingRows.find(-1) == nullptr &&
              kPingRows.find(MOBILE_TYPE_NOT_SET) == nullptr);

// Models and groups are the types of their names; a group loses only types it holds.
static_assert(R73 == 0 && T75 == 11 && OSTAVIA == 43 && kModelTypes == 44);
static_assert(kQ73Models.size() == 3 && kQ73Models.contains(W73) && !kQ73Models.contains(H73N));
constexpr TypeSet kQ73WithoutD73 = kQ73Models - D73;
static_assert(kQ73WithoutD73.size() == 2 && !kQ73WithoutD73.contains(D73) && kQ73WithoutD73.contains(R73));
static_assert((kF84DurvixModels + kF84BrightModels).size() == kF84Models.size());

// A variant with lines of its own at the calls level and a session that must not be 0; with
// askType false it asks no type and pings whatever the type.
int32_t ownLinesPing(int32_t instrSession, bool askType, const char* file, int32_t line) {
    FamilyFrame frame(kY84Module, file, line, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(frame.op, "Mob_ZavOwnPing( ) sess=%d", instrSession);
    if (askType) {
        frame.dispatch(kPingRows, PingArgs{instrSession});
    } else {
        frame.withoutType([&] { return _Mob_WPingMobile(instrSession, frame.module(), __LINE__); });
    }
    OP_ANSWER_LINE(frame.op, "Mob_ZavOwnPing() = %#0x", frame.op.status());
    return frame.op.status();
}

const std::string kEntry = callLineAt("Mob_ZavTestPing(...)", 7);
const std::string kAskType = callLineFrom("mob_fctsZavY84", "Mob_ZavGetMobileType( &eMobileType )");
const std::string kPingCall = callLineFrom("mob_fctsZavY84", "Mob_WPingMobile( Handle=1(COM1) ) Sess=1");
const std::string kPingAnswer = successLine("Mob_WPingMobile() = 0");

std::string typeAnswer(int32_t type, const std::string& name) {
    return successLine("Mob_ZavGetMobileType( *eMobileType=" + std::to_string(type) + "(" + name + ") ) = 0");
}

class FamilyFrame : public MobileTypeFixture {};

TEST_F(FamilyFrame, UnsetTypeAtTheDispatchLevelCallsNothing) {
    const int32_t s = openLinkedSession(9);
    int32_t status = 0;
    const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0);
    EXPECT_EQ(lines, (Lines{kEntry, kAskType,
                            infoLineAt("ZavMobileType is not set!", "mob_fctsZavY84", "N"),
                            failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"),
                            kNoOutsideError, failureLine("Mob_ZavTestPing(...) = 0xbffc19f7"),
                            kNoOutsideError}));
}

TEST_F(FamilyFrame, UnlistedTypesAreNotSupportedWithTheirNames) {
    const int32_t s = openLinkedSession(9);
    struct Case {
        int32_t type;
        const char* name;
    };
    for (const Case c : {Case{3, "H73N"}, Case{43, "OSTAVIA"}, Case{44, "undefined!"},
                         Case{45, "not supported"}, Case{-1, "not supported"}, Case{1000, "not supported"}}) {
        presetMobileType(c.type);
        int32_t status = 0;
        const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
        const std::string type = std::to_string(c.type);
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.type;
        EXPECT_EQ(lines, (Lines{kEntry, kAskType, typeAnswer(c.type, c.name),
                                infoLineAt("MobileType=" + type + "(" + c.name + ") not supported!", 7),
                                failureLine("Mob_ZavTestPing(...) = 0xbffc19f7"), kNoOutsideError}))
            << c.type;
    }
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0);
}

TEST_F(FamilyFrame, ListedTypeCallsItsModelOperationWithTheModuleName) {
    const int32_t s = openLinkedSession(9);
    presetMobileType(D73);
    int32_t status = -1;
    const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 1);
    EXPECT_EQ(lines, (Lines{kEntry, kAskType, typeAnswer(1, "D73"), kPingCall, kPingAnswer,
                            successLine("Mob_ZavTestPing(...) = 0")}));
}

TEST_F(FamilyFrame, ARouteMayWriteItsOwnLineBeforeTheAnswer) {
    const int32_t s = openSession(9);  // link closed: the line sees the failure, the status is kept
    presetMobileType(D73);
    int32_t status = 0;
    const Lines lines = captureDriverLines([&] { status = familyPingAndTell(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_ZavPingAndTell(...)", 7), kAskType, typeAnswer(1, "D73"),
                            withClosedLink(kPingCall), failureLine("Mob_WPingMobile() = 0xbffc19f7"),
                            kNoOutsideError, infoLineAt("pinged: 0xbffc19f7", 7),
                            failureLine("Mob_ZavPingAndTell(...) = 0xbffc19f7"), kNoOutsideError}));
}

TEST_F(FamilyFrame, ModelOperationFailureIsTheResult) {
    const int32_t s = openSession(9);  // link closed
    presetMobileType(R73);
    int32_t status = 0;
    const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{kEntry, kAskType, typeAnswer(0, "R73"), withClosedLink(kPingCall),
                            failureLine("Mob_WPingMobile() = 0xbffc19f7"), kNoOutsideError,
                            failureLine("Mob_ZavTestPing(...) = 0xbffc19f7"), kNoOutsideError}));

    // A refused session: the model operation's status, untraced by it.
    presetMobileType(W73);
    int32_t refused = 0;
    const Lines refusedLines = captureDriverLines([&] { refused = familyPing(7, "main", 7); });
    EXPECT_EQ(refused, MOB_ERR_SESSION_UNKNOWN);
    EXPECT_EQ(refusedLines, (Lines{kEntry, kAskType, typeAnswer(2, "W73"),
                                   failureLine("Mob_ZavTestPing(...) = 0xbffc19f5"), kNoOutsideError}));
}

TEST_F(FamilyFrame, AnswerZeroRowCallsNothing) {
    const int32_t s = openLinkedSession(9);
    presetMobileType(B97DZUVET_YBX);
    int32_t status = -1;
    const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0);
    EXPECT_EQ(lines, (Lines{kEntry, kAskType, typeAnswer(31, "B97DZUVET_YBX"),
                            successLine("Mob_ZavTestPing(...) = 0")}));
}

TEST_F(FamilyFrame, NothingToDoAnswersZeroAndAnAnswerTextOfItsOwn) {
    const int32_t s = openLinkedSession(9);
    presetMobileType(44);
    int32_t status = -1;
    const Lines lines = captureDriverLines([&] { status = familyPingOrNothing(s, "main", 7); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 0);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_ZavPingY73(...)", 7),
                            callLineFrom("mob_fctsZavY73", "Mob_ZavGetMobileType( &eMobileType )"),
                            typeAnswer(44, "undefined!"),
                            infoLineAt("MobileType=44(undefined!): Nothing to do!", 7),
                            successLine("Mob_ZavWPingY73(...) = 0")}));

    // An unset type is still an error: nothing to do covers set types only.
    forgetMobileType();
    captureLines([&] { status = familyPingOrNothing(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
}

TEST_F(FamilyFrame, BelowTheDispatchLevelOnlyTheModelOperationTraces) {
    const int32_t s = openLinkedSession(8);
    presetMobileType(D73);
    int32_t status = -1;
    const Lines lines = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines, (Lines{kPingCall, kPingAnswer}));

    presetMobileType(F84D);
    const Lines refused = captureDriverLines([&] { status = familyPing(s, "main", 7); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_TRUE(refused.empty());
}

// Own lines at the calls level; the type query and the not-supported line keep the dispatch
// level. A broken precondition refuses before any line, query or call, and its report names
// the family operation's module.
TEST_F(FamilyFrame, OwnLinesAtTheCallsLevel) {
    const int32_t s = openLinkedSession(1);
    const std::string entry = callLineAt("Mob_ZavOwnPing( ) sess=1", 7);
    for (const bool askType : {true, false}) {
        presetMobileType(F84D);
        int32_t status = -1;
        const Lines lines = captureDriverLines([&] { status = ownLinesPing(s, askType, "main", 7); });
        if (askType) {
            EXPECT_EQ(status, MOB_ERR_LIBRARY);
            EXPECT_EQ(lines, (Lines{entry, failureLine("Mob_ZavOwnPing() = 0xbffc19f7")}));
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(lines, (Lines{entry, kPingCall, kPingAnswer, successLine("Mob_ZavOwnPing() = 0")}));
        }
        const Lines refused = captureDriverLines([&] { status = ownLinesPing(0, askType, "main", 7); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY);
        EXPECT_TRUE(refused.empty());
        EXPECT_STREQ(lastBrokenPrecondition().text, "instrSession > 0");
        EXPECT_STREQ(lastBrokenPrecondition().module, "mob_fctsZavY84");  // the operation's module
    }
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 1);

    presetMobileType(W73);
    const Lines served = captureDriverLines([&] { ownLinesPing(s, true, "main", 7); });
    EXPECT_EQ(served, (Lines{entry, kPingCall, kPingAnswer, successLine("Mob_ZavOwnPing() = 0")}));
}

// The entry line follows the level that the last session lookup left; the answer line the
// level of the session the model operation looked up.
TEST_F(FamilyFrame, EntryAndAnswerLinesFollowDifferentSessionsLevels) {
    const int32_t loud = openLinkedSession(9, 1);
    KestrunSim_ConnectPhone(2, 1);
    const int32_t quiet = openLinkedSession(1, 2);
    presetMobileType(R73);
    const std::string quietPing = callLineFrom("mob_fctsZavY84", "Mob_WPingMobile( Handle=2(COM2) ) Sess=2");

    captureLines([&] { _Mob_WPingMobile(loud, "main", 1); });  // level in force: 9
    const Lines loudThenQuiet = captureDriverLines([&] { familyPing(quiet, "main", 7); });
    EXPECT_EQ(loudThenQuiet, (Lines{kEntry, kAskType, typeAnswer(0, "R73"), quietPing, kPingAnswer}));

    // Level in force now 1: no entry line, but the loud session's answer line.
    const Lines quietThenLoud = captureDriverLines([&] { familyPing(loud, "main", 7); });
    EXPECT_EQ(quietThenLoud, (Lines{kPingCall, kPingAnswer, successLine("Mob_ZavTestPing(...) = 0")}));
}

}  // namespace
}  // namespace halvar::test
