// AGC family writers: the writer each mobile type and selector value reaches, the record of
// each operation's layout read no further than its size, and the texts of their own.

#include "family_test_support.hpp"
#include "guarded_bytes.hpp"
#include "halvar_family_agc_iq.h"

#include <functional>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

using AgcWriter = int32_t (*)(int32_t, const AGCData*, const char*, int32_t);
using AgcChoiceOp = int32_t (*)(int32_t, const AGCData*, uint8_t, const char*, int32_t);

// Byte n of a record is n + 7 (mod 256).
std::vector<uint8_t> recordBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t n = 0; n < size; ++n) bytes[n] = static_cast<uint8_t>(n + 7);
    return bytes;
}

// The session traces at level 3, so the writers dump the lists they read: with the record
// ending where its layout ends, a read past it crashes the test.
class FamilyAgc : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(3);
    }
    int32_t s = 0;

    Call writeWith(AgcWriter writer, const AGCData* record) const {
        const int32_t session = s;
        return [=] { return Outcome{writer(session, record, kY84, 3), {}}; };
    }
    Call chooseWith(AgcChoiceOp op, const AGCData* record, uint8_t modelWriter) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, record, modelWriter, "main", 7), {}}; };
    }
};

const AGCData* asRecord(GuardedBytes& bytes) { return reinterpret_cast<const AGCData*>(bytes.data()); }

TEST_F(FamilyAgc, TripleBandWriterOfEachType) {
    const std::vector<uint8_t> bytes = recordBytes(MOB_AGC_TRIPLE_BAND_SIZE);
    GuardedBytes record(bytes.data(), bytes.size());
    const AGCData* r = asRecord(record);
    expectDispatch([&] { return Outcome{_Mob_ZavY96_WriteTripleBandAGCDataToFlash(s, r, "main", 7), {}}; },
                   {{{B96KVOREN_HIT, B96KVOREN_YBX, B96_WEXOLA_HIT}, writeWith(_Mob_WWriteB96KvHitTriBandAGCDataToFlash, r)},
                    {kB96ZvModels, writeWith(_Mob_WWriteB96ZvTriBandAGCDataToFlash, r)},
                    {DR84, writeWith(_Mob_WWriteDR84JvTriBandAGCDataToFlash, r)},
                    {kB96DzModels + B96_WEXOLA_YBX, writeWith(_Mob_WWriteB96TripleBandAGCDataToFlash, r)}},
                   kRefused, kRefused);
}

// bModelWriter 1 picks the model's own writer, every other value the generic one;
// B96KVOREN_YBX, which the plain writer sends to KvHit, always takes the generic writer here.
TEST_F(FamilyAgc, TripleBandSelectorPicksTheModelWriterOnlyForOne) {
    const std::vector<uint8_t> bytes = recordBytes(MOB_AGC_TRIPLE_BAND_SIZE);
    GuardedBytes record(bytes.data(), bytes.size());
    const AGCData* r = asRecord(record);
    const Call generic = writeWith(_Mob_WWriteB96TripleBandAGCDataToFlash, r);
    for (const uint8_t selector : {0, 1, 2, 255}) {
        SCOPED_TRACE(testing::Message() << "bModelWriter " << int{selector});
        const auto model = [&](AgcWriter own) { return selector == 1 ? writeWith(own, r) : generic; };
        expectDispatch(chooseWith(_Mob_ZavY96_WriteTripleBandAGCDataToFlashEx, r, selector),
                       {{{B96KVOREN_HIT, B96_WEXOLA_HIT}, model(_Mob_WWriteB96KvHitTriBandAGCDataToFlash)},
                        {kB96ZvModels, model(_Mob_WWriteB96ZvTriBandAGCDataToFlash)},
                        {DR84, model(_Mob_WWriteDR84JvTriBandAGCDataToFlash)},
                        {kB96DzModels + B96KVOREN_YBX + B96_WEXOLA_YBX, generic}},
                       kRefused, kRefused);
    }
}

// The two quad-band operations, each with the layout its writers read.
TEST_F(FamilyAgc, QuadBandOperationsPickTheirWriterBySelector) {
    const struct {
        const char* name;
        AgcChoiceOp op;
        size_t size;
        TypeSet types;
        AgcWriter selected;
        AgcWriter other;
    } cases[] = {
        {"B97 dual-band", _Mob_ZavY96_WriteQuadroBandAGCDataToFlash, MOB_AGC_B97_DUAL_BAND_SIZE,
         kB97ZvModels + B97KVOREN_HIT,
         _Mob_WWriteB97DualBandStaticAGCDataToFlash, _Mob_WWriteB97DualBandAGCDataToFlash},
        {"quad-band", _Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash, MOB_AGC_QUAD_BAND_SIZE, kB96DzModels,
         _Mob_WWriteQuadroBandAGCBlock96ToFlash, _Mob_WWriteQuadroBandAGCDataToFlash},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = recordBytes(c.size);
        GuardedBytes record(bytes.data(), bytes.size());
        const AGCData* r = asRecord(record);
        for (const uint8_t selector : {0, 1, 2, 255}) {
            SCOPED_TRACE(testing::Message() << c.name << ", bModelWriter " << int{selector});
            expectDispatch(chooseWith(c.op, r, selector),
                           {{c.types, writeWith(selector == 1 ? c.selected : c.other, r)}}, kRefused, kRefused);
        }
    }
}

// What reaches the phone is the record of the operation's layout, byte for byte, whichever
// operation serves the type.
TEST_F(FamilyAgc, ThePhoneGetsTheRecordOfTheOperationsLayout) {
    const struct {
        const char* name;
        std::function<int32_t(const AGCData*)> write;
        int32_t type;
        size_t size;
        const char* writer;
    } cases[] = {
        {"triple-band, type 28",
         [&](const AGCData* r) { return _Mob_ZavY96_WriteTripleBandAGCDataToFlash(s, r, "main", 7); }, 28,
         MOB_AGC_TRIPLE_BAND_SIZE, "WWriteB96TripleBandAGCDataToFlash"},
        {"triple-band with selector 1, type 28",
         [&](const AGCData* r) { return _Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(s, r, 1, "main", 7); }, 28,
         MOB_AGC_TRIPLE_BAND_SIZE, "WWriteB96TripleBandAGCDataToFlash"},
        {"enhanced with selector 1, type 28",
         [&](const AGCData* r) { return _Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(s, r, 1, "main", 7); },
         28, MOB_AGC_QUAD_BAND_SIZE, "WWriteQuadroBandAGCBlock96ToFlash"},
        {"B97 dual-band, type 21",
         [&](const AGCData* r) { return _Mob_ZavY96_WriteQuadroBandAGCDataToFlash(s, r, 0, "main", 7); }, 21,
         MOB_AGC_B97_DUAL_BAND_SIZE, "WWriteB97DualBandAGCDataToFlash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KestrunSim_ClearCallLog();
        kestrun::phone().rxCalibration.agcRecords.clear();
        presetMobileType(c.type);
        const std::vector<uint8_t> bytes = recordBytes(c.size);
        GuardedBytes record(bytes.data(), bytes.size());
        captureLines([&] { EXPECT_EQ(c.write(asRecord(record)), 0); });
        EXPECT_EQ(kestrun::phone().rxCalibration.agcRecords,
                  (std::map<std::string, std::vector<uint8_t>>{{c.writer, bytes}}));
    }
}

}  // namespace
}  // namespace halvar::test
