#pragma once

// The operation frame: what every driver operation shares. The steps to add an operation
// (header, contract row, tests) are in phone_driver/README.md.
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
// - Trace cost: the first level test that passes (op.traces, behind the line macros and
//   op.dump) asks the trace log whether its session has an output at all, once per
//   operation; with none, no line is built and no error detail fetched, at any level.
// Variants (each shown in frame_tests/frame_variants_test.cpp):
// - No session: DriverOp op(kNoSession, file, line[, preconditions[, module]]); no lookup, no
//   link test, the trace level in force; the outside lambda takes no handle.
// - Other result rules: op.run(call, judge) with judge(result) -> true on success; e.g.
//   [&](uint16_t done) { return done == unAnzahlBytes; } for byte counts, or ignoreResult.
//   run() returns the outside result (a zero value when no call was made; op.called() tells
//   which), so a value-returning operation returns that instead of op.status().
// - Preconditions tested before the lookup, refused untraced with MOB_ERR_LIBRARY, each with
//   the text that names it; the first broken one, in order, is reported as the run time
//   reports a failed assertion, on standard error, with its text, the operation's module
//   (kOperationsModule, "mob_fctsZelmex"; an operation without a session may name another
//   after its preconditions) and the line where it is written; the operation then goes on to
//   its refusal. The report can be read back with lastBrokenPrecondition():
//     DriverOp op(instrSession, file, line, {{instrSession != 0, "instrSession > 0"},
//                                            {pbStartX != nullptr, "pbStartX != NULL"}});
// - No link test: op.runWithoutLinkTest(call) calls out with the handle as it is, -1 when the
//   link is closed; a zero result still gives MOB_ERR_LIBRARY.
// - Two sessions, the level in force left alone: DriverOp op(kOwnTraceLevel, sesMob, file,
//   line, {{sesMob != 0, "sesMob > 0"}, {sesIrDA != 0, "sesIrDA > 0"}}) traces at sesMob's
//   own level (the error detail still follows iTraceLev); then
//     const SessionLink partner = op.lookUpSession(sesIrDA);  // a failure refuses untraced
//     op.require(partner.linkOpen());                         // closed: MOB_ERR_LIBRARY
//     op.run([&](int32_t handle) { return WTestIrDA(handle, partner.handle, ...); });
// - A false answer that means another status, a closed link still MOB_ERR_LIBRARY:
//     op.runFailingWith(MOB_ERR_KEY_VALUES, [&](int32_t handle) { return WRead...(handle, ...); });
// - A code in place of the status (the status stays 0, so the answer line takes the success
//   form and fetches no error detail):
//     const uint16_t code = op.runForCode([&](int32_t handle) { return WWrite...(handle); },
//                                         CodesWithoutCall<uint16_t>{.refused = 998, .linkClosed = 999});
//     OP_ANSWER_LINE(op, "Mob_WWriteF84TXPWMBlockV2Cond() = %d", code);
//     return code;
// - Record members: OP_MEMBER_LINE(op, "pAkkuData.SpgX0    = %u", ...) writes a member line at
//   level 3 with the caller's file and line; read members with memberOf(pAkkuData,
//   &AkkuData::SpgX0), which gives 0 for a null record (and for an array member its first
//   element's address or null, for textOf and "%.*s"); nested: memberOf(p, &RpcI2c::in).ucDevice.
// - An operation of the operations module that calls another operation passes
//   kOperationsModule and __LINE__ as the caller's file and line, as the display write's
//   _Mob_ZavGetMobileType(&type, kOperationsModule, __LINE__), whose lines then print it.
// - Anything unusual (an early return without an answer line, a record rewrite): use
//   op.ok(), op.setStatus() and the accessors and write the steps out.

