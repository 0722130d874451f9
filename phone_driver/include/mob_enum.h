/*
 * Declares the integer enumerations that the phone driver's callers pass as 32-bit values, and the
 * exported getters that turn each value into text, plus one reverse lookup from a mobile-type
 * name. Each getter belongs to the enumeration named in its own name and sits under the same
 * section heading as that enumeration. The enumerations are plain unscoped enums. In both C and
 * C++ every enumerator therefore lands in the including file's global scope. That is why each name
 * appears only once here, and why short names such as On, Off, UNKNOWN, cls, Fill or Gsm can clash
 * with other code, including macros defined before this header.
 */
#ifndef MOB_ENUM_H
#define MOB_ENUM_H

/* Enumerations of the phone driver and the getters of their texts.

   Every getter copies the text of one value into the caller's buffer of MOB_ENUM_TEXT_SIZE
   characters (always terminated) and returns 0; a value outside an enumeration's table reads
   "not supported", unnamed values inside it "undefined!" (a few tables: "undefined"). The
   getters take no session and write no trace line; given a null buffer they copy nothing
   and still return 0.

   Values are passed to the driver as 32-bit integers; the constants below name them. Parity,
   Bool and the display types (bQ73DisplayType) have texts only, and a value named in two
   enumerations is declared once (HWI_Unused is also value 0 of EHwDataType).
 *   text: out, text, room MOB_ENUM_TEXT_SIZE chars */

#include <stdint.h>

#include "station_export.h"

/* Size of a caller's buffer for one enumeration text, terminator included. */
#define MOB_ENUM_TEXT_SIZE 50

/* The current mobile type when none is set, and the reverse lookup's answer for an unknown
   name. */
#define MOBILE_TYPE_NOT_SET 999

/* Link, library and serial ports */
enum EZelmType { QK_V3x = 0, QK_V4x = 1, ZM_V1x = 2 };
/* The four card types are 0 to 3. Mob_ZavGet_ceCardType_m gives their texts. */
enum eCardType { eCardStandard = 0, eCardVsCom = 1, eCardFastboot = 2, eCardAddiData = 3 };
/* Starts at 1, so 0 names no CPU speed. The three speeds are passed as 1 to 3. */
enum enCSpeed { CpuSpeed_6_5 = 1, CpuSpeed_13 = 2, CpuSpeed_26 = 3 };

/* Operating modes, identity, security and boot core */
enum EBootDSP { BootDSP = 0, DoNotBootDSP = 1 };
/* ServiceMode is 0 and NormalMode 1, the reverse of a true/false reading. A caller that passes 1
   meaning "service mode on" gets NormalMode. */
enum EServiceMode { ServiceMode = 0, NormalMode = 1 };
/* Twenty states numbered 0 to 19 with no gaps, ending with CARD_UNKNOWN_STATE at 19. */
enum EChipCardState {
    CARD_REMOVED = 0, CARD_INSERTED = 1, CARD_DONT_NEED_PIN = 2, CARD_ENTER_PIN = 3,
    CARD_PERSONALISATION_INFO_READY = 4, CARD_INIT_END = 5, CARD_BLOCKING_REMOVED = 6,
    CARD_IMSI_READ_ERROR = 7, CARD_MANDATORY_DF_READ_ERROR = 8, CARD_OPTIONAL_DF_READ_ERROR = 9,
    CARD_WRITE_FAILED = 10, CARD_OTHER_ERROR = 11, CARD_BLOCKED = 12, CARD_UNUSEABLE = 13,
    CARD_FDN_CHECK_FAILED = 14, CARD_FATAL_ERROR = 15, CARD_UPDATE_WARNING = 16,
    CARD_DF_SIZE_CUT = 17, CARD_DF_REMOVED = 18, CARD_UNKNOWN_STATE = 19
};
/* UNKNOWN (4) is a bare global name. Another enumerator or macro called UNKNOWN in an including
   file clashes with it. */
