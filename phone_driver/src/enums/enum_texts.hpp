/*
 * Holds, for each driver enumeration, one compile-time EnumTexts table and a Get_c lookup whose
 * text the exported getters copy into the caller's slot. The consteval constructor builds each
 * table, so a text of 50 characters or more stops compilation instead of being cut at run time.
 * Position in a list is the value, so inserting or removing a text renumbers every text after it.
 * Many lists end with "undefined!", so the first value past the named ones reads "undefined!",
 * while every larger or negative value reads "not supported". Hardware-information results go
 * through a second level, a span per kind, chosen by Get_cEHwInfoType_Result.
 */
#pragma once

// Texts of the driver's enumerations for trace lines: one lookup per enumeration, named Get_c
// and the enumeration's name. A lookup is a range test and an index; every value outside a
// table reads "not supported". The texts are constant and may be kept.

#include <cstdint>
#include <iterator>
#include <span>

#include "enums/enum_table.hpp"

using halvar::enums::EnumTexts;

// Link, library and serial ports

inline constexpr EnumTexts kEZelmType({"QK_V3x", "QK_V4x", "ZM_V1x", "undefined!"});
inline constexpr EnumTexts kParity({"no", "odd", "even", "mark", "space", "undefined!"});
inline constexpr EnumTexts kBool({"FALSE", "TRUE", "undefined!"});
// No "undefined!" entry closes this list, so value 4 already reads "not supported"; a new card
// type would take position 4.
inline constexpr EnumTexts keCardType({
    "eCardStandard", "eCardVsCom", "eCardFastboot", "eCardAddiData"});
// Position 0 is a filler so that the CPU speeds sit at 1 to 3, matching their values; dropping the
// leading "undefined!" would shift every speed down by one.
inline constexpr EnumTexts kenCSpeed({
    "undefined!", "CpuSpeed_6_5", "CpuSpeed_13", "CpuSpeed_26", "undefined!"});

// Operating modes, identity, security and boot core

inline constexpr EnumTexts kEBootDSP({"BootDSP", "DoNotBootDSP", "undefined!"});
inline constexpr EnumTexts kEServiceMode({"ServiceMode", "NormalMode", "undefined!"});
// Twenty named states sit at 0 to 19 and "undefined!" at 20; for example, value 12 reads
// "CARD_BLOCKED".
inline constexpr EnumTexts kEChipCardState({
    "CARD_REMOVED", "CARD_INSERTED", "CARD_DONT_NEED_PIN", "CARD_ENTER_PIN",
    "CARD_PERSONALISATION_INFO_READY", "CARD_INIT_END", "CARD_BLOCKING_REMOVED",
    "CARD_IMSI_READ_ERROR", "CARD_MANDATORY_DF_READ_ERROR", "CARD_OPTIONAL_DF_READ_ERROR",
    "CARD_WRITE_FAILED", "CARD_OTHER_ERROR", "CARD_BLOCKED", "CARD_UNUSEABLE",
    "CARD_FDN_CHECK_FAILED", "CARD_FATAL_ERROR", "CARD_UPDATE_WARNING", "CARD_DF_SIZE_CUT",
    "CARD_DF_REMOVED", "CARD_UNKNOWN_STATE", "undefined!"});
// UNKNOWN at 4 is a named state of its own, distinct from the "undefined!" at 6 and from the "not
// supported" of 7 and above.
inline constexpr EnumTexts kENetworkState({
    "NOT_CHECKED_IN_NOT_SEEKING", "CHECKED_IN", "NOT_CHECKED_IN_BUT_SEEKING",
    "CHECK_IN_DENIED_BY_NETWORK", "UNKNOWN", "REGISTERED_ROAMING", "undefined!"});
// Text order follows the values, not the names: R17 sits at 11, after R19 at 10, so sorting the
// list would change what 10 and 11 read.
inline constexpr EnumTexts kEZelmVersion({
    "Not_Used", "ZELMEX_V1_2", "ZELMEX_PLUS_V1_2", "ZELMEX_PLUS_V1_3_M37", "ZELMEX_PLUS_V1_3_b",
    "ZELMEX_PLUS_V2_0", "ZELMEX_PLUS_V2_1", "ZELMEX_PLUS_V3_1", "ZELMEX_PLUS_V3_1_R12",
    "ZELMEX_PLUS_V3_1_R18", "ZELMEX_PLUS_V3_1_R19", "ZELMEX_PLUS_V3_1_R17", "undefined!"});
