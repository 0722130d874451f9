// Precharge block in ZINLET and its J73 correction, PA compensation, the TX programming word and
// the service-mode power switch. The precharge pair dumps the block's size and its two arrays of
// 9 words, whatever the size says: the write before the link test, the read after the answer.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

#include <cstddef>

using namespace halvar;

// One size word plus two arrays of 9 words makes 19 words of 2 bytes each, so 38 bytes; any
// padding would break the build here.
static_assert(sizeof(PrechargeBlock) == 38, "the precharge block is 19 words without gaps");
// The reinterpret_casts below pass the caller's own memory to the outside driver, so both arrays
// must sit at the same offsets and the two block types must have the same size.
static_assert(offsetof(PrechargeBlock, waGSM) == offsetof(KestrunPrechargeBlock, waGSM) &&
                  offsetof(PrechargeBlock, waPCN) == offsetof(KestrunPrechargeBlock, waPCN) &&
                  sizeof(PrechargeBlock) == sizeof(KestrunPrechargeBlock),
              "the outside driver reads the caller's block as it is");

namespace {

// memberOf takes the block pointer and a member pointer. All MOB_PRECHARGE_VALUES words of both
// arrays are dumped whatever wPrechargeSize holds.
void dumpPrechargeBlock(const DriverOp& op, const PrechargeBlock* block) {
    OP_MEMBER_LINE(op, "pPrechargeBlock.wPrechargeSize = %d", memberOf(block, &PrechargeBlock::wPrechargeSize));
    op.dump(MOB_PRECHARGE_VALUES, memberOf(block, &PrechargeBlock::waGSM), "waGSM");
    op.dump(MOB_PRECHARGE_VALUES, memberOf(block, &PrechargeBlock::waPCN), "waPCN");
}

}  // namespace

// Only the block pointer is a listed precondition here; unlike the other settings bids, this one
// lists no non-zero session check.
extern "C" int32_t _Mob_WWritePrechargeBlockToZinlet(int32_t instrSession, const PrechargeBlock* pPrechargeBlock,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{pPrechargeBlock != nullptr, "pPrechargeBlock != NULL"}});
    OP_CALL_LINE(op, "Mob_WWritePrechargeBlockToZinlet(Handle=%d(COM%d), &pPrechargeBlock ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // The block is dumped before the call, so the values being written appear in the trace even if
    // the write then fails.
    dumpPrechargeBlock(op, pPrechargeBlock);
    op.run([&](int32_t handle) {
        // The static_asserts above are what allow this cast in place of a field-by-field copy.
        return WWritePrechargeBlockToZinlet(handle, reinterpret_cast<const KestrunPrechargeBlock*>(pPrechargeBlock));
    });
    OP_ANSWER_LINE(op, "Mob_WWritePrechargeBlockToZinlet( *pPrechargeBlock ) = %#0x", op.status());
    return op.status();
}

// The read lists the same single precondition as the write: the block pointer.
extern "C" int32_t _Mob_WReadPrechargeBlockFromZinlet(int32_t instrSession, PrechargeBlock* pPrechargeBlock,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{pPrechargeBlock != nullptr, "pPrechargeBlock != NULL"}});
    OP_CALL_LINE(op, "Mob_WReadPrechargeBlockFromZinlet(Handle=%d(COM%d), &pPrechargeBlock ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) {
        return WReadPrechargeBlockFromZinlet(handle, reinterpret_cast<KestrunPrechargeBlock*>(pPrechargeBlock));
    });
    OP_ANSWER_LINE(op, "Mob_WReadPrechargeBlockFromZinlet( *pPrechargeBlock ) = %#0x", op.status());
    // The dump follows the answer line because the read fills the block.
    dumpPrechargeBlock(op, pPrechargeBlock);
    return op.status();
}

// No precondition list is given at all, so not even a non-zero session is required before the run.
extern "C" int32_t _Mob_WCorrectJ73PrechargeBlock(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WCorrectJ73PrechargeBlock(Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WCorrectJ73PrechargeBlock(handle); });
    OP_ANSWER_LINE(op, "Mob_WCorrectJ73PrechargeBlock( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSetPaComp(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "Mob_WSetPaComp( Handle=%d(COM%d), eState=%d(%s) ) Sess=%d", op.handle(), op.com(), eState,
                 Get_cEPaComp(eState), instrSession);
    // eState goes to the phone unchanged; the trace shows it together with its Get_cEPaComp text.
    op.run([&](int32_t handle) { return WSetPaComp(handle, eState); });
    OP_ANSWER_LINE(op, "Mob_WSetPaComp() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSetTxProgrammingWord(int32_t instrSession, uint16_t wTxProg, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    // A single word with the non-zero session rule, handled by the shared one-value helper.
    return oneValueOperation("Mob_WSetTxProgrammingWord", "wTxProg", WSetTxProgrammingWord, instrSession, wTxProg,
                             pszCallerFile, iCallerLine, SessionRule::NotZero);
}

extern "C" int32_t _Mob_WPowerSwitch(int32_t instrSession, int32_t eservModeStates, int32_t eState,
                                     const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "Mob_WPowerSwitch( Handle=%d(COM%d), eservModeStates=%d(%s), eState=%d(%s) ) Sess=%d",
                 op.handle(), op.com(), eservModeStates, Get_ctservModeStates_m(eservModeStates), eState,
                 Get_cEPower_m(eState), instrSession);
    // Both state values are passed in the same order they are traced.
    op.run([&](int32_t handle) { return WPowerSwitch(handle, eservModeStates, eState); });
    OP_ANSWER_LINE(op, "Mob_WPowerSwitch() = %#0x", op.status());
    return op.status();
}
