// The ramp built from a stored index ramp and key values: the window, the lookup, the
// precharge and first-index rows, and every refusal of data from the phone that does not fit.

#include "family/ramp_build.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace halvar::ramps {
namespace {

// Key value i is 1000 + i, so a ramp value names the index that chose it.
constexpr KeyValues countingKeys() {
    KeyValues keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<uint16_t>(1000 + i);
    return keys;
}
constexpr KeyValues kKeys = countingKeys();

// Index ramp entry i is 100 + i, apart from entry 0, the shape count.
IndexRow storedRamp(uint8_t shapeCount) {
    IndexRow ramp{};
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(100 + i);
    ramp[0] = shapeCount;
    return ramp;
}

PrechargeBlock block(uint16_t steps) {
    PrechargeBlock b{};
    b.wPrechargeSize = steps;
    for (uint16_t i = 0; i < MOB_PRECHARGE_VALUES; ++i) {
        b.waGSM[i] = static_cast<uint16_t>(10 + i);
        b.waPCN[i] = static_cast<uint16_t>(40 + i);
    }
    return b;
}

TEST(RampBuild, EveryValueIsTheKeyValueItsIndexSelectsAndTheTopValueIsTheSixteenth) {
    IndexRow fives{};
    fives.fill(5);
    const auto same = rampOf(fives, kKeys);
    ASSERT_TRUE(same);
    for (const uint16_t value : *same) EXPECT_EQ(value, 1005);

    IndexRow row{};
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(173 - i);
    const auto ramp = rampOf(row, kKeys);
    ASSERT_TRUE(ramp);
    for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ((*ramp)[i], 1173 - i);
    EXPECT_EQ(topValueOf(*ramp), 1158);
}

// The phone's index ramp may name an index past the 174 key values: no ramp then.
TEST(RampBuild, AnIndexPastTheKeyValuesGivesNoRamp) {
    for (const uint8_t bad : {uint8_t{174}, uint8_t{200}, uint8_t{255}}) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{15}, std::size_t{31}}) {
            IndexRow row{};
            row[at] = bad;
            EXPECT_FALSE(rampOf(row, kKeys)) << int{bad} << " at " << at;
        }
    }
}

TEST(RampBuild, TheWindowOfALongIndexRampBeginsAtItsOffset) {
    std::array<uint8_t, kLongIndexRamp> stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(i);
    const IndexRow lower = windowAt(stored, 0);
    const IndexRow upper = windowAt(stored, kRampValues);
    for (std::size_t i = 0; i < kRampValues; ++i) {
        EXPECT_EQ(lower[i], i);
        EXPECT_EQ(upper[i], 32 + i);
    }
}

TEST(RampBuild, TheT75RowClearsTheFirstIndex) {
    const IndexRow row = firstIndexCleared(storedRamp(9));
    EXPECT_EQ(row[0], 0);
    for (std::size_t i = 1; i < row.size(); ++i) EXPECT_EQ(row[i], 100 + i);
}

// Three shape indices after two precharge steps of voltage 1, temperature 1 (entry 4 of the
// system's precharge table), the second half kept.
TEST(RampBuild, ThePrechargeRowPutsTheStepsBeforeTheShapeIndices) {
    struct Case {
        int32_t system;
        uint8_t step;  // 0: the steps stay 0
    };
    for (const Case c : {Case{0, 14}, Case{1, 44}, Case{2, 0}}) {
        const auto row = withPrecharge(storedRamp(3), block(2), c.system, 1, 1);
        ASSERT_TRUE(row) << c.system;
        IndexRow want{};
        want[11] = want[12] = c.step;
        want[13] = 101;
        want[14] = 102;
        want[15] = 103;
        for (std::size_t i = 16; i < 32; ++i) want[i] = static_cast<uint8_t>(100 + i);
        EXPECT_EQ(*row, want) << "system " << c.system;
    }
}

TEST(RampBuild, ThePrechargeRowUsesTheLowByteAndFillsTheFirstHalfToItsLimits) {
    PrechargeBlock wide = block(1);
    wide.waGSM[3 * 2 + 0] = 0x0107;  // high voltage, low temperature
    const auto low = withPrecharge(storedRamp(0), wide, 0, 0, 2);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->at(15), 7);
    EXPECT_EQ(low->at(14), 0);

    // No shape and no steps: the first half is all index 0.
    const auto empty = withPrecharge(storedRamp(0), block(0), 0, 1, 1);
    ASSERT_TRUE(empty);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(empty->at(i), 0);

    // Shape and steps filling the whole first half.
    const auto full = withPrecharge(storedRamp(10), block(6), 1, 2, 2);
    ASSERT_TRUE(full);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(full->at(i), 48);
    for (std::size_t i = 6; i < 16; ++i) EXPECT_EQ(full->at(i), 101 + i - 6);
    EXPECT_TRUE(withPrecharge(storedRamp(16), block(0), 0, 1, 1));
}

// Stored data that would put the row's entries before its start, or classes that would read
// outside the 3 x 3 precharge table, give no row. Classes are not used, and so not checked,
// where no step is taken from the table.
TEST(RampBuild, ThePrechargeRowRefusesWhatDoesNotFit) {
    struct Case {
        uint8_t shape;
        uint16_t steps;
        int32_t system, temp, volt;
        bool fits;
    };
    const Case cases[] = {
        {17, 0, 0, 1, 1, false},      {255, 0, 0, 1, 1, false},     {10, 7, 0, 1, 1, false},
        {0, 17, 2, 1, 1, false},      {0, 0xFFFF, 0, 1, 1, false},  {16, 1, 0, 1, 1, false},
        {3, 2, 0, 3, 1, false},       {3, 2, 0, 1, 3, false},       {3, 2, 1, -1, 1, false},
        {3, 2, 1, 1, -1, false},      {3, 2, 0, 3, 3, false},       {3, 0, 0, 3, 3, true},
        {3, 2, 2, 3, 3, true},        {3, 2, -4, 7, 7, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withPrecharge(storedRamp(c.shape), block(c.steps), c.system, c.temp, c.volt).has_value(), c.fits)
            << "shape " << int{c.shape} << ", steps " << c.steps << ", system " << c.system << ", temp " << c.temp
            << ", volt " << c.volt;
    }
}

}  // namespace
}  // namespace halvar::ramps
