/*
 * Keeps the last broken precondition and reports it on stderr in the C library's assert wording,
 * without ending the process. It also writes formatted call, answer and info trace lines, each
 * through the one shared cTrcBuf.
 */
#include "frame/driver_op.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace halvar {

namespace {
// Only the latest report is kept; each new one overwrites it.
BrokenPrecondition brokenPrecondition;
}

const BrokenPrecondition& lastBrokenPrecondition() { return brokenPrecondition; }

void reportBrokenPrecondition(const Precondition& broken, const char* module) {
    brokenPrecondition = BrokenPrecondition{broken.text, module, broken.line};
    // As the C library words a failed assert(), which would end the process here.
    const char* program = textOf(program_invocation_short_name);
    // The ": " separator is printed only when the program name is non-empty.
    std::fprintf(stderr, "%s%s%s:%d: Assertion `%s' failed.\n", program, *program != '\0' ? ": " : "",
                 textOf(module), broken.line, textOf(broken.text));
    std::fflush(stderr);
}

void writeOpCallLine(const char* callerFile, int32_t callerLine, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // All four writers format into the shared cTrcBuf, so a line must be written out before the
    // next one is formatted.
    vappendFormat(cTrcBuf, sizeof cTrcBuf, 0, fmt, args);
    va_end(args);
    writeCallLine(cTrcBuf, callerFile, callerLine);
}

void writeOpAnswerLine(int32_t status, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendFormat(cTrcBuf, sizeof cTrcBuf, 0, fmt, args);
    va_end(args);
    writeAnswerLine(cTrcBuf, status);
}

void writeOpInfoAtLine(const char* callerFile, int32_t callerLine, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendFormat(cTrcBuf, sizeof cTrcBuf, 0, fmt, args);
    va_end(args);
    writeInfoAtLine(cTrcBuf, callerFile, callerLine);
}

void writeOpInfoLine(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendFormat(cTrcBuf, sizeof cTrcBuf, 0, fmt, args);
    va_end(args);
    writeInfoLine(cTrcBuf);
}

}  // namespace halvar
