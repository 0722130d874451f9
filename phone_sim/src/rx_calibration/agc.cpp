// AGC records written to the phone's flash: each writer reads exactly its record's size.

#include "rx_calibration/rx_call.hpp"

using namespace kestrun;
using namespace kestrun::rx;

namespace {

// Records are keyed by the calling entry point's name, so writers that share a size keep separate
// records. A repeated call to the same writer replaces its earlier record. The handle and the
// pointer are checked before any byte is read.
int32_t writeAgcRecord(CallSite& site, int32_t handle, const uint8_t* record, size_t size) {
    if (const uint32_t error = checkCall(handle, record)) return site.fail(error, kFalse);
    // Exactly size bytes are copied, and that size is the one each entry point also passes to
    // KESTRUN_ENTER for logging.
    state().agcRecords[site.name()].assign(record, record + size);
    return kTrue;
}

}  // namespace

extern "C" int32_t WWriteDualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    // The same size constant is used both to log the bytes and to copy them, so the log shows
    // exactly the stored record.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE);
}

extern "C" int32_t WWriteH73NDualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE);
}

extern "C" int32_t WWriteF84DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_DUAL_BAND_SIZE);
}

extern "C" int32_t WWriteB97DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_B97_DUAL_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_B97_DUAL_BAND_SIZE);
}

extern "C" int32_t WWriteB97DualBandStaticAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    // This writer uses the same size as the non-static B97 writer, but because it is stored under
    // its own name the two records stay apart.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_B97_DUAL_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_B97_DUAL_BAND_SIZE);
}

extern "C" int32_t WWriteB96TripleBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE);
}

extern "C" int32_t WWriteB96KvHitTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE);
}

extern "C" int32_t WWriteB96ZvTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE);
}

extern "C" int32_t WWriteDR84JvTriBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    // This Jv writer uses the triple-band size, while the DR84 triple-band writer below uses the
    // DR84 size. The size is chosen per entry point, not from the band count in its name.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_TRIPLE_BAND_SIZE);
}

extern "C" int32_t WWriteDR84TripleBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_DR84_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_DR84_SIZE);
}

extern "C" int32_t WWriteVR84DualBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    // This dual-band writer shares the DR84 record size.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_DR84_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_DR84_SIZE);
}

extern "C" int32_t WWriteQuadroBandAGCDataToFlash(int32_t handle, const uint8_t* pAGCData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_QUAD_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_QUAD_BAND_SIZE);
}

extern "C" int32_t WWriteQuadroBandAGCBlock96ToFlash(int32_t handle, const uint8_t* pAGCData) {
    // It has the same size as the quad-band writer above but is kept as a separate record.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pAGCData, KESTRUN_AGC_QUAD_BAND_SIZE));
    return writeAgcRecord(site, handle, pAGCData, KESTRUN_AGC_QUAD_BAND_SIZE);
}
