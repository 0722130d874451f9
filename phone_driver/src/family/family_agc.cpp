// AGC records of the Y96 family written to flash: each operation hands the caller's record to
// the AGC writer of the current type, in the one layout that the operation's writers read;
// three operations let the caller choose between a model's own writer and the generic one.

#include "halvar_family_agc_iq.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

struct AgcArgs {
    int32_t session;
    const AGCData* record;
    uint8_t modelWriter;  // 1: the model's own writer; any other value: the generic one
};

using AgcWriter = int32_t (*)(int32_t, const AGCData*, const char*, int32_t);

// The two writers of a type for the operations with a selector; the same writer twice where
// a type has only the generic one.
struct WriterChoice {
    AgcWriter selected;  // bModelWriter 1
    AgcWriter other;     // any other value
};

// Triple-band layout.
constexpr AgcWriter kTripleBand = _Mob_WWriteB96TripleBandAGCDataToFlash;
constexpr AgcWriter kKvHit = _Mob_WWriteB96KvHitTriBandAGCDataToFlash;
constexpr AgcWriter kZv = _Mob_WWriteB96ZvTriBandAGCDataToFlash;
constexpr AgcWriter kDR84Jv = _Mob_WWriteDR84JvTriBandAGCDataToFlash;

constexpr auto kTripleBandWriters = dispatchTable<AgcWriter, AgcArgs>({
    {{B96KVOREN_HIT, B96KVOREN_YBX, B96_WEXOLA_HIT}, kKvHit},
    {kB96ZvModels, kZv},
    {DR84, kDR84Jv},
    {kB96DzModels + B96_WEXOLA_YBX, kTripleBand},
});

// Unlike the plain operation, the B96KVOREN_YBX always takes the generic writer here.
constexpr auto kTripleBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {{B96KVOREN_HIT, B96_WEXOLA_HIT}, {kKvHit, kTripleBand}},
    {kB96ZvModels, {kZv, kTripleBand}},
    {DR84, {kDR84Jv, kTripleBand}},
    {kB96DzModels + B96KVOREN_YBX + B96_WEXOLA_YBX, {kTripleBand, kTripleBand}},
});

// B97 dual-band layout.
constexpr auto kB97DualBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {kB97ZvModels + B97KVOREN_HIT, {_Mob_WWriteB97DualBandStaticAGCDataToFlash, _Mob_WWriteB97DualBandAGCDataToFlash}},
});

// Quad-band layout.
constexpr auto kQuadBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {kB96DzModels, {_Mob_WWriteQuadroBandAGCBlock96ToFlash, _Mob_WWriteQuadroBandAGCDataToFlash}},
});

template <std::size_t N>
int32_t writeAgcRecord(const char* texts, const DispatchTable<WriterChoice, N, AgcArgs>& table, const AgcArgs& args,
                       const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({texts}, kY84Module, table, args, pszCallerFile, iCallerLine,
                           [&](const WriterChoice& writers) {
                               const AgcWriter write = args.modelWriter == 1 ? writers.selected : writers.other;
                               return write(args.session, args.record, kY84Module, __LINE__);
                           });
}

}  // namespace

extern "C" int32_t _Mob_ZavY96_WriteTripleBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                             const char* pszCallerFile, int32_t iCallerLine) {
    const AgcArgs args{instrSession, pAGCData, 0};
    return familyOperation({"Mob_ZavY96_WriteTripleBandAGCDataToFlash(...)"}, kY84Module, kTripleBandWriters, args,
                           pszCallerFile, iCallerLine, [&](AgcWriter write) {
                               return write(args.session, args.record, kY84Module, __LINE__);
                           });
}

extern "C" int32_t _Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(int32_t instrSession, const AGCData* pAGCData,
                                                               uint8_t bModelWriter, const char* pszCallerFile,
                                                               int32_t iCallerLine) {
    return writeAgcRecord("Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(...)", kTripleBandChoices,
                          {instrSession, pAGCData, bModelWriter}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_WriteQuadroBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                             uint8_t bModelWriter, const char* pszCallerFile,
                                                             int32_t iCallerLine) {
    return writeAgcRecord("Mob_ZavY96_WriteQuadroBandAGCDataToFlash(...)", kB97DualBandChoices,
                          {instrSession, pAGCData, bModelWriter}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                                     uint8_t bModelWriter,
                                                                     const char* pszCallerFile,
                                                                     int32_t iCallerLine) {
    return writeAgcRecord("Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(...)", kQuadBandChoices,
                          {instrSession, pAGCData, bModelWriter}, pszCallerFile, iCallerLine);
}
