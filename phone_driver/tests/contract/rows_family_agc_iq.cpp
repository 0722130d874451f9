// Family contract rows of the AGC record writers and the IQ offset operations of the phone
// families.

#include "contract/family_contract.hpp"
#include "halvar_family_agc_iq.h"
#include "family/phone_models.hpp"

#include <array>

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

// The caller's IQ outputs: offsets GSM I, GSM Q, PCN I, PCN Q, PCS I, PCS Q, amplitudes I, Q.
struct IqOutputs {
    // Builds the contract rows for the AGC flash writers and the IQ offset and amplitude
    // operations, one FamilyRow per exported entry, and hands them to HALVAR_FAMILY_CONTRACT_ROWS.
    // In each row, call invokes the exported entry with kFile and kLine. Its reaches invokes a
    // model-level routine with the same data arguments, plus the module name and 3. Both lambdas
    // widen the int32_t status to int64_t. IqOutputs gives the read rows their output slots, each
    // starting at 0x5A5A or 0xA5, so any slot a read does not write still holds that pattern
    // afterwards.
    std::array<int16_t, 6> offsets{0x5A5A, 0x5A5A, 0x5A5A, 0x5A5A, 0x5A5A, 0x5A5A};
    std::array<uint8_t, 2> amplitudes{0xA5, 0xA5};
};

