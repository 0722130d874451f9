// Ramp family operations: the dispatch of every mobile type against the model operations
// called by hand, the ramps built from preloaded index ramps, key values and precharge
// blocks, what they refuse of the phone's data, and whole trace lines, above all of the
// operations that trace at the calls level with texts of their own.

#include "family_test_support.hpp"
#include "halvar_family_ramps.h"
#include "kestrun_model.hpp"
#include "family/ramp_build.hpp"
#include "ramp_tables.hpp"

#include <array>
#include <optional>
#include <string>

namespace halvar::test {
namespace {

using kestrun::IndexRampModel;
using kestrun::KeyValueModel;

constexpr uint8_t kClass = kRampClass;
constexpr int32_t kTemp = kRampTemp;
constexpr int32_t kVolt = kRampVolt;
constexpr int32_t kLine = 7;

using WordRamp = std::array<uint16_t, MOB_WORD_RAMP_SIZE>;
using IndexReadOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint8_t*, const char*, int32_t);
using KeyReadOp = int32_t (*)(int32_t, int32_t, uint16_t*, const char*, int32_t);
using BidOp = int32_t (*)(int32_t, const uint8_t*, const char*, int32_t);
// The four ramp reads share one C signature; the Y96 read takes the ramp before the top value.
using RampReadOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, uint16_t*, uint16_t*, const char*,
                               int32_t);
using RampSetOp = int32_t (*)(int32_t, int32_t, uint8_t, int32_t, int32_t, const char*, int32_t);
using Y73SetOp = int32_t (*)(int32_t, uint8_t, int32_t, int32_t, uint16_t, const char*, int32_t);

// A ramp read's outcome: the status, the top value, then the 32 ramp values.
Outcome rampOutcome(int32_t status, uint16_t top, const WordRamp& ramp) {
    Outcome outcome{status, {top}};
    outcome.outputs.insert(outcome.outputs.end(), ramp.begin(), ramp.end());
    return outcome;
}
const Outcome kUntouchedRamp = rampOutcome(MOB_ERR_LIBRARY, kUntouchedWord, [] {
    WordRamp ramp;
    ramp.fill(kUntouchedWord);
    return ramp;
}());

// How a ramp is made of the index ramp's window.
enum class RowFrom { Window, Precharge, FirstIndexCleared };

class FamilyRamps : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        preloadRampTables();
    }
    int32_t s = 0;

    static kestrun::TxPowerState& phone() { return kestrun::phone().txPower; }

    static void failNextCall(const char* function) {
        KestrunSim_FailCall(function, KestrunSim_CallCount(function) + 1, 0, nullptr, nullptr, -1);
    }

    static kestrun::IndexRamp& storedRamp(IndexRampModel model, int32_t key) {
        return phone().indexRamps[model][{key, kClass, kTemp, kVolt, 0}];
    }

    // The family read with untouched outputs.
    Call familyRead(RampReadOp op, int32_t systemOrBand, bool rampFirst = false) const {
        const int32_t session = s;
        return [=] {
            WordRamp ramp;
            ramp.fill(kUntouchedWord);
            uint16_t top = kUntouchedWord;
            const int32_t status = rampFirst ? op(session, systemOrBand, kClass, kTemp, kVolt, ramp.data(), &top, "main", kLine)
                                             : op(session, systemOrBand, kClass, kTemp, kVolt, &top, ramp.data(), "main", kLine);
            return rampOutcome(status, top, ramp);
        };
    }

    // The same build by hand: the model's readers called directly, the ramp made of the row.
    Call byHand(IndexReadOp indexReader, KeyReadOp keyReader, int32_t key, std::size_t offset, const char* module,
                RowFrom rowFrom = RowFrom::Window) const {
        const int32_t session = s;
        return [=] {
            std::array<uint8_t, ramps::kLongIndexRamp> indexRamp{};
            ramps::KeyValues keys{};
            WordRamp ramp;
            ramp.fill(kUntouchedWord);
            uint16_t top = kUntouchedWord;
            int32_t status = indexReader(session, key, kClass, kTemp, kVolt, indexRamp.data(), module, 3);
            if (status == 0) status = keyReader(session, key, keys.data(), module, 3);
            std::optional<ramps::IndexRow> row = ramps::windowAt(indexRamp, offset);
            if (status == 0 && rowFrom == RowFrom::Precharge) {
                PrechargeBlock block{};
                status = _Mob_WReadPrechargeBlockFromZinlet(session, &block, module, 3);
                row = ramps::withPrecharge(*row, block, key, kTemp, kVolt);
            }
            if (rowFrom == RowFrom::FirstIndexCleared) row = ramps::firstIndexCleared(*row);
            if (status == 0) {
                const auto built = row ? ramps::rampOf(*row, keys) : std::nullopt;
                EXPECT_TRUE(built) << "the preloaded tables build a ramp";
                if (built) ramp = *built;
                top = ramp[15];
            }
            return rampOutcome(status, top, ramp);
        };
    }

    // A bid by hand: the index ramp read, then the window sent.
    Call bidByHand(IndexReadOp reader, std::size_t offset, BidOp bid, int32_t system, const char* module) const {
        const int32_t session = s;
        return [=] {
            std::array<uint8_t, ramps::kLongIndexRamp> indexRamp{};
            int32_t status = reader(session, system, kClass, kTemp, kVolt, indexRamp.data(), module, 3);
            if (status == 0) status = bid(session, indexRamp.data() + offset, module, 3);
            return Outcome{status, {}};
        };
    }
    Call familySet(RampSetOp op, int32_t system) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, system, kClass, kTemp, kVolt, "main", kLine), {}}; };
    }
};

