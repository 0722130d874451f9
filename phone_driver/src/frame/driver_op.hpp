#pragma once

// The operation frame: what every driver operation shares.
//
// How to declare an operation
// ---------------------------
// An operation states only what is its own: its call line, its one outside call, its
// answer line and its dumps. The frame does the rest: session lookup (a failed lookup
// makes every later step do nothing and the operation return the lookup's status
// untraced), the trace-level tests, the link test, turning a false outside answer into
// MOB_ERR_LIBRARY, the "(SUCCESS)"/"(ERROR)" form and the error detail at level 4.
//
//   extern "C" int32_t _Mob_WComSetTimeOut(int32_t instrSession, uint32_t dwTimeOutConstant,
//                                          const char* pszCallerFile, int32_t iCallerLine) {
//       DriverOp op(instrSession, pszCallerFile, iCallerLine);
//       OP_CALL_LINE(op, "Mob_WComSetTimeOut( Handle=%d(COM%d), dwTimeOutConstant=%dms ) Sess=%d",
//                    op.handle(), op.com(), dwTimeOutConstant, instrSession);
//       op.run([&](int32_t handle) { return WComSetTimeOut(handle, dwTimeOutConstant); });
//       OP_ANSWER_LINE(op, "Mob_WComSetTimeOut() = %#0x", op.status());
//       return op.status();
//   }
//
// A macro may make a statement (a trace line) or a table row, never a family of functions:
// every exported operation stands in the source as a function under its own full name, so
// that git grep finds it and a debugger steps through it. Operations that share a shape share
// a template or helper function and pass what differs as arguments, the name included, with
// formats that the compiler still checks: "Mob_WRead%sBlock( Handle=%d(COM%d), ..." with the
// area's name as the %s (see linkOnlyOperation in ops/op_text.hpp, BlockArea in
// ops/storage_blocks.cpp). The export is then one short function:
//
//   extern "C" int32_t _Mob_WPingMobile(int32_t instrSession, const char* pszCallerFile,
//                                       int32_t iCallerLine) {
//       return linkOnlyOperation("Mob_WPingMobile", WPingMobile, instrSession, pszCallerFile,
//                                iCallerLine);
//   }
//
// - Line macros (OP_CALL_LINE, OP_ANSWER_LINE at level 1; OP_INFO_AT_LINE, OP_INFO_LINE at
//   a level you give, 0 = always) take printf formats that the compiler checks; their
//   arguments are evaluated only when the line is written, so enumeration texts
//   (Get_c..._m from "enums/enum_texts.hpp") cost nothing below the level. Pass
//   op.status() where the answer shows the status. Values are read when the macro runs:
//   put the answer after run() and it shows the outputs as the call left them.
// - Output values in answer lines: read them with valueAt(p) and texts with textOf(s), so a
//   null pointer prints 0 or "" instead of crashing.
// - Dumps: op.dump(count, data, "name") writes at level 3; call it before run() for inputs
//   and after the answer line for outputs.
// - A pointer the outside call would use: op.require(p != nullptr) before run(). When it is
//   null there is no outside call and the status is MOB_ERR_LIBRARY, traced like a closed
//   link.
// Variants:
// - No session: DriverOp op(kNoSession, file, line); no lookup, no link test, the trace
//   level in force; the outside lambda takes no handle.
// - Other result rules: op.run(call, judge) with judge(result) -> true on success; e.g.
//   [&](uint16_t done) { return done == unAnzahlBytes; } for byte counts, or ignoreResult.
//   run() returns the outside result (a zero value when no call was made), so a
//   value-returning operation returns that instead of op.status().
// - Preconditions tested before the lookup, refused untraced with MOB_ERR_LIBRARY:
//   DriverOp op(instrSession, file, line, pState != nullptr).
// - Anything unusual (an early return without an answer line, a record rewrite): use
//   op.ok(), op.setStatus() and the accessors and write the steps out.

#include "frame/driver_state.hpp"
#include "frame/session_table.hpp"
#include "frame/text.hpp"
#include "frame/trace.hpp"
#include "halvar_frame.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace halvar {

struct NoSession {};
inline constexpr NoSession kNoSession{};

// Judge for outside calls whose result is not looked at.
inline constexpr auto ignoreResult = [](auto) { return true; };

class DriverOp {
public:
    // Session-bound: looks the session up and loads its trace level.
    DriverOp(int32_t instrSession, const char* callerFile, int32_t callerLine,
             bool preconditionsHold = true) noexcept
        : session_(instrSession), file_(callerFile), line_(callerLine), bound_(true) {
        if (!preconditionsHold) {
            refuse(MOB_ERR_LIBRARY);
            return;
        }
        const MobSessionRecord* record = findSession(instrSession);
        if (record == nullptr) {
            refuse(isInvalidSession(instrSession) ? MOB_ERR_SESSION_INVALID : MOB_ERR_SESSION_UNKNOWN);
            return;
        }
        iTraceLev = record->traceLevel;
        instrId_ = record->instrId;
        handle_ = record->linkHandle;
        comPort_ = record->comPort;
    }

    // Without a session: runs at the trace level in force.
    DriverOp(NoSession, const char* callerFile, int32_t callerLine,
             bool preconditionsHold = true) noexcept
        : file_(callerFile), line_(callerLine), bound_(false) {
        if (!preconditionsHold) refuse(MOB_ERR_LIBRARY);
    }

