#ifndef KESTRUN_TESTS_SIM_FIXTURE_HPP
#define KESTRUN_TESTS_SIM_FIXTURE_HPP

// A default phone on the virtual clock with one link open at 57600 baud on COM1.

#include "kestrun.h"
#include "kestrun_control.h"
#include "kestrun_model.hpp"
#include "kestrun_profile.h"
#include "station_util.h"

#include <gtest/gtest.h>

class SimulatedPhone : public ::testing::Test {
protected:
    void SetUp() override {
        Util_SetVirtualClock(1);
        ASSERT_EQ(KestrunSim_UseProfile(nullptr, nullptr, 0), 0);
        handle = WComOpen(0, 57600);
        ASSERT_GT(handle, 0);
    }
    void TearDown() override {
        KestrunSim_Reset();
        Util_SetVirtualClock(0);
    }

    static uint32_t lastError() { return WComGetLastError(); }
    static kestrun::Phone& phone() { return kestrun::phone(); }

    int32_t handle = -1;
};

#endif