// The operations that trace at the calls level are compared at level 0, where neither they nor
// the model operations write a line; the call log shows every call and its arguments.
TEST_F(FamilyRamps, F84ReadBuildsFromTheWindowAndIndexRampOfItsType) {
    s = openLinkedSession(0);
    const auto f84 = [&](IndexReadOp reader, std::size_t offset) {
        return byHand(reader, _Mob_WReadF84IndexKeyValuesFromZinlet, Pcn, offset, kY84);
    };
    expectDispatch(familyRead(_Mob_ZavReadF84RampFromZinlet, Pcn),
                   {{kF84DurvixModels, f84(_Mob_WReadF84IndexRampFromZinlet, 0)},
                    {kF84BrightModels, f84(_Mob_WReadF84IndexRampFromZinlet, 32)},
                    {kGvestraModels - D85_HIT, f84(_Mob_WReadF84GvesIndexRampFromZinlet, 0)},
                    {D85_HIT, f84(_Mob_WReadF84GvZvIndexRampFromZinlet, 0)}},
                   kUntouchedRamp, kUntouchedRamp);
}

// Both tables are read under the fixed band; the ramp goes through the sixth argument.
TEST_F(FamilyRamps, Y96ReadBuildsFromItsModelsTablesUnderTheFixedBand) {
    s = openLinkedSession(0);
    struct Case {
        int32_t band, kv21, zv30;
    };
    for (const Case c : {Case{GSM_850, E_GSM_900, E_GSM_900}, Case{PCS_1900, DCS_1800, PCS_1900},
                         Case{DCS_1800, DCS_1800, DCS_1800}}) {
        SCOPED_TRACE("band " + std::to_string(c.band));
        const int32_t b = c.band;
        expectDispatch(
            familyRead(_Mob_ZavY96_ReadRampFromZinlet, b, true),
            {{{B96KVOREN_HIT, B96_WEXOLA_HIT}, byHand(_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet, b, 0, kY84)},
             {{B96KVOREN_YBX, B96_WEXOLA_YBX}, byHand(_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet, b, 32, kY84)},
             {B97KVOREN_HIT, byHand(_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet, c.kv21, 0, kY84)},
             {kB96DzModels, byHand(_Mob_WReadB96DzIndexRampFromZinlet, _Mob_WReadB96DzIndexKeyValuesFromZinlet, b, 0, kY84)},
             {kB97ZvModels, byHand(_Mob_WReadB96ZvIndexRampFromZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, c.zv30, 0, kY84)},
             {kB96ZvModels,
              byHand(_Mob_WReadB96ZvIndexRampFromZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, b, 0, kY84)},
             {kDR84Models,
              byHand(_Mob_WReadDR84IndexRampFromZinlet, _Mob_WReadDR84IndexKeyValuesFromZinlet, b, 0, kY84)}},
            kUntouchedRamp, kUntouchedRamp);
    }
}

