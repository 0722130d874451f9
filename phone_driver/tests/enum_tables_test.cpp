/*
 * Checks the tables that turn driver enumeration values into text: each Get_c lookup returns a
 * constant string, and each Mob_ZavGet_c getter copies the same text into a caller buffer of
 * MOB_ENUM_TEXT_SIZE bytes and returns 0. One row per enumeration in kTables drives a shared test
 * of index 0, the last index and out-of-range values. Separate tables cover header constants,
 * placeholder entries, gaps, and hardware-info results that depend on both a kind and a result.
 * Byte and word getters pass through the Narrow8 and Narrow16 adapters so they fit the common
 * Getter signature, and Copied wraps every getter call to check its return value and the byte past
 * the buffer. The mobile-type and hardware-project tests also cover the reverse name-to-value
 * lookup and round trips.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "enums/enum_texts.hpp"
#include "enums/model_texts.hpp"
#include "mob_enum.h"

namespace {

using Lookup = const char* (*)(int32_t);
using Getter = int32_t (*)(int32_t, char*);

// The getters of byte and word enumerations, called with a 32-bit value cut to their width.
template <int32_t (*Get)(uint8_t, char*)>
int32_t Narrow8(int32_t value, char* text) { return Get(static_cast<uint8_t>(value), text); }
// Same adapter for 16-bit enumerations: the cast keeps the low 16 bits, so -1 arrives as 65535 and
// 65536 as 0. Narrow8 does the same with 8 bits, so -1 reaches a byte getter as 255.
template <int32_t (*Get)(uint16_t, char*)>
int32_t Narrow16(int32_t value, char* text) { return Get(static_cast<uint16_t>(value), text); }

// Calls a getter on a buffer one byte larger than its contract and checks that the extra byte
// is untouched.
std::string Copied(Getter getter, int32_t value) {
    // One spare byte past the contracted size lets the check below see whether the getter wrote
    // beyond MOB_ENUM_TEXT_SIZE.
    char buffer[MOB_ENUM_TEXT_SIZE + 1];
    // Every byte starts as '#', so a byte the getter did not write stays recognisable; only the
    // spare one is checked.
    std::memset(buffer, '#', sizeof buffer);
    // The getters report success with 0 even for values whose text is "not supported".
    EXPECT_EQ(getter(value, buffer), 0);
    // Index MOB_ENUM_TEXT_SIZE is the spare byte; it is still '#' only if the copy, terminator
    // included, fit within the contracted size.
    EXPECT_EQ(buffer[MOB_ENUM_TEXT_SIZE], '#');
    // The string is built up to the terminator the getter wrote, so the result is exactly the
    // copied text.
    return buffer;
}

// Expected shape of one enumeration's table. For example, Parity has size 6, so index 0 gives
// "no", 5 gives "undefined!", and 6 is already out of range.
struct TableCase {
    // Used only as the scoped-trace label, so a failure names its table.
    const char* name;
    Lookup lookup;
    Getter getter;  // nullptr where the enumeration has no exported getter
    // Count of indices the lookup answers from its table; size itself, anything larger and any
    // negative value must read "not supported".
    int32_t size;
    // Text at index 0; "undefined!" here marks a table whose value 0 has no named constant, as in
    // enCSpeed, ENFType or ELightControl.
    const char* first;
    // Text at index size - 1; many tables end in a placeholder such as "undefined!" or "undefined"
    // rather than a named constant.
    const char* last;
};

// Size, first and last text of each table exercised by the edge test; a size that is off by one
// fails both the last-text check and the out-of-range check at size.
const TableCase kTables[] = {
    {"EZelmType", Get_cEZelmType_m, Mob_ZavGet_cEZelmType, 4, "QK_V3x", "undefined!"},
    {"Parity", Get_cParity_m, Narrow8<Mob_ZavGet_cParity_m>, 6, "no", "undefined!"},
    {"Bool", Get_cBool_m, Mob_ZavGet_cBool_m, 3, "FALSE", "undefined!"},
    {"eCardType", Get_ceCardType_m, Mob_ZavGet_ceCardType_m, 4, "eCardStandard", "eCardAddiData"},
    {"enCSpeed", Get_cenCSpeed, Mob_ZavGet_cenCSpeed, 5, "undefined!", "undefined!"},
    {"EBootDSP", Get_cEBootDSP_m, Mob_ZavGet_cEBootDSP_m, 3, "BootDSP", "undefined!"},
    {"EServiceMode", Get_cEServiceMode_m, Mob_ZavGet_cEServiceMode_m, 3, "ServiceMode", "undefined!"},
    {"EChipCardState", Get_cEChipCardState_m, Mob_ZavGet_cEChipCardState_m, 21, "CARD_REMOVED", "undefined!"},
    {"ENetworkState", Get_cENetworkState, Mob_ZavGet_cENetworkState, 7, "NOT_CHECKED_IN_NOT_SEEKING", "undefined!"},
    {"EZelmVersion", Get_cEZelmVersion_m, Mob_ZavGet_cEZelmVersion_m, 13, "Not_Used", "undefined!"},
    {"bCustomerIMEIMode", Get_cbCustomerIMEIMode_m, nullptr, 8, "enCustomerIMEI_done", "undefined!"},
    {"ESecurityMode", Get_cESecurityMode, Mob_ZavGet_cESecurityMode, 3, "FactoryServiceMode", "undefined!"},
    {"T_RBPResults", Get_cT_RBPResults, Mob_ZavGet_cT_RBPResults, 6, "enRBPResult_SettingDone", "undefined"},
    {"T_Ret_FreezeSecurityData", Get_cT_Ret_FreezeSecurityData, Mob_ZavGet_cT_Ret_FreezeSecurityData, 8, "enFreezeSD_Done", "undefined"},
    {"EPowerDownMode", Get_cEPowerDownMode, Mob_ZavGet_cEPowerDownMode, 3, "undefined!", "undefined!"},
    {"EIgnition", Get_cEIgnition, Mob_ZavGet_cEIgnition_m, 3, "IgnitionHigh", "undefined"},
    {"EPciInfoType", Get_cEPciInfoType, Mob_ZavGet_cEPciInfoType, 7, "PCI_Unused", "undefined!"},
    {"EHwInfoType", Get_cEHwInfoType, Mob_ZavGet_cEHwInfoType, 8, "HWI_Unused", "undefined!"},
    {"EHwDataType", Get_cEHwDataType, nullptr, 2, "HWI_Unused", "HWD_CpuId"},
    {"EnumpStateStatus", Get_cEnumpStateStatus_m, nullptr, 5, "enBcUnknown", "undefined!"},
    {"EnumpStateUc", Get_cEnumpStateUc_m, nullptr, 3, "enUpdateCoreInactive", "undefined!"},
    {"EnumpStateSignature", Get_cEnumpStateSignature_m, nullptr, 3, "enSigNegFailed", "undefined!"},
    {"EnumpStateError", Get_cEnumpStateError_m, nullptr, 18, "enBcNoError", "undefined!"},
    {"EeLastErr", Get_cEeLastErr_m, Mob_ZavGet_cEeLastErr_m, 12, "enEeOk", "undefined!"},
    {"eTemp", Get_ceTemp_m, Mob_ZavGet_ceTemp_m, 5, "LowTemp", "undefined!"},
    {"t_eVolt", Get_ct_eVolt_m, Mob_ZavGet_ct_eVolt_m, 5, "LowVoltage", "undefined!"},
    {"t_eFreq", Get_ct_eFreq, nullptr, 7, "FreqStandard", "undefined!"},
    {"EMobileSystem", Get_cEMobileSystem_m, Mob_ZavGet_cEMobileSystem_m, 4, "Gsm", "undefined!"},
    {"eRampType", Get_ceRampType, Mob_ZavGet_ceRampType, 3, "KEY_VALUES", "TEST_VALUE"},
    {"EPaComp", Get_cEPaComp, nullptr, 3, "PaCompOff", "undefined!"},
    {"tservModeStates", Get_ctservModeStates_m, Mob_ZavGet_ctservModeStates_m, 12, "servModeNull", "undefined!"},
    {"EWhichSynth", Get_cEWhichSynth_m, Mob_ZavGet_cEWhichSynth_m, 3, "RxTxCh", "undefined!"},
    {"ELNA", Get_cELNA_m, Mob_ZavGet_cELNA_m, 3, "LNALow", "undefined!"},
    {"BandInfo", Get_cBandInfo, Mob_ZavGet_cBandInfo, 9, "P_GSM_900", "FirstInvalidBand"},
    {"Bandmode", Get_cBandmode, Mob_ZavGet_cBandmode, 3, "Triband", "Dualband_1900"},
    {"EIP2OnOff", Get_cEIP2OnOff, Mob_ZavGet_cEIP2OnOff, 3, "IP2Off", "undefined!"},
    {"EPower", Get_cEPower_m, Mob_ZavGet_cEPower_m, 3, "On", "undefined!"},
    {"EnumChargePin", Get_cEnumChargePin_m, Mob_ZavGet_cEnumChargePin_m, 4, "ChargePinLow", "undefined!"},
    {"EDSP1Version", Get_cEDSP1Version_m, Mob_ZavGet_cEDSP1Version_m, 12, "DSP1_Fullrate_V2_3a", "undefined!"},
    {"EDSP2Version", Get_cEDSP2Version_m, Mob_ZavGet_cEDSP2Version_m, 12, "DSP2_Fullrate_V2_3a", "undefined!"},
    {"ECoProType", Get_cECoProType_m, Mob_ZavGet_cECoProType_m, 10, "Not_supported_by_DSP1_DSP2_mask_version", "undefined!"},
    {"EDSPMode", Get_cEDSPMode_m, Mob_ZavGet_cEDSPMode_m, 7, "RandomWithTSC", "undefined!"},
    {"EIQState", Get_cEIQState, Mob_ZavGet_cEIQState, 3, "IQNorm", "undefined!"},
    {"EWhichDSPProg", Get_cEWhichDSPProg, Mob_ZavGet_cEWhichDSPProg, 2, "DSP_VP0", "undefined!"},
    {"FirmWareVersion", Get_cFirmWareVersion, Narrow16<Mob_ZavGet_cFirmWareVersion>, 8, "SP_M11", "undefined!"},
    {"EVoiceBand", Get_cEVoiceBand_m, Mob_ZavGet_cEVoiceBand_m, 3, "VoiceBandOff", "undefined!"},
    {"EMicrophone", Get_cEMicrophone_m, Mob_ZavGet_cEMicrophone_m, 4, "MicroOff", "undefined!"},
    {"EMicroAmplification", Get_cEMicroAmplification_m, Mob_ZavGet_cEMicroAmplification_m, 4, "MicroAmpl_0", "undefined!"},
    {"ESpeaker", Get_cESpeaker_m, Mob_ZavGet_cESpeaker_m, 3, "SpeakerIntern", "undefined!"},
    {"ESpeakerAmplification", Get_cESpeakerAmplification_m, Mob_ZavGet_cESpeakerAmplification_m, 3, "SpeakerAmpl_0", "undefined!"},
    {"ETonArt", Get_cETonArt_m, Mob_ZavGet_cETonArt_m, 62, "MSM_TON_AUS", "undefined!"},
    {"ETonFolge", Get_cETonFolge_m, Mob_ZavGet_cETonFolge_m, 7, "TON_FIX", "undefined!"},
    {"EVolume", Get_cEVolume_m, Mob_ZavGet_cEVolume_m, 6, "Volume0", "undefined!"},
    {"ENFType", Get_cENFType_m, Mob_ZavGet_cENFType_m, 9, "undefined!", "undefined!"},
    {"QFormat", Get_cQFormat_m, nullptr, 5, "Q14", "undefined!"},
    {"EFrequency", Get_cEFrequency_m, Mob_ZavGet_cEFrequency_m, 3, "Freq300", "undefined!"},
    {"ESpeechLocation", Get_cESpeechLocation_m, Mob_ZavGet_cESpeechLocation_m, 4, "eCode", "undefined!"},
    {"EKeyState", Get_cEKeyState_m, Mob_ZavGet_cEKeyState_m, 3, "KeyPressed", "undefined!"},
    {"bQ73DisplayType", Get_cbQ73DisplayType_m, Narrow8<Mob_ZavGet_cbQ73DisplayType_m>, 38, "UNKNOWN", "undefined!"},
    {"EPattern", Get_cEPattern, Mob_ZavGet_cEPattern, 12, "cls", "undefined!"},
    {"EDisplayState", Get_cEDisplayState, nullptr, 3, "DisplayOn", "undefined!"},
    {"ELightControl", Get_cELightControl, nullptr, 7, "undefined!", "undefined!"},
    {"eIsAssembled", Get_ceIsAssembled, Mob_ZavGet_ceIsAssembled, 4, "undefined!", "undefined!"},
    {"EIrDALoopType", Get_cEIrDALoopType, Mob_ZavGet_cEIrDALoopType, 4, "eLOOPTYPE_1", "undefined!"},
    {"eI2CMode", Get_ceI2CMode, Mob_ZavGet_ceI2CMode, 6, "eI2CNone", "undefined!"},
    {"EI2CCommand", Get_cEI2CCommand, Mob_ZavGet_cEI2CCommand, 5, "eI2CCommandAccepted", "undefined!"},
    {"EAmcDomain", Get_cEAmcDomain, nullptr, 16, "E_Amc_AdBatVolt", "undefined"},
    {"EAmcQualifier", Get_cEAmcQualifier, nullptr, 16, "E_Amc_AqOffset", "undefined"},
};

// For every row: both ends of the lookup and five out-of-range values through the lookup, then, if
// a getter exists, both ends and two out-of-range values through Copied.
TEST(EnumTextTables, EdgesOfEveryTable) {
    for (const TableCase& table : kTables) {
        // Tags every failure inside this iteration with the table name.
        SCOPED_TRACE(table.name);
        EXPECT_STREQ(table.lookup(0), table.first);
        EXPECT_STREQ(table.lookup(table.size - 1), table.last);
        // size and size + 1 sit just past the end, -1 and INT32_MIN are negative, and INT32_MAX is
        // the far end; none may reach a table entry.
        for (int32_t outside : {table.size, table.size + 1, -1, INT32_MIN, INT32_MAX}) {
            // Out-of-range values read "not supported" in every table, a text separate from the
            // in-table placeholders.
            EXPECT_STREQ(table.lookup(outside), "not supported") << outside;
        }
        // Rows whose getter is nullptr are checked through the lookup only.
        if (table.getter == nullptr) continue;
        EXPECT_EQ(Copied(table.getter, 0), table.first);
        EXPECT_EQ(Copied(table.getter, table.size - 1), table.last);
        // The getters are not probed with the int32 limits: through Narrow8 or Narrow16, INT32_MIN
        // is cut to 0, which is a valid index.
        EXPECT_EQ(Copied(table.getter, table.size), "not supported");
        // -1 reaches a byte getter as 255 and a word getter as 65535, both above their tables, and
        // plain 32-bit getters see it as negative.
        EXPECT_EQ(Copied(table.getter, -1), "not supported");
    }
}

// Each named constant of the public header must read as its own name.
struct NamedCase {
    // The constant's spelling, produced by stringizing in the macro.
    const char* name;
    // The text the lookup returned for the constant's value.
    const char* text;
};
// Stringizes the constant and looks up its value in one step, so each entry compares a header name
// with the table text at that same value; a table shifted by one index fails here.
#define NAMED(lookup, constant) NamedCase{#constant, lookup(constant)}

// Pins the text tables to the header enumerations. For EHwProject, the listed constants are the
// first and last of each named run that the hardware-project tests below probe by number.
TEST(EnumTextTables, HeaderConstantsReadAsTheirNames) {
    const NamedCase cases[] = {
    NAMED(Get_cEZelmType_m, QK_V3x),
    NAMED(Get_cEZelmType_m, ZM_V1x),
    NAMED(Get_ceCardType_m, eCardStandard),
    NAMED(Get_ceCardType_m, eCardAddiData),
    NAMED(Get_cenCSpeed, CpuSpeed_6_5),
    NAMED(Get_cenCSpeed, CpuSpeed_26),
    NAMED(Get_cEBootDSP_m, BootDSP),
    NAMED(Get_cEBootDSP_m, DoNotBootDSP),
    NAMED(Get_cEServiceMode_m, ServiceMode),
    NAMED(Get_cEServiceMode_m, NormalMode),
    NAMED(Get_cEChipCardState_m, CARD_REMOVED),
    NAMED(Get_cEChipCardState_m, CARD_UNKNOWN_STATE),
    NAMED(Get_cENetworkState, NOT_CHECKED_IN_NOT_SEEKING),
    NAMED(Get_cENetworkState, REGISTERED_ROAMING),
    NAMED(Get_cEZelmVersion_m, Not_Used),
    NAMED(Get_cEZelmVersion_m, ZELMEX_PLUS_V3_1_R17),
    NAMED(Get_cbCustomerIMEIMode_m, enCustomerIMEI_done),
    NAMED(Get_cbCustomerIMEIMode_m, enCustomerIMEI_locked),
    NAMED(Get_cESecurityMode, FactoryServiceMode),
    NAMED(Get_cESecurityMode, CustomerMode),
    NAMED(Get_cT_RBPResults, enRBPResult_SettingDone),
    NAMED(Get_cT_RBPResults, enRBPResult_TransmissionFailure),
    NAMED(Get_cT_Ret_FreezeSecurityData, enFreezeSD_Done),
    NAMED(Get_cT_Ret_FreezeSecurityData, enFreezeSD_BootFreezeFailed),
    NAMED(Get_cEPowerDownMode, PowerDown_32KHz),
    NAMED(Get_cEIgnition, IgnitionHigh),
    NAMED(Get_cEIgnition, IgnitionLow),
    NAMED(Get_cEPciInfoType, PCI_Unused),
    NAMED(Get_cEPciInfoType, PCI_Author),
    NAMED(Get_cEHwInfoType, HWI_Unused),
    NAMED(Get_cEHwInfoType, HWI_LayoutType),
    NAMED(Get_cEHwDataType, HWD_CpuId),
    NAMED(Get_cEnumpStateStatus_m, enBcUnknown),
    NAMED(Get_cEnumpStateStatus_m, enBcBSLclosed),
    NAMED(Get_cEnumpStateUc_m, enUpdateCoreInactive),
    NAMED(Get_cEnumpStateUc_m, enUpdateCoreActive),
    NAMED(Get_cEnumpStateSignature_m, enSigNegFailed),
    NAMED(Get_cEnumpStateSignature_m, enSigNegOK),
    NAMED(Get_cEnumpStateError_m, enBcNoError),
    NAMED(Get_cEnumpStateError_m, enUcKeyNotSupportedError),
    NAMED(Get_cEeLastErr_m, enEeOk),
    NAMED(Get_cEeLastErr_m, enEeInternal_NotSameId),
    NAMED(Get_ceTemp_m, LowTemp),
    NAMED(Get_ceTemp_m, TempNotSup),
    NAMED(Get_ct_eVolt_m, LowVoltage),
    NAMED(Get_ct_eVolt_m, VoltageNotSup),
    NAMED(Get_ct_eFreq, FreqStandard),
    NAMED(Get_ct_eFreq, FreqNotSup),
    NAMED(Get_cEMobileSystem_m, Gsm),
    NAMED(Get_cEMobileSystem_m, Pcs),
    NAMED(Get_ceRampType, KEY_VALUES),
    NAMED(Get_ceRampType, TEST_VALUE),
    NAMED(Get_cEPaComp, PaCompOff),
    NAMED(Get_cEPaComp, PaCompOn),
    NAMED(Get_ctservModeStates_m, servModeNull),
    NAMED(Get_ctservModeStates_m, servModeDoNothing),
    NAMED(Get_cEWhichSynth_m, RxTxCh),
    NAMED(Get_cEWhichSynth_m, MonCh),
    NAMED(Get_cELNA_m, LNALow),
    NAMED(Get_cELNA_m, LNAHigh),
    NAMED(Get_cBandInfo, P_GSM_900),
    NAMED(Get_cBandInfo, FirstInvalidBand),
    NAMED(Get_cBandmode, Triband),
    NAMED(Get_cBandmode, Dualband_1900),
    NAMED(Get_cEIP2OnOff, IP2Off),
    NAMED(Get_cEIP2OnOff, IP2On),
    NAMED(Get_cEPower_m, On),
    NAMED(Get_cEPower_m, Off),
    NAMED(Get_cEnumChargePin_m, ChargePinLow),
    NAMED(Get_cEnumChargePin_m, ChargePinReConfig),
    NAMED(Get_cEDSP1Version_m, DSP1_Fullrate_V2_3a),
    NAMED(Get_cEDSP1Version_m, DSP1_Version_not_available),
    NAMED(Get_cEDSP2Version_m, DSP2_Fullrate_V2_3a),
    NAMED(Get_cEDSP2Version_m, DSP2_Version_not_available),
    NAMED(Get_cECoProType_m, Not_supported_by_DSP1_DSP2_mask_version),
    NAMED(Get_cECoProType_m, Not_installed),
    NAMED(Get_cEDSPMode_m, RandomWithTSC),
    NAMED(Get_cEDSPMode_m, AccessBurst),
    NAMED(Get_cEIQState, IQNorm),
    NAMED(Get_cEIQState, IQReverse),
    NAMED(Get_cEWhichDSPProg, DSP_VP0),
    NAMED(Get_cFirmWareVersion, SP_M11),
    NAMED(Get_cFirmWareVersion, SP_M34),
    NAMED(Get_cEVoiceBand_m, VoiceBandOff),
    NAMED(Get_cEVoiceBand_m, VoiceBandOn),
    NAMED(Get_cEMicrophone_m, MicroOff),
    NAMED(Get_cEMicrophone_m, MicroExtern),
    NAMED(Get_cEMicroAmplification_m, MicroAmpl_0),
    NAMED(Get_cEMicroAmplification_m, MicroAmpl_26),
    NAMED(Get_cESpeaker_m, SpeakerIntern),
    NAMED(Get_cESpeaker_m, SpeakerExtern),
    NAMED(Get_cESpeakerAmplification_m, SpeakerAmpl_0),
    NAMED(Get_cESpeakerAmplification_m, SpeakerAmpl_6),
    NAMED(Get_cETonArt_m, MSM_TON_AUS),
    NAMED(Get_cETonArt_m, MSM_CARKIT_CALL_SETUP_TONE),
    NAMED(Get_cETonFolge_m, TON_FIX),
    NAMED(Get_cETonFolge_m, TONFOLGE_5),
    NAMED(Get_cEVolume_m, Volume0),
    NAMED(Get_cEVolume_m, Volume4),
    NAMED(Get_cENFType_m, NFIntern),
    NAMED(Get_cENFType_m, NFMicExtSpeakInt),
    NAMED(Get_cQFormat_m, Q14),
    NAMED(Get_cQFormat_m, T13),
    NAMED(Get_cEFrequency_m, Freq300),
    NAMED(Get_cEFrequency_m, Freq1000),
    NAMED(Get_cESpeechLocation_m, eCode),
    NAMED(Get_cESpeechLocation_m, eNoSpeechGrp),
    NAMED(Get_cEKeyState_m, KeyPressed),
    NAMED(Get_cEKeyState_m, KeyReleased),
    NAMED(Get_cEPattern, cls),
    NAMED(Get_cEPattern, TextAndCross_F9),
    NAMED(Get_cEDisplayState, DisplayOn),
    NAMED(Get_cEDisplayState, DisplayOff),
    NAMED(Get_cELightControl, LightOn),
    NAMED(Get_cELightControl, LightRegulationOff),
    NAMED(Get_ceIsAssembled, VibraIsAssembled),
    NAMED(Get_ceIsAssembled, VibraIsNotAssembled),
    NAMED(Get_cEIrDALoopType, eLOOPTYPE_1),
    NAMED(Get_cEIrDALoopType, eLOOPTYPE_T75),
    NAMED(Get_ceI2CMode, eI2CNone),
    NAMED(Get_ceI2CMode, eI2CClearBits),
    NAMED(Get_cEI2CCommand, eI2CCommandAccepted),
    NAMED(Get_cEI2CCommand, eI2CCommandParamError),
    NAMED(Get_cEAmcDomain, E_Amc_AdBatVolt),
    NAMED(Get_cEAmcDomain, E_Amc_AdLastEntry),
    NAMED(Get_cEAmcQualifier, E_Amc_AqOffset),
    NAMED(Get_cEAmcQualifier, E_Amc_AqLastEntry),
        NAMED(Get_cENFType_m, NFMicIntSpeakExt),
        NAMED(Get_cELightControl, LightOn),
        NAMED(Get_cEHwDataType, HWI_Unused),
        NAMED(Get_cEHwProject, HW_NOT_ALLOWED),
        NAMED(Get_cEHwProject, HW_KENNUNG_B96_DZUVET97),
        NAMED(Get_cEHwProject, HW_KENNUNG_F84),
        NAMED(Get_cEHwProject, HW_KENNUNG_B97_SORVENTA),
        NAMED(Get_cEHwProject, HW_KENNUNG_D85),
        NAMED(Get_cEHwProject, HW_KENNUNG_V91_TRASKEL),
        NAMED(Get_cEHwProject, HW_KENNUNG_B97_KVOREN),
        NAMED(Get_cEHwProject, HW_KENNUNG_B96_WEXOLA),
        NAMED(Get_cEHwProject, HW_KENNUNG_GR73),
        NAMED(Get_cEHwProject, HW_KENNUNG_OSTAVIA),
    };
    // EXPECT_STREQ compares contents, so the lookup may return any pointer as long as the text
    // matches.
    for (const NamedCase& c : cases) EXPECT_STREQ(c.text, c.name);
}
#undef NAMED

// A raw value and the text a lookup must give for it, used where no named constant exists or the
// value lies outside the table.
struct ValueCase {
    Lookup lookup;
    int32_t value;
    const char* text;
};

// Probes indices inside tables that hold placeholders or sit between named entries. ENFType, for
// instance, answers "undefined!" at 0, 3, 4, 5 and 8, while 1 and 6 have names; these stay
// distinct from the "not supported" of out-of-range values.
TEST(EnumTextTables, PlaceholdersAndGapsInsideTables) {
    const ValueCase cases[] = {
        {Get_cEPower_m, 0, "On"},
        {Get_cEPower_m, 2, "undefined!"},
        {Get_cBandInfo, 8, "FirstInvalidBand"},
        {Get_ceRampType, 2, "TEST_VALUE"},
        {Get_ceCardType_m, 3, "eCardAddiData"},
        {Get_cENFType_m, 0, "undefined!"},
        {Get_cENFType_m, 1, "NFIntern"},
        {Get_cENFType_m, 3, "undefined!"},
        {Get_cENFType_m, 4, "undefined!"},
        {Get_cENFType_m, 5, "undefined!"},
        {Get_cENFType_m, 6, "NFMicIntSpeakExt"},
        {Get_cENFType_m, 8, "undefined!"},
        {Get_cenCSpeed, 0, "undefined!"},
        {Get_cEPowerDownMode, 1, "PowerDown_32KHz"},
        {Get_cT_RBPResults, 5, "undefined"},
        {Get_cEIgnition, 2, "undefined"},
        {Get_cbQ73DisplayType_m, 22, "HYUNDAI_SAMSUNG_KS0724"},
        {Get_cETonArt_m, 60, "MSM_CARKIT_CALL_SETUP_TONE"},
        {Get_cEHwDataType, 1, "HWD_CpuId"},
    };
    // The expected text is streamed on failure because the loop gives no other hint of which case
    // failed.
    for (const ValueCase& c : cases) EXPECT_STREQ(c.lookup(c.value), c.text) << c.text;
}

// Byte and word getters take unsigned values, so after the adapters' casts no index is negative:
// 255 and 0xFFFF land above the tables.
TEST(EnumTextGetters, NarrowValuesWidenWithoutSign) {
    // Index 2 lies inside Parity's six entries.
    EXPECT_EQ(Copied(Narrow8<Mob_ZavGet_cParity_m>, 2), "even");
    // 6 equals Parity's size, the first value past its table.
    EXPECT_EQ(Copied(Narrow8<Mob_ZavGet_cParity_m>, 6), "not supported");
    EXPECT_EQ(Copied(Narrow8<Mob_ZavGet_cParity_m>, 255), "not supported");
    // 36 is the second-to-last of the 38 display-type entries; 37 is the "undefined!" placeholder.
    EXPECT_EQ(Copied(Narrow8<Mob_ZavGet_cbQ73DisplayType_m>, 36), "SAMSUNG_S6B1400X");
    // 0xFFFF is the largest word value, far beyond the eight firmware entries.
    EXPECT_EQ(Copied(Narrow16<Mob_ZavGet_cFirmWareVersion>, 0xFFFF), "not supported");
}

// These three getters return 0 when given no buffer, including the kind-and-result getter and the
// hardware-project getter.
TEST(EnumTextGetters, NullBufferIsLeftAlone) {
    EXPECT_EQ(Mob_ZavGet_cEPower_m(0, nullptr), 0);
    EXPECT_EQ(Mob_ZavGet_cEHwInfoType_Result(1, 1, nullptr), 0);
    EXPECT_EQ(Mob_ZavGet_cEHwProject(0, nullptr), 0);
}

// kind selects an EHwInfoType table and result indexes into it; text is what both the lookup and
// the getter must produce.
struct HwResultCase {
    int32_t kind;
    uint8_t result;
    const char* text;
};

// Each kind has its own range and placeholder, e.g. HWI_RFChipSet gives a name at 6, "undefined!"
// at 8 and "not supported !" at 9. Results above 99 are checked before the kind: HWI_Unused with
// 100 gives the limit text, not "UNKNOWN_HWInfoType". A kind without a table, such as 7, -1 or
// INT32_MAX, gives "UNKNOWN_HWInfoType" for results up to 99.
TEST(HwInfoResultTexts, ByKindAndResult) {
    const HwResultCase cases[] = {
        {HWI_RFChipSet, 0, "Not supported"},
        {HWI_RFChipSet, 6, "Durvix DC2"},
        {HWI_RFChipSet, 8, "undefined!"},
        {HWI_RFChipSet, 9, "not supported !"},
        {HWI_LanguageGroup, 1, "Language Group 1"},
        {HWI_LanguageGroup, 9, "Language Group 9"},
        {HWI_LanguageGroup, 10, "undefined!"},
        {HWI_TegicGroup, 1, "Tegic Group 0"},
        {HWI_TegicGroup, 10, "Tegic Group 9"},
        {HWI_TegicGroup, 12, "not supported !"},
        {HWI_PAType, 2, "PAType 2"},
        {HWI_LEDType, 2, "EN_LED_AMBER"},
        {HWI_LayoutType, 1, "B2.3x"},
        {HWI_LayoutType, 4, "not supported !"},
        {HWI_LayoutType, 99, "not supported !"},
        {HWI_Unused, 0, "UNKNOWN_HWInfoType"},
        {7, 0, "UNKNOWN_HWInfoType"},
        {-1, 1, "UNKNOWN_HWInfoType"},
        {INT32_MAX, 1, "UNKNOWN_HWInfoType"},
        {HWI_RFChipSet, 100, "HW-Result>99 not supported !!"},
        {HWI_Unused, 100, "HW-Result>99 not supported !!"},
        {7, 255, "HW-Result>99 not supported !!"},
    };
    for (const HwResultCase& c : cases) {
        // int{} widens the uint8_t so the trace prints a number rather than a character.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", result " << int{c.result});
        EXPECT_STREQ(Get_cEHwInfoType_Result(c.kind, c.result), c.text);
        // The buffer starts empty, so a getter that wrote nothing fails the comparison for any
        // non-empty expected text.
        char text[MOB_ENUM_TEXT_SIZE] = "";
        // The getter returns 0 in every case here, including unknown kinds and results above 99.
        EXPECT_EQ(Mob_ZavGet_cEHwInfoType_Result(c.kind, c.result, text), 0);
        EXPECT_STREQ(text, c.text);
    }
}

// Mobile-type values 0 to 43 have names and 44 holds the "undefined!" placeholder; 45,
// MOBILE_TYPE_NOT_SET and -1 read "not supported".
TEST(MobileTypeNames, TextsOfValues) {
    const ValueCase cases[] = {
        {Get_cEZavMobileType, 0, "R73"},
        {Get_cEZavMobileType, 24, "VR84"},
        {Get_cEZavMobileType, 43, "OSTAVIA"},
        {Get_cEZavMobileType, 44, "undefined!"},
        {Get_cEZavMobileType, 45, "not supported"},
        {Get_cEZavMobileType, MOBILE_TYPE_NOT_SET, "not supported"},
        {Get_cEZavMobileType, -1, "not supported"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_STREQ(c.lookup(c.value), c.text) << c.value;
        // Copied also checks that each of these texts fits the getter's contracted size.
        EXPECT_EQ(Copied(Mob_ZavGet_cEZavMobileType, c.value), c.text) << c.value;
    }
}

// Names must match whole and exactly: lower case, a trailing space, a prefix, the empty string and
// the out-of-range text all give MOBILE_TYPE_NOT_SET, while the placeholder "undefined!" maps back
// to 44.
TEST(MobileTypeNames, ReverseLookupIsExact) {
    const struct {
        const char* name;
        int32_t type;
    } cases[] = {
        {"R73", 0},
        {"VR84", 24},
        {"OSTAVIA", 43},
        {"undefined!", 44},
        {"vr84", MOBILE_TYPE_NOT_SET},
        {"VR84 ", MOBILE_TYPE_NOT_SET},
        {"VR8", MOBILE_TYPE_NOT_SET},
        {"", MOBILE_TYPE_NOT_SET},
        {"not supported", MOBILE_TYPE_NOT_SET},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get_EZavMobileType(c.name), c.type) << c.name;
        // -7 is not a valid result, so the check below shows that the getter writes the type on
        // failure as well as on success.
        int32_t type = -7;
        // The getter returns -1 for an unknown name and 0 otherwise.
        EXPECT_EQ(Mob_ZavGet_EZavMobileType(c.name, &type), c.type == MOBILE_TYPE_NOT_SET ? -1 : 0);
        EXPECT_EQ(type, c.type) << c.name;
    }
}

// Round trip over 0..44: each text, placeholder included, must map back to its own value, which
// only holds if the table has no duplicate texts.
TEST(MobileTypeNames, EveryNameLeadsBackToItsValue) {
    for (int32_t value = 0; value <= 44; ++value) {
        EXPECT_EQ(Get_EZavMobileType(Get_cEZavMobileType(value)), value);
    }
}

// A null name gives MOBILE_TYPE_NOT_SET through both functions.
TEST(MobileTypeNames, NullPointersDoNotCrash) {
    int32_t type = 0;
    EXPECT_EQ(Get_EZavMobileType(nullptr), MOBILE_TYPE_NOT_SET);
    EXPECT_EQ(Mob_ZavGet_EZavMobileType(nullptr, &type), -1);
    EXPECT_EQ(type, MOBILE_TYPE_NOT_SET);
    // With a null result pointer, the getter still returns 0 for this name.
    EXPECT_EQ(Mob_ZavGet_EZavMobileType("J73", nullptr), 0);
}

// The hardware-project table is sparse: named runs 0-37, 65-87, 129-131, 192-196 and 257-267,
// "undefined!" in the gaps and at 268, and "not supported" from 269 up and below 0.
TEST(HardwareProjectNames, NamedValuesGapsAndEnds) {
    const ValueCase cases[] = {
        {Get_cEHwProject, 0, "HW_NOT_ALLOWED"},
        {Get_cEHwProject, 37, "HW_KENNUNG_B96_DZUVET97"},
        {Get_cEHwProject, 38, "undefined!"},
        {Get_cEHwProject, 64, "undefined!"},
        {Get_cEHwProject, 65, "HW_KENNUNG_F84"},
        {Get_cEHwProject, 87, "HW_KENNUNG_B97_SORVENTA"},
        {Get_cEHwProject, 88, "undefined!"},
        {Get_cEHwProject, 128, "undefined!"},
        {Get_cEHwProject, 129, "HW_KENNUNG_D85"},
        {Get_cEHwProject, 131, "HW_KENNUNG_V91_TRASKEL"},
        {Get_cEHwProject, 132, "undefined!"},
        {Get_cEHwProject, 191, "undefined!"},
        {Get_cEHwProject, 192, "HW_KENNUNG_B97_KVOREN"},
        {Get_cEHwProject, 196, "HW_KENNUNG_B96_WEXOLA"},
        {Get_cEHwProject, 197, "undefined!"},
        {Get_cEHwProject, 256, "undefined!"},
        {Get_cEHwProject, 257, "HW_KENNUNG_GR73"},
        {Get_cEHwProject, 267, "HW_KENNUNG_OSTAVIA"},
        {Get_cEHwProject, 268, "undefined!"},
        {Get_cEHwProject, 269, "not supported"},
        {Get_cEHwProject, -1, "not supported"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_STREQ(c.lookup(c.value), c.text) << c.value;
        // The getter must copy the same text, placeholders and out-of-range text alike.
        EXPECT_EQ(Copied(Mob_ZavGet_cEHwProject, c.value), c.text) << c.value;
    }
}

// Counts named entries over 0..268: the runs hold 38 + 23 + 3 + 5 + 11 = 80 values.
TEST(HardwareProjectNames, EightyValuesHaveNames) {
    int named = 0;
    for (int32_t value = 0; value <= 268; ++value) {
        const std::string text = Get_cEHwProject(value);
        // Gaps read "undefined!"; any other text counts as named.
        if (text == "undefined!") continue;
        ++named;
        // Value 0 is HW_NOT_ALLOWED; any other name must start with HW_KENNUNG_, and rfind at
        // position 0 is a prefix test.
        EXPECT_TRUE(value == 0 || text.rfind("HW_KENNUNG_", 0) == 0) << value << " " << text;
    }
    EXPECT_EQ(named, 80);
}

}  // namespace
