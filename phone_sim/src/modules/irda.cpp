// The IrDA port of the simulated phone and the link test with a partner device.

#include "modules/modules_common.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::modules;

extern "C" int32_t WInitIrDA(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    const Link* link = answeringLink(site, handle);
    if (link == nullptr) return kFalse;
    board().irda.initialisedPorts.insert(link->comPort);
    return kTrue;
}

// Both ends must answer and have their IrDA ports started (the same link twice is allowed).
extern "C" int32_t WTestIrDA(int32_t mobHandle, int32_t irdaHandle, int32_t anz_msg, int32_t max_error,
                             int32_t* panz_error, int32_t eIrDALoopType) {
    KESTRUN_ENTER(site, kFalse, mobHandle, irdaHandle, anz_msg, max_error, eIrDALoopType);
    const Link* mob = answeringLink(site, mobHandle);
    if (mob == nullptr) return kFalse;
    const Link* partner = answeringLink(site, irdaHandle);
    if (partner == nullptr) return kFalse;
    if (panz_error == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    if (anz_msg < 0 || !inRange(eIrDALoopType, 0, 2)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    IrdaState& irda = board().irda;
    if (!irda.initialisedPorts.contains(mob->comPort) || !irda.initialisedPorts.contains(partner->comPort))
        return site.fail(KESTRUN_ERR_NOT_READY, "IrDA port not initialised", kFalse);
    ++irda.tests;
    // The count is the test's result: written also when it exceeds the limit.
    *panz_error = std::min(irda.errorCount, anz_msg);
    if (*panz_error > max_error) return site.fail(KESTRUN_ERR_TEST_FAILED, "IrDA errors above limit", kFalse);
    return kTrue;
}
