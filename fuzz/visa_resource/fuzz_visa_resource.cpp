// Parses arbitrary bytes as a VISA resource name. A name that parses must name a COM port in
// range or a device path, spell back to a name that parses to the same resource, and (for a
// COM port) parse the same in any letter case.

#include "resource_name.hpp"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using station::visa::SerialResource;

void require(bool condition) {
    if (!condition) std::abort();
}

bool same(const SerialResource& a, const SerialResource& b) { return a.port == b.port && a.path == b.path; }

std::string withCase(std::string text, int (*change)(int)) {
    for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    SerialResource resource;
    const ViStatus status = station::visa::parseResourceName(name, resource);
    require(status == VI_SUCCESS || status == VI_ERROR_INV_RSRC_NAME || status == VI_ERROR_RSRC_NFOUND);
    if (status != VI_SUCCESS) {
        require(resource.port == 0 && resource.path.empty());
        return 0;
    }
    if (resource.port != 0) {
        require(resource.port >= 1 && resource.port <= station::visa::kMaxComPort && resource.path.empty());
        for (const auto change : {::toupper, ::tolower}) {
            SerialResource other;
            require(station::visa::parseResourceName(withCase(name, change), other) == VI_SUCCESS);
            require(same(other, resource));
        }
    } else {
        require(!resource.path.empty() && resource.path.front() == '/' && resource.path.back() != ':');
        require(resource.path.find("::") == std::string::npos && resource.path.find('\0') == std::string::npos);
    }
    SerialResource again;
    require(station::visa::parseResourceName(station::visa::canonicalName(resource), again) == VI_SUCCESS);
    require(same(again, resource));
    return 0;
}
