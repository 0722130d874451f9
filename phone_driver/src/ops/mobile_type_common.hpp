#pragma once

// What the mobile-type operations share: the source names under which they call other
// driver operations (the called operations show them as their caller's file in trace
// lines) and mobile types by name.

#include "enums/model_texts.hpp"

#include <cstdint>

namespace halvar {

// The current type, the station ini look-ups and the type-dependent identity reads.
inline constexpr const char kMobileTypeModule[] = "mob_fctsZavY73";
// The hardware-project identification.
inline constexpr const char kIdentificationModule[] = "mob_fctsZavY84";

// The mobile type of a name, checked when the code is compiled.
consteval int32_t mobileType(const char* name) {
    const int32_t value = Get_EZavMobileType(name);
    if (value == MOBILE_TYPE_NOT_SET) throw "no mobile type of that name";
    return value;
}

}  // namespace halvar