inline constexpr EnumTexts kbCustomerIMEIMode({
    "enCustomerIMEI_done", "enCustomerIMEI_notActive", "enCustomerIMEI_notValid",
    "enCustomerIMEI_writeFailed", "enCustomerIMEI_readFailed", "enCustomerIMEI_freezeFailed",
    "enCustomerIMEI_locked", "undefined!"});
inline constexpr EnumTexts kESecurityMode({"FactoryServiceMode", "CustomerMode", "undefined!"});
// "undefined" (no "!"): the table's own text, kept.
inline constexpr EnumTexts kT_RBPResults({
    "enRBPResult_SettingDone", "enRBPResult_NotSupported", "enRBPResult_WriteFailure",
    "enRBPResult_AccessFailure", "enRBPResult_TransmissionFailure", "undefined"});
// "undefined" (no "!"): the table's own text, kept.
inline constexpr EnumTexts kT_Ret_FreezeSecurityData({
    "enFreezeSD_Done", "enFreezeSD_NotSupported", "enFreezeSD_NoServiceMode",
    "enFreezeSD_AccessDenied", "enFreezeSD_IMEINotValid", "enFreezeSD_IMEIFreezeFailed",
    "enFreezeSD_BootFreezeFailed", "undefined"});
// Only value 1 is named; 0 and 2 both read "undefined!", and 3 on reads "not supported".
inline constexpr EnumTexts kEPowerDownMode({"undefined!", "PowerDown_32KHz", "undefined!"});
// "undefined" (no "!"): the table's own text, kept.
inline constexpr EnumTexts kEIgnition({"IgnitionHigh", "IgnitionLow", "undefined"});
inline constexpr EnumTexts kEPciInfoType({
    "PCI_Unused", "PCI_SWVMajor", "PCI_SWVMinor", "PCI_HWVersion", "PCI_Release", "PCI_Author",
    "undefined!"});
// Kinds 1 to 6 here line up, in the same order, with the six result tables in kHwInfoResults;
// moving a kind here without moving its result table would pair kinds with the wrong results.
inline constexpr EnumTexts kEHwInfoType({
    "HWI_Unused", "HWI_RFChipSet", "HWI_LanguageGroup", "HWI_TegicGroup", "HWI_PAType",
    "HWI_LEDType", "HWI_LayoutType", "undefined!"});
// Two texts and no filler: 0 reads "HWI_Unused", 1 reads "HWD_CpuId", and 2 already reads "not
// supported".
inline constexpr EnumTexts kEHwDataType({"HWI_Unused", "HWD_CpuId"});
inline constexpr EnumTexts kEnumpStateStatus({
    "enBcUnknown", "enBcZelmexROM", "enBcBSLopen", "enBcBSLclosed", "undefined!"});
inline constexpr EnumTexts kEnumpStateUc({
    "enUpdateCoreInactive", "enUpdateCoreActive", "undefined!"});
inline constexpr EnumTexts kEnumpStateSignature({"enSigNegFailed", "enSigNegOK", "undefined!"});
// Seventeen error names sit at 0 to 16, with the filler at 17.
inline constexpr EnumTexts kEnumpStateError({
    "enBcNoError", "enBcConnectionError", "enBcUnexpectedResponse", "enBcCommunicationError",
    "enBcVudBaudrate", "enBcUpdateCoreBaudrateError", "enBcUpdateCoreUnexpectedResponse",
    "enBcUcNotAlive", "enBcUcSigQueryNoAck", "enOxaSignatureFileOpenError",
    "enOxaSignatureFileError", "enOxaAdditionalMapInfoError", "enOxaAdditionalMapInfoTxError",
    "enOxaHashInfoError", "enOxaHashInfoTxError", "enUcKeyReqError", "enUcKeyNotSupportedError",
    "undefined!"});

// Block storage

inline constexpr EnumTexts kEeLastErr({
    "enEeOk", "enEeNotInit", "enEeIdNotUsed", "enEeVudChkErrorPcToMob", "enEeVudChkErrorMobToPc",
    "enEeWriteBlockToSmall", "enEeBlockInUse", "enEeWriteNotPossible", "enEeUnknownErr",
    "enEeInternal_NotLocked", "enEeInternal_NotSameId", "undefined!"});

