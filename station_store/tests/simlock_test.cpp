/*
 * Tests the SIM-lock part of the store: per-index table elements, activation and flag values,
 * header scalars and fixed-size byte blocks. Descriptor tables (kElements, kBlocks, kHeader) pair
 * each put accessor with a way to read the value back, so each test loops over every entry instead
 * of naming accessors one by one. Element values are read back only through the three combined
 * AllGet_SimLockField gets, which readEntry gathers into one Entry. Each test checks return codes,
 * stored values, the last error text, and the popups recorded after Storvik_MsgVarInit(1) or
 * Storvik_MsgArrayInit(1) turns the message switches on.
 */
#include "storvik_simlock.h"

#include "store_test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace storvik_test {
namespace {

// Reads one element back through its combined Get.
struct Entry {
    // Field widths match the out-parameters of the combined gets: 16 bits for the first two, 8
    // bits for the six byte values, and 32 bits for the six range and digit values. Every field
    // starts at zero.
    uint16_t mcc = 0, mnc = 0;
    uint8_t servProv = 0, corporate = 0, nwSubset = 0, servProv2 = 0, corporate2 = 0, nwSubset2 = 0;
    int32_t rangeStart = 0, rangeEnd = 0, first = 0, second = 0, third = 0, fourth = 0;
};

// Calls all three combined gets for one index and expects each to return 0. A failed get is only a
// non-fatal expectation, so the returned Entry can still hold its default zeros.
Entry readEntry(int32_t index) {
    Entry e;
    EXPECT_EQ(AllGet_SimLockField(index, &e.mcc, &e.mnc, &e.servProv, &e.corporate, &e.nwSubset), 0);
    EXPECT_EQ(AllGet_SimLockField2(index, &e.servProv2, &e.corporate2, &e.nwSubset2), 0);
    EXPECT_EQ(AllGet_SimLockField3(index, &e.rangeStart, &e.rangeEnd, &e.first, &e.second, &e.third, &e.fourth), 0);
    return e;
}

// Describes one per-index element. name is the text expected in popups. op is the accessor name
// without AllPut_, used to build refusal texts. put writes a value at an index, and read picks the
// element's field out of an Entry.
struct Element {
    const char* name;
    const char* op;
    int32_t (*put)(int32_t index, int32_t value);
    int32_t (*read)(const Entry&);
};

// clang-format off
const Element kElements[] = {
    {"SimLock_auiMcc", "SimLockMcc", [](int32_t i, int32_t v) { return AllPut_SimLockMcc(i, uint16_t(v)); }, [](const Entry& e) { return int32_t(e.mcc); }},
    {"SimLock_auiMnc", "SimLockMnc", [](int32_t i, int32_t v) { return AllPut_SimLockMnc(i, uint16_t(v)); }, [](const Entry& e) { return int32_t(e.mnc); }},
    {"SimLock_aucServProv", "SimLockServProv", [](int32_t i, int32_t v) { return AllPut_SimLockServProv(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.servProv); }},
    {"SimLock_aucCorporate", "SimLockCorporate", [](int32_t i, int32_t v) { return AllPut_SimLockCorporate(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.corporate); }},
    {"SimLock_aucNwSubset", "SimLockNwSubset", [](int32_t i, int32_t v) { return AllPut_SimLockNwSubset(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.nwSubset); }},
    {"SimLock_aucServProv2", "SimLockServProv2", [](int32_t i, int32_t v) { return AllPut_SimLockServProv2(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.servProv2); }},
    {"SimLock_aucCorporate2", "SimLockCorporate2", [](int32_t i, int32_t v) { return AllPut_SimLockCorporate2(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.corporate2); }},
    {"SimLock_aucNwSubset2", "SimLockNwSubset2", [](int32_t i, int32_t v) { return AllPut_SimLockNwSubset2(i, uint8_t(v)); }, [](const Entry& e) { return int32_t(e.nwSubset2); }},
    {"RangeStart", "RangeStart", AllPut_RangeStart, [](const Entry& e) { return e.rangeStart; }},
    {"RangeEnd", "RangeEnd", AllPut_RangeEnd, [](const Entry& e) { return e.rangeEnd; }},
    {"FirstDigit", "FirstDigit", AllPut_FirstDigit, [](const Entry& e) { return e.first; }},
    {"SecondDigit", "SecondDigit", AllPut_SecondDigit, [](const Entry& e) { return e.second; }},
    {"ThirdDigit", "ThirdDigit", AllPut_ThirdDigit, [](const Entry& e) { return e.third; }},
    {"FourthDigit", "FourthDigit", AllPut_FourthDigit, [](const Entry& e) { return e.fourth; }},
};
// clang-format on

struct Block {
    // name is the popup text, and putOp and getOp are the function names expected in refusal
    // texts. size is the block length in bytes, and put and get take a buffer and its length.
    const char* name;
    const char* putOp;
    const char* getOp;
    int32_t size;
    int32_t (*put)(const uint8_t*, int32_t);
    int32_t (*get)(uint8_t*, int32_t);
    // Each direction has its own reason for a short buffer, because some blocks refuse a short get
    // with a different text than their put.
    const char* putReason;
    const char* getReason;
};

// These are the two refusal texts the blocks use. kBlocks fixes which one applies to each block
// and direction.
constexpr const char* kTo = "Arraysize to small";
constexpr const char* kToo = "Arraysize too small";

// clang-format off
const Block kBlocks[] = {
    {"pucSimLckField1", "AllPut_SimLckField", "AllGet_SimLckField", 28, AllPut_SimLckField, AllGet_SimLckField, kTo, kTo},
    {"pucSimLckField2", "AllPut_SimLckFieldEnh", "AllGet_SimLckFieldEnh", 182, AllPut_SimLckFieldEnh, AllGet_SimLckFieldEnh, kTo, kTo},
    {"pucImeiFlashField", "AllPut_ImeiFlashField", "AllGet_ImeiFlashField", 10, AllPut_ImeiFlashField, AllGet_ImeiFlashField, kTo, kTo},
    {"pucImeiEEPromField", "AllPut_ImeiEEPromField", "AllGet_ImeiEEPromField", 10, AllPut_ImeiEEPromField, AllGet_ImeiEEPromField, kTo, kToo},
    {"pucInfoField", "AllPut_InfoField", "AllGet_InfoField", 46, AllPut_InfoField, AllGet_InfoField, kTo, kToo},
    {"pucThirdSimLockField", "AllPut_ThirdSimLockField", "AllGet_ThirdSimLockField", 222, AllPut_ThirdSimLockField, AllGet_ThirdSimLockField, kToo, kToo},
    {"pucFourthSimLockField", "AllPut_FourthSimLockField", "AllGet_FourthimLockField", 36, AllPut_FourthSimLockField, AllGet_FourthSimLockField, kToo, kToo},
    {"pucUnLockBlock1", "AllPut_UnLockBlock1", "AllGet_UnLockBlock1", 4, AllPut_UnLockBlock1, AllGet_UnLockBlock1, kToo, kToo},
    {"pucUnLockBlock2", "AllPut_UnLockBlock2", "AllGet_UnLockBlock2", 2, AllPut_UnLockBlock2, AllGet_UnLockBlock2, kToo, kToo},
    {"pucSimLckField1_2", "AllPut_SimLckField_2", "AllGet_SimLckField_2", 28, AllPut_SimLckField_2, AllGet_SimLckField_2, kTo, kTo},
    {"pucSimLckField2_2", "AllPut_SimLckFieldEnh_2", "AllGet_SimLckFieldEnh_2", 182, AllPut_SimLckFieldEnh_2, AllGet_SimLckFieldEnh_2, kTo, kTo},
    {"pucImeiFlashField_2", "AllPut_ImeiFlashField_2", "AllGet_ImeiFlashField_2", 10, AllPut_ImeiFlashField_2, AllGet_ImeiFlashField_2, kTo, kTo},
    {"pucImeiEEPromField_2", "AllPut_ImeiEEPromField_2", "AllGet_ImeiEEPromField_2", 10, AllPut_ImeiEEPromField_2, AllGet_ImeiEEPromField_2, kTo, kToo},
    {"pucInfoField_2", "AllPut_InfoField_2", "AllGet_InfoField_2", 46, AllPut_InfoField_2, AllGet_InfoField_2, kTo, kToo},
    {"pucThirdSimLockField_2", "AllPut_ThirdSimLockField_2", "AllGet_ThirdSimLockField_2", 222, AllPut_ThirdSimLockField_2, AllGet_ThirdSimLockField_2, kToo, kToo},
    {"pucFourthSimLockField_2", "AllPut_FourthSimLockField_2", "AllGet_FourthSimLockField_2", 36, AllPut_FourthSimLockField_2, AllGet_FourthSimLockField_2, kToo, kToo},
    {"pucUnLockBlock1_2", "AllPut_UnLockBlock1_2", "AllGet_UnLockBlock1_2", 4, AllPut_UnLockBlock1_2, AllGet_UnLockBlock1_2, kToo, kToo},
    {"pucUnLockBlock2_2", "AllPut_UnLockBlock2_2", "AllGet_UnLockBlock2_2", 2, AllPut_UnLockBlock2_2, AllGet_UnLockBlock2_2, kToo, kToo},
};
// clang-format on

const Scalar kHeader[] = {
    {"iSimLockVer", AllPut_SimLockVer, AllGet_SimLockVer},
    {"iSimLockTime", AllPut_SimLockTime, AllGet_SimLockTime},
    {"iSimLockDate", AllPut_SimLockDate, AllGet_SimLockDate},
    {"iSimLockCheckSum", AllPut_SimLockCheckSum, AllGet_SimLockCheckSum},
    {"iResetSimlock", AllPut_ResetSimlock, AllGet_ResetSimlock},
};

// Fills size bytes with seed, seed+3, seed+6 and so on, wrapping modulo 256. For example, size 3
// with seed 16 gives 16, 19, 22, so blocks written with different seeds hold contents that can be
// told apart.
std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i * 3);
    return bytes;
}