enum ENetworkState {
    NOT_CHECKED_IN_NOT_SEEKING = 0, CHECKED_IN = 1, NOT_CHECKED_IN_BUT_SEEKING = 2,
    CHECK_IN_DENIED_BY_NETWORK = 3, UNKNOWN = 4, REGISTERED_ROAMING = 5
};
/* Values follow list order, not the release suffix: ZELMEX_PLUS_V3_1_R17 is 11, after R19 at 10. */
enum EZelmVersion {
    Not_Used = 0, ZELMEX_V1_2 = 1, ZELMEX_PLUS_V1_2 = 2, ZELMEX_PLUS_V1_3_M37 = 3,
    ZELMEX_PLUS_V1_3_b = 4, ZELMEX_PLUS_V2_0 = 5, ZELMEX_PLUS_V2_1 = 6, ZELMEX_PLUS_V3_1 = 7,
    ZELMEX_PLUS_V3_1_R12 = 8, ZELMEX_PLUS_V3_1_R18 = 9, ZELMEX_PLUS_V3_1_R19 = 10,
    ZELMEX_PLUS_V3_1_R17 = 11
};
/* enCustomerIMEI_done is 0, and the six other outcomes are 1 to 6. */
enum bCustomerIMEIMode {
    enCustomerIMEI_done = 0, enCustomerIMEI_notActive = 1, enCustomerIMEI_notValid = 2,
    enCustomerIMEI_writeFailed = 3, enCustomerIMEI_readFailed = 4, enCustomerIMEI_freezeFailed = 5,
    enCustomerIMEI_locked = 6
};
enum ESecurityMode { FactoryServiceMode = 0, CustomerMode = 1 };
/* enRBPResult_SettingDone is 0, so a zero result names that outcome and 1 to 4 name the others. */
enum T_RBPResults {
    enRBPResult_SettingDone = 0, enRBPResult_NotSupported = 1, enRBPResult_WriteFailure = 2,
    enRBPResult_AccessFailure = 3, enRBPResult_TransmissionFailure = 4
};
/* enFreezeSD_Done is 0, and the six other results are 1 to 6. */
enum T_Ret_FreezeSecurityData {
    enFreezeSD_Done = 0, enFreezeSD_NotSupported = 1, enFreezeSD_NoServiceMode = 2,
    enFreezeSD_AccessDenied = 3, enFreezeSD_IMEINotValid = 4, enFreezeSD_IMEIFreezeFailed = 5,
    enFreezeSD_BootFreezeFailed = 6
};
/* Only value 1 is named; 0 has no name in this enumeration. */
enum EPowerDownMode { PowerDown_32KHz = 1 };
/* IgnitionHigh is 0 and IgnitionLow 1, so a C true/false value maps the opposite way round. */
enum EIgnition { IgnitionHigh = 0, IgnitionLow = 1 };
/* PCI_Unused takes 0, and the five information kinds are 1 to 5. */
enum EPciInfoType {
    PCI_Unused = 0, PCI_SWVMajor = 1, PCI_SWVMinor = 2, PCI_HWVersion = 3, PCI_Release = 4,
    PCI_Author = 5
};
/* Kinds 1 to 6 are the ones Mob_ZavGet_cEHwInfoType_Result accepts as its kind argument.
   HWI_Unused at 0 is outside them. */
enum EHwInfoType {
    HWI_Unused = 0, HWI_RFChipSet = 1, HWI_LanguageGroup = 2, HWI_TegicGroup = 3, HWI_PAType = 4,
    HWI_LEDType = 5, HWI_LayoutType = 6
};
/* Because value 0 is spelled HWI_Unused, an EHwInfoType enumerator, C++ code needs a cast to store
   it in an EHwDataType variable. C converts it without one. */
enum EHwDataType { HWD_CpuId = 1 };
/* enBcUnknown is 0, so a zero-initialised boot-core state reads as unknown. */
enum EnumpStateStatus { enBcUnknown = 0, enBcZelmexROM = 1, enBcBSLopen = 2, enBcBSLclosed = 3 };
enum EnumpStateUc { enUpdateCoreInactive = 0, enUpdateCoreActive = 1 };
/* enSigNegFailed is 0, so a zero-initialised signature state names failure, not enSigNegOK. */
enum EnumpStateSignature { enSigNegFailed = 0, enSigNegOK = 1 };
/* Seventeen codes, 0 to 16, with enBcNoError at 0. The enOxa and enUc codes continue the same
   numbering rather than starting their own range. */
