// Gain-deviation family operations: the dispatch of every mobile type to the model's table and
// value readers and to the Q73 Bright calculation.

#include "family_test_support.hpp"
#include "halvar_family_rx.h"
#include "rx_test_support.hpp"

#include <array>
#include <bit>

namespace halvar::test {
namespace {

using TableOp = int32_t (*)(double*, int32_t, const char*, int32_t);
using ValueOp = int32_t (*)(double*, int32_t, int32_t, const char*, int32_t);

constexpr double kUntouchedValue = -7.0;

std::vector<int64_t> bitsOf(const double* values, std::size_t count) {
    std::vector<int64_t> bits;
    for (std::size_t i = 0; i < count; ++i) bits.push_back(std::bit_cast<int64_t>(values[i]));
    return bits;
}

// Every model family holds its own tables (the simulated phone's presets differ by family), so
// the values handed back also show which family answered.
Call table(TableOp op, const char* file) {
    return [=] {
        std::array<double, MOB_GAIN_DEV_TABLE_SIZE> out;
        out.fill(kUntouchedValue);
        const int32_t status = op(out.data(), 3, file, 3);
        return Outcome{status, bitsOf(out.data(), out.size())};
    };
}

Call value(ValueOp op, const char* file) {
    return [=] {
        double out = kUntouchedValue;
        const int32_t status = op(&out, 3, 40, file, 3);
        return Outcome{status, bitsOf(&out, 1)};
    };
}

// What a refused read leaves: the caller's table or value as it was.
const Outcome untouchedTable{MOB_ERR_LIBRARY,
                             std::vector<int64_t>(MOB_GAIN_DEV_TABLE_SIZE, std::bit_cast<int64_t>(kUntouchedValue))};
const Outcome untouchedValue{MOB_ERR_LIBRARY, bitsOf(&kUntouchedValue, 1)};

class FamilyGainDeviation : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
    }
    int32_t s = 0;
};

TEST_F(FamilyGainDeviation, Y84ReadersReachTheTransceiverFamily) {
    expectDispatch(table(_Mob_ZavReadY84GainDevPgcIndex, "main"),
                   {{kF84DurvixModels, table(_Mob_WReadF84DurvixGainDevPgcIndex, kY84)},
                    {kF84BrightModels + kGvestraModels, table(_Mob_WReadF84BrightGainDevPgcIndex, kY84)}},
                   untouchedTable, untouchedTable);
    expectDispatch(value(_Mob_ZavReadY84GainDevPgcValue, "main"),
                   {{kF84DurvixModels, value(_Mob_WReadF84DurvixGainDevPgcValue, kY84)},
                    {kF84BrightModels + kGvestraModels, value(_Mob_WReadF84BrightGainDevPgcValue, kY84)}},
                   untouchedValue, untouchedValue);
}

// B97KVOREN_HIT reads its table from F84 Bright and its values from B96Zv; the B97 Zvelda
// models read both from B96Zv.
TEST_F(FamilyGainDeviation, Y96ReadersReachTheModelFamily) {
    expectDispatch(table(_Mob_ZavY96_ReadGainDevPgcIndex, "main"),
                   {{{B96KVOREN_HIT, B97KVOREN_HIT, B96_WEXOLA_HIT}, table(_Mob_WReadF84BrightGainDevPgcIndex, kY84)},
                    {{B96KVOREN_YBX, B96_WEXOLA_YBX}, table(_Mob_WReadF84DurvixGainDevPgcIndex, kY84)},
                    {kB96ZvModels + kB97ZvModels + kB96DzModels, table(_Mob_WReadB96ZvGainDevPgcIndex, kY84)},
                    {kDR84Models, table(_Mob_WReadDR84GainDevPgcIndex, kY84)}},
                   untouchedTable, untouchedTable);
    expectDispatch(value(_Mob_ZavY96_ReadGainDevPgcValue, "main"),
                   {{{B96KVOREN_HIT, B96_WEXOLA_HIT}, value(_Mob_WReadF84BrightGainDevPgcValue, kY84)},
                    {{B96KVOREN_YBX, B96_WEXOLA_YBX}, value(_Mob_WReadF84DurvixGainDevPgcValue, kY84)},
                    {kY96Models - kB96KvModels - kDR84Models, value(_Mob_WReadB96ZvGainDevPgcValue, kY84)},
                    {kDR84Models, value(_Mob_WReadDR84GainDevPgcValue, kY84)}},
                   untouchedValue, untouchedValue);
}

// T75 has a table reader but no calculation.
TEST_F(FamilyGainDeviation, Y73TableAndCalculation) {
    expectDispatch(table(_Mob_ZavReadY73GainDevPgcIndex, "main"),
                   {{kQ73Models, table(_Mob_WReadQ73BrightGainDevPgcIndex, kY73)},
                    {kH73NModels, table(_Mob_WReadH73NGainDevPgcIndex, kY73)}},
                   untouchedTable, untouchedTable);

    AGCData agc{};
    for (std::size_t i = 0; i < sizeof agc.bytes; ++i) agc.bytes[i] = static_cast<uint8_t>(i + 1);
    const auto calculate = [&](auto op, const char* file) -> Call {
        return [=, this, &agc] { return Outcome{op(s, &agc, 4, 12, file, 3), {}}; };
    };
    const Outcome refused{MOB_ERR_LIBRARY, {}};
    expectDispatch(calculate(_Mob_ZavCalculateY73GainDevPgc, "main"),
                   {{kQ73Models, calculate(_Mob_WCalculateQ73BrghtGainDevPgc, kY73)}}, refused, refused);
}

}  // namespace
}  // namespace halvar::test