// Builds one expected error popup per name, in order. With an index it uses the array form, e.g.
// "SimLock_auiMcc[7] is not valid !!"; without one it uses the variable form through varInitError.
std::vector<RecordedPopup> notValid(const std::vector<std::string>& names, const char* index = nullptr) {
    std::vector<RecordedPopup> boxes;
    for (const std::string& n : names)
        boxes.push_back(index ? arrayInitError(n + "[" + index + "] is not valid !!") : varInitError(n + " is not valid !!"));
    return boxes;
}

using SimLock = StoreTest;

// Index ranges kept apart: 20-24 for round trips, 3 and 7 for the fresh-store checks.
TEST_F(SimLock, FreshStoreReportsUnsetValuesInTheOrderTheyAreHandedOut) {
    // In the fresh store every value is unset. Each get therefore hands out zero and records one
    // not-valid popup per value, in the order the get visits them.
    expectInFreshStore([this] {
        Entry e;
        // Index 7 is never written, so all five values of the first combined get are reported.
        EXPECT_EQ(AllGet_SimLockField(7, &e.mcc, &e.mnc, &e.servProv, &e.corporate, &e.nwSubset), 0);
        EXPECT_EQ(shown(), notValid({"SimLock_auiMcc", "SimLock_auiMnc", "SimLock_aucServProv", "SimLock_aucCorporate",
                                     "SimLock_aucNwSubset"}, "7"));

        // Setting only RangeEnd at index 3 shows that the third get checks each value on its own.
        // RangeEnd comes back as 9 and is left out of the popups, while the other five are
        // reported.
        ASSERT_EQ(AllPut_RangeEnd(3, 9), 0);
        // Drops whatever the put recorded, so only the get's popups are compared.
        popups.clear();
        EXPECT_EQ(AllGet_SimLockField3(3, &e.rangeStart, &e.rangeEnd, &e.first, &e.second, &e.third, &e.fourth), 0);
        EXPECT_EQ(e.rangeEnd, 9);
        EXPECT_EQ(shown(), notValid({"RangeStart", "FirstDigit", "SecondDigit", "ThirdDigit", "FourthDigit"}, "3"));

        popups.clear();
        // Starting every receiver at 1 shows that the get writes zeros for unset values instead of
        // leaving the receivers as they were.
        char c[6] = {1, 1, 1, 1, 1, 1};
        AllGet_SimLockActivate(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
        EXPECT_EQ(std::string(c, 6), std::string(6, '\0'));
        EXPECT_EQ(shown(), notValid({"SimLock_ActivateNw", "SimLock_ActivateSp", "SimLock_ActivateCorp",
                                     "SimLock_ActivateSubSet", "SimLock_ActivateEPlus", "SimLock_One2OneSupport"}));

        popups.clear();
        int16_t sw = 1;
        uint8_t nss = 1, bands = 1, nss2 = 1;
        // Flags2 runs first, so its four names come before the three from Flags. The popup order
        // puts ucNSSIndex2 before ucSupportedBands, even though the argument order differs.
        AllGet_SimLockFlags2(&sw, &nss, &bands, &nss2);
        AllGet_SimLockFlags(&sw, &nss, &bands);
        EXPECT_EQ(shown(), notValid({"SimLock_nSwFeatureFlag", "SimLock_ucNSSIndex", "SimLock_ucNSSIndex2",
                                     "SimLock_ucSupportedBands", "SimLock_nSwFeatureFlag", "SimLock_ucNSSIndex",
                                     "SimLock_ucSupportedBands"}));

        popups.clear();
        // Each unset header value is returned as 0, and the popups follow the order of kHeader.
        for (const Scalar& h : kHeader) EXPECT_EQ(h.get(), 0) << h.name;
        std::vector<std::string> names;
        for (const Scalar& h : kHeader) names.push_back(h.name);
        EXPECT_EQ(shown(), notValid(names));

        for (const Block& b : kBlocks) {
            popups.clear();
            // The 0xEE filler shows that the get overwrites the whole block with zeros.
            std::vector<uint8_t> buffer(size_t(b.size), 0xEE);
            EXPECT_EQ(b.get(buffer.data(), b.size), 0) << b.name;
            EXPECT_EQ(buffer, std::vector<uint8_t>(size_t(b.size), 0)) << b.name;
            // A second get reports the block again, so reading an unset block does not make it
            // valid. The result is two identical popups.
            b.get(buffer.data(), b.size);
            EXPECT_EQ(shown(), notValid({b.name, b.name}));
        }
    });
}

// Writes 100+k at index 24 and 200+k at index 20 for element k; for example, element 2 stores 102
// and 202. The largest value is 213, so the uint8_t narrowing in kElements keeps every value
// intact.
TEST_F(SimLock, TableElementsKeepTheirValuePerIndex) {
    // With the array switch on, each put records a defined popup that names its index.
    Storvik_MsgArrayInit(1);
    for (size_t k = 0; k < std::size(kElements); ++k) {
        const Element& el = kElements[k];
        SCOPED_TRACE(el.name);
        popups.clear();
        ASSERT_EQ(el.put(24, int32_t(100 + k)), 0);
        ASSERT_EQ(el.put(20, int32_t(200 + k)), 0);
        EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInit(std::string(el.name) + "[24] is defined !!"),
                                                       varInit(std::string(el.name) + "[20] is defined !!")}));
    }
    popups.clear();
    // Reads happen only after all puts, so a put that overwrote another element or index would
    // show here.
    const Entry at24 = readEntry(24);
    const Entry at20 = readEntry(20);
    for (size_t k = 0; k < std::size(kElements); ++k) {
        EXPECT_EQ(kElements[k].read(at24), int32_t(100 + k)) << kElements[k].name;
        EXPECT_EQ(kElements[k].read(at20), int32_t(200 + k)) << kElements[k].name;
    }
    // Gets of values that are set record no popup.
    EXPECT_TRUE(shown().empty());
}

