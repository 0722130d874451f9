// IQ offsets and amplitudes in ZINLET, IQ mean values, VR84 SM IQ means and the drift record.

#include "core/tables.hpp"
#include "rx_calibration/rx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::rx;

namespace {

const PhoneTable iqDrift("IqDrift", [](Phone& p) -> auto& { return p.rxCalibration.iq.drift; }, 0, 0xFF);

// Stores the record under the variant key and replaces any earlier record of that variant. Each
// variant keeps its own record, so writing "F84" leaves the "" record alone. The handle check
// comes first, so a failing call changes nothing.
int32_t writeOffsets(CallSite& site, int32_t handle, const char* variant, const IqOffsetRecord& record) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    state().iq.stored[variant] = record;
    return kTrue;
}

// The stored record of a variant; null after recording the failure.
const IqOffsetRecord* storedOffsets(CallSite& site, const char* variant) {
    const auto& stored = state().iq.stored;
    const auto found = stored.find(variant);
    // A variant that was never written fails as kEeIdNotUsed through storageFail. That is the same
    // code giveVersionAndSize in blocks.cpp reports for a missing block.
    if (found == stored.end()) {
        storageFail(site, kEeIdNotUsed, kFalse);
        return nullptr;
    }
    return &found->second;
}

// Reads a variant's record into the caller's offsets (as many as given) and amplitudes.
template <size_t N>
int32_t readOffsets(CallSite& site, int32_t handle, const char* variant, const std::array<int16_t*, N>& offsets,
                    uint8_t* iAmplitude, uint8_t* qAmplitude) {
    // checkCall covers the handle and the two amplitude pointers. The offset pointers are checked
    // on the next line because their number depends on N.
    if (const uint32_t error = checkCall(handle, iAmplitude, qAmplitude)) return site.fail(error, kFalse);
    if (std::any_of(offsets.begin(), offsets.end(), [](const int16_t* p) { return p == nullptr; })) {
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    }
    // The lookup comes after all pointer checks, so on any failure none of the caller's outputs is
    // written.
    const IqOffsetRecord* record = storedOffsets(site, variant);
    if (record == nullptr) return kFalse;
    // Copies only the first N of the record's offsets: 4 for GSM and PCN, 6 when the PCS pair is
    // added, and 2 for H73N. Slots the caller does not ask for are never read.
    for (size_t i = 0; i < N; ++i) *offsets[i] = record->offsets[i];
    *iAmplitude = record->iAmplitude;
    *qAmplitude = record->qAmplitude;
    return kTrue;
}

}  // namespace

// Plain variant, stored under the key "". The two PCS slots of the record are stored as 0.
extern "C" int32_t WWriteIQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                              int16_t sPCNIOffset, int16_t sPCNQOffset, uint8_t bIAmplitude,
                                              uint8_t bQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude, bQAmplitude);
    return writeOffsets(site, handle, "",
                        {{sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, 0, 0}, bIAmplitude, bQAmplitude});
}

// Same layout as the plain variant, kept under its own key "F84".
extern "C" int32_t WWriteF84IQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                 int16_t sPCNIOffset, int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                 uint8_t bQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude, bQAmplitude);
    return writeOffsets(site, handle, "F84",
                        {{sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, 0, 0}, bIAmplitude, bQAmplitude});
}

// B96 is the only variant that fills all six offset slots, in the order GSM I, GSM Q, PCN I, PCN
// Q, PCS I, PCS Q.
extern "C" int32_t WWriteB96IQOffsetAmplToZinlet(int32_t handle, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                 int16_t sPCNIOffset, int16_t sPCNQOffset, int16_t sPCSIOffset,
                                                 int16_t sPCSQOffset, uint8_t bIAmplitude, uint8_t bQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, sPCSIOffset, sPCSQOffset, bIAmplitude, bQAmplitude);
    return writeOffsets(
        site, handle, "B96",
        {{sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, sPCSIOffset, sPCSQOffset}, bIAmplitude, bQAmplitude});
}

