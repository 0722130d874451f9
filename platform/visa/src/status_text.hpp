#ifndef STATION_VISA_STATUS_TEXT_HPP
#define STATION_VISA_STATUS_TEXT_HPP

#include "visa.h"

namespace station::visa {

// Longest description written, with its terminating zero.
inline constexpr unsigned kStatusDescSize = 256;

// viStatusDesc: writes the text of status into desc (kStatusDescSize characters);
// VI_WARN_UNKNOWN_STATUS for a code without a text.
ViStatus describeStatus(ViStatus status, ViChar* desc);

}  // namespace station::visa

#endif
