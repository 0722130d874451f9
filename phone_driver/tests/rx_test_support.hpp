#pragma once

// Shared by the receiver calibration tests: whole trace lines as the device tests' caller
// writes them (devices_test_support.hpp), and the simulated phone's receiver calibration state.

#include "devices_test_support.hpp"
#include "driver_fixture.hpp"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

namespace halvar::test {

inline kestrun::RxCalibrationState& phoneRx() { return kestrun::phone().rxCalibration; }

}  // namespace halvar::test