// Index 25 is the first one refused, which makes 24 the top valid index used in the round-trip
// test. Negative indexes, including INT32_MIN, get their own reason.
TEST_F(SimLock, IndexOutsideTheTableIsRefusedWithoutABox) {
    Storvik_MsgArrayInit(1);
    struct Bad {
        int32_t index;
        const char* reason;
    };
    const Bad bad[] = {{25, "Index too large"}, {INT32_MAX, "Index too large"}, {-1, "Index < zero"},
                       {INT32_MIN, "Index < zero"}};
    for (const Element& el : kElements) {
        for (const Bad& b : bad) {
            // A refused put returns STORE_ERROR and sets the last error text, but records no popup
            // even with the array switch on.
            EXPECT_EQ(el.put(b.index, 1), STORE_ERROR) << el.name << " " << b.index;
            EXPECT_EQ(lastError(), refusal(std::string("AllPut_") + el.op + "(), " + b.reason));
        }
    }
    for (const Bad& b : bad) {
        Entry e;
        // The value 7 acts as a sentinel in one field of each combined get, to show that a refused
        // get leaves the receivers untouched.
        e.mcc = 7;
        e.servProv2 = 7;
        e.fourth = 7;
        EXPECT_EQ(AllGet_SimLockField(b.index, &e.mcc, &e.mnc, &e.servProv, &e.corporate, &e.nwSubset), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal(std::string("AllGet_SimLockField(), ") + b.reason));
        EXPECT_EQ(AllGet_SimLockField2(b.index, &e.servProv2, &e.corporate2, &e.nwSubset2), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal(std::string("AllGet_SimLockField2(), ") + b.reason));
        EXPECT_EQ(AllGet_SimLockField3(b.index, &e.rangeStart, &e.rangeEnd, &e.first, &e.second, &e.third, &e.fourth),
                  STORE_ERROR);
        EXPECT_EQ(lastError(), refusal(std::string("AllGet_SimLockField3(), ") + b.reason));
        EXPECT_EQ(e.mcc, 7);
        EXPECT_EQ(e.servProv2, 7);
        EXPECT_EQ(e.fourth, 7);
    }
    EXPECT_TRUE(shown().empty());
}

