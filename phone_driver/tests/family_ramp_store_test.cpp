// Ramp-table family operations: the dispatch of every mobile type, the band remapping of the
// Y96 key values, the narrowed top value of the Y73 ramps and the texts of their own.

#include "family_test_support.hpp"
#include "halvar_family_ramp_store.h"

#include <array>
#include <string>

namespace halvar::test {
namespace {

// Each element is widened to int64_t, so byte and word buffers can both be compared as Outcome
// values.
template <class T, std::size_t N>
std::vector<int64_t> values(const std::array<T, N>& buffer) {
    return {buffer.begin(), buffer.end()};
}

using WriteRampOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, const uint8_t*, const char*, int32_t);
using ReadRampOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint8_t*, const char*, int32_t);
using WriteKeysOp = int32_t (*)(int32_t, int32_t, const uint16_t*, const char*, int32_t);
using ReadKeysOp = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);
using WordRampOp = int32_t (*)(int32_t, uint8_t, int32_t, int32_t, uint16_t*, const char*, int32_t);
using ModelWordRampOp = int32_t (*)(uint16_t, uint8_t, int32_t, int32_t, uint16_t*, const char*, int32_t);

// Every test runs on one linked session. The ramp holds i * 3 + 1 (1, 4, 7, … 190 at entry 63) and
// the keys hold i * 257 + 9 (9, 266, 523, …), so a shifted or dropped entry shows up.
class FamilyRampStore : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
        for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>(i * 3 + 1);
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<uint16_t>(i * 257 + 9);
    }
    int32_t s = 0;
    std::array<uint8_t, 64> ramp{};
    std::array<uint16_t, MOB_KEY_VALUE_COUNT> keys{};

    // A write reports its status and what the phone answers to the read of the same table.
    Call writeRamp(WriteRampOp op, int32_t systemOrBand, const char* file) const {
        const int32_t session = s;
        // The Call keeps its own copy of the ramp, so it sends the same bytes each time it runs.
        const auto data = ramp;
        // The arguments 4, 1 and 2 are the same in family and model calls, so only the dispatch
        // and the system or band can differ.
        return [=] { return Outcome{op(session, systemOrBand, 4, 1, 2, data.data(), file, 3), {}}; };
    }
    Call readRamp(ReadRampOp op, int32_t systemOrBand, const char* file) const {
        const int32_t session = s;
        return [=] {
            std::array<uint8_t, 64> out;
            // Entries the read does not fill keep kUntouched, so a short read stays visible.
            out.fill(kUntouched);
            const int32_t status = op(session, systemOrBand, 4, 1, 2, out.data(), file, 3);
            return Outcome{status, values(out)};
        };
    }
    Call writeKeys(WriteKeysOp op, int32_t band, const char* file) const {
        const int32_t session = s;
        const auto data = keys;
        return [=] { return Outcome{op(session, band, data.data(), file, 3), {}}; };
    }
    Call readKeys(ReadKeysOp op, int32_t band, const char* file) const {
        const int32_t session = s;
        return [=] {
            std::array<uint16_t, MOB_KEY_VALUE_COUNT> out;
            out.fill(kUntouchedWord);
            const int32_t status = op(session, band, out.data(), file, 3);
            return Outcome{status, values(out)};
        };
    }
    // A refused read outcome: MOB_ERR_LIBRARY with all size entries still at fill.
    static Outcome untouchedRead(std::size_t size, int64_t fill) {
        return Outcome{MOB_ERR_LIBRARY, std::vector<int64_t>(size, fill)};
    }
};

// The Y84 index ramps send kF84Models to the F84 operations and kGvestraModels to the Gves ones,
// for both write and read.
TEST_F(FamilyRampStore, Y84IndexRampsReachF84OrGves) {
    expectDispatch(writeRamp(_Mob_ZavWriteY84IndexRampToZinlet, 1, "main"),
                   {{kF84Models, writeRamp(_Mob_WWriteF84IndexRampToZinlet, 1, kY84)},
                    {kGvestraModels, writeRamp(_Mob_WWriteF84GvesIndexRampToZinlet, 1, kY84)}},
                   kRefused, kRefused);
    const Outcome untouched = untouchedRead(64, kUntouched);
    expectDispatch(readRamp(_Mob_ZavReadY84IndexRampFromZinlet, 1, "main"),
                   {{kF84Models, readRamp(_Mob_WReadF84IndexRampFromZinlet, 1, kY84)},
                    {kGvestraModels, readRamp(_Mob_WReadF84GvesIndexRampFromZinlet, 1, kY84)}},
                   untouched, untouched);
}

