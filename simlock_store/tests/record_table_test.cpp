/*
 * Tests the SIM-lock table through its C accessors; kPuts and kGets list every Put and combined
 * Get with the names their boxes show, so each test loops over all fourteen values. A Put stays
 * for later tests in the process, so boxes for unset values are checked only inside a fresh store.
 */
#include "perlund.h"

#include "perlund_test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace perlund_test {
namespace {

struct TablePut {
    const char* name;  // of the value, as its message boxes show it
    // Accessor name as the refusal text shows it, before "()".
    const char* op;
    int32_t (*put)(int32_t index, int32_t value);
};

const TablePut kPuts[] = {
    {"iMcc", "SimPut_Mcc", SimPut_Mcc},
    {"iMnc", "SimPut_Mnc", SimPut_Mnc},
    {"iServProv", "SimPut_ServProv", SimPut_ServProv},
    {"iCorporate", "SimPut_Corporate", SimPut_Corporate},
    {"iNwSubset", "SimPut_NwSubset", SimPut_NwSubset},
    {"iServProv2", "SimPut_ServProv2", SimPut_ServProv2},
    {"iCorporate2", "SimPut_Corporate2", SimPut_Corporate2},
    {"iNwSubset2", "SimPut_NwSubset2", SimPut_NwSubset2},
    {"iRangeStart", "SimPut_RangeStart", SimPut_RangeStart},
    {"iRangeEnd", "SimPut_RangeEnd", SimPut_RangeEnd},
    {"iFirstDigit", "SimPut_FirstDigit", SimPut_FirstDigit},
    {"iSecondDigit", "SimPut_SecondDigit", SimPut_SecondDigit},
    {"iThirdDigit", "SimPut_ThirdDigit", SimPut_ThirdDigit},
    {"iFourthDigit", "SimPut_FourthDigit", SimPut_FourthDigit},
};

// A combined Get: the names of its receivers in argument order, and a call that hands the
// values to out[0], out[1] ...
struct CombinedGet {
    const char* op;
    std::vector<std::string> names;
    // A lambda adapts each Get to one array; slots beyond names.size() are never passed.
    int32_t (*get)(int32_t index, int32_t* out);
};

// clang-format off
const CombinedGet kGets[] = {
    {"SimGet_Field", {"iMcc", "iMnc", "iServProv", "iCorporate", "iNwSubset"},
     [](int32_t i, int32_t* o) { return SimGet_Field(i, &o[0], &o[1], &o[2], &o[3], &o[4]); }},
    {"SimGet_Field2", {"iServProv2", "iCorporate2", "iNwSubset2"},
     [](int32_t i, int32_t* o) { return SimGet_Field2(i, &o[0], &o[1], &o[2]); }},
    {"SimGet_Field3", {"iRangeStart", "iRangeEnd", "iFirstDigit", "iSecondDigit", "iThirdDigit", "iFourthDigit"},
     [](int32_t i, int32_t* o) { return SimGet_Field3(i, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5]); }},
};
// clang-format on

constexpr int32_t kUntouched = 0x5A5A5A5A;

// Every value of one entry by name, read through the three combined Gets.
std::map<std::string, int32_t> readEntry(int32_t index) {
    std::map<std::string, int32_t> entry;
    for (const CombinedGet& g : kGets) {
        // Six slots fit the largest Get; zero-filled so unused slots stay defined.
        std::array<int32_t, 6> out{};
        EXPECT_EQ(g.get(index, out.data()), 0) << g.op;
        for (std::size_t k = 0; k < g.names.size(); ++k) entry[g.names[k]] = out[k];
    }
    return entry;
}

// Expected array-check boxes, one per name in the given order; {"iMnc"} at 5 gives "iMnc[5] is not
// valid !!".
std::vector<RecordedPopup> notValid(const std::vector<std::string>& names, int32_t index) {
    std::vector<RecordedPopup> boxes;
    for (const std::string& n : names)
        boxes.push_back(arrayInitError(n + "[" + std::to_string(index) + "] is not valid !!"));
    return boxes;
}

using RecordTable = PerlundTest;

// Indexes of the tests in this process: 0 and 24 for round trips; 5 and 6 in a fresh store.
TEST_F(RecordTable, EachPutReachesItsReceiverAtItsIndexOnly) {
    // With array init on, each Put shows one box naming its table and index, which confirms where
    // it landed.
    Perlund_MsgArrayInit(1);
    for (std::size_t k = 0; k < std::size(kPuts); ++k) {
        const TablePut& p = kPuts[k];
        popups.clear();
        // Values differ per table and per index, so a Put landing in the wrong place shows on
        // read-back; k 3 puts 1003 at 24 and INT32_MIN + 3 at 0 into iCorporate.
        ASSERT_EQ(p.put(24, int32_t(1000 + k)), 0) << p.op;
        ASSERT_EQ(p.put(0, INT32_MIN + int32_t(k)), 0) << p.op;
        EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInit(std::string(p.name) + "[24] is defined !!"),
                                                       varInit(std::string(p.name) + "[0] is defined !!")}));
    }
    popups.clear();
    const auto at24 = readEntry(24);
    const auto at0 = readEntry(0);
    for (std::size_t k = 0; k < std::size(kPuts); ++k) {
        EXPECT_EQ(at24.at(kPuts[k].name), int32_t(1000 + k)) << kPuts[k].name;
        EXPECT_EQ(at0.at(kPuts[k].name), INT32_MIN + int32_t(k)) << kPuts[k].name;
    }
    // Every value of both entries is now put, so no read shows a box.
    EXPECT_TRUE(shown().empty());

    // A Put overwrites.
    ASSERT_EQ(SimPut_RangeEnd(24, -7), 0);
    EXPECT_EQ(readEntry(24).at("iRangeEnd"), -7);
}

