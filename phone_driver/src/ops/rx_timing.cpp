// RX/TX timing, timing scenarios and the Conexant transceiver's settings.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

using namespace halvar;

namespace {

using CoefficientSetter = int32_t (*)(int32_t, uint8_t, uint8_t, uint8_t, uint8_t);

// Shared by the two Conexant coefficient operations, which differ only in name and outside
// function; it passes no session condition to DriverOp, unlike the timing operations below.
int32_t setIpCoefficients(const char* name, CoefficientSetter outside, int32_t instrSession, uint8_t bGSMI,
                          uint8_t bGSMQ, uint8_t bPCNI, uint8_t bPCNQ, const char* pszCallerFile,
                          int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The four uint8_t coefficients are promoted to int for %d, so a byte of 200 shows as 200, not
    // as a character.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), bGSMI=%d, bGSMQ=%d, bPCNI=%d, bPCNQ=%d) Sess=%d", name, op.handle(),
                 op.com(), bGSMI, bGSMQ, bPCNI, bPCNQ, instrSession);
    // The coefficients reach the outside setter in the traced order bGSMI, bGSMQ, bPCNI, bPCNQ,
    // matching the four uint8_t slots of CoefficientSetter.
    op.run([&](int32_t handle) { return outside(handle, bGSMI, bGSMQ, bPCNI, bPCNQ); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// ---- Timing ----

extern "C" int32_t _Mob_WSetRXTXTiming(int32_t instrSession, int32_t eServModeState, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    // The single condition, paired with the text shown for it, is handed to DriverOp at
    // construction, before the call line is traced.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // The mode is printed as its number followed by the text Get_ctservModeStates_m gives for it.
    OP_CALL_LINE(op, "Mob_WSetRXTXTiming( Handle=%d(COM%d), eServModeState=%d(%s) ) Sess=%d", op.handle(),
                 op.com(), eServModeState, Get_ctservModeStates_m(eServModeState), instrSession);
    op.run([&](int32_t handle) { return WSetRXTXTiming(handle, eServModeState); });
    OP_ANSWER_LINE(op, "Mob_WSetRXTXTiming() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSetTimingScenario(int32_t instrSession, uint16_t wTableLen, const uint8_t* dwTablePtr,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    // Both the session and the table pointer are checked as constructor conditions here, rather
    // than the pointer going through op.require as in other operations.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {dwTablePtr != nullptr, "dwTablePtr != NULL"}});
    OP_CALL_LINE(op, "Mob_WSetTimingScenario( Handle=%d(COM%d), wTableLen=%d, &dwTablePtr) Sess=%d", op.handle(),
                 op.com(), wTableLen, instrSession);
    // The table's wTableLen bytes go into the trace after the call line and before the outside
    // call, so the trace holds what was sent whatever the call then returns.
    op.dump(wTableLen, dwTablePtr, "dwTable");
    op.run([&](int32_t handle) { return WSetTimingScenario(handle, wTableLen, dwTablePtr); });
    OP_ANSWER_LINE(op, "Mob_WSetTimingScenario( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WActivateTiming(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    // A link-only operation with the SpacedAnswer line style and the NotZero session rule; it
    // takes no arguments besides the session.
    return linkOnlyOperation("Mob_WActivateTiming", WActivateTiming, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::SpacedAnswer, SessionRule::NotZero);
}

// ---- Conexant transceiver ----

extern "C" int32_t _Mob_WSetIPCoefficientsConexant(int32_t instrSession, uint8_t bGSMI, uint8_t bGSMQ,
                                                   uint8_t bPCNI, uint8_t bPCNQ, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return setIpCoefficients("Mob_WSetIPCoefficientsConexant", WSetIPCoefficientsConexant, instrSession, bGSMI,
                             bGSMQ, bPCNI, bPCNQ, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteIPCoefficientsConexantToZinlet(int32_t instrSession, uint8_t bGSMI, uint8_t bGSMQ,
                                                             uint8_t bPCNI, uint8_t bPCNQ,
                                                             const char* pszCallerFile, int32_t iCallerLine) {
    return setIpCoefficients("Mob_WWriteIPCoefficientsConexantToZinlet", WWriteIPCoefficientsConexantToZinlet,
                             instrSession, bGSMI, bGSMQ, bPCNI, bPCNQ, pszCallerFile, iCallerLine);
}

// No session condition and no pointers; bIP2OnOff is traced as its number and the text
// Get_cEIP2OnOff gives for it.
extern "C" int32_t _Mob_WSetIPCorrectionConexant(int32_t instrSession, int32_t bIP2OnOff, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSetIPCorrectionConexant( Handle=%d(COM%d), bIP2OnOff=%d(%s) ) Sess=%d", op.handle(),
                 op.com(), bIP2OnOff, Get_cEIP2OnOff(bIP2OnOff), instrSession);
    op.run([&](int32_t handle) { return WSetIPCorrectionConexant(handle, bIP2OnOff); });
    OP_ANSWER_LINE(op, "Mob_WSetIPCorrectionConexant( ) = %#0x", op.status());
    return op.status();
}

// Same shape as the IP correction call: the single byte bCAPA is traced with %d and handed to the
// outside setter unchanged.
extern "C" int32_t _Mob_WSetConexantVCXOCapA(int32_t instrSession, uint8_t bCAPA, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSetConexantVCXOCapA( Handle=%d(COM%d), bCAPA=%d) Sess=%d", op.handle(), op.com(), bCAPA,
                 instrSession);
    op.run([&](int32_t handle) { return WSetConexantVCXOCapA(handle, bCAPA); });
    OP_ANSWER_LINE(op, "Mob_WSetConexantVCXOCapA() = %#0x", op.status());
    return op.status();
}