TEST_F(FamilyRampStore, Y84WriteThenReadGivesTheRampBack) {
    // Two types are written and read back with the same arguments through the family operations.
    for (const int32_t type : {DR73, R84_HIT}) {
        presetMobileType(type);
        std::array<uint8_t, 64> back;
        back.fill(kUntouched);
        captureLines([&] {
            EXPECT_EQ(_Mob_ZavWriteY84IndexRampToZinlet(s, 2, 4, 1, 2, ramp.data(), "main", 7), 0);
            EXPECT_EQ(_Mob_ZavReadY84IndexRampFromZinlet(s, 2, 4, 1, 2, back.data(), "main", 7), 0);
        });
        // Only the type whose value is 7 gives all 64 entries back. For the other, just the first
        // 32 match the ramp and the rest stay kUntouched.
        const std::size_t kept = type == 7 ? 64 : 32;
        for (std::size_t i = 0; i < 64; ++i)
            EXPECT_EQ(back[i], i < kept ? ramp[i] : kUntouched) << "type " << type << " entry " << i;
    }
}

// The index ramps never remap the band; GSM 850 and PCS 1900 reach every model as given.
TEST_F(FamilyRampStore, Y96IndexRampsReachTheirGroupWithTheBandUnchanged) {
    // The Kv group also holds B97KVOREN_HIT, on top of kB96KvModels.
    constexpr TypeSet kv = kB96KvModels + B97KVOREN_HIT, zv = kB96ZvModels + kB97ZvModels, dz = kB96DzModels,
                      dr84 = kDR84Models;
    // GSM_850 and PCS_1900 are the bands the key-value operations below remap, so they check that
    // the index ramps leave them alone.
    for (const int32_t band : {GSM_850, PCS_1900}) {
        SCOPED_TRACE("band " + std::to_string(band));
        expectDispatch(writeRamp(_Mob_ZavY96_WriteIndexRampToZinlet, band, "main"),
                       {{kv, writeRamp(_Mob_WWriteB96KvIndexRampToZinlet, band, kY84)},
                        {zv, writeRamp(_Mob_WWriteB96ZvIndexRampToZinlet, band, kY84)},
                        {dz, writeRamp(_Mob_WWriteB96DzIndexRampToZinlet, band, kY84)},
                        {dr84, writeRamp(_Mob_WWriteDR84IndexRampToZinlet, band, kY84)}},
                       kRefused, kRefused);
        const Outcome untouched = untouchedRead(64, kUntouched);
        expectDispatch(readRamp(_Mob_ZavY96_ReadIndexRampFromZinlet, band, "main"),
                       {{kv, readRamp(_Mob_WReadB96KvIndexRampFromZinlet, band, kY84)},
                        {zv, readRamp(_Mob_WReadB96ZvIndexRampFromZinlet, band, kY84)},
                        {dz, readRamp(_Mob_WReadB96DzIndexRampFromZinlet, band, kY84)},
                        {dr84, readRamp(_Mob_WReadDR84IndexRampFromZinlet, band, kY84)}},
                       untouched, untouched);
    }
}

