#ifndef KESTRUN_CORE_REACH_HPP
#define KESTRUN_CORE_REACH_HPP

// The one rule by which every function that works on a link reaches the phone: the link is
// open, and the phone is switched on, has finished booting and runs at the link's speed.
// A function that does not reach the phone fails with KESTRUN_ERR_INVALID_HANDLE (no such
// link) or KESTRUN_ERR_NO_ANSWER and changes nothing; the storage error number stays.

#include "core/call_site.hpp"
#include "kestrun_control.h"
#include "kestrun_model.hpp"

#include <cstdint>

namespace kestrun {

// True when the phone answers on link now.
bool phoneAnswers(const Link& link);

// 0 when the phone answers on the link of handle; else the error code.
uint32_t reachError(int32_t handle);

// The common opening of a function on a link with pointer arguments: 0 when it may go on,
// else the error code to fail with (the link's first, then KESTRUN_ERR_NULL_POINTER).
template <class... Pointers>
uint32_t checkCall(int32_t handle, const Pointers*... pointers) {
    if (const uint32_t error = reachError(handle)) return error;
    if ((... || !pointers)) return KESTRUN_ERR_NULL_POINTER;
    return 0;
}

// The open link of handle; null after recording KESTRUN_ERR_INVALID_HANDLE. For the few
// functions that work on the link itself (speed, power switch, debugging).
Link* openLink(CallSite& site, int32_t handle);

// The open link of handle when the phone answers on it; null after recording the error.
Link* answeringLink(CallSite& site, int32_t handle);

}  // namespace kestrun

// Returns failureValue from the calling function, after recording the error, when the phone
// does not answer on handle.
#define KESTRUN_REACH(site, handle, failureValue)                                 \
    do {                                                                          \
        if (::kestrun::answeringLink(site, handle) == nullptr) return failureValue; \
    } while (0)

#endif