enum EnumpStateError {
    enBcNoError = 0, enBcConnectionError = 1, enBcUnexpectedResponse = 2,
    enBcCommunicationError = 3, enBcVudBaudrate = 4, enBcUpdateCoreBaudrateError = 5,
    enBcUpdateCoreUnexpectedResponse = 6, enBcUcNotAlive = 7, enBcUcSigQueryNoAck = 8,
    enOxaSignatureFileOpenError = 9, enOxaSignatureFileError = 10, enOxaAdditionalMapInfoError = 11,
    enOxaAdditionalMapInfoTxError = 12, enOxaHashInfoError = 13, enOxaHashInfoTxError = 14,
    enUcKeyReqError = 15, enUcKeyNotSupportedError = 16
};

/* Block storage */
enum EeLastErr {
    /* enEeOk is 0. Values 9 and 10 carry an Internal_ infix but share the numbering and the getter
       with the rest. */
    enEeOk = 0, enEeNotInit = 1, enEeIdNotUsed = 2, enEeVudChkErrorPcToMob = 3,
    enEeVudChkErrorMobToPc = 4, enEeWriteBlockToSmall = 5, enEeBlockInUse = 6,
    enEeWriteNotPossible = 7, enEeUnknownErr = 8, enEeInternal_NotLocked = 9,
    enEeInternal_NotSameId = 10
};

/* Transmit power, receiver and synthesizer calibration */
enum eTemp { LowTemp = 0, NormalTemp = 1, HighTemp = 2, TempNotSup = 3 };
/* Same layout as eTemp: low, normal and high are 0 to 2, and 3 is the not-supported value. */
enum t_eVolt { LowVoltage = 0, NormalVoltage = 1, HighVoltage = 2, VoltageNotSup = 3 };
/* FreqStandard is 0 and Freq0 to Freq3 are 1 to 4, so each value is one above the digit in its
   name: Freq2 is 3. */
enum t_eFreq { FreqStandard = 0, Freq0 = 1, Freq1 = 2, Freq2 = 3, Freq3 = 4, FreqNotSup = 5 };
/* Gsm 0, Pcn 1, Pcs 2. These are bare global names as well. */
enum EMobileSystem { Gsm = 0, Pcn = 1, Pcs = 2 };
enum eRampType { KEY_VALUES = 0, INDEX_VALUES = 1, TEST_VALUE = 2 };
enum EPaComp { PaCompOff = 0, PaCompOn = 1 };
/* Eleven states, 0 to 10. servModeNull is 0, so a zero-initialised state reads as it, and
   servModeDoNothing is last at 10. */
enum tservModeStates {
    servModeNull = 0, servModeNorm = 1, servModeRxOn = 2, servModeRxCont = 3, servModeRxOff = 4,
    servModeTxOn = 5, servModeTxCont = 6, servModeTxOff = 7, servModeTxContPowerOff = 8,
    servModePowerOff = 9, servModeDoNothing = 10
};
enum EWhichSynth { RxTxCh = 0, MonCh = 1 };
enum ELNA { LNALow = 0, LNAHigh = 1 };
/* The eight bands are 0 to 7, and FirstInvalidBand is 8, their count. A loop from 0 while below it
   visits each named band once. */
enum BandInfo {
    P_GSM_900 = 0, E_GSM_900 = 1, R_GSM_900 = 2, DCS_1800 = 3, PCS_1900 = 4, GSM_450 = 5,
    GSM_480 = 6, GSM_850 = 7, FirstInvalidBand = 8
};
/* Triband is 0, followed by the two Dualband modes at 1 and 2. */
enum Bandmode { Triband = 0, Dualband_1800 = 1, Dualband_1900 = 2 };
enum EIP2OnOff { IP2Off = 0, IP2On = 1 };

/* Peripheral and device tests */
enum EPower { On = 0, Off = 1 };
/* ChargePinReConfig is a third value beside low and high, so a 0/1 test does not cover every
   value. */
enum EnumChargePin { ChargePinLow = 0, ChargePinHigh = 1, ChargePinReConfig = 2 };
/* DSP1 and DSP2 versions use the same values 0 to 10 under distinct prefixes, since both sets of
   names share one scope. The not-available value is 10. */
