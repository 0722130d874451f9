// Index ramps in ZINLET. Each model's store keeps 64 entries per ramp; a writer stores and a
// reader gives exactly the entries of its own side, so a 32-entry side never touches more
// than 32 entries of the caller's array.

#include "tx_power/tx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// Tells selectorError whether a ramp's key is checked as a band or as a mobile system.
enum class Key : uint8_t { MobileSystem, Band };

// One side of a model's index ramps: its store, how many entries it moves and its key.
struct RampSide {
    // The store in state().indexRamps that this side reads or writes.
    IndexRampModel model;
    // The number of ramp entries copied to or from the caller's array, either kShort or kLong.
    size_t entries;
    Key key;
};

// Entry counts moved by a call; the caller's array must hold at least this many bytes.
constexpr size_t kShort = 32;
constexpr size_t kLong = 64;

// Returns 0 when every selector is valid and KESTRUN_ERR_PARAMETER otherwise; calls other than the
// SAR ones pass 0 as the frequency.
uint32_t selectorError(const RampSide& side, const RampKey& k) {
    const bool keyValid = side.key == Key::Band ? validBand(k.key) : validSystem(k.key);
    if (!keyValid || !validTemp(k.temp) || !validVolt(k.volt) || !validFreq(k.freq)) {
        return KESTRUN_ERR_PARAMETER;
    }
    return 0;
}

// Builds the lookup key from the same arguments on write and on read, so a ramp is found only when
// key, power class, temperature, voltage and frequency all match; the power class is cut to 8 bits
// here, before writeRamp or readRamp checks its range.
RampKey rampKey(int32_t key, int32_t powerClass, int32_t temp, int32_t volt, int32_t freq) {
    return RampKey{key, static_cast<uint8_t>(powerClass), temp, volt, freq};
}

