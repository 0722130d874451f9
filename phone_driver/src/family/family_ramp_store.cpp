// Index ramps, key values and word ramps in ZINLET for the Y84, Y96 and Y73 families: each
// operation passes its arguments to the model's own table operation; the Y96 key values remap
// the band for some models.

#include "halvar_family_ramp_store.h"
#include "family/family_ramp_common.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// One template serves both directions. The write form holds a read-only ramp buffer and the read
// form a writable one, so RAMP_CALL can name a.systemOrBand and a.ramp for either table.
template <class Buffer>
struct IndexRampArgs {
    int32_t session;
    int32_t systemOrBand;
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
    // The buffer pointer goes to the model's table operation as given. This code neither sizes nor
    // copies it, so its length must match what that model's operation reads or fills.
    Buffer ramp;
};
using WriteRampArgs = IndexRampArgs<const uint8_t*>;
using ReadRampArgs = IndexRampArgs<uint8_t*>;

// The band given here is not what reaches the model operation: KEY_CALL first passes it through
// the remap picked in the table.
template <class Buffer>
struct KeyValueArgs {
    int32_t session;
    int32_t band;
    Buffer keyValues;
};
using WriteKeyArgs = KeyValueArgs<const uint16_t*>;
using ReadKeyArgs = KeyValueArgs<uint16_t*>;

// Kept apart from IndexRampArgs because the Q73 write takes a 16-bit top value where the
// index-ramp writes take a buffer.
struct Y73WriteArgs {
    int32_t session;
    int32_t system;
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
    uint16_t topValue;
};

// Holds no session: the Q73 GSM and PCN ramp reads take the top value as their first argument and
// write the word ramp through the ramp pointer.
struct Y73RampArgs {
    uint16_t topValue;
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
    uint16_t* ramp;
};

// The calls of one model's index-ramp or key-value operation, with or without a band remapping.
#define RAMP_CALL(Args, model)                                                                         \
    [](const Args& a, const char* m) {                                                                 \
        return model(a.session, a.systemOrBand, a.powerClass, a.temp, a.volt, a.ramp, m, __LINE__); \
    }
// The remap runs on each call. With gsm850AsEgsm, GSM_850 reaches the model as E_GSM_900 and every
// other band passes unchanged.
#define KEY_CALL(Args, model, remap) \
    [](const Args& a, const char* m) { return model(a.session, remap(a.band), a.keyValues, m, __LINE__); }

// F84 and Gvestra models each write through their own table operation; the read table below pairs
// the same sets with the matching reads.
constexpr auto kY84WriteRamp = modelCalls<WriteRampArgs>({
    {kF84Models, RAMP_CALL(WriteRampArgs, _Mob_WWriteF84IndexRampToZinlet)},
    {kGvestraModels, RAMP_CALL(WriteRampArgs, _Mob_WWriteF84GvesIndexRampToZinlet)},
});

// Mirrors kY84WriteRamp set for set, so a ramp is read back through the same model's tables it was
// written with.
constexpr auto kY84ReadRamp = modelCalls<ReadRampArgs>({
    {kF84Models, RAMP_CALL(ReadRampArgs, _Mob_WReadF84IndexRampFromZinlet)},
    {kGvestraModels, RAMP_CALL(ReadRampArgs, _Mob_WReadF84GvesIndexRampFromZinlet)},
});

// B97KVOREN_HIT joins the B96 Kv tables and the B97 Zv models join the B96 Zv tables, so one
// writer serves each pair.
constexpr auto kY96WriteRamp = modelCalls<WriteRampArgs>({
    {kB96KvModels + B97KVOREN_HIT, RAMP_CALL(WriteRampArgs, _Mob_WWriteB96KvIndexRampToZinlet)},
    {kB96ZvModels + kB97ZvModels, RAMP_CALL(WriteRampArgs, _Mob_WWriteB96ZvIndexRampToZinlet)},
    {kB96DzModels, RAMP_CALL(WriteRampArgs, _Mob_WWriteB96DzIndexRampToZinlet)},
    {kDR84Models, RAMP_CALL(WriteRampArgs, _Mob_WWriteDR84IndexRampToZinlet)},
});