enum EDSP1Version {
    DSP1_Fullrate_V2_3a = 0, DSP1_Fullrate_V2_4_or_newer__P0_mask = 1,
    DSP1_Halfrate_V2_x__P1_mask = 2, DSP1_EFR_VoiceMemo_V2_x__P2_mask = 3,
    DSP1_EFR_VoiceMemo_V2_x__P3_mask = 4, DSP1_EFR_VoiceMemo_V2_x__P31_mask = 5,
    DSP1_EFR_VoiceMemo_V2_x__P4_mask = 6, DSP1_EFR_VoiceMemo_V2_x__P5_mask = 7,
    DSP1_EFR_VoiceMemo_V2_x__P6_mask = 8, DSP1_EFR_VoiceMemo_V2_x__P7_mask = 9,
    DSP1_Version_not_available = 10
};
/* Matches EDSP1Version value for value: DSP2_Halfrate_V2_x__P1_mask is 2, like its DSP1 twin. */
enum EDSP2Version {
    DSP2_Fullrate_V2_3a = 0, DSP2_Fullrate_V2_4_or_newer__P0_mask = 1,
    DSP2_Halfrate_V2_x__P1_mask = 2, DSP2_EFR_VoiceMemo_V2_x__P2_mask = 3,
    DSP2_EFR_VoiceMemo_V2_x__P3_mask = 4, DSP2_EFR_VoiceMemo_V2_x__P31_mask = 5,
    DSP2_EFR_VoiceMemo_V2_x__P4_mask = 6, DSP2_EFR_VoiceMemo_V2_x__P5_mask = 7,
    DSP2_EFR_VoiceMemo_V2_x__P6_mask = 8, DSP2_EFR_VoiceMemo_V2_x__P7_mask = 9,
    DSP2_Version_not_available = 10
};
/* Value 0 and Not_installed at 8 bracket the seven kinds 1 to 7. */
enum ECoProType {
    Not_supported_by_DSP1_DSP2_mask_version = 0, TI_halfrate = 1, WQ_halfrate = 2,
    TI_enhanced_fullrate = 3, WQ_enhanced_fullrate = 4, TI_halfrate_and_enhanced_fullrate = 5,
    WQ_halfrate_and_enhanced_fullrate = 6, WQ_enhanced_fullrate_T1 = 7, Not_installed = 8
};
/* The four SingleSideband modes are 1 to 4, and the two WithTSC ones are 3 and 4. RandomWithTSC is
   0 and AccessBurst 5. */
enum EDSPMode {
    RandomWithTSC = 0, SingleSideband1WithoutTSC = 1, SingleSideband2WithoutTSC = 2,
    SingleSideband1WithTSC = 3, SingleSideband2WithTSC = 4, AccessBurst = 5
};
enum EIQState { IQNorm = 0, IQReverse = 1 };
/* Only DSP_VP0 (0) is named. */
enum EWhichDSPProg { DSP_VP0 = 0 };
/* Seven versions, 0 to 6, in list order rather than name order: SP_M33 is 5, while SP_M36 is 3. */
enum FirmWareVersion {
    SP_M11 = 0, SP_P1 = 1, SP_M31 = 2, SP_M36 = 3, SP_M37 = 4, SP_M33 = 5, SP_M34 = 6
};
enum EVoiceBand { VoiceBandOff = 0, VoiceBandOn = 1 };
/* MicroOff is 0, so a zero value names no microphone. */
enum EMicrophone { MicroOff = 0, MicroIntern = 1, MicroExtern = 2 };
/* The value is an index, not the number in the name: MicroAmpl_26 is 2. */
enum EMicroAmplification { MicroAmpl_0 = 0, MicroAmpl_20 = 1, MicroAmpl_26 = 2 };
enum ESpeaker { SpeakerIntern = 0, SpeakerExtern = 1 };
/* Again an index: SpeakerAmpl_6 is 1. */
enum ESpeakerAmplification { SpeakerAmpl_0 = 0, SpeakerAmpl_6 = 1 };
/* Sixty-one tones, 0 to 60, with no gaps. MSM_TASTE_0 to MSM_TASTE_9 are 24 to 33, so MSM_TASTE_d
   is 24 + d: MSM_TASTE_7 is 31. */
