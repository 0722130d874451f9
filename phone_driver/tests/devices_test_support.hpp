#pragma once

// Shared by the device operations' tests (and the peripheral and receiver calibration tests,
// which call from the same line): whole trace lines as the caller kFile at line 7 writes them,
// and the simulated phone's device state.

#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstdint>
#include <string>

namespace halvar::test {

inline constexpr int32_t kLine = 7;

inline std::string callLine(const std::string& text) { return callLineAt(text, kLine); }
inline std::string infoAtLine(const std::string& text) { return infoLineAt(text, kLine); }

inline kestrun::DevicesState& phoneDevices() { return kestrun::phone().devices; }

}  // namespace halvar::test