// Transmit power, receiver and synthesizer calibration

inline constexpr EnumTexts keTemp({
    "LowTemp", "NormalTemp", "HighTemp", "TempNotSup", "undefined!"});
// VoltageNotSup at 3 is a named value; only 4 is the filler.
inline constexpr EnumTexts kt_eVolt({
    "LowVoltage", "NormalVoltage", "HighVoltage", "VoltageNotSup", "undefined!"});
inline constexpr EnumTexts kt_eFreq({
    "FreqStandard", "Freq0", "Freq1", "Freq2", "Freq3", "FreqNotSup", "undefined!"});
inline constexpr EnumTexts kEMobileSystem({"Gsm", "Pcn", "Pcs", "undefined!"});
// Three texts and no filler, so 3 and above read "not supported".
inline constexpr EnumTexts keRampType({"KEY_VALUES", "INDEX_VALUES", "TEST_VALUE"});
inline constexpr EnumTexts kEPaComp({"PaCompOff", "PaCompOn", "undefined!"});
inline constexpr EnumTexts ktservModeStates({
    "servModeNull", "servModeNorm", "servModeRxOn", "servModeRxCont", "servModeRxOff",
    "servModeTxOn", "servModeTxCont", "servModeTxOff", "servModeTxContPowerOff", "servModePowerOff",
    "servModeDoNothing", "undefined!"});
inline constexpr EnumTexts kEWhichSynth({"RxTxCh", "MonCh", "undefined!"});
inline constexpr EnumTexts kELNA({"LNALow", "LNAHigh", "undefined!"});
inline constexpr EnumTexts kBandInfo({
    "P_GSM_900", "E_GSM_900", "R_GSM_900", "DCS_1800", "PCS_1900", "GSM_450", "GSM_480", "GSM_850",
    "FirstInvalidBand"});
inline constexpr EnumTexts kBandmode({"Triband", "Dualband_1800", "Dualband_1900"});
inline constexpr EnumTexts kEIP2OnOff({"IP2Off", "IP2On", "undefined!"});

// Peripheral and device tests

inline constexpr EnumTexts kEPower({"On", "Off", "undefined!"});
inline constexpr EnumTexts kEnumChargePin({
    "ChargePinLow", "ChargePinHigh", "ChargePinReConfig", "undefined!"});
// Eleven named versions sit at 0 to 10, "DSP1_Version_not_available" at 10 among them as a named
// value; 11 is the filler.
inline constexpr EnumTexts kEDSP1Version({
    "DSP1_Fullrate_V2_3a", "DSP1_Fullrate_V2_4_or_newer__P0_mask", "DSP1_Halfrate_V2_x__P1_mask",
    "DSP1_EFR_VoiceMemo_V2_x__P2_mask", "DSP1_EFR_VoiceMemo_V2_x__P3_mask",
    "DSP1_EFR_VoiceMemo_V2_x__P31_mask", "DSP1_EFR_VoiceMemo_V2_x__P4_mask",
    "DSP1_EFR_VoiceMemo_V2_x__P5_mask", "DSP1_EFR_VoiceMemo_V2_x__P6_mask",
    "DSP1_EFR_VoiceMemo_V2_x__P7_mask", "DSP1_Version_not_available", "undefined!"});
// Same positions as kEDSP1Version, with DSP2 in place of DSP1, so the two lookups agree on every
// value.
inline constexpr EnumTexts kEDSP2Version({
    "DSP2_Fullrate_V2_3a", "DSP2_Fullrate_V2_4_or_newer__P0_mask", "DSP2_Halfrate_V2_x__P1_mask",
    "DSP2_EFR_VoiceMemo_V2_x__P2_mask", "DSP2_EFR_VoiceMemo_V2_x__P3_mask",
    "DSP2_EFR_VoiceMemo_V2_x__P31_mask", "DSP2_EFR_VoiceMemo_V2_x__P4_mask",
    "DSP2_EFR_VoiceMemo_V2_x__P5_mask", "DSP2_EFR_VoiceMemo_V2_x__P6_mask",
    "DSP2_EFR_VoiceMemo_V2_x__P7_mask", "DSP2_Version_not_available", "undefined!"});
