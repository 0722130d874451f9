#include "ini_numbers.hpp"

#include "inifile.h"

#include <array>
#include <charconv>
#include <cmath>

namespace station::ini {
namespace {

// from_chars takes no leading '+'; a sign followed by another sign is not a number.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename Number, typename... Format>
int parseNumber(std::string_view text, Number& value, Format... format) {
    text = withoutPlus(text);
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed, format...);
    if (error == std::errc::invalid_argument || stop != end) return INI_ERR_NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range) return INI_ERR_OUT_OF_RANGE;
    value = parsed;
    return INI_OK;
}

}  // namespace

int parseInt(std::string_view text, int32_t& value) { return parseNumber(text, value); }

int parseDouble(std::string_view text, double& value) {
    double parsed = 0.0;
    const int status = parseNumber(text, parsed, std::chars_format::general);
    if (status != INI_OK) return status;
    if (!std::isfinite(parsed)) return INI_ERR_NOT_A_NUMBER;  // "inf", "nan"
    value = parsed;
    return INI_OK;
}

std::string formatInt(int32_t value) { return std::to_string(value); }

bool formatDouble(double value, std::string& text) {
    if (!std::isfinite(value)) return false;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.assign(buffer.data(), result.ptr);
    return true;
}

}  // namespace station::ini
