// The phone's IrDA port: its initialisation and the link test between the phone and the
// partner device, each on a session of its own.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_irda.h"
#include "kestrun_modules.h"

using namespace halvar;

extern "C" int32_t _Mob_WInitIrDA(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WInitIrDA", WInitIrDA, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::Standard, SessionRule::Positive);
}

// Traced at the phone session's level; neither lookup loads a level into the one in force,
// which the error detail follows.
extern "C" int32_t _Mob_WTestIrDA(int32_t sesMob, int32_t sesIrDA, int32_t anz_msg, int32_t max_error,
                                  int32_t* panz_error, int32_t eIrDALoopType, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    DriverOp op(kOwnTraceLevel, sesMob, pszCallerFile, iCallerLine,
                {{sesMob != 0, "sesMob > 0"}, {sesIrDA != 0, "sesIrDA > 0"}});
    const SessionLink partner = op.lookUpSession(sesIrDA);
    OP_CALL_LINE(op,
                 "Mob_WTestIrDA( MobHandle=%d(COM%d), IrDAHandle=%d(COM%d), anz_msg=%d, max_error=%d, "
                 "&panz_error, eIrDALoopType=%d(%s) ) MobSess=%d, IrDASess=%d",
                 op.handle(), op.com(), partner.handle, partner.com(), anz_msg, max_error, eIrDALoopType,
                 Get_cEIrDALoopType(eIrDALoopType), sesMob, sesIrDA);
    op.require(partner.linkOpen() && panz_error != nullptr);
    op.run([&](int32_t handle) {
        return WTestIrDA(handle, partner.handle, anz_msg, max_error, panz_error, eIrDALoopType);
    });
    OP_ANSWER_LINE(op, "Mob_WTestIrDA( *panz_error=%d ) = %#0x", valueAt(panz_error), op.status());
    return op.status();
}