enum ETonArt {
    MSM_TON_AUS = 0, MSM_EINBUCHTON = 1, MSM_PIEPSER = 2, MSM_U_SPG_SIGNAL = 3, MSM_KLICK = 4,
    MSM_DURCHSCHALT_PIEPS = 5, MSM_ANRUFTON_1 = 6, MSM_ANRUFTON_2 = 7, MSM_DIAL_TONE = 8,
    MSM_SUBSCRIBER_BUSY = 9, MSM_CONGESTION_TONE = 10, MSM_RADIO_PATH_ACK = 11,
    MSM_CALL_DROPPED_TONE = 12, MSM_TRIPLE_TONE = 13, MSM_CALL_WAITING = 14, MSM_RESERVED_1 = 15,
    MSM_RESERVED_2 = 16, MSM_LOCAL_RINGING = 17, MSM_RESERVED_3 = 18, MSM_CONNECTED = 19,
    MSM_TEST_ANRUFTON_1 = 20, MSM_TEST_ANRUFTON_2 = 21, MSM_SG_INDICATION = 22,
    MSM_DSP_INDICATION = 23, MSM_TASTE_0 = 24, MSM_TASTE_1 = 25, MSM_TASTE_2 = 26, MSM_TASTE_3 = 27,
    MSM_TASTE_4 = 28, MSM_TASTE_5 = 29, MSM_TASTE_6 = 30, MSM_TASTE_7 = 31, MSM_TASTE_8 = 32,
    MSM_TASTE_9 = 33, MSM_TASTE_F = 34, MSM_TASTE_STERN = 35, MSM_TASTE_HAESCH = 36,
    MSM_INFO_BEEP = 37, MSM_AUTOREDIAL = 38, MSM_CALL_REESTABLISHED = 39, MSM_DATA_RING = 40,
    MSM_DUMMY_NO_TONE = 41, MSM_CALL_PROGRESS_TONE = 42, MSM_USERDEF_TONE = 43,
    MSM_SMS_RECEIVED = 44, MSM_TEST_ANRUFTON_DISTINCTIVE = 45, MSM_ANRUFTON_DISTINCTIVE = 46,
    MSM_VIBRATONE = 47, MSM_PIEPSER_LANG = 48, MSM_TEST_RTC_ALARM = 49, MSM_RTC_ALARM = 50,
    MSM_SINGLE_BEEP_ALARM = 51, MSM_SMS_TEST_ALARM = 52, MSM_SMS_ALARM = 53,
    MSM_CBS_TEST_ALARM = 54, MSM_CBS_ALARM = 55, MSM_CARKIT_SHORT_PRESS_TONE = 56,
    MSM_CARKIT_LONG_PRESS_TONE = 57, MSM_CARKIT_CRASH_TONE = 58, MSM_CARKIT_ERROR_TONE = 59,
    MSM_CARKIT_CALL_SETUP_TONE = 60
};
/* TON_FIX is 0, and each TONFOLGE_n equals n. */
enum ETonFolge {
    TON_FIX = 0, TONFOLGE_1 = 1, TONFOLGE_2 = 2, TONFOLGE_3 = 3, TONFOLGE_4 = 4, TONFOLGE_5 = 5
};
/* Each Volumen equals n, from 0 to 4. */
enum EVolume { Volume0 = 0, Volume1 = 1, Volume2 = 2, Volume3 = 3, Volume4 = 4 };
/* The named values are 1, 2, 6 and 7. Values 0 and 3 to 5 have no name here. */
enum ENFType { NFIntern = 1, NFExtern = 2, NFMicIntSpeakExt = 6, NFMicExtSpeakInt = 7 };
enum QFormat { Q14 = 0, Q13 = 1, T14 = 2, T13 = 3 };
/* Freq300 is 0 and Freq1000 is 1; the value is not the number in the name. */
enum EFrequency { Freq300 = 0, Freq1000 = 1 };
enum ESpeechLocation { eCode = 0, eFlash = 1, eNoSpeechGrp = 2 };
/* KeyPressed is 0 and KeyReleased 1. */
enum EKeyState { KeyPressed = 0, KeyReleased = 1 };
/* cls is 0. TextAndCross and its three variants are 7 to 10, with TextAndCross_F5 at 9. */
enum EPattern {
    cls = 0, Fill = 1, Grid = 2, Chess = 3, InverseChess = 4, FillLeft = 5, FillRight = 6,
    TextAndCross = 7, TextAndCross_F1 = 8, TextAndCross_F5 = 9, TextAndCross_F9 = 10
};
/* DisplayOn is 0 and DisplayOff 1, the reverse of a true/false reading. */
enum EDisplayState { DisplayOn = 0, DisplayOff = 1 };
/* Starts at 1, so 0 names no light command. LightSetBrightness is 4. */
enum ELightControl {
    LightOn = 1, LightOff = 2, LightFadeDown = 3, LightSetBrightness = 4, LightRegulationOff = 5
};
/* VibraIsAssembled is 1 and VibraIsNotAssembled is 2. So 0 names neither, and a C true/false value
   does not map onto this enumeration. */