// At level 1 the Y73 read writes no line of its own: its lines are the model operations'.
TEST_F(FamilyRamps, Y73ReadPassesTheQ73ModelsOnAndBuildsTheOthers) {
    s = openLinkedSession(1);
    for (const int32_t system : {Gsm, Pcn, Pcs}) {
        SCOPED_TRACE("system " + std::to_string(system));
        const int32_t session = s;
        const Call q73 = [=] {
            WordRamp ramp;
            ramp.fill(kUntouchedWord);
            uint16_t top = kUntouchedWord;
            const int32_t status =
                _Mob_WReadQ73RampFromZinlet(session, system, kClass, kTemp, kVolt, &top, ramp.data(), kY73, 3);
            return rampOutcome(status, top, ramp);
        };
        const auto h73n = [&](RowFrom rowFrom) {
            return byHand(_Mob_WReadH73NIndexRampFromZinlet, _Mob_WReadH73NIndexKeyValuesFromZinlet, system, 0, kY73,
                          rowFrom);
        };
        expectDispatch(familyRead(_Mob_ZavReadY73RampFromZinlet, system),
                       {{kQ73Models, q73},
                        {H73N, h73n(RowFrom::Window)},
                        {{J73, Z73, GR73}, h73n(RowFrom::Precharge)},
                        {T75, h73n(RowFrom::FirstIndexCleared)}},
                       kUntouchedRamp, kUntouchedRamp);
    }
}

TEST_F(FamilyRamps, H73NReadBuildsWhateverTheTypeSetOrNot) {
    s = openLinkedSession(0);
    expectTheSameForEveryType(familyRead(_Mob_ZavReadH73NRampFromZinlet, Pcs),
                              byHand(_Mob_WReadH73NIndexRampFromZinlet, _Mob_WReadH73NIndexKeyValuesFromZinlet, Pcs,
                                     0, kY73));
}

// The values themselves, from the preloaded tables: F84PE_HIT builds from entries 32 to 63, the
// J73 puts two precharge steps (the low byte of waGSM[3 * 2 + 1], 0x011B) before three shape
// indices, the T75 starts with key value 0.
TEST_F(FamilyRamps, BuiltRampsFollowTheStoredTables) {
    s = openLinkedSession(0);
    const auto& f84Ramp = storedRamp(IndexRampModel::F84, Gsm);
    const auto& f84Keys = phone().keyValues[KeyValueModel::F84][Gsm];
    presetMobileType(F84PE_HIT);
    const Outcome upper = observe(familyRead(_Mob_ZavReadF84RampFromZinlet, Gsm)).outcome;
    ASSERT_EQ(upper.status, 0);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(upper.outputs[1 + i], f84Keys[f84Ramp[32 + i]]) << i;
    EXPECT_EQ(upper.outputs[0], f84Keys[f84Ramp[47]]);

    const auto& h73nRamp = storedRamp(IndexRampModel::H73N, Gsm);
    const auto& h73nKeys = phone().keyValues[KeyValueModel::H73N][Gsm];
    presetMobileType(J73);
    const Outcome j73 = observe(familyRead(_Mob_ZavReadY73RampFromZinlet, Gsm)).outcome;
    ASSERT_EQ(j73.status, 0);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(j73.outputs[1 + i], h73nKeys[0]) << i;
    EXPECT_EQ(j73.outputs[1 + 11], h73nKeys[0x1B]);
    EXPECT_EQ(j73.outputs[1 + 12], h73nKeys[0x1B]);
    for (std::size_t i = 13; i < 32; ++i) EXPECT_EQ(j73.outputs[1 + i], h73nKeys[h73nRamp[i < 16 ? i - 12 : i]]) << i;
    EXPECT_EQ(j73.outputs[0], h73nKeys[h73nRamp[3]]);

    presetMobileType(T75);
    const Outcome t75 = observe(familyRead(_Mob_ZavReadY73RampFromZinlet, Gsm)).outcome;
    ASSERT_EQ(t75.status, 0);
    EXPECT_EQ(t75.outputs[1], h73nKeys[0]);
    EXPECT_EQ(t75.outputs[2], h73nKeys[h73nRamp[1]]);
}

