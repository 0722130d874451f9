// Q73 ramps: set in the running phone from a top value and the class keys, kept in ZINLET as
// their top value, and computed on the station by the two reads without a session.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

using namespace halvar;

namespace {

// Both Q73 set bids share this body and differ only in the name traced and the outside function
// called; that function receives the handle op.run passes to the lambda, not instrSession itself.
int32_t setQ73Ramp(const char* name, int32_t (*outside)(int32_t, uint8_t, int32_t, int32_t, uint16_t),
                   int32_t instrSession, uint8_t powerclass, int32_t temp_class, int32_t eVolt, uint16_t topvalue,
                   const char* pszCallerFile, int32_t iCallerLine) {
    // A non-zero session is the only precondition listed here, paired with the text that names it.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // The temperature class and voltage are traced both as numbers and as their Get_ceTemp_m and
    // Get_ct_eVolt_m texts; powerclass is a uint8_t promoted for %d, so a class of 4 prints as 4.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), powerclass=%d, temp_class=%d(%s), eVolt=%d(%s), topvalue=%d ) Sess=%d",
                 name, op.handle(), op.com(), powerclass, temp_class, Get_ceTemp_m(temp_class), eVolt,
                 Get_ct_eVolt_m(eVolt), topvalue, instrSession);
    // The arguments keep the order of the function-pointer type: handle, power class, temperature
    // class, voltage, top value.
    op.run([&](int32_t handle) { return outside(handle, powerclass, temp_class, eVolt, topvalue); });
    // With %#0x a zero status prints as plain "0", while a nonzero status such as 0xbffc19f7 keeps
    // its 0x prefix.
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// The station-side computation built on kNoSession, so no session number reaches it; the output
// pointer is the only precondition, and the lambda below takes no handle.
int32_t readQ73Ramp(const char* name, int32_t (*outside)(uint16_t, uint8_t, int32_t, int32_t, uint16_t*),
                    uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt, uint16_t* pwRamp,
                    const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine, {{pwRamp != nullptr, "pwRamp != NULL"}});
    OP_CALL_LINE(op, "%s( wTopValue=%d, cPowerClass=%d, eTemp=%d(%s), eVolt=%d(%s), &pwRamp )", name, wTopValue,
                 cPowerClass, eTemp, Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt));
    op.run([&] { return outside(wTopValue, cPowerClass, eTemp, eVolt, pwRamp); });
    // Only the first ramp word is shown, followed by "...", because the whole ramp comes in the
    // dump that follows.
    OP_ANSWER_LINE(op, "%s( *pwRamp=%d... ) = %#0x", name, valueAt(pwRamp), op.status());
    // The dump comes after the answer line because the outside call is what fills pwRamp; it
    // always covers MOB_WORD_RAMP_SIZE words.
    op.dump(MOB_WORD_RAMP_SIZE, pwRamp, "pwRamp");
    return op.status();
}

}  // namespace

// The traced name has no leading underscore, so the trace shows the public name and not this
// exported symbol.
extern "C" int32_t _Mob_WSetQ73GSMRamp(int32_t instrSession, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                       uint16_t topvalue, const char* pszCallerFile, int32_t iCallerLine) {
    return setQ73Ramp("Mob_WSetQ73GSMRamp", WSetQ73GSMRamp, instrSession, powerclass, temp_class, eVolt, topvalue,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetQ73PCNRamp(int32_t instrSession, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                       uint16_t topvalue, const char* pszCallerFile, int32_t iCallerLine) {
    return setQ73Ramp("Mob_WSetQ73PCNRamp", WSetQ73PCNRamp, instrSession, powerclass, temp_class, eVolt, topvalue,
                      pszCallerFile, iCallerLine);
}

// A single-word bid goes through the shared one-value helper; SessionRule::NotZero applies the
// same non-zero session rule the other set bids list explicitly.
extern "C" int32_t _Mob_WSetKeyValueRamp(int32_t instrSession, uint16_t wKeyValue, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return oneValueOperation("Mob_WSetKeyValueRamp", "wKeyValue", WSetKeyValueRamp, instrSession, wKeyValue,
                             pszCallerFile, iCallerLine, SessionRule::NotZero);
}

// This bid does not use setQ73Ramp because it adds eMobileSystem ahead of the class keys and has a
// different outside signature.
extern "C" int32_t _Mob_WWriteQ73RampToZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                              int32_t eTemp, int32_t eVolt, uint16_t wTopValue,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op,
                 "Mob_WWriteQ73RampToZinlet( Handle=%d(COM%d), eMobileSystem=%d(%s), cPowerClass=%d, eTemp=%d(%s), "
                 "eVolt=%d(%s), wTopValue=%d ) Sess=%d",
                 op.handle(), op.com(), eMobileSystem, Get_cEMobileSystem_m(eMobileSystem), cPowerClass, eTemp,
                 Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt), wTopValue, instrSession);
    // The mobile system is passed ahead of the class keys, and the top value comes last.
    op.run([&](int32_t handle) {
        return WWriteQ73RampToZinlet(handle, eMobileSystem, cPowerClass, eTemp, eVolt, wTopValue);
    });
    OP_ANSWER_LINE(op, "Mob_WWriteQ73RampToZinlet() = %#0x", op.status());
    return op.status();
}

// pwTopValue is not a precondition: a null one is answered after the call line, with no call.
extern "C" int32_t _Mob_WReadQ73RampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                               int32_t eTemp, int32_t eVolt, uint16_t* pwTopValue, uint16_t* pwRamp,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    // Only the session and pwRamp are in the precondition list; pwTopValue is checked on its own
    // by the op.require that follows.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pwRamp != nullptr, "pwRamp != NULL"}});
    op.require(pwTopValue != nullptr);
    OP_CALL_LINE(op,
                 "Mob_WReadQ73RampFromZinlet( Handle=%d(COM%d), eMobileSystem=%d(%s), cPowerClass=%d, "
                 "eTemp=%d(%s), eVolt=%d(%s), &pwTopValue, &pwRamp ) Sess=%d",
                 op.handle(), op.com(), eMobileSystem, Get_cEMobileSystem_m(eMobileSystem), cPowerClass, eTemp,
                 Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt), instrSession);
    op.run([&](int32_t handle) {
        return WReadQ73RampFromZinlet(handle, eMobileSystem, cPowerClass, eTemp, eVolt, pwTopValue, pwRamp);
    });
    // The answer shows only the top value read back; the ramp read with it appears in the dump.
    OP_ANSWER_LINE(op, "Mob_WReadQ73RampFromZinlet( *pwTopValue=%d ) = %#0x", valueAt(pwTopValue), op.status());
    // The ramp is dumped after the answer because the read is what fills it.
    op.dump(MOB_WORD_RAMP_SIZE, pwRamp, "pwRamp");
    return op.status();
}

// The read needs no session, only the top value and the class keys, so its first parameter is the
// top value.
extern "C" int32_t _Mob_WReadQ73GSMRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                        uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    return readQ73Ramp("Mob_WReadQ73GSMRamp", WReadQ73GSMRamp, wTopValue, cPowerClass, eTemp, eVolt, pwRamp,
                       pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadQ73PCNRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                        uint16_t* pwRamp, const char* pszCallerFile, int32_t iCallerLine) {
    return readQ73Ramp("Mob_WReadQ73PCNRamp", WReadQ73PCNRamp, wTopValue, cPowerClass, eTemp, eVolt, pwRamp,
                       pszCallerFile, iCallerLine);
}
