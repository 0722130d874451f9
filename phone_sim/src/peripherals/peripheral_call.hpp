#ifndef KESTRUN_PERIPHERALS_PERIPHERAL_CALL_HPP
#define KESTRUN_PERIPHERALS_PERIPHERAL_CALL_HPP

// Shared steps of the peripheral functions of the simulated phone.

#include "core/call_log.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_model.hpp"
#include "kestrun_peripherals.h"

#include <cstdint>

namespace kestrun::peripherals {

// The phone's peripherals, as the library's own functions reach them.
inline PeripheralsState& unit() { return model().peripherals; }

// Returns false from the calling function, after recording the error, when the phone does
// not answer on the handle or a pointer argument is null.
#define KESTRUN_PERIPHERAL_CHECK(site, handle, ...)                                            \
    do {                                                                                       \
        if (const uint32_t error_ = ::kestrun::checkCall(handle __VA_OPT__(, ) __VA_ARGS__)) \
            return site.fail(error_, ::kestrun::kFalse);                                       \
    } while (0)

// Returns false after recording KESTRUN_ERR_PARAMETER when value is outside first..last.
#define KESTRUN_PERIPHERAL_RANGE(site, value, first, last)                                     \
    do {                                                                                       \
        if ((value) < (first) || (value) > (last))                                             \
            return site.fail(KESTRUN_ERR_PARAMETER, ::kestrun::kFalse);                        \
    } while (0)

// Returns false after recording KESTRUN_ERR_PARAMETER when an unsigned value is above last.
#define KESTRUN_PERIPHERAL_MAX(site, value, last)                                              \
    do {                                                                                       \
        if ((value) > (last)) return site.fail(KESTRUN_ERR_PARAMETER, ::kestrun::kFalse);      \
    } while (0)

}  // namespace kestrun::peripherals

#endif