// Data from the phone that the build cannot use is refused before any output is written.
TEST_F(FamilyRamps, StoredDataThatDoesNotFitIsRefusedWithTheOutputsUntouched) {
    s = openLinkedSession(0);
    struct Case {
        const char* what;
        int32_t type;
        std::function<void()> spoil;
        RampReadOp op;
    };
    const Case cases[] = {
        {"an index past the key values", F84PE_YBX, [] { storedRamp(IndexRampModel::F84, Gsm)[31] = 174; },
         _Mob_ZavReadF84RampFromZinlet},
        {"an index of 255 in the window", B96KVOREN_YBX, [] { storedRamp(IndexRampModel::B96Kv, Gsm)[40] = 255; },
         _Mob_ZavY96_ReadRampFromZinlet},
        {"an index past the key values", H73N, [] { storedRamp(IndexRampModel::H73N, Gsm)[20] = 200; },
         _Mob_ZavReadY73RampFromZinlet},
        {"an index past the key values, no type asked", MOBILE_TYPE_NOT_SET,
         [] { storedRamp(IndexRampModel::H73N, Gsm)[0] = 180; }, _Mob_ZavReadH73NRampFromZinlet},
        {"17 shape indices", Z73, [] { storedRamp(IndexRampModel::H73N, Gsm)[0] = 17; }, _Mob_ZavReadY73RampFromZinlet},
        {"shape and steps past the first half", GR73, [] { phone().prechargeBlock->wPrechargeSize = 14; },
         _Mob_ZavReadY73RampFromZinlet},
        {"a precharge step past the key values", J73, [] { phone().prechargeBlock->waGSM[3 * kVolt + kTemp] = 0x00B0; },
         _Mob_ZavReadY73RampFromZinlet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        preloadRampTables();
        c.spoil();
        presetMobileType(c.type);
        const Outcome got = observe(familyRead(c.op, Gsm, c.op == _Mob_ZavY96_ReadRampFromZinlet)).outcome;
        EXPECT_EQ(got, kUntouchedRamp);
    }

    // An index outside the window that a type uses does no harm.
    preloadRampTables();
    storedRamp(IndexRampModel::F84, Gsm)[3] = 250;
    presetMobileType(F84PE_HIT);
    EXPECT_EQ(observe(familyRead(_Mob_ZavReadF84RampFromZinlet, Gsm)).outcome.status, 0);
}

// A null output is refused before anything is read; the Q73 models pass it on to the Q73 read,
// which refuses it itself.
TEST_F(FamilyRamps, NullOutputsAreRefusedBeforeAnyRead) {
    s = openLinkedSession(0);
    WordRamp ramp{};
    uint16_t top = 0;
    struct Case {
        int32_t type;
        RampReadOp op;
    };
    for (const Case c : {Case{F84PE_YBX, _Mob_ZavReadF84RampFromZinlet}, Case{B96ZVELDA_HIT, _Mob_ZavY96_ReadRampFromZinlet},
                         Case{J73, _Mob_ZavReadY73RampFromZinlet}, Case{H73N, _Mob_ZavReadH73NRampFromZinlet}}) {
        presetMobileType(c.type);
        KestrunSim_ClearCallLog();
        captureLines([&] {
            EXPECT_EQ(c.op(s, Gsm, kClass, kTemp, kVolt, nullptr, ramp.data(), "main", kLine), MOB_ERR_LIBRARY);
            EXPECT_EQ(c.op(s, Gsm, kClass, kTemp, kVolt, &top, nullptr, "main", kLine), MOB_ERR_LIBRARY);
            EXPECT_EQ(c.op(s, Gsm, kClass, kTemp, kVolt, nullptr, nullptr, "main", kLine), MOB_ERR_LIBRARY);
        });
        EXPECT_TRUE(kestrun::loggedCalls().empty()) << c.type;
    }
    presetMobileType(D73);
    captureLines([&] {
        EXPECT_EQ(_Mob_ZavReadY73RampFromZinlet(s, Gsm, kClass, kTemp, kVolt, nullptr, ramp.data(), "main", kLine),
                  MOB_ERR_LIBRARY);
    });
}

// A failed read ends the build with its status; only the H73N read, after its key values
// failed, gives the caller's own ramp value 15 as the top value.
TEST_F(FamilyRamps, FailedReadsKeepTheirStatus) {
    s = openLinkedSession(0);
    struct Case {
        const char* fails;
        int32_t type;
        RampReadOp op;
        int32_t status;
        bool topFromCallersRamp;
    };
    const Case cases[] = {
        {"WReadF84IndexRampFromZinlet", DR73, _Mob_ZavReadF84RampFromZinlet, MOB_ERR_LIBRARY, false},
        {"WReadF84IndexKeyValuesFromZinlet", D85_HIT, _Mob_ZavReadF84RampFromZinlet, MOB_ERR_KEY_VALUES, false},
        {"WReadDR84IndexKeyValuesFromZinlet", OSTAVIA, _Mob_ZavY96_ReadRampFromZinlet, MOB_ERR_KEY_VALUES, false},
        {"WReadPrechargeBlockFromZinlet", GR73, _Mob_ZavReadY73RampFromZinlet, MOB_ERR_LIBRARY, false},
        {"WReadH73NIndexRampFromZinlet", T75, _Mob_ZavReadY73RampFromZinlet, MOB_ERR_LIBRARY, false},
        {"WReadH73NIndexRampFromZinlet", T75, _Mob_ZavReadH73NRampFromZinlet, MOB_ERR_LIBRARY, false},
        {"WReadH73NIndexKeyValuesFromZinlet", T75, _Mob_ZavReadH73NRampFromZinlet, MOB_ERR_KEY_VALUES, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fails);
        presetMobileType(c.type);
        failNextCall(c.fails);
        WordRamp ramp;
        ramp.fill(kUntouchedWord);
        ramp[15] = 0x7777;
        uint16_t top = kUntouchedWord;
        int32_t status = 0;
        captureLines([&] {
            status = c.op == _Mob_ZavY96_ReadRampFromZinlet
                         ? c.op(s, Gsm, kClass, kTemp, kVolt, ramp.data(), &top, "main", kLine)
                         : c.op(s, Gsm, kClass, kTemp, kVolt, &top, ramp.data(), "main", kLine);
        });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(top, c.topFromCallersRamp ? 0x7777 : kUntouchedWord);
        EXPECT_EQ(ramp[0], kUntouchedWord);
    }
}

// R84_HIT and V91 bid their GvZv index ramp here, where the ramp read builds from Gves.
TEST_F(FamilyRamps, F84SetBidsTheWindowOfItsTypesIndexRamp) {
    s = openLinkedSession(0);
    const auto bid = [&](IndexReadOp reader, std::size_t offset) {
        return bidByHand(reader, offset, _Mob_WSetF84IndexRampBid, Pcn, kY84);
    };
    expectDispatch(familySet(_Mob_ZavSetF84Ramp, Pcn),
                   {{kF84DurvixModels, bid(_Mob_WReadF84IndexRampFromZinlet, 0)},
                    {kF84BrightModels, bid(_Mob_WReadF84IndexRampFromZinlet, 32)},
                    {kGvestraModels, bid(_Mob_WReadF84GvZvIndexRampFromZinlet, 0)}},
                   kRefused, kRefused);

    presetMobileType(D84_HIT);
    captureLines([&] { EXPECT_EQ(_Mob_ZavSetF84Ramp(s, Gsm, kClass, kTemp, kVolt, "main", kLine), 0); });
    const auto& stored = storedRamp(IndexRampModel::F84, Gsm);
    const auto& sent = phone().indexBids[IndexRampModel::F84];
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), stored.begin() + 32));
}