// Which band each key-value operation hands on, per type, for the bands the remapping touches
// and for values it leaves alone (a valid band, the first invalid one, a negative one).
TEST_F(FamilyRampStore, Y96KeyValuesRemapTheBandForSomeTypes) {
    // kvBoth is the band B97KVOREN_HIT gets on both write and read. kvWrite36 is what
    // B96_WEXOLA_HIT gets on the write only. zvRemapped is what the kB97ZvModels get on both.
    struct Case {
        int32_t band, kvBoth, kvWrite36, zvRemapped;
    };
    // GSM_850 becomes E_GSM_900 for all three remapped groups. PCS_1900 becomes DCS_1800 for the
    // Kv types but stays PCS_1900 for the B97 Zv models. The last three bands pass through
    // unchanged.
    const Case cases[] = {
        {GSM_850, E_GSM_900, E_GSM_900, E_GSM_900},
        {PCS_1900, DCS_1800, DCS_1800, PCS_1900},
        {DCS_1800, DCS_1800, DCS_1800, DCS_1800},
        {FirstInvalidBand, FirstInvalidBand, FirstInvalidBand, FirstInvalidBand},
        {-5, -5, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("band " + std::to_string(c.band));
        const int32_t b = c.band;
        // The write's first group leaves out B96_WEXOLA_HIT, which gets its own remapped band in
        // its own entry.
        expectDispatch(writeKeys(_Mob_ZavY96_WriteIndexKeyValuesToZinlet, b, "main"),
                       {{kB96KvModels - B96_WEXOLA_HIT, writeKeys(_Mob_WWriteB96KvIndexKeyValuesToZinlet, b, kY84)},
                        {B97KVOREN_HIT, writeKeys(_Mob_WWriteB96KvIndexKeyValuesToZinlet, c.kvBoth, kY84)},
                        {B96_WEXOLA_HIT, writeKeys(_Mob_WWriteB96KvIndexKeyValuesToZinlet, c.kvWrite36, kY84)},
                        {kB96ZvModels, writeKeys(_Mob_WWriteB96ZvIndexKeyValuesToZinlet, b, kY84)},
                        {kB97ZvModels, writeKeys(_Mob_WWriteB96ZvIndexKeyValuesToZinlet, c.zvRemapped, kY84)},
                        {kB96DzModels, writeKeys(_Mob_WWriteB96DzIndexKeyValuesToZinlet, b, kY84)},
                        {kDR84Models, writeKeys(_Mob_WWriteDR84IndexKeyValuesToZinlet, b, kY84)}},
                       kRefused, kRefused);
        const Outcome untouched = untouchedRead(MOB_KEY_VALUE_COUNT, kUntouchedWord);
        // On the read, B96_WEXOLA_HIT stays in kB96KvModels with the band as given, so its remap
        // applies to the write only.
        expectDispatch(readKeys(_Mob_ZavY96_ReadIndexKeyValuesFromZinlet, b, "main"),
                       {{kB96KvModels, readKeys(_Mob_WReadB96KvIndexKeyValuesFromZinlet, b, kY84)},
                        {B97KVOREN_HIT, readKeys(_Mob_WReadB96KvIndexKeyValuesFromZinlet, c.kvBoth, kY84)},
                        {kB96ZvModels, readKeys(_Mob_WReadB96ZvIndexKeyValuesFromZinlet, b, kY84)},
                        {kB97ZvModels, readKeys(_Mob_WReadB96ZvIndexKeyValuesFromZinlet, c.zvRemapped, kY84)},
                        {kB96DzModels, readKeys(_Mob_WReadB96DzIndexKeyValuesFromZinlet, b, kY84)},
                        {kDR84Models, readKeys(_Mob_WReadDR84IndexKeyValuesFromZinlet, b, kY84)}},
                       untouched, untouched);
    }
}

// The simulated phone fails the Zv read for this B97 Zvelda type. The family read returns
// MOB_ERR_KEY_VALUES, unlike the MOB_ERR_LIBRARY of a refused type.
TEST_F(FamilyRampStore, Y96KeyValueReadRefusedByThePhoneKeepsItsStatus) {
    presetMobileType(B96ZVELDA_HIT);
    KestrunSim_FailCall("WReadB96ZvIndexKeyValuesFromZinlet", 1, 0, nullptr, nullptr, -1);
    std::array<uint16_t, MOB_KEY_VALUE_COUNT> out;
    out.fill(kUntouchedWord);
    captureLines([&] {
        EXPECT_EQ(_Mob_ZavY96_ReadIndexKeyValuesFromZinlet(s, DCS_1800, out.data(), "main", 7), MOB_ERR_KEY_VALUES);
    });
}

// Only the Q73 models have Y73 ramps. The write hands 0x1234 on unchanged.
TEST_F(FamilyRampStore, Y73RampsServeTheQ73ModelsAndNarrowTheTopValue) {
    expectDispatch(
        [&] { return Outcome{_Mob_ZavWriteY73RampToZinlet(s, 1, 4, 1, 2, 0x1234, "main", 7), {}}; },
        {{kQ73Models, [&] { return Outcome{_Mob_WWriteQ73RampToZinlet(s, 1, 4, 1, 2, 0x1234, kY73, 3), {}}; }}},
        kRefused, kRefused);

    // The family reads take the top value as int32_t and the model reads take it as uint16_t. The
    // auto parameters let one helper build both Calls.
    const auto word = [](auto op, auto topValue, const char* file) {
        return [=] {
            std::array<uint16_t, MOB_WORD_RAMP_SIZE> out;
            out.fill(kUntouchedWord);
            const int32_t status = op(topValue, 4, 1, 2, out.data(), file, 3);
            return Outcome{status, values(out)};
        };
    };
    const Outcome untouched = untouchedRead(MOB_WORD_RAMP_SIZE, kUntouchedWord);
    // 70000 is 0x11170: the low 16 bits give 4464.
    for (const auto& [family, model] : {std::pair<WordRampOp, ModelWordRampOp>{_Mob_ZavReadY73GSMRamp, _Mob_WReadQ73GSMRamp},
                                        std::pair<WordRampOp, ModelWordRampOp>{_Mob_ZavReadY73PCNRamp, _Mob_WReadQ73PCNRamp}}) {
        expectDispatch(word(family, int32_t{70000}, "main"), {{kQ73Models, word(model, uint16_t{4464}, kY73)}},
                       untouched, untouched);
        // -1 keeps only its low 16 bits, all ones, so the model gets 0xFFFF (65535).
        expectDispatch(word(family, int32_t{-1}, "main"), {{kQ73Models, word(model, uint16_t{0xFFFF}, kY73)}},
                       untouched, untouched);
    }
}

}  // namespace
}  // namespace halvar::test
