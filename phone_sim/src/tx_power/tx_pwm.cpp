// TX PWM values of the running phone and of ZINLET, their references, the DR84 precharge
// ramp values, the TX PWM constants and the conditional F84 block write.

#include "core/tables.hpp"
#include "tx_power/tx_call.hpp"

#include <array>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// Each table binds a name to one byte array of the txPower state, with the bounds 0 and 0xFF. The
// functions below reach the same arrays through state().
const PhoneTable zinletTxPwm("TxPwmZinlet", [](Phone& p) -> auto& { return p.txPower.zinletTxPwm; }, 0, 0xFF);
const PhoneTable f84TxPwm("TxPwmF84", [](Phone& p) -> auto& { return p.txPower.f84TxPwm; }, 0, 0xFF);
const PhoneTable b96TxPwm("TxPwmB96", [](Phone& p) -> auto& { return p.txPower.b96TxPwm; }, 0, 0xFF);
const PhoneTable dr84PrechargeRampValues("Dr84PrechargeRampValues",
                                         [](Phone& p) -> auto& { return p.txPower.dr84PrechargeRampValues; }, 0, 0xFF);

// Answers of the conditional block write.
constexpr int32_t kBlockWritten = 1;
// A condition that is not met is an answer, not a failure. It is distinct from kBlockWritten and
// from the kFalse of a failed check.
constexpr int32_t kBlockConditionNotMet = 2;

// The static_assert demands one output pointer per stored byte. All pointers go through checkCall
// before any is written, so on failure no output is touched.
template <size_t N, class... Out>
int32_t readBytes(CallSite& site, int32_t handle, const std::array<uint8_t, N>& stored, Out*... out) {
    static_assert(sizeof...(Out) == N);
    if (const uint32_t error = checkCall(handle, out...)) return site.fail(error, kFalse);
    size_t i = 0;
    ((*out = stored[i++]), ...);
    return kTrue;
}

// Both pointers are checked before either is written.
int32_t readRefs(CallSite& site, int32_t handle, const TxPwmRefs& stored, uint16_t* temp, uint16_t* volt) {
    if (const uint32_t error = checkCall(handle, temp, volt)) return site.fail(error, kFalse);
    *temp = stored.temp;
    *volt = stored.volt;
    return kTrue;
}

}  // namespace

// The percent is kept as given, with no range check beyond its byte type.
extern "C" int32_t WSetTXPWM(int32_t handle, uint8_t bPercent) {
    KESTRUN_ENTER(site, kFalse, handle, bPercent);
    return keep(site, handle, state().txPwm, bPercent);
}

extern "C" int32_t WSetDR84PreChargeRampValue(int32_t handle, uint8_t bPercent) {
    KESTRUN_ENTER(site, kFalse, handle, bPercent);
    return keep(site, handle, state().dr84PrechargeRampValue, bPercent);
}

// GSM is stored first and PCN second, so readBytes hands them back in the same order.
extern "C" int32_t WWriteTXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle, bGSMPWMValue, bPCNPWMValue);
    return keep(site, handle, state().zinletTxPwm, std::array<uint8_t, 2>{bGSMPWMValue, bPCNPWMValue});
}

extern "C" int32_t WWriteF84TXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle, bGSMPWMValue, bPCNPWMValue);
    return keep(site, handle, state().f84TxPwm, std::array<uint8_t, 2>{bGSMPWMValue, bPCNPWMValue});
}

// B96 keeps a third value for PCS in a three-byte array. Its read therefore needs three pointers.
extern "C" int32_t WWriteB96TXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue,
                                          uint8_t bPCSPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle, bGSMPWMValue, bPCNPWMValue, bPCSPWMValue);
    return keep(site, handle, state().b96TxPwm, std::array<uint8_t, 3>{bGSMPWMValue, bPCNPWMValue, bPCSPWMValue});
}

extern "C" int32_t WReadTXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue, uint8_t* pbPCNPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readBytes(site, handle, state().zinletTxPwm, pbGSMPWMValue, pbPCNPWMValue);
}

extern "C" int32_t WReadF84TXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue, uint8_t* pbPCNPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readBytes(site, handle, state().f84TxPwm, pbGSMPWMValue, pbPCNPWMValue);
}

extern "C" int32_t WReadB96TXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue, uint8_t* pbPCNPWMValue,
                                           uint8_t* bPCSPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readBytes(site, handle, state().b96TxPwm, pbGSMPWMValue, pbPCNPWMValue, bPCSPWMValue);
}

// Reads the three-byte dr84PrechargeRampValues array. This is a separate field from the single
// byte that WSetDR84PreChargeRampValue keeps.
extern "C" int32_t WReadDR84PreChargeRampValue(int32_t handle, uint8_t* pbGSMPWMValue, uint8_t* pbPCNPWMValue,
                                               uint8_t* bPCSPWMValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readBytes(site, handle, state().dr84PrechargeRampValues, pbGSMPWMValue, pbPCNPWMValue,
                     bPCSPWMValue);
}

// Temperature and voltage references are stored together as one TxPwmRefs, replacing both at once.
extern "C" int32_t WWriteF84TXPWMRefsToZinlet(int32_t handle, uint16_t RefTemp, uint16_t RefVolt) {
    KESTRUN_ENTER(site, kFalse, handle, RefTemp, RefVolt);
    return keep(site, handle, state().f84Refs, TxPwmRefs{RefTemp, RefVolt});
}

extern "C" int32_t WWriteB96TXPWMRefsToZinlet(int32_t handle, uint16_t RefTemp, uint16_t RefVolt) {
    KESTRUN_ENTER(site, kFalse, handle, RefTemp, RefVolt);
    return keep(site, handle, state().b96Refs, TxPwmRefs{RefTemp, RefVolt});
}

extern "C" int32_t WReadF84TXPWMRefsFromZinlet(int32_t handle, uint16_t* pRefTemp, uint16_t* pRefVolt) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readRefs(site, handle, state().f84Refs, pRefTemp, pRefVolt);
}

extern "C" int32_t WReadB96TXPWMRefsFromZinlet(int32_t handle, uint16_t* pRefTemp, uint16_t* pRefVolt) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readRefs(site, handle, state().b96Refs, pRefTemp, pRefVolt);
}

// The PA type and the LO type below are each kept as a single byte with no range check.
extern "C" int32_t WWriteF84GvestraTXPWMConstToZinlet(int32_t handle, uint8_t bPaType) {
    KESTRUN_ENTER(site, kFalse, handle, bPaType);
    return keep(site, handle, state().f84GvestraPaType, bPaType);
}

extern "C" int32_t WWriteT75TXPWMConstToZinlet(int32_t handle, uint8_t bLoType) {
    KESTRUN_ENTER(site, kFalse, handle, bLoType);
    return keep(site, handle, state().t75LoType, bLoType);
}

// After the handle check, the outcome depends only on f84BlockCondition. When the condition holds,
// each call adds one to f84BlocksWritten. When it does not, nothing changes and
// kBlockConditionNotMet is returned.
extern "C" int32_t WWriteF84TXPWMBlockV2Cond(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!state().f84BlockCondition) return kBlockConditionNotMet;
    ++state().f84BlocksWritten;
    return kBlockWritten;
}
