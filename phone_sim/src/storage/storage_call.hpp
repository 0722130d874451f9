#ifndef KESTRUN_STORAGE_STORAGE_CALL_HPP
#define KESTRUN_STORAGE_STORAGE_CALL_HPP

// What the storage functions of the simulated phone share: the area by name, the link
// test and the failure that records a storage error number with its text.

#include "core/call_site.hpp"
#include "core/errors.hpp"
#include "core/model.hpp"
#include "kestrun_storage_control.h"

#include <cstdint>

namespace kestrun {

inline constexpr int32_t kFalse = 0;
inline constexpr int32_t kTrue = 1;

inline BlockArea& area(int32_t which) {
    StorageState& storage = model().storage;
    return which == KESTRUN_AREA_ZAMBER ? storage.zamber : storage.zinlet;
}

// Records a failed storage call: the storage error number, its text and the function.
template <class T>
T storageFail(const CallSite& site, int32_t number, T failureValue) {
    ErrorState& error = model().error;
    error.code = KESTRUN_ERR_STORAGE;
    error.function = site.name();
    error.text = storageErrorText(number);
    error.storageError = number;
    return failureValue;
}

// The link must be open and the phone switched on; otherwise the call fails with the
// link's own error (the storage error number stays as it was).
template <class T>
bool reachable(CallSite& site, int32_t handle, T failureValue, T& result) {
    Phone& phone = model();
    if (phone.links.find(handle) == nullptr) {
        result = site.fail(KESTRUN_ERR_INVALID_HANDLE, failureValue);
        return false;
    }
    if (!phone.mode.isOn()) {
        result = site.fail(KESTRUN_ERR_NO_ANSWER, failureValue);
        return false;
    }
    return true;
}

inline constexpr bool fits16(uint32_t value) { return value <= 0xFFFFu; }
inline constexpr bool fits8(uint32_t value) { return value <= 0xFFu; }

}  // namespace kestrun

// Returns from the calling function when the phone cannot be reached on handle.
#define KESTRUN_REACH(site, handle, failureValue)                       \
    do {                                                                \
        auto reachResult_ = failureValue;                               \
        if (!::kestrun::reachable(site, handle, failureValue, reachResult_)) \
            return reachResult_;                                        \
    } while (0)

#endif
