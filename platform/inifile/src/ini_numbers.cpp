/*
 * Converts ini value text to and from 32-bit integers and doubles. parseInt scans decimal digits
 * by hand with an int64 accumulator, while parseDouble drops a single leading '+' and hands the
 * rest to the floating-point from_chars in general format. formatInt writes through snprintf, and
 * formatDouble writes through to_chars. Both parsers write the out value only after the whole text
 * has been accepted, so a failed parse leaves the caller's variable as it was.
 */
#include "ini_numbers.hpp"

#include "inifile.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace station::ini {
namespace {

// from_chars takes no leading '+'; a sign followed by another sign is not a number.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5". "+-1" and "++1" keep their '+', so from_chars stops at once and the text
    // is not a number. A lone "+" is kept too, and is refused the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

// Written out rather than with the integer from_chars and to_string, whose function-local
// tables g++ exports from the library as unique symbols whatever the visibility.
int parseInt(std::string_view text, int32_t& value) {
    // The sign is recorded before it is stripped. A bare "-" or "+" leaves the text empty and is
    // refused at the next line.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return INI_ERR_NOT_A_NUMBER;
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (const char c : text) {
        if (c < '0' || c > '9') return INI_ERR_NOT_A_NUMBER;
        magnitude = magnitude * 10 + (c - '0');
        // Clamping at 2^31 keeps the accumulator from overflowing on long digit strings, such as
        // "-99999999999". tooLarge remembers the clamp, so such input is reported as out of range.
        if (magnitude > int64_t{INT32_MAX} + 1) {
            tooLarge = true;
            magnitude = int64_t{INT32_MAX} + 1;
        }
    }
    const int64_t parsed = negative ? -magnitude : magnitude;
    // 2^31 passes only when it is negated: "-2147483648" gives INT32_MIN, while "2147483648" is
    // larger than INT32_MAX and is refused.
    if (tooLarge || parsed > INT32_MAX) return INI_ERR_OUT_OF_RANGE;
    value = static_cast<int32_t>(parsed);
    return INI_OK;
}

int parseDouble(std::string_view text, double& value) {
    text = withoutPlus(text);
    double parsed = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
    // Trailing text such as "3.3V" fails the stop check. So does "0x1p3", because the general
    // format reads only the leading "0".
    if (error == std::errc::invalid_argument || stop != end) return INI_ERR_NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range) return INI_ERR_OUT_OF_RANGE;
    if (!std::isfinite(parsed)) return INI_ERR_NOT_A_NUMBER;  // "inf", "nan"
    value = parsed;
    return INI_OK;
}

std::string formatInt(int32_t value) {
    std::array<char, 16> buffer{};
    // 16 bytes hold the longest output, "-2147483648" (11 characters), plus the NUL.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%" PRId32, value);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

bool formatDouble(double value, std::string& text) {
    if (!std::isfinite(value)) return false;
    std::array<char, 32> buffer{};
    // to_chars without a format gives the shortest text that reads back to the same double. That
    // text always fits in 32 characters.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.assign(buffer.data(), result.ptr);
    return true;
}

}  // namespace station::ini
