// The transmit power ramp of the phone families, built on the station from the index ramp
// and key values that the phone keeps in ZINLET (family/ramp_build.hpp computes it).

#include "halvar_family_ramps.h"
#include "family/family_ramp_common.hpp"
#include "family/ramp_build.hpp"

#include <algorithm>
#include <optional>

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;
using namespace halvar::ramps;

namespace {

// What the caller asks and where the ramp goes.
struct RampRequest {
    RampClasses classes;
    uint16_t* topValue;
    uint16_t* ramp;
};

// What a type's ramp is built from: its model's readers, the window of the index ramp, and
// the band both tables are kept under.
struct RampSource {
    IndexRampReader indexRamp = nullptr;
    KeyValueReader keyValues = nullptr;
    std::size_t offset = 0;
    BandFixUp band = asIs;
};

constexpr std::size_t kUpperWindow = kRampValues;

bool hasOutputs(const RampRequest& r) { return r.topValue != nullptr && r.ramp != nullptr; }

// Hands a built ramp and its top value to the caller; without one (the phone's data did not
// fit), MOB_ERR_LIBRARY and nothing is written.
int32_t deliver(const std::optional<Ramp>& ramp, const RampRequest& r) {
    if (!ramp) return MOB_ERR_LIBRARY;
    std::copy(ramp->begin(), ramp->end(), r.ramp);
    *r.topValue = topValueOf(*ramp);
    return 0;
}

// Reads the index ramp (Entries long) and the key values that source names, and builds the
// ramp from the row that rowOf makes of the index ramp's window: rowOf(window, row) may read
// more and gives its status, leaving row empty when the data do not fit.
template <std::size_t Entries, class RowOf>
int32_t build(const RampSource& source, const RampRequest& r, const char* module, RowOf&& rowOf) {
    if (!hasOutputs(r)) return MOB_ERR_LIBRARY;
    const int32_t key = source.band(r.classes.systemOrBand);
    std::array<uint8_t, Entries> indexRamp{};
    KeyValues keys{};
    if (const int32_t status = readIndexRamp(source.indexRamp, r.classes, key, indexRamp, module)) return status;
    if (const int32_t status = source.keyValues(r.classes.session, key, keys.data(), module, __LINE__)) return status;
    std::optional<IndexRow> row;
    if (const int32_t status = rowOf(windowAt(indexRamp, source.offset), row)) return status;
    return deliver(row ? rampOf(*row, keys) : std::nullopt, r);
}

// The plain build: the window itself is the row.
template <std::size_t Entries>
int32_t buildFromWindow(const RampSource& source, const RampRequest& r, const char* module) {
    return build<Entries>(source, r, module, [](const IndexRow& window, std::optional<IndexRow>& row) {
        row = window;
        return 0;
    });
}

constexpr std::size_t kY73IndexRamp = kRampValues;
constexpr RampSource kH73N{_Mob_WReadH73NIndexRampFromZinlet, _Mob_WReadH73NIndexKeyValuesFromZinlet};

constexpr auto kF84Sources = dispatchTable<RampSource, RampRequest>({
    {kF84DurvixModels, {_Mob_WReadF84IndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet}},
    {kF84BrightModels, {_Mob_WReadF84IndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet, kUpperWindow}},
    {kGvestraModels - D85_HIT, {_Mob_WReadF84GvesIndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet}},
    {D85_HIT, {_Mob_WReadF84GvZvIndexRampFromZinlet, _Mob_WReadF84IndexKeyValuesFromZinlet}},
});

constexpr auto kY96Sources = dispatchTable<RampSource, RampRequest>({
    {{B96KVOREN_HIT, B96_WEXOLA_HIT}, {_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet}},
    {{B96KVOREN_YBX, B96_WEXOLA_YBX},
     {_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet, kUpperWindow}},
    {B97KVOREN_HIT,
     {_Mob_WReadB96KvIndexRampFromZinlet, _Mob_WReadB96KvIndexKeyValuesFromZinlet, 0, gsm850AndPcsRemapped}},
    {kB96DzModels, {_Mob_WReadB96DzIndexRampFromZinlet, _Mob_WReadB96DzIndexKeyValuesFromZinlet}},
    {kB97ZvModels, {_Mob_WReadB96ZvIndexRampFromZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, 0, gsm850AsEgsm}},
    {kB96ZvModels, {_Mob_WReadB96ZvIndexRampFromZinlet, _Mob_WReadB96ZvIndexKeyValuesFromZinlet}},
    {kDR84Models, {_Mob_WReadDR84IndexRampFromZinlet, _Mob_WReadDR84IndexKeyValuesFromZinlet}},
});

// The J73, Z73 and GR73 put the precharge steps of the stored precharge block into the row.
int32_t buildWithPrecharge(const RampRequest& r, const char* module) {
    return build<kY73IndexRamp>(kH73N, r, module, [&](const IndexRow& window, std::optional<IndexRow>& row) {
        PrechargeBlock block{};
        const int32_t status = _Mob_WReadPrechargeBlockFromZinlet(r.classes.session, &block, module, __LINE__);
        if (status == 0) row = withPrecharge(window, block, r.classes.systemOrBand, r.classes.temp, r.classes.volt);
        return status;
    });
}

constexpr auto kY73Routes = modelCalls<RampRequest>({
    {kQ73Models, [](const RampRequest& r, const char* m) {
         const RampClasses& c = r.classes;
         return _Mob_WReadQ73RampFromZinlet(c.session, c.systemOrBand, c.powerClass, c.temp, c.volt, r.topValue,
                                            r.ramp, m, __LINE__); }},
    {H73N, [](const RampRequest& r, const char* m) { return buildFromWindow<kY73IndexRamp>(kH73N, r, m); }},
    {{J73, Z73, GR73}, buildWithPrecharge},
    {T75, [](const RampRequest& r, const char* m) {
         return build<kY73IndexRamp>(kH73N, r, m, [](const IndexRow& window, std::optional<IndexRow>& row) {
             row = firstIndexCleared(window);
             return 0;
         }); }},
});

// The answer line of the reads at the calls level, with the top value as the operation leaves
// it; gives the status.
int32_t topValueAnswer(const FamilyFrame& frame, const char* name, const uint16_t* pwTopValue) {
    OP_ANSWER_LINE(frame.op, "%s(pwTopValue=%ld) = %#0x", name, static_cast<long>(valueAt(pwTopValue)),
                   frame.op.status());
    return frame.op.status();
}

// The Y84 and Y96 reads after their entry line: the build from the long index ramp of the
// type's model, and the answer line.
template <std::size_t N>
int32_t buildLongByType(FamilyFrame& frame, const DispatchTable<RampSource, N, RampRequest>& sources,
                        const RampRequest& r, const char* name) {
    frame.dispatch(sources, r, [&](const RampSource& source) {
        return buildFromWindow<kLongIndexRamp>(source, r, frame.module());
    });
    return topValueAnswer(frame, name, r.topValue);
}

// The H73N build of an operation that asks no type: when the key values cannot be read, the
// top value still takes ramp value 15 of the caller's own ramp.
int32_t buildH73N(const RampRequest& r, const char* module) {
    if (!hasOutputs(r)) return MOB_ERR_LIBRARY;
    std::array<uint8_t, kY73IndexRamp> indexRamp{};
    KeyValues keys{};
    const RampClasses& c = r.classes;
    if (const int32_t status = readIndexRamp(kH73N.indexRamp, c, c.systemOrBand, indexRamp, module)) return status;
    if (const int32_t status = kH73N.keyValues(c.session, c.systemOrBand, keys.data(), module, __LINE__)) {
        *r.topValue = r.ramp[kTopValueIndex];
        return status;
    }
    return deliver(rampOf(windowAt(indexRamp, 0), keys), r);
}

}  // namespace

