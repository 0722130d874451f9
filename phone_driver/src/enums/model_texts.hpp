/*
 * Holds the compile-time name tables of the mobile types and hardware projects, and the lookups
 * between a value and its name. kEZavMobileType names each type by its position in the list, while
 * kEHwProject pairs explicit values with names and leaves gaps between them, such as 38 to 64.
 * Get_cEZavMobileType and Get_cEHwProject turn a value into its text, and Get_EZavMobileType scans
 * the type texts for an exact match to go from a name back to a value.
 */
#pragma once

// Names of the phone models: the driver's mobile types (EZavMobileType) and the hardware
// projects (EHwProject) by which phones identify their hardware.

#include <cstdint>
#include <string_view>

#include "enums/enum_table.hpp"
#include "mob_enum.h"

using halvar::enums::EnumTexts;

// A name's position is the value Get_EZavMobileType returns for it, so inserting or reordering an
// entry changes the number of every name after it.
inline constexpr EnumTexts kEZavMobileType({
    "R73", "D73", "W73", "H73N", "J73", "Z73", "GR73", "DR73", "F84PE_YBX", "F84PE_HIT", "F84D",
    "T75", "D84_YBX", "D84_HIT", "W84_YBX", "W84_HIT", "R84_HIT", "V79", "B96KVOREN_HIT",
    "B96KVOREN_YBX", "B96ZVELDA_HIT", "B97KVOREN_HIT", "DR84", "D85_HIT", "VR84", "VR82",
    "B96ZVELDA80_HIT", "B96ZVELDA96_HIT", "B96DZUVET_YBX", "DR516", "B97ZVELDA_HIT",
    "B97DZUVET_YBX", "F84_GVESTRA_TAIWAN", "V91", "B96_Z0", "B96_Z0A", "B96_WEXOLA_HIT",
    "B96_WEXOLA_YBX", "GR73I_LUMEVA", "MURVESSA", "GR84_NOSVIRA", "B96_SORVENTA", "B97_SORVENTA",
    "OSTAVIA", "undefined!"});

