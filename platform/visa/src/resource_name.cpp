/*
 * Turns a serial resource name into a COM port number or a device path, and back.
 * parseResourceName fills a SerialResource; deviceOf picks the device to open from it, and
 * canonicalName rebuilds the name.
 */
#include "resource_name.hpp"

#include "com_port.hpp"

#include <cctype>

namespace station::visa {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only text is uppercased, so the prefix must be given in capitals.
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ViStatus parseResourceName(std::string_view name, SerialResource& resource) {
    if (name.size() > kMaxResourceName || !startsWithNoCase(name, "ASRL")) return VI_ERROR_INV_RSRC_NAME;
    std::string_view rest = name.substr(4);
    const std::size_t separator = rest.find("::");
    // Without "::", npos makes board the whole rest, as in ASRL3.
    const std::string_view board = rest.substr(0, separator);
    if (separator != std::string_view::npos) {
        const std::string_view resourceClass = rest.substr(separator + 2);
        // Only INSTR, in any case, may follow "::"; ASRL1:: and ASRL1::INSTRX fail.
        if (resourceClass.size() != 5 || !startsWithNoCase(resourceClass, "INSTR")) return VI_ERROR_INV_RSRC_NAME;
    }
    if (board.empty() || board.find('\0') != std::string_view::npos) return VI_ERROR_INV_RSRC_NAME;

    SerialResource parsed;
    if (board.front() == '/') {
        if (board.back() == ':') return VI_ERROR_INV_RSRC_NAME;  // would run into the "::" that follows
        parsed.path = board;
    } else {
        long number = 0;
        for (const char c : board) {
            if (!isDigit(c)) return VI_ERROR_INV_RSRC_NAME;
            // Digits past the limit stop being added, so no digit string overflows: 99999 yields
            // 9, 99, 999, stays 999, then fails as not found.
            if (number <= kMaxComPort) number = number * 10 + (c - '0');
        }
        if (number < 1 || number > kMaxComPort) return VI_ERROR_RSRC_NFOUND;
        parsed.port = static_cast<int>(number);
    }
    // resource is left untouched on every failure.
    resource = std::move(parsed);
    return VI_SUCCESS;
}

std::string deviceOf(const SerialResource& resource) {
    return resource.port == 0 ? resource.path : serial::comDevicePath(resource.port);
}

std::string canonicalName(const SerialResource& resource) {
    return "ASRL" + (resource.port == 0 ? resource.path : std::to_string(resource.port)) + "::INSTR";
}

}  // namespace station::visa
