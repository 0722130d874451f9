#pragma once

// Trace lines of the driver. An operation formats its own text into the text buffer and
// hands it to one of the writers below, which put it into the form of its kind and pass
// it to the trace log. A line longer than the trace log accepts is cut to fit and ends in
// "...", so that no cut number reads as a whole one.

#include <cstddef>
#include <cstdint>

namespace halvar {

inline constexpr size_t kTraceBufferSize = 512;

// The operation's own text of the line being built.
extern char cTrcBuf[kTraceBufferSize];

// "(3C)    %s in File \"%s\" Line %d"
void writeCallLine(const char* text, const char* callerFile, int32_t callerLine);
// "(3I)      %s in File \"%s\" Line %d"
void writeInfoAtLine(const char* text, const char* callerFile, int32_t callerLine);
// "(3A)    %s (SUCCESS)" or "(3A)E   %s (ERROR)", and after an error at trace level 4 or
// more the outside driver's error text and code.
void writeAnswerLine(const char* text, int32_t status);
// "(3I)      %s"
void writeInfoLine(const char* text);

}  // namespace halvar