TEST_F(RecordTable, IndexOutsideTheTableIsRefusedWithTheOperationsOwnText) {
    Perlund_MsgArrayInit(1);
    struct Bad {
        int32_t index;
        const char* reason;
    };
    // Both edges of the table and both extremes of int32_t; 25 is the first index past the end.
    const Bad bad[] = {{25, "Index too large"}, {INT32_MAX, "Index too large"}, {-1, "Index < zero"},
                       {INT32_MIN, "Index < zero"}};
    for (const Bad& b : bad) {
        for (const TablePut& p : kPuts) {
            EXPECT_EQ(p.put(b.index, 1), STORE_ERROR) << p.op << " " << b.index;
            // Each refusal replaces the last-error text, so it is checked right after its call.
            EXPECT_EQ(lastError(), refusal(std::string(p.op) + "(), " + b.reason));
        }
        for (const CombinedGet& g : kGets) {
            std::array<int32_t, 6> out;
            // A marker fill, so any write by a refused Get would show.
            out.fill(kUntouched);
            EXPECT_EQ(g.get(b.index, out.data()), STORE_ERROR) << g.op << " " << b.index;
            EXPECT_EQ(lastError(), refusal(std::string(g.op) + "(), " + b.reason));
            for (int32_t v : out) EXPECT_EQ(v, kUntouched) << g.op;
        }
    }
    // Refusals raise no box, even with array init on.
    EXPECT_TRUE(shown().empty());

    // A later success leaves the text of the last refusal.
    EXPECT_EQ(SimPut_Mcc(25, 1), STORE_ERROR);
    EXPECT_EQ(SimPut_Mcc(24, 1), 0);
    EXPECT_EQ(lastError(), refusal("SimPut_Mcc(), Index too large"));
}

TEST_F(RecordTable, NullReceiversGetNothing) {
    ASSERT_EQ(SimPut_Mnc(0, 41), 0);
    int32_t mnc = 0;
    // Only the second receiver is given; the others are skipped and the call still gives 0.
    EXPECT_EQ(SimGet_Field(0, nullptr, &mnc, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(mnc, 41);
    EXPECT_EQ(SimGet_Field2(0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SimGet_Field3(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// Receivers as they stand when each message box comes up.
struct BoxWatch {
    std::array<int32_t, 6>* out;
    std::vector<std::array<int32_t, 6>> atBox;
    // Popup handler: copies the receivers as they stand at each box and gives 0.
    static int record(const char*, const char*, void* context) {
        auto* self = static_cast<BoxWatch*>(context);
        self->atBox.push_back(*self->out);
        return 0;
    }
};

TEST_F(RecordTable, FreshTableShowsOneBoxPerUnsetValueThenWritesIt) {
    // A fresh store has every flag at 0, so every value is unset.
    expectInFreshStore([this] {
        for (const CombinedGet& g : kGets) {
            SCOPED_TRACE(g.op);
            std::array<int32_t, 6> out;
            out.fill(kUntouched);
            popups.clear();
            EXPECT_EQ(g.get(5, out.data()), 0);
            EXPECT_EQ(shown(), notValid(g.names, 5));
            for (std::size_t k = 0; k < g.names.size(); ++k) EXPECT_EQ(out[k], 0);
        }

        // Box and write alternate value by value.
        std::array<int32_t, 6> out;
        out.fill(kUntouched);
        BoxWatch watch{&out, {}};
        Ui_SetPopupHandler(&BoxWatch::record, &watch);
        EXPECT_EQ(kGets[2].get(6, out.data()), 0);
        Ui_SetPopupHandler(nullptr, nullptr);
        // At box k the earlier receivers hold 0 and the later ones the marker, so each value's box
        // comes before it is written: at box 2, out[0] and out[1] are 0 and out[2] to out[5] still
        // hold 0x5A5A5A5A.
        ASSERT_EQ(watch.atBox.size(), 6u);
        for (std::size_t box = 0; box < 6; ++box)
            for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(watch.atBox[box][k], k < box ? 0 : kUntouched);

        {
            station::ui::PopupRecorder again;  // the watch took the fixture's recorder off
            // Only iMcc at 5 is now put, so the Get at 5 shows boxes for the other four, and the
            // Get at 6 shows all five.
            ASSERT_EQ(SimPut_Mcc(5, 7), 0);
            std::array<int32_t, 6> field{};
            EXPECT_EQ(kGets[0].get(5, field.data()), 0);
            EXPECT_EQ(field[0], 7);
            EXPECT_EQ(again.shown(), notValid({"iMnc", "iServProv", "iCorporate", "iNwSubset"}, 5));
            again.clear();
            EXPECT_EQ(kGets[0].get(6, field.data()), 0);
            EXPECT_EQ(again.shown(), notValid(kGets[0].names, 6));
        }

        // No refusal has happened in the fresh store, so the text is empty; the x's show the NUL
        // is really written.
        char empty[8] = "xxxxxxx";
        SimGet_LastErrorMsg(empty, sizeof empty);
        EXPECT_STREQ(empty, "");
    });
}

}  // namespace
}  // namespace perlund_test