int32_t writeRamp(CallSite& site, const RampSide& side, int32_t handle, const RampKey& key,
                  int32_t powerClass, const uint8_t* ramp) {
    // The checks run in this order: handle and pointer, then power class, then selectors; the
    // store is touched only after all of them pass, so a failed write changes nothing.
    if (const uint32_t error = checkCall(handle, ramp)) return site.fail(error, kFalse);
    if (!inRange(powerClass, 255)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (const uint32_t error = selectorError(side, key)) return site.fail(error, kFalse);
    // operator[] adds an empty ramp the first time a key is written.
    IndexRamp& stored = state().indexRamps[side.model][key];
    // Only the first side.entries entries of the stored ramp are replaced, and the rest keep their
    // earlier or initial values.
    std::copy_n(ramp, side.entries, stored.begin());
    return kTrue;
}

int32_t readRamp(CallSite& site, const RampSide& side, int32_t handle, const RampKey& key,
                 int32_t powerClass, uint8_t* ramp) {
    // These are the same checks as in writeRamp, so a bad selector fails with
    // KESTRUN_ERR_PARAMETER before any lookup.
    if (const uint32_t error = checkCall(handle, ramp)) return site.fail(error, kFalse);
    if (!inRange(powerClass, 255)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (const uint32_t error = selectorError(side, key)) return site.fail(error, kFalse);
    // Indexing creates an empty store for a model that has not been written yet, and find then
    // fails on it.
    const auto& ramps = state().indexRamps[side.model];
    const auto found = ramps.find(key);
    // An unknown key is a storage error: kEeIdNotUsed is recorded in the model rather than
    // reported as a parameter error.
    if (found == ramps.end()) return storageFail(site, kEeIdNotUsed, kFalse);
    // The caller's ramp array receives exactly side.entries bytes.
    std::copy_n(found->second.begin(), side.entries, ramp);
    return kTrue;
}

}  // namespace

extern "C" int32_t WWriteH73NIndexRampToZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                               int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    // The log shows the kShort entries this call stores, taken from the caller's array.
    KESTRUN_ENTER(site, kFalse,
                  handle, eMobileSystem, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kShort));
    // H73N ramps are keyed by mobile system with frequency 0.
    return writeRamp(site, {IndexRampModel::H73N, kShort, Key::MobileSystem}, handle,
                     rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteF84IndexRampToZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                              int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    // F84 stores kLong entries, so the caller's array must hold 64 bytes.
    KESTRUN_ENTER(site, kFalse,
                  handle, eMobileSystem, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kLong));
    return writeRamp(site, {IndexRampModel::F84, kLong, Key::MobileSystem}, handle,
                     rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

// F84Gves stores 32 entries keyed by mobile system.
extern "C" int32_t WWriteF84GvesIndexRampToZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                                  int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eMobileSystem, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kShort));
    return writeRamp(site, {IndexRampModel::F84Gves, kShort, Key::MobileSystem}, handle,
                     rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteB96ZvIndexRampToZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kShort));
    // The B96 and DR84 writers key by band instead of mobile system.
    return writeRamp(site, {IndexRampModel::B96Zv, kShort, Key::Band}, handle,
                     rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteB96DzIndexRampToZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kShort));
    return writeRamp(site, {IndexRampModel::B96Dz, kShort, Key::Band}, handle,
                     rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteB96KvIndexRampToZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kLong));
    // B96Kv writes move 64 entries from the caller's array.
    return writeRamp(site, {IndexRampModel::B96Kv, kLong, Key::Band}, handle,
                     rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteDR84IndexRampToZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                               int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, cPowerClass, eTemp, eVolt, inBytes(pbIndexRamp, kLong));
    // DR84 writes store kLong entries keyed by band.
    return writeRamp(site, {IndexRampModel::DR84, kLong, Key::Band}, handle,
                     rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WWriteB96ZvIndexRampToZinletSar(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                   int32_t eTemp, int32_t eVolt, int32_t eFreq,
                                                   const uint8_t* pbIndexRamp) {
    // SAR writes also log the frequency, which becomes part of the key.
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, cPowerClass, eTemp, eVolt, eFreq, inBytes(pbIndexRamp, kShort));
    // B96ZvSar has its own store, separate from the B96Zv one, so SAR ramps and plain ramps never
    // overwrite each other.
    return writeRamp(site, {IndexRampModel::B96ZvSar, kShort, Key::Band}, handle,
                     rampKey(eBandInfo, cPowerClass, eTemp, eVolt, eFreq), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WReadB96ZvIndexRampFromZinletSar(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                    int32_t eTemp, int32_t eVolt, int32_t eFreq,
                                                    uint8_t* pbIndexRamp) {
    // Readers log only the selectors, since the ramp is output.
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, cPowerClass, eTemp, eVolt, eFreq);
    // The SAR ramp is found only when eFreq matches the frequency used when it was written.
    return readRamp(site, {IndexRampModel::B96ZvSar, kShort, Key::Band}, handle,
                    rampKey(eBandInfo, cPowerClass, eTemp, eVolt, eFreq), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WReadB96DzIndexRampFromZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                 int32_t eTemp, int32_t eVolt, uint8_t* pbIndexRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, cPowerClass, eTemp, eVolt);
    // Gives 32 entries of the B96Dz store.
    return readRamp(site, {IndexRampModel::B96Dz, kShort, Key::Band}, handle,
                    rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbIndexRamp);
}

extern "C" int32_t WReadH73NIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt);
    // H73N reads give 32 entries keyed by mobile system.
    return readRamp(site, {IndexRampModel::H73N, kShort, Key::MobileSystem}, handle,
                    rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadF84IndexRampFromZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                               int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt);
    // F84 reads fill 64 entries of the caller's array.
    return readRamp(site, {IndexRampModel::F84, kLong, Key::MobileSystem}, handle,
                    rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadF84GvesIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                                   int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt);
    // F84Gves reads give 32 entries keyed by mobile system.
    return readRamp(site, {IndexRampModel::F84Gves, kShort, Key::MobileSystem}, handle,
                    rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadDR84IndexRampFromZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, cPowerClass, eTemp, eVolt);
    // DR84 reads give the first 32 entries of the stored ramp.
    return readRamp(site, {IndexRampModel::DR84, kShort, Key::Band}, handle,
                    rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadB96ZvIndexRampFromZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                 int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, cPowerClass, eTemp, eVolt);
    // B96Zv reads give 64 entries of the B96Zv store, so the caller's array must hold 64 bytes.
    return readRamp(site, {IndexRampModel::B96Zv, kLong, Key::Band}, handle,
                    rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadB96KvIndexRampFromZinlet(int32_t handle, int32_t eBandInfo, int32_t cPowerClass,
                                                 int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, cPowerClass, eTemp, eVolt);
    // B96Kv reads give 64 entries keyed by band.
    return readRamp(site, {IndexRampModel::B96Kv, kLong, Key::Band}, handle,
                    rampKey(eBandInfo, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}

extern "C" int32_t WReadF84GvZvIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem, int32_t cPowerClass,
                                                   int32_t eTemp, int32_t eVolt, uint8_t* pbRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt);
    // Reads 32 entries keyed by mobile system from the F84GvZv store, and fails with kEeIdNotUsed
    // while no ramp is stored under the key.
    return readRamp(site, {IndexRampModel::F84GvZv, kShort, Key::MobileSystem}, handle,
                    rampKey(eMobileSystem, cPowerClass, eTemp, eVolt, 0), cPowerClass, pbRamp);
}