// Every row here sets name, module, served, unlisted, call, reaches, entryText and answerText, and
// leaves the other FamilyRow members out of the designated initializer. Each answerText expects
// status 0.
std::vector<FamilyRow> familyAgcIqRows() {
    return {
        {.name = "_Mob_ZavY96_WriteTripleBandAGCDataToFlash",
         .module = kY84Module,
         .served = B96KVOREN_YBX,
         .unlisted = D85_HIT,
         .call = [](int32_t s) {
             // The record is const and value-initialized in both lambdas, so call and reaches send
             // AGCData records with equal contents.
             const AGCData record{};
             return int64_t{_Mob_ZavY96_WriteTripleBandAGCDataToFlash(s, &record, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             const AGCData record{};
             return int64_t{_Mob_WWriteB96KvHitTriBandAGCDataToFlash(s, &record, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_WriteTripleBandAGCDataToFlash(...)",
         .answerText = "Mob_ZavY96_WriteTripleBandAGCDataToFlash(...) = 0"},
        {.name = "_Mob_ZavY96_WriteTripleBandAGCDataToFlashEx",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = D85_HIT,
         .call = [](int32_t s) {
             const AGCData record{};
             // The extra argument 1 goes only to the exported entry. The model routine in reaches
             // has no matching parameter, so the two sides differ by that one value.
             return int64_t{_Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(s, &record, 1, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             const AGCData record{};
             return int64_t{_Mob_WWriteB96ZvTriBandAGCDataToFlash(s, &record, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(...)",
         .answerText = "Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(...) = 0"},
        {.name = "_Mob_ZavY96_WriteQuadroBandAGCDataToFlash",
         .module = kY84Module,
         .served = B97ZVELDA_HIT,
         .unlisted = D85_HIT,
         .call = [](int32_t s) {
             const AGCData record{};
             // This row has the same shape as the Ex row: 1 comes before kFile on the entry side
             // only.
             return int64_t{_Mob_ZavY96_WriteQuadroBandAGCDataToFlash(s, &record, 1, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             const AGCData record{};
             return int64_t{_Mob_WWriteB97DualBandStaticAGCDataToFlash(s, &record, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_WriteQuadroBandAGCDataToFlash(...)",
         .answerText = "Mob_ZavY96_WriteQuadroBandAGCDataToFlash(...) = 0"},
        {.name = "_Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash",
         .module = kY84Module,
         .served = B97DZUVET_YBX,
         .unlisted = D85_HIT,
         .call = [](int32_t s) {
             const AGCData record{};
             // Here the extra entry-side argument is 0 rather than 1.
             return int64_t{_Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(s, &record, 0, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             const AGCData record{};
             return int64_t{_Mob_WWriteQuadroBandAGCDataToFlash(s, &record, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(...)",
         .answerText = "Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(...) = 0"},
        {.name = "_Mob_ZavWriteIQOffsetAmplToZinlet",
         .module = kY73Module,
         .served = R73,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) { return int64_t{_Mob_ZavWriteIQOffsetAmplToZinlet(s, 1, 2, 3, 4, 5, 6, kFile, kLine)}; },
         .reaches = [](int32_t s) {
             // The distinct values 1 to 6 keep every argument position recognisable, and both
             // sides pass them in the same order.
             return int64_t{_Mob_WWriteIQOffsetAmplToZinlet(s, 1, 2, 3, 4, 5, 6, kY73Module, 3)};
         },
         .entryText = "Mob_ZavWriteIQOffsetAmplToZinlet(...)",
         .answerText = "Mob_ZavWriteIQOffsetAmplToZinlet(...) = 0"},
        // The H73N models' mirror line is the area's own: a two-pair model serves here.
        {.name = "_Mob_ZavReadIQOffsetAmplFromZinlet",
         .module = kY73Module,
         .served = D73,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) {
             // Each lambda builds a fresh IqOutputs, so call and reaches never share output slots.
             // This read passes offsets[0] to offsets[3] and both amplitudes, so offsets[4] and
             // offsets[5] stay at 0x5A5A.
             IqOutputs o;
             return int64_t{_Mob_ZavReadIQOffsetAmplFromZinlet(s, &o.offsets[0], &o.offsets[1], &o.offsets[2],
                                                               &o.offsets[3], &o.amplitudes[0], &o.amplitudes[1],
                                                               kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             IqOutputs o;
             return int64_t{_Mob_WReadIQOffsetAmplFromZinlet(s, &o.offsets[0], &o.offsets[1], &o.offsets[2],
                                                             &o.offsets[3], &o.amplitudes[0], &o.amplitudes[1],
                                                             kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadIQOffsetAmplFromZinlet(...)",
         .answerText = "Mob_ZavReadIQOffsetAmplFromZinlet(...) = 0"},
        {.name = "_Mob_ZavY96_WriteIQOffsetAmplToZinlet",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) {
             // The Y96 writer takes eight scalars, 1 to 8, which is two more than the Y73 writer
             // above.
             return int64_t{_Mob_ZavY96_WriteIQOffsetAmplToZinlet(s, 1, 2, 3, 4, 5, 6, 7, 8, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             return int64_t{_Mob_WWriteB96IQOffsetAmplToZinlet(s, 1, 2, 3, 4, 5, 6, 7, 8, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_WriteIQOffsetAmplToZinlet(...)",
         .answerText = "Mob_ZavY96_WriteIQOffsetAmplToZinlet(...) = 0"},
        // Its lines name the model's read.
        {.name = "_Mob_ZavY96_ReadIQOffsetAmplFromZinlet",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = B96_Z0A,
         .call = [](int32_t s) {
             IqOutputs o;
             // All six offsets and both amplitudes are passed, in the order listed in the
             // IqOutputs comment, matching the eight values of the writer row before it.
             return int64_t{_Mob_ZavY96_ReadIQOffsetAmplFromZinlet(
                 s, &o.offsets[0], &o.offsets[1], &o.offsets[2], &o.offsets[3], &o.offsets[4], &o.offsets[5],
                 &o.amplitudes[0], &o.amplitudes[1], kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             IqOutputs o;
             return int64_t{_Mob_WReadB96IQOffsetAmplFromZinlet(
                 s, &o.offsets[0], &o.offsets[1], &o.offsets[2], &o.offsets[3], &o.offsets[4], &o.offsets[5],
                 &o.amplitudes[0], &o.amplitudes[1], kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_ReadB96IQOffsetAmplFromZinlet(...)",
         .answerText = "Mob_ZavY96_ReadB96IQOffsetAmplFromZinlet(...) = 0"},
    };
}

}  // namespace

// Hands the built rows to the contract macro under the name FamilyAgcIq. familyAgcIqRows sits in
// the anonymous namespace, so this line is its only caller.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyAgcIq, familyAgcIqRows());

}  // namespace halvar::test::contract
