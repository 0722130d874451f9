// Light, tones, vibration motor and the vibration-assembled flag of the simulated phone.

#include "peripherals/peripheral_call.hpp"
#include "kestrun_devices.h"

using namespace kestrun;
using namespace kestrun::peripherals;

namespace {

// kLightOn and kLightRegulationOff are the inclusive bounds that WControlLight accepts for
// eLightControl, and kLightOff is the only value in that range that leaves the light off.
constexpr int32_t kLightOn = 1;
constexpr int32_t kLightOff = 2;
constexpr int32_t kLightRegulationOff = 5;
// These are inclusive upper bounds, and zero is the lower bound for each. WPlayTone checks tone
// kind against 0..60, sequence against 0..5 and volume against 0..4, and both tone calls share the
// volume bound.
constexpr int32_t kLastToneKind = 60;
constexpr int32_t kLastToneSequence = 5;
constexpr int32_t kLastVolume = 4;

// EPower: 0 On, 1 Off.
int32_t switchVibra(CallSite& site, int32_t handle, VibraModel model, int32_t eState) {
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, eState, 0, 1);
    // The raw 0 or 1 is stored as given, not turned into a bool. Only the selected model's entry
    // changes; the other models keep their last state.
    unit().signals.vibraOf(model) = eState;
    return kTrue;
}

}  // namespace

// Only lightOn is cleared. brightness and lightControl keep their last values, and the next
// WSetLight or WControlLight overwrites them.
extern "C" int32_t WLightOff(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    unit().signals.lightOn = false;
    return kTrue;
}

// Brightness is accepted from 0 to 255, and even 0 sets lightOn to true. lightControl is not
// touched, so it still holds whatever WControlLight last stored.
extern "C" int32_t WSetLight(int32_t handle, uint32_t Brightness) {
    KESTRUN_ENTER(site, kFalse, handle, Brightness);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_MAX(site, Brightness, 255u);
    SignalUnit& signals = unit().signals;
    signals.brightness = Brightness;
    signals.lightOn = true;
    return kTrue;
}

extern "C" int32_t WControlLight(int32_t handle, int32_t eLightControl, uint32_t Brightness) {
    KESTRUN_ENTER(site, kFalse, handle, eLightControl, Brightness);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, eLightControl, kLightOn, kLightRegulationOff);
    KESTRUN_PERIPHERAL_MAX(site, Brightness, 255u);
    SignalUnit& signals = unit().signals;
    signals.lightControl = eLightControl;
    signals.brightness = Brightness;
    // Every accepted control value except kLightOff turns the light on. For example, control 5
    // with Brightness 0 gives lightOn true and brightness 0, and control 2 still stores its
    // brightness.
    signals.lightOn = eLightControl != kLightOff;
    return kTrue;
}

extern "C" int32_t WPlayTone(int32_t handle, int32_t eTonArt, int32_t eTonFolge, int32_t eVolume) {
    KESTRUN_ENTER(site, kFalse, handle, eTonArt, eTonFolge, eVolume);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, eTonArt, 0, kLastToneKind);
    KESTRUN_PERIPHERAL_RANGE(site, eTonFolge, 0, kLastToneSequence);
    KESTRUN_PERIPHERAL_RANGE(site, eVolume, 0, kLastVolume);
    SignalUnit& signals = unit().signals;
    signals.tonePlaying = true;
    signals.toneKind = eTonArt;
    signals.toneSequence = eTonFolge;
    signals.toneVolume = eVolume;
    // Clearing the frequency marks this as a kind-and-sequence tone, so a frequency left over from
    // WPlayTone_OV does not stay in the state.
    signals.toneFrequency = 0;
    return kTrue;
}

// This sets a tone by frequency, up to 65535. It leaves toneKind and toneSequence at whatever
// WPlayTone last stored.
extern "C" int32_t WPlayTone_OV(int32_t handle, uint32_t wFrequency, int32_t eVolume) {
    KESTRUN_ENTER(site, kFalse, handle, wFrequency, eVolume);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_MAX(site, wFrequency, 65535u);
    KESTRUN_PERIPHERAL_RANGE(site, eVolume, 0, kLastVolume);
    SignalUnit& signals = unit().signals;
    signals.tonePlaying = true;
    signals.toneFrequency = wFrequency;
    signals.toneVolume = eVolume;
    return kTrue;
}

extern "C" int32_t WStopTone(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Kind, sequence, frequency and volume stay in the state after the tone stops.
    unit().signals.tonePlaying = false;
    return kTrue;
}

// The vibration entry points differ only in the VibraModel they pass. J73 has two separate states,
// one plain and one PWM, so switching one does not change the other.
extern "C" int32_t WTestQ73VibraCall(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::Q73, eState);
}
extern "C" int32_t WTestH73VibraCall(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::H73, eState);
}
extern "C" int32_t WTestJ73VibraCall(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::J73, eState);
}
extern "C" int32_t WTestJ73VibraCallPWM(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::J73PWM, eState);
}
extern "C" int32_t WTestF84VibraCall(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::F84, eState);
}
extern "C" int32_t WTestB96VibraCall(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    return switchVibra(site, handle, VibraModel::B96, eState);
}

extern "C" int32_t WIsH73VibraAssembled(int32_t handle, int32_t* pIsAssembled) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pIsAssembled);
    *pIsAssembled = unit().signals.h73Assembled;
    return kTrue;
}

extern "C" int32_t WReadH73NIsVibraAssembledFromZinlet(int32_t handle, int32_t* pIsAssembled) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle, pIsAssembled);
    const std::optional<int32_t>& stored = unit().signals.h73nZinletAssembled;
    // The stored flag is empty until it has been set, for example by
    // WWriteH73NIsVibraAssembledToZinlet. Until then the call fails and *pIsAssembled is left
    // untouched.
    if (!stored) return site.fail(KESTRUN_ERR_NOT_AVAILABLE, "Flag not in ZINLET", kFalse);
    *pIsAssembled = *stored;
    return kTrue;
}

// Takes VibraIsAssembled (1) or VibraIsNotAssembled (2).
extern "C" int32_t WWriteH73NIsVibraAssembledToZinlet(int32_t handle, int32_t IsAssembled) {
    KESTRUN_ENTER(site, kFalse, handle, IsAssembled);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    KESTRUN_PERIPHERAL_RANGE(site, IsAssembled, 1, 2);
    // The value is stored as given, so a later read returns 1 or 2 rather than a boolean.
    unit().signals.h73nZinletAssembled = IsAssembled;
    return kTrue;
}
