// Power measurements: the phone answers its preset power value and RMS level.

#include "rx_calibration/rx_call.hpp"

using namespace kestrun;
using namespace kestrun::rx;

namespace {

// Every power variant below calls this, so they all share one PowerMeasurementState. The value and
// rmsdB come back as preset, whatever the variant or the count.
int32_t measure(CallSite& site, int32_t handle, uint8_t measurements, uint16_t* value, double* rmsdB) {
    if (const uint32_t error = checkCall(handle, value, rmsdB)) return site.fail(error, kFalse);
    // A count of zero fails before the state is touched, so lastMeasurements keeps its previous
    // value on any failure.
    if (measurements == 0) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    PowerMeasurementState& power = state().power;
    // Only the count is recorded here; it does not change the values handed back.
    power.lastMeasurements = measurements;
    *value = power.value;
    *rmsdB = power.rmsdB;
    return kTrue;
}

}  // namespace

// Each exported variant forwards unchanged to measure, so they differ only in their exported name.
extern "C" int32_t WGetPowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB) {
    KESTRUN_ENTER(site, kFalse, handle, measurements);
    return measure(site, handle, measurements, pvalue, prmsdB);
}

extern "C" int32_t WGetH73NPowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB) {
    KESTRUN_ENTER(site, kFalse, handle, measurements);
    return measure(site, handle, measurements, pvalue, prmsdB);
}

extern "C" int32_t WGetF84PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB) {
    KESTRUN_ENTER(site, kFalse, handle, measurements);
    return measure(site, handle, measurements, pvalue, prmsdB);
}

extern "C" int32_t WGetB96PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB) {
    KESTRUN_ENTER(site, kFalse, handle, measurements);
    return measure(site, handle, measurements, pvalue, prmsdB);
}

extern "C" int32_t WGetT75PowerValues(int32_t handle, uint8_t measurements, uint16_t* pvalue, double* prmsdB) {
    KESTRUN_ENTER(site, kFalse, handle, measurements);
    return measure(site, handle, measurements, pvalue, prmsdB);
}
