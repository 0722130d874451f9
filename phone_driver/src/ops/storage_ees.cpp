// EES block library of the outside driver.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_storage.h"
#include "kestrun.h"

using namespace halvar;

namespace {

// Result check handed to op.run by the two text-returning wrappers below: it holds for any
// non-null pointer, so an empty text still counts as given, and only a null return fails it.
constexpr auto textGiven = [](const char* text) { return text != nullptr; };

}  // namespace

// Initialisation goes through linkOnlyOperation with the standard log lines and the
// positive-session rule, so unlike the other wrappers here it builds no DriverOp of its own.
extern "C" int32_t _Mob_WEesInit(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WEesInit", WEesInit, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::Standard, SessionRule::Positive);
}

extern "C" int32_t _Mob_WEesDeact(const char* pszCallerFile, int32_t iCallerLine) {
    // Deactivation takes no session, so the op is built with kNoSession and no conditions, and the
    // run lambda takes no handle.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WEesDeact()");
    op.run([] { return WEesDeact(); });
    OP_ANSWER_LINE(op, "Mob_WEesDeact() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesReadBlock(int32_t instrSession, uint16_t wBlockNumber, uint16_t* pwBlockSize,
                                      uint8_t* pbData, const char* pszCallerFile, int32_t iCallerLine) {
    // Each pair couples a condition with the text that names it; the session and both output
    // pointers are handed to the constructor before any log line is written.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"}, {pwBlockSize != nullptr, "pwBlockSize != NULL"},
                 {pbData != nullptr, "pbData != NULL"}});
    OP_CALL_LINE(op, "Mob_WEesReadBlock( Handle=%d(COM%d), wBlockNumber=%d, &pwBlockSize, &pbData ) Sess=%d",
                 op.handle(), op.com(), wBlockNumber, instrSession);
    // The lambda gets the handle from op.run rather than the session number; the size that the
    // answer line and the dump read back is whatever *pwBlockSize holds after this call.
    op.run([&](int32_t handle) { return WEesReadBlock(handle, wBlockNumber, pwBlockSize, pbData); });
    OP_ANSWER_LINE(op, "Mob_WEesReadBlock( *pwBlockSize=%d, *pbData=%#x ... ) = %#0x", valueAt(pwBlockSize),
                   firstByte(pbData, valueAt(pwBlockSize)), op.status());
    // Dumped after the call so it shows what was read, with the block size read back from
    // *pwBlockSize as its length.
    op.dump(valueAt(pwBlockSize), pbData, "pbData");
    return op.status();
}

extern "C" int32_t _Mob_WEesWriteBlock(int32_t instrSession, uint16_t wBlockNumber, uint16_t wBlockSize,
                                       const uint8_t* pbData, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    // Only the session and the data pointer are conditions; wBlockSize is taken as given and
    // becomes the dump length below.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"}, {pbData != nullptr, "pbData != NULL"}});
    OP_CALL_LINE(op, "Mob_WEesWriteBlock( Handle=%d(COM%d), wBlockNumber=%d, wBlockSize=%d, &pbData ) Sess=%d",
                 op.handle(), op.com(), wBlockNumber, wBlockSize, instrSession);
    // The outgoing data is dumped before the call, so the log holds what was sent whatever status
    // the write then returns.
    op.dump(wBlockSize, pbData, "pbData");
    op.run([&](int32_t handle) { return WEesWriteBlock(handle, wBlockNumber, wBlockSize, pbData); });
    OP_ANSWER_LINE(op, "Mob_WEesWriteBlock() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesDeleteBlock(int32_t instrSession, uint16_t wBlockNumber, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WEesDeleteBlock( Handle=%d(COM%d), wBlockNumber=%d, ) Sess=%d", op.handle(),
                 op.com(), wBlockNumber, instrSession);
    op.run([&](int32_t handle) { return WEesDeleteBlock(handle, wBlockNumber); });
    OP_ANSWER_LINE(op, "Mob_WEesDeleteBlock() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesDeleteBlockWithPhysicalNr(int32_t instrSession, uint16_t wBlockNumber,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    // Same shape as the delete above, with one session condition and no outputs, but the number
    // goes to WEesDeleteBlockWithPhysicalNr.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WEesDeleteBlockWithPhysicalNr( Handle=%d(COM%d), wBlockNumber=%d, ) Sess=%d",
                 op.handle(), op.com(), wBlockNumber, instrSession);
    op.run([&](int32_t handle) { return WEesDeleteBlockWithPhysicalNr(handle, wBlockNumber); });
    OP_ANSWER_LINE(op, "Mob_WEesDeleteBlockWithPhysicalNr() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesGiveMaxLogBlock(uint16_t* pwMaxBlock, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    // No session is taken here, so only the output pointer is a condition.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine, {{pwMaxBlock != nullptr, "pwMaxBlock != NULL"}});
    OP_CALL_LINE(op, "Mob_WEesGiveMaxLogBlock( &pwMaxBlock )");
    op.run([&] { return WEesGiveMaxLogBlock(pwMaxBlock); });
    OP_ANSWER_LINE(op, "Mob_WEesGiveMaxLogBlock( *pwMaxBlock=%d ) = %#0x", valueAt(pwMaxBlock), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesGiveMaxSpaceValues(uint16_t* pwNumDirEntries, uint16_t* pwNumDataBytes,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine,
                {{pwNumDirEntries != nullptr, "pwNumDirEntries != NULL"},
                 {pwNumDataBytes != nullptr, "pwNumDataBytes != NULL"}});
    OP_CALL_LINE(op, "Mob_WEesGiveMaxSpaceValues( &pwNumDirEntries, &pwNumDataBytes )");
    op.run([&] { return WEesGiveMaxSpaceValues(pwNumDirEntries, pwNumDataBytes); });
    OP_ANSWER_LINE(op, "Mob_WEesGiveMaxSpaceValues( *pwNumDirEntries=%d, *pwNumDataBytes=%d ) = %#0x",
                   valueAt(pwNumDirEntries), valueAt(pwNumDataBytes), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WEesDoesBlockExist(uint16_t wBlocknumber, const char* pszCallerFile,
                                           int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WEesDoesBlockExist( wBlocknumber=%d )", wBlocknumber);
    // The wrapped call's own value is the answer: ignoreResult is passed in place of a result
    // check, and the function returns boBlockExist rather than op.status(), which appears only in
    // the log line.
    const int32_t boBlockExist = op.run([&] { return WEesDoesBlockExist(wBlocknumber); }, ignoreResult);
    OP_ANSWER_LINE(op, "Mob_WEesDoesBlockExist( boBlockExist=%d(%s) ) = %#0x", boBlockExist,
                   Get_cBool_m(boBlockExist), op.status());
    return boBlockExist;
}

extern "C" const char* _Mob_WEesGiveExtendedErrInformation(const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WEesGiveExtendedErrInformation()");
    // The returned pointer goes back to the caller as is; shownText is applied only for the log
    // line, so a null return reaches the caller as null.
    const char* error = op.run([] { return WEesGiveExtendedErrInformation(); }, textGiven);
    OP_ANSWER_LINE(op, "Mob_WEesGiveExtendedErrInformation( Error=\"%s\" ) = %d", shownText(error),
                   op.status());
    return error;
}

extern "C" const char* _Mob_WEesGiveLibVersion(const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WEesGiveLibVersion()");
    const char* version = op.run([] { return WEesGiveLibVersion(); }, textGiven);
    OP_ANSWER_LINE(op, "Mob_WEesGiveLibVersion( Version=\"%s\" ) = %#0x", shownText(version), op.status());
    return version;
}
