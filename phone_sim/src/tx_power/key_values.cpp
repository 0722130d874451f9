// Ramp key values in ZINLET: KESTRUN_KEY_VALUE_COUNT values per model and system or band,
// moved whole.

#include "tx_power/tx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// H73N and F84 tables are keyed by mobile system and checked with validSystem. Every other model
// is keyed by band and checked with validBand, so the same key number can be valid for one model
// and rejected for another.
bool validKey(KeyValueModel model, int32_t key) {
    const bool bySystem = model == KeyValueModel::H73N || model == KeyValueModel::F84;
    return bySystem ? validSystem(key) : validBand(key);
}

// Writes replace the whole table for the key. The handle and the value pointer are checked first,
// and the key second, so a bad pointer with a bad key reports the checkCall error rather than
// KESTRUN_ERR_PARAMETER.
int32_t writeTable(CallSite& site, KeyValueModel model, int32_t handle, int32_t key, const uint16_t* values) {
    if (const uint32_t error = checkCall(handle, values)) return site.fail(error, kFalse);
    if (!validKey(model, key)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // Indexing with [] makes the entry on the first write for a key, which is the entry
    // readTable's find later looks for. The caller's buffer must hold KESTRUN_KEY_VALUE_COUNT
    // words.
    std::copy_n(values, KESTRUN_KEY_VALUE_COUNT, state().keyValues[model][key].begin());
    return kTrue;
}

// Reads use the same checks in the same order as writeTable. A key that passes validation but was
// never written is a separate failure from a bad key.
int32_t readTable(CallSite& site, KeyValueModel model, int32_t handle, int32_t key, uint16_t* values) {
    if (const uint32_t error = checkCall(handle, values)) return site.fail(error, kFalse);
    if (!validKey(model, key)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // A const reference with find is used so that a read never creates an entry, unlike the [] in
    // writeTable.
    const auto& tables = state().keyValues[model];
    const auto found = tables.find(key);
    // A valid key that was never written reports the storage error kEeIdNotUsed rather than a
    // parameter error, so callers can tell "not stored" from "not allowed".
    if (found == tables.end()) return storageFail(site, kEeIdNotUsed, kFalse);
    // The whole stored table is copied out, so the caller's buffer must hold as many words as
    // writeTable put in.
    std::copy(found->second.begin(), found->second.end(), values);
    return kTrue;
}

}  // namespace

// H73N and F84 take a mobile system as their key; the four band models below take a band.
// KESTRUN_ENTER is given the input buffer with its full size, KESTRUN_KEY_VALUE_COUNT words.
extern "C" int32_t WWriteH73NIndexKeyValuesToZinlet(int32_t handle, int32_t eMobileSystem,
                                                    const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eMobileSystem, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::H73N, handle, eMobileSystem, pwKeyValues);
}

extern "C" int32_t WWriteF84IndexKeyValuesToZinlet(int32_t handle, int32_t eMobileSystem,
                                                   const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eMobileSystem, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::F84, handle, eMobileSystem, pwKeyValues);
}

// B96Kv, DR84, B96Zv and B96Dz each keep their own table per band, even for the same band number.
extern "C" int32_t WWriteB96KvIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                     const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::B96Kv, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WWriteDR84IndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                    const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::DR84, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WWriteB96ZvIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                     const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::B96Zv, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WWriteB96DzIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                     const uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse,
                  handle, eBandInfo, inBytes(pwKeyValues, KESTRUN_KEY_VALUE_COUNT * sizeof(uint16_t)));
    return writeTable(site, KeyValueModel::B96Dz, handle, eBandInfo, pwKeyValues);
}

// The reads pass only the handle and the selector to KESTRUN_ENTER, since the buffer is filled
// only after the checks.
extern "C" int32_t WReadH73NIndexKeyValuesFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                     uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem);
    return readTable(site, KeyValueModel::H73N, handle, eMobileSystem, pwKeyValues);
}

extern "C" int32_t WReadF84IndexKeyValuesFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                    uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem);
    return readTable(site, KeyValueModel::F84, handle, eMobileSystem, pwKeyValues);
}

// Band-keyed reads fail with kEeIdNotUsed until the matching band write has run for the same
// model.
extern "C" int32_t WReadB96KvIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                      uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo);
    return readTable(site, KeyValueModel::B96Kv, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WReadDR84IndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                     uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo);
    return readTable(site, KeyValueModel::DR84, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WReadB96ZvIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                      uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo);
    return readTable(site, KeyValueModel::B96Zv, handle, eBandInfo, pwKeyValues);
}

extern "C" int32_t WReadB96DzIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                      uint16_t* pwKeyValues) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo);
    return readTable(site, KeyValueModel::B96Dz, handle, eBandInfo, pwKeyValues);
}
