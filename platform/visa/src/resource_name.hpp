#ifndef STATION_VISA_RESOURCE_NAME_HPP
#define STATION_VISA_RESOURCE_NAME_HPP

#include "visa.h"

#include <string>
#include <string_view>

namespace station::visa {

// Longest resource name taken: a device path of the system's longest path plus the keywords.
inline constexpr std::size_t kMaxResourceName = 4096 + 16;
inline constexpr int kMaxComPort = 255;

// A serial resource: COM port `port` (1 to kMaxComPort), or the device `path` when port is 0.
struct SerialResource {
    int port = 0;
    std::string path;
};

// Parses "ASRL<n>[::INSTR]" or "ASRL/device/path[::INSTR]", the keywords in any case.
// VI_SUCCESS, VI_ERROR_INV_RSRC_NAME for a malformed name, VI_ERROR_RSRC_NFOUND for a port
// number outside 1 to kMaxComPort.
ViStatus parseResourceName(std::string_view name, SerialResource& resource);

// The device of a parsed resource: the path, or the device of COM port n.
std::string deviceOf(const SerialResource& resource);

// The name in its usual spelling: "ASRL3::INSTR" or "ASRL/dev/ttyUSB0::INSTR".
std::string canonicalName(const SerialResource& resource);

}  // namespace station::visa

#endif
