// What every driver operation shares, checked over the rows of all areas, and the check that
// every exported operation has a row or a stated reason not to.

#include "contract/operation_contract.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace halvar::test::contract {

namespace {

// The area that gave each row, by operation name. GoogleTest may evaluate an area's rows more
// than once; the same area giving the same name again is no repeat.
std::map<std::string, std::string>& areaOf() {
    // Built on first use, so it exists whenever any area's rows are recorded, whatever order the
    // instantiations run in. Each name keeps the first area that gave it.
    static std::map<std::string, std::string> areas;
    return areas;
}

// Names given to more than one row.
std::set<std::string>& repeatedNames() {
    // The coverage test expects this set to be empty.
    static std::set<std::string> names;
    return names;
}

}  // namespace

// Each name appears once here, however many areas gave it; repeats are caught by repeatedNames
// instead.
std::set<std::string> registeredNames() {
    std::set<std::string> names;
    for (const auto& entry : areaOf()) names.insert(entry.first);
    return names;
}

// Example: area "Storage" giving A twice marks A at its second row. "Storage" evaluated again and
// giving A once is no repeat, because emplace finds "Storage" already stored. A later area "Link"
// giving A marks it, because the stored area differs.
void recordNames(const std::string& area, const std::vector<std::string>& names) {
    std::set<std::string> inThisArea;
    for (const std::string& name : names) {
        const auto [known, added] = areaOf().emplace(name, area);
        if (!inThisArea.insert(name).second || (!added && known->second != area)) repeatedNames().insert(name);
    }
}

std::vector<OpRow> registered(const std::string& area, std::vector<OpRow> rows) {
    return registeredRows(area, std::move(rows));
}

std::vector<OpRow> sessionBound(std::vector<OpRow> rows) { return sessionBoundRows(std::move(rows)); }

// OutsideCallContract forces a failure of the named outside function, so rows without one cannot
// take part.
std::vector<OpRow> callingOutside(std::vector<OpRow> rows) {
    std::erase_if(rows, [](const OpRow& row) { return row.outside.empty(); });
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<OpRow>& info) { return info.param.name; }

// startOver gives a fresh phone for every call of this. The link-opening row always starts with a
// closed link. The preparation runs inside its own capture, so its lines never mix with the lines
// a test compares.
int32_t OperationContract::freshSession(int32_t level, bool linked) {
    startOver();
    const bool link = linked && !GetParam().opensTheLink;
    const int32_t session = link ? openLinkedSession(level) : openSession(level);
    if (GetParam().prepare) captureLines(GetParam().prepare);
    return session;
}

// Cleanup runs before the base TearDown, while the fixture still stands. Its lines are captured
// apart and dropped.
void OperationContract::TearDown() {
    if (GetParam().cleanup) captureLines(GetParam().cleanup);
    DriverFixture::TearDown();
}

namespace {

// The outside function's status code and text that a forced failure leaves.
constexpr uint32_t kForcedCode = 0x155;
constexpr const char kForcedText[] = "Refused by the simulated phone";

// rfind picks the last "= 0", the status. Example: "Mob_WPingMobile( Handle=1(COM1) ) = 0" becomes
// "... = 0xbffc19f7". Without a status, the failure is reported and the text comes back unchanged
// so the test can go on.
std::string failedAnswerOf(const OpRow& row) {
    if (row.failedAnswer) return *row.failedAnswer;
    std::string text = row.answerText;
    const size_t status = text.rfind("= 0");
    if (status == std::string::npos) {
        ADD_FAILURE() << row.name << ": the answer shows no status; give failedAnswer";
        return text;
    }
    return text.replace(status, 3, "= 0xbffc19f7");
}

// Calls of the row's outside function so far (0 for a row without one).
uint32_t callsOf(const OpRow& row) { return row.outside.empty() ? 0 : KestrunSim_CallCount(row.outside.c_str()); }

// What a successful call adds to the count.
uint32_t oneCallOf(const OpRow& row) { return row.outside.empty() ? 0 : 1; }

}  // namespace

// At exactly callLevel, the call writes its call line and its success line, gives row.result, and
// adds one outside call.
TEST_P(OperationContract, SucceedsWithItsCallAndAnswerLinesAndOneOutsideCall) {
    const OpRow& row = GetParam();
    const int32_t s = freshSession(row.callLevel, true);
    const uint32_t before = callsOf(row);
    int64_t result = -1;
    const Lines lines = captureLines([&] { result = row.call(s); });
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(lines, (Lines{callLineAt(row.callText, kLine), successLine(row.answerText)}));
    EXPECT_EQ(callsOf(row), before + oneCallOf(row));
    if (row.verify) row.verify();
}

// One level lower, the same call writes no line but still gives its result and makes its outside
// call.
TEST_P(OperationContract, WritesNothingBelowItsLevelAndStillWorks) {
    const OpRow& row = GetParam();
    const int32_t s = freshSession(row.callLevel - 1, true);  // level 0 for most
    const uint32_t before = callsOf(row);
    int64_t result = -1;
    const Lines lines = captureLines([&] { result = row.call(s); });
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(callsOf(row), before + oneCallOf(row));
}

