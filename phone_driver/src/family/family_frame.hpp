#pragma once

// The frame of the phone-family operations: each reads the current mobile type and passes its
// work to the model operation that serves that type. An operation states only its dispatch
// table (which types reach which route) and what a route does; the frame writes the entry
// line, asks the type, picks the row, takes the not-supported path for the rest and writes the
// answer line. The steps to add a family operation (header, family row, tests) are in
// phone_driver/README.md.
//
//   struct PwmArgs { int32_t session; uint8_t bPercent; };
//   constexpr auto kSetPwm = dispatchTable<ModelCall<PwmArgs>>({
//       {kQ73Models + H73N + T75, [](const PwmArgs& a, const char* module) {
//            return _Mob_WSetTXPWM(a.session, a.bPercent, module, __LINE__); }},
//   }, nothingToDo<PwmArgs>);
//   ...
//   return familyOperation({"Mob_ZavSetTXPWM(...)"}, kY73Module, kSetPwm,
//                          PwmArgs{instrSession, bPercent}, pszCallerFile, iCallerLine);
//
// Rows name their types with the models and groups of family/phone_models.hpp. Tables are
// compile-time data: a type listed twice, a value that names no phone model or a row without
// types fails the build (tableFault says which; see the static_asserts in
// the frame's tests). Rows carry no order: a type selects its one row.
//
// Trace levels: the family operations look no session up, so the entry line tests the level
// that the last session lookup of any operation left, and the answer line the level that the
// model operation's lookup loaded (DriverOp without a session reads the level in force at each
// line).
//
// Variants: operations with their own lines at another level use FamilyFrame directly: the
// operation writes its entry and answer lines, the frame asks the type and takes the route
// (dispatch), or runs the fixed sequence of an operation that asks no type (withoutType).
// A session that must not be 0 is a precondition of the frame, refused before any line and
// reported under the operation's module:
//
//   FamilyFrame frame(kY84Module, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
//   OP_CALL_LINE(frame.op, "Mob_ZavSetF84Ramp( ... ) sess=%d", ..., instrSession);
//   frame.dispatch(kF84Bids, args, [&](const Bid& bid) { return ...; });
//   OP_ANSWER_LINE(frame.op, "Mob_ZavSetF84Ramp() = %#0x", frame.op.status());
//
// The not-supported line stays at the dispatch level whatever level the operation's own
// lines take.

#include "frame/driver_op.hpp"
#include "frame/text.hpp"
#include "halvar_mobile_type.h"
#include "mob_enum.h"
#include "ops/mobile_type_common.hpp"
#include "family/phone_models.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace halvar::family {

// The modules of the family operations: the name passed as caller's file to every call made.
inline constexpr const char* kY73Module = kMobileTypeModule;      // "mob_fctsZavY73"
inline constexpr const char* kY84Module = kIdentificationModule;  // "mob_fctsZavY84", also Y96

using model::kModelTypes;
using model::TypeSet;

template <class Route>
struct Row {
    TypeSet types;
    Route route;
};

// What is wrong with a table's rows, or null when nothing is.
template <class Route, std::size_t N>
constexpr const char* tableFault(const Row<Route> (&rows)[N]) {
    std::array<bool, kModelTypes> listed{};
    for (const Row<Route>& row : rows) {
        if (row.types.size() == 0) return "a row lists no mobile type";
        for (const int32_t type : row.types) {
            if (type < 0 || type >= kModelTypes) return "a row lists a value that is no phone model";
            if (listed[static_cast<std::size_t>(type)]) return "a mobile type is listed twice";
            listed[static_cast<std::size_t>(type)] = true;
        }
    }
    return nullptr;
}

// Route of a type that no row lists: the frame's not-supported path, "nothing to do", or a
// default route of the operation's own. It sets the status on op.
template <class Args>
using Otherwise = void (*)(DriverOp& op, int32_t type, const Args& args, const char* module);

// The frame's path for a type the table does not list: the not-supported line at the dispatch
// level, MOB_ERR_LIBRARY at every level.
template <class Args>
void notSupported(DriverOp& op, int32_t type, const Args&, const char*) {
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "MobileType=%d(%s) not supported!", type,
                    Get_cEZavMobileType(type));
    op.setStatus(MOB_ERR_LIBRARY);
}

// For operations with nothing to do on other types: a line saying so, status 0.
template <class Args>
void nothingToDo(DriverOp& op, int32_t type, const Args&, const char*) {
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "MobileType=%d(%s): Nothing to do!", type,
                    Get_cEZavMobileType(type));
    op.setStatus(0);
}

// A route that calls one model operation: it gets the operation's arguments and its module
// name, passes that name and its own __LINE__ on, and gives the model operation's status.
template <class Args>
using ModelCall = int32_t (*)(const Args& args, const char* module);

// A row that answers 0 without a call and without a line.
template <class Args>
int32_t answerZero(const Args&, const char*) {
    return 0;
}

template <class Route, std::size_t N, class Args>
class DispatchTable {
public:
    consteval DispatchTable(const Row<Route> (&rows)[N], Otherwise<Args> unlisted)
        : otherwise_(unlisted) {
        if (const char* fault = tableFault(rows)) throw fault;
        rowOf_.fill(-1);
        for (std::size_t r = 0; r < N; ++r) {
            routes_[r] = rows[r].route;
            for (const int32_t type : rows[r].types) rowOf_[static_cast<std::size_t>(type)] = static_cast<int8_t>(r);
        }
    }

