// TX PWM values, their references, the DR84 precharge ramp values, the TX PWM constants and the
// F84's conditional block write. All values are unsigned and travel by value, or through one
// caller variable per value for the reads; nothing is dumped.

#include "frame/driver_op.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

using namespace halvar;

namespace {

// How a one-byte operation spaces its call line: "<name>( Handle=%d(COM%d), bPercent=%d) Sess=%d"
// for the sets, "<name>( Handle=%d(COM%d) ,bPaType=%d ) Sess=%d" for the constants.
enum class ByteLine : uint8_t { Set, Constant };

// Shared by the two percent setters and the two constants writers. Only the session is a
// precondition, since the one byte travels by value. label is the parameter name printed before
// '='.
int32_t writeOneByte(const char* name, ByteLine line, const char* label, int32_t (*outside)(int32_t, uint8_t),
                     int32_t instrSession, uint8_t value, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // ByteLine chooses between two format strings. For example, for a value of 5, a Set line ends
    // "bPercent=5) Sess=", while a Constant line ends "5 ) Sess=" after a leading " ,bPaType=" or
    // " ,bLoType=".
    if (line == ByteLine::Set) {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s=%d) Sess=%d", name, op.handle(), op.com(), label, value,
                     instrSession);
    } else {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d) ,%s=%d ) Sess=%d", name, op.handle(), op.com(), label, value,
                     instrSession);
    }
    // The byte goes to the outside function unchanged.
    op.run([&](int32_t handle) { return outside(handle, value); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// gsm and pcn keep their parameter order in both the call line and the outside call, so swapping
// them at a wrapper would swap them in the driver too.
int32_t writeTwoBytes(const char* name, int32_t (*outside)(int32_t, uint8_t, uint8_t), int32_t instrSession,
                      uint8_t gsm, uint8_t pcn, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), bGSMPWMValue=%d, bPCNPWMValue=%d) Sess=%d", name, op.handle(), op.com(),
                 gsm, pcn, instrSession);
    op.run([&](int32_t handle) { return outside(handle, gsm, pcn); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// The two output pointers are not in the constructor's list. They are checked together below.
int32_t readTwoBytes(const char* name, int32_t (*outside)(int32_t, uint8_t*, uint8_t*), int32_t instrSession,
                     uint8_t* gsm, uint8_t* pcn, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // Both pointers form one condition, so the trace cannot show which of the two was null.
    op.require(gsm != nullptr && pcn != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pbGSMPWMValue, &pbPCNPWMValue) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) { return outside(handle, gsm, pcn); });
    // The values are printed after op.run, through valueAt, so the answer line shows what the two
    // variables hold once the run has finished.
    OP_ANSWER_LINE(op, "%s( *pbGSMPWMValue=%d, *pbPCNPWMValue=%d ) = %#0x", name, valueAt(gsm), valueAt(pcn),
                   op.status());
    return op.status();
}

// Same steps as readTwoBytes, with a third output. Used both for B96 TX PWM values and for the
// DR84 precharge ramp values.
int32_t readThreeBytes(const char* name, int32_t (*outside)(int32_t, uint8_t*, uint8_t*, uint8_t*),
                       int32_t instrSession, uint8_t* gsm, uint8_t* pcn, uint8_t* pcs, const char* pszCallerFile,
                       int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    op.require(gsm != nullptr && pcn != nullptr && pcs != nullptr);
    // The third label reads "&bPCSPWMValue", without the p the other two carry. The answer line
    // below keeps the same spelling.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pbGSMPWMValue, &pbPCNPWMValue, &bPCSPWMValue) Sess=%d", name,
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return outside(handle, gsm, pcn, pcs); });
    OP_ANSWER_LINE(op, "%s( *pbGSMPWMValue=%d, *pbPCNPWMValue=%d, *bPCSPWMValue=%d ) = %#0x", name, valueAt(gsm),
                   valueAt(pcn), valueAt(pcs), op.status());
    return op.status();
}