extern "C" int32_t _Mob_ZavReadF84RampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t powerclass,
                                                 int32_t temp_class, int32_t eVolt, uint16_t* pwTopValue,
                                                 uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    FamilyFrame frame(kY84Module, pszCallerFile, iCallerLine, {{instrSession != 0, kSessionGiven}});
    const RampRequest request{{instrSession, eMobileSystem, powerclass, temp_class, eVolt}, pwTopValue, pwRamp};
    classesEntryLine(frame, "Mob_ZavReadF84RampFromZinlet", request.classes);
    return buildLongByType(frame, kF84Sources, request, "Mob_ZavReadF84RampFromZinlet");
}

extern "C" int32_t _Mob_ZavY96_ReadRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t powerclass,
                                                  int32_t temp_class, int32_t eVolt, uint16_t* pwRamp,
                                                  uint16_t* pwTopValue, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    FamilyFrame frame(kY84Module, pszCallerFile, iCallerLine, {{instrSession != 0, kSessionGiven}});
    const RampRequest request{{instrSession, eBandInfo, powerclass, temp_class, eVolt}, pwTopValue, pwRamp};
    OP_CALL_LINE(frame.op, "Mob_ZavY96_ReadRampFromZinlet( ) sess=%d", instrSession);
    return buildLongByType(frame, kY96Sources, request, "Mob_ZavY96_ReadRampFromZinlet");
}

extern "C" int32_t _Mob_ZavReadY73RampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t powerclass,
                                                 int32_t temp_class, int32_t eVolt, uint16_t* pwTopValue,
                                                 uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    FamilyFrame frame(kY73Module, pszCallerFile, iCallerLine);
    OP_CALL_LINE_AT(frame.op, TRACE_LEVEL_DISPATCH, "Mob_ZavReadY73RampFromZinlet(...)");
    frame.dispatch(kY73Routes,
                   RampRequest{{instrSession, eMobileSystem, powerclass, temp_class, eVolt}, pwTopValue, pwRamp});
    OP_ANSWER_LINE_AT(frame.op, TRACE_LEVEL_DISPATCH, "Mob_ZavReadY73RampFromZinlet( *pwTopValue=%d ) = %#0x",
                      valueAt(pwTopValue), frame.op.status());
    frame.op.dump(MOB_WORD_RAMP_SIZE, pwRamp, "pwRamp");
    return frame.op.status();
}

extern "C" int32_t _Mob_ZavReadH73NRampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t powerclass,
                                                  int32_t temp_class, int32_t eVolt, uint16_t* pwTopValue,
                                                  uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    FamilyFrame frame(kY73Module, pszCallerFile, iCallerLine, {{instrSession != 0, kSessionGiven}});
    const RampRequest request{{instrSession, eMobileSystem, powerclass, temp_class, eVolt}, pwTopValue, pwRamp};
    classesEntryLine(frame, "Mob_ZavReadH73NRampFromZinlet", request.classes);
    frame.withoutType([&] { return buildH73N(request, frame.module()); });
    return topValueAnswer(frame, "Mob_ZavReadH73NRampFromZinlet", pwTopValue);
}
