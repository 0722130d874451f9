// Library texts and error queries of the simulated phone.

#include "core/call_site.hpp"
#include "core/errors.hpp"
#include "core/text.hpp"
#include "kestrun.h"
#include "kestrun_control.h"
#include "core/model.hpp"

using namespace kestrun;

namespace {


// which indexes model().library.texts directly. A null text records KESTRUN_ERR_NULL_POINTER
// before anything is copied.
int32_t giveLibraryText(CallSite& site, int32_t which, char* text) {
    if (text == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    copyOut(text, model().library.texts[static_cast<size_t>(which)]);
    return kTrue;
}

}  // namespace

extern "C" int32_t WLibraryVersion(char* text) {
    KESTRUN_ENTER(site, kFalse);
    return giveLibraryText(site, KESTRUN_LIB_VERSION, text);
}

extern "C" int32_t WLibraryCopyright(char* text) {
    KESTRUN_ENTER(site, kFalse);
    return giveLibraryText(site, KESTRUN_LIB_COPYRIGHT, text);
}

extern "C" int32_t WLibraryCompileDate(char* text) {
    KESTRUN_ENTER(site, kFalse);
    return giveLibraryText(site, KESTRUN_LIB_COMPILE_DATE, text);
}

extern "C" int32_t WLibraryCompileTime(char* text) {
    KESTRUN_ENTER(site, kFalse);
    return giveLibraryText(site, KESTRUN_LIB_COMPILE_TIME, text);
}

extern "C" uint32_t WComGetLastError(void) {
    KESTRUN_ENTER(site, uint32_t{0});
    return model().error.code;
}

extern "C" int32_t WComGetErrorString(uint32_t code, char* text) {
    KESTRUN_ENTER(site, kFalse, code);
    // A null text returns kFalse without recording an error, so the last error stays as it was for
    // the caller to read.
    if (text == nullptr) return kFalse;
    const ErrorState& error = model().error;
    // The recorded text is used only when code is the last error and that error has text. For
    // example, after a refused security string, asking for KESTRUN_ERR_ACCESS_DENIED gives that
    // text, while any other code gives errorText's general text.
    copyOut(text, code == error.code && !error.text.empty() ? error.text.c_str() : errorText(code));
    return kTrue;
}

extern "C" int32_t WComGetErrorFunction(uint32_t code, char* text) {
    KESTRUN_ENTER(site, kFalse, code);
    if (text == nullptr) return kFalse;
    const ErrorState& error = model().error;
    // The function name is given only for a nonzero code equal to the last error; otherwise an
    // empty string is copied.
    copyOut(text, code != 0 && code == error.code ? error.function : std::string());
    return kTrue;
}

extern "C" int32_t GiveLastEeError(void) {
    KESTRUN_ENTER(site, int32_t{0});
    return model().error.storageError;
}

extern "C" const char* GiveEeErrorStringToErrorNum(int32_t number) {
    // The call site is looked up once, on the first call, and kept in a static reference.
    static CallSite& site = callSite("GiveEeErrorStringToErrorNum");
    site.enter(0);
    return storageErrorText(number);
}
