#pragma once

// Shared by the device operations' tests: whole trace lines as the caller "main" at line 7
// writes them, and the simulated phone's device state.

#include "kestrun_model.hpp"

#include <cstdint>
#include <string>

namespace halvar::test {

inline constexpr const char kFile[] = "main";
inline constexpr int32_t kLine = 7;

inline std::string callLine(const std::string& text) {
    return "(3C)    " + text + " in File \"main\" Line 7";
}
inline std::string successLine(const std::string& text) { return "(3A)    " + text + " (SUCCESS)"; }
inline std::string errorLine(const std::string& text) { return "(3A)E   " + text + " (ERROR)"; }
inline std::string infoAtLine(const std::string& text) {
    return "(3I)      " + text + " in File \"main\" Line 7";
}
inline std::string infoLine(const std::string& text) { return "(3I)      " + text; }

inline kestrun::DevicesState& phoneDevices() { return kestrun::phone().devices; }

}  // namespace halvar::test
