// Keypad of the simulated phone: redirection, one key buffer per model, the slider's Hall
// sensors and the key click of the audio ASIC.

#include "peripherals/peripheral_call.hpp"

using namespace kestrun;
using namespace kestrun::peripherals;

namespace {

// Reads the model's last stored key without clearing it, so repeated reads give the same key until
// the next press.
int32_t readKey(CallSite& site, int32_t handle, KeypadModel model, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_PERIPHERAL_CHECK(site, handle, cKeyCode, eKeyState);
    const KeyEvent& key = unit().keypad.key(model);
    *cKeyCode = static_cast<char>(key.code);
    *eKeyState = key.state;
    return kTrue;
}

// The code arrives widened with its sign; any code is taken, a state other than KeyPressed
// or KeyReleased is refused.
int32_t pressKey(CallSite& site, int32_t handle, KeypadModel model, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // The state is checked first; a call bad in both arguments fails on the state, with the same
    // parameter error.
    KESTRUN_PERIPHERAL_RANGE(site, eKeyState, 0, 1);
    // 127 and -128 are taken; 200 is refused and the stored key stays.
    KESTRUN_PERIPHERAL_RANGE(site, cKeyCode, -128, 127);
    // Overwrites the model's single slot, so an unread earlier key is lost.
    unit().keypad.key(model) = KeyEvent{cKeyCode, eKeyState};
    return kTrue;
}

}  // namespace

extern "C" int32_t WRedirectKeypad(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // The redirected flag is not consulted by the press and read functions, which work whether or
    // not the keypad is redirected.
    unit().keypad.redirected = true;
    return kTrue;
}

extern "C" int32_t WRestoreKeypad(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Restoring clears only the flag; keys already stored remain readable.
    unit().keypad.redirected = false;
    return kTrue;
}

extern "C" int32_t WGetQ73Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Each model keeps its own slot, so a key pressed for one model is not seen by another model's
    // read.
    return readKey(site, handle, KeypadModel::Q73, cKeyCode, eKeyState);
}
extern "C" int32_t WGetH73NKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::H73N, cKeyCode, eKeyState);
}
extern "C" int32_t WGetJ73Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::J73, cKeyCode, eKeyState);
}
extern "C" int32_t WGetT75Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::T75, cKeyCode, eKeyState);
}
extern "C" int32_t WGetF84Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::F84, cKeyCode, eKeyState);
}
extern "C" int32_t WGetF84GvestraKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::F84Gvestra, cKeyCode, eKeyState);
}
extern "C" int32_t WGetB96Keypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::B96, cKeyCode, eKeyState);
}
extern "C" int32_t WGetB96SliderKeypad(int32_t handle, char* cKeyCode, int32_t* eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readKey(site, handle, KeypadModel::B96Slider, cKeyCode, eKeyState);
}

extern "C" int32_t WPressQ73Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    // Each press entry point passes the model whose slot pressKey overwrites; KESTRUN_ENTER
    // supplies the site it reports errors through.
    return pressKey(site, handle, KeypadModel::Q73, cKeyCode, eKeyState);
}
extern "C" int32_t WPressH73NKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::H73N, cKeyCode, eKeyState);
}
extern "C" int32_t WPressJ73Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::J73, cKeyCode, eKeyState);
}
extern "C" int32_t WPressT75Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::T75, cKeyCode, eKeyState);
}
extern "C" int32_t WPressF84Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::F84, cKeyCode, eKeyState);
}
extern "C" int32_t WPressF84GvestraKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::F84Gvestra, cKeyCode, eKeyState);
}
extern "C" int32_t WPressB96Keypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::B96, cKeyCode, eKeyState);
}
extern "C" int32_t WPressB96SliderKeypad(int32_t handle, int32_t cKeyCode, int32_t eKeyState) {
    KESTRUN_ENTER(site, kFalse, handle, cKeyCode, eKeyState);
    return pressKey(site, handle, KeypadModel::B96Slider, cKeyCode, eKeyState);
}

extern "C" int32_t WTestSliderKeyState(int32_t handle, int32_t* HallDown, int32_t* HallUp) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Both Hall values are written together, only after both pointers pass the check.
    KESTRUN_PERIPHERAL_CHECK(site, handle, HallDown, HallUp);
    *HallDown = unit().keypad.hallDown;
    *HallUp = unit().keypad.hallUp;
    return kTrue;
}

extern "C" int32_t WClickABrannoxKey(int32_t handle, uint32_t PulseWidth, uint32_t HowManyBursts,
                                     uint32_t AsicVolume) {
    KESTRUN_ENTER(site, kFalse, handle, PulseWidth, HowManyBursts, AsicVolume);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Each click parameter is unsigned and must not exceed 255; the first one out of range ends
    // the call before any field changes.
    KESTRUN_PERIPHERAL_MAX(site, PulseWidth, 255u);
    KESTRUN_PERIPHERAL_MAX(site, HowManyBursts, 255u);
    KESTRUN_PERIPHERAL_MAX(site, AsicVolume, 255u);
    KeypadUnit& keypad = unit().keypad;
    keypad.clickPulseWidth = PulseWidth;
    keypad.clickBursts = HowManyBursts;
    keypad.clickVolume = AsicVolume;
    // Each accepted click replaces the stored settings and adds one to clicks; a refused click
    // changes neither.
    ++keypad.clicks;
    return kTrue;
}