// Same model sets and order as kY96WriteRamp, with the matching read operations.
constexpr auto kY96ReadRamp = modelCalls<ReadRampArgs>({
    {kB96KvModels + B97KVOREN_HIT, RAMP_CALL(ReadRampArgs, _Mob_WReadB96KvIndexRampFromZinlet)},
    {kB96ZvModels + kB97ZvModels, RAMP_CALL(ReadRampArgs, _Mob_WReadB96ZvIndexRampFromZinlet)},
    {kB96DzModels, RAMP_CALL(ReadRampArgs, _Mob_WReadB96DzIndexRampFromZinlet)},
    {kDR84Models, RAMP_CALL(ReadRampArgs, _Mob_WReadDR84IndexRampFromZinlet)},
});

// B96_WEXOLA_HIT is taken out of the Kv set and paired with B97KVOREN_HIT so both write through
// gsm850AndPcsRemapped. For example, PCS_1900 is stored under DCS_1800 and GSM_850 under
// E_GSM_900, while the B97 Zv models remap only GSM_850.
constexpr auto kY96WriteKeys = modelCalls<WriteKeyArgs>({
    {kB96KvModels - B96_WEXOLA_HIT, KEY_CALL(WriteKeyArgs, _Mob_WWriteB96KvIndexKeyValuesToZinlet, asIs)},
    {{B97KVOREN_HIT, B96_WEXOLA_HIT},
     KEY_CALL(WriteKeyArgs, _Mob_WWriteB96KvIndexKeyValuesToZinlet, gsm850AndPcsRemapped)},
    {kB96ZvModels, KEY_CALL(WriteKeyArgs, _Mob_WWriteB96ZvIndexKeyValuesToZinlet, asIs)},
    {kB97ZvModels, KEY_CALL(WriteKeyArgs, _Mob_WWriteB96ZvIndexKeyValuesToZinlet, gsm850AsEgsm)},
    {kB96DzModels, KEY_CALL(WriteKeyArgs, _Mob_WWriteB96DzIndexKeyValuesToZinlet, asIs)},
    {kDR84Models, KEY_CALL(WriteKeyArgs, _Mob_WWriteDR84IndexKeyValuesToZinlet, asIs)},
});

// Unlike the write, the B96_WEXOLA_HIT reads its key values under the band as given.
constexpr auto kY96ReadKeys = modelCalls<ReadKeyArgs>({
    {kB96KvModels, KEY_CALL(ReadKeyArgs, _Mob_WReadB96KvIndexKeyValuesFromZinlet, asIs)},
    {B97KVOREN_HIT, KEY_CALL(ReadKeyArgs, _Mob_WReadB96KvIndexKeyValuesFromZinlet, gsm850AndPcsRemapped)},
    {kB96ZvModels, KEY_CALL(ReadKeyArgs, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, asIs)},
    {kB97ZvModels, KEY_CALL(ReadKeyArgs, _Mob_WReadB96ZvIndexKeyValuesFromZinlet, gsm850AsEgsm)},
    {kB96DzModels, KEY_CALL(ReadKeyArgs, _Mob_WReadB96DzIndexKeyValuesFromZinlet, asIs)},
    {kDR84Models, KEY_CALL(ReadKeyArgs, _Mob_WReadDR84IndexKeyValuesFromZinlet, asIs)},
});

#undef RAMP_CALL
#undef KEY_CALL

// Only Q73 models have an entry here. The top value goes to the write together with the system and
// the three classes.
constexpr auto kY73WriteRamp = modelCalls<Y73WriteArgs>({
    {kQ73Models, [](const Y73WriteArgs& a, const char* m) {
         return _Mob_WWriteQ73RampToZinlet(a.session, a.system, a.powerClass, a.temp, a.volt, a.topValue, m,
                                           __LINE__); }},
});

// Q73 models only. The top value, classes and output pointer pass straight to the GSM ramp read.
constexpr auto kY73GsmRamp = modelCalls<Y73RampArgs>({
    {kQ73Models, [](const Y73RampArgs& a, const char* m) {
         return _Mob_WReadQ73GSMRamp(a.topValue, a.powerClass, a.temp, a.volt, a.ramp, m, __LINE__); }},
});

// Same as the GSM table, but through the PCN ramp read.
constexpr auto kY73PcnRamp = modelCalls<Y73RampArgs>({
    {kQ73Models, [](const Y73RampArgs& a, const char* m) {
         return _Mob_WReadQ73PCNRamp(a.topValue, a.powerClass, a.temp, a.volt, a.ramp, m, __LINE__); }},
});

