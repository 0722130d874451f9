// What every family operation shares, checked over the family rows of all areas: its entry and
// answer lines around what the served type runs, the type query, the not-supported line at the
// dispatch level, refused sessions and a closed link reaching it through the model operation.

#include "contract/family_contract.hpp"
#include "kestrun_call_log.hpp"
#include "mob_enum.h"

#include <algorithm>
#include <cstdio>

namespace halvar::test::contract {

std::vector<FamilyRow> registeredFamily(const std::string& area, std::vector<FamilyRow> rows) {
    return registeredRows(area, std::move(rows));
}

std::vector<FamilyRow> familySessionBound(std::vector<FamilyRow> rows) { return sessionBoundRows(std::move(rows)); }

std::vector<FamilyRow> askingType(std::vector<FamilyRow> rows) {
    std::erase_if(rows, [](const FamilyRow& row) { return !row.asksType; });
    return rows;
}

std::string familyRowName(const ::testing::TestParamInfo<FamilyRow>& info) { return info.param.name; }

int32_t FamilyContract::freshSession(int32_t level, bool linked, int32_t type) {
    startOver();
    const int32_t session = linked ? openLinkedSession(level) : openSession(level);
    if (GetParam().prepare) captureLines(GetParam().prepare);
    presetMobileType(type);
    return session;
}

FamilyContract::Seen FamilyContract::seen(const std::function<int64_t(int32_t)>& call, int32_t session) {
    KestrunSim_ClearCallLog();
    Seen s;
    s.lines = captureDriverLines([&] { s.result = call(session); });
    // The error detail's queries of the outside driver are the frame's, not the operation's.
    for (std::string& logged : kestrun::loggedCalls())
        if (!logged.starts_with("WComGetLastError(") && !logged.starts_with("WComGetErrorString("))
            s.calls.push_back(std::move(logged));
    return s;
}

void FamilyContract::TearDown() {
    if (GetParam().cleanup) captureLines(GetParam().cleanup);
    MobileTypeFixture::TearDown();
}

namespace {

// Every line shows at this level.
constexpr int32_t kEveryLine = 9;

std::string statusText(int64_t status) {
    char text[16];
    std::snprintf(text, sizeof text, "%#x", static_cast<unsigned>(status));
    return text;
}

std::string entryOf(const FamilyRow& row, int32_t session) {
    std::string text = row.entryText;
    if (const size_t at = text.find("{sess}"); at != std::string::npos) text.replace(at, 6, std::to_string(session));
    return callLineAt(text, kLine);
}

// The answer line with the status, and its error detail when the status is a failure.
Lines answerOf(const FamilyRow& row, int64_t status) {
    if (status == 0) return {successLine(row.answerText)};
    std::string text = row.failedAnswer.value_or(row.answerText);
    if (!row.failedAnswer) {
        const size_t at = text.rfind("= 0");
        EXPECT_NE(at, std::string::npos) << row.name << ": the answer shows no status; give failedAnswer";
        if (at != std::string::npos) text.replace(at, 3, "= 0xbffc19f7");
    }
    if (const size_t at = text.rfind("0xbffc19f7"); at != std::string::npos) text.replace(at, 10, statusText(status));
    return {failureLine(text), kNoOutsideError};
}

std::string typeText(int32_t type) {
    char name[MOB_ENUM_TEXT_SIZE] = "";
    Mob_ZavGet_cEZavMobileType(type, name);
    return std::to_string(type) + "(" + name + ")";
}

// The type query's lines for a set type.
Lines typeQuery(const FamilyRow& row, int32_t type) {
    if (!row.asksType) return {};
    return {callLineFrom(row.module, "Mob_ZavGetMobileType( &eMobileType )"),
            successLine("Mob_ZavGetMobileType( *eMobileType=" + typeText(type) + " ) = 0")};
}

// All lines of the operation at a level that shows them: entry, type query, what the served
// type ran, answer.
Lines framed(const FamilyRow& row, int32_t session, const Lines& reached, int64_t status) {
    Lines lines{entryOf(row, session)};
    for (const Lines& part : {typeQuery(row, row.served), reached, answerOf(row, status)})
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// The lines up to the answer of an operation that dumps its outputs after it.
Lines comparedPart(const FamilyRow& row, const Lines& lines, std::size_t expected) {
    if (!row.dumpsAfterAnswer || lines.size() < expected) return lines;
    return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected));
}

}  // namespace

TEST_P(FamilyContract, ServedTypeRunsItsModelOperationsBetweenItsLines) {
    const FamilyRow& row = GetParam();
    const Seen direct = seen(row.reaches, freshSession(kEveryLine, true, row.served));
    const Seen got = seen(row.call, freshSession(kEveryLine, true, row.served));
    EXPECT_EQ(direct.result, 0) << "the served type's model operations fail on the prepared phone";
    EXPECT_EQ(got.result, direct.result);
    const Lines want = framed(row, 1, direct.lines, direct.result);
    EXPECT_EQ(comparedPart(row, got.lines, want.size()), want);
    EXPECT_EQ(got.calls, direct.calls);
}

