// AGC records written to the phone's flash: each writer dumps the lists of its layout and
// hands the record on unchanged.

#include "frame/driver_op.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

#include <cstddef>

using namespace halvar;

namespace {

// Each layout's size must agree with both this driver's constant and the outside library's
// constant, or compilation stops. A record handed on as bytes therefore has the length that both
// sides give that layout.
static_assert(sizeof(AGCDualBandData) == MOB_AGC_DUAL_BAND_SIZE && MOB_AGC_DUAL_BAND_SIZE == KESTRUN_AGC_DUAL_BAND_SIZE);
static_assert(sizeof(AGCDR84Data) == MOB_AGC_DR84_SIZE && MOB_AGC_DR84_SIZE == KESTRUN_AGC_DR84_SIZE);
static_assert(sizeof(AGCTripleBandData) == MOB_AGC_TRIPLE_BAND_SIZE &&
              MOB_AGC_TRIPLE_BAND_SIZE == KESTRUN_AGC_TRIPLE_BAND_SIZE);
static_assert(sizeof(AGCB97DualBandData) == MOB_AGC_B97_DUAL_BAND_SIZE &&
              MOB_AGC_B97_DUAL_BAND_SIZE == KESTRUN_AGC_B97_DUAL_BAND_SIZE);
static_assert(sizeof(AGCQuadBandData) == MOB_AGC_QUAD_BAND_SIZE && MOB_AGC_QUAD_BAND_SIZE == KESTRUN_AGC_QUAD_BAND_SIZE);
// AGCData, the type that callers pass, has the quad band layout's size. Each writer reads its own
// layout from the start of that same record.
static_assert(sizeof(AGCData) == MOB_AGC_QUAD_BAND_SIZE);

// What a writer dumps of its record: GainPgcOff, and the three further lists when it traces
// them. Taken from the layout type, so the dump never reaches past the record.
struct AgcDump {
    // Bytes of the leading GainPgcOff field; this is also the offset at which the first further
    // list is dumped.
    uint32_t gainPgcOff;
    // writeAgcData places the three further lists directly after GainPgcOff, each list bytes long
    // and in this order.
    uint32_t list;  // bytes of each further list; 0: only GainPgcOff is dumped
};

// Takes the GainSwitchChannelList size for all three lists. Example: a 16-byte GainPgcOff and
// 8-byte lists are dumped from offsets 0, 16, 24 and 32.
template <class Layout>
constexpr AgcDump allLists() {
    return {sizeof(Layout::GainPgcOff), sizeof(Layout::GainSwitchChannelList)};
}
// list is 0, so only GainPgcOff is dumped and the three list dumps are skipped.
template <class Layout>
constexpr AgcDump gainPgcOffOnly() {
    return {sizeof(Layout::GainPgcOff), 0};
}
// No dump at all: the writer traces only its call and answer lines.
constexpr AgcDump kNothing{0, 0};

using AgcWriter = int32_t (*)(int32_t, const uint8_t*);

int32_t writeAgcData(const char* name, AgcWriter outside, AgcDump dump, int32_t instrSession,
                     const AGCData* pAGCData, const char* pszCallerFile, int32_t iCallerLine) {
    // Both rules, a nonzero session and a non-null record, are given to op with their texts before
    // anything is traced or run.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pAGCData != nullptr, "pAGCData != NULL"}});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pAGCData ) Sess=%d", name, op.handle(), op.com(), instrSession);
    // The record is only viewed as bytes, not copied; both the dumps and the outside writer read
    // the caller's memory.
    const auto* record = reinterpret_cast<const uint8_t*>(pAGCData);
    if (dump.gainPgcOff > 0) op.dump(dump.gainPgcOff, record, "GainPgcOff");
    if (dump.list > 0) {
        // The lists follow each other, so the Nth list starts at gainPgcOff plus N times list (N
        // counted from 0).
        op.dump(dump.list, record + dump.gainPgcOff, "GainSwitchChannelList");
        op.dump(dump.list, record + dump.gainPgcOff + dump.list, "GainStartValueList");
        op.dump(dump.list, record + dump.gainPgcOff + 2 * dump.list, "GainBiasValueList");
    }
    // The same byte pointer goes to the outside writer unchanged, whatever the dump settings were.
    op.run([&](int32_t handle) { return outside(handle, record); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WWriteDualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    // The generic dual band writer dumps nothing, so its trace shows only the call and answer
    // lines.
    return writeAgcData("Mob_WWriteDualBandAGCDataToFlash", WWriteDualBandAGCDataToFlash, kNothing, instrSession,
                        pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteH73NDualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                         const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps all four parts using the dual band layout's sizes.
    return writeAgcData("Mob_WWriteH73NDualBandAGCDataToFlash", WWriteH73NDualBandAGCDataToFlash,
                        allLists<AGCDualBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                        const char* pszCallerFile, int32_t iCallerLine) {
    // F84 uses the same dual band layout for its dumps as H73N.
    return writeAgcData("Mob_WWriteF84DualBandAGCDataToFlash", WWriteF84DualBandAGCDataToFlash,
                        allLists<AGCDualBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB97DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                        const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps the four parts using the B97 dual band layout's sizes.
    return writeAgcData("Mob_WWriteB97DualBandAGCDataToFlash", WWriteB97DualBandAGCDataToFlash,
                        allLists<AGCB97DualBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB97DualBandStaticAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                              const char* pszCallerFile, int32_t iCallerLine) {
    // Static variant: only GainPgcOff is dumped, using the B97 size.
    return writeAgcData("Mob_WWriteB97DualBandStaticAGCDataToFlash", WWriteB97DualBandStaticAGCDataToFlash,
                        gainPgcOffOnly<AGCB97DualBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96TripleBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                          const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps the four parts using the triple band layout's sizes.
    return writeAgcData("Mob_WWriteB96TripleBandAGCDataToFlash", WWriteB96TripleBandAGCDataToFlash,
                        allLists<AGCTripleBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96KvHitTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                            const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps only GainPgcOff, using the triple band layout's size.
    return writeAgcData("Mob_WWriteB96KvHitTriBandAGCDataToFlash", WWriteB96KvHitTriBandAGCDataToFlash,
                        gainPgcOffOnly<AGCTripleBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96ZvTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                         const char* pszCallerFile, int32_t iCallerLine) {
    // Same dump as the KvHit writer: GainPgcOff using the triple band size.
    return writeAgcData("Mob_WWriteB96ZvTriBandAGCDataToFlash", WWriteB96ZvTriBandAGCDataToFlash,
                        gainPgcOffOnly<AGCTripleBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteDR84TripleBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                           const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps the four parts using the DR84 layout's sizes.
    return writeAgcData("Mob_WWriteDR84TripleBandAGCDataToFlash", WWriteDR84TripleBandAGCDataToFlash,
                        allLists<AGCDR84Data>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteDR84JvTriBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                          const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps GainPgcOff using the triple band layout's size, not the DR84 layout's.
    return writeAgcData("Mob_WWriteDR84JvTriBandAGCDataToFlash", WWriteDR84JvTriBandAGCDataToFlash,
                        gainPgcOffOnly<AGCTripleBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteVR84DualBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                         const char* pszCallerFile, int32_t iCallerLine) {
    // VR84 dumps using the DR84 layout's sizes, all four parts.
    return writeAgcData("Mob_WWriteVR84DualBandAGCDataToFlash", WWriteVR84DualBandAGCDataToFlash,
                        allLists<AGCDR84Data>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteQuadroBandAGCDataToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                       const char* pszCallerFile, int32_t iCallerLine) {
    // Dumps the four parts using the quad band layout's sizes, the layout whose size AGCData has.
    return writeAgcData("Mob_WWriteQuadroBandAGCDataToFlash", WWriteQuadroBandAGCDataToFlash,
                        allLists<AGCQuadBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteQuadroBandAGCBlock96ToFlash(int32_t instrSession, const AGCData* pAGCData,
                                                          const char* pszCallerFile, int32_t iCallerLine) {
    // Block96 writer: only GainPgcOff is dumped, using the quad band size.
    return writeAgcData("Mob_WWriteQuadroBandAGCBlock96ToFlash", WWriteQuadroBandAGCBlock96ToFlash,
                        gainPgcOffOnly<AGCQuadBandData>(), instrSession, pAGCData, pszCallerFile, iCallerLine);
}
