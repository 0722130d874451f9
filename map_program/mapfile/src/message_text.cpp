/*
 * Formats the reader's result texts into a caller buffer of kMessageSize characters, replacing it
 * or appending to it, with each write bounded by vsnprintf to that size.
 */
#include "message_text.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "map_file_reader.hpp"

namespace mapfile {

void SetMessage(char* message, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, kMessageSize, format, args);
    va_end(args);
}

void AppendMessage(char* message, const char* format, ...) {
    // strnlen stops at kMessageSize - 1, and the '\0' written there ends an unterminated buffer,
    // so the append starts inside the buffer with room left.
    const size_t length = strnlen(message, kMessageSize - 1);
    message[length] = '\0';
    va_list args;
    va_start(args, format);
    std::vsnprintf(message + length, kMessageSize - length, format, args);
    va_end(args);
}

void AppendPath(char* message, const char* path) { AppendMessage(message, " (%s)", path); }

}  // namespace mapfile
