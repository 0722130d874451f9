/*
 * Checks Perlund's single values and data blocks through their Put and Get accessors. Single
 * values are read back through the Get that hands them out, including the multi-value Gets
 * SimGet_Activate and SimGet_Flags. Blocks are checked for round trips, partial overwrites,
 * refused sizes and pointers, and how unset values read. The tables kSingles and kBlocks drive the
 * loops, and boxes() builds the expected popups in order.
 */
#include "perlund.h"

#include "perlund_test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace perlund_test {
namespace {

// --- single values ---------------------------------------------------------------------------

std::array<int32_t, 6> activate() {
    // Value-initialized, so any slot the Get leaves alone reads as 0.
    std::array<int32_t, 6> a{};
    SimGet_Activate(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
    return a;
}

// The receivers of SimGet_Flags in argument order: feature flag, NSS index, bands, NSS index 2.
std::array<int32_t, 4> flags() {
    std::array<int32_t, 4> f{};
    SimGet_Flags(&f[0], &f[1], &f[2], &f[3]);
    return f;
}

// One entry per single value: the name its boxes use, its Put, and a reader that returns the
// stored value.
struct Single {
    const char* name;
    void (*put)(int32_t);
    int32_t (*read)();  // through the Get that hands the value out
};

// clang-format off
const Single kSingles[] = {
    {"iActivateNw", SimPut_ActivateNw, [] { return activate()[0]; }},
    {"iActivateSp", SimPut_ActivateSp, [] { return activate()[1]; }},
    {"iActivateCorp", SimPut_ActivateCorp, [] { return activate()[2]; }},
    {"iActivateSubSet", SimPut_ActivateSubSet, [] { return activate()[3]; }},
    {"iActivateEPlus", SimPut_ActivateEPlus, [] { return activate()[4]; }},
    {"iOne2OneSupport", SimPut_One2OneSupport, [] { return activate()[5]; }},
    {"iSwFeatureFlag", SimPut_SwFeatureFlag, [] { return flags()[0]; }},
    {"iNSSIndex", SimPut_NSSIndex, [] { return flags()[1]; }},
    {"iSupportedBands", SimPut_SupportedBands, [] { return flags()[2]; }},
    {"iNSSIndex2", SimPut_NSSIndex2, [] { return flags()[3]; }},
    {"iSimLockVer", SimPut_Ver, SimGet_Ver},
    {"iSimLockTime", SimPut_Time, SimGet_Time},
    {"iSimLockDate", SimPut_Date, SimGet_Date},
    {"iSimLockCheckSum", SimPut_CheckSum, SimGet_CheckSum},
    {"iResetSimlock", SimPut_ResetSimlock, SimGet_ResetSimlock},
};
// clang-format on

std::vector<RecordedPopup> boxes(RecordedPopup (*box)(const std::string&), const std::vector<std::string>& names,
                                 const char* tail) {
    // Builds the expected popup list by appending the same tail to each name, keeping the order of
    // names.
    std::vector<RecordedPopup> shown;
    for (const std::string& n : names) shown.push_back(box(n + tail));
    return shown;
}

using SingleValues = PerlundTest;

TEST_F(SingleValues, EachPutIsHandedOutByItsGet) {
    // Turns on the first switch so that each Put shows a "defined" box.
    Perlund_MsgVarInit(1);
    std::vector<std::string> names;
    for (std::size_t k = 0; k < std::size(kSingles); ++k) {
        // Value 0 gets INT32_MIN to test the extreme value; the rest get 100k+1, for example k=3
        // gives 301, so every value differs.
        kSingles[k].put(k == 0 ? INT32_MIN : int32_t(100 * k + 1));
        names.push_back(kSingles[k].name);
    }
    EXPECT_EQ(shown(), boxes(varInit, names, " is defined !!"));
    popups.clear();
    for (std::size_t k = 0; k < std::size(kSingles); ++k)
        EXPECT_EQ(kSingles[k].read(), k == 0 ? INT32_MIN : int32_t(100 * k + 1)) << kSingles[k].name;
    // Gets of values that were put show no box.
    EXPECT_TRUE(shown().empty());

    // Puts the two values with new, unequal numbers and reads them together. This confirms that
    // slots 2 and 3 of SimGet_Flags are not swapped.
    SimPut_SupportedBands(3);
    SimPut_NSSIndex2(9);
    const auto f = flags();
    EXPECT_EQ(f[2], 3);
    EXPECT_EQ(f[3], 9);

    // All receivers null: each call writes nothing and must simply return.
    SimGet_Activate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    SimGet_Flags(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(SingleValues, FreshStoreShowsABoxPerUnsetValueInHandlingOrder) {
    expectInFreshStore([this] {
        std::array<int32_t, 4> f;
        // Filled with -1, so reading zeros proves the Get writes 0 for each unset value.
        f.fill(-1);
        SimGet_Flags(&f[0], &f[1], &f[2], &f[3]);
        EXPECT_EQ(f, (std::array<int32_t, 4>{}));
        // The boxes follow handling order, not argument order: iSupportedBands is the third
        // receiver but its box comes last.
        EXPECT_EQ(shown(), boxes(varInitError, {"iSwFeatureFlag", "iNSSIndex", "iNSSIndex2", "iSupportedBands"},
                                 " is not valid !!"));

        popups.clear();
        EXPECT_EQ(activate(), (std::array<int32_t, 6>{}));
        EXPECT_EQ(shown(), boxes(varInitError, {"iActivateNw", "iActivateSp", "iActivateCorp", "iActivateSubSet",
                                                "iActivateEPlus", "iOne2OneSupport"},
                                 " is not valid !!"));

        // The reset value is a number like the others: its Put touches nothing else.
        SimPut_ResetSimlock(5);
        // Clears the popups so that only the boxes from the Gets below are compared.
        popups.clear();
        EXPECT_EQ(SimGet_ResetSimlock(), 5);
        EXPECT_EQ(SimGet_Ver(), 0);
        EXPECT_EQ(SimGet_Time(), 0);
        EXPECT_EQ(SimGet_Date(), 0);
        EXPECT_EQ(SimGet_CheckSum(), 0);
        EXPECT_EQ(shown(), boxes(varInitError, {"iSimLockVer", "iSimLockTime", "iSimLockDate", "iSimLockCheckSum"},
                                 " is not valid !!"));
    });
}

// --- data blocks ---------------------------------------------------------------------------

struct Block {
    const char* name;
    const char* putOp;
    const char* getOp;
    int32_t (*put)(const uint8_t*, int32_t);
    int32_t (*get)(uint8_t*, int32_t);
    // The refusal text for a size over the limit. It is set per operation, because the wording
    // differs between blocks and, for EncBlock2 and EncBlock3, between Put and Get.
    const char* putReason;
    const char* getReason;
};

constexpr const char* kTo = "Arraysize to big";
constexpr const char* kToo = "Arraysize too big";

// clang-format off
const Block kBlocks[] = {
    {"pucImeiEncBlock1", "SimPut_ImeiEncBlock1", "SimGet_ImeiEncBlock1", SimPut_ImeiEncBlock1, SimGet_ImeiEncBlock1, kTo, kTo},
    {"pucImeiEncBlock2", "SimPut_ImeiEncBlock2", "SimGet_ImeiEncBlock2", SimPut_ImeiEncBlock2, SimGet_ImeiEncBlock2, kTo, kTo},
    {"pucEncBlock1", "SimPut_EncBlock1", "SimGet_EncBlock1", SimPut_EncBlock1, SimGet_EncBlock1, kTo, kTo},
    {"pucEncBlock2", "SimPut_EncBlock2", "SimGet_EncBlock2", SimPut_EncBlock2, SimGet_EncBlock2, kTo, kToo},
    {"pucEncBlock3", "SimPut_EncBlock3", "SimGet_EncBlock3", SimPut_EncBlock3, SimGet_EncBlock3, kTo, kToo},
    {"pucAccessBlock1", "SimPut_AccessBlock1", "SimGet_AccessBlock1", SimPut_AccessBlock1, SimGet_AccessBlock1, kToo, kToo},
    {"pucAccessBlock2", "SimPut_AccessBlock2", "SimGet_AccessBlock2", SimPut_AccessBlock2, SimGet_AccessBlock2, kToo, kToo},
    {"pucAccessBlock3", "SimPut_AccessBlock3", "SimGet_AccessBlock3", SimPut_AccessBlock3, SimGet_AccessBlock3, kToo, kToo},
};
// clang-format on

constexpr std::size_t kBlockSize = SIM_MAX_BLOCK_DATA;

// Fills byte i with seed + 7i, wrapping at 256. For example, seed 0x30 gives 0x30, 0x37, 0x3E, so
// each block and offset is distinguishable.
std::vector<uint8_t> pattern(std::size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i * 7);
    return bytes;
}

// Reads into a buffer prefilled with 0xEE and expects success. Any byte the Get skips stays 0xEE.
std::vector<uint8_t> read(const Block& b, std::size_t size = kBlockSize) {
    std::vector<uint8_t> bytes(size, 0xEE);
    EXPECT_EQ(b.get(bytes.data(), int32_t(size)), 0) << b.getOp;
    return bytes;
}

using DataBlocks = PerlundTest;

TEST_F(DataBlocks, WholeBlocksComeBackAsPutAndKeepApart) {
    Perlund_MsgVarInit(1);
    for (std::size_t k = 0; k < std::size(kBlocks); ++k) {
        // Seeds k*16+1 (1, 17, 33, and so on) give every block different content, so a Get that
        // read another block would fail.
        const auto data = pattern(kBlockSize, uint8_t(k * 16 + 1));
        ASSERT_EQ(kBlocks[k].put(data.data(), int32_t(kBlockSize)), 0) << kBlocks[k].putOp;
    }
    std::vector<std::string> names;
    for (const Block& b : kBlocks) names.push_back(b.name);
    EXPECT_EQ(shown(), boxes(varInit, names, " is defined !!"));

    popups.clear();
    for (std::size_t k = 0; k < std::size(kBlocks); ++k)
        EXPECT_EQ(read(kBlocks[k]), pattern(kBlockSize, uint8_t(k * 16 + 1))) << kBlocks[k].name;
    EXPECT_TRUE(shown().empty());
}

TEST_F(DataBlocks, PutOverwritesTheFrontAndGetReadsTheFront) {
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.name);
        const auto old = pattern(kBlockSize, 0x30);
        ASSERT_EQ(b.put(old.data(), int32_t(kBlockSize)), 0);
        // The second Put writes only 10 bytes over a full block of old content.
        const auto fresh = pattern(10, 0xA0);
        ASSERT_EQ(b.put(fresh.data(), 10), 0);

        // The expected bytes are the 10 fresh bytes, then old bytes 10 to 19 that the short Put
        // left alone, then 4 bytes of 0xEE. The Get of 20 bytes into a 24-byte buffer must not
        // touch those last 4.
        std::vector<uint8_t> expected(fresh);
        expected.insert(expected.end(), old.begin() + 10, old.begin() + 20);
        std::vector<uint8_t> got(24, 0xEE);
        ASSERT_EQ(b.get(got.data(), 20), 0);
        expected.insert(expected.end(), 4, 0xEE);
        EXPECT_EQ(got, expected);

        // Size 0 copies nothing either way, and a null pointer goes with it.
        ASSERT_EQ(b.put(nullptr, 0), 0);
        // Size 0 copies nothing, so the buffer still matches expected and the block keeps its
        // front.
        ASSERT_EQ(b.get(got.data(), 0), 0);
        ASSERT_EQ(b.get(nullptr, 0), 0);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(read(b, 20), std::vector<uint8_t>(expected.begin(), expected.begin() + 20));
    }
}

TEST_F(DataBlocks, BadSizeOrPointerIsRefusedWithTheOperationsOwnTextAndNothingCopied) {
    // All switches are on, yet the refusals below must show no box.
    setSwitches({1, 1, 1, 1});
    struct Bad {
        int32_t size;
        bool nullPointer;
        const char* reason;  // nullptr: the operation's own size text
    };
    // Over-limit sizes use the operation's own text and negative sizes use "Arraysize < zero". A
    // null pointer with an in-range size gives "Null pointer".
    const Bad bad[] = {{int32_t(kBlockSize) + 1, false, nullptr},
                       {INT32_MAX, false, nullptr},
                       {-1, false, "Arraysize < zero"},
                       {INT32_MIN, false, "Arraysize < zero"},
                       {1, true, "Null pointer"},
                       {int32_t(kBlockSize), true, "Null pointer"}};
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(b.name);
        const auto kept = pattern(kBlockSize, 0x55);
        ASSERT_EQ(b.put(kept.data(), int32_t(kBlockSize)), 0);
        // Clears the "defined" box from the Put above, so that only boxes from the refusals would
        // remain.
        popups.clear();

        const auto other = pattern(kBlockSize + 8, 0x99);
        for (const Bad& c : bad) {
            EXPECT_EQ(b.put(c.nullPointer ? nullptr : other.data(), c.size), STORE_ERROR) << c.size;
            EXPECT_EQ(lastError(), refusal(std::string(b.putOp) + "(), " + (c.reason ? c.reason : b.putReason)));
            std::vector<uint8_t> buffer(kBlockSize + 8, 0xEE);
            EXPECT_EQ(b.get(c.nullPointer ? nullptr : buffer.data(), c.size), STORE_ERROR) << c.size;
            EXPECT_EQ(lastError(), refusal(std::string(b.getOp) + "(), " + (c.reason ? c.reason : b.getReason)));
            // A refused Get leaves the whole buffer at 0xEE.
            EXPECT_EQ(buffer, std::vector<uint8_t>(kBlockSize + 8, 0xEE));
        }
        EXPECT_TRUE(shown().empty());
        // After all the refusals, the block still holds what was put before them.
        EXPECT_EQ(read(b), kept);
    }
}

