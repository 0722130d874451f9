#ifndef KESTRUN_TX_POWER_TX_CALL_HPP
#define KESTRUN_TX_POWER_TX_CALL_HPP

// What the transmit power functions of the simulated phone share: the link rule with the
// pointer check, the selector checks and the access to their state.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_control.h"
#include "kestrun_tx_power.h"
#include "storage/storage_call.hpp"

#include <cstdint>

namespace kestrun::tx {

inline TxPowerState& state() { return model().txPower; }

inline constexpr bool validSystem(int32_t system) { return inRange(system, 2); }  // Gsm, Pcn, Pcs
inline constexpr bool validBand(int32_t band) { return inRange(band, 7); }        // P_GSM_900 .. GSM_850
inline constexpr bool validTemp(int32_t temp) { return inRange(temp, 2); }
inline constexpr bool validVolt(int32_t volt) { return inRange(volt, 2); }
inline constexpr bool validFreq(int32_t freq) { return inRange(freq, 4); }        // FreqStandard .. Freq3

// Keeps value in stored when the phone answers on handle.
template <class Stored, class Value>
int32_t keep(CallSite& site, int32_t handle, Stored& stored, const Value& value) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    stored = value;
    return kTrue;
}

}  // namespace kestrun::tx

#endif