// With the variable switch on, each put records one defined popup in call order. The combined gets
// then hand the values back in argument order.
TEST_F(SimLock, ActivationAndFlagValuesAreHandedOutByTheCombinedGets) {
    Storvik_MsgVarInit(1);
    AllPut_SimLockActivateNw(1);
    AllPut_SimLockActivateSp(2);
    AllPut_SimLockActivateCorp(3);
    AllPut_SimLockActivateSubSet(4);
    AllPut_SimLockActivateEPlus(5);
    AllPut_SimLockOne2OneSupport(6);
    // -300 needs the signed 16-bit width of the feature-flag receiver.
    AllPut_SimLockSwFeatureFlag(-300);
    AllPut_SimLockNSSIndex(7);
    AllPut_SimLockSupportedBands(3);
    AllPut_SimLockNSSIndex2(9);
    std::vector<RecordedPopup> expected;
    for (const char* n : {"SimLock_ActivateNw", "SimLock_ActivateSp", "SimLock_ActivateCorp", "SimLock_ActivateSubSet",
                          "SimLock_ActivateEPlus", "SimLock_One2OneSupport", "SimLock_nSwFeatureFlag",
                          "SimLock_ucNSSIndex", "SimLock_ucSupportedBands", "SimLock_ucNSSIndex2"})
        expected.push_back(varInit(std::string(n) + " is defined !!"));
    EXPECT_EQ(shown(), expected);

    popups.clear();
    char c[6] = {};
    AllGet_SimLockActivate(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    EXPECT_EQ(std::string(c, 6), std::string("\1\2\3\4\5\6", 6));
    int16_t sw = 0;
    uint8_t nss = 0, bands = 0, nss2 = 0;
    AllGet_SimLockFlags(&sw, &nss, &bands);
    EXPECT_EQ(sw, -300);
    EXPECT_EQ(nss, 7);
    EXPECT_EQ(bands, 3);
    // The receivers are reset so that Flags2 has to supply its own values instead of keeping those
    // left by Flags.
    sw = 0, nss = 0, bands = 0;
    AllGet_SimLockFlags2(&sw, &nss, &bands, &nss2);
    EXPECT_EQ(sw, -300);
    EXPECT_EQ(nss, 7);
    EXPECT_EQ(bands, 3);
    EXPECT_EQ(nss2, 9);
    EXPECT_TRUE(shown().empty());
}

// Uses each name's length as its value, e.g. 11 for iSimLockVer and 16 for iSimLockCheckSum, and
// then expects the same number back from each get.
TEST_F(SimLock, HeaderAndResetValuesAreScalars) {
    Storvik_MsgVarInit(1);
    for (const Scalar& h : kHeader) h.put(int32_t(std::string(h.name).size()));
    std::vector<RecordedPopup> expected;
    for (const Scalar& h : kHeader) expected.push_back(varInit(std::string(h.name) + " is defined !!"));
    EXPECT_EQ(shown(), expected);
    for (const Scalar& h : kHeader) EXPECT_EQ(h.get(), int32_t(std::string(h.name).size())) << h.name;
}

TEST_F(SimLock, BlocksAreCopiedWholeAndKeptApart) {
    // Larger sizes than the block copy the block's size and no more.
    for (size_t k = 0; k < std::size(kBlocks); ++k) {
        const Block& b = kBlocks[k];
        // Seed k*16 gives each block its own contents. The source is ten bytes longer than the
        // block.
        const auto data = pattern(size_t(b.size) + 10, uint8_t(k * 16));
        // The put receives size+10. The get below shows that only size bytes were taken.
        ASSERT_EQ(b.put(data.data(), b.size + 10), 0) << b.name;
    }
    for (size_t k = 0; k < std::size(kBlocks); ++k) {
        const Block& b = kBlocks[k];
        // Four extra 0xEE bytes must survive, which shows the get writes exactly the block's size.
        std::vector<uint8_t> buffer(size_t(b.size) + 4, 0xEE);
        ASSERT_EQ(b.get(buffer.data(), int32_t(buffer.size())), 0) << b.name;
        auto expected = pattern(size_t(b.size), uint8_t(k * 16));
        expected.insert(expected.end(), 4, 0xEE);
        EXPECT_EQ(buffer, expected) << b.name;
    }
    // The puts above ran before the variable switch was turned on in this test, and no popup is
    // expected.
    EXPECT_TRUE(shown().empty());

    // With the switch on, each block put records one defined popup, in table order.
    Storvik_MsgVarInit(1);
    for (const Block& b : kBlocks) {
        const auto data = pattern(size_t(b.size), 1);
        ASSERT_EQ(b.put(data.data(), b.size), 0);
    }
    std::vector<RecordedPopup> expected;
    for (const Block& b : kBlocks) expected.push_back(varInit(std::string(b.name) + " is defined !!"));
    EXPECT_EQ(shown(), expected);
}

TEST_F(SimLock, BlockSizeBelowTheBlockIsRefusedWithItsOwnText) {
    Storvik_MsgVarInit(1);
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.name);
        // The kept contents are written with the switch off, so this write records no popup before
        // the refusals are checked.
        Storvik_MsgVarInit(0);
        const auto kept = pattern(size_t(b.size), 0x40);
        ASSERT_EQ(b.put(kept.data(), b.size), 0);
        Storvik_MsgVarInit(1);
        popups.clear();

        const auto other = pattern(size_t(b.size), 0x90);
        // b.size-1 is the largest refused length, and 0, -1 and INT32_MIN cover the low end. Each
        // length is refused in both directions with that direction's text.
        for (int32_t size : {b.size - 1, 0, -1, INT32_MIN}) {
            EXPECT_EQ(b.put(other.data(), size), STORE_ERROR);
            EXPECT_EQ(lastError(), refusal(std::string(b.putOp) + "(), " + b.putReason));
            std::vector<uint8_t> buffer(size_t(b.size), 0xEE);
            EXPECT_EQ(b.get(buffer.data(), size), STORE_ERROR);
            EXPECT_EQ(lastError(), refusal(std::string(b.getOp) + "(), " + b.getReason));
            // A refused get leaves the caller's buffer untouched.
            EXPECT_EQ(buffer, std::vector<uint8_t>(size_t(b.size), 0xEE));
        }
        // A null buffer with a full size gets its own reason on put. The null get is only checked
        // for STORE_ERROR.
        EXPECT_EQ(b.put(nullptr, b.size), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal(std::string(b.putOp) + "(), Null pointer"));
        EXPECT_EQ(b.get(nullptr, b.size), STORE_ERROR);
        EXPECT_TRUE(shown().empty());

        // After all the refusals the block still holds the 0x40 pattern, so no refused put wrote
        // anything.
        std::vector<uint8_t> buffer(size_t(b.size));
        ASSERT_EQ(b.get(buffer.data(), b.size), 0);
        EXPECT_EQ(buffer, kept);
    }
}

}  // namespace
}  // namespace storvik_test
