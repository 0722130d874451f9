// The phone's sensor values, processed and raw, the simulated environment temperature, the
// temperature test and the battery sensor adjustment data of the F84 and B96 models.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_sensors.h"
#include "kestrun_modules.h"

#include <cstddef>

using namespace halvar;

// Each assert pins a halvar struct to the outside driver's size and one member's offset, because
// the caller's pointer is handed to the outside function unchanged; a resized struct, or one with
// VCXOTemp moved away from byte 40, stops the build.
static_assert(sizeof(SensorData) == KESTRUN_SENSOR_DATA_SIZE && offsetof(SensorData, VCXOTemp) == 40);
// Same guard for the raw record, with BTecMessWert pinned at byte 12.
static_assert(sizeof(RawSensorData) == KESTRUN_RAW_SENSOR_SIZE && offsetof(RawSensorData, BTecMessWert) == 12);
// Same guard for the adjustment record, with TBtecOff pinned at byte 18.
static_assert(sizeof(AkkuData) == KESTRUN_AKKU_DATA_SIZE && offsetof(AkkuData, TBtecOff) == 18);

namespace {

// A signed 16-bit member as "%u" shows it: widened with its sign, so -1 reads 4294967295.
uint32_t widenedWithSign(int16_t value) { return static_cast<uint32_t>(static_cast<int32_t>(value)); }

// The adjustment record's ten members, one trace line each, before the link test.
void traceAkkuData(const DriverOp& op, const AkkuData* p) {
    // Each line reads one member through memberOf and prints it with %u after widenedWithSign, so
    // -2 reads 4294967294 while 300 reads 300.
    OP_MEMBER_LINE(op, "pAkkuData.SpgY03V  = %u", widenedWithSign(memberOf(p, &AkkuData::SpgY03V)));
    OP_MEMBER_LINE(op, "pAkkuData.SpgX0    = %u", widenedWithSign(memberOf(p, &AkkuData::SpgX0)));
    OP_MEMBER_LINE(op, "pAkkuData.SpgY04V  = %u", widenedWithSign(memberOf(p, &AkkuData::SpgY04V)));
    OP_MEMBER_LINE(op, "pAkkuData.SpgDelta = %u", widenedWithSign(memberOf(p, &AkkuData::SpgDelta)));
    OP_MEMBER_LINE(op, "pAkkuData.TBatStg  = %u", widenedWithSign(memberOf(p, &AkkuData::TBatStg)));
    OP_MEMBER_LINE(op, "pAkkuData.TBatOff  = %u", widenedWithSign(memberOf(p, &AkkuData::TBatOff)));
    OP_MEMBER_LINE(op, "pAkkuData.TEnvStg  = %u", widenedWithSign(memberOf(p, &AkkuData::TEnvStg)));
    OP_MEMBER_LINE(op, "pAkkuData.TEnvOff  = %u", widenedWithSign(memberOf(p, &AkkuData::TEnvOff)));
    OP_MEMBER_LINE(op, "pAkkuData.TBtecStg = %u", widenedWithSign(memberOf(p, &AkkuData::TBtecStg)));
    OP_MEMBER_LINE(op, "pAkkuData.TBtecOff = %u", widenedWithSign(memberOf(p, &AkkuData::TBtecOff)));
}

// The two adjustment writers differ only in their name and outside function.
template <class Outside>
int32_t writeAdjustment(const char* name, Outside outside, int32_t instrSession,
                        const AkkuData* pAkkuData, const char* pszCallerFile, int32_t iCallerLine) {
    // Both F84 and B96 writers follow this order: call line, the ten member lines, the pointer
    // check, the outside write, then the answer line with the status that is also returned.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pAkkuData ) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    // The member lines are written before op.require is given the pointer.
    traceAkkuData(op, pAkkuData);
    op.require(pAkkuData != nullptr);
    // The record pointer is passed through as given; the static_assert on AkkuData keeps its
    // layout in step with the outside driver's.
    op.run([&](int32_t handle) { return outside(handle, pAkkuData); });
    OP_ANSWER_LINE(op, "%s( ) = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// Reads the processed sensor record into the caller's struct, then traces six of its members
// together with the status.
extern "C" int32_t _Mob_WGetSensorData(int32_t instrSession, SensorData* psSensorData,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGetSensorData( Handle=%d(COM%d), &psSensorData ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.require(psSensorData != nullptr);
    op.run([&](int32_t handle) { return WGetSensorData(handle, psSensorData); });
    // The answer line reads the members only after op.run, so it shows what the outside function
    // wrote into the caller's struct.
    const SensorData* p = psSensorData;
    // %.2f rounds each value to two decimals, so 3.456 shows as 3.46.
    OP_ANSWER_LINE(op,
                   "Mob_WGetSensorData( VBattMiddle=%.2f, VBattMax=%.2f, VBattMin=%.2f, BattTemp=%.2f, "
                   "EnvTemp=%.2f, VCXOTemp=%.2f ) = %#0x",
                   memberOf(p, &SensorData::VBattMiddle), memberOf(p, &SensorData::VBattMax),
                   memberOf(p, &SensorData::VBattMin), memberOf(p, &SensorData::BattTemp),
                   memberOf(p, &SensorData::EnvTemp), memberOf(p, &SensorData::VCXOTemp), op.status());
    return op.status();
}

// Same order as the processed reader, but all seven members are printed with %d.
extern "C" int32_t _Mob_WGetRawSensorData(int32_t instrSession, RawSensorData* sRawSensorData,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGetRawSensorData( Handle=%d(COM%d), &sRawSensorData ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.require(sRawSensorData != nullptr);
    op.run([&](int32_t handle) { return WGetRawSensorData(handle, sRawSensorData); });
    const RawSensorData* p = sRawSensorData;
    OP_ANSWER_LINE(op,
                   "Mob_WGetRawSensorData( OffsetI=%d, OffsetQ=%d, VBMessWert=%d, TBMessWert=%d, "
                   "TEMessWert=%d, TVMessWert=%d, BTecMessWert=%d ) = %#0x",
                   memberOf(p, &RawSensorData::OffsetI), memberOf(p, &RawSensorData::OffsetQ),
                   memberOf(p, &RawSensorData::VBMessWert), memberOf(p, &RawSensorData::TBMessWert),
                   memberOf(p, &RawSensorData::TEMessWert), memberOf(p, &RawSensorData::TVMessWert),
                   memberOf(p, &RawSensorData::BTecMessWert), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSimulateEnvTemp(int32_t instrSession, int32_t iTemperature,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    // The helper gets the trace label "iTemperature" alongside the value and the outside function.
    return oneValueOperation("Mob_WSimulateEnvTemp", "iTemperature", WSimulateEnvTemp, instrSession,
                             iTemperature, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestTemp25(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    // No arguments besides the session; it asks for the SpacedAnswer line style and leaves the
    // session rule at its default.
    return linkOnlyOperation("Mob_WTestTemp25", WTestTemp25, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::SpacedAnswer);
}

extern "C" int32_t _Mob_WWriteF84SensorAdjDataToFlash(int32_t instrSession, const AkkuData* pAkkuData,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    // F84 and B96 writers share writeAdjustment and differ only in the traced name and outside
    // function.
    return writeAdjustment("Mob_WWriteF84SensorAdjDataToFlash", WWriteF84SensorAdjDataToFlash,
                           instrSession, pAkkuData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96SensorAdjDataToFlash(int32_t instrSession, const AkkuData* pAkkuData,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return writeAdjustment("Mob_WWriteB96SensorAdjDataToFlash", WWriteB96SensorAdjDataToFlash,
                           instrSession, pAkkuData, pszCallerFile, iCallerLine);
}
