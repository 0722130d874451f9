// Perlund and Storvik in one process: each keeps its own switches, last-error text and
// revision.

#include "perlund.h"
#include "storvik.h"

#include "perlund_test_support.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace perlund_test {
namespace {

// Reads Storvik's last-error text through its own query, so it can be compared with Perlund's
// lastError().
std::string storvikLastError() { return store_test::lastErrorOf(AllGet_LastErrorMsg); }

// Storvik's four switch setters, listed in the order setSwitches expects, so one Switches value
// can drive either store.
const store_test::StoreSwitches kStorvikSwitches{Storvik_MsgVarInit, Storvik_MsgVarCheck, Storvik_MsgArrayInit,
                                                 Storvik_MsgArrayCheck};

// One Put and one Get of each kind per store; the Gets read values that nothing puts.
std::vector<RecordedPopup> perlundBoxes() {
    station::ui::PopupRecorder popups;
    SimPut_Date(1);
    SimPut_RangeEnd(3, 1);
    SimGet_CheckSum();
    // Index 23 is never put, so this Get reports all three fields as unset. Null receivers are
    // accepted.
    SimGet_Field2(23, nullptr, nullptr, nullptr);
    return popups.shown();
}

std::vector<RecordedPopup> storvikBoxes() {
    station::ui::PopupRecorder popups;
    AllPut_SimLockDate(1);
    AllPut_RangeEnd(3, 1);
    AllGet_SimLockCheckSum();
    AllGet_SimLockField2(23, nullptr, nullptr, nullptr);
    return popups.shown();
}

TEST(TwoStores, SwitchesOfOneStoreLeaveTheOtherAlone) {
    expectInFreshStore([] {
        const Switches allOn{1, 1, 1, 1}, allOff{0, 0, 0, 0};
        store_test::setSwitches(kPerlundSwitches, allOn);
        store_test::setSwitches(kStorvikSwitches, allOff);
        // The count is 2 boxes for the two Puts, 1 for the unset checksum and 3 for the three
        // table fields at index 23.
        EXPECT_EQ(perlundBoxes().size(), 2u + 1u + 3u);
        EXPECT_TRUE(storvikBoxes().empty());

        store_test::setSwitches(kPerlundSwitches, allOff);
        store_test::setSwitches(kStorvikSwitches, allOn);
        EXPECT_TRUE(perlundBoxes().empty());
        EXPECT_EQ(storvikBoxes().size(), 2u + 1u + 3u);
    });
}

TEST(TwoStores, EachStoreKeepsItsOwnLastErrorText) {
    expectInFreshStore([] {
        // 25 is one past the last table entry, 0 to 24.
        EXPECT_EQ(SimPut_Mcc(25, 1), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal("SimPut_Mcc(), Index too large"));
        EXPECT_EQ(storvikLastError(), "");

        EXPECT_EQ(AllPut_SimLockMcc(-1, 1), STORE_ERROR);
        // Storvik's refusal carries its own prefix and wording, here for a negative index.
        // Perlund's text from the call above is left unchanged.
        EXPECT_EQ(storvikLastError(), "[Storvik,  Line:#]:AllPut_SimLockMcc(), Index < zero");
        EXPECT_EQ(lastError(), refusal("SimPut_Mcc(), Index too large"));
    });
}

TEST(TwoStores, EachStoreGivesItsOwnRevision) {
    // Both buffers are prefilled with '#', so the string checks only pass if each query wrote its
    // text and the terminator.
    char perlund[8], storvik[8];
    std::memset(perlund, '#', sizeof perlund);
    std::memset(storvik, '#', sizeof storvik);
    EXPECT_EQ(Sim_revisionQuery(perlund), 0);
    EXPECT_EQ(All_revisionQuery(storvik), 0);
    EXPECT_STREQ(perlund, "1.00");
    EXPECT_STREQ(storvik, "1.33");
    // This test runs outside expectInFreshStore, yet a null buffer is still refused with
    // STORE_ERROR and Perlund's own text.
    EXPECT_EQ(Sim_revisionQuery(nullptr), STORE_ERROR);
    EXPECT_EQ(lastError(), refusal("Sim_revisionQuery(), Null pointer"));
}

}  // namespace
}  // namespace perlund_test