TEST_P(SessionContract, ClosedLinkFailsWithoutOutsideCallAndTracesTheFailure) {
    const OpRow& row = GetParam();
    if (row.opensTheLink) GTEST_SKIP() << "a closed link is where it starts";
    // First at the call level, then at the detail level or higher; when callLevel is already at or
    // above it, both runs use the same level.
    for (const int32_t level : {row.callLevel, std::max(row.callLevel, TRACE_LEVEL_ERROR_DETAIL)}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Each run starts a fresh phone, which is why the counts below are compared against 1 and
        // 0 rather than against a "before" value.
        const int32_t s = freshSession(level, false);
        int64_t result = 0;
        const Lines lines = captureLines([&] { result = row.call(s); });
        // Without a link test, the call goes out with handle -1 and the simulated phone answers it
        // as a success.
        if (!row.linkTested) {
            // The outside call is made with handle -1; the simulated phone answers it.
            EXPECT_EQ(result, row.result);
            EXPECT_EQ(callAndAnswerLines(lines),
                      (Lines{callLineAt(withClosedLink(row.callText), kLine),
                             successLine(withClosedLink(row.answerText))}));
            EXPECT_EQ(callsOf(row), 1u);
            continue;
        }
        EXPECT_EQ(result, row.failedResult);
        Lines expected{callLineAt(withClosedLink(row.callText), kLine),
                       failureLine(withClosedLink(failedAnswerOf(row)))};
        // With no outside call made, the detail line reads "No error" with code 0.
        const bool detail = level >= TRACE_LEVEL_ERROR_DETAIL;
        if (detail) expected.push_back(detailLine("No error", 0));
        EXPECT_EQ(detail ? callAndAnswerLines(lines) : lines, expected);
        EXPECT_EQ(callsOf(row), 0u);
    }
}

TEST_P(SessionContract, RefusedSessionsReturnTheLookupStatusUntracedWithoutOutsideCall) {
    const OpRow& row = GetParam();
    // Only session 1 is open. 0 is refused by the lookup unless the row checks it first (then
    // MOB_ERR_LIBRARY). -1 and 51 fall outside the lookup's range of 1 to 50. 7 is in range but
    // not open, so it is unknown.
    freshSession(9, true);  // session 1, level 9 in force: any line would show
    const uint32_t before = callsOf(row);
    struct Refused {
        int32_t session;
        int32_t status;
    };
    const bool zeroRefused = row.sessionCheck != SessionCheck::LookupOnly;
    for (const Refused refused : {Refused{0, zeroRefused ? MOB_ERR_LIBRARY : MOB_ERR_SESSION_INVALID},
                                  Refused{-1, MOB_ERR_SESSION_INVALID},
                                  Refused{51, MOB_ERR_SESSION_INVALID}, Refused{7, MOB_ERR_SESSION_UNKNOWN}}) {
        int64_t result = 0;
        const Lines lines = captureLines([&] { result = row.call(refused.session); });
        EXPECT_EQ(result, refused.status) << "session " << refused.session;
        // A refused session is not traced, even at level 9.
        EXPECT_EQ(lines, Lines{}) << "session " << refused.session;
    }
    EXPECT_EQ(callsOf(row), before);
}

TEST_P(OutsideCallContract, FailedOutsideCallGivesTheFailureAndAtLevel4ItsDetail) {
    const OpRow& row = GetParam();
    const int32_t s = freshSession(std::max(row.callLevel, TRACE_LEVEL_ERROR_DETAIL), true);
    const uint32_t before = callsOf(row);
    // The next call of the outside function, number before + 1, fails with the forced code and
    // text.
    ASSERT_EQ(KestrunSim_FailCall(row.outside.c_str(), before + 1, kForcedCode, nullptr, kForcedText, -1), 0);
    int64_t result = -1;
    const Lines lines = captureLines([&] { result = row.call(s); });
    EXPECT_EQ(callsOf(row), before + 1);
    // An operation that ignores the outside answer still answers in the success form: its failure
    // text has "= 0xbffc19f7" (12 characters) turned back into "= 0", and no detail line follows.
    if (!row.outsideAnswerJudged) {
        // Success, with the caller's buffers as a failure leaves them.
        std::string answer = row.unjudgedAnswer.value_or(failedAnswerOf(row));
        if (const size_t status = answer.rfind("= 0xbffc19f7"); status != std::string::npos)
            answer.replace(status, 12, "= 0");
        EXPECT_EQ(result, row.unjudgedFailedResult);
        EXPECT_EQ(callAndAnswerLines(lines), (Lines{callLineAt(row.callText, kLine), successLine(answer)}));
        return;
    }
    std::string answer = failedAnswerOf(row);
    // Only the 10 characters of "0xbffc19f7" after "= " are replaced with the row's own status
    // printed as %#x, and that status becomes the expected result.
    if (row.outsideFailureStatus) {
        char status[16];
        std::snprintf(status, sizeof status, "%#x", static_cast<unsigned>(*row.outsideFailureStatus));
        if (const size_t at = answer.rfind("= 0xbffc19f7"); at != std::string::npos) answer.replace(at + 2, 10, status);
    }
    EXPECT_EQ(result, row.outsideFailureStatus ? int64_t{*row.outsideFailureStatus} : row.failedResult);
    EXPECT_EQ(callAndAnswerLines(lines), (Lines{callLineAt(row.callText, kLine), failureLine(answer),
                                                detailLine(kForcedText, static_cast<int>(kForcedCode))}));
}