// The ramp computations take the top value as a 32-bit integer and pass its low 16 bits.
constexpr uint16_t lowWord(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu); }

}  // namespace

// The pointer is passed as given to whichever F84 or Gvestra writer the table picks for the type.
extern "C" int32_t _Mob_ZavWriteY84IndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                     uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                     const uint8_t* pbIndexRamp, const char* pszCallerFile,
                                                     int32_t iCallerLine) {
    return familyOperation({"ZavWriteY84IndexRampToZinlet(...)"}, kY84Module, kY84WriteRamp,
                           WriteRampArgs{instrSession, eMobileSystem, cPowerClass, eTemp, eVolt, pbIndexRamp},
                           pszCallerFile, iCallerLine);
}

// The caller's buffer is filled by the model's read, so it must be large enough for that model's
// ramp.
extern "C" int32_t _Mob_ZavReadY84IndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                      uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                      uint8_t* pbRamp, const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    return familyOperation({"ZavReadY84IndexRampFromZinlet(...)"}, kY84Module, kY84ReadRamp,
                           ReadRampArgs{instrSession, eMobileSystem, cPowerClass, eTemp, eVolt, pbRamp},
                           pszCallerFile, iCallerLine);
}

// The Y96 operations are run under kY84Module, the same module as the Y84 ones.
extern "C" int32_t _Mob_ZavY96_WriteIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                      int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_WriteIndexRampToZinlet(...)"}, kY84Module, kY96WriteRamp,
                           WriteRampArgs{instrSession, eBandInfo, cPowerClass, eTemp, eVolt, pbIndexRamp},
                           pszCallerFile, iCallerLine);
}

// Reads through the same model sets as the Y96 write, so each type reads the tables it writes.
extern "C" int32_t _Mob_ZavY96_ReadIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                       int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                       const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadIndexRampFromZinlet(...)"}, kY84Module, kY96ReadRamp,
                           ReadRampArgs{instrSession, eBandInfo, cPowerClass, eTemp, eVolt, pbRamp},
                           pszCallerFile, iCallerLine);
}

// The caller names the band as is. For B96_WEXOLA_HIT, B97KVOREN_HIT and the B97 Zv models,
// kY96WriteKeys moves it to the band the model keeps its tables under.
extern "C" int32_t _Mob_ZavY96_WriteIndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                           const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                           int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_WriteIndexKeyValuesToZinlet(...)"}, kY84Module, kY96WriteKeys,
                           WriteKeyArgs{instrSession, eBandInfo, pwKeyValues}, pszCallerFile, iCallerLine);
}

// For B97KVOREN_HIT and the B97 Zv models the read remaps the band the same way the write does.
extern "C" int32_t _Mob_ZavY96_ReadIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                            uint16_t* pwKeyValues, const char* pszCallerFile,
                                                            int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadIndexKeyValuesFromZinlet(...)"}, kY84Module, kY96ReadKeys,
                           ReadKeyArgs{instrSession, eBandInfo, pwKeyValues}, pszCallerFile, iCallerLine);
}

// The top value is already 16 bits here and reaches the Q73 write without conversion.
extern "C" int32_t _Mob_ZavWriteY73RampToZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, uint16_t wTopValue,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavWriteY73RampToZinlet(...)"}, kY73Module, kY73WriteRamp,
                           Y73WriteArgs{instrSession, eMobileSystem, cPowerClass, eTemp, eVolt, wTopValue},
                           pszCallerFile, iCallerLine);
}

// Only the low word survives lowWord. For example, 0x12345 becomes 0x2345 and -1 becomes 0xFFFF,
// so values above 0xFFFF wrap rather than fail.
extern "C" int32_t _Mob_ZavReadY73GSMRamp(int32_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                          uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavReadY73GSMRamp(...)"}, kY73Module, kY73GsmRamp,
                           Y73RampArgs{lowWord(wTopValue), cPowerClass, eTemp, eVolt, pwRamp}, pszCallerFile,
                           iCallerLine);
}

// Same truncation of the top value as the GSM read above.
extern "C" int32_t _Mob_ZavReadY73PCNRamp(int32_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                          uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavReadY73PCNRamp(...)"}, kY73Module, kY73PcnRamp,
                           Y73RampArgs{lowWord(wTopValue), cPowerClass, eTemp, eVolt, pwRamp}, pszCallerFile,
                           iCallerLine);
}