    // The route of a listed type, or null.
    constexpr const Route* find(int32_t type) const {
        if (type < 0 || type >= kModelTypes) return nullptr;
        const int8_t row = rowOf_[static_cast<std::size_t>(type)];
        return row < 0 ? nullptr : &routes_[static_cast<std::size_t>(row)];
    }
    Otherwise<Args> otherwise() const { return otherwise_; }

private:
    std::array<Route, N> routes_{};
    std::array<int8_t, kModelTypes> rowOf_{};
    Otherwise<Args> otherwise_;
};

// A table whose routes are given explicitly: dispatchTable<Route, Args>(rows, otherwise).
template <class Route, class Args, std::size_t N>
consteval DispatchTable<Route, N, Args> dispatchTable(const Row<Route> (&rows)[N],
                                                      Otherwise<Args> otherwise = notSupported<Args>) {
    return DispatchTable<Route, N, Args>(rows, otherwise);
}

// A table of model calls, the common case.
template <class Args, std::size_t N>
consteval DispatchTable<ModelCall<Args>, N, Args> modelCalls(
    const Row<ModelCall<Args>> (&rows)[N], Otherwise<Args> otherwise = notSupported<Args>) {
    return DispatchTable<ModelCall<Args>, N, Args>(rows, otherwise);
}

// One run of a family operation, for operations that write their own entry and answer lines.
class FamilyFrame {
public:
    FamilyFrame(const char* module, const char* callerFile, int32_t callerLine,
                Preconditions preconditions = {})
        : op(kNoSession, callerFile, callerLine, preconditions, module), module_(module) {}

    const char* module() const { return module_; }

    // Asks the current mobile type (its lines name the module); false when none is set, with
    // the query's status taken.
    bool askType() {
        if (!op.ok()) return false;
        op.setStatus(_Mob_ZavGetMobileType(&type_, module_, __LINE__));
        return op.status() == 0;
    }
    int32_t type() const { return type_; }

    // Asks the type and takes its route, as route() does; nothing after a broken precondition.
    template <class Route, std::size_t N, class Args, class Act>
    void dispatch(const DispatchTable<Route, N, Args>& table, const Args& args, Act&& act) {
        if (askType()) route(table, args, act);
    }
    // The same for a table of model calls.
    template <std::size_t N, class Args>
    void dispatch(const DispatchTable<ModelCall<Args>, N, Args>& table, const Args& args) {
        dispatch(table, args, [&](ModelCall<Args> call) { return call(args, module_); });
    }

    // The fixed sequence of an operation that asks no type: work() gives the status; nothing
    // after a broken precondition.
    template <class Work>
    void withoutType(Work&& work) {
        if (op.ok()) op.setStatus(work());
    }

    // Takes the type's route: act(route) gives the status (act(route, op) for a route that
    // writes lines of its own after the model call); an unlisted type takes the table's other
    // path.
    template <class Route, std::size_t N, class Args, class Act>
    void route(const DispatchTable<Route, N, Args>& table, const Args& args, Act&& act) {
        if (const Route* found = table.find(type_)) {
            if constexpr (std::is_invocable_v<Act&, const Route&, DriverOp&>) {
                op.setStatus(act(*found, op));
            } else {
                op.setStatus(act(*found));
            }
        } else {
            table.otherwise()(op, type_, args, module_);
        }
    }

    DriverOp op;

private:
    const char* module_;
    int32_t type_ = MOBILE_TYPE_NOT_SET;
};

// The texts of an operation's two lines at the dispatch level: "<entry>" and "<answer> = %#0x";
// the answer text is the entry text unless the operation names another.
struct FamilyTexts {
    const char* entry;
    const char* answer = nullptr;
    const char* answerText() const { return answer != nullptr ? answer : entry; }
};

// The whole frame for an operation whose routes act on its arguments.
template <class Route, std::size_t N, class Args, class Act>
int32_t familyOperation(FamilyTexts texts, const char* module,
                        const DispatchTable<Route, N, Args>& table, const Args& args,
                        const char* callerFile, int32_t callerLine, Act&& act) {
    FamilyFrame frame(module, callerFile, callerLine);
    OP_CALL_LINE_AT(frame.op, TRACE_LEVEL_DISPATCH, "%s", texts.entry);
    frame.dispatch(table, args, act);
    OP_ANSWER_LINE_AT(frame.op, TRACE_LEVEL_DISPATCH, "%s = %#0x", texts.answerText(),
                      frame.op.status());
    return frame.op.status();
}

// The whole frame for an operation whose routes are model calls.
template <std::size_t N, class Args>
int32_t familyOperation(FamilyTexts texts, const char* module,
                        const DispatchTable<ModelCall<Args>, N, Args>& table, const Args& args,
                        const char* callerFile, int32_t callerLine) {
    return familyOperation(texts, module, table, args, callerFile, callerLine,
                           [&](ModelCall<Args> call) { return call(args, module); });
}

}  // namespace halvar::family
