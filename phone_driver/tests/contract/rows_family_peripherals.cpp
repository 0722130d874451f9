// Family contract rows of the keypad, display pattern, vibration, connector, SYNC line and
// call start operations of the phone families.

#include "contract/family_contract.hpp"
#include "halvar_family_peripherals.h"
#include "family/phone_models.hpp"

namespace halvar::test::contract {
namespace {

using namespace ::halvar::model;

using KeypadRead = int32_t (*)(int32_t, char*, int32_t*, const char*, int32_t);
using KeypadPress = int32_t (*)(int32_t, char, int32_t, const char*, int32_t);

// Builds the contract rows for keypad reads and presses, display patterns, vibration tests,
// connector tests, the SYNC line test and call start, and passes them to
// HALVAR_FAMILY_CONTRACT_ROWS. The three helpers readKeypad, pressKeypad and testConnector take
// the operation as a function pointer plus a file and a line. That lets one helper serve both
// sides of a row: call passes an exported entry with kFile and kLine, and reaches passes the model
// routine with the module name and 3. Output arguments start at marker values ('x', -5, 0xA5A5),
// so an output the operation does not write keeps its marker.
int64_t readKeypad(KeypadRead read, int32_t session, const char* file, int32_t line) {
    // The code starts at 'x' and the state at -5; a read that stores neither leaves both in place.
    char code = 'x';
    int32_t state = -5;
    // Both outputs go by address. The int32_t status widens to the int64_t that every call and
    // reaches lambda returns.
    return read(session, &code, &state, file, line);
}

int64_t pressKeypad(KeypadPress press, int32_t session, const char* file, int32_t line) {
    // Every press row sends the key '1' with KeyPressed, on both sides.
    return press(session, '1', KeyPressed, file, line);
}

// This helper spells its pointer type inline instead of through an alias. It fits any connector
// test taking a session, a uint16_t pointer for the state, a file and a line.
int64_t testConnector(int32_t (*test)(int32_t, uint16_t*, const char*, int32_t), int32_t session, const char* file,
                      int32_t line) {
    // 0xA5A5 is 42405; a test that stores no state leaves that value.
    uint16_t state = 0xA5A5;
    // The state is passed by address and nothing reads it back here. Only the returned status
    // leaves the helper.
    return test(session, &state, file, line);
}

// The keypad and connector rows only swap the function pointers handed to the helpers. Because
// those parameters have fixed pointer types, an entry or routine with a different parameter list
// fails to compile here. The inline rows pass the same values on both sides: Grid for the display
// pattern, On or Off for the vibration tests, 1 for the SYNC test and the string "112" for call
// start. The two rows without .unlisted still initialize that member, because a designated
// initializer that omits a member gives it its default.
std::vector<FamilyRow> familyPeripheralRows() {
    return {
        {.name = "_Mob_ZavGetY73Keypad",
         .module = kY73Module,
         .served = J73,
         .unlisted = DR73,
         .call = [](int32_t s) { return readKeypad(_Mob_ZavGetY73Keypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readKeypad(_Mob_WGetJ73Keypad, s, kY73Module, 3); },
         .entryText = "Mob_ZavGetY73Keypad(...)",
         .answerText = "Mob_ZavGetY73Keypad(...) = 0"},
        {.name = "_Mob_ZavPressY73Keypad",
         .module = kY73Module,
         .served = J73,
         .unlisted = DR73,
         .call = [](int32_t s) { return pressKeypad(_Mob_ZavPressY73Keypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return pressKeypad(_Mob_WPressJ73Keypad, s, kY73Module, 3); },
         .entryText = "Mob_ZavPressY73Keypad(...)",
         .answerText = "Mob_ZavPressY73Keypad(...) = 0"},
        {.name = "_Mob_ZavGetY84Keypad",
         .module = kY84Module,
         .served = D85_HIT,
         .unlisted = R73,
         .call = [](int32_t s) { return readKeypad(_Mob_ZavGetY84Keypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readKeypad(_Mob_WGetF84GvestraKeypad, s, kY84Module, 3); },
         .entryText = "Mob_ZavGetY84Keypad(...)",
         .answerText = "Mob_ZavGetY84Keypad(...) = 0"},
        {.name = "_Mob_ZavPressY84Keypad",
         .module = kY84Module,
         .served = DR73,
         .unlisted = D85_HIT,
         .call = [](int32_t s) { return pressKeypad(_Mob_ZavPressY84Keypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return pressKeypad(_Mob_WPressF84Keypad, s, kY84Module, 3); },
         .entryText = "Mob_ZavPressY84Keypad(...)",
         .answerText = "Mob_ZavPressY84Keypad(...) = 0"},
        {.name = "_Mob_ZavY96_GetKeypad",
         .module = kY84Module,
         .served = B96KVOREN_HIT,
         .unlisted = MURVESSA,
         .call = [](int32_t s) { return readKeypad(_Mob_ZavY96_GetKeypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return readKeypad(_Mob_WGetB96Keypad, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_GetKeypad(...)",
         .answerText = "Mob_ZavY96_GetKeypad(...) = 0"},
        {.name = "_Mob_ZavY96_PressKeypad",
         .module = kY84Module,
         .served = B96KVOREN_HIT,
         .unlisted = OSTAVIA,
         .call = [](int32_t s) { return pressKeypad(_Mob_ZavY96_PressKeypad, s, kFile, kLine); },
         .reaches = [](int32_t s) { return pressKeypad(_Mob_WPressB96Keypad, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_PressKeypad(...)",
         .answerText = "Mob_ZavY96_PressKeypad(...) = 0"},
        {.name = "_Mob_ZavWriteY73DisplayPattern",
         .module = kY73Module,
         .served = Z73,
         .unlisted = GR73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavWriteY73DisplayPattern(s, Grid, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WWriteW73DisplayPattern(s, Grid, kY73Module, 3)}; },
         .entryText = "Mob_ZavWriteY73DisplayPattern(...)",
         .answerText = "Mob_ZavWriteY73DisplayPattern(...) = 0"},
        {.name = "_Mob_ZavY96_TestVibraCall",
         .module = kY84Module,
         .served = B96ZVELDA_HIT,
         .unlisted = DR84,
         .call = [](int32_t s) { return int64_t{_Mob_ZavY96_TestVibraCall(s, On, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WTestB96VibraCall(s, On, kY84Module, 3)}; },
         .entryText = "Mob_ZavY96_TestVibraCall(...)",
         .answerText = "Mob_ZavY96_TestVibraCall(...) = 0"},
        {.name = "_Mob_ZavTestY73VibraCall",
         .module = kY73Module,
         .served = J73,
         .unlisted = GR73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavTestY73VibraCall(s, Off, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WTestJ73VibraCall(s, Off, kY73Module, 3)}; },
         .entryText = "Mob_ZavTestY73VibraCall(...)",
         .answerText = "Mob_ZavTestY73VibraCall(...) = 0"},
        {.name = "_Mob_ZavY96_TestLumberg",
         .module = kY84Module,
         .served = OSTAVIA,
         .unlisted = R73,
         .call = [](int32_t s) { return testConnector(_Mob_ZavY96_TestLumberg, s, kFile, kLine); },
         .reaches = [](int32_t s) { return testConnector(_Mob_WTestDR84Lumberg, s, kY84Module, 3); },
         .entryText = "Mob_ZavY96_TestLumberg(...)",
         .answerText = "Mob_ZavY96_TestLumberg(...) = 0"},
        // Every set type without a model of its own takes the Q73 test: no unlisted type.
        {.name = "_Mob_ZavTestY73Lumberg",
         .module = kY73Module,
         .served = GR73,
         .call = [](int32_t s) { return testConnector(_Mob_ZavTestY73Lumberg, s, kFile, kLine); },
         .reaches = [](int32_t s) { return testConnector(_Mob_WTestGR73Lumberg, s, kY73Module, 3); },
         .entryText = "Mob_ZavTestY73Lumberg(...)",
         .answerText = "Mob_ZavTestY73Lumberg(...) = 0"},
        {.name = "_Mob_ZavTestY73_Sync",
         .module = kY73Module,
         .served = GR73,
         .unlisted = Z73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavTestY73_Sync(s, 1, kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WTestGR73_Sync(s, 1, kY73Module, 3)}; },
         .entryText = "Mob_ZavTestY73_Sync(...)",
         .answerText = "Mob_ZavTestY73_Sync(...) = 0"},
        // Every set type but GR73 and DR73 takes the plain call start: no unlisted type.
        {.name = "_Mob_ZavStartCall",
         .module = kY73Module,
         .served = DR73,
         .call = [](int32_t s) { return int64_t{_Mob_ZavStartCall(s, "112", kFile, kLine)}; },
         .reaches = [](int32_t s) { return int64_t{_Mob_WStartCall_Dask(s, "112", kY73Module, 3)}; },
         .entryText = "Mob_ZavStartCall(...)",
         .answerText = "Mob_ZavStartCall(...) = 0"},
    };
}

}  // namespace

// Registers this file's rows under the name FamilyPeripherals. familyPeripheralRows is in the
// anonymous namespace, so this is its only caller.
HALVAR_FAMILY_CONTRACT_ROWS(FamilyPeripherals, familyPeripheralRows());

}  // namespace halvar::test::contract
