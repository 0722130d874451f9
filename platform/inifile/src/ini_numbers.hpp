#pragma once

// Numbers in ini values: decimal integers and doubles in C notation, independent of the
// locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace station::ini {

// INI_OK with value set, INI_ERR_NOT_A_NUMBER or INI_ERR_OUT_OF_RANGE (value unchanged).
int parseInt(std::string_view text, int32_t& value);
int parseDouble(std::string_view text, double& value);

std::string formatInt(int32_t value);

// The shortest text that reads back as value; false for infinities and NaN.
bool formatDouble(double value, std::string& text);

}  // namespace station::ini
