#pragma once

// Helpers of the operations in this folder: bounded texts for trace lines and the shared
// bodies of operations that pass only the link handle, or it and one value.

#include "frame/driver_op.hpp"
#include "frame/text.hpp"
#include "frame/trace.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace halvar {

// Longest text, terminator included, that the outside driver writes into a caller's buffer.
inline constexpr size_t kOutsideTextSize = 84;

// A caller's or the outside driver's text for a trace line; "(null)" stands for none.
inline const char* shownText(const char* text) { return text != nullptr ? text : "(null)"; }

// The first of count bytes for an answer line; 0 when there is none to read.
inline unsigned firstByte(const uint8_t* data, uint32_t count) {
    return data != nullptr && count > 0 ? data[0] : 0u;
}

// Length to print of a text that may lack its terminator within max characters: use with
// "%.*s" and textOf(text), so a trace line never reads past max.
inline int shownLength(const char* text, size_t max) {
    return static_cast<int>(strnlen(textOf(text), max));
}

// Length to print of a text that the outside driver wrote into a caller's buffer.
inline int outsideTextLength(const char* text) { return shownLength(text, kOutsideTextSize - 1); }

// Length to print of a caller's own text: no more than a trace line holds.
inline int callerTextLength(const char* text) { return shownLength(text, kTraceBufferSize - 1); }

// Length to print of a caller's text that a size bounds when it is above 0 (the text need not
// end within it), or its terminator when not.
inline int boundedTextLength(const char* text, int32_t size) {
    const size_t max = kTraceBufferSize - 1;
    return shownLength(text, size > 0 && static_cast<size_t>(size) < max ? static_cast<size_t>(size) : max);
}

// How an operation that passes only the link handle spaces its two lines: "<name>( Handle=
// %d(COM%d) ) Sess=%d" and "<name>() = %#0x" as a rule; a few leave out the blank before the
// call line's closing bracket or put one between the answer's brackets.
enum class LinkOnlyLines { Standard, TightCall, SpacedAnswer };

// Whether an operation refuses session 0 before the lookup, and the text that names the rule
// when it is broken: Positive "instrSession > 0", NotZero "instrSession != 0"; where is the
// operation's line that the report of a broken rule gives.
enum class SessionRule { LookedUp, Positive, NotZero };

inline Precondition sessionPrecondition(SessionRule rule, int32_t instrSession,
                                       int32_t where = __builtin_LINE()) {
    return {rule == SessionRule::LookedUp || instrSession != 0,
            rule == SessionRule::NotZero ? "instrSession != 0" : "instrSession > 0", where};
}

// An operation that hands the outside function only the link handle and answers with its
// status alone. name is the operation's name as the lines show it ("Mob_WPingMobile"); a
// broken session rule is reported with the line of the operation that calls this.
template <class Outside>
int32_t linkOnlyOperation(const char* name, Outside outside, int32_t instrSession,
                          const char* pszCallerFile, int32_t iCallerLine,
                          LinkOnlyLines lines = LinkOnlyLines::Standard,
                          SessionRule session = SessionRule::LookedUp, int32_t where = __builtin_LINE()) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionPrecondition(session, instrSession, where)});
    if (lines == LinkOnlyLines::TightCall) {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d)) Sess=%d", name, op.handle(), op.com(), instrSession);
    } else {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d) ) Sess=%d", name, op.handle(), op.com(), instrSession);
    }
    op.run([&](int32_t handle) { return outside(handle); });
    if (lines == LinkOnlyLines::SpacedAnswer) {
        OP_ANSWER_LINE(op, "%s( ) = %#0x", name, op.status());
    } else {
        OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    }
    return op.status();
}

// An operation that hands the outside function one small value after the link handle and
// answers with its status alone: "<name>( Handle=%d(COM%d), <parameter>=%d ) Sess=%d" and
// "<name>() = %#0x".
template <class Outside, class Value>
int32_t oneValueOperation(const char* name, const char* parameter, Outside outside, int32_t instrSession,
                          Value value, const char* pszCallerFile, int32_t iCallerLine,
                          SessionRule session = SessionRule::LookedUp, int32_t where = __builtin_LINE()) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionPrecondition(session, instrSession, where)});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s=%d ) Sess=%d", name, op.handle(), op.com(), parameter,
                 static_cast<int>(value), instrSession);
    op.run([&](int32_t handle) { return outside(handle, value); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace halvar
