/*
 * Maps the simulator's error codes and storage error numbers to fixed texts. Both functions return
 * pointers to string literals, valid for the whole process, and fall back to a generic text for a
 * value they do not know.
 */
#include "core/errors.hpp"

#include "kestrun_control.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kestrun {

const char* errorText(uint32_t code) {
    static constexpr std::array<std::pair<uint32_t, const char*>, 12> texts{{
        {KESTRUN_ERR_NONE, "No error"},
        {KESTRUN_ERR_INVALID_HANDLE, "Invalid link handle"},
        {KESTRUN_ERR_PORT, "COM port cannot be opened"},
        {KESTRUN_ERR_PORT_IN_USE, "COM port already in use"},
        {KESTRUN_ERR_BAUDRATE, "Baud rate not supported"},
        {KESTRUN_ERR_NO_ANSWER, "Mobile does not answer"},
        {KESTRUN_ERR_PARAMETER, "Parameter out of range"},
        {KESTRUN_ERR_NULL_POINTER, "Null pointer argument"},
        {KESTRUN_ERR_CRC, "CRC check failed"},
        {KESTRUN_ERR_WRONG_MODE, "Mobile is not in the required mode"},
        {KESTRUN_ERR_FILE, "Debug file cannot be written"},
        {KESTRUN_ERR_INJECTED, "Simulated failure"},
    }};
    // Linear search over twelve pairs; a code not in the table gives "Unknown error".
    for (const auto& [known, text] : texts) {
        if (known == code) return text;
    }
    return "Unknown error";
}

const char* storageErrorText(int32_t number) {
    static constexpr std::array<const char*, 13> texts{
        "EE: no error",
        "EE: storage not initialised",
        "EE: block id not used",
        "EE: check sum error PC to mobile",
        "EE: check sum error mobile to PC",
        "EE: block too small for write",
        "EE: block in use",
        "EE: write not possible",
        "EE: unknown error",
        "EE: internal error, not locked",
        "EE: internal error, not the same id",
        "EE: wrong mobile type or old software",
        "EE: mobile answered an unexpected id",
    };
    // A negative number or one past the last entry (13 or more) gives the undefined-error text
    // rather than indexing out of bounds.
    if (number < 0 || number >= static_cast<int32_t>(texts.size())) return "EE: undefined error";
    return texts[static_cast<size_t>(number)];
}

}  // namespace kestrun
