#pragma once

// What the transmit power operations share: the key of a ramp or key-value table (a mobile
// system or a band) with its trace name and text.

#include "enums/enum_texts.hpp"

#include <cstdint>

namespace halvar {

enum class RampKey : uint8_t { MobileSystem, Band };

// The key's name in the trace lines.
constexpr const char* keyName(RampKey key) { return key == RampKey::Band ? "eBandInfo" : "eMobileSystem"; }

// The key's text: Get_cEMobileSystem_m or Get_cBandInfo.
constexpr const char* keyText(RampKey key, int32_t value) {
    return key == RampKey::Band ? Get_cBandInfo(value) : Get_cEMobileSystem_m(value);
}

}  // namespace halvar
