#pragma once

// The operation contract: what every driver operation shares, tested once over a table of
// rows. Each area lists its operations as rows in rows_<area>.cpp and hands them to
// HALVAR_CONTRACT_ROWS; README.md in this folder says how.

#include "driver_fixture.hpp"
#include "trace_line_forms.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace halvar::test::contract {

// Every row's operation is called from kFile (trace_line_forms.hpp) at this line.
inline constexpr int32_t kLine = 7;

// How an operation finds its trace level and link.
enum class Frame {
    Session,    // looks its session up: refused sessions untraced, closed link refused
    NoSession,  // runs at the trace level in force, with no link of its own
};

// Which session numbers an operation refuses before it looks its session up.
enum class SessionCheck {
    LookupOnly,  // none: the lookup refuses 0, negative numbers, numbers above 50 and unknown ones
    NonZero,     // session 0 (tested as unsigned: negative numbers go on to the lookup)
};

// One driver operation, as it behaves on the default simulated phone with a session (number
// 1, COM1, handle 1) whose link is open. Only name, outside, call, callText and answerText
// are needed; the rest says where the operation differs from the common case.
struct OpRow {
    std::string name{};     // the exported name, "_Mob_..."
    // The simulated phone's function behind it, as its control API names it; empty for an
    // operation that makes no outside call (outside-call counts and the forced failure then
    // do not apply).
    std::string outside{};
    Frame frame = Frame::Session;
    // The lowest trace level that writes the call and answer lines: TRACE_LEVEL_DISPATCH for
    // operations that pass their work on by mobile type.
    int32_t callLevel = TRACE_LEVEL_CALLS;
    // Sets up the simulated phone before each call (called after the session is open).
    std::function<void()> prepare{};
    // Calls the operation on the session with valid arguments and buffers of its own, which
    // it fills anew on each call; gives what the operation returns (a pointer result as 1
    // for a text and 0 for none).
    std::function<int64_t(int32_t session)> call{};
    std::string callText{};    // the call line's own text, e.g. "Mob_WPingMobile( Handle=1(COM1) ) Sess=1"
    std::string answerText{};  // the answer line's own text on success, status included
    // The answer text when the outside call fails or is not made: the caller's buffers as
    // call left them. Unset: answerText with its final "= 0" read as "= 0xbffc19f7".
    std::optional<std::string> failedAnswer{};
    int64_t result = 0;                      // what call gives on success
    int64_t failedResult = MOB_ERR_LIBRARY;  // ... and when the outside call fails
    // False when the operation does not look at the outside answer: a failure then still
    // reads as success, without error detail.
    bool outsideAnswerJudged = true;
    int64_t unjudgedFailedResult = 0;  // ... and what call then gives
    // ... and the answer text then, for an operation whose answer shows the outside answer
    // itself (unset: failedAnswer read as a success).
    std::optional<std::string> unjudgedAnswer{};
    // Session numbers that a precondition tested before the lookup refuses with
    // MOB_ERR_LIBRARY (the others get the lookup's status).
    SessionCheck sessionCheck = SessionCheck::LookupOnly;
    // True for the operation that opens the link: it runs on a session whose link is closed,
    // and the closed-link check does not apply.
    bool opensTheLink = false;
    // False for an operation that makes its outside call without a link test: with the link
    // closed it calls out with handle -1, and the outside answer decides.
    bool linkTested = true;
    // Checks the simulated phone after a successful call.
    std::function<void()> verify{};
    // Undoes, after each check, what the operation changed beyond the phone and the sessions
    // (such as the process's current mobile type).
    std::function<void()> cleanup{};
    // The status when the outside function answers false, where it differs from a closed link's
    // failedResult (as MOB_ERR_KEY_VALUES for the key-value readers); the answer line then shows
    // it in place of 0xbffc19f7.
    std::optional<int32_t> outsideFailureStatus{};
};

inline void PrintTo(const OpRow& row, std::ostream* out) { *out << row.name; }

// Names of all rows handed to HALVAR_CONTRACT_ROWS, for the coverage check.
std::set<std::string> registeredNames();

// Records the names of an area's rows and gives the rows back.
std::vector<OpRow> registered(const std::string& area, std::vector<OpRow> rows);

// Records names of an area's rows of any kind for the coverage check.
void recordNames(const std::string& area, const std::vector<std::string>& names);

// Records the names of an area's rows of any kind and gives the rows back.
template <class Row>
std::vector<Row> registeredRows(const std::string& area, std::vector<Row> rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.name);
    recordNames(area, names);
    return rows;
}

// The rows of operations that look a session up, of any kind.
template <class Row>
std::vector<Row> sessionBoundRows(std::vector<Row> rows) {
    std::erase_if(rows, [](const Row& row) { return row.frame != Frame::Session; });
    return rows;
}

// The rows of operations that look a session up.
std::vector<OpRow> sessionBound(std::vector<OpRow> rows);

// The rows of operations that make an outside call.
std::vector<OpRow> callingOutside(std::vector<OpRow> rows);

// The test name of a row: its exported name.
std::string rowName(const ::testing::TestParamInfo<OpRow>& info);

class OperationContract : public DriverFixture, public ::testing::WithParamInterface<OpRow> {
protected:
    // A fresh simulated phone with one session (number 1, COM1) at the level, its link open
    // or closed, and the row's preparation done. At this level the operations without a
    // session trace too.
    int32_t freshSession(int32_t level, bool linked);

    void TearDown() override;
};

// The checks of the session lookup and the link, over the session-bound rows.
class SessionContract : public OperationContract {};

// The checks of a failing outside call, over the rows that make one.
class OutsideCallContract : public OperationContract {};

}  // namespace halvar::test::contract

// Runs the operation contract over an area's rows; Area names the instantiation
// (e.g. Storage), rows is a std::vector<OpRow>.
#define HALVAR_CONTRACT_ROWS(Area, rows)                                                         \
    INSTANTIATE_TEST_SUITE_P(Area, OperationContract,                                          \
                             ::testing::ValuesIn(::halvar::test::contract::registered(#Area, rows)), \
                             ::halvar::test::contract::rowName);                                \
    INSTANTIATE_TEST_SUITE_P(Area, SessionContract,                                            \
                             ::testing::ValuesIn(::halvar::test::contract::sessionBound(rows)), \
                             ::halvar::test::contract::rowName);                                \
    INSTANTIATE_TEST_SUITE_P(Area, OutsideCallContract,                                        \
                             ::testing::ValuesIn(                                              \
                                 ::halvar::test::contract::callingOutside(rows)),              \
                             ::halvar::test::contract::rowName)