// Positions 0 and 8 are named texts, not fillers; only 9 reads "undefined!".
inline constexpr EnumTexts kECoProType({
    "Not_supported_by_DSP1_DSP2_mask_version", "TI_halfrate", "WQ_halfrate", "TI_enhanced_fullrate",
    "WQ_enhanced_fullrate", "TI_halfrate_and_enhanced_fullrate",
    "WQ_halfrate_and_enhanced_fullrate", "WQ_enhanced_fullrate_T1", "Not_installed", "undefined!"});
inline constexpr EnumTexts kEDSPMode({
    "RandomWithTSC", "SingleSideband1WithoutTSC", "SingleSideband2WithoutTSC",
    "SingleSideband1WithTSC", "SingleSideband2WithTSC", "AccessBurst", "undefined!"});
inline constexpr EnumTexts kEIQState({"IQNorm", "IQReverse", "undefined!"});
// Only value 0 is named; 1 reads "undefined!" and 2 on read "not supported".
inline constexpr EnumTexts kEWhichDSPProg({"DSP_VP0", "undefined!"});
inline constexpr EnumTexts kFirmWareVersion({
    "SP_M11", "SP_P1", "SP_M31", "SP_M36", "SP_M37", "SP_M33", "SP_M34", "undefined!"});
inline constexpr EnumTexts kEVoiceBand({"VoiceBandOff", "VoiceBandOn", "undefined!"});
inline constexpr EnumTexts kEMicrophone({"MicroOff", "MicroIntern", "MicroExtern", "undefined!"});
inline constexpr EnumTexts kEMicroAmplification({
    "MicroAmpl_0", "MicroAmpl_20", "MicroAmpl_26", "undefined!"});
inline constexpr EnumTexts kESpeaker({"SpeakerIntern", "SpeakerExtern", "undefined!"});
inline constexpr EnumTexts kESpeakerAmplification({"SpeakerAmpl_0", "SpeakerAmpl_6", "undefined!"});
// Sixty-one tones sit at 0 to 60 and the filler at 61. The key tones run from MSM_TASTE_0 at 24 to
// MSM_TASTE_9 at 33, then F, STERN and HAESCH at 34 to 36, so value 27 reads "MSM_TASTE_3". The
// RESERVED entries are named texts that hold their values' places.
inline constexpr EnumTexts kETonArt({
    "MSM_TON_AUS", "MSM_EINBUCHTON", "MSM_PIEPSER", "MSM_U_SPG_SIGNAL", "MSM_KLICK",
    "MSM_DURCHSCHALT_PIEPS", "MSM_ANRUFTON_1", "MSM_ANRUFTON_2", "MSM_DIAL_TONE",
    "MSM_SUBSCRIBER_BUSY", "MSM_CONGESTION_TONE", "MSM_RADIO_PATH_ACK", "MSM_CALL_DROPPED_TONE",
    "MSM_TRIPLE_TONE", "MSM_CALL_WAITING", "MSM_RESERVED_1", "MSM_RESERVED_2", "MSM_LOCAL_RINGING",
    "MSM_RESERVED_3", "MSM_CONNECTED", "MSM_TEST_ANRUFTON_1", "MSM_TEST_ANRUFTON_2",
    "MSM_SG_INDICATION", "MSM_DSP_INDICATION", "MSM_TASTE_0", "MSM_TASTE_1", "MSM_TASTE_2",
    "MSM_TASTE_3", "MSM_TASTE_4", "MSM_TASTE_5", "MSM_TASTE_6", "MSM_TASTE_7", "MSM_TASTE_8",
    "MSM_TASTE_9", "MSM_TASTE_F", "MSM_TASTE_STERN", "MSM_TASTE_HAESCH", "MSM_INFO_BEEP",
    "MSM_AUTOREDIAL", "MSM_CALL_REESTABLISHED", "MSM_DATA_RING", "MSM_DUMMY_NO_TONE",
    "MSM_CALL_PROGRESS_TONE", "MSM_USERDEF_TONE", "MSM_SMS_RECEIVED",
    "MSM_TEST_ANRUFTON_DISTINCTIVE", "MSM_ANRUFTON_DISTINCTIVE", "MSM_VIBRATONE",
    "MSM_PIEPSER_LANG", "MSM_TEST_RTC_ALARM", "MSM_RTC_ALARM", "MSM_SINGLE_BEEP_ALARM",
    "MSM_SMS_TEST_ALARM", "MSM_SMS_ALARM", "MSM_CBS_TEST_ALARM", "MSM_CBS_ALARM",
    "MSM_CARKIT_SHORT_PRESS_TONE", "MSM_CARKIT_LONG_PRESS_TONE", "MSM_CARKIT_CRASH_TONE",
    "MSM_CARKIT_ERROR_TONE", "MSM_CARKIT_CALL_SETUP_TONE", "undefined!"});
