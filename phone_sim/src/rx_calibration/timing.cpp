// RX/TX timing, timing scenarios and the Conexant transceiver's settings.

#include "rx_calibration/rx_call.hpp"

using namespace kestrun;
using namespace kestrun::rx;

namespace {

// Upper limit that WSetRXTXTiming passes to inRange for eServModeState. The same value indexes
// rxTxTimingSets.
constexpr int32_t kLastServModeState = 10;  // servModeDoNothing
// Upper limit that WSetIPCorrectionConexant passes to inRange for bIP2OnOff.
constexpr int32_t kLastIp2 = 1;             // IP2On

}  // namespace

extern "C" int32_t WSetRXTXTiming(int32_t handle, int32_t eServModeState) {
    KESTRUN_ENTER(site, kFalse, handle, eServModeState);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // The range check comes before the indexing below, so rxTxTimingSets is indexed only with an
    // accepted state.
    if (!inRange(eServModeState, kLastServModeState)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    TimingState& timing = state().timing;
    // Counts every set of each state as well as remembering the last one, so repeated calls with
    // the same state each add one.
    ++timing.rxTxTimingSets[eServModeState];
    timing.lastServModeState = eServModeState;
    return kTrue;
}

extern "C" int32_t WSetTimingScenario(int32_t handle, uint16_t wTableLen, const uint8_t* dwTablePtr) {
    KESTRUN_ENTER(site, kFalse, handle, wTableLen, inBytes(dwTablePtr, wTableLen));
    // Only reachability is checked here, not checkCall, so that a null table with a length of zero
    // is accepted and clears the scenario. A null table with a nonzero length fails on the next
    // line.
    if (const uint32_t error = reachError(handle)) return site.fail(error, kFalse);
    if (dwTablePtr == nullptr && wTableLen > 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    if (wTableLen == 0) {
        state().timing.scenario.clear();
    } else {
        // Copies wTableLen bytes and replaces any earlier scenario entirely.
        state().timing.scenario.assign(dwTablePtr, dwTablePtr + wTableLen);
    }
    return kTrue;
}

extern "C" int32_t WActivateTiming(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Only counts activations; this does not read the scenario or any other timing state.
    ++state().timing.activations;
    return kTrue;
}

extern "C" int32_t WSetIPCoefficientsConexant(int32_t handle, uint8_t bGSMI, uint8_t bGSMQ, uint8_t bPCNI,
                                              uint8_t bPCNQ) {
    KESTRUN_ENTER(site, kFalse, handle, bGSMI, bGSMQ, bPCNI, bPCNQ);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // The live coefficients and the ones written to ZINLET are separate fields, and setting one
    // leaves the other unchanged.
    state().timing.ipCoefficients = {bGSMI, bGSMQ, bPCNI, bPCNQ};
    return kTrue;
}

extern "C" int32_t WWriteIPCoefficientsConexantToZinlet(int32_t handle, uint8_t bGSMI, uint8_t bGSMQ,
                                                        uint8_t bPCNI, uint8_t bPCNQ) {
    KESTRUN_ENTER(site, kFalse, handle, bGSMI, bGSMQ, bPCNI, bPCNQ);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    state().timing.ipCoefficientsInZinlet = std::array<uint8_t, 4>{bGSMI, bGSMQ, bPCNI, bPCNQ};
    return kTrue;
}

extern "C" int32_t WSetIPCorrectionConexant(int32_t handle, int32_t bIP2OnOff) {
    KESTRUN_ENTER(site, kFalse, handle, bIP2OnOff);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!inRange(bIP2OnOff, kLastIp2)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    state().timing.ip2 = bIP2OnOff;
    return kTrue;
}

extern "C" int32_t WSetConexantVCXOCapA(int32_t handle, uint8_t bCAPA) {
    KESTRUN_ENTER(site, kFalse, handle, bCAPA);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Any byte value is accepted for capA; no range check applies.
    state().timing.capA = bCAPA;
    return kTrue;
}
