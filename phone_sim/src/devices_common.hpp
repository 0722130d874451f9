#ifndef KESTRUN_DEVICES_COMMON_HPP
#define KESTRUN_DEVICES_COMMON_HPP

// Shared steps of the device functions of the simulated phone.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_control.h"

#include <cstdint>

namespace kestrun::devices {

// Records code with the function's name and a text of this area as the last error.
int32_t failWith(const CallSite& site, uint32_t code, const char* text);

// The common opening of a function on a link with its pointer arguments: 0 when it may go
// on, else the error code to fail with.
template <class... Pointers>
uint32_t checkCall(int32_t handle, const Pointers*... pointers) {
    if (const uint32_t error = reachError(handle)) return error;
    if ((... || !pointers)) return KESTRUN_ERR_NULL_POINTER;
    return 0;
}

}  // namespace kestrun::devices

#endif