TEST_P(FamilyContract, BelowItsLevelOnlyTheModelOperationsTrace) {
    const FamilyRow& row = GetParam();
    const Seen direct = seen(row.reaches, freshSession(row.level - 1, true, row.served));
    const Seen got = seen(row.call, freshSession(row.level - 1, true, row.served));
    EXPECT_EQ(got.result, direct.result);
    EXPECT_EQ(comparedPart(row, got.lines, direct.lines.size()), direct.lines);
    EXPECT_EQ(got.calls, direct.calls);
}

TEST_P(FamilyTypeContract, UnsetTypeIsRefusedAfterTheQueryWithoutACall) {
    const FamilyRow& row = GetParam();
    const int32_t s = freshSession(kEveryLine, true, MOBILE_TYPE_NOT_SET);
    const Seen got = seen(row.call, s);
    EXPECT_EQ(got.result, MOB_ERR_LIBRARY);
    Lines want{entryOf(row, s), callLineFrom(row.module, "Mob_ZavGetMobileType( &eMobileType )"),
               infoLineAt("ZavMobileType is not set!", row.module, "N"),
               failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"), kNoOutsideError};
    for (const std::string& line : answerOf(row, MOB_ERR_LIBRARY)) want.push_back(line);
    EXPECT_EQ(comparedPart(row, got.lines, want.size()), want);
    EXPECT_EQ(got.calls, std::vector<std::string>{});
}

TEST_P(FamilyTypeContract, UnlistedTypeIsNotSupportedAtTheDispatchLevelWithoutACall) {
    const FamilyRow& row = GetParam();
    if (!row.unlisted) GTEST_SKIP() << "serves every set type";
    const int32_t type = *row.unlisted;
    const int32_t s = freshSession(kEveryLine, true, type);
    const Seen got = seen(row.call, s);
    EXPECT_EQ(got.result, MOB_ERR_LIBRARY);
    Lines want{entryOf(row, s)};
    for (const std::string& line : typeQuery(row, type)) want.push_back(line);
    want.push_back(infoLineAt("MobileType=" + typeText(type) + " not supported!", kLine));
    for (const std::string& line : answerOf(row, MOB_ERR_LIBRARY)) want.push_back(line);
    EXPECT_EQ(comparedPart(row, got.lines, want.size()), want);
    EXPECT_EQ(got.calls, std::vector<std::string>{});

    // Below the dispatch level: no query and no not-supported line; the operation's own lines
    // where its level shows them.
    const int32_t quiet = freshSession(TRACE_LEVEL_DISPATCH - 1, true, type);
    const Seen below = seen(row.call, quiet);
    EXPECT_EQ(below.result, MOB_ERR_LIBRARY);
    want = {};
    if (row.level < TRACE_LEVEL_DISPATCH) {
        want.push_back(entryOf(row, quiet));
        for (const std::string& line : answerOf(row, MOB_ERR_LIBRARY)) want.push_back(line);
    }
    EXPECT_EQ(comparedPart(row, below.lines, want.size()), want);
}

TEST_P(FamilySessionContract, RefusedSessionsReachTheModelOperationsLookup) {
    const FamilyRow& row = GetParam();
    freshSession(kEveryLine, true, row.served);  // session 1, level 9 in force: any line would show
    struct Refused {
        int32_t session;
        int32_t status;
    };
    const bool zeroRefused = row.sessionCheck != SessionCheck::LookupOnly;
    for (const Refused refused : {Refused{0, zeroRefused ? MOB_ERR_LIBRARY : MOB_ERR_SESSION_INVALID},
                                  Refused{-1, MOB_ERR_SESSION_INVALID},
                                  Refused{51, MOB_ERR_SESSION_INVALID}, Refused{7, MOB_ERR_SESSION_UNKNOWN}}) {
        SCOPED_TRACE("session " + std::to_string(refused.session));
        const Seen got = seen(row.call, refused.session);
        EXPECT_EQ(got.calls, std::vector<std::string>{});
        if (zeroRefused && refused.session == 0) {
            EXPECT_EQ(got.result, refused.status);
            EXPECT_EQ(got.lines, Lines{}) << "a broken precondition writes no line";
            continue;
        }
        // The model operation refuses the session: by its lookup, or session 0 by a
        // precondition of its own.
        const Seen direct = seen(row.reaches, refused.session);
        if (refused.session != 0 || direct.result != MOB_ERR_LIBRARY) {
            EXPECT_EQ(direct.result, refused.status);
        }
        EXPECT_EQ(got.result, direct.result);
        const Lines want = framed(row, refused.session, direct.lines, direct.result);
        EXPECT_EQ(comparedPart(row, got.lines, want.size()), want);
    }
}

TEST_P(FamilySessionContract, ClosedLinkFailsThroughTheModelOperation) {
    const FamilyRow& row = GetParam();
    const Seen direct = seen(row.reaches, freshSession(kEveryLine, false, row.served));
    const Seen got = seen(row.call, freshSession(kEveryLine, false, row.served));
    EXPECT_NE(direct.result, 0);
    EXPECT_EQ(got.result, direct.result);
    const Lines want = framed(row, 1, direct.lines, direct.result);
    EXPECT_EQ(comparedPart(row, got.lines, want.size()), want);
    EXPECT_EQ(got.calls, direct.calls);
}

}  // namespace halvar::test::contract
