// Exported getters of the mobile-type and hardware-project names.

#include "mob_enum.h"

#include "enums/model_texts.hpp"

using halvar::enums::CopyEnumText;

extern "C" {

// Copies the text that Get_cEZavMobileType gives for value into the caller's text buffer and
// returns CopyEnumText's result.
int32_t Mob_ZavGet_cEZavMobileType(int32_t value, char* text) { return CopyEnumText(Get_cEZavMobileType(value), text); }
int32_t Mob_ZavGet_cEHwProject(int32_t value, char* text) { return CopyEnumText(Get_cEHwProject(value), text); }

// The found value is stored even when no name matched (MOBILE_TYPE_NOT_SET); a null mobileType
// still returns the -1/0 answer.
int32_t Mob_ZavGet_EZavMobileType(const char* name, int32_t* mobileType) {
    const int32_t found = Get_EZavMobileType(name);
    if (mobileType != nullptr) *mobileType = found;
    return found == MOBILE_TYPE_NOT_SET ? -1 : 0;
}

}  // extern "C"
