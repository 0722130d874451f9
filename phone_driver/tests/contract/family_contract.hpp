#pragma once

// The family contract: what the operations share that pass their work on to the model
// operation of the current mobile type (the phone-family operations and the composite
// mobile-type operations), tested once over a table of rows. README.md in this folder says how
// an area adds its rows.

#include "contract/operation_contract.hpp"
#include "mobile_type_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace halvar::test::contract {

// The module names that family operations pass as caller's file to what they call.
inline constexpr const char kY73Module[] = "mob_fctsZavY73";
inline constexpr const char kY84Module[] = "mob_fctsZavY84";

// One family operation, as it behaves on the default simulated phone (prepared by prepare) with
// a session (number 1, COM1, handle 1) whose link is open.
struct FamilyRow {
    std::string name{};    // the exported name, "_Mob_Zav..."
    std::string module{};  // the caller's file it passes on: kY73Module or kY84Module
    // A type that the operation serves by running reaches; for an operation that asks no
    // type, the type set while it runs (any).
    int32_t served = MOBILE_TYPE_NOT_SET;
    // A set type that no row of the operation lists: the not-supported path. Unset for an
    // operation that serves every set type or asks no type.
    std::optional<int32_t> unlisted{};
    // Calls the operation on the session from kFile, kLine with valid arguments and buffers of
    // its own; gives its status.
    std::function<int64_t(int32_t session)> call{};
    // What the served type runs: the model operations called directly on the session with the
    // same arguments and buffers alike, from module (any line); gives the status.
    std::function<int64_t(int32_t session)> reaches{};
    // The entry line's own text; "{sess}" stands for the session number.
    std::string entryText{};
    // The answer line's own text on success, status included ("... = 0").
    std::string answerText{};
    // The answer text when the operation fails, as the caller's buffers then read, with
    // 0xbffc19f7 for the status. Unset: answerText with its final "= 0" read as "= 0xbffc19f7".
    std::optional<std::string> failedAnswer{};
    // False for an operation that runs whatever the type: no type query, no not-supported path.
    bool asksType = true;
    // The lowest trace level that writes the entry and answer lines.
    int32_t level = TRACE_LEVEL_DISPATCH;
    Frame frame = Frame::Session;  // NoSession: the operation takes no session
    SessionCheck sessionCheck = SessionCheck::LookupOnly;
    // True for an operation that dumps its outputs after the answer line: the lines after the
    // answer (and its error detail) are not compared.
    bool dumpsAfterAnswer = false;
    // Sets up the simulated phone (called after the session is open); undoes, after each check,
    // what the operation changed beyond the phone and the sessions.
    std::function<void()> prepare{};
    std::function<void()> cleanup{};
};

inline void PrintTo(const FamilyRow& row, std::ostream* out) { *out << row.name; }

// Records the names of an area's family rows for the coverage check and gives the rows back.
std::vector<FamilyRow> registeredFamily(const std::string& area, std::vector<FamilyRow> rows);
std::vector<FamilyRow> familySessionBound(std::vector<FamilyRow> rows);
std::vector<FamilyRow> askingType(std::vector<FamilyRow> rows);
std::string familyRowName(const ::testing::TestParamInfo<FamilyRow>& info);

class FamilyContract : public MobileTypeFixture, public ::testing::WithParamInterface<FamilyRow> {
protected:
    // A fresh simulated phone with one session (number 1, COM1) at the level, its link open or
    // closed, the row's preparation done and the mobile type set.
    int32_t freshSession(int32_t level, bool linked, int32_t type);
    void TearDown() override;

    // What a call gave: its result, its lines (the line numbers of the driver's own modules
    // read "N") and the calls that reached the simulated phone.
    struct Seen {
        int64_t result = 0;
        Lines lines;
        std::vector<std::string> calls;
    };
    static Seen seen(const std::function<int64_t(int32_t)>& call, int32_t session);
};

// The checks of the type query and the not-supported path, over the rows that ask the type.
class FamilyTypeContract : public FamilyContract {};

// The checks of refused sessions and a closed link, over the rows with a session.
class FamilySessionContract : public FamilyContract {};

}  // namespace halvar::test::contract

// Runs the family contract over an area's rows (a std::vector<FamilyRow>).
#define HALVAR_FAMILY_CONTRACT_ROWS(Area, rows)                                                       \
    INSTANTIATE_TEST_SUITE_P(Area, FamilyContract,                                                  \
                             ::testing::ValuesIn(::halvar::test::contract::registeredFamily(#Area, rows)), \
                             ::halvar::test::contract::familyRowName);                              \
    INSTANTIATE_TEST_SUITE_P(Area, FamilyTypeContract,                                              \
                             ::testing::ValuesIn(::halvar::test::contract::askingType(rows)),       \
                             ::halvar::test::contract::familyRowName);                              \
    INSTANTIATE_TEST_SUITE_P(Area, FamilySessionContract,                                           \
                             ::testing::ValuesIn(::halvar::test::contract::familySessionBound(rows)), \
                             ::halvar::test::contract::familyRowName)
