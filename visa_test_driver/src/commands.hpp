#ifndef Q73_COMMANDS_HPP
#define Q73_COMMANDS_HPP

// Packing of command arguments into parameter bytes.

#include "q73_internal.hpp"

namespace q73 {

// One byte: the low 8 bits.
constexpr uint8_t low(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }
// The high byte of the low 16 bits (arithmetic shift: -1 gives 0xFF).
constexpr uint8_t high(int32_t value) { return static_cast<uint8_t>((value >> 8) & 0xFF); }
// Bit `bit` set when the flag is not 0.
constexpr uint8_t flagBit(int32_t flag, int bit) { return flag != 0 ? static_cast<uint8_t>(1u << bit) : 0; }

inline bool outside(int32_t value, int32_t minimum, int32_t maximum) {
    return Q73_invalidViInt32Range(value, minimum, maximum) != 0;
}

// Sends one command frame on the session and waits for its acknowledge.
inline int32_t command(uint32_t instrSession, uint8_t code, const Params& params = {}) {
    SessionLink link(instrSession);
    return sendCommand(link, code, params);
}

}  // namespace q73

#endif
