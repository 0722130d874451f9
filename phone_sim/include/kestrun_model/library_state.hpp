#ifndef KESTRUN_MODEL_LIBRARY_STATE_HPP
#define KESTRUN_MODEL_LIBRARY_STATE_HPP

#include <array>
#include <cstdint>
#include <string>

namespace kestrun {

struct LibraryState {
    // Version, copyright, compile date and compile time (KESTRUN_LIB_... order).
    std::array<std::string, 4> texts{"VUD 95 Library V3.97 Zelmex",
                                     "(c) Kestrun simulated phone, all rights reserved",
                                     "Mar 12 2004", "10:42:17"};
    int32_t zelmType = 2;              // baseband chip type set by WConfigLibrary
    uint32_t preferredBaudrate = 57600;
    bool operator==(const LibraryState&) const = default;
};

}  // namespace kestrun

#endif
