// Ramp bids to the running phone and the ramp conversions on the station.

#include "tx_power/tx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// A conversion's value: value * numerator / denominator, rounded to the nearest, at most 65535.
uint16_t scaled(uint16_t value, uint32_t numerator, uint32_t denominator) {
    // Adding half the denominator rounds to the nearest value, and 64 bits keep 65535 * 65535 from
    // overflowing. For example, value 400 with numerator 1024 and denominator 800 gives (409600 +
    // 400) / 800 = 512. The denominator is never 0 here, because convert rejects a top of 0 first.
    const uint64_t result = (uint64_t{value} * numerator + denominator / 2) / denominator;
    return static_cast<uint16_t>(std::min<uint64_t>(result, 0xFFFF));
}

constexpr uint32_t kNormalizedScale = 1024;  // a normalised ramp value of 1024 is the top value

// Scales the 32 values of from into to by numerator / denominator; a top value of 0 fails.
int32_t convert(CallSite& site, uint16_t top, const uint16_t* from, uint16_t* to, uint32_t numerator,
                uint32_t denominator) {
    // Pointers are checked before the top value. The top is the denominator when normalising, so 0
    // must fail before any division.
    if (from == nullptr || to == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    if (top == 0) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // Each value is scaled on its own. A result above 65535 is clamped to 65535 rather than
    // wrapping.
    for (size_t i = 0; i < KESTRUN_WORD_RAMP_SIZE; ++i) to[i] = scaled(from[i], numerator, denominator);
    return kTrue;
}

// Copies KESTRUN_INDEX_BID_SIZE bytes into the model's bid, replacing any earlier bid for that
// model.
int32_t setIndexBid(CallSite& site, IndexRampModel model, int32_t handle, const uint8_t* ramp) {
    if (const uint32_t error = checkCall(handle, ramp)) return site.fail(error, kFalse);
    std::copy_n(ramp, KESTRUN_INDEX_BID_SIZE, state().indexBids[model].begin());
    return kTrue;
}

}  // namespace

extern "C" int32_t WSetRampBid(int32_t handle, const uint16_t* pwRamp) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pwRamp, KESTRUN_WORD_RAMP_SIZE * sizeof(uint16_t)));
    if (const uint32_t error = checkCall(handle, pwRamp)) return site.fail(error, kFalse);
    // emplace replaces any earlier word bid before all KESTRUN_WORD_RAMP_SIZE values are copied
    // in.
    WordRamp& bid = state().wordBid.emplace();
    std::copy_n(pwRamp, KESTRUN_WORD_RAMP_SIZE, bid.begin());
    return kTrue;
}

extern "C" int32_t WSetH73NIndexRampBid(int32_t handle, const uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pbRamp, KESTRUN_INDEX_BID_SIZE));
    return setIndexBid(site, IndexRampModel::H73N, handle, pbRamp);
}

extern "C" int32_t WSetF84IndexRampBid(int32_t handle, const uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pbRamp, KESTRUN_INDEX_BID_SIZE));
    return setIndexBid(site, IndexRampModel::F84, handle, pbRamp);
}

// The B96 bid is stored under IndexRampModel::B96Kv.
extern "C" int32_t WSetB96IndexRampBid(int32_t handle, const uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pbRamp, KESTRUN_INDEX_BID_SIZE));
    return setIndexBid(site, IndexRampModel::B96Kv, handle, pbRamp);
}

extern "C" int32_t WSetJ73RampBid(int32_t handle, int32_t eRampType, uint8_t prechargeSize,
                                  uint8_t shapeSize, uint16_t prechargeValue, const uint16_t* upRamp,
                                  const uint16_t* downRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eRampType, prechargeSize, shapeSize, prechargeValue, inBytes(upRamp, KESTRUN_J73_RAMP_SIZE * sizeof(uint16_t)), inBytes(downRamp, KESTRUN_J73_RAMP_SIZE * sizeof(uint16_t)));
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Only the ramp type is range-checked. The precharge and shape sizes are stored as given.
    if (!inRange(eRampType, 2)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // An existing bid is reused rather than replaced. A null upRamp or downRamp then keeps the
    // shape from the previous call, while on the first call that shape keeps its fresh initial
    // contents.
    J73Bid& bid = state().j73Bid ? *state().j73Bid : state().j73Bid.emplace();
    bid.rampType = eRampType;
    bid.prechargeSize = prechargeSize;
    bid.shapeSize = shapeSize;
    bid.prechargeValue = prechargeValue;
    if (upRamp != nullptr) std::copy_n(upRamp, KESTRUN_J73_RAMP_SIZE, bid.up.begin());
    if (downRamp != nullptr) std::copy_n(downRamp, KESTRUN_J73_RAMP_SIZE, bid.down.begin());
    return kTrue;
}

extern "C" int32_t WCalculateNormalizedRamp(uint16_t wTopValue, const uint16_t* pwBlockRamp,
                                            uint16_t* pwRamp) {
    KESTRUN_ENTER(site, kFalse,
                  wTopValue, inBytes(pwBlockRamp, KESTRUN_WORD_RAMP_SIZE * sizeof(uint16_t)));
    // Normalising computes value * 1024 / top. With top 800, a block value of 400 becomes 512.
    return convert(site, wTopValue, pwBlockRamp, pwRamp, kNormalizedScale, wTopValue);
}

extern "C" int32_t WCalculateBlockRamp(uint16_t wTopValue, const uint16_t* pwRamp, uint16_t* pwBlockRamp) {
    KESTRUN_ENTER(site, kFalse,
                  wTopValue, inBytes(pwRamp, KESTRUN_WORD_RAMP_SIZE * sizeof(uint16_t)));
    // This is the inverse of the normalised form: value * top / 1024. With top 800, 512 becomes
    // 400 again. A round trip can differ by one where rounding loses precision.
    return convert(site, wTopValue, pwRamp, pwBlockRamp, wTopValue, kNormalizedScale);
}
