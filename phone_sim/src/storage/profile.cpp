// Profile keys of the block areas: sections [ZINLET] and [ZAMBER] list the blocks that the
// phone holds at the start (format in phone_sim/README.md).

#include "profile/profile_reader.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {
namespace {

// Leaves room for two hex digits per byte of the largest block plus the version and size in front
// of them.
constexpr size_t kLongestValue = 2 * 0xFFFF + 64;  // a block of 65535 bytes in hex

// Digits of the base only, at most maximum.
std::optional<uint32_t> readDigits(std::string_view text, uint32_t base, uint32_t maximum) {
    // Empty text is rejected; the value grows in 64 bits and the loop stops as soon as it passes
    // maximum, so long digit strings cannot overflow.
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        const auto digit = static_cast<uint32_t>(digitValue(c));
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
        if (value > maximum) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// A decimal number, or a hexadecimal one with "0x".
std::optional<uint32_t> readNumber(std::string_view text, uint32_t maximum) {
    // A bare "0x" is too short for the prefix and is read as decimal text.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return readDigits(text.substr(2), 16, maximum);
    return readDigits(text, 10, maximum);
}

// Items separated by blanks or commas.
std::vector<std::string_view> items(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The loop runs one past the end to flush the last item, and i > start drops empty items, so
    // "1, 2,,3" gives 1, 2 and 3.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == ',' || text[i] == '\t') {
            if (i > start) out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> readHex(std::string_view text) {
    // Odd lengths are rejected, and empty text gives no bytes.
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto byte = readDigits(text.substr(i, 2), 16, 0xFF);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

// "version size [hex bytes]": bytes missing at the end are 0xFF.
void addBlock(const ProfileReader& profile, const char* section, uint16_t id, BlockArea& area) {
    char key[16];
    // The key for id 7 is "Block7".
    std::snprintf(key, sizeof key, "Block%u", static_cast<unsigned>(id));
    std::string value;
    if (!profile.readText(section, key, value, kLongestValue)) profile.fail(section, key, "is missing");
    const std::vector<std::string_view> parts = items(value);
    if (parts.size() < 2 || parts.size() > 3) profile.fail(section, key, "needs version, size and bytes");
    const auto version = readNumber(parts[0], 0xFF);
    const auto size = readNumber(parts[1], 0xFFFF);
    if (!version || !size) profile.fail(section, key, "needs a version below 256 and a size below 65536");
    // The block starts as size bytes of 0xFF and the hex bytes overwrite its front, so "3 4 ABCD"
    // gives version 3 and the bytes AB CD FF FF.
    std::vector<uint8_t> data(*size, 0xFF);
    if (parts.size() == 3) {
        const auto bytes = readHex(parts[2]);
        if (!bytes || bytes->size() > data.size()) profile.fail(section, key, "needs at most size bytes in hex");
        std::copy(bytes->begin(), bytes->end(), data.begin());
    }
    // The area decides whether the block fits, and any result other than kEeOk fails the key.
    if (area.write(id, static_cast<uint8_t>(*version), data) != kEeOk) profile.fail(section, key, "does not fit");
}

void loadArea(const ProfileReader& profile, const char* section, BlockArea& area) {
    // capacity starts at the area's current value, which stands if the profile does not change it.
    uint32_t capacity = area.capacity();
    profile.readNumber(section, "Capacity", capacity);
    std::string ids;
    // With a Blocks key, the area is rebuilt empty at the new capacity before the blocks are
    // added, so earlier blocks are dropped and each write is checked against that capacity;
    // without the key, only the capacity changes.
    if (profile.readText(section, "Blocks", ids, kLongestValue)) {
        area = BlockArea(capacity);
        for (std::string_view item : items(ids)) {
            const auto id = readNumber(item, 0xFFFF);
            if (!id) profile.fail(section, "Blocks", "needs block ids below 65536");
            addBlock(profile, section, static_cast<uint16_t>(*id), area);
        }
    } else {
        area.setCapacity(capacity);
    }
    // Garbage is applied after the blocks are in place.
    uint32_t garbage = 0;
    if (profile.readNumber(section, "Garbage", garbage)) area.setGarbage(garbage);
}

void loadZinlet(const ProfileReader& profile, Phone& phone) { loadArea(profile, "ZINLET", phone.storage.zinlet); }
void loadZamber(const ProfileReader& profile, Phone& phone) { loadArea(profile, "ZAMBER", phone.storage.zamber); }

// Each object pairs a section name with its loader.
const ProfileArea zinletArea("ZINLET", loadZinlet);
const ProfileArea zamberArea("ZAMBER", loadZamber);

}  // namespace
}  // namespace kestrun
