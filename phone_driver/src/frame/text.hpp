#pragma once

// Bounded text helpers: every write stays inside the destination and leaves it terminated.

#include <cstdarg>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstring>

#define HALVAR_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

namespace halvar {

// A null text reads as an empty one.
inline const char* textOf(const char* text) { return text != nullptr ? text : ""; }

// The value behind p, or a zero value when p is null (for trace lines of unusable outputs).
template <class T>
T valueAt(const T* p) {
    return p != nullptr ? *p : T{};
}

inline void copyText(char* dst, size_t size, const char* src) {
    if (dst == nullptr || size == 0) return;
    const size_t n = strnlen(textOf(src), size - 1);
    std::memcpy(dst, textOf(src), n);
    dst[n] = '\0';
}

// Formats at the end of the text in dst; returns the new length (at most size - 1).
HALVAR_PRINTF(4, 0)
inline size_t vappendFormat(char* dst, size_t size, size_t used, const char* fmt, va_list args) {
    if (used >= size) return used;
    const int n = std::vsnprintf(dst + used, size - used, fmt, args);
    if (n < 0) {
        dst[used] = '\0';
        return used;
    }
    const size_t added = static_cast<size_t>(n);
    return used + (added < size - used ? added : size - used - 1);
}

HALVAR_PRINTF(4, 5)
inline size_t appendFormat(char* dst, size_t size, size_t used, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    used = vappendFormat(dst, size, used, fmt, args);
    va_end(args);
    return used;
}

HALVAR_PRINTF(3, 4)
inline size_t format(char* dst, size_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const size_t used = vappendFormat(dst, size, 0, fmt, args);
    va_end(args);
    return used;
}

// Reads a decimal number as atoi does (blanks, sign, digits), saturating at the int32_t
// range instead of overflowing.
int32_t readNumber(const char* text);

// Reads a floating-point number as atof does, whatever the process's locale.
double readReal(const char* text);

}  // namespace halvar