enum eIsAssembled { VibraIsAssembled = 1, VibraIsNotAssembled = 2 };
enum EIrDALoopType { eLOOPTYPE_1 = 0, eLOOPTYPE_2 = 1, eLOOPTYPE_T75 = 2 };
/* eI2CNone is 0, and the four operations are 1 to 4. */
enum eI2CMode { eI2CNone = 0, eI2CRead = 1, eI2CWrite = 2, eI2CSetBits = 3, eI2CClearBits = 4 };
/* eI2CCommandAccepted is 0, and the other three results are 1 to 3. */
enum EI2CCommand {
    eI2CCommandAccepted = 0, eI2CCommandNoAck = 1, eI2CCommandRejected = 2,
    eI2CCommandParamError = 3
};
/* E_Amc_AdLastEntry (14) equals the count of the domains 0 to 13. E_Amc_AdMemEntryMax sits at 7 in
   the middle of the list, so it does not bound the domains after it. */
enum EAmcDomain {
    E_Amc_AdBatVolt = 0, E_Amc_AdBatTemp = 1, E_Amc_AdBatTec = 2, E_Amc_AdEnvTemp = 3,
    E_Amc_AdVcoTemp = 4, E_Amc_AdLightSens = 5, E_Amc_AdSdRamTemp = 6, E_Amc_AdMemEntryMax = 7,
    E_Amc_AdChipTemp = 8, E_Amc_AdPaPwr = 9, E_Amc_AdTxPath = 10, E_Amc_AdTsInput = 11,
    E_Amc_AdBbInput = 12, E_Amc_AdAccTec = 13, E_Amc_AdLastEntry = 14
};
/* Same shape: E_Amc_AqLastEntry (14) follows qualifiers 0 to 13. E_Amc_AqMemEntryMax is 10, with
   the three inputs 11 to 13 after it. */
enum EAmcQualifier {
    E_Amc_AqOffset = 0, E_Amc_AqMin = 1, E_Amc_AqMax = 2, E_Amc_AqAvg = 3, E_Amc_AqNormalised = 4,
    E_Amc_AqOutBurstAvg = 5, E_Amc_AqOutBurstMin = 6, E_Amc_AqOutBurstMax = 7,
    E_Amc_AqInBurstMin = 8, E_Amc_AqInBurstMax = 9, E_Amc_AqMemEntryMax = 10, E_Amc_AqInput1 = 11,
    E_Amc_AqInput2 = 12, E_Amc_AqInput3 = 13, E_Amc_AqLastEntry = 14
};