TEST_F(FamilyRamps, H73NSetBidsWhateverTheTypeSetOrNot) {
    s = openLinkedSession(0);
    expectTheSameForEveryType(familySet(_Mob_ZavSetH73NRamp, Gsm),
                              bidByHand(_Mob_WReadH73NIndexRampFromZinlet, 0, _Mob_WSetH73NIndexRampBid, Gsm, kY73));
}

TEST_F(FamilyRamps, Y73SetsReachTheQ73RampOrSwitchPaCompensationFirst) {
    s = openLinkedSession(1);
    const int32_t session = s;
    const auto q73 = [=](Y73SetOp op, uint8_t powerClass) {
        return Call([=] { return Outcome{op(session, powerClass, kTemp, kVolt, 0x1234, kY73, 3), {}}; });
    };
    const auto keyValueRamp = [=](int32_t paComp) {
        return Call([=] {
            int32_t status = _Mob_WSetPaComp(session, paComp, kY73, 3);
            if (status == 0) status = _Mob_WSetKeyValueRamp(session, 0x1234, kY73, 3);
            return Outcome{status, {}};
        });
    };
    const auto family = [=](Y73SetOp op, uint8_t powerClass) {
        return Call([=] { return Outcome{op(session, powerClass, kTemp, kVolt, 0x1234, "main", kLine), {}}; });
    };
    for (const uint8_t powerClass : {uint8_t{5}, uint8_t{4}}) {
        SCOPED_TRACE("power class " + std::to_string(powerClass));
        expectDispatch(family(_Mob_ZavSetY73GSMRamp, powerClass),
                       {{kQ73Models, q73(_Mob_WSetQ73GSMRamp, powerClass)},
                        {kH73NModels, keyValueRamp(powerClass == 5 ? PaCompOff : PaCompOn)}},
                       kRefused, kRefused);
        expectDispatch(family(_Mob_ZavSetY73PCNRamp, powerClass),
                       {{kQ73Models, q73(_Mob_WSetQ73PCNRamp, powerClass)}, {kH73NModels, keyValueRamp(PaCompOff)}},
                       kRefused, kRefused);
    }
    presetMobileType(J73);
    captureLines([&] { _Mob_ZavSetY73GSMRamp(s, 4, kTemp, kVolt, 0x1234, "main", kLine); });
    EXPECT_EQ(phone().paComp, PaCompOn);
    EXPECT_EQ(phone().keyValueRamp, 0x1234);
}