inline constexpr EnumTexts kETonFolge({
    "TON_FIX", "TONFOLGE_1", "TONFOLGE_2", "TONFOLGE_3", "TONFOLGE_4", "TONFOLGE_5", "undefined!"});
inline constexpr EnumTexts kEVolume({
    "Volume0", "Volume1", "Volume2", "Volume3", "Volume4", "undefined!"});
// Only 1, 2, 6 and 7 are named; 0, 3, 4, 5 and 8 read "undefined!", and these fillers keep
// NFMicIntSpeakExt at value 6.
inline constexpr EnumTexts kENFType({
    "undefined!", "NFIntern", "NFExtern", "undefined!", "undefined!", "undefined!",
    "NFMicIntSpeakExt", "NFMicExtSpeakInt", "undefined!"});
inline constexpr EnumTexts kQFormat({"Q14", "Q13", "T14", "T13", "undefined!"});
inline constexpr EnumTexts kEFrequency({"Freq300", "Freq1000", "undefined!"});
inline constexpr EnumTexts kESpeechLocation({"eCode", "eFlash", "eNoSpeechGrp", "undefined!"});
inline constexpr EnumTexts kEKeyState({"KeyPressed", "KeyReleased", "undefined!"});
inline constexpr EnumTexts kbQ73DisplayType({
    "UNKNOWN", "EPSON_HITACHI_HD66728", "HYUNDAI_SAMSUNG_KS0718", "HYUNDAI_HITACHI_HD66728",
    "SHARP_ROHM_BU97979", "PHILIPS_EPSON_SED1568", "PHILIPS_NEC_UPD16682A", "HYUNDAI_EPSON_SED1568",
    "HYUNDAI_SAMSUNG_KS0724", "SAMSUNG_SAMSUNG_KS0724", "PHILIPS_PHILIPS_OM6206",
    "EPSON_EPSON_SED1568", "EPSON_EPSON_SED15E0", "HYUNDAI_SOLOMON_SSD1812", "SHARP_SAMSUNG_KS0718",
    "TECDIS_EMMARIN_EM6124", "HYUNDAI_RADIO_NJU6578", "OPTREX_HD66740", "HYUNDAI_S6B0718",
    "OPTREX_BU41142", "OPTREX_DIALOG", "EPSON_SED15E0", "HYUNDAI_SAMSUNG_KS0724",
    "EPSON_EPSON_SED1065", "PHILIPS_PHILIPS_OM6206", "PHILIPS_PHILIPS_OM6206_2", "SHARP_LH15A1",
    "HITACHI_HD66760", "EPSON_S1D15G14", "PHILIPS_PCF8813", "HYUNDAI_D0986EA", "EPSON_BU97865",
    "PHILIPS_PCF8813_OLD", "PHILIPS_NJU6821", "SHARP_HYNIX_HM17CM4101", "HYUNDAI_D0986ED",
    "SAMSUNG_S6B1400X", "undefined!"});
inline constexpr EnumTexts kEPattern({
    "cls", "Fill", "Grid", "Chess", "InverseChess", "FillLeft", "FillRight", "TextAndCross",
    "TextAndCross_F1", "TextAndCross_F5", "TextAndCross_F9", "undefined!"});
inline constexpr EnumTexts kEDisplayState({"DisplayOn", "DisplayOff", "undefined!"});
// The named values 1 to 5 are framed by fillers at 0 and 6.
inline constexpr EnumTexts kELightControl({
    "undefined!", "LightOn", "LightOff", "LightFadeDown", "LightSetBrightness",
    "LightRegulationOff", "undefined!"});
// Only 1 and 2 are named; the fillers at 0 and 3 read "undefined!".
inline constexpr EnumTexts keIsAssembled({
    "undefined!", "VibraIsAssembled", "VibraIsNotAssembled", "undefined!"});
inline constexpr EnumTexts kEIrDALoopType({
    "eLOOPTYPE_1", "eLOOPTYPE_2", "eLOOPTYPE_T75", "undefined!"});