/* Hardware projects: values 0 to 268; the values not named here read "undefined!". */
enum EHwProject {
    /* Named values come in runs: 0 to 37, 65 to 87, 129 to 131, 192 to 196 and 257 to 267. A value
       between runs, such as 38 or 100, has no name. */
    HW_NOT_ALLOWED = 0,
    HW_KENNUNG_NO_MMI = 1,
    HW_KENNUNG_N41 = 2,
    HW_KENNUNG_W4CLASSIC = 3,
    HW_KENNUNG_PCN4CLASSIC = 4,
    HW_KENNUNG_W5 = 5,
    HW_KENNUNG_PCN5 = 6,
    HW_KENNUNG_PCS5 = 7,
    HW_KENNUNG_PCS1900 = 8,
    HW_KENNUNG_W5_ACTIVE = 9,
    HW_KENNUNG_WB41 = 10,
    HW_KENNUNG_W41_RELAUNCH_1 = 11,
    HW_KENNUNG_W41_RELAUNCH_2_TCXO = 12,
    HW_KENNUNG_W41_RELAUNCH_2_VCXO = 13,
    HW_KENNUNG_W41_ACTIVE_RELAUNCH = 14,
    HW_KENNUNG_W41_RELAUNCH_2_VCXO_SONY = 15,
    HW_KENNUNG_R4X_FAMILY = 16,
    HW_KENNUNG_R41 = 17,
    HW_KENNUNG_R42 = 18,
    HW_KENNUNG_R43 = 19,
    HW_KENNUNG_WB41_RELAUNCH = 20,
    HW_KENNUNG_R62 = 21,
    HW_KENNUNG_W62 = 22,
    HW_KENNUNG_R62_B3 = 23,
    HW_KENNUNG_R62_V4 = 24,
    HW_KENNUNG_Q73 = 25,
    HW_KENNUNG_Q73_A = 26,
    HW_KENNUNG_Q73_BC16 = 27,
    HW_KENNUNG_Q73_BC32 = 28,
    HW_KENNUNG_R62_V4_NEU = 29,
    HW_KENNUNG_H73N = 30,
    HW_KENNUNG_J73 = 31,
    HW_KENNUNG_R62V4_NEU_NEU = 32,
    HW_KENNUNG_T75 = 33,
    HW_KENNUNG_F84_GVESTRA = 34,
    HW_KENNUNG_F84_GVESTRA_TAIWAN = 35,
    HW_KENNUNG_B96_DZUVET96 = 36,
    HW_KENNUNG_B96_DZUVET97 = 37,
    HW_KENNUNG_F84 = 65,
    HW_KENNUNG_F84_OXULAN = 66,
    HW_KENNUNG_F84_OXULAN_BRIGHT = 67,
    HW_KENNUNG_F84_OXULAN_DURVIX = 68,
    HW_KENNUNG_F84_SUDREL = 69,
    HW_KENNUNG_F84_SUDREL_BRIGHT = 70,
    HW_KENNUNG_F84_SUDREL_DURVIX = 71,
    HW_KENNUNG_F84_OXULAN_TAI = 72,
    HW_KENNUNG_F84_OXULAN_TAI_BRIGHT = 73,
    HW_KENNUNG_F84_OXULAN_TAI_DURVIX = 74,
    HW_KENNUNG_F84_SUDREL_TAI = 75,
    HW_KENNUNG_F84_SUDREL_TAI_BRIGHT = 76,
    HW_KENNUNG_F84_SUDREL_TAI_DURVIX = 77,
    HW_KENNUNG_F84_YOV = 78,
    HW_KENNUNG_F84_YOV_TAI = 79,
    HW_KENNUNG_F84_NAVRO = 80,
    HW_KENNUNG_F84_NAVRO_TAI = 81,
    HW_KENNUNG_B96_ZVELDA = 82,
    HW_KENNUNG_B96_ZVELDA80 = 83,
    HW_KENNUNG_B96_ZVELDA96 = 84,
    HW_KENNUNG_F84_REFRESH = 85,
    HW_KENNUNG_B96_SORVENTA = 86,
    HW_KENNUNG_B97_SORVENTA = 87,
    HW_KENNUNG_D85 = 129,
    HW_KENNUNG_B96_KVOREN = 130,
    HW_KENNUNG_V91_TRASKEL = 131,
    HW_KENNUNG_B97_KVOREN = 192,
    HW_KENNUNG_B97_ZVELDA = 193,
    HW_KENNUNG_B96_Z0 = 194,
    HW_KENNUNG_B96_Z0A = 195,
    HW_KENNUNG_B96_WEXOLA = 196,
    /* Start of the last run. Its final value, 267, is one below the top of the getter's 0-to-268
       range. */
    HW_KENNUNG_GR73 = 257,
    HW_KENNUNG_HASMIRA = 258,
    HW_KENNUNG_HASMIRA_VR73 = 259,
    HW_KENNUNG_JVARINA_DR84 = 260,
    HW_KENNUNG_JVARINA_DR516 = 261,
    HW_KENNUNG_KOLVIRA_VR84 = 262,
    HW_KENNUNG_KOLVIRA_VR82 = 263,
    HW_KENNUNG_LUMEVA_GR73I = 264,
    HW_KENNUNG_MURVESSA = 265,
    HW_KENNUNG_NOSVIRA_GR84 = 266,
    HW_KENNUNG_OSTAVIA = 267
};

