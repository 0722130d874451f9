// Contract rows of the keypad operations.

#include "contract/operation_contract.hpp"
#include "halvar_keypad.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "mob_enum.h"

#include <vector>

namespace halvar::test::contract {
namespace {

using kestrun::KeypadModel;

// Returns a reference to the keypad unit of the simulated phone held by kestrun::phone(). Prepare
// hooks seed this unit and verify hooks read it.
kestrun::KeypadUnit& keypad() { return kestrun::phone().peripherals.keypad; }

// Only the redirect and restore rows ask for a non-zero session check. Each get row seeds a
// different digit, '1' to '8', in its own model's key slot. Each press row sends a different
// letter, 'A' to 'H'. A call routed to the wrong model therefore reports or stores the wrong
// character.
std::vector<OpRow> keypadRows() {
    return {
        {.name = "_Mob_WRedirectKeypad",
         .outside = "WRedirectKeypad",
         .call = [](int32_t s) { return int64_t{_Mob_WRedirectKeypad(s, kFile, kLine)}; },
         .callText = "Mob_WRedirectKeypad( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WRedirectKeypad() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // lastCall gives the logged argument list of the latest WRedirectKeypad, and the
             // single 1 is the session shown as Handle=1(COM1).
             EXPECT_EQ(kestrun::lastCall("WRedirectKeypad"), "WRedirectKeypad(1)");
             // Beyond the log entry, the model's own flag must show the keypad as redirected.
             EXPECT_TRUE(keypad().redirected);
         }},
        {.name = "_Mob_WRestoreKeypad",
         .outside = "WRestoreKeypad",
         .prepare = [] { keypad().redirected = true; },
         .call = [](int32_t s) { return int64_t{_Mob_WRestoreKeypad(s, kFile, kLine)}; },
         .callText = "Mob_WRestoreKeypad( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WRestoreKeypad() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // Restore takes only the session, so it is logged as (1).
             EXPECT_EQ(kestrun::lastCall("WRestoreKeypad"), "WRestoreKeypad(1)");
             // prepare set redirected to true first, so false here shows that the restore call
             // cleared it; the flag being false all along would not pass this way.
             EXPECT_FALSE(keypad().redirected);
         }},
        {.name = "_Mob_WGetQ73Keypad",
         .outside = "WGetQ73Keypad",
         .prepare = [] { keypad().key(KeypadModel::Q73) = {'1', KeyPressed}; },
         .call = [](int32_t s) {
             // 'x' and 7 are presets for the outside call to overwrite. The failed answer expects
             // them unchanged, as cKeyCode=x and 7(not supported).
             char code = 'x';
             int32_t state = 7;
             // On success the seeded '1' and KeyPressed come back through these outputs, with
             // KeyPressed printed as 0(KeyPressed).
             return int64_t{_Mob_WGetQ73Keypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetQ73Keypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetQ73Keypad( cKeyCode=1, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetQ73Keypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetH73NKeypad",
         .outside = "WGetH73NKeypad",
         .prepare = [] { keypad().key(KeypadModel::H73N) = {'2', KeyPressed}; },
         .call = [](int32_t s) {
             // These are the same presets as in the Q73 row; the H73N slot was seeded with '2'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetH73NKeypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetH73NKeypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetH73NKeypad( cKeyCode=2, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetH73NKeypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetJ73Keypad",
         .outside = "WGetJ73Keypad",
         .prepare = [] { keypad().key(KeypadModel::J73) = {'3', KeyPressed}; },
         .call = [](int32_t s) {
             // The J73 slot holds '3', so an answer of 3 shows this model's slot was read.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetJ73Keypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetJ73Keypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetJ73Keypad( cKeyCode=3, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetJ73Keypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetT75Keypad",
         .outside = "WGetT75Keypad",
         .prepare = [] { keypad().key(KeypadModel::T75) = {'4', KeyPressed}; },
         .call = [](int32_t s) {
             // The T75 slot holds '4'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetT75Keypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetT75Keypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetT75Keypad( cKeyCode=4, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetT75Keypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetF84Keypad",
         .outside = "WGetF84Keypad",
         .prepare = [] { keypad().key(KeypadModel::F84) = {'5', KeyPressed}; },
         .call = [](int32_t s) {
             // The F84 slot holds '5'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetF84Keypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetF84Keypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetF84Keypad( cKeyCode=5, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetF84Keypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetF84GvestraKeypad",
         .outside = "WGetF84GvestraKeypad",
         .prepare = [] { keypad().key(KeypadModel::F84Gvestra) = {'6', KeyPressed}; },
         .call = [](int32_t s) {
             // F84Gvestra has its own slot, separate from F84, seeded with '6'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetF84GvestraKeypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetF84GvestraKeypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetF84GvestraKeypad( cKeyCode=6, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetF84GvestraKeypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetB96Keypad",
         .outside = "WGetB96Keypad",
         .prepare = [] { keypad().key(KeypadModel::B96) = {'7', KeyPressed}; },
         .call = [](int32_t s) {
             // The B96 slot holds '7'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetB96Keypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetB96Keypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetB96Keypad( cKeyCode=7, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetB96Keypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetB96SliderKeypad",
         .outside = "WGetB96SliderKeypad",
         .prepare = [] { keypad().key(KeypadModel::B96Slider) = {'8', KeyPressed}; },
         .call = [](int32_t s) {
             // B96Slider has its own slot, separate from B96, seeded with '8'.
             char code = 'x';
             int32_t state = 7;
             return int64_t{_Mob_WGetB96SliderKeypad(s, &code, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetB96SliderKeypad( Handle=1(COM1), &cKeyCode, &eKeyState ) Sess=1",
         .answerText = "Mob_WGetB96SliderKeypad( cKeyCode=8, *eKeyState=0(KeyPressed) ) = 0",
         .failedAnswer = "Mob_WGetB96SliderKeypad( cKeyCode=x, *eKeyState=7(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WPressQ73Keypad",
         .outside = "WPressQ73Keypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressQ73Keypad(s, 'A', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressQ73Keypad( Handle=1(COM1), cKeyCode=A, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressQ73Keypad() = 0",
         .verify = [] {
             // After session 1, the log records the key as its character code ('A' = 65) and
             // KeyPressed as 0.
             EXPECT_EQ(kestrun::lastCall("WPressQ73Keypad"), "WPressQ73Keypad(1, 65, 0)");
             // The model must have stored the pressed key in the Q73 slot.
             EXPECT_EQ(keypad().key(KeypadModel::Q73).code, 'A');
             EXPECT_EQ(keypad().key(KeypadModel::Q73).state, KeyPressed);
         }},
        {.name = "_Mob_WPressH73NKeypad",
         .outside = "WPressH73NKeypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressH73NKeypad(s, 'B', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressH73NKeypad( Handle=1(COM1), cKeyCode=B, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressH73NKeypad() = 0",
         .verify = [] {
             // 'B' is logged as 66.
             EXPECT_EQ(kestrun::lastCall("WPressH73NKeypad"), "WPressH73NKeypad(1, 66, 0)");
             // Checks the H73N slot, so a press written to any other slot fails here.
             EXPECT_EQ(keypad().key(KeypadModel::H73N).code, 'B');
             EXPECT_EQ(keypad().key(KeypadModel::H73N).state, KeyPressed);
         }},
        {.name = "_Mob_WPressJ73Keypad",
         .outside = "WPressJ73Keypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressJ73Keypad(s, 'C', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressJ73Keypad( Handle=1(COM1), cKeyCode=C, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressJ73Keypad() = 0",
         .verify = [] {
             // 'C' is logged as 67.
             EXPECT_EQ(kestrun::lastCall("WPressJ73Keypad"), "WPressJ73Keypad(1, 67, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::J73).code, 'C');
             EXPECT_EQ(keypad().key(KeypadModel::J73).state, KeyPressed);
         }},
        {.name = "_Mob_WPressT75Keypad",
         .outside = "WPressT75Keypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressT75Keypad(s, 'D', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressT75Keypad( Handle=1(COM1), cKeyCode=D, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressT75Keypad() = 0",
         .verify = [] {
             // 'D' is logged as 68.
             EXPECT_EQ(kestrun::lastCall("WPressT75Keypad"), "WPressT75Keypad(1, 68, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::T75).code, 'D');
             EXPECT_EQ(keypad().key(KeypadModel::T75).state, KeyPressed);
         }},
        {.name = "_Mob_WPressF84Keypad",
         .outside = "WPressF84Keypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressF84Keypad(s, 'E', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressF84Keypad( Handle=1(COM1), cKeyCode=E, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressF84Keypad() = 0",
         .verify = [] {
             // 'E' is logged as 69.
             EXPECT_EQ(kestrun::lastCall("WPressF84Keypad"), "WPressF84Keypad(1, 69, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::F84).code, 'E');
             EXPECT_EQ(keypad().key(KeypadModel::F84).state, KeyPressed);
         }},
        {.name = "_Mob_WPressF84GvestraKeypad",
         .outside = "WPressF84GvestraKeypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressF84GvestraKeypad(s, 'F', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressF84GvestraKeypad( Handle=1(COM1), cKeyCode=F, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressF84GvestraKeypad() = 0",
         .verify = [] {
             // 'F' = 70 must land in the F84Gvestra slot, not the F84 one.
             EXPECT_EQ(kestrun::lastCall("WPressF84GvestraKeypad"), "WPressF84GvestraKeypad(1, 70, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::F84Gvestra).code, 'F');
             EXPECT_EQ(keypad().key(KeypadModel::F84Gvestra).state, KeyPressed);
         }},
        {.name = "_Mob_WPressB96Keypad",
         .outside = "WPressB96Keypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressB96Keypad(s, 'G', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressB96Keypad( Handle=1(COM1), cKeyCode=G, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressB96Keypad() = 0",
         .verify = [] {
             // 'G' is logged as 71.
             EXPECT_EQ(kestrun::lastCall("WPressB96Keypad"), "WPressB96Keypad(1, 71, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::B96).code, 'G');
             EXPECT_EQ(keypad().key(KeypadModel::B96).state, KeyPressed);
         }},
        {.name = "_Mob_WPressB96SliderKeypad",
         .outside = "WPressB96SliderKeypad",
         .call = [](int32_t s) { return int64_t{_Mob_WPressB96SliderKeypad(s, 'H', KeyPressed, kFile, kLine)}; },
         .callText = "Mob_WPressB96SliderKeypad( Handle=1(COM1), cKeyCode=H, eKeyState=0(KeyPressed) ) Sess=1",
         .answerText = "Mob_WPressB96SliderKeypad() = 0",
         .verify = [] {
             // 'H' = 72 must land in the B96Slider slot, not the B96 one.
             EXPECT_EQ(kestrun::lastCall("WPressB96SliderKeypad"), "WPressB96SliderKeypad(1, 72, 0)");
             EXPECT_EQ(keypad().key(KeypadModel::B96Slider).code, 'H');
             EXPECT_EQ(keypad().key(KeypadModel::B96Slider).state, KeyPressed);
         }},
        {.name = "_Mob_WTestSliderKeyState",
         .outside = "WTestSliderKeyState",
         .prepare = [] {
             // Seeds the Hall readings that the call must hand back; the answer prints 812.
             keypad().hallDown = 812;
             // The negative value -3 checks that the signed reading passes through unchanged.
             keypad().hallUp = -3;
         },
         .call = [](int32_t s) {
             // The failed answer expects the presets 5 and 6 to survive, while success replaces
             // them with 812 and -3.
             int32_t down = 5, up = 6;
             return int64_t{_Mob_WTestSliderKeyState(s, &down, &up, kFile, kLine)};
         },
         .callText = "Mob_WTestSliderKeyState( Handle=1(COM1), &HallDown, &HallUp ) Sess=1",
         .answerText = "Mob_WTestSliderKeyState( *HallDown=812, *HallUp=-3 ) = 0",
         .failedAnswer = "Mob_WTestSliderKeyState( *HallDown=5, *HallUp=6 ) = 0xbffc19f7"},
        {.name = "_Mob_WClickABrannoxKey",
         .outside = "WClickABrannoxKey",
         .call = [](int32_t s) { return int64_t{_Mob_WClickABrannoxKey(s, 10, 3, 255, kFile, kLine)}; },
         .callText = "Mob_WClickABrannoxKey(Handle=1(COM1), PulseWidth=10, HowManyBursts=3, AsicVolume=255 ) Sess=1",
         .answerText = "Mob_WClickABrannoxKey( ) = 0",
         .verify = [] {
             // The three values are logged in argument order after the session: pulse width 10,
             // bursts 3, volume 255.
             EXPECT_EQ(kestrun::lastCall("WClickABrannoxKey"), "WClickABrannoxKey(1, 10, 3, 255)");
             // Beyond the log, the model must keep each click parameter exactly as passed.
             EXPECT_EQ(keypad().clickPulseWidth, 10u);
             EXPECT_EQ(keypad().clickBursts, 3u);
             // 255 must be stored unchanged as the volume.
             EXPECT_EQ(keypad().clickVolume, 255u);
         }},
    };
}

}  // namespace

// Hands the rows built by keypadRows to the contract macro under the name Keypad.
HALVAR_CONTRACT_ROWS(Keypad, keypadRows());

}  // namespace halvar::test::contract
