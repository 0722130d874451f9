// Sensors, the temperature test and the battery sensor adjustment data of the simulated
// phone.

#include "modules/modules_common.hpp"

#include <cstring>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

// Index 4 of the six sensor values; WSimulateEnvTemp overrides only this one.
constexpr size_t kEnvTemp = 4;  // place of EnvTemp among the sensor values
constexpr int32_t kColdest = -40;
constexpr int32_t kHottest = 125;

// These asserts tie each memcpy's byte count to the size of the array it copies, so a change to
// either side fails to compile instead of overrunning.
static_assert(sizeof(SensorState::values) == KESTRUN_SENSOR_DATA_SIZE);
static_assert(sizeof(SensorState::raw) == KESTRUN_RAW_SENSOR_SIZE);
static_assert(sizeof(std::array<int16_t, 10>) == KESTRUN_AKKU_DATA_SIZE);

// Copies exactly KESTRUN_AKKU_DATA_SIZE bytes into ten int16 values and replaces any record
// already in the slot; the F84 and B96 functions pass separate slots.
int32_t writeAdjustment(CallSite& site, int32_t handle, const void* pAkkuData,
                        std::optional<std::array<int16_t, 10>>& flash) {
    if (const uint32_t error = checkCall(handle, pAkkuData)) return site.fail(error, kFalse);
    logInput(inBytes(pAkkuData, KESTRUN_AKKU_DATA_SIZE));
    std::array<int16_t, 10> record{};
    std::memcpy(record.data(), pAkkuData, KESTRUN_AKKU_DATA_SIZE);
    flash = record;
    return kTrue;
}

}  // namespace

extern "C" int32_t WGetSensorData(int32_t handle, void* psSensorData) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, psSensorData)) return site.fail(error, kFalse);
    const SensorState& sensors = board().sensors;
    // A copy, so the override at kEnvTemp goes only to the caller and the stored measured value is
    // kept.
    std::array<double, 6> values = sensors.values;
    // The simulated temperature, once set, replaces the measured one on every read; nothing in
    // these functions clears it.
    if (sensors.simulatedEnvTemp) values[kEnvTemp] = *sensors.simulatedEnvTemp;
    std::memcpy(psSensorData, values.data(), KESTRUN_SENSOR_DATA_SIZE);
    return kTrue;
}

extern "C" int32_t WGetRawSensorData(int32_t handle, void* sRawSensorData) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, sRawSensorData)) return site.fail(error, kFalse);
    std::memcpy(sRawSensorData, board().sensors.raw.data(), KESTRUN_RAW_SENSOR_SIZE);
    return kTrue;
}

extern "C" int32_t WSimulateEnvTemp(int32_t handle, int32_t iTemperature) {
    KESTRUN_ENTER(site, kFalse, handle, iTemperature);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // The bounds are inclusive: -40 and 125 are taken, 126 is refused and the earlier setting
    // stays.
    if (!inRange(iTemperature, kColdest, kHottest)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    board().sensors.simulatedEnvTemp = iTemperature;
    return kTrue;
}

extern "C" int32_t WTestTemp25(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // The outcome comes solely from temp25Passes; no sensor value is consulted.
    if (!board().sensors.temp25Passes) return site.fail(KESTRUN_ERR_TEST_FAILED, "Temperature test failed", kFalse);
    return kTrue;
}

extern "C" int32_t WWriteF84SensorAdjDataToFlash(int32_t handle, const void* pAkkuData) {
    KESTRUN_ENTER(site, kFalse, handle);
    return writeAdjustment(site, handle, pAkkuData, board().sensors.f84Adjustment);
}

extern "C" int32_t WWriteB96SensorAdjDataToFlash(int32_t handle, const void* pAkkuData) {
    KESTRUN_ENTER(site, kFalse, handle);
    return writeAdjustment(site, handle, pAkkuData, board().sensors.b96Adjustment);
}
