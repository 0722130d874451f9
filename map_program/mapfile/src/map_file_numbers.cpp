/*
 * Turns the number text of a map file into 32-bit values: key values are hexadecimal after "0x" or
 * else signed decimal, block numbers are signed decimal after blanks, and both decimal paths share
 * one reader that clamps at the int32 limits instead of overflowing.
 */
#include "map_file_numbers.hpp"

#include <limits>

namespace mapfile {

namespace {

constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();


bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Decimal digits with an optional sign in front, saturating.
int32_t ParseSignedDecimal(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Held in 64 bits so the negative bound 2147483648 fits: "-3000000000" is clamped to it and
    // gives -2147483648, while a sign with no digits gives 0.
    const int64_t limit = negative ? -kMin : kMax;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (magnitude < limit) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > limit) magnitude = limit;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

int32_t ParseKeyNumber(std::string_view value) {
    // Example: "007" reads as 7, and "00x1F" becomes "0x1F" and reads as 31.
    while (value.size() >= 2 && value[0] == '0' && value[1] == '0') {
        value.remove_prefix(1);
    }
    if (value.starts_with("0x")) {
        return ParseHexDigits(value.substr(2));
    }
    return ParseSignedDecimal(value);
}

int32_t ParseBlockNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return ParseSignedDecimal(text.substr(i));
}

}  // namespace mapfile
