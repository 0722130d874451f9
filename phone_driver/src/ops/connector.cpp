// System connector per phone model, the DR84 charge pin and the SYNC line.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_connector.h"
#include "kestrun.h"

using namespace halvar;

namespace {

// Kestrun writes the connector state, of the width the model has, into the caller's
// variable; the answer line reads it back whatever the outcome.
template <class State, class Outside>
int32_t connectorTest(const char* name, const char* stateName, Outside outside, int32_t instrSession,
                      State* state, const char* pszCallerFile, int32_t iCallerLine) {
    // connectorTest serves every model: State is uint16_t for most and uint8_t for F84, deduced
    // from the caller's pointer type.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Here the null check comes before the call line, unlike most operations in these files, where
    // it follows it.
    op.require(state != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &%s ) Sess=%d", name, op.handle(), op.com(), stateName,
                 instrSession);
    // The lambda forwards the caller's own pointer, with no local copy in between.
    op.run([&](int32_t handle) { return outside(handle, state); });
    // Casting to uint32_t lets one %#x serve both widths: a state of 0x1f2 shows as "0x1f2", and 0
    // as "0", since # adds no prefix to zero.
    OP_ANSWER_LINE(op, "%s( *%s=%#x ) = %#0x", name, stateName, static_cast<uint32_t>(valueAt(state)),
                   op.status());
    // The return is op's status, the same value the answer line printed.
    return op.status();
}

// syncTest passes bOn to a model's SYNC test; the call line shows bOn's value, and the answer line
// only its name and the status.
template <class Outside>
int32_t syncTest(const char* name, Outside outside, int32_t instrSession, int32_t bOn,
                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), bOn=%d ) Sess=%d", name, op.handle(), op.com(), bOn, instrSession);
    // bOn goes to the outside function unchanged, as an int32_t.
    op.run([&](int32_t handle) { return outside(handle, bOn); });
    // The answer line prints the word "bOn" literally, not its value.
    OP_ANSWER_LINE(op, "%s( bOn ) = %#0x", name, op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WTestQ73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    // The model wrappers differ only in name, outside function and state pointer.
    return connectorTest("Mob_WTestQ73Lumberg", "connectorstate", WTestQ73Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestT75Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestT75Lumberg", "connectorstate", WTestT75Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestWB84Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestWB84Lumberg", "connectorstate", WTestWB84Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestGR73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestGR73Lumberg", "connectorstate", WTestGR73Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestDR73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestDR73Lumberg", "connectorstate", WTestDR73Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

// DR84 uses the shared connector template like the others; its charge pin has its own operation
// below.
extern "C" int32_t _Mob_WTestDR84Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestDR84Lumberg", "connectorstate", WTestDR84Lumberg, instrSession,
                         connectorstate, pszCallerFile, iCallerLine);
}

// F84 alone passes a uint8_t state, so the template's State becomes uint8_t and the cast widens it
// for the answer line.
extern "C" int32_t _Mob_WTestF84Lumberg(int32_t instrSession, uint8_t* pconnectorstate,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestF84Lumberg", "pconnectorstate", WTestF84Lumberg, instrSession,
                         pconnectorstate, pszCallerFile, iCallerLine);
}

// B96 shares the "pconnectorstate" label with F84 but keeps a 16-bit state.
extern "C" int32_t _Mob_WTestB96Lumberg(int32_t instrSession, uint16_t* pconnectorstate,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    return connectorTest("Mob_WTestB96Lumberg", "pconnectorstate", WTestB96Lumberg, instrSession,
                         pconnectorstate, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestDR84ChargePin(int32_t instrSession, int32_t cmd, const char* pszCallerFile,
                                           int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // cmd appears with the text Get_cEnumChargePin_m gives for it.
    OP_CALL_LINE(op, "Mob_WTestDR84ChargePin( Handle=%d(COM%d), cmd=%d(%s) ) Sess=%d", op.handle(), op.com(),
                 cmd, Get_cEnumChargePin_m(cmd), instrSession);
    // The charge pin command hands back only a status, shown on the answer line.
    op.run([&](int32_t handle) { return WTestDR84ChargePin(handle, cmd); });
    OP_ANSWER_LINE(op, "Mob_WTestDR84ChargePin() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WTestGR73_Sync(int32_t instrSession, int32_t bOn, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    // GR73 and DR73 share syncTest; only the name and the outside function differ.
    return syncTest("Mob_WTestGR73_Sync", WTestGR73_Sync, instrSession, bOn, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestDR73_Sync(int32_t instrSession, int32_t bOn, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    return syncTest("Mob_WTestDR73_Sync", WTestDR73_Sync, instrSession, bOn, pszCallerFile, iCallerLine);
}
