// Precharge block in ZINLET and its J73 correction, PA compensation, the TX programming word
// and the service-mode power switch.

#include "tx_power/tx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// The whole-struct copies below depend on this size. A padded or resized KestrunPrechargeBlock
// stops the build here.
static_assert(sizeof(KestrunPrechargeBlock) == 38, "the precharge block is 19 words without gaps");

// The J73 correction keeps the precharge size within the 9 values of a system and each value
// within the 10 bits of the J73's precharge DAC.
constexpr uint16_t kJ73MaxSize = KESTRUN_PRECHARGE_VALUES;
// 0x03FF is the largest 10-bit value, 1023.
constexpr uint16_t kJ73MaxValue = 0x03FF;

// These are the last accepted values passed to inRange: service-mode states up to 10, power states
// up to 1 and PA compensation states up to 1.
constexpr int32_t kLastServModeState = 10;  // servModeDoNothing
constexpr int32_t kLastPower = 1;           // Off
constexpr int32_t kLastPaComp = 1;          // PaCompOn

}  // namespace

// The block is copied whole and kept until the next write.
extern "C" int32_t WWritePrechargeBlockToZinlet(int32_t handle, const KestrunPrechargeBlock* pPrechargeBlock) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pPrechargeBlock, sizeof(KestrunPrechargeBlock)));
    if (const uint32_t error = checkCall(handle, pPrechargeBlock)) return site.fail(error, kFalse);
    state().prechargeBlock = *pPrechargeBlock;
    return kTrue;
}

extern "C" int32_t WReadPrechargeBlockFromZinlet(int32_t handle, KestrunPrechargeBlock* pPrechargeBlock) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pPrechargeBlock)) return site.fail(error, kFalse);
    // Until a block has been written, a read fails with kEeIdNotUsed.
    if (!state().prechargeBlock) return storageFail(site, kEeIdNotUsed, kFalse);
    *pPrechargeBlock = *state().prechargeBlock;
    return kTrue;
}

// Clamps in place and needs a stored block. The size is capped at KESTRUN_PRECHARGE_VALUES, and
// each GSM and PCN value is capped at 0x03FF. For example, 0x0500 becomes 0x03FF and 0x0200 stays
// as it is. Running the correction again changes nothing further.
extern "C" int32_t WCorrectJ73PrechargeBlock(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!state().prechargeBlock) return storageFail(site, kEeIdNotUsed, kFalse);
    KestrunPrechargeBlock& block = *state().prechargeBlock;
    block.wPrechargeSize = std::min(block.wPrechargeSize, kJ73MaxSize);
    for (uint16_t& value : block.waGSM) value = std::min(value, kJ73MaxValue);
    for (uint16_t& value : block.waPCN) value = std::min(value, kJ73MaxValue);
    return kTrue;
}

extern "C" int32_t WSetPaComp(int32_t handle, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eState);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // The state is stored as given once it passes the range check.
    if (!inRange(eState, kLastPaComp)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    state().paComp = eState;
    return kTrue;
}

extern "C" int32_t WSetTxProgrammingWord(int32_t handle, uint16_t wTxProg) {
    KESTRUN_ENTER(site, kFalse, handle, wTxProg);
    return keep(site, handle, state().txProgrammingWord, wTxProg);
}

// The power state is kept per service-mode state. Setting one mode leaves the power state of every
// other mode unchanged.
extern "C" int32_t WPowerSwitch(int32_t handle, int32_t eservModeStates, int32_t eState) {
    KESTRUN_ENTER(site, kFalse, handle, eservModeStates, eState);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!inRange(eservModeStates, kLastServModeState) || !inRange(eState, kLastPower)) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    state().powerSwitch[eservModeStates] = eState;
    return kTrue;
}
