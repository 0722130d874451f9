#pragma once

// Helpers of the storage operations' trace lines.

#include <cstdint>

namespace halvar {

// The first of count bytes for an answer line; 0 when there is none to read.
inline unsigned firstByte(const uint8_t* data, uint32_t count) {
    return data != nullptr && count > 0 ? data[0] : 0u;
}

// A caller's or the outside driver's text for a trace line; "(null)" stands for none.
inline const char* shownText(const char* text) { return text != nullptr ? text : "(null)"; }

}  // namespace halvar
