// Ramp bids to the running phone and the ramp conversions on the station. The word and
// index-ramp bids dump their ramp ahead of the call line; the J73 bid dumps its up and down
// ramps after it, or notes that one is missing and passes the null on. The conversions look
// up no session and report success whatever the outside driver answers.

#include "frame/driver_op.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

using namespace halvar;

namespace {

// A bid of one ramp: the word ramp or a window of index-ramp entries, dumped as "pwRamp" in
// both cases. answerName is the name the answer line begins with.
template <class Entry>
int32_t rampBid(const char* name, const char* answerName, int32_t (*outside)(int32_t, const Entry*),
                int32_t instrSession, const Entry* ramp, const char* rampCondition, const char* pszCallerFile,
                int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {ramp != nullptr, rampCondition}});
    op.dump(MOB_WORD_RAMP_SIZE, ramp, "pwRamp");
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pwRamp ) Sess=%d", name, op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return outside(handle, ramp); });
    OP_ANSWER_LINE(op, "%s() = %#0x", answerName, op.status());
    return op.status();
}

static_assert(MOB_INDEX_BID_SIZE == MOB_WORD_RAMP_SIZE, "bids dump 32 entries of either kind");

enum class Conversion : uint8_t { Normalize, ToBlock };

// A conversion on the station: call line, input dump, the outside call (its answer not looked
// at), the answer line in the success form, output dump. Whichever way it converts, the block
// ramp is tested before the normalised one.
int32_t convertRamp(Conversion kind, int32_t (*outside)(uint16_t, const uint16_t*, uint16_t*), uint16_t wTopValue,
                    const uint16_t* input, uint16_t* output, const char* pszCallerFile, int32_t iCallerLine) {
    const bool normalize = kind == Conversion::Normalize;
    const char* name = normalize ? "Mob_WCalculateNormalizedRamp" : "Mob_WCalculateBlockRamp";
    const char* inputName = normalize ? "pwBlockRamp" : "pwRamp";
    const char* outputName = normalize ? "pwRamp" : "pwBlockRamp";
    const uint16_t* blockRamp = normalize ? input : output;
    const uint16_t* ramp = normalize ? output : input;
    DriverOp op(kNoSession, pszCallerFile, iCallerLine,
                {{blockRamp != nullptr, "pwBlockRamp != NULL"}, {ramp != nullptr, "pwRamp != NULL"}});
    OP_CALL_LINE(op, "%s( wTopValue=%d, &%s, &%s )", name, wTopValue, inputName, outputName);
    op.dump(MOB_WORD_RAMP_SIZE, input, inputName);
    op.run([&] { return outside(wTopValue, input, output); }, ignoreResult);
    if (normalize) {
        OP_ANSWER_LINE(op, "%s( pwRamp=%#x ...) = %#0x", name, valueAt(output), op.status());
    } else {
        OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    }
    op.dump(MOB_WORD_RAMP_SIZE, output, outputName);
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WSetRampBid(int32_t instrSession, const uint16_t* pwRamp, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return rampBid("Mob_WSetRampBid", "Mob_WSetRampBid", WSetRampBid, instrSession, pwRamp, "pwRamp != NULL",
                   pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetH73NIndexRampBid(int32_t instrSession, const uint8_t* pbRamp, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    return rampBid("Mob_WSetH73NIndexRampBid", "Mob_WSetH73NIndexRampBid", WSetH73NIndexRampBid, instrSession,
                   pbRamp, "pbRamp != NULL", pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetF84IndexRampBid(int32_t instrSession, const uint8_t* pbRamp, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    return rampBid("Mob_WSetF84IndexRampBid", "Mob_WSetF84IndexRampBid", WSetF84IndexRampBid, instrSession, pbRamp,
                   "pbRamp != NULL", pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetB96IndexRampBid(int32_t instrSession, const uint8_t* pbRamp, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    // "WSetB96IndexRampBid(" (no "Mob_"): the answer line's own text, kept.
    return rampBid("Mob_WSetB96IndexRampBid", "WSetB96IndexRampBid", WSetB96IndexRampBid, instrSession, pbRamp,
                   "pbRamp != NULL", pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetJ73RampBid(int32_t instrSession, int32_t eRampType, uint8_t prechargeSize,
                                       uint8_t shapeSize, uint16_t prechargeValue, const uint16_t* upRamp,
                                       const uint16_t* downRamp, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op,
                 "Mob_WSetJ73RampBid( Handle=%d(COM%d), eRampType=%d(%s), prechargeSize=%d, shapeSize=%d, "
                 "prechargeValue=%d, &upRamp, &downRamp ) Sess=%d",
                 op.handle(), op.com(), eRampType, Get_ceRampType(eRampType), prechargeSize, shapeSize,
                 prechargeValue, instrSession);
    if (upRamp != nullptr && downRamp != nullptr) {
        op.dump(MOB_J73_RAMP_SIZE, upRamp, "upRamp");
        op.dump(MOB_J73_RAMP_SIZE, downRamp, "downRamp");
    } else {
        OP_INFO_AT_LINE(op, TRACE_LEVEL_DUMPS, "upRamp=NULL OR downRamp=NULL");
    }
    op.run([&](int32_t handle) {
        return WSetJ73RampBid(handle, eRampType, prechargeSize, shapeSize, prechargeValue, upRamp, downRamp);
    });
    OP_ANSWER_LINE(op, "Mob_WSetJ73RampBid() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WCalculateNormalizedRamp(uint16_t wTopValue, const uint16_t* pwBlockRamp, uint16_t* pwRamp,
                                                 const char* pszCallerFile, int32_t iCallerLine) {
    return convertRamp(Conversion::Normalize, WCalculateNormalizedRamp, wTopValue, pwBlockRamp, pwRamp, pszCallerFile,
                       iCallerLine);
}

extern "C" int32_t _Mob_WCalculateBlockRamp(uint16_t wTopValue, const uint16_t* pwRamp, uint16_t* pwBlockRamp,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    return convertRamp(Conversion::ToBlock, WCalculateBlockRamp, wTopValue, pwRamp, pwBlockRamp, pszCallerFile,
                       iCallerLine);
}