inline constexpr EnumTexts keI2CMode({
    "eI2CNone", "eI2CRead", "eI2CWrite", "eI2CSetBits", "eI2CClearBits", "undefined!"});
inline constexpr EnumTexts kEI2CCommand({
    "eI2CCommandAccepted", "eI2CCommandNoAck", "eI2CCommandRejected", "eI2CCommandParamError",
    "undefined!"});
// "undefined" (no "!"): the table's own text, kept.
inline constexpr EnumTexts kEAmcDomain({
    "E_Amc_AdBatVolt", "E_Amc_AdBatTemp", "E_Amc_AdBatTec", "E_Amc_AdEnvTemp", "E_Amc_AdVcoTemp",
    "E_Amc_AdLightSens", "E_Amc_AdSdRamTemp", "E_Amc_AdMemEntryMax", "E_Amc_AdChipTemp",
    "E_Amc_AdPaPwr", "E_Amc_AdTxPath", "E_Amc_AdTsInput", "E_Amc_AdBbInput", "E_Amc_AdAccTec",
    "E_Amc_AdLastEntry", "undefined"});
// "undefined" (no "!"): the table's own text, kept.
inline constexpr EnumTexts kEAmcQualifier({
    "E_Amc_AqOffset", "E_Amc_AqMin", "E_Amc_AqMax", "E_Amc_AqAvg", "E_Amc_AqNormalised",
    "E_Amc_AqOutBurstAvg", "E_Amc_AqOutBurstMin", "E_Amc_AqOutBurstMax", "E_Amc_AqInBurstMin",
    "E_Amc_AqInBurstMax", "E_Amc_AqMemEntryMax", "E_Amc_AqInput1", "E_Amc_AqInput2",
    "E_Amc_AqInput3", "E_Amc_AqLastEntry", "undefined"});

// Result bytes of the hardware-information query, per EHwInfoType kind 1 to 6.

inline constexpr const char kHwResultAbove99[] = "HW-Result>99 not supported !!";
// Shown for a result byte under 100 that lies past its kind's table; it differs from the "not
// supported" of the other lookups by its trailing " !".
inline constexpr const char kHwResultNoSupport[] = "not supported !";
// Shown for any kind outside 1 to 6, kind 0 included, as long as the result byte is under 100.
inline constexpr const char kHwInfoTypeUnknown[] = "UNKNOWN_HWInfoType";

// Result 0 reads "Not supported" as a named text, unlike the fallback kHwResultNoSupport; 8 is the
// filler, and 9 to 99 read "not supported !".
inline constexpr EnumTexts kRFChipSetResults({
    "Not supported", "Durvix +", "Bright IV, Cut 7", "Bright IV, Cut 8", "Durvix +, silicon VCO",
    "Bright IV+, CUT 9", "Durvix DC2", "Skyworks", "undefined!"});
// Result n from 1 to 9 reads "Language Group n", and 10 is the filler.
inline constexpr EnumTexts kLanguageGroupResults({
    "Not supported", "Language Group 1", "Language Group 2", "Language Group 3",
    "Language Group 4", "Language Group 5", "Language Group 6", "Language Group 7",
    "Language Group 8", "Language Group 9", "undefined!"});
// Group numbers start at 0 but results start at 1: result 1 reads "Tegic Group 0" and result 10
// reads "Tegic Group 9", one off from the language groups above.
inline constexpr EnumTexts kTegicGroupResults({
    "Not supported", "Tegic Group 0", "Tegic Group 1", "Tegic Group 2", "Tegic Group 3",
    "Tegic Group 4", "Tegic Group 5", "Tegic Group 6", "Tegic Group 7", "Tegic Group 8",
    "Tegic Group 9", "undefined!"});
inline constexpr EnumTexts kPATypeResults({"Not supported", "PAType 1", "PAType 2", "undefined!"});
inline constexpr EnumTexts kLEDTypeResults({
    "Not supported", "EN_LED_BLUE", "EN_LED_AMBER", "undefined!"});
inline constexpr EnumTexts kLayoutTypeResults({"Not supported", "B2.3x", "B4.x", "undefined!"});

// Indexed by kind; kind 0 (HWI_Unused) has no results.
inline constexpr std::span<const char* const> kHwInfoResults[] = {
    {}, kRFChipSetResults.texts(), kLanguageGroupResults.texts(), kTegicGroupResults.texts(),
    kPATypeResults.texts(), kLEDTypeResults.texts(), kLayoutTypeResults.texts()};

