// Keypad family operations: the dispatch of every mobile type for the reads and presses of the
// three families (D85_HIT read but not pressed by Y84), key code and state passed unchanged,
// and the texts of their lines at the dispatch level.

#include "family_test_support.hpp"
#include "halvar_family_peripherals.h"
#include "peripherals_test_support.hpp"

namespace halvar::test {
namespace {

using kestrun::KeypadModel;

using ReadOp = int32_t (*)(int32_t, char*, int32_t*, const char*, int32_t);
using PressOp = int32_t (*)(int32_t, char, int32_t, const char*, int32_t);

// Where char is signed, 0xE4 is 228 - 256 = -28, which is the code the logged model calls show in
// the press test below.
const char kCode = static_cast<char>(0xE4);  // passed on widened with its sign

// Every test runs on one linked session. Each keypad model holds a key of its own, so a read's
// code and state show which model answered.
class FamilyKeypad : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
        // A key of its own in every model, so that a read shows whose key it got.
        for (int32_t m = 0; m < static_cast<int32_t>(KeypadModel::Count); ++m)
            peripherals().keypad.key(static_cast<KeypadModel>(m)) = {'a' + m, m % 2};
    }
    int32_t s = 0;

    // Code and state start as kUntouched, so a read that is refused or fails shows both outputs
    // unchanged. The session is copied into the Call, which then needs nothing else from the
    // fixture.
    Call read(ReadOp op, const char* file) const {
        const int32_t session = s;
        return [=] {
            char code = static_cast<char>(kUntouched);
            int32_t state = kUntouched;
            const int32_t status = op(session, &code, &state, file, 3);
            return Outcome{status, {code, state}};
        };
    }
    // Every press sends the same code and KeyReleased, so the family call and the model call it
    // should reach get identical arguments. A press has no outputs, so its values stay empty.
    Call press(PressOp op, const char* file) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, kCode, KeyReleased, file, 3), {}}; };
    }
};

// What a refused read leaves. The code goes through char exactly as in read(), so the two compare
// equal.
const Outcome kReadRefused{MOB_ERR_LIBRARY, {static_cast<char>(kUntouched), kUntouched}};

// The four Y73 type groups are the same for reading and pressing, and each group reaches its own
// model operation.
TEST_F(FamilyKeypad, Y73ReadAndPressServeTheSameTypes) {
    expectDispatch(read(_Mob_ZavGetY73Keypad, "main"),
                   {{kQ73Models, read(_Mob_WGetQ73Keypad, kY73)},
                    {H73N, read(_Mob_WGetH73NKeypad, kY73)},
                    {{J73, Z73, GR73}, read(_Mob_WGetJ73Keypad, kY73)},
                    {T75, read(_Mob_WGetT75Keypad, kY73)}},
                   kReadRefused, kReadRefused);
    expectDispatch(press(_Mob_ZavPressY73Keypad, "main"),
                   {{kQ73Models, press(_Mob_WPressQ73Keypad, kY73)},
                    {H73N, press(_Mob_WPressH73NKeypad, kY73)},
                    {{J73, Z73, GR73}, press(_Mob_WPressJ73Keypad, kY73)},
                    {T75, press(_Mob_WPressT75Keypad, kY73)}},
                   kRefused, kRefused);
}

// The press groups leave D85_HIT out of kGvestraModels, unlike the read groups. So D85_HIT reads
// through the Gvestra reader, but its press gets the refused outcome.
TEST_F(FamilyKeypad, Y84ReadsD85HitWhichThePressRefuses) {
    expectDispatch(read(_Mob_ZavGetY84Keypad, "main"),
                   {{kF84Models, read(_Mob_WGetF84Keypad, kY84)},
                    {kGvestraModels, read(_Mob_WGetF84GvestraKeypad, kY84)}},
                   kReadRefused, kReadRefused);
    expectDispatch(press(_Mob_ZavPressY84Keypad, "main"),
                   {{kF84Models, press(_Mob_WPressF84Keypad, kY84)},
                    {kGvestraModels - D85_HIT, press(_Mob_WPressF84GvestraKeypad, kY84)}},
                   kRefused, kRefused);
}

TEST_F(FamilyKeypad, Y96ReadAndPressReachTheSliderOrThePlainKeypad) {
    // The slider models are kept out of the plain group, and MURVESSA, GR84_NOSVIRA and OSTAVIA
    // are in neither group.
    constexpr TypeSet plain = kY96Models - kB96DzModels - MURVESSA - GR84_NOSVIRA - OSTAVIA;
    expectDispatch(read(_Mob_ZavY96_GetKeypad, "main"),
                   {{kB96DzModels, read(_Mob_WGetB96SliderKeypad, kY84)}, {plain, read(_Mob_WGetB96Keypad, kY84)}},
                   kReadRefused, kReadRefused);
    expectDispatch(press(_Mob_ZavY96_PressKeypad, "main"),
                   {{kB96DzModels, press(_Mob_WPressB96SliderKeypad, kY84)}, {plain, press(_Mob_WPressB96Keypad, kY84)}},
                   kRefused, kRefused);
}

// State 7 is not one the phone accepts. The logged call shows it was handed on unchanged, with the
// code widened to -28, and the model's failure is returned as MOB_ERR_LIBRARY.
TEST_F(FamilyKeypad, PressPassesAnyKeyStateToThePhone) {
    struct Case {
        int32_t type;
        PressOp op;
        const char* reached;
    };
    for (const Case& c : {Case{GR73, _Mob_ZavPressY73Keypad, "WPressJ73Keypad(1, -28, 7)"},
                          Case{R84_HIT, _Mob_ZavPressY84Keypad, "WPressF84GvestraKeypad(1, -28, 7)"},
                          Case{B97DZUVET_YBX, _Mob_ZavY96_PressKeypad, "WPressB96SliderKeypad(1, -28, 7)"}}) {
        presetMobileType(c.type);
        // The log is cleared for each case, so loggedCalls holds only that case's calls.
        KestrunSim_ClearCallLog();
        int32_t status = 0;
        captureLines([&] { status = c.op(s, kCode, 7, "main", 7); });
        EXPECT_EQ(status, static_cast<int32_t>(MOB_ERR_LIBRARY)) << c.reached;  // the phone refuses the state
        // A single logged call shows the family operation reached only the expected model press.
        EXPECT_EQ(kestrun::loggedCalls(), std::vector<std::string>{c.reached});
    }
}

}  // namespace
}  // namespace halvar::test
