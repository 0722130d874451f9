/*
 * Parses decimal integers with saturation at the int32_t range, and reals in the C locale, from
 * text that may be null.
 */
#include "frame/text.hpp"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace halvar {

int32_t readNumber(const char* text) {
    const char* p = textOf(text);
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // limit is INT32_MAX + 1, so "-2147483648" gives INT32_MIN, while "3000000000" stops at limit
    // and gives 2147483647.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit) value = limit;
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(value < limit ? value : limit - 1);
}

double readReal(const char* text) {
    // Made on the first call only; with the C locale, '.' is always the decimal point.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(textOf(text), nullptr, cLocale);
}

}  // namespace halvar