// Lookups

// Link, library and serial ports
constexpr const char* Get_cEZelmType_m(int32_t value) { return kEZelmType[value]; }
// Each lookup passes its int32_t value to operator[], which widens it to int64_t and range-tests
// it, so a negative value such as -1 reads "not supported" instead of indexing before the table.
constexpr const char* Get_cParity_m(int32_t value) { return kParity[value]; }
constexpr const char* Get_cBool_m(int32_t value) { return kBool[value]; }
constexpr const char* Get_ceCardType_m(int32_t value) { return keCardType[value]; }
constexpr const char* Get_cenCSpeed(int32_t value) { return kenCSpeed[value]; }

// Operating modes, identity, security and boot core
constexpr const char* Get_cEBootDSP_m(int32_t value) { return kEBootDSP[value]; }
constexpr const char* Get_cEServiceMode_m(int32_t value) { return kEServiceMode[value]; }
constexpr const char* Get_cEChipCardState_m(int32_t value) { return kEChipCardState[value]; }
constexpr const char* Get_cENetworkState(int32_t value) { return kENetworkState[value]; }
constexpr const char* Get_cEZelmVersion_m(int32_t value) { return kEZelmVersion[value]; }
constexpr const char* Get_cbCustomerIMEIMode_m(int32_t value) { return kbCustomerIMEIMode[value]; }
constexpr const char* Get_cESecurityMode(int32_t value) { return kESecurityMode[value]; }
constexpr const char* Get_cT_RBPResults(int32_t value) { return kT_RBPResults[value]; }
constexpr const char* Get_cT_Ret_FreezeSecurityData(int32_t value) { return kT_Ret_FreezeSecurityData[value]; }
constexpr const char* Get_cEPowerDownMode(int32_t value) { return kEPowerDownMode[value]; }
constexpr const char* Get_cEIgnition(int32_t value) { return kEIgnition[value]; }
constexpr const char* Get_cEPciInfoType(int32_t value) { return kEPciInfoType[value]; }
constexpr const char* Get_cEHwInfoType(int32_t value) { return kEHwInfoType[value]; }
constexpr const char* Get_cEHwDataType(int32_t value) { return kEHwDataType[value]; }
constexpr const char* Get_cEnumpStateStatus_m(int32_t value) { return kEnumpStateStatus[value]; }
constexpr const char* Get_cEnumpStateUc_m(int32_t value) { return kEnumpStateUc[value]; }
constexpr const char* Get_cEnumpStateSignature_m(int32_t value) { return kEnumpStateSignature[value]; }
constexpr const char* Get_cEnumpStateError_m(int32_t value) { return kEnumpStateError[value]; }

// Block storage
constexpr const char* Get_cEeLastErr_m(int32_t value) { return kEeLastErr[value]; }

// Transmit power, receiver and synthesizer calibration
constexpr const char* Get_ceTemp_m(int32_t value) { return keTemp[value]; }
constexpr const char* Get_ct_eVolt_m(int32_t value) { return kt_eVolt[value]; }
constexpr const char* Get_ct_eFreq(int32_t value) { return kt_eFreq[value]; }
constexpr const char* Get_cEMobileSystem_m(int32_t value) { return kEMobileSystem[value]; }
constexpr const char* Get_ceRampType(int32_t value) { return keRampType[value]; }
constexpr const char* Get_cEPaComp(int32_t value) { return kEPaComp[value]; }
constexpr const char* Get_ctservModeStates_m(int32_t value) { return ktservModeStates[value]; }
constexpr const char* Get_cEWhichSynth_m(int32_t value) { return kEWhichSynth[value]; }
constexpr const char* Get_cELNA_m(int32_t value) { return kELNA[value]; }
constexpr const char* Get_cBandInfo(int32_t value) { return kBandInfo[value]; }
constexpr const char* Get_cBandmode(int32_t value) { return kBandmode[value]; }
constexpr const char* Get_cEIP2OnOff(int32_t value) { return kEIP2OnOff[value]; }

