// The transmit power ramp set in the running phone, for the Y84 and Y73 families: from the
// index ramp kept in ZINLET, from the Q73 ramp operations, or as a key-value ramp after the
// PA compensation is switched.

#include "halvar_family_ramps.h"
#include "family/family_ramp_common.hpp"
#include "family/ramp_build.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;
using namespace halvar::ramps;

namespace {

// Where a type's bid comes from: the index ramp its reader fills and the window sent.
struct BidSource {
    IndexRampReader indexRamp = nullptr;
    std::size_t offset = 0;
};

constexpr std::size_t kUpperWindow = kRampValues;

constexpr auto kF84Bids = dispatchTable<BidSource, RampClasses>({
    {kF84DurvixModels, {_Mob_WReadF84IndexRampFromZinlet}},
    {kF84BrightModels, {_Mob_WReadF84IndexRampFromZinlet, kUpperWindow}},
    {kGvestraModels, {_Mob_WReadF84GvZvIndexRampFromZinlet}},
});

struct Y73RampArgs {
    int32_t session;
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
    uint16_t topValue;
};

// The key-value ramp after the PA compensation is switched. A failed switch ends it with the
// switch's status: a key-value ramp set on a phone whose PA compensation did not follow would
// report success for a ramp that is not the one asked for.
int32_t paCompThenKeyValueRamp(const Y73RampArgs& a, int32_t paComp, const char* module) {
    if (const int32_t status = _Mob_WSetPaComp(a.session, paComp, module, __LINE__)) return status;
    return _Mob_WSetKeyValueRamp(a.session, a.topValue, module, __LINE__);
}

// The power class that runs without PA compensation on the GSM ramp.
constexpr uint8_t kUncompensatedClass = 5;

constexpr auto kY73GsmRamps = modelCalls<Y73RampArgs>({
    {kQ73Models, [](const Y73RampArgs& a, const char* m) {
         return _Mob_WSetQ73GSMRamp(a.session, a.powerClass, a.temp, a.volt, a.topValue, m, __LINE__); }},
    {kH73NModels, [](const Y73RampArgs& a, const char* m) {
         return paCompThenKeyValueRamp(a, a.powerClass == kUncompensatedClass ? PaCompOff : PaCompOn, m); }},
});

constexpr auto kY73PcnRamps = modelCalls<Y73RampArgs>({
    {kQ73Models, [](const Y73RampArgs& a, const char* m) {
         return _Mob_WSetQ73PCNRamp(a.session, a.powerClass, a.temp, a.volt, a.topValue, m, __LINE__); }},
    {kH73NModels, [](const Y73RampArgs& a, const char* m) { return paCompThenKeyValueRamp(a, PaCompOff, m); }},
});

}  // namespace

extern "C" int32_t _Mob_ZavSetF84Ramp(int32_t instrSession, int32_t eMobileSystem, uint8_t powerclass,
                                      int32_t temp_class, int32_t eVolt, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    FamilyFrame frame(kY84Module, pszCallerFile, iCallerLine, {{instrSession != 0, kSessionGiven}});
    const RampClasses classes{instrSession, eMobileSystem, powerclass, temp_class, eVolt};
    classesEntryLine(frame, "Mob_ZavSetF84Ramp", classes);
    frame.dispatch(kF84Bids, classes, [&](const BidSource& source) {
        std::array<uint8_t, kLongIndexRamp> indexRamp{};
        if (const int32_t status = readIndexRamp(source.indexRamp, classes, eMobileSystem, indexRamp, frame.module()))
            return status;
        const IndexRow bid = windowAt(indexRamp, source.offset);
        return _Mob_WSetF84IndexRampBid(instrSession, bid.data(), frame.module(), __LINE__);
    });
    OP_ANSWER_LINE(frame.op, "Mob_ZavSetF84Ramp() = %#0x", frame.op.status());
    return frame.op.status();
}

extern "C" int32_t _Mob_ZavSetH73NRamp(int32_t instrSession, int32_t eMobileSystem, uint8_t powerclass,
                                       int32_t temp_class, int32_t eVolt, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    FamilyFrame frame(kY73Module, pszCallerFile, iCallerLine, {{instrSession != 0, kSessionGiven}});
    const RampClasses classes{instrSession, eMobileSystem, powerclass, temp_class, eVolt};
    classesEntryLine(frame, "Mob_ZavSetH73NRamp", classes);
    frame.withoutType([&] {
        IndexRow indexRamp{};
        if (const int32_t status =
                readIndexRamp(_Mob_WReadH73NIndexRampFromZinlet, classes, eMobileSystem, indexRamp, frame.module()))
            return status;
        return _Mob_WSetH73NIndexRampBid(instrSession, indexRamp.data(), frame.module(), __LINE__);
    });
    OP_ANSWER_LINE(frame.op, "Mob_ZavSetH73NRamp() = %#0x", frame.op.status());
    return frame.op.status();
}

extern "C" int32_t _Mob_ZavSetY73GSMRamp(int32_t instrSession, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                         uint16_t topvalue, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetY73GSMRamp(...)"}, kY73Module, kY73GsmRamps,
                           Y73RampArgs{instrSession, powerclass, temp_class, eVolt, topvalue}, pszCallerFile,
                           iCallerLine);
}

extern "C" int32_t _Mob_ZavSetY73PCNRamp(int32_t instrSession, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                         uint16_t topvalue, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetY73PCNRamp(...)"}, kY73Module, kY73PcnRamps,
                           Y73RampArgs{instrSession, powerclass, temp_class, eVolt, topvalue}, pszCallerFile,
                           iCallerLine);
}
