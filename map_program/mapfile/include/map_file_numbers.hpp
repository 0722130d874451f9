#pragma once

// How the numbers of a map file are read.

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

// The hexadecimal digits that follow a "0x" (none gives 0). Saturates at 2147483647.
int32_t ParseHexDigits(std::string_view digits);

}  // namespace mapfile
