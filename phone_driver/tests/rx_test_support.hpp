#pragma once

// Shared by the receiver calibration tests: whole trace lines as the caller "main" at line 7
// writes them, and the simulated phone's receiver calibration state.

#include "driver_fixture.hpp"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstdint>
#include <string>

namespace halvar::test {

inline constexpr const char kRxFile[] = "main";
inline constexpr int32_t kRxLine = 7;

inline std::string rxCallLine(const std::string& text) { return callLineAt(text, kRxLine); }

inline kestrun::RxCalibrationState& phoneRx() { return kestrun::phone().rxCalibration; }

}  // namespace halvar::test
