// The session table: numbers, limits, rewriting and freeing rows.

#include "driver_fixture.hpp"

namespace halvar::test {
namespace {

// An empty fixture grouping the session table tests.
class SessionTable : public DriverFixture {};

TEST_F(SessionTable, NumbersOutsideOneToFiftyAreRefusedByEveryFunction) {
    // Zero, negatives, 51 just above the limit, and both ends of int32 are all outside 1 to 50.
    for (const int32_t n : {0, -1, -5, 51, INT32_MIN, INT32_MAX}) {
        // Preset so that any write through the output pointers would show.
        int32_t place = 123;
        // The validity test answers 1 for an invalid number and 0 for a valid one.
        EXPECT_EQ(Mob_InvalidSessionNr_m(n), 1) << n;
        EXPECT_EQ(Mob_AddToGlSesHdl_m(n, 1, 0, -1, -1, 0), MOB_ERR_SESSION_INVALID) << n;
        EXPECT_EQ(WriteToGlSesHdl_m(n, 1, 0, -1, -1, 0), MOB_ERR_SESSION_INVALID) << n;
        EXPECT_EQ(GetInstrIDFromSession_m(n, &place, &place, &place, &place), MOB_ERR_SESSION_INVALID) << n;
        // This getter returns the error code as its result instead of through a pointer.
        EXPECT_EQ(GetSessFromSession_m(n), MOB_ERR_SESSION_INVALID) << n;
        EXPECT_EQ(DelSesFromGlSesHdl_m(n), MOB_ERR_SESSION_INVALID) << n;
        // None of the refusals wrote to the output variables.
        EXPECT_EQ(place, 123) << n;
    }
    // 1 and 50 are the valid bounds.
    EXPECT_EQ(Mob_InvalidSessionNr_m(1), 0);
    EXPECT_EQ(Mob_InvalidSessionNr_m(50), 0);
}

TEST_F(SessionTable, ValidNumbersWithoutARecordAreUnknown) {
    int32_t place = 123;
    // Number 1 is valid but has no record, which is reported separately from an invalid number.
    EXPECT_EQ(GetInstrIDFromSession_m(1, &place, &place, &place, &place), MOB_ERR_SESSION_UNKNOWN);
    EXPECT_EQ(WriteToGlSesHdl_m(50, 1, 0, -1, -1, 0), MOB_ERR_SESSION_UNKNOWN);
    EXPECT_EQ(DelSesFromGlSesHdl_m(50), MOB_ERR_SESSION_UNKNOWN);
    // For a valid number without a record, this getter answers 0 and not an error code.
    EXPECT_EQ(GetSessFromSession_m(50), 0);
    EXPECT_EQ(place, 123);
}

TEST_F(SessionTable, FreedNumbersAreHandedOutAgainLowestFirst) {
    // In an empty table the lowest free number is 1.
    EXPECT_EQ(Mob_GetNewSessionNo_m(), 1);
    EXPECT_EQ(openSession(0), 1);
    EXPECT_EQ(openSession(0), 2);
    EXPECT_EQ(openSession(0), 3);
    EXPECT_EQ(DelSesFromGlSesHdl_m(1), 0);
    // Deleting the same number again finds no record.
    EXPECT_EQ(DelSesFromGlSesHdl_m(1), MOB_ERR_SESSION_UNKNOWN);
    // Freed number 1 is the lowest free one again, ahead of 4.
    EXPECT_EQ(Mob_GetNewSessionNo_m(), 1);
    EXPECT_EQ(openSession(0), 1);
    EXPECT_EQ(DelSesFromGlSesHdl_m(2), 0);
    // With 1 and 3 in use, freed 2 is handed out next.
    EXPECT_EQ(Mob_GetNewSessionNo_m(), 2);
}

TEST_F(SessionTable, FiftySessionsFillTheTable) {
    for (int32_t n = 1; n <= MOB_MAX_SESSIONS; ++n) ASSERT_EQ(openSession(0), n);
    // A full table gives -1 instead of a number.
    EXPECT_EQ(Mob_GetNewSessionNo_m(), -1);
    // A full table refuses even number 1, which is already open; with room left, the same re-add
    // succeeds, as the last test shows.
    EXPECT_EQ(Mob_AddToGlSesHdl_m(1, 1, 0, -1, -1, 0), MOB_ERR_SESSION_INVALID);

    char resource[] = "ASRL1::INSTR::LIB:kestrun";
    int32_t session = 0;
    int32_t status = 0;
    // Opening through the driver also fails when the table is full.
    captureLines([&] { status = _Mob_init(resource, 1, 1, tracerSession(), &session, "main", 1); });
    EXPECT_EQ(status, MOB_ERR_SESSION_INVALID);
    // A failed open sets the caller's session variable to -1.
    EXPECT_EQ(session, -1);

    // Freeing one row in the middle makes 37 the only free number, so the next open gets it.
    EXPECT_EQ(DelSesFromGlSesHdl_m(37), 0);
    EXPECT_EQ(openSession(0), 37);
}

TEST_F(SessionTable, RecordsAreWrittenAndReadFieldByField) {
    // Argument order: number, instrument id, level, handle, session value, COM port. The getter
    // below returns four of them in a different order, and GetSessFromSession_m returns the fifth.
    ASSERT_EQ(Mob_AddToGlSesHdl_m(4, 1, 7, -1, 33, 2), 0);
    int32_t instrId = 0, level = 0, handle = 0, comPort = 0;
    ASSERT_EQ(GetInstrIDFromSession_m(4, &instrId, &level, &handle, &comPort), 0);
    EXPECT_EQ((std::vector<int32_t>{instrId, level, handle, comPort}), (std::vector<int32_t>{1, 7, -1, 2}));
    EXPECT_EQ(GetSessFromSession_m(4), 33);

    // Rewriting replaces every field, the session value included, which goes to -1.
    ASSERT_EQ(WriteToGlSesHdl_m(4, 5, 3, 9, -1, 6), 0);
    ASSERT_EQ(GetInstrIDFromSession_m(4, &instrId, &level, &handle, &comPort), 0);
    EXPECT_EQ((std::vector<int32_t>{instrId, level, handle, comPort}), (std::vector<int32_t>{5, 3, 9, 6}));
    EXPECT_EQ(GetSessFromSession_m(4), -1);
}

TEST_F(SessionTable, AddingAnOpenNumberAgainDoesNotCountItTwice) {
    ASSERT_EQ(Mob_AddToGlSesHdl_m(1, 1, 0, -1, -1, 0), 0);
    // Re-adding an open number succeeds without taking a second row.
    ASSERT_EQ(Mob_AddToGlSesHdl_m(1, 1, 0, -1, -1, 0), 0);
    // One delete frees the single row.
    ASSERT_EQ(DelSesFromGlSesHdl_m(1), 0);
    // The table is empty again, so 50 new sessions still fit.
    for (int32_t n = 1; n <= MOB_MAX_SESSIONS; ++n) ASSERT_EQ(Mob_AddToGlSesHdl_m(n, 1, 0, -1, -1, 0), 0);
}

}  // namespace
}  // namespace halvar::test