// Values without a name inside the table read "undefined!".
inline constexpr EnumTexts<269> kEHwProject({
    {0, "HW_NOT_ALLOWED"},
    {1, "HW_KENNUNG_NO_MMI"},
    {2, "HW_KENNUNG_N41"},
    {3, "HW_KENNUNG_W4CLASSIC"},
    {4, "HW_KENNUNG_PCN4CLASSIC"},
    {5, "HW_KENNUNG_W5"},
    {6, "HW_KENNUNG_PCN5"},
    {7, "HW_KENNUNG_PCS5"},
    {8, "HW_KENNUNG_PCS1900"},
    {9, "HW_KENNUNG_W5_ACTIVE"},
    {10, "HW_KENNUNG_WB41"},
    {11, "HW_KENNUNG_W41_RELAUNCH_1"},
    {12, "HW_KENNUNG_W41_RELAUNCH_2_TCXO"},
    {13, "HW_KENNUNG_W41_RELAUNCH_2_VCXO"},
    {14, "HW_KENNUNG_W41_ACTIVE_RELAUNCH"},
    {15, "HW_KENNUNG_W41_RELAUNCH_2_VCXO_SONY"},
    {16, "HW_KENNUNG_R4X_FAMILY"},
    {17, "HW_KENNUNG_R41"},
    {18, "HW_KENNUNG_R42"},
    {19, "HW_KENNUNG_R43"},
    {20, "HW_KENNUNG_WB41_RELAUNCH"},
    {21, "HW_KENNUNG_R62"},
    {22, "HW_KENNUNG_W62"},
    {23, "HW_KENNUNG_R62_B3"},
    {24, "HW_KENNUNG_R62_V4"},
    {25, "HW_KENNUNG_Q73"},
    {26, "HW_KENNUNG_Q73_A"},
    {27, "HW_KENNUNG_Q73_BC16"},
    {28, "HW_KENNUNG_Q73_BC32"},
    {29, "HW_KENNUNG_R62_V4_NEU"},
    {30, "HW_KENNUNG_H73N"},
    {31, "HW_KENNUNG_J73"},
    {32, "HW_KENNUNG_R62V4_NEU_NEU"},
    {33, "HW_KENNUNG_T75"},
    {34, "HW_KENNUNG_F84_GVESTRA"},
    {35, "HW_KENNUNG_F84_GVESTRA_TAIWAN"},
    {36, "HW_KENNUNG_B96_DZUVET96"},
    {37, "HW_KENNUNG_B96_DZUVET97"},
    {65, "HW_KENNUNG_F84"},
    {66, "HW_KENNUNG_F84_OXULAN"},
    {67, "HW_KENNUNG_F84_OXULAN_BRIGHT"},
    {68, "HW_KENNUNG_F84_OXULAN_DURVIX"},
    {69, "HW_KENNUNG_F84_SUDREL"},
    {70, "HW_KENNUNG_F84_SUDREL_BRIGHT"},
    {71, "HW_KENNUNG_F84_SUDREL_DURVIX"},
    {72, "HW_KENNUNG_F84_OXULAN_TAI"},
    {73, "HW_KENNUNG_F84_OXULAN_TAI_BRIGHT"},
    {74, "HW_KENNUNG_F84_OXULAN_TAI_DURVIX"},
    {75, "HW_KENNUNG_F84_SUDREL_TAI"},
    {76, "HW_KENNUNG_F84_SUDREL_TAI_BRIGHT"},
    {77, "HW_KENNUNG_F84_SUDREL_TAI_DURVIX"},
    {78, "HW_KENNUNG_F84_YOV"},
    {79, "HW_KENNUNG_F84_YOV_TAI"},
    {80, "HW_KENNUNG_F84_NAVRO"},
    {81, "HW_KENNUNG_F84_NAVRO_TAI"},
    {82, "HW_KENNUNG_B96_ZVELDA"},
    {83, "HW_KENNUNG_B96_ZVELDA80"},
    {84, "HW_KENNUNG_B96_ZVELDA96"},
    {85, "HW_KENNUNG_F84_REFRESH"},
    {86, "HW_KENNUNG_B96_SORVENTA"},
    {87, "HW_KENNUNG_B97_SORVENTA"},
    {129, "HW_KENNUNG_D85"},
    {130, "HW_KENNUNG_B96_KVOREN"},
    {131, "HW_KENNUNG_V91_TRASKEL"},
    {192, "HW_KENNUNG_B97_KVOREN"},
    {193, "HW_KENNUNG_B97_ZVELDA"},
    {194, "HW_KENNUNG_B96_Z0"},
    {195, "HW_KENNUNG_B96_Z0A"},
    {196, "HW_KENNUNG_B96_WEXOLA"},
    {257, "HW_KENNUNG_GR73"},
    {258, "HW_KENNUNG_HASMIRA"},
    {259, "HW_KENNUNG_HASMIRA_VR73"},
    {260, "HW_KENNUNG_JVARINA_DR84"},
    {261, "HW_KENNUNG_JVARINA_DR516"},
    {262, "HW_KENNUNG_KOLVIRA_VR84"},
    {263, "HW_KENNUNG_KOLVIRA_VR82"},
    {264, "HW_KENNUNG_LUMEVA_GR73I"},
    {265, "HW_KENNUNG_MURVESSA"},
    {266, "HW_KENNUNG_NOSVIRA_GR84"},
    {267, "HW_KENNUNG_OSTAVIA"},
}, halvar::enums::kUndefined);

// Value to text, indexed straight into the tables; the not-supported and nothing-to-do lines of
// the family frame print their type through this getter.
constexpr const char* Get_cEZavMobileType(int32_t value) { return kEZavMobileType[value]; }
constexpr const char* Get_cEHwProject(int32_t value) { return kEHwProject[value]; }

// The mobile type whose text equals the name exactly, or MOBILE_TYPE_NOT_SET (also for a null name).
constexpr int32_t Get_EZavMobileType(const char* name) {
    // Checked first because constructing a std::string_view from a null char pointer is undefined
    // behaviour.
    if (name == nullptr) return MOBILE_TYPE_NOT_SET;
    // Comparing string_views matches the full length and every character, so a prefix or a
    // different case finds nothing.
    const std::string_view wanted(name);
    const auto texts = kEZavMobileType.texts();
    // Linear scan in list order; the first equal text wins, and its index is the answer, e.g. a
    // name equal to texts()[2] returns 2.
    for (std::size_t value = 0; value < texts.size(); ++value) {
        if (wanted == texts[value]) return static_cast<int32_t>(value);
    }
    // Reached for any name that matches no text, the same answer as for a null name.
    return MOBILE_TYPE_NOT_SET;
}
