// AGC records of the Y96 family written to flash: each operation hands the caller's record to
// the AGC writer of the current type, in the one layout that the operation's writers read;
// three operations let the caller choose between a model's own writer and the generic one.

#include "halvar_family_agc_iq.h"
#include "ops/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;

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
    {{18, 19, 36}, kKvHit},
    {{20, 26, 27, 34, 41}, kZv},
    {{22}, kDR84Jv},
    {{28, 31, 37}, kTripleBand},
});

// Unlike the plain operation, type 19 always takes the generic writer here.
constexpr auto kTripleBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {{18, 36}, {kKvHit, kTripleBand}},
    {{20, 26, 27, 34, 41}, {kZv, kTripleBand}},
    {{22}, {kDR84Jv, kTripleBand}},
    {{19, 28, 31, 37}, {kTripleBand, kTripleBand}},
});

// B97 dual-band layout.
constexpr auto kB97DualBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {{21, 30, 42}, {_Mob_WWriteB97DualBandStaticAGCDataToFlash, _Mob_WWriteB97DualBandAGCDataToFlash}},
});

// Quad-band layout.
constexpr auto kQuadBandChoices = dispatchTable<WriterChoice, AgcArgs>({
    {{28, 31}, {_Mob_WWriteQuadroBandAGCBlock96ToFlash, _Mob_WWriteQuadroBandAGCDataToFlash}},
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
