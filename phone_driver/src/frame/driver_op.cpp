#include "frame/driver_op.hpp"

#include <cstdarg>

namespace halvar {

namespace {
BrokenPrecondition brokenPrecondition;
}

const BrokenPrecondition& lastBrokenPrecondition() { return brokenPrecondition; }

void reportBrokenPrecondition(const Precondition& broken) {
    brokenPrecondition = BrokenPrecondition{broken.text, kOperationsModule, broken.line};
}

void writeOpCallLine(const char* callerFile, int32_t callerLine, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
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