/* Opens the block that STATION_EXTERN_C_END closes. Both macros come from station_export.h, and
   every getter below sits between them. */
STATION_EXTERN_C_BEGIN

/* Link, library and serial ports */
STATION_EXPORT int32_t Mob_ZavGet_cEZelmType(int32_t value, char* text);
/* Takes a byte, not int32_t. A wider argument converts modulo 256, so 257 reads as 1. */
STATION_EXPORT int32_t Mob_ZavGet_cParity_m(uint8_t value, char* text);
/* Bool has no enumeration here; its values are plain integers. */
STATION_EXPORT int32_t Mob_ZavGet_cBool_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ceCardType_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cenCSpeed(int32_t value, char* text);

/* Operating modes, identity, security and boot core */
STATION_EXPORT int32_t Mob_ZavGet_cEBootDSP_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEServiceMode_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEChipCardState_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cENetworkState(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEZelmVersion_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cESecurityMode(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cT_RBPResults(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cT_Ret_FreezeSecurityData(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEPowerDownMode(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEIgnition_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEPciInfoType(int32_t value, char* text);
/* Names the information kind itself. Mob_ZavGet_cEHwInfoType_Result names one result byte of a
   kind. */
STATION_EXPORT int32_t Mob_ZavGet_cEHwInfoType(int32_t value, char* text);

/* Block storage */
STATION_EXPORT int32_t Mob_ZavGet_cEeLastErr_m(int32_t value, char* text);

/* Transmit power, receiver and synthesizer calibration */
STATION_EXPORT int32_t Mob_ZavGet_ceTemp_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ct_eVolt_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEMobileSystem_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ceRampType(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ctservModeStates_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEWhichSynth_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cELNA_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cBandInfo(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cBandmode(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEIP2OnOff(int32_t value, char* text);

/* Peripheral and device tests */
STATION_EXPORT int32_t Mob_ZavGet_cEPower_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEnumChargePin_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEDSP1Version_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEDSP2Version_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cECoProType_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEDSPMode_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEIQState(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEWhichDSPProg(int32_t value, char* text);
/* Takes uint16_t. An int32_t argument converts modulo 65536, so 65537 arrives as 1 and reads as
   SP_P1. */
STATION_EXPORT int32_t Mob_ZavGet_cFirmWareVersion(uint16_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEVoiceBand_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEMicrophone_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEMicroAmplification_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cESpeaker_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cESpeakerAmplification_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cETonArt_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cETonFolge_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEVolume_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cENFType_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEFrequency_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cESpeechLocation_m(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEKeyState_m(int32_t value, char* text);
/* Takes a byte like the parity getter. An argument of 256 arrives as 0. */
STATION_EXPORT int32_t Mob_ZavGet_cbQ73DisplayType_m(uint8_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEPattern(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ceIsAssembled(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEIrDALoopType(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_ceI2CMode(int32_t value, char* text);
STATION_EXPORT int32_t Mob_ZavGet_cEI2CCommand(int32_t value, char* text);

/* The text of one result byte of the hardware-information query of the given EHwInfoType kind:
   "HW-Result>99 not supported !!" for results of 100 and above, "not supported !" past the
   kind's list, "UNKNOWN_HWInfoType" for a kind other than 1 to 6. */
STATION_EXPORT int32_t Mob_ZavGet_cEHwInfoType_Result(int32_t kind, uint8_t result, char* text);

/* Mobile types (0 to 44) and hardware projects (0 to 268). */
STATION_EXPORT int32_t Mob_ZavGet_cEZavMobileType(int32_t value, char* text);
/* Accepts the whole 0-to-268 range, including values in the gaps between named runs. */
STATION_EXPORT int32_t Mob_ZavGet_cEHwProject(int32_t value, char* text);

/* Writes the mobile type whose name equals the given name exactly (letter case included) and
   returns 0; for an unknown or null name writes MOBILE_TYPE_NOT_SET and returns -1. */
STATION_EXPORT int32_t Mob_ZavGet_EZavMobileType(const char* name, int32_t* mobileType);

/* Closes the block opened by STATION_EXTERN_C_BEGIN; the include guard's #endif follows. */
STATION_EXTERN_C_END

#endif
