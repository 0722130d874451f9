#pragma once

// What the transmit power operations share: the key of a ramp or key-value table (a mobile
// system or a band) with its trace name and text, and the shape of the one-word settings.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"

#include <cstdint>

namespace halvar {

enum class RampKey : uint8_t { MobileSystem, Band };

// The key's name in the trace lines.
constexpr const char* keyName(RampKey key) { return key == RampKey::Band ? "eBandInfo" : "eMobileSystem"; }

// The key's text: Get_cEMobileSystem_m or Get_cBandInfo.
constexpr const char* keyText(RampKey key, int32_t value) {
    return key == RampKey::Band ? Get_cBandInfo(value) : Get_cEMobileSystem_m(value);
}

// An operation that hands the phone one 16-bit value and answers with its status alone:
// "<name>( Handle=%d(COM%d), <label>=%d ) Sess=%d" and "<name>() = %#0x". Session 0 is refused.
inline int32_t oneWordSetting(const char* name, const char* label, int32_t (*outside)(int32_t, uint16_t),
                              int32_t instrSession, uint16_t value, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s=%d ) Sess=%d", name, op.handle(), op.com(), label, value, instrSession);
    op.run([&](int32_t handle) { return outside(handle, value); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace halvar
