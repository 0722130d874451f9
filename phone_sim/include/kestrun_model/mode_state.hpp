#ifndef KESTRUN_MODEL_MODE_STATE_HPP
#define KESTRUN_MODEL_MODE_STATE_HPP

#include <cstdint>

namespace kestrun {

// Off means switched off; every other mode is a switched-on phone. The service mode and the
// two modes entered from it (test, manufacture) form the service family.
enum class Mode { Off, Normal, Service, Test, Rccp, Manufacture };

// The phone's serial speed after switching on.
inline constexpr uint32_t kPowerOnBaudrate = 57600;

struct ModeState {
    Mode mode = Mode::Service;
    // Platform clock time (Timer) from which a switched-on phone answers; a phone switched
    // on in normal mode boots for bootSeconds first.
    double readyAt = 0.0;
    double bootSeconds = 4.0;
    bool dspBooted = false;
    int32_t ignition = 0;        // EIgnition: 0 high, 1 low
    int32_t manufactureMode = 0;  // bMode of the last manufacture-mode switch

    bool isOn() const { return mode != Mode::Off; }
    // True when the phone is switched on and has finished booting at time now.
    bool answersAt(double now) const { return isOn() && now >= readyAt; }
    bool inServiceFamily() const {
        return mode == Mode::Service || mode == Mode::Test || mode == Mode::Manufacture;
    }

    bool operator==(const ModeState&) const = default;
};

}  // namespace kestrun

#endif
