#ifndef KESTRUN_RX_CALIBRATION_RX_CALL_HPP
#define KESTRUN_RX_CALIBRATION_RX_CALL_HPP

// What the receiver calibration functions of the simulated phone share: the link rule with
// the pointer check, the range checks and the access to their state.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_control.h"
#include "kestrun_rx_calibration.h"
#include "storage/storage_call.hpp"

#include <cstdint>

namespace kestrun::rx {

inline RxCalibrationState& state() { return model().rxCalibration; }

// A pointer check for the functions without a link: 0 or KESTRUN_ERR_NULL_POINTER.
template <class... Pointers>
uint32_t checkPointers(const Pointers*... pointers) {
    return (... || !pointers) ? KESTRUN_ERR_NULL_POINTER : 0;
}

}  // namespace kestrun::rx

#endif
