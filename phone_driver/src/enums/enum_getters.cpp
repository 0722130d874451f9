// Exported getters of the enumeration texts: each copies its lookup's text into the caller's
// slot of 50 characters.

#include "mob_enum.h"

#include "enums/enum_texts.hpp"

using halvar::enums::CopyEnumText;

extern "C" {

// Link, library and serial ports
int32_t Mob_ZavGet_cEZelmType(int32_t value, char* text) { return CopyEnumText(Get_cEZelmType_m(value), text); }
// The uint8_t value widens to int32_t, so it is never negative: 0 to 4 read a parity name, 5 reads
// "undefined!", and 6 to 255 read "not supported".
int32_t Mob_ZavGet_cParity_m(uint8_t value, char* text) { return CopyEnumText(Get_cParity_m(value), text); }
// Only 0 and 1 give FALSE and TRUE; 2 reads "undefined!", and any other value, such as 3 or -1,
// reads "not supported", so a nonzero value is not read as TRUE.
int32_t Mob_ZavGet_cBool_m(int32_t value, char* text) { return CopyEnumText(Get_cBool_m(value), text); }
int32_t Mob_ZavGet_ceCardType_m(int32_t value, char* text) { return CopyEnumText(Get_ceCardType_m(value), text); }
// Values 0 and 4 both read "undefined!", only 1 to 3 name a CPU speed, and 5 or more reads "not
// supported".
int32_t Mob_ZavGet_cenCSpeed(int32_t value, char* text) { return CopyEnumText(Get_cenCSpeed(value), text); }

// Operating modes, identity, security and boot core
int32_t Mob_ZavGet_cEBootDSP_m(int32_t value, char* text) { return CopyEnumText(Get_cEBootDSP_m(value), text); }
int32_t Mob_ZavGet_cEServiceMode_m(int32_t value, char* text) { return CopyEnumText(Get_cEServiceMode_m(value), text); }
int32_t Mob_ZavGet_cEChipCardState_m(int32_t value, char* text) { return CopyEnumText(Get_cEChipCardState_m(value), text); }
int32_t Mob_ZavGet_cENetworkState(int32_t value, char* text) { return CopyEnumText(Get_cENetworkState(value), text); }
int32_t Mob_ZavGet_cEZelmVersion_m(int32_t value, char* text) { return CopyEnumText(Get_cEZelmVersion_m(value), text); }
int32_t Mob_ZavGet_cESecurityMode(int32_t value, char* text) { return CopyEnumText(Get_cESecurityMode(value), text); }
int32_t Mob_ZavGet_cT_RBPResults(int32_t value, char* text) { return CopyEnumText(Get_cT_RBPResults(value), text); }
int32_t Mob_ZavGet_cT_Ret_FreezeSecurityData(int32_t value, char* text) { return CopyEnumText(Get_cT_Ret_FreezeSecurityData(value), text); }
int32_t Mob_ZavGet_cEPowerDownMode(int32_t value, char* text) { return CopyEnumText(Get_cEPowerDownMode(value), text); }
// The exported name carries _m while the lookup it calls does not, so a search by the exported
// name will not find the lookup.
int32_t Mob_ZavGet_cEIgnition_m(int32_t value, char* text) { return CopyEnumText(Get_cEIgnition(value), text); }
int32_t Mob_ZavGet_cEPciInfoType(int32_t value, char* text) { return CopyEnumText(Get_cEPciInfoType(value), text); }
// The kinds 1 to 6 named by this table are also the only kinds for which
// Mob_ZavGet_cEHwInfoType_Result below reads a result table.
int32_t Mob_ZavGet_cEHwInfoType(int32_t value, char* text) { return CopyEnumText(Get_cEHwInfoType(value), text); }

// Block storage
int32_t Mob_ZavGet_cEeLastErr_m(int32_t value, char* text) { return CopyEnumText(Get_cEeLastErr_m(value), text); }

// Transmit power, receiver and synthesizer calibration
int32_t Mob_ZavGet_ceTemp_m(int32_t value, char* text) { return CopyEnumText(Get_ceTemp_m(value), text); }
int32_t Mob_ZavGet_ct_eVolt_m(int32_t value, char* text) { return CopyEnumText(Get_ct_eVolt_m(value), text); }
// Value 3 reads "undefined!" and 4 on read "not supported"; 0 to 2 are the three mobile systems.
int32_t Mob_ZavGet_cEMobileSystem_m(int32_t value, char* text) { return CopyEnumText(Get_cEMobileSystem_m(value), text); }
int32_t Mob_ZavGet_ceRampType(int32_t value, char* text) { return CopyEnumText(Get_ceRampType(value), text); }
int32_t Mob_ZavGet_ctservModeStates_m(int32_t value, char* text) { return CopyEnumText(Get_ctservModeStates_m(value), text); }
int32_t Mob_ZavGet_cEWhichSynth_m(int32_t value, char* text) { return CopyEnumText(Get_cEWhichSynth_m(value), text); }
int32_t Mob_ZavGet_cELNA_m(int32_t value, char* text) { return CopyEnumText(Get_cELNA_m(value), text); }
// Value 8 reads the named text "FirstInvalidBand"; this table has no "undefined!" entry, so 9 and
// above go straight to "not supported".
int32_t Mob_ZavGet_cBandInfo(int32_t value, char* text) { return CopyEnumText(Get_cBandInfo(value), text); }
int32_t Mob_ZavGet_cBandmode(int32_t value, char* text) { return CopyEnumText(Get_cBandmode(value), text); }
int32_t Mob_ZavGet_cEIP2OnOff(int32_t value, char* text) { return CopyEnumText(Get_cEIP2OnOff(value), text); }

// Peripheral and device tests
int32_t Mob_ZavGet_cEPower_m(int32_t value, char* text) { return CopyEnumText(Get_cEPower_m(value), text); }
int32_t Mob_ZavGet_cEnumChargePin_m(int32_t value, char* text) { return CopyEnumText(Get_cEnumChargePin_m(value), text); }
int32_t Mob_ZavGet_cEDSP1Version_m(int32_t value, char* text) { return CopyEnumText(Get_cEDSP1Version_m(value), text); }
int32_t Mob_ZavGet_cEDSP2Version_m(int32_t value, char* text) { return CopyEnumText(Get_cEDSP2Version_m(value), text); }
int32_t Mob_ZavGet_cECoProType_m(int32_t value, char* text) { return CopyEnumText(Get_cECoProType_m(value), text); }
int32_t Mob_ZavGet_cEDSPMode_m(int32_t value, char* text) { return CopyEnumText(Get_cEDSPMode_m(value), text); }
int32_t Mob_ZavGet_cEIQState(int32_t value, char* text) { return CopyEnumText(Get_cEIQState(value), text); }
int32_t Mob_ZavGet_cEWhichDSPProg(int32_t value, char* text) { return CopyEnumText(Get_cEWhichDSPProg(value), text); }
// The uint16_t value widens to the lookup's int32_t: 0 to 6 name a firmware, 7 reads "undefined!",
// and 8 to 65535 read "not supported".
int32_t Mob_ZavGet_cFirmWareVersion(uint16_t value, char* text) { return CopyEnumText(Get_cFirmWareVersion(value), text); }
int32_t Mob_ZavGet_cEVoiceBand_m(int32_t value, char* text) { return CopyEnumText(Get_cEVoiceBand_m(value), text); }
int32_t Mob_ZavGet_cEMicrophone_m(int32_t value, char* text) { return CopyEnumText(Get_cEMicrophone_m(value), text); }
int32_t Mob_ZavGet_cEMicroAmplification_m(int32_t value, char* text) { return CopyEnumText(Get_cEMicroAmplification_m(value), text); }
int32_t Mob_ZavGet_cESpeaker_m(int32_t value, char* text) { return CopyEnumText(Get_cESpeaker_m(value), text); }
int32_t Mob_ZavGet_cESpeakerAmplification_m(int32_t value, char* text) { return CopyEnumText(Get_cESpeakerAmplification_m(value), text); }
int32_t Mob_ZavGet_cETonArt_m(int32_t value, char* text) { return CopyEnumText(Get_cETonArt_m(value), text); }
int32_t Mob_ZavGet_cETonFolge_m(int32_t value, char* text) { return CopyEnumText(Get_cETonFolge_m(value), text); }
int32_t Mob_ZavGet_cEVolume_m(int32_t value, char* text) { return CopyEnumText(Get_cEVolume_m(value), text); }
int32_t Mob_ZavGet_cENFType_m(int32_t value, char* text) { return CopyEnumText(Get_cENFType_m(value), text); }
int32_t Mob_ZavGet_cEFrequency_m(int32_t value, char* text) { return CopyEnumText(Get_cEFrequency_m(value), text); }
int32_t Mob_ZavGet_cESpeechLocation_m(int32_t value, char* text) { return CopyEnumText(Get_cESpeechLocation_m(value), text); }
int32_t Mob_ZavGet_cEKeyState_m(int32_t value, char* text) { return CopyEnumText(Get_cEKeyState_m(value), text); }
// The uint8_t value covers 0 to 255, while the table names 0 to 36 and holds "undefined!" at 37;
// two display texts occur at two values each, so a text read back does not always give one value.
int32_t Mob_ZavGet_cbQ73DisplayType_m(uint8_t value, char* text) { return CopyEnumText(Get_cbQ73DisplayType_m(value), text); }
int32_t Mob_ZavGet_cEPattern(int32_t value, char* text) { return CopyEnumText(Get_cEPattern(value), text); }
int32_t Mob_ZavGet_ceIsAssembled(int32_t value, char* text) { return CopyEnumText(Get_ceIsAssembled(value), text); }
int32_t Mob_ZavGet_cEIrDALoopType(int32_t value, char* text) { return CopyEnumText(Get_cEIrDALoopType(value), text); }
int32_t Mob_ZavGet_ceI2CMode(int32_t value, char* text) { return CopyEnumText(Get_ceI2CMode(value), text); }
int32_t Mob_ZavGet_cEI2CCommand(int32_t value, char* text) { return CopyEnumText(Get_cEI2CCommand(value), text); }

// Unlike the other getters, takes the kind and the phone's result byte apart; like them, it
// returns 0 whatever the text, since CopyEnumText writes only into a non-null slot and always
// returns 0.
int32_t Mob_ZavGet_cEHwInfoType_Result(int32_t kind, uint8_t result, char* text) {
    // Passes the kind as given, and all range checks happen in Get_cEHwInfoType_Result, so a
    // non-null slot always receives some text.
    return CopyEnumText(Get_cEHwInfoType_Result(kind, result), text);
}

}  // extern "C"
