// Keypad reads and presses for the Y73, Y84 and Y96 families: the key code and state pass
// unchanged to the keypad operation of the phone model.

#include "halvar_family_peripherals.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// Arguments of the keypad reads: pointers that the model read fills with the key code and the key
// state.
struct ReadArgs {
    int32_t session;
    char* keyCode;
    int32_t* keyState;
};

// Arguments of the key presses: the key code and state are given by value.
struct PressArgs {
    int32_t session;
    char keyCode;
    int32_t keyState;
};

// The Y73 reads split four ways: the Q73 set, the single H73N model, the J73, Z73 and GR73 sharing
// the J73 read, and the T75 alone.
constexpr auto kY73Get = modelCalls<ReadArgs>({
    {kQ73Models, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetQ73Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {H73N, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetH73NKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {{J73, Z73, GR73}, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetJ73Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {T75, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetT75Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

// The presses use the same four-way split as kY73Get, so each Y73 model presses through the family
// it reads from.
constexpr auto kY73Press = modelCalls<PressArgs>({
    {kQ73Models, [](const PressArgs& a, const char* m) {
         return _Mob_WPressQ73Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {H73N, [](const PressArgs& a, const char* m) {
         return _Mob_WPressH73NKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {{J73, Z73, GR73}, [](const PressArgs& a, const char* m) {
         return _Mob_WPressJ73Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {T75, [](const PressArgs& a, const char* m) {
         return _Mob_WPressT75Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

// The F84 models use the F84 read and the Gvestra models use the Gvestra read.
constexpr auto kY84Get = modelCalls<ReadArgs>({
    {kF84Models,
     [](const ReadArgs& a, const char* m) {
         return _Mob_WGetF84Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {kGvestraModels, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetF84GvestraKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

// The D85_HIT is read but not pressed.
constexpr auto kY84Press = modelCalls<PressArgs>({
    {kF84Models,
     [](const PressArgs& a, const char* m) {
         return _Mob_WPressF84Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {kGvestraModels - D85_HIT, [](const PressArgs& a, const char* m) {
         return _Mob_WPressF84GvestraKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

// The Dz models use the slider keypad. The rest of the Y96 models use the plain B96 keypad, except
// MURVESSA, GR84_NOSVIRA and OSTAVIA, which appear in neither row.
constexpr auto kY96Get = modelCalls<ReadArgs>({
    {kB96DzModels, [](const ReadArgs& a, const char* m) {
         return _Mob_WGetB96SliderKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {kY96Models - kB96DzModels - MURVESSA - GR84_NOSVIRA - OSTAVIA,
     [](const ReadArgs& a, const char* m) {
         return _Mob_WGetB96Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

// The presses leave out the same models as kY96Get, so the two tables cover the same Y96 models.
constexpr auto kY96Press = modelCalls<PressArgs>({
    {kB96DzModels, [](const PressArgs& a, const char* m) {
         return _Mob_WPressB96SliderKeypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
    {kY96Models - kB96DzModels - MURVESSA - GR84_NOSVIRA - OSTAVIA,
     [](const PressArgs& a, const char* m) {
         return _Mob_WPressB96Keypad(a.session, a.keyCode, a.keyState, m, __LINE__); }},
});

}  // namespace

// Each keypad entry packs the session, key code and key state into the arguments and hands them,
// with the module and table, to familyOperation.
extern "C" int32_t _Mob_ZavGetY73Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavGetY73Keypad(...)"}, kY73Module, kY73Get,
                           ReadArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}

// The press entry takes the key code and state by value, where the read takes pointers.
extern "C" int32_t _Mob_ZavPressY73Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavPressY73Keypad(...)"}, kY73Module, kY73Press,
                           PressArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}

// The Y84 keypad runs under kY84Module.
extern "C" int32_t _Mob_ZavGetY84Keypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavGetY84Keypad(...)"}, kY84Module, kY84Get,
                           ReadArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}

// kY84Press has no Gvestra row for the D85_HIT.
extern "C" int32_t _Mob_ZavPressY84Keypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavPressY84Keypad(...)"}, kY84Module, kY84Press,
                           PressArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}

// The Y96 keypad also runs under kY84Module rather than a module of its own.
extern "C" int32_t _Mob_ZavY96_GetKeypad(int32_t instrSession, char* cKeyCode, int32_t* eKeyState,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_GetKeypad(...)"}, kY84Module, kY96Get,
                           ReadArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}

// The Y96 press reaches only the models that kY96Press lists.
extern "C" int32_t _Mob_ZavY96_PressKeypad(int32_t instrSession, char cKeyCode, int32_t eKeyState,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_PressKeypad(...)"}, kY84Module, kY96Press,
                           PressArgs{instrSession, cKeyCode, eKeyState}, pszCallerFile, iCallerLine);
}
