#pragma once

// Result texts of the reader, bounded to the caller's message buffer.

namespace mapfile {

inline constexpr const char* kModuleName = "Tool_MapFile";

// Replaces the message with the formatted text, cut to fit.
void SetMessage(char* message, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends the formatted text to the message, cut to fit.
void AppendMessage(char* message, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends " (" + path + ")".
void AppendPath(char* message, const char* path);

}  // namespace mapfile
