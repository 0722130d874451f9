/*
 * Formats texts into the caller's buffer of QUILLET_MESSAGE_SIZE bytes: say and sayPlain write the
 * prefix with snprintf and append formats the rest behind it, while storeError copies the store's
 * last error in place of both.
 */
#include "message.hpp"

#include "quillet.h"
#include "storvik_store.h"

#include <cstdarg>
#include <cstdio>

namespace quillet {

namespace {

// Formats the text behind a prefix that already stands in the buffer.
void append(char* buffer, int used, const char* format, va_list args) __attribute__((format(printf, 3, 0)));
void append(char* buffer, int used, const char* format, va_list args) {
    // snprintf returns the prefix's full length; when that is negative or fills the buffer, the
    // truncated prefix stays as the whole text.
    if (used < 0 || used >= QUILLET_MESSAGE_SIZE) return;
    std::vsnprintf(buffer + used, static_cast<size_t>(QUILLET_MESSAGE_SIZE - used), format, args);
}

}  // namespace

void Message::say(const char* label, const char* format, ...) {
    const int used = std::snprintf(buffer_, QUILLET_MESSAGE_SIZE, "%s: %s ", module_, label);
    va_list args;
    va_start(args, format);
    append(buffer_, used, format, args);
    va_end(args);
}

void Message::sayPlain(const char* format, ...) {
    const int used = std::snprintf(buffer_, QUILLET_MESSAGE_SIZE, "%s: ", module_);
    va_list args;
    va_start(args, format);
    append(buffer_, used, format, args);
    va_end(args);
}

void Message::storeError() { AllGet_LastErrorMsg(buffer_, QUILLET_MESSAGE_SIZE); }

}  // namespace quillet