    DriverOp(const DriverOp&) = delete;
    DriverOp& operator=(const DriverOp&) = delete;

    // False after a failed lookup or precondition: every step does nothing.
    bool ok() const { return ok_; }
    bool traces(int32_t level) const { return ok_ && iTraceLev >= level; }

    int32_t status() const { return status_; }
    void setStatus(int32_t status) { status_ = status; }

    int32_t session() const { return session_; }
    int32_t instrId() const { return instrId_; }
    int32_t handle() const { return handle_; }
    int32_t comPort() const { return comPort_; }       // counted from 0
    int32_t com() const { return comPort_ + 1; }       // as trace lines show it
    bool linkOpen() const { return handle_ != -1; }
    const char* callerFile() const { return file_; }
    int32_t callerLine() const { return line_; }

    // A pointer or value the outside call needs: when it does not hold, no call is made.
    void require(bool holds) {
        if (!holds) blocked_ = true;
    }

    // The one outside call; a zero result gives MOB_ERR_LIBRARY.
    template <class Call>
    auto run(Call&& call) {
        return run(std::forward<Call>(call), [](auto result) { return result != 0; });
    }

    // The one outside call, judged by judge(result) -> true on success.
    template <class Call, class Judge>
    auto run(Call&& call, Judge&& judge) {
        using Result = decltype(invoke(call));
        if (!ok_) return Result{};
        if (blocked_ || (bound_ && handle_ == -1)) {
            status_ = MOB_ERR_LIBRARY;
            return Result{};
        }
        Result result = invoke(call);
        if (!judge(result)) status_ = MOB_ERR_LIBRARY;
        return result;
    }

    // Array dumps at trace level 3 and above.
    void dump(uint32_t count, const uint8_t* data, const char* name) const {
        if (traces(TRACE_LEVEL_DUMPS)) Mob_TraceByteArray(count, data, name);
    }
    void dump(uint32_t count, const uint16_t* data, const char* name) const {
        if (traces(TRACE_LEVEL_DUMPS)) Mob_TraceWordArray(count, data, name);
    }
    void dump(uint32_t count, const int32_t* data, const char* name) const {
        if (traces(TRACE_LEVEL_DUMPS)) Mob_TraceIntArray(count, data, name);
    }
    void dump(uint32_t count, const double* data, const char* name) const {
        if (traces(TRACE_LEVEL_DUMPS)) Mob_TraceDoubleArray(count, data, name);
    }

private:
    void refuse(int32_t status) {
        ok_ = false;
        status_ = status;
    }

    template <class Call>
    decltype(auto) invoke(Call& call) {
        if constexpr (std::is_invocable_v<Call&, int32_t>) {
            return call(handle_);
        } else {
            return call();
        }
    }

    int32_t status_ = 0;
    int32_t session_ = 0;
    int32_t instrId_ = 0;
    int32_t handle_ = -1;
    int32_t comPort_ = 0;
    const char* file_;
    int32_t line_;
    bool bound_;
    bool ok_ = true;
    bool blocked_ = false;
};

// Line writers behind the OP_..._LINE macros, which make the level test. They take the
// operation's parts rather than the operation, so that it can stay in registers.
void writeOpCallLine(const char* callerFile, int32_t callerLine, const char* fmt, ...)
    HALVAR_PRINTF(3, 4);
void writeOpAnswerLine(int32_t status, const char* fmt, ...) HALVAR_PRINTF(2, 3);
void writeOpInfoAtLine(const char* callerFile, int32_t callerLine, const char* fmt, ...)
    HALVAR_PRINTF(3, 4);
void writeOpInfoLine(const char* fmt, ...) HALVAR_PRINTF(1, 2);

}  // namespace halvar

#define OP_CALL_LINE(op, ...)                                                            \
    do {                                                                                 \
        if ((op).traces(TRACE_LEVEL_CALLS))                                              \
            ::halvar::writeOpCallLine((op).callerFile(), (op).callerLine(), __VA_ARGS__); \
    } while (0)

#define OP_ANSWER_LINE(op, ...)                                                           \
    do {                                                                                  \
        if ((op).traces(TRACE_LEVEL_CALLS)) ::halvar::writeOpAnswerLine((op).status(), __VA_ARGS__); \
    } while (0)

#define OP_INFO_AT_LINE(op, level, ...)                                                    \
    do {                                                                                   \
        if ((op).traces(level))                                                            \
            ::halvar::writeOpInfoAtLine((op).callerFile(), (op).callerLine(), __VA_ARGS__); \
    } while (0)

#define OP_INFO_LINE(op, level, ...)                                  \
    do {                                                              \
        if ((op).traces(level)) ::halvar::writeOpInfoLine(__VA_ARGS__); \
    } while (0)

// Call and answer lines at a level of the operation's own, such as TRACE_LEVEL_DISPATCH for
// operations that read the current mobile type and pass the work on.
#define OP_CALL_LINE_AT(op, level, ...)                                                  \
    do {                                                                                 \
        if ((op).traces(level))                                                          \
            ::halvar::writeOpCallLine((op).callerFile(), (op).callerLine(), __VA_ARGS__); \
    } while (0)

#define OP_ANSWER_LINE_AT(op, level, ...)                                                 \
    do {                                                                                  \
        if ((op).traces(level)) ::halvar::writeOpAnswerLine((op).status(), __VA_ARGS__); \
    } while (0)
