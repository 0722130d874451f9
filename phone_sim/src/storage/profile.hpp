#ifndef KESTRUN_STORAGE_PROFILE_HPP
#define KESTRUN_STORAGE_PROFILE_HPP

// Storage sections of a phone profile ([ZINLET], [ZAMBER]; format in phone_sim/README.md).

#include "kestrun_model/storage_state.hpp"

#include <cstdint>

namespace kestrun {

// Applies the storage sections of the profile file to storage. Returns 0, -1 when the
// file cannot be read, or the first line that cannot be used (storage then unchanged).
int32_t loadStorageProfile(const char* path, StorageState& storage);

}  // namespace kestrun

#endif
