#ifndef KESTRUN_CORE_ERRORS_HPP
#define KESTRUN_CORE_ERRORS_HPP

#include <cstdint>

namespace kestrun {

// The simulator's text for one of its error codes (KESTRUN_ERR_...).
const char* errorText(uint32_t code);
// The simulator's text for a storage error number.
const char* storageErrorText(int32_t number);

}  // namespace kestrun

#endif