// ---- Coverage: every exported operation has rows or a reason not to ----

// Exported operations that the contract does not fit, each with its reason.
const std::map<std::string, std::string>& exemptions() {
    // Every exemption needs a non-empty reason and may not also have rows; the coverage test
    // checks both.
    static const std::string noOutsideCall = "makes no outside call; its own tests cover it";
    static const std::string untraced = "untraced pass-through of an outside query; its own tests cover it";
    static const std::map<std::string, std::string> reasons = {
        {"_Mob_init", "opens the session the contract needs; init_close_test covers it"},
        {"_Mob_close", "ends the session, closing the link through _Mob_WComClose; init_close_test covers it"},
        {"_Mob_errorMessage", "untraced status text of the session table; error_message_test covers it"},
        {"_Mob_GetHandle", noOutsideCall},
        {"_Mob_GetQ73Session", "reads the session table without loading the trace level; " + noOutsideCall},
        {"_Mob_readInstrData", "does nothing and returns 0"},
        {"_Mob_writeInstrData", "does nothing and returns 0"},
        {"_Mob_WComGetLastError", untraced},
        {"_Mob_WComGetErrorString", untraced},
        {"_Mob_WComGetErrorFunction", untraced},
        {"_Mob_GiveLastEeError", untraced},
        {"_Mob_GiveEeErrorStringToErrorNum", untraced},
        {"_Mob_WWriteF84TXPWMBlockV2Cond",
         "returns a 16-bit code (998, 999 or the outside answer) and always answers in the success form; "
         "tx_pwm_test covers it"},
    };
    return reasons;
}

// The "_Mob_..." names that the public headers declare.
std::set<std::string> declaredOperations() {
    std::set<std::string> names;
    // Only the .h files directly in the public header directory are read.
    for (const auto& entry : std::filesystem::directory_iterator(HALVAR_PUBLIC_HEADER_DIR)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream header(entry.path());
        const std::string text{std::istreambuf_iterator<char>(header), std::istreambuf_iterator<char>()};
        for (size_t at = text.find("_Mob_"); at != std::string::npos; at = text.find("_Mob_", at + 1)) {
            // A name counts only where "_Mob_" starts a word, something follows the prefix, and
            // only spaces come before an opening parenthesis. So "int _Mob_init (" gives
            // "_Mob_init", while "X_Mob_a(" and "_Mob_ERR;" give nothing.
            const bool startsName = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                                 text[at - 1] == '_');
            size_t end = at;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            size_t next = end;
            while (next < text.size() && text[next] == ' ') ++next;
            if (startsName && end > at + 5 && next < text.size() && text[next] == '(')
                names.insert(text.substr(at, end - at));
        }
    }
    return names;
}

TEST(OperationContractCoverage, EveryExportedOperationHasRowsOrAnExemption) {
    // Names given by more than one area, or twice within one area, fail here.
    EXPECT_EQ(repeatedNames(), std::set<std::string>{}) << "operations with more than one row";
    const std::set<std::string> declared = declaredOperations();
    // No declared names means the header directory was wrong or empty, so every comparison below
    // would mean nothing; the test stops here.
    ASSERT_FALSE(declared.empty()) << HALVAR_PUBLIC_HEADER_DIR;
    const std::set<std::string> rowNames = registeredNames();
    std::set<std::string> covered = rowNames;
    for (const auto& [name, reason] : exemptions()) {
        EXPECT_FALSE(rowNames.contains(name)) << name << " has rows and an exemption";
        EXPECT_FALSE(reason.empty()) << name;
        covered.insert(name);
    }
    // Both differences run over sorted std::set ranges, as std::set_difference needs. "missing"
    // holds declared names with neither rows nor an exemption; "unknown" holds rows or exemptions
    // that no header declares.
    std::vector<std::string> missing;
    std::set_difference(declared.begin(), declared.end(), covered.begin(), covered.end(),
                        std::back_inserter(missing));
    EXPECT_EQ(missing, std::vector<std::string>{}) << "operations without contract rows";
    std::vector<std::string> unknown;
    std::set_difference(covered.begin(), covered.end(), declared.begin(), declared.end(),
                        std::back_inserter(unknown));
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "rows or exemptions of no declared operation";
}

}  // namespace halvar::test::contract
