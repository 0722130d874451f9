#include "frame/driver_op.hpp"

#include <cstdarg>

namespace halvar {
namespace {

void formatText(const char* fmt, va_list args) { vappendFormat(cTrcBuf, sizeof cTrcBuf, 0, fmt, args); }

}  // namespace

void DriverOp::callLine(const char* fmt, ...) const {
    va_list args;
    va_start(args, fmt);
    formatText(fmt, args);
    va_end(args);
    writeCallLine(cTrcBuf, file_, line_);
}

void DriverOp::answerLine(const char* fmt, ...) const {
    va_list args;
    va_start(args, fmt);
    formatText(fmt, args);
    va_end(args);
    writeAnswerLine(cTrcBuf, status_);
}

void DriverOp::infoAtLine(const char* fmt, ...) const {
    va_list args;
    va_start(args, fmt);
    formatText(fmt, args);
    va_end(args);
    writeInfoAtLine(cTrcBuf, file_, line_);
}

void DriverOp::infoLine(const char* fmt, ...) const {
    va_list args;
    va_start(args, fmt);
    formatText(fmt, args);
    va_end(args);
    writeInfoLine(cTrcBuf);
}

}  // namespace halvar