// Peripheral and device tests
constexpr const char* Get_cEPower_m(int32_t value) { return kEPower[value]; }
constexpr const char* Get_cEnumChargePin_m(int32_t value) { return kEnumChargePin[value]; }
constexpr const char* Get_cEDSP1Version_m(int32_t value) { return kEDSP1Version[value]; }
constexpr const char* Get_cEDSP2Version_m(int32_t value) { return kEDSP2Version[value]; }
constexpr const char* Get_cECoProType_m(int32_t value) { return kECoProType[value]; }
constexpr const char* Get_cEDSPMode_m(int32_t value) { return kEDSPMode[value]; }
constexpr const char* Get_cEIQState(int32_t value) { return kEIQState[value]; }
constexpr const char* Get_cEWhichDSPProg(int32_t value) { return kEWhichDSPProg[value]; }
// Takes int32_t, while its exported getter passes a uint16_t, which always fits.
constexpr const char* Get_cFirmWareVersion(int32_t value) { return kFirmWareVersion[value]; }
constexpr const char* Get_cEVoiceBand_m(int32_t value) { return kEVoiceBand[value]; }
constexpr const char* Get_cEMicrophone_m(int32_t value) { return kEMicrophone[value]; }
constexpr const char* Get_cEMicroAmplification_m(int32_t value) { return kEMicroAmplification[value]; }
constexpr const char* Get_cESpeaker_m(int32_t value) { return kESpeaker[value]; }
constexpr const char* Get_cESpeakerAmplification_m(int32_t value) { return kESpeakerAmplification[value]; }
constexpr const char* Get_cETonArt_m(int32_t value) { return kETonArt[value]; }
constexpr const char* Get_cETonFolge_m(int32_t value) { return kETonFolge[value]; }
constexpr const char* Get_cEVolume_m(int32_t value) { return kEVolume[value]; }
constexpr const char* Get_cENFType_m(int32_t value) { return kENFType[value]; }
constexpr const char* Get_cQFormat_m(int32_t value) { return kQFormat[value]; }
constexpr const char* Get_cEFrequency_m(int32_t value) { return kEFrequency[value]; }
constexpr const char* Get_cESpeechLocation_m(int32_t value) { return kESpeechLocation[value]; }
constexpr const char* Get_cEKeyState_m(int32_t value) { return kEKeyState[value]; }
// Takes int32_t, while its exported getter passes a uint8_t, so only 0 to 255 arrive from there.
constexpr const char* Get_cbQ73DisplayType_m(int32_t value) { return kbQ73DisplayType[value]; }
constexpr const char* Get_cEPattern(int32_t value) { return kEPattern[value]; }
constexpr const char* Get_cEDisplayState(int32_t value) { return kEDisplayState[value]; }
constexpr const char* Get_cELightControl(int32_t value) { return kELightControl[value]; }
constexpr const char* Get_ceIsAssembled(int32_t value) { return keIsAssembled[value]; }
constexpr const char* Get_cEIrDALoopType(int32_t value) { return kEIrDALoopType[value]; }
constexpr const char* Get_ceI2CMode(int32_t value) { return keI2CMode[value]; }
constexpr const char* Get_cEI2CCommand(int32_t value) { return kEI2CCommand[value]; }
// Value 14 reads the named text E_Amc_AdLastEntry, 15 reads the table's own filler, and 16 on read
// "not supported"; kEAmcQualifier below has the same layout.
constexpr const char* Get_cEAmcDomain(int32_t value) { return kEAmcDomain[value]; }
constexpr const char* Get_cEAmcQualifier(int32_t value) { return kEAmcQualifier[value]; }

// The text of one result byte of the hardware-information query of the given kind.
constexpr const char* Get_cEHwInfoType_Result(int32_t kind, uint8_t result) {
    // A result byte of 100 or more reads this text whatever the kind; since this check runs first,
    // kind 9 with result 200 still reads "HW-Result>99 not supported !!".
    if (result >= 100) return kHwResultAbove99;
    // std::size gives 7 slots, so kinds 1 to 6 pass; the kind < 1 test keeps a negative kind from
    // indexing before the array and makes kind 0 read "UNKNOWN_HWInfoType" instead of reaching its
    // empty span.
    if (kind < 1 || kind >= static_cast<int32_t>(std::size(kHwInfoResults))) return kHwInfoTypeUnknown;
    // The byte widens to int64_t for TextOr: with kind 4, result 2 reads "PAType 2", result 3
    // reads the filler "undefined!", and 4 to 99 read "not supported !".
    return halvar::enums::TextOr(kHwInfoResults[kind], result, kHwResultNoSupport);
}
