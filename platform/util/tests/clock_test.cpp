/*
 * Tests the virtual clock and real-clock Delay. The VirtualClock fixture switches the virtual
 * clock on before each test, so it starts at 0, and off afterwards, so later tests use the real
 * clock.
 */
#include "station_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct VirtualClock : ::testing::Test {
    void SetUp() override { Util_SetVirtualClock(1); }
    void TearDown() override { Util_SetVirtualClock(0); }
};

TEST_F(VirtualClock, StartsAtZeroAndMovesOnlyByDelayAndAdvance) {
    EXPECT_EQ(Timer(), 0.0);
    Delay(2.5);
    EXPECT_DOUBLE_EQ(Timer(), 2.5);
    Util_AdvanceClock(0.25);
    EXPECT_DOUBLE_EQ(Timer(), 2.75);
}

TEST_F(VirtualClock, IgnoresNegativeAndNonFiniteWaits) {
    Delay(-1.0);
    Delay(std::numeric_limits<double>::quiet_NaN());
    // Infinity is refused like negative and NaN waits, so the clock stays at 0.
    Delay(std::numeric_limits<double>::infinity());
    Util_AdvanceClock(-3.0);
    EXPECT_EQ(Timer(), 0.0);
}

TEST(RealClock, DelayWaitsOnTheRealClock) {
    Util_SetVirtualClock(0);
    ASSERT_EQ(Util_IsVirtualClock(), 0);
    const double before = Timer();
    Delay(0.02);
    // The 0.019 bound leaves room for the timer's resolution below the requested 0.02 s.
    EXPECT_GE(Timer() - before, 0.019);
    Util_AdvanceClock(100.0);  // no effect on the real clock
    // An advance would have added 100 s, so a difference under 50 s shows it was ignored.
    EXPECT_LT(Timer() - before, 50.0);
}

}  // namespace
