#pragma once

// How the numbers of a map file are read.

#include <array>
#include <cstdint>
#include <string_view>

namespace mapfile {

// A key's value, from its first character ('-', '+' or a digit): while it starts with two
// zeros the first is dropped; "0x" then makes it hexadecimal (digits only, no sign), else it
// is decimal with an optional sign. Reading stops at the first character that does not
// belong to the number; the result saturates at the limits of a signed 32-bit value.
int32_t ParseKeyNumber(std::string_view value);

// The number of a block line, from the text behind its "[": leading blanks and a sign are
// allowed, reading stops at the first other character, no digit gives 0. Saturates.
int32_t ParseBlockNumber(std::string_view text);

namespace detail {
// The value of each character as a hexadecimal digit, -1 for the others.
inline constexpr auto kHexDigits = [] {
    std::array<int8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = c >= '0' && c <= '9'   ? static_cast<int8_t>(c - '0')
                   : c >= 'a' && c <= 'f' ? static_cast<int8_t>(c - 'a' + 10)
                   : c >= 'A' && c <= 'F' ? static_cast<int8_t>(c - 'A' + 10)
                                          : int8_t{-1};
    }
    return table;
}();
}  // namespace detail

// The hexadecimal digits that follow a "0x" (none gives 0). Saturates at 2147483647.
// Inline: it reads every data value of a map file.
inline int32_t ParseHexDigits(std::string_view digits) {
    constexpr int64_t kMax = INT32_MAX;
    int64_t value = 0;
    for (char c : digits) {
        const int digit = detail::kHexDigits[static_cast<unsigned char>(c)];
        if (digit < 0) break;
        if (value <= kMax) value = value * 16 + digit;
    }
    return static_cast<int32_t>(value > kMax ? kMax : value);
}

}  // namespace mapfile
