/*
 * Provides the process clock behind Timer and Delay, with a virtual clock that tests can switch
 * on. A single ClockState holds the real start point, the switch and the virtual time. Timer and
 * Delay check virtualOn on each call: they read or advance virtualNow, or they measure and sleep
 * on the steady clock.
 */
#include "station_util.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

struct ClockState {
    // The start is taken when clockState is first called, which is the first use of any of these
    // functions.
    SteadyClock::time_point realStart = SteadyClock::now();
    bool virtualOn = false;
    double virtualNow = 0.0;
};

ClockState& clockState() {
    static ClockState state;
    return state;
}

// Zero, negative, NaN and infinite waits are all refused, so an infinite Delay returns at once
// instead of sleeping forever.
bool isUsableWait(double seconds) { return std::isfinite(seconds) && seconds > 0.0; }

}  // namespace

extern "C" double Timer(void) {
    ClockState& c = clockState();
    if (c.virtualOn) return c.virtualNow;
    return std::chrono::duration<double>(SteadyClock::now() - c.realStart).count();
}

extern "C" void Delay(double seconds) {
    if (!isUsableWait(seconds)) return;
    ClockState& c = clockState();
    if (c.virtualOn) {
        c.virtualNow += seconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

extern "C" void Util_SetVirtualClock(int on) {
    ClockState& c = clockState();
    c.virtualOn = on != 0;
    // Switching in either direction resets the virtual time to 0.
    c.virtualNow = 0.0;
}

extern "C" int Util_IsVirtualClock(void) { return clockState().virtualOn ? 1 : 0; }

extern "C" void Util_AdvanceClock(double seconds) {
    ClockState& c = clockState();
    if (c.virtualOn && isUsableWait(seconds)) c.virtualNow += seconds;
}
