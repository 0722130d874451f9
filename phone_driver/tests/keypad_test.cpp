// Keypad operations: their quirks (what every operation shares is in
// contract/rows_keypad.cpp): key codes with the top bit set, key states without a name,
// a key code 0 in a trace text, and the keys of one model kept apart from another's.

#include "halvar_keypad.h"
#include "kestrun_call_log.hpp"
#include "peripherals_test_support.hpp"

#include <string>

namespace halvar::test {
namespace {

using kestrun::KeypadModel;

// Adds nothing to DriverFixture; each test opens its own session and reads trace lines through
// captureLines.
class KeypadOps : public DriverFixture {};

// Stored in a char, 0xE4 reads as -28 here (228 − 256), and that signed value is what the
// simulated phone records, while the trace line carries the raw byte and the getter hands the same
// byte back.
TEST_F(KeypadOps, KeyCodeWithTheTopBitSetReachesThePhoneNegativeAndIsTracedAsItsByte) {
    const int32_t s = openLinkedSession(1);
    const char code = static_cast<char>(0xE4);
    // A level-1 session on handle 1 writes the call line first, so lines.at(0) is the call and
    // lines.at(1) the answer.
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WPressB96SliderKeypad(s, code, KeyPressed, kFile, kLine), 0); });
    EXPECT_EQ(lines.at(0), callLine("Mob_WPressB96SliderKeypad( Handle=1(COM1), cKeyCode=\xE4, eKeyState=0(KeyPressed) ) Sess=1"));
    EXPECT_EQ(kestrun::lastCall("WPressB96SliderKeypad"), "WPressB96SliderKeypad(1, -28, 0)");

    char readBack = 0;
    int32_t state = -1;
    lines = captureLines([&] { EXPECT_EQ(_Mob_WGetB96SliderKeypad(s, &readBack, &state, kFile, kLine), 0); });
    EXPECT_EQ(readBack, code);
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetB96SliderKeypad( cKeyCode=\xE4, *eKeyState=0(KeyPressed) ) = 0"));
}

// States 2, 7 and -1 are traced as "undefined!" or "not supported" but still forwarded, so each
// one costs an outside call and the phone's KESTRUN_ERR_PARAMETER turns into MOB_ERR_LIBRARY.
TEST_F(KeypadOps, KeyStatesWithoutANameReachThePhoneWhichRefusesThem) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        int32_t state;
        const char* text;
    };
    // Running total of expected outside calls; each round must add exactly one.
    uint32_t calls = 0;
    for (const Case c : {Case{2, "undefined!"}, Case{7, "not supported"}, Case{-1, "not supported"}}) {
        const Lines lines = captureLines([&] {
            EXPECT_EQ(_Mob_WPressT75Keypad(s, '5', c.state, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
        });
        EXPECT_EQ(lines.at(0), callLine("Mob_WPressT75Keypad( Handle=1(COM1), cKeyCode=5, eKeyState=" +
                                        std::to_string(c.state) + "(" + c.text + ") ) Sess=1"));
        EXPECT_EQ(KestrunSim_CallCount("WPressT75Keypad"), ++calls);
        // '5' reaches the phone as its character code 53.
        EXPECT_EQ(kestrun::lastCall("WPressT75Keypad"), "WPressT75Keypad(1, 53, " + std::to_string(c.state) + ")");
        EXPECT_EQ(lastPhoneError(), KESTRUN_ERR_PARAMETER);
    }
}

// Code 0 ends the traced text right after "cKeyCode=", so the rest of the answer line is lost, yet
// the code and state reach the caller intact.
TEST_F(KeypadOps, KeyCodeZeroEndsTheTextOfTheAnswerButNotTheLine) {
    const int32_t s = openLinkedSession(1);
    peripherals().keypad.key(KeypadModel::J73) = {0, KeyReleased};
    // Preset to 'x' so the check on 0 proves the getter wrote it.
    char code = 'x';
    int32_t state = 0;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetJ73Keypad(s, &code, &state, kFile, kLine), 0); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetJ73Keypad( cKeyCode="));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(state, KeyReleased);
}

// With either output pointer null the getter fails with MOB_ERR_LIBRARY and never calls the phone;
// a null code cuts the answer line after "cKeyCode=", a null state is shown as 0(KeyPressed).
TEST_F(KeypadOps, ReaderWithoutItsVariablesMakesNoCall) {
    const int32_t s = openLinkedSession(1);
    char code = 'q';
    int32_t state = 1;
    Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetF84Keypad(s, nullptr, &state, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    EXPECT_EQ(lines.at(1), failureLine("Mob_WGetF84Keypad( cKeyCode="));
    lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetF84Keypad(s, &code, nullptr, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    EXPECT_EQ(lines.at(1), failureLine("Mob_WGetF84Keypad( cKeyCode=q, *eKeyState=0(KeyPressed) ) = 0xbffc19f7"));
    lines = captureLines([&] {
        EXPECT_EQ(_Mob_WTestSliderKeyState(s, nullptr, nullptr, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    EXPECT_EQ(lines.at(1), failureLine("Mob_WTestSliderKeyState( *HallDown=0, *HallUp=0 ) = 0xbffc19f7"));
    EXPECT_EQ(KestrunSim_CallCount("WGetF84Keypad") + KestrunSim_CallCount("WTestSliderKeyState"), 0u);
}

// A level-0 session traces nothing; the F84 and F84Gvestra keys are stored apart, and the Q73 key,
// never pressed, still holds the starting code '0'.
TEST_F(KeypadOps, EachModelKeepsItsOwnKey) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WPressF84Keypad(s, '9', KeyPressed, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WPressF84GvestraKeypad(s, '*', KeyReleased, kFile, kLine), 0);
    char code = 0;
    int32_t state = -1;
    EXPECT_EQ(_Mob_WGetF84Keypad(s, &code, &state, kFile, kLine), 0);
    EXPECT_EQ(code, '9');
    EXPECT_EQ(state, KeyPressed);
    EXPECT_EQ(_Mob_WGetF84GvestraKeypad(s, &code, &state, kFile, kLine), 0);
    EXPECT_EQ(code, '*');
    EXPECT_EQ(state, KeyReleased);
    // code holds '*' here, so reading '0' shows the getter overwrote it.
    EXPECT_EQ(_Mob_WGetQ73Keypad(s, &code, &state, kFile, kLine), 0);
    EXPECT_EQ(code, '0');  // a fresh phone's key
}

}  // namespace
}  // namespace halvar::test
