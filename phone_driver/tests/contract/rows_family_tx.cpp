// Family contract rows of the TX PWM operations of the Y73 and Y96 families.

#include "contract/family_contract.hpp"
#include "halvar_family_tx.h"
#include "family/phone_models.hpp"

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

// Each row pairs two lambdas. The call lambda invokes a family entry point with kFile and kLine.
// The reaches lambda invokes the W-level operation directly, with the same leading arguments, the
// row's module and a trailing 3. Rows differ in the model they serve and, for the three Y96 rows,
// the model they leave unlisted. The Y96 set row reaches _Mob_WSetDR84PreChargeRampValue rather
// than a call named after TXPWM.
std::vector<FamilyRow> familyTxRows() {
    return {
        // Every other set type has nothing to do: no unlisted type.
        {.name = "_Mob_ZavSetTXPWM",
         .module = kY73Module,
         .served = R73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavSetTXPWM(s, 77, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WSetTXPWM(s, 77, kY73Module, 3)}; },
         .entryText = "Mob_ZavSetTXPWM(...)",
         .answerText = "Mob_ZavSetTXPWM(...) = 0"},
        {.name = "_Mob_ZavWriteTXPWMToZinlet",
         .module = kY73Module,
         .served = T75,
         .call = [](int32_t s) { return int64_t{_Mob_ZavWriteTXPWMToZinlet(s, 20, 5, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WWriteTXPWMToZinlet(s, 20, 5, kY73Module, 3)}; },
         .entryText = "Mob_ZavWriteTXPWMToZinlet(...)",
         .answerText = "Mob_ZavWriteTXPWMToZinlet(...) = 0"},
        {.name = "_Mob_ZavReadTXPWMFromZinlet",
         .module = kY73Module,
         .served = H73N,
         .call = [](int32_t s) {
             // Both outputs start at 0xA5, exactly as in the reaches lambda below, so the entry
             // call and the direct call begin from identical buffers.
             uint8_t gsm = 0xA5, pcn = 0xA5;
             return int64_t{_Mob_ZavReadTXPWMFromZinlet(s, &gsm, &pcn, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             // These mirror the call lambda's presets, so both paths see the same starting bytes.
             uint8_t gsm = 0xA5, pcn = 0xA5;
             return int64_t{_Mob_WReadTXPWMFromZinlet(s, &gsm, &pcn, kY73Module, 3)};
         },
         .entryText = "MobZavReadTXPWMFromZinlet(...)",
         .answerText = "MobZavReadTXPWMFromZinlet(...) = 0"},
        {.name = "_Mob_ZavY96_SetTXPWM",
         .module = kY84Module,
         .served = OSTAVIA,
         .unlisted = F84D,
         .call = [](int32_t s) { return int64_t{_Mob_ZavY96_SetTXPWM(s, 50, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WSetDR84PreChargeRampValue(s, 50, kY84Module, 3)}; },
         .entryText = "Mob_ZavY96_SetTXPWM(...)",
         .answerText = "Mob_ZavY96_WSetTXPWM(...) = 0"},
        {.name = "_Mob_ZavY96_WriteTXPWMToZinlet",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = OSTAVIA,
         .call = [](int32_t s) { return int64_t{_Mob_ZavY96_WriteTXPWMToZinlet(s, 1, 2, 3, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WWriteB96TXPWMToZinlet(s, 1, 2, 3, kY84Module, 3)}; },
         .entryText = "Mob_ZavY96_WriteTXPWMToZinlet(...)",
         .answerText = "Mob_ZavY96_WriteTXPWMToZinlet(...) = 0"},
        {.name = "_Mob_ZavY96_ReadTXPWMFromZinlet",
         .module = kY84Module,
         .served = B96KVOREN_HIT,
         .unlisted = F84D,
         .call = [](int32_t s) {
             // The Y96 read has a third output, pcs, preset to 0xA5 like the other two and like
             // the reaches lambda.
             uint8_t gsm = 0xA5, pcn = 0xA5, pcs = 0xA5;
             return int64_t{_Mob_ZavY96_ReadTXPWMFromZinlet(s, &gsm, &pcn, &pcs, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             // These are the same three presets as in the call lambda, which keeps the two paths
             // comparable.
             uint8_t gsm = 0xA5, pcn = 0xA5, pcs = 0xA5;
             return int64_t{_Mob_WReadB96TXPWMFromZinlet(s, &gsm, &pcn, &pcs, kY84Module, 3)};
         },
         .entryText = "Mob_ZavY96_ReadTXPWMFromZinlet(...)",
         .answerText = "Mob_ZavY96_ReadTXPWMFromZinlet(...) = 0"},
    };
}

}  // namespace

// Hands the rows built by familyTxRows to the family contract macro under the name FamilyTx.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyTx, familyTxRows());

}  // namespace halvar::test::contract
