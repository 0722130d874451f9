#ifndef KESTRUN_CORE_TEXT_HPP
#define KESTRUN_CORE_TEXT_HPP

#include "kestrun_link.h"

#include <cstring>
#include <string_view>

namespace kestrun {

// Copies text into an outside-driver text buffer: at most KESTRUN_TEXT_SIZE characters
// with the terminating zero.
inline void copyOut(char* out, std::string_view text) {
    const size_t n = text.size() < KESTRUN_TEXT_SIZE - 1 ? text.size() : KESTRUN_TEXT_SIZE - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace kestrun

#endif
