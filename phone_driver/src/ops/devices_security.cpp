// Service-security handshake. The security strings are the caller's: they are handed to the
// outside driver unchanged, and no trace line holds a character of them, their length or
// anything else derived from them; the lines name the buffer only.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_devices.h"
#include "kestrun.h"
#include "kestrun_devices.h"

using namespace halvar;

namespace {

// What the delay value of the open request tells.
const char* delayClass(int32_t delay) {
    // The checks run in order: any positive value is a wait time, then 0, then -1. Every value
    // below -1, for example -7, falls through to the last text.
    if (delay > 0) return "Time to wait before VUD-access is evaluable";
    if (delay == 0) return "Not supported by mobile";
    if (delay == -1) return "Error while sending or receiving";
    return "Errors reported from mobile";
}

}  // namespace

extern "C" int32_t _Mob_WTestVUDSecurityMode(int32_t instrSession, int32_t* eMode,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The mode is an output, so the call line only names &eMode.
    op.require(eMode != nullptr);
    OP_CALL_LINE(op, "Mob_WTestVUDSecurityMode( Handle=%d(COM%d), &eMode ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WTestVUDSecurityMode(handle, eMode); });
    // The mode is shown as its number and as the text Get_cESecurityMode gives for it.
    OP_ANSWER_LINE(op, "Mob_WTestVUDSecurityMode( *eMode=%d(%s) ) = %#0x", valueAt(eMode),
                   Get_cESecurityMode(valueAt(eMode)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSendOpenSecurityString(int32_t instrSession, const uint8_t* bSecurityString,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Only the pointer is checked; the string's length is not looked at here.
    op.require(bSecurityString != nullptr);
    OP_CALL_LINE(op, "Mob_WSendOpenSecurityString( Handle=%d(COM%d), bSecurityString ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The string reaches WSendOpenSecurityString as the same pointer, with nothing copied or
    // changed.
    op.run([&](int32_t handle) { return WSendOpenSecurityString(handle, bSecurityString); });
    OP_ANSWER_LINE(op, "Mob_WSendOpenSecurityString() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSendCloseSecurityString(int32_t instrSession, const uint8_t* bSecurityString,
                                                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(bSecurityString != nullptr);
    OP_CALL_LINE(op, "Mob_WSendCloseSecurityString( Handle=%d(COM%d), bSecurityString ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // Mirrors the open request, with WSendCloseSecurityString as the outside function.
    op.run([&](int32_t handle) { return WSendCloseSecurityString(handle, bSecurityString); });
    OP_ANSWER_LINE(op, "Mob_WSendCloseSecurityString() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSendTriggerAndWaitForAck(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    // Takes only the handle, so it uses linkOnlyOperation with the default lines.
    return linkOnlyOperation("Mob_WSendTriggerAndWaitForAck", WSendTriggerAndWaitForAck,
                             instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WRequestBootPINSetting(int32_t instrSession, int32_t* pResult,
                                               uint8_t* pbBootEnablePIN,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pResult != nullptr && pbBootEnablePIN != nullptr);
    // Both arguments are outputs, so the call line shows no values.
    OP_CALL_LINE(op, "Mob_WRequestBootPINSetting( Handle=%d(COM%d)) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WRequestBootPINSetting(handle, pResult, pbBootEnablePIN); });
    // The result is shown as its number and Get_cT_RBPResults text; the PIN setting is shown as a
    // plain number.
    OP_ANSWER_LINE(op, "Mob_WRequestBootPINSetting(*pResult=%d (%s) , *pbBootEnablePIN = %d ) = %#0x",
                   valueAt(pResult), Get_cT_RBPResults(valueAt(pResult)), valueAt(pbBootEnablePIN),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WFreezeSecurityData(int32_t instrSession, uint8_t* pIMEI, int32_t* pFreezeResult,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pIMEI != nullptr && pFreezeResult != nullptr);
    OP_CALL_LINE(op, "Mob_WFreezeSecurityData( Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) { return WFreezeSecurityData(handle, pIMEI, pFreezeResult); });
    // Only the first IMEI byte reaches the trace, as a number, followed by the freeze result and
    // its text.
    OP_ANSWER_LINE(op, "Mob_WFreezeSecurityData(*pIMEI=%d , *pFreezeResult = %d  (%s)) = %#0x",
                   valueAt(pIMEI), valueAt(pFreezeResult),
                   Get_cT_Ret_FreezeSecurityData(valueAt(pFreezeResult)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSendOpenSecurityStringwithDelayValue(int32_t instrSession,
                                                              const uint8_t* bSecurityBuffer,
                                                              int32_t* pDelay,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(bSecurityBuffer != nullptr && pDelay != nullptr);
    OP_CALL_LINE(op,
                 "Mob_WSendOpenSecurityStringwithDelayValue( Handle=%d(COM%d), bSecurityBuffer, &pDelay ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The outside function returns the delay itself, not a status. It is stored in *pDelay and
    // also returned to op.run, which is given ignoreResult.
    op.run(
        [&](int32_t handle) {
            *pDelay = WSendOpenSecurityStringwithDelayValue(handle, bSecurityBuffer);
            return *pDelay;
        },
        ignoreResult);
    OP_ANSWER_LINE(op, "Mob_WSendOpenSecurityStringwithDelayValue() = %#0x", op.status());
    // The delay's meaning is written only at dump level. For example, a delay of 0 logs "Not
    // supported by mobile".
    if (pDelay != nullptr) OP_INFO_AT_LINE(op, TRACE_LEVEL_DUMPS, "%s", delayClass(*pDelay));
    return op.status();
}
