#pragma once

// Shared by the peripheral operations' tests: whole trace lines as the caller "main" at line
// 7 writes them, the simulated phone's peripherals, and the simulated phone's last error.

#include "driver_fixture.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstdint>
#include <string>

namespace halvar::test {

inline constexpr const char kFile[] = "main";
inline constexpr int32_t kLine = 7;

inline std::string callLine(const std::string& text) { return callLineAt(text, kLine); }
inline std::string infoAtLine(const std::string& text) { return infoLineAt(text, kLine); }

inline kestrun::PeripheralsState& peripherals() { return kestrun::phone().peripherals; }

// The error number that the simulated phone reported last.
inline uint32_t lastPhoneError() { return WComGetLastError(); }

}  // namespace halvar::test
