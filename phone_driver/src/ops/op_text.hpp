#pragma once

// Helpers of the operations in this folder: bounded texts for trace lines and the one-line
// declaration of operations that pass only the link handle.

#include "frame/driver_op.hpp"
#include "frame/text.hpp"
#include "frame/trace.hpp"

#include <cstddef>
#include <cstring>

namespace halvar {

// Longest text, terminator included, that the outside driver writes into a caller's buffer.
inline constexpr size_t kOutsideTextSize = 84;

// Length to print of a text that may lack its terminator within max characters: use with
// "%.*s" and textOf(text), so a trace line never reads past max.
inline int shownLength(const char* text, size_t max) {
    return static_cast<int>(strnlen(textOf(text), max));
}

// Length to print of a text that the outside driver wrote into a caller's buffer.
inline int outsideTextLength(const char* text) { return shownLength(text, kOutsideTextSize - 1); }

// Length to print of a caller's own text: no more than a trace line holds.
inline int callerTextLength(const char* text) { return shownLength(text, kTraceBufferSize - 1); }

}  // namespace halvar

// An operation that hands the outside function only the link handle and answers with its
// status alone; callText takes the handle, the COM port and the session, answerText the status.
#define HALVAR_LINK_ONLY_OP(name, outside, callText, answerText)                        \
    extern "C" int32_t name(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) { \
        halvar::DriverOp op(instrSession, pszCallerFile, iCallerLine);                          \
        OP_CALL_LINE(op, callText, op.handle(), op.com(), instrSession);                        \
        op.run([](int32_t handle) { return outside(handle); });                         \
        OP_ANSWER_LINE(op, answerText, op.status());                                     \
        return op.status();                                                              \
    }