// A failed PA-compensation switch ends the operation: no key-value ramp is set whose success
// would hide it.
TEST_F(FamilyRamps, AFailedPaCompensationSwitchIsTheResult) {
    s = openLinkedSession(1);
    presetMobileType(GR73);
    for (const Y73SetOp op : {_Mob_ZavSetY73GSMRamp, _Mob_ZavSetY73PCNRamp}) {
        failNextCall("WSetPaComp");
        captureLines([&] { EXPECT_EQ(op(s, 3, kTemp, kVolt, 0x1234, "main", kLine), MOB_ERR_LIBRARY); });
    }
    EXPECT_EQ(KestrunSim_CallCount("WSetKeyValueRamp"), 0);
    EXPECT_FALSE(phone().keyValueRamp.has_value());

    failNextCall("WSetKeyValueRamp");
    captureLines([&] { EXPECT_EQ(_Mob_ZavSetY73PCNRamp(s, 3, kTemp, kVolt, 0x1234, "main", kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(phone().paComp, PaCompOff);
}

// ---- Whole trace lines -----------------------------------------------------------------

const std::string kClassesText = "( eMobileSystem=1(Pcn), powerclass=4, temp_class=1(NormalTemp), eVolt=2(HighVoltage), ) sess=";

std::string typeAnswer(int32_t type, const std::string& name) {
    return successLine("Mob_ZavGetMobileType( *eMobileType=" + std::to_string(type) + "(" + name + ") ) = 0");
}

// The F84 read's lines at the calls level; the type query and the not-supported line keep the
// dispatch level.
TEST_F(FamilyRamps, F84ReadLinesOnTheFramesPaths) {
    s = openLinkedSession(9);
    const auto entryOf = [](int32_t session) {
        return callLineAt("Mob_ZavReadF84RampFromZinlet" + kClassesText + std::to_string(session), kLine);
    };
    std::string entry = entryOf(s);
    const std::string askType = callLineFrom(kY84, "Mob_ZavGetMobileType( &eMobileType )");
    Call read = familyRead(_Mob_ZavReadF84RampFromZinlet, Pcn);

    // Unset type: the caller's top value (0xA5A5) in the answer.
    EXPECT_EQ(observe(read).lines,
              (Lines{entry, askType, infoLineAt("ZavMobileType is not set!", kY84, "N"),
                     failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"),
                     kNoOutsideError, failureLine("Mob_ZavReadF84RampFromZinlet(pwTopValue=42405) = 0xbffc19f7"),
                     kNoOutsideError}));

    presetMobileType(F84D);
    EXPECT_EQ(observe(read).lines,
              (Lines{entry, askType, typeAnswer(10, "F84D"), infoLineAt("MobileType=10(F84D) not supported!", kLine),
                     failureLine("Mob_ZavReadF84RampFromZinlet(pwTopValue=42405) = 0xbffc19f7"), kNoOutsideError}));

    // At level 1: the own lines and the readers', no query, no not-supported line.
    KestrunSim_ConnectPhone(2, 1);
    s = openLinkedSession(1, 2);
    entry = entryOf(s);
    read = familyRead(_Mob_ZavReadF84RampFromZinlet, Pcn);
    EXPECT_EQ(observe(read).lines, (Lines{entry, failureLine("Mob_ZavReadF84RampFromZinlet(pwTopValue=42405) = 0xbffc19f7")}));

    presetMobileType(W84_YBX);
    const Observed built = observe(read);
    const Observed direct = observe(byHand(_Mob_WReadF84IndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet, Pcn, 0, kY84));
    Lines want{entry};
    want.insert(want.end(), direct.lines.begin(), direct.lines.end());
    want.push_back(successLine("Mob_ZavReadF84RampFromZinlet(pwTopValue=" + std::to_string(built.outcome.outputs[0]) + ") = 0"));
    EXPECT_EQ(built.lines, want);

    // A reader failing on a closed link.
    KestrunSim_ConnectPhone(3, 1);
    s = openSession(1, 3);
    const Observed failed = observe(familyRead(_Mob_ZavReadF84RampFromZinlet, Pcn));
    const Observed failedDirect = observe(byHand(_Mob_WReadF84IndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet, Pcn, 0, kY84));
    want = {entryOf(s)};
    want.insert(want.end(), failedDirect.lines.begin(), failedDirect.lines.end());
    want.push_back(failureLine("Mob_ZavReadF84RampFromZinlet(pwTopValue=42405) = 0xbffc19f7"));
    EXPECT_EQ(failed.lines, want);
}

// The entry line tests the level the last lookup left; the answer line the level the readers'
// lookup loaded.
TEST_F(FamilyRamps, CallsLevelLinesFollowTheTwoSessionsLevels) {
    const int32_t loud = openLinkedSession(1, 1);
    KestrunSim_ConnectPhone(2, 1);
    const int32_t quiet = openLinkedSession(0, 2);
    presetMobileType(F84PE_YBX);
    WordRamp ramp{};
    uint16_t top = 0;
    captureLines([&] { _Mob_WPingMobile(loud, "main", 1); });  // level in force: 1
    const Lines loudThenQuiet = captureDriverLines(
        [&] { _Mob_ZavReadF84RampFromZinlet(quiet, Pcn, kClass, kTemp, kVolt, &top, ramp.data(), "main", kLine); });
    EXPECT_EQ(loudThenQuiet, (Lines{callLineAt("Mob_ZavReadF84RampFromZinlet" + kClassesText + std::to_string(quiet), kLine)}));

    // Level in force now 0: no entry line, but the loud session's answer line.
    const Lines quietThenLoud = captureDriverLines(
        [&] { _Mob_ZavSetF84Ramp(loud, Pcn, kClass, kTemp, kVolt, "main", kLine); });
    ASSERT_FALSE(quietThenLoud.empty());
    EXPECT_NE(quietThenLoud.front().find("Mob_WReadF84IndexRampFromZinlet("), std::string::npos);
    EXPECT_EQ(quietThenLoud.back(), successLine("Mob_ZavSetF84Ramp() = 0"));
}

// The operations that ask no type: no query lines even at the dispatch level.
TEST_F(FamilyRamps, H73NLinesAskNoType) {
    s = openLinkedSession(9);
    const Observed set = observe(familySet(_Mob_ZavSetH73NRamp, Pcn));
    const Observed setDirect =
        observe(bidByHand(_Mob_WReadH73NIndexRampFromZinlet, 0, _Mob_WSetH73NIndexRampBid, Pcn, kY73));
    Lines want{callLineAt("Mob_ZavSetH73NRamp" + kClassesText + "1", kLine)};
    want.insert(want.end(), setDirect.lines.begin(), setDirect.lines.end());
    want.push_back(successLine("Mob_ZavSetH73NRamp() = 0"));
    EXPECT_EQ(set.lines, want);

    KestrunSim_FailCall("WReadH73NIndexKeyValuesFromZinlet", 0, 0, nullptr, nullptr, -1);
    WordRamp ramp{};
    ramp[15] = 0x0203;
    uint16_t top = 0;
    const Lines read = captureDriverLines(
        [&] { _Mob_ZavReadH73NRampFromZinlet(s, Pcn, kClass, kTemp, kVolt, &top, ramp.data(), "main", kLine); });
    EXPECT_EQ(read.front(), callLineAt("Mob_ZavReadH73NRampFromZinlet" + kClassesText + "1", kLine));
    EXPECT_EQ(read.at(read.size() - 2), failureLine("Mob_ZavReadH73NRampFromZinlet(pwTopValue=515) = 0xbffc19fc"));
}

// The Y73 read's lines at the dispatch level and its dump of pwRamp at level 3 on every path.
TEST_F(FamilyRamps, Y73ReadLinesAndTheRampDump) {
    s = openLinkedSession(9);
    presetMobileType(F84PE_YBX);
    WordRamp ramp;
    ramp.fill(0x0011);
    uint16_t top = 7;
    const auto read = [&] {
        return captureDriverLines(
            [&] { _Mob_ZavReadY73RampFromZinlet(s, Pcn, kClass, kTemp, kVolt, &top, ramp.data(), "main", kLine); });
    };
    const Lines dump = captureLines([&] { Mob_TraceWordArray(MOB_WORD_RAMP_SIZE, ramp.data(), "pwRamp"); });
    Lines want{callLineAt("Mob_ZavReadY73RampFromZinlet(...)", kLine),
               callLineFrom(kY73, "Mob_ZavGetMobileType( &eMobileType )"), typeAnswer(8, "F84PE_YBX"),
               infoLineAt("MobileType=8(F84PE_YBX) not supported!", kLine),
               failureLine("Mob_ZavReadY73RampFromZinlet( *pwTopValue=7 ) = 0xbffc19f7"), kNoOutsideError};
    want.insert(want.end(), dump.begin(), dump.end());
    EXPECT_EQ(read(), want);

    // At level 3: the dump alone after a refusal; after a build the dump of the built ramp
    // ends the readers' lines.
    KestrunSim_ConnectPhone(2, 1);
    s = openLinkedSession(3, 2);
    EXPECT_EQ(read(), dump);
    presetMobileType(H73N);
    const Lines built = read();
    const Lines builtDump = captureLines([&] { Mob_TraceWordArray(MOB_WORD_RAMP_SIZE, ramp.data(), "pwRamp"); });
    ASSERT_GT(built.size(), builtDump.size());
    EXPECT_EQ(Lines(built.end() - static_cast<std::ptrdiff_t>(builtDump.size()), built.end()), builtDump);
    EXPECT_NE(builtDump, dump);
}

}  // namespace
}  // namespace halvar::test