// Both references are uint16_t. They are printed with %d after promotion, so 65535 shows as 65535.
int32_t writeRefs(const char* name, int32_t (*outside)(int32_t, uint16_t, uint16_t), int32_t instrSession,
                  uint16_t refTemp, uint16_t refVolt, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), RefTemp=%d, RefVolt=%d) Sess=%d", name, op.handle(), op.com(), refTemp,
                 refVolt, instrSession);
    op.run([&](int32_t handle) { return outside(handle, refTemp, refVolt); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// answerName: the outside function's name, with which the answer line begins.
int32_t readRefs(const char* name, const char* answerName, int32_t (*outside)(int32_t, uint16_t*, uint16_t*),
                 int32_t instrSession, uint16_t* pRefTemp, uint16_t* pRefVolt, const char* pszCallerFile,
                 int32_t iCallerLine) {
    // Only the session is a listed precondition. The two output pointers are checked as one
    // condition just after.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    op.require(pRefTemp != nullptr && pRefVolt != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pRefTemp, &pRefVolt) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) { return outside(handle, pRefTemp, pRefVolt); });
    // The line opens with answerName rather than name, so a call line and its answer line for the
    // same operation can begin with different text.
    OP_ANSWER_LINE(op, "%s( *pRefTemp=%d, *pRefVolt=%d ) = %#0x", answerName, valueAt(pRefTemp), valueAt(pRefVolt),
                   op.status());
    return op.status();
}

// What the block write returns when it makes no call.
constexpr CodesWithoutCall<uint16_t> kBlockWriteCodes{.refused = 998, .linkClosed = 999};

}  // namespace

// Uses the Set spacing with the label "bPercent".
extern "C" int32_t _Mob_WSetTXPWM(int32_t instrSession, uint8_t bPercent, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    return writeOneByte("Mob_WSetTXPWM", ByteLine::Set, "bPercent", WSetTXPWM, instrSession, bPercent,
                        pszCallerFile, iCallerLine);
}

// Shares writeOneByte and the "bPercent" label with _Mob_WSetTXPWM, so the two lines differ only
// by name.
extern "C" int32_t _Mob_WSetDR84PreChargeRampValue(int32_t instrSession, uint8_t bPercent, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return writeOneByte("Mob_WSetDR84PreChargeRampValue", ByteLine::Set, "bPercent", WSetDR84PreChargeRampValue,
                        instrSession, bPercent, pszCallerFile, iCallerLine);
}

// The two-value writer: GSM first, then PCN.
extern "C" int32_t _Mob_WWriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    return writeTwoBytes("Mob_WWriteTXPWMToZinlet", WWriteTXPWMToZinlet, instrSession, bGSMPWMValue, bPCNPWMValue,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84TXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    return writeTwoBytes("Mob_WWriteF84TXPWMToZinlet", WWriteF84TXPWMToZinlet, instrSession, bGSMPWMValue,
                         bPCNPWMValue, pszCallerFile, iCallerLine);
}

// Inline because it takes a third value, PCS, that writeTwoBytes cannot carry. Otherwise it
// follows the same steps: call line, op.run, answer line.
extern "C" int32_t _Mob_WWriteB96TXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue,
                                               uint8_t bPCSPWMValue, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op,
                 "Mob_WWriteB96TXPWMToZinlet( Handle=%d(COM%d), bGSMPWMValue=%d, bPCNPWMValue=%d, "
                 "bPCSPWMValue=%d) Sess=%d",
                 op.handle(), op.com(), bGSMPWMValue, bPCNPWMValue, bPCSPWMValue, instrSession);
    op.run([&](int32_t handle) { return WWriteB96TXPWMToZinlet(handle, bGSMPWMValue, bPCNPWMValue, bPCSPWMValue); });
    OP_ANSWER_LINE(op, "Mob_WWriteB96TXPWMToZinlet() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadTXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue, uint8_t* pbPCNPWMValue,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return readTwoBytes("Mob_WReadTXPWMFromZinlet", WReadTXPWMFromZinlet, instrSession, pbGSMPWMValue,
                        pbPCNPWMValue, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84TXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                uint8_t* pbPCNPWMValue, const char* pszCallerFile,
                                                int32_t iCallerLine) {
    return readTwoBytes("Mob_WReadF84TXPWMFromZinlet", WReadF84TXPWMFromZinlet, instrSession, pbGSMPWMValue,
                        pbPCNPWMValue, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96TXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    return readThreeBytes("Mob_WReadB96TXPWMFromZinlet", WReadB96TXPWMFromZinlet, instrSession, pbGSMPWMValue,
                          pbPCNPWMValue, bPCSPWMValue, pszCallerFile, iCallerLine);
}

// Goes through readThreeBytes, so its trace labels the three precharge ramp values with the GSM,
// PCN and PCS PWM names.
extern "C" int32_t _Mob_WReadDR84PreChargeRampValue(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                    uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    return readThreeBytes("Mob_WReadDR84PreChargeRampValue", WReadDR84PreChargeRampValue, instrSession,
                          pbGSMPWMValue, pbPCNPWMValue, bPCSPWMValue, pszCallerFile, iCallerLine);
}

// RefTemp and RefVolt are passed by value in that order, and printed as "RefTemp=" and "RefVolt=".
extern "C" int32_t _Mob_WWriteF84TXPWMRefsToZinlet(int32_t instrSession, uint16_t RefTemp, uint16_t RefVolt,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    return writeRefs("Mob_WWriteF84TXPWMRefsToZinlet", WWriteF84TXPWMRefsToZinlet, instrSession, RefTemp, RefVolt,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96TXPWMRefsToZinlet(int32_t instrSession, uint16_t RefTemp, uint16_t RefVolt,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    return writeRefs("Mob_WWriteB96TXPWMRefsToZinlet", WWriteB96TXPWMRefsToZinlet, instrSession, RefTemp, RefVolt,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84TXPWMRefsFromZinlet(int32_t instrSession, uint16_t* pRefTemp, uint16_t* pRefVolt,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    // "WReadF84TXPWMRefsFromZinlet(" (no "Mob_"): the answer line's own text, kept.
    return readRefs("Mob_WReadF84TXPWMRefsFromZinlet", "WReadF84TXPWMRefsFromZinlet", WReadF84TXPWMRefsFromZinlet,
                    instrSession, pRefTemp, pRefVolt, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96TXPWMRefsFromZinlet(int32_t instrSession, uint16_t* pRefTemp, uint16_t* pRefVolt,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    // "WReadB96TXPWMRefsFromZinlet(" (no "Mob_"): the answer line's own text, kept.
    return readRefs("Mob_WReadB96TXPWMRefsFromZinlet", "WReadB96TXPWMRefsFromZinlet", WReadB96TXPWMRefsFromZinlet,
                    instrSession, pRefTemp, pRefVolt, pszCallerFile, iCallerLine);
}

// Uses the Constant spacing with the label "bPaType".
extern "C" int32_t _Mob_WWriteF84GvestraTXPWMConstToZinlet(int32_t instrSession, uint8_t bPaType,
                                                           const char* pszCallerFile, int32_t iCallerLine) {
    return writeOneByte("Mob_WWriteF84GvestraTXPWMConstToZinlet", ByteLine::Constant, "bPaType",
                        WWriteF84GvestraTXPWMConstToZinlet, instrSession, bPaType, pszCallerFile, iCallerLine);
}

// Same Constant form, but labelled "bLoType".
extern "C" int32_t _Mob_WWriteT75TXPWMConstToZinlet(int32_t instrSession, uint8_t bLoType, const char* pszCallerFile,
                                                    int32_t iCallerLine) {
    return writeOneByte("Mob_WWriteT75TXPWMConstToZinlet", ByteLine::Constant, "bLoType",
                        WWriteT75TXPWMConstToZinlet, instrSession, bLoType, pszCallerFile, iCallerLine);
}

// Returns a code, not a status: its answer line always takes the success form.
extern "C" uint16_t _Mob_WWriteF84TXPWMBlockV2Cond(int32_t instrSession, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    // Only the session is a precondition. The outside call takes nothing but the handle.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "Mob_WWriteF84TXPWMBlockV2Cond( Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // runForCode gives back either the outside function's uint16_t result or one of
    // kBlockWriteCodes, when it makes no call. op.status() plays no part in what this function
    // returns.
    const uint16_t code =
        op.runForCode([&](int32_t handle) { return WWriteF84TXPWMBlockV2Cond(handle); }, kBlockWriteCodes);
    // %d prints the code in decimal, so the value from kBlockWriteCodes.linkClosed appears as 999,
    // not in hex like the other answer lines.
    OP_ANSWER_LINE(op, "Mob_WWriteF84TXPWMBlockV2Cond() = %d", code);
    return code;
}
