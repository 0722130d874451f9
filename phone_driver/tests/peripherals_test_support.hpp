#pragma once

// Shared by the peripheral operations' tests: the lines of the device tests' caller "main" at
// line 7, the simulated phone's peripherals and its last error.

#include "devices_test_support.hpp"
#include "driver_fixture.hpp"

#include <cstdint>

namespace halvar::test {

inline kestrun::PeripheralsState& peripherals() { return kestrun::phone().peripherals; }

// The error number that the simulated phone reported last.
inline uint32_t lastPhoneError() { return WComGetLastError(); }

}  // namespace halvar::test
