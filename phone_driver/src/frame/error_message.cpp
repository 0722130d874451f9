// Status texts.

#include "frame/driver_state.hpp"
#include "frame/text.hpp"
#include "halvar_frame.h"
#include "kestrun.h"

#include <array>
#include <utility>

namespace halvar {
namespace {

// Statuses whose text needs neither a session lookup nor the outside library; fixedText searches
// them in order and returns null when none matches.
constexpr std::array<std::pair<int32_t, const char*>, 9> kFixedTexts{{
    {MOB_ERR_INSTR_ID, "ERROR: iglInstr_Id in l3-drv is invalid"},
    {MOB_ERR_NO_INSTRUMENT, "ERROR: no instrument found"},
    {MOB_ERR_PARAMETER2, "ERROR: Parameter 2 out of range"},
    {MOB_ERR_SESSION_INVALID, "ERROR: SessionNr is invalid"},
    {MOB_ERR_SESSION_UNKNOWN, "ERROR: SessionNr not in local list"},
    {MOB_ERR_RESOURCE_NAME, "ERROR: Bad ResourceNameFormat"},
    {MOB_ERR_INI_OPEN, "ERROR: Open IniFile"},
    {MOB_ERR_INI_TAG, "ERROR: Ini TagName not found"},
    {MOB_ERR_MOBILE_TYPE, "ERROR: ZavMobileType not supported"},
}};

const char* fixedText(int32_t status) {
    for (const auto& [code, text] : kFixedTexts) {
        if (code == status) return text;
    }
    return nullptr;
}

// "<function>: <text>" of the outside driver's last error, or "ERROR: Library ".
void libraryErrorText(char* message) {
    // A last error of 0 means the outside driver has nothing recorded, so the generic library text
    // is given instead of an empty function and text.
    const uint32_t code = WComGetLastError();
    if (code == 0) {
        copyText(message, MOB_MESSAGE_SIZE, "ERROR: Library ");
        return;
    }
    char text[KESTRUN_TEXT_SIZE + 1] = "";
    char function[KESTRUN_TEXT_SIZE + 1] = "";
    WComGetErrorString(code, text);
    WComGetErrorFunction(code, function);
    // Each buffer is zero-filled and one longer than KESTRUN_TEXT_SIZE; cutting at
    // KESTRUN_TEXT_SIZE - 1 keeps both texts terminated before they are formatted into message.
    text[KESTRUN_TEXT_SIZE - 1] = '\0';
    function[KESTRUN_TEXT_SIZE - 1] = '\0';
    format(message, MOB_MESSAGE_SIZE, "%s: %s", function, text);
}

}  // namespace
}  // namespace halvar

using namespace halvar;

extern "C" int32_t _Mob_errorMessage(int32_t instrSession, int32_t status, char* message) {
    if (message == nullptr) return MOB_ERR_LIBRARY;
    // The version text and the fixed texts are answered before the session lookup, so they work
    // even for an invalid or unknown session.
    if (status == MOB_ERR_VERSION) {
        copyText(message, MOB_MESSAGE_SIZE, cLastErrStr);
        return 0;
    }
    if (const char* text = fixedText(status)) {
        copyText(message, MOB_MESSAGE_SIZE, text);
        return 0;
    }
    int32_t instrId = 0;
    int32_t linkHandle = -1;
    int32_t comPort = 0;
    // The lookup writes the session's trace level straight into iTraceLev, so asking for a message
    // also changes the level in force; on a failed lookup message is left untouched and the
    // lookup's status is returned.
    const int32_t lookup = GetInstrIDFromSession_m(instrSession, &instrId, &iTraceLev, &linkHandle, &comPort);
    if (lookup != 0) return lookup;
    // Only instrId 1 goes on to the library or EE error texts; any other id gets this fixed text.
    if (instrId != 1) {
        copyText(message, MOB_MESSAGE_SIZE, "no Instrument defined for SessionNr");
    } else if (status == MOB_ERR_LIBRARY) {
        libraryErrorText(message);
    } else {
        // textOf turns a null EE error text into an empty message.
        copyText(message, MOB_MESSAGE_SIZE, textOf(GiveEeErrorStringToErrorNum(GiveLastEeError())));
    }
    return 0;
}