extern "C" int32_t WWriteH73NIQOffsetAmplToZinlet(int32_t handle, int16_t wIOffset, int16_t wQOffset,
                                                  uint8_t bIAmplitude, uint8_t bQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle, wIOffset, wQOffset, bIAmplitude, bQAmplitude);
    return writeOffsets(site, handle, "H73N", {{wIOffset, wQOffset, 0, 0, 0, 0}, bIAmplitude, bQAmplitude});
}

// Only the handle is passed to KESTRUN_ENTER because the other arguments are outputs. A read of
// the "" record before any WWriteIQOffsetAmplToZinlet call fails.
extern "C" int32_t WReadIQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset, int16_t* psGSMQOffset,
                                               int16_t* psPCNIOffset, int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                               uint8_t* pbQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readOffsets<4>(site, handle, "", {psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset}, pbIAmplitude,
                          pbQAmplitude);
}

extern "C" int32_t WReadF84IQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset, int16_t* psGSMQOffset,
                                                  int16_t* psPCNIOffset, int16_t* psPCNQOffset,
                                                  uint8_t* pbIAmplitude, uint8_t* pbQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readOffsets<4>(site, handle, "F84", {psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset},
                          pbIAmplitude, pbQAmplitude);
}

// Reads all six offsets of the "B96" record, in the order WWriteB96IQOffsetAmplToZinlet stored
// them.
extern "C" int32_t WReadB96IQOffsetAmplFromZinlet(int32_t handle, int16_t* psGSMIOffset, int16_t* psGSMQOffset,
                                                  int16_t* psPCNIOffset, int16_t* psPCNQOffset,
                                                  int16_t* psPCSIOffset, int16_t* psPCSQOffset,
                                                  uint8_t* pbIAmplitude, uint8_t* pbQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readOffsets<6>(site, handle, "B96",
                          {psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset, psPCSIOffset, psPCSQOffset},
                          pbIAmplitude, pbQAmplitude);
}

extern "C" int32_t WReadH73NIQOffsetAmplFromZinlet(int32_t handle, int16_t* pwIOffset, int16_t* pwQOffset,
                                                   uint8_t* pbIAmplitude, uint8_t* pbQAmplitude) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readOffsets<2>(site, handle, "H73N", {pwIOffset, pwQOffset}, pbIAmplitude, pbQAmplitude);
}

extern "C" int32_t WGetIQMeanValues(int32_t handle, uint8_t bWhichBurst, int16_t* IValue, int16_t* QValue) {
    KESTRUN_ENTER(site, kFalse, handle, bWhichBurst);
    if (const uint32_t error = checkCall(handle, IValue, QValue)) return site.fail(error, kFalse);
    // bWhichBurst counts from 0 and must be below KESTRUN_IQ_BURSTS. The check follows the pointer
    // check, so a null output is reported ahead of a bad burst number.
    if (bWhichBurst >= KESTRUN_IQ_BURSTS) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    *IValue = state().iq.burstMeans[bWhichBurst][0];
    *QValue = state().iq.burstMeans[bWhichBurst][1];
    return kTrue;
}

extern "C" int32_t WGetVR84SMIQValues(int32_t handle, uint8_t bMeasurements, uint16_t* Imean, uint16_t* Qmean) {
    KESTRUN_ENTER(site, kFalse, handle, bMeasurements);
    if (const uint32_t error = checkCall(handle, Imean, Qmean)) return site.fail(error, kFalse);
    // bMeasurements is only checked to be nonzero. Any other count returns the same stored smIMean
    // and smQMean.
    if (bMeasurements == 0) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    *Imean = state().iq.smIMean;
    *Qmean = state().iq.smQMean;
    return kTrue;
}

extern "C" int32_t WGetIQDriftValues(int32_t handle, uint8_t* pIQValues) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pIQValues)) return site.fail(error, kFalse);
    // Copies the whole drift array and takes no length from the caller, so pIQValues must have
    // room for every byte of it.
    std::copy(state().iq.drift.begin(), state().iq.drift.end(), pIQValues);
    return kTrue;
}