#include "frame/driver_state.hpp"
#include "frame/session_table.hpp"
#include "frame/text.hpp"
#include "frame/trace.hpp"
#include "halvar_frame.h"
#include "tracer.h"

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace halvar {

struct NoSession {};
inline constexpr NoSession kNoSession{};

// Looks the session up into a trace level of the operation's own: the level in force stays.
struct OwnTraceLevel {};
inline constexpr OwnTraceLevel kOwnTraceLevel{};

// Judge for outside calls whose result is not looked at.
inline constexpr auto ignoreResult = [](auto) { return true; };
// Judge for outside calls that answer nonzero for success, the rule.
inline constexpr auto nonZero = [](auto result) { return result != 0; };

// A condition that the caller must meet, tested before the session lookup. text names it as
// the report of a broken one does ("instrSession > 0", "pbStartX != NULL"); line is the
// operation's own source line, taken where the condition is written.
struct Precondition {
    // The default line is the caller's (std::source_location is not there in every
    // compiler that builds the driver).
    Precondition(bool holdsNow, const char* conditionText, int32_t where = __builtin_LINE())
        : holds(holdsNow), text(conditionText), line(where) {}
    bool holds;
    const char* text;
    int32_t line;
};
using Preconditions = std::initializer_list<Precondition>;

// The report of the precondition that the most recently refused operation broke.
struct BrokenPrecondition {
    const char* text = nullptr;  // null while no operation has been refused for one
    const char* module = nullptr;
    int32_t line = 0;
};
const BrokenPrecondition& lastBrokenPrecondition();
// Reports a broken precondition of an operation of module on standard error, in the form of
// a failed assertion ("<program>: <module>:<line>: Assertion `<text>' failed."), without
// ending the process, and keeps it for lastBrokenPrecondition().
void reportBrokenPrecondition(const Precondition& broken, const char* module = kOperationsModule);

// The link of a second session that an operation works with.
struct SessionLink {
    int32_t handle = -1;
    int32_t comPort = 0;                           // counted from 0
    int32_t com() const { return comPort + 1; }    // as trace lines show it
    bool linkOpen() const { return handle != -1; }
};

// What an operation whose result is a code returns when it makes no outside call.
template <class Code>
struct CodesWithoutCall {
    Code refused;     // a broken precondition or a failed lookup
    Code linkClosed;  // a closed link or a missing pointer (op.require)
};

// A member of a record for a trace line: its value, or a zero value when the record pointer
// is null. An array member gives the address of its first element, or null.
template <class Record, class Member>
auto memberOf(const Record* record, Member Record::*member) {
    if constexpr (std::is_array_v<Member>) {
        using Element = const std::remove_extent_t<Member>*;
        return record != nullptr ? static_cast<Element>(record->*member) : Element{};
    } else {
        return record != nullptr ? record->*member : Member{};
    }
}

class DriverOp {
public:
    // Session-bound: tests the preconditions, looks the session up and loads its trace level.
    DriverOp(int32_t instrSession, const char* callerFile, int32_t callerLine,
             Preconditions preconditions = {}) noexcept
        : session_(instrSession), file_(callerFile), line_(callerLine), bound_(true) {
        if (holds(preconditions, kOperationsModule)) lookUp(instrSession);
    }

    // Session-bound, tracing at the session's level without loading it into the level in
    // force; the error detail still follows the level in force.
    DriverOp(OwnTraceLevel, int32_t instrSession, const char* callerFile, int32_t callerLine,
             Preconditions preconditions) noexcept
        : session_(instrSession), file_(callerFile), line_(callerLine), bound_(true),
          ownLevel_(true) {
        if (holds(preconditions, kOperationsModule)) lookUp(instrSession);
    }

    // Without a session: runs at the trace level in force. module is the operation's module,
    // which the report of a broken precondition names.
    DriverOp(NoSession, const char* callerFile, int32_t callerLine,
             Preconditions preconditions = {}, const char* module = kOperationsModule) noexcept
        : file_(callerFile), line_(callerLine), bound_(false) {
        holds(preconditions, module);
    }

    DriverOp(const DriverOp&) = delete;
    DriverOp& operator=(const DriverOp&) = delete;

    // False after a failed lookup or precondition: every step does nothing.
    bool ok() const { return ok_; }
    // Whether lines of the level are written: the level test, and then (asked once) whether
    // the trace session has an output at all, so that no line is built for nothing.
    bool traces(int32_t level) const { return ok_ && traceLevel() >= level && linesGoOut(); }
    int32_t traceLevel() const { return ownLevel_ ? sessionLevel_ : iTraceLev; }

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
    // Whether the outside function was called.
    bool called() const { return called_; }

    // A second session: its link, looked up without touching any trace level. A failed
    // lookup refuses the operation with the lookup's status, untraced.
    SessionLink lookUpSession(int32_t session) {
        SessionLink link;
        if (!ok_) return link;
        const MobSessionRecord* record = findSession(session);
        if (record == nullptr) {
            refuse(sessionStatus(session));
            return link;
        }
        link.handle = record->linkHandle;
        link.comPort = record->comPort;
        return link;
    }

    // A pointer or value the outside call needs: when it does not hold, no call is made.
    void require(bool holds) {
        if (!holds) blocked_ = true;
    }

    // The one outside call; a zero result gives MOB_ERR_LIBRARY.
    template <class Call>
    auto run(Call&& call) {
        return callOut(call, nonZero, true, MOB_ERR_LIBRARY);
    }

    // The one outside call, judged by judge(result) -> true on success.
    template <class Call, class Judge>
    auto run(Call&& call, Judge&& judge) {
        return callOut(call, judge, true, MOB_ERR_LIBRARY);
    }

    // The one outside call, made with the link handle as it is, -1 when the link is closed.
    template <class Call, class Judge = std::remove_cvref_t<decltype(nonZero)>>
    auto runWithoutLinkTest(Call&& call, const Judge& judge = nonZero) {
        return callOut(call, judge, false, MOB_ERR_LIBRARY);
    }

    // The one outside call, whose zero result gives the status failure; a closed link still
    // gives MOB_ERR_LIBRARY.
    template <class Call>
    auto runFailingWith(int32_t failure, Call&& call) {
        return callOut(call, nonZero, true, failure);
    }

    // The one outside call, whose answer is a code to hand back rather than a truth value:
    // returns the answer converted to Code, or one of codes when no call is made. The status
    // stays 0, so the answer line takes the success form and fetches no error detail.
    template <class Code, class Call>
    Code runForCode(Call&& call, CodesWithoutCall<Code> codes) {
        if (!ok_) return codes.refused;
        if (blocked_ || (bound_ && handle_ == -1)) return codes.linkClosed;
        called_ = true;
        return static_cast<Code>(invoke(call));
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
    enum class Output : uint8_t { Unknown, On, Off };

    void refuse(int32_t status) {
        ok_ = false;
        status_ = status;
    }

    // Tests the preconditions in their order; the first broken one is reported under module
    // and refuses the operation with MOB_ERR_LIBRARY.
    bool holds(Preconditions preconditions, const char* module) {
        for (const Precondition& p : preconditions) {
            if (!p.holds) {
                reportBrokenPrecondition(p, module);
                refuse(MOB_ERR_LIBRARY);
                return false;
            }
        }
        return true;
    }

    void lookUp(int32_t instrSession) {
        const MobSessionRecord* record = findSession(instrSession);
        if (record == nullptr) {
            refuse(sessionStatus(instrSession));
            return;
        }
        (ownLevel_ ? sessionLevel_ : iTraceLev) = record->traceLevel;
        instrId_ = record->instrId;
        handle_ = record->linkHandle;
        comPort_ = record->comPort;
    }

    bool linesGoOut() const {
        if (output_ == Output::Unknown) output_ = tracer_hasOutput(sesTracer_m) != 0 ? Output::On : Output::Off;
        return output_ == Output::On;
    }

    template <class Call, class Judge>
    auto callOut(Call& call, const Judge& judge, bool linkTest, int32_t failure) {
        using Result = decltype(invoke(call));
        if (!ok_) return Result{};
        if (blocked_ || (linkTest && bound_ && handle_ == -1)) {
            status_ = MOB_ERR_LIBRARY;
            return Result{};
        }
        called_ = true;
        Result result = invoke(call);
        if (!judge(result)) status_ = failure;
        return result;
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
    int32_t sessionLevel_ = 0;
    const char* file_;
    int32_t line_;
    bool bound_;
    bool ownLevel_ = false;
    bool ok_ = true;
    bool blocked_ = false;
    bool called_ = false;
    mutable Output output_ = Output::Unknown;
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

// A record member line: at trace level 3, with the caller's file and line. Read members with
// memberOf(record, &Record::member), so that a null record prints zeros.
#define OP_MEMBER_LINE(op, ...) OP_INFO_AT_LINE(op, TRACE_LEVEL_DUMPS, __VA_ARGS__)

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
