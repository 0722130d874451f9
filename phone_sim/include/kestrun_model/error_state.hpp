#ifndef KESTRUN_MODEL_ERROR_STATE_HPP
#define KESTRUN_MODEL_ERROR_STATE_HPP

#include <cstdint>
#include <string>

namespace kestrun {

// The last error; a successful call leaves it as it was.
struct ErrorState {
    uint32_t code = 0;
    std::string function;
    std::string text;
    int32_t storageError = 0;  // last storage error number (0: no error)
    bool operator==(const ErrorState&) const = default;
};

}  // namespace kestrun

#endif
