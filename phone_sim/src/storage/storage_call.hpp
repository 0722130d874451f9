#ifndef KESTRUN_STORAGE_STORAGE_CALL_HPP
#define KESTRUN_STORAGE_STORAGE_CALL_HPP

// What the storage functions of the simulated phone share: the area by name, the link
// rule (core/reach.hpp) and the failure that records a storage error number with its text.

#include "core/call_site.hpp"
#include "core/errors.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_storage_control.h"

#include <cstdint>

namespace kestrun {

inline BlockArea& area(int32_t which) {
    StorageState& storage = model().storage;
    return which == KESTRUN_AREA_ZAMBER ? storage.zamber : storage.zinlet;
}

// Records a failed storage call: the storage error number, its text and the function.
template <class T>
T storageFail(const CallSite& site, int32_t number, T failureValue) {
    model().error.storageError = number;
    return site.fail(KESTRUN_ERR_STORAGE, storageErrorText(number), failureValue);
}

inline constexpr bool fits16(uint32_t value) { return value <= 0xFFFFu; }
inline constexpr bool fits8(uint32_t value) { return value <= 0xFFu; }

}  // namespace kestrun

#endif
