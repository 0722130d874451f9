// Outside-driver library texts and error queries.

#include "frame/driver_op.hpp"
#include "halvar_link.h"
#include "kestrun.h"

using namespace halvar;

namespace {

// A library text into the caller's buffer; the outside answer is not looked at.
template <class Outside>
int32_t libraryText(const char* name, char* string, Outside outside, const char* pszCallerFile,
                    int32_t iCallerLine) {
    // The operation is built without an instrument session because library texts belong to none;
    // pszCallerFile and iCallerLine are passed on so the trace lines name this call's caller.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // The outside function gets only the pointer and no size, so string must be large enough for
    // whatever text the outside driver writes.
    op.require(string != nullptr);
    OP_CALL_LINE(op, "%s( &string )", name);
    op.run([&] { return outside(string); }, ignoreResult);
    // string is read after the outside call, so the answer line shows the text just written under
    // the same name as the call line.
    OP_ANSWER_LINE(op, "%s( string=\"%s\" )", name, textOf(string));
    return op.status();
}

}  // namespace

// Each of the four text exports passes libraryText its traced name and its outside function; only
// those two differ between them.
extern "C" int32_t _Mob_WLibraryVersion(char* string, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return libraryText("Mob_WLibraryVersion", string, WLibraryVersion, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WLibraryCopyright(char* string, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return libraryText("Mob_WLibraryCopyright", string, WLibraryCopyright, pszCallerFile,
                       iCallerLine);
}

extern "C" int32_t _Mob_WLibraryCompileDate(char* string, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    return libraryText("Mob_WLibraryCompileDate", string, WLibraryCompileDate, pszCallerFile,
                       iCallerLine);
}

extern "C" int32_t _Mob_WLibraryCompileTime(char* string, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    return libraryText("Mob_WLibraryCompileTime", string, WLibraryCompileTime, pszCallerFile,
                       iCallerLine);
}

// Untraced and without a session: the caller's file and line are accepted but unused, and the
// outside last-error code is passed straight through.
extern "C" uint32_t _Mob_WComGetLastError(const char*, int32_t) { return WComGetLastError(); }

extern "C" int32_t _Mob_WComGetErrorString(uint32_t dwError, char* string, const char*, int32_t) {
    // A null buffer is refused with MOB_ERR_LIBRARY before the outside driver is called; otherwise
    // the result is 0, whatever text is written.
    if (string == nullptr) return MOB_ERR_LIBRARY;
    // No size is passed, so string must hold the longest error text the outside driver can write.
    WComGetErrorString(dwError, string);
    return 0;
}

extern "C" int32_t _Mob_WComGetErrorFunction(uint32_t dwError, char* string, const char*,
                                             int32_t) {
    // Same contract as _Mob_WComGetErrorString: null is refused, and anything else gives 0.
    if (string == nullptr) return MOB_ERR_LIBRARY;
    WComGetErrorFunction(dwError, string);
    return 0;
}