TEST_F(DataBlocks, ContentNeverReachesABoxOrTheLastErrorText) {
    setSwitches({1, 1, 1, 1});
    // A marker string at the front of every block, searched for in every error text and box.
    const std::string secret = "KEY-0123456789abcdef";
    std::vector<uint8_t> data(kBlockSize, 0);
    std::copy(secret.begin(), secret.end(), data.begin());
    for (const Block& b : kBlocks) {
        ASSERT_EQ(b.put(data.data(), int32_t(kBlockSize)), 0);
        EXPECT_EQ(b.put(data.data(), int32_t(kBlockSize) + 1), STORE_ERROR);
        std::vector<uint8_t> buffer(kBlockSize);
        EXPECT_EQ(b.get(buffer.data(), -1), STORE_ERROR);
        EXPECT_EQ(lastError().find("KEY-"), std::string::npos) << b.name;
    }
    // Guards the loop below, since the switches make the Puts show boxes and there are real
    // messages to inspect.
    ASSERT_FALSE(shown().empty());
    for (const RecordedPopup& box : shown()) EXPECT_EQ(box.message.find("KEY-"), std::string::npos) << box.message;
}

TEST_F(DataBlocks, FreshBlocksReadAsZerosAndARefusedPutLeavesThemUnset) {
    expectInFreshStore([this] {
        for (const Block& b : kBlocks) {
            SCOPED_TRACE(b.name);
            // One byte over the limit, so this Put is refused.
            std::vector<uint8_t> big(kBlockSize + 1, 0x11);
            EXPECT_EQ(b.put(big.data(), int32_t(big.size())), STORE_ERROR);
            popups.clear();
            EXPECT_EQ(read(b), std::vector<uint8_t>(kBlockSize, 0));
            // The refused Put left the block unset, so reading it shows a "not valid" box and
            // returns zeros.
            EXPECT_EQ(shown(), (std::vector<RecordedPopup>{varInitError(std::string(b.name) + " is not valid !!")}));

            // A Put of 0 bytes marks the block as put.
            ASSERT_EQ(b.put(nullptr, 0), 0);
            popups.clear();
            // After a Put of 0 bytes the block counts as set, so no box appears, and its bytes are
            // still the zeros of a fresh block.
            EXPECT_EQ(read(b, 4), std::vector<uint8_t>(4, 0));
            EXPECT_TRUE(shown().empty());
        }
    });
}

}  // namespace
}  // namespace perlund_test
