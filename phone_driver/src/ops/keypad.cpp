// Keypad: redirect and restore, a reader and a presser per phone model, the slider's Hall
// sensors and the key click of the audio ASIC.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_keypad.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

using namespace halvar;

namespace {

// Kestrun writes the key straight into the caller's two variables.
template <class Outside>
int32_t keypadReader(const char* name, Outside outside, int32_t instrSession, char* cKeyCode,
                     int32_t* eKeyState, const char* pszCallerFile, int32_t iCallerLine) {
    // Each reader requires both outputs, because Kestrun writes the key code and its state through
    // them.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(cKeyCode != nullptr && eKeyState != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &cKeyCode, &eKeyState ) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    // outside is the Kestrun reader for one phone model, and the answer line after it shows the
    // values Kestrun wrote.
    op.run([&](int32_t handle) { return outside(handle, cKeyCode, eKeyState); });
    // The key code is shown as a character with %c, and the state as its number and its name from
    // Get_cEKeyState_m.
    OP_ANSWER_LINE(op, "%s( cKeyCode=%c, *eKeyState=%d(%s) ) = %#0x", name, valueAt(cKeyCode),
                   valueAt(eKeyState), Get_cEKeyState_m(valueAt(eKeyState)), op.status());
    return op.status();
}

// The key code reaches Kestrun widened with its sign, whatever the signedness of char.
template <class Outside>
int32_t keypadPresser(const char* name, Outside outside, int32_t instrSession, char cKeyCode,
                      int32_t eKeyState, const char* pszCallerFile, int32_t iCallerLine) {
    // A presser takes its key and state by value, so no pointer is required, and both are traced
    // before the call because only the status comes back.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), cKeyCode=%c, eKeyState=%d(%s) ) Sess=%d", name, op.handle(),
                 op.com(), cKeyCode, eKeyState, Get_cEKeyState_m(eKeyState), instrSession);
    // Casting to int8_t first makes the widening sign-extend: a key code byte 0xF0 reaches Kestrun
    // as -16 whether char is signed or unsigned, where a plain widening would give 240 on an
    // unsigned char.
    const int32_t code = static_cast<int8_t>(cKeyCode);
    // The lambda captures code by reference, so Kestrun receives the converted value and not the
    // raw char.
    op.run([&](int32_t handle) { return outside(handle, code, eKeyState); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// Redirect and restore pass nothing but the session, so the shared link-only helper runs them with
// the standard lines and the positive-session rule, as the IrDA initialisation does.
extern "C" int32_t _Mob_WRedirectKeypad(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WRedirectKeypad", WRedirectKeypad, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::Standard, SessionRule::Positive);
}

// Restore goes through the same helper and rule as redirect and differs only in its name and its
// Kestrun function.
extern "C" int32_t _Mob_WRestoreKeypad(int32_t instrSession, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WRestoreKeypad", WRestoreKeypad, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::Standard, SessionRule::Positive);
}

// ---- Readers ----

extern "C" int32_t _Mob_WGetQ73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    // Each model's reader only hands its name and Kestrun function to keypadReader, so supporting
    // another model means adding one more such wrapper.
    return keypadReader("Mob_WGetQ73Keypad", WGetQ73Keypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetH73NKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetH73NKeypad", WGetH73NKeypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetJ73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetJ73Keypad", WGetJ73Keypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetT75Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetT75Keypad", WGetT75Keypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetF84Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetF84Keypad", WGetF84Keypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

// The Gvestra variant of the F84 has a Kestrun reader of its own, so it gets a separate entry
// point.
extern "C" int32_t _Mob_WGetF84GvestraKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetF84GvestraKeypad", WGetF84GvestraKeypad, instrSession, cKeyCode,
                        eKeyState, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetB96Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    return keypadReader("Mob_WGetB96Keypad", WGetB96Keypad, instrSession, cKeyCode, eKeyState,
                        pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetB96SliderKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    // The B96 slider keypad is read through its own Kestrun function, separate from the B96 keypad
    // above.
    return keypadReader("Mob_WGetB96SliderKeypad", WGetB96SliderKeypad, instrSession, cKeyCode,
                        eKeyState, pszCallerFile, iCallerLine);
}

// ---- Pressers ----

extern "C" int32_t _Mob_WPressQ73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    // Each presser forwards its name and Kestrun function to keypadPresser, where the key code is
    // sign-extended before the call.
    return keypadPresser("Mob_WPressQ73Keypad", WPressQ73Keypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressH73NKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressH73NKeypad", WPressH73NKeypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressJ73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressJ73Keypad", WPressJ73Keypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressT75Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressT75Keypad", WPressT75Keypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressF84Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressF84Keypad", WPressF84Keypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressF84GvestraKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    // As with the readers, the Gvestra and slider variants have presser functions of their own in
    // Kestrun.
    return keypadPresser("Mob_WPressF84GvestraKeypad", WPressF84GvestraKeypad, instrSession, cKeyCode,
                         eKeyState, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressB96Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressB96Keypad", WPressB96Keypad, instrSession, cKeyCode, eKeyState,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WPressB96SliderKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    return keypadPresser("Mob_WPressB96SliderKeypad", WPressB96SliderKeypad, instrSession, cKeyCode,
                         eKeyState, pszCallerFile, iCallerLine);
}

// ---- Slider Hall sensors and key click ----

extern "C" int32_t _Mob_WTestSliderKeyState(int32_t instrSession, int32_t* HallDown, int32_t* HallUp,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both Hall outputs are required, because Kestrun writes the down and up values through them.
    op.require(HallDown != nullptr && HallUp != nullptr);
    OP_CALL_LINE(op, "Mob_WTestSliderKeyState( Handle=%d(COM%d), &HallDown, &HallUp ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WTestSliderKeyState(handle, HallDown, HallUp); });
    // The two values are traced as plain numbers after the call, with no text lookup.
    OP_ANSWER_LINE(op, "Mob_WTestSliderKeyState( *HallDown=%d, *HallUp=%d ) = %#0x", valueAt(HallDown),
                   valueAt(HallUp), op.status());
    return op.status();
}

// The three settings are single bytes passed by value, so there is nothing to check before the
// call.
extern "C" int32_t _Mob_WClickABrannoxKey(int32_t instrSession, uint8_t PulseWidth, uint8_t HowManyBursts,
                                          uint8_t AsicVolume, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The uint8_t settings are promoted to int when passed to the variadic trace, which is why %d
    // prints them.
    OP_CALL_LINE(op,
                 "Mob_WClickABrannoxKey(Handle=%d(COM%d), PulseWidth=%d, HowManyBursts=%d, AsicVolume=%d ) Sess=%d",
                 op.handle(), op.com(), PulseWidth, HowManyBursts, AsicVolume, instrSession);
    // PulseWidth, HowManyBursts and AsicVolume go to Kestrun unchanged and in that order.
    op.run([&](int32_t handle) { return WClickABrannoxKey(handle, PulseWidth, HowManyBursts, AsicVolume); });
    // Only the status comes back, because the click leaves no output to trace.
    OP_ANSWER_LINE(op, "Mob_WClickABrannoxKey( ) = %#0x", op.status());
    return op.status();
}
