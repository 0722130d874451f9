// Storage sections of a phone profile: a small ini reader for the [ZINLET] and [ZAMBER]
// sections, which list the blocks that the phone holds at the start.

#include "storage/profile.hpp"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {
namespace {

struct Value {
    std::string text;
    int32_t line = 0;
};
using Section = std::map<std::string, Value>;   // by lower-case key
using Sections = std::map<std::string, Section>;  // by lower-case name

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Reads the file into sections; a line it cannot read gives its number in badLine.
std::optional<Sections> readSections(const char* path, int32_t& badLine) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Sections sections;
    Section* current = nullptr;
    std::string raw;
    for (int32_t line = 1; std::getline(in, raw); ++line) {
        const std::string_view text = trim(raw);
        if (text.empty() || text.front() == ';' || text.front() == '#') continue;
        if (text.front() == '[') {
            if (text.back() != ']' || text.size() < 3) {
                badLine = line;
                return sections;
            }
            current = &sections[lower(trim(text.substr(1, text.size() - 2)))];
            continue;
        }
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos || trim(text.substr(0, equals)).empty()) {
            badLine = line;
            return sections;
        }
        if (current == nullptr) continue;  // keys before the first section are not ours
        std::string_view value = text.substr(equals + 1);
        value = trim(value.substr(0, value.find(';')));
        current->emplace(lower(trim(text.substr(0, equals))), Value{std::string(value), line});
    }
    return sections;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Digits of the base only, at most maximum.
std::optional<uint32_t> readDigits(std::string_view text, uint32_t base, uint32_t maximum) {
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
    text = trim(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return readDigits(text.substr(2), 16, maximum);
    return readDigits(text, 10, maximum);
}

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const size_t comma = text.find(',');
        items.push_back(trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::vector<uint8_t>> readHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto byte = readDigits(text.substr(i, 2), 16, 0xFF);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

// "version, size[, hex bytes]": bytes missing at the end are 0xFF.
int32_t addBlock(BlockArea& area, uint16_t id, const Value& value) {
    const std::vector<std::string_view> items = splitCommas(value.text);
    if (items.size() < 2 || items.size() > 3) return value.line;
    const auto version = readNumber(items[0], 0xFF);
    const auto size = readNumber(items[1], 0xFFFF);
    if (!version || !size) return value.line;
    std::vector<uint8_t> data(*size, 0xFF);
    if (items.size() == 3) {
        const auto bytes = readHex(items[2]);
        if (!bytes || bytes->size() > data.size()) return value.line;
        std::copy(bytes->begin(), bytes->end(), data.begin());
    }
    return area.write(id, static_cast<uint8_t>(*version), data) == kEeOk ? 0 : value.line;
}

int32_t readArea(const Section& section, BlockArea& area) {
    if (auto it = section.find("capacity"); it != section.end()) {
        const auto capacity = readNumber(it->second.text, UINT32_MAX);
        if (!capacity) return it->second.line;
        area.setCapacity(*capacity);
    }
    if (auto it = section.find("blocks"); it != section.end() && !it->second.text.empty()) {
        for (std::string_view item : splitCommas(it->second.text)) {
            const auto id = readNumber(item, 0xFFFF);
            if (!id) return it->second.line;
            char key[16];
            std::snprintf(key, sizeof key, "block%u", static_cast<unsigned>(*id));
            const auto block = section.find(key);
            if (block == section.end()) return it->second.line;
            if (const int32_t bad = addBlock(area, static_cast<uint16_t>(*id), block->second)) return bad;
        }
    }
    if (auto it = section.find("garbage"); it != section.end()) {
        const auto garbage = readNumber(it->second.text, UINT32_MAX);
        if (!garbage) return it->second.line;
        area.setGarbage(*garbage);
    }
    return 0;
}

}  // namespace

int32_t loadStorageProfile(const char* path, StorageState& storage) {
    if (path == nullptr) return -1;
    int32_t badLine = 0;
    const std::optional<Sections> sections = readSections(path, badLine);
    if (!sections) return -1;
    if (badLine != 0) return badLine;

    BlockArea zinlet = storage.zinlet;
    BlockArea zamber = storage.zamber;
    for (auto [name, target] : {std::pair{"zinlet", &zinlet}, std::pair{"zamber", &zamber}}) {
        const auto it = sections->find(name);
        if (it == sections->end()) continue;
        *target = BlockArea(target->capacity());
        if (const int32_t bad = readArea(it->second, *target)) return bad;
    }
    storage.zinlet = std::move(zinlet);
    storage.zamber = std::move(zamber);
    return 0;
}

}  // namespace kestrun
