/*
 * Reads phone profiles from ini files into a Phone. Each area registers a loader through a static
 * ProfileArea, and phoneFromProfile runs every loader, in registration order, against one default
 * Phone. ProfileReader gives those loaders range-checked readers for integers, seconds, texts and
 * value lists; any bad value throws ProfileError, and phoneFromProfile prefixes the file path to
 * it. The startup phone is built once, on first use, from the file the environment variable names,
 * and chooseProfile can later replace it. A loader registered after that first use has no effect
 * on the phone already built.
 */
#include "profile/profile_reader.hpp"

#include "inifile.h"
#include "kestrun_profile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace kestrun {

std::string numberText(int64_t value) {
    char text[24];
    // 24 characters hold the longest int64, "-9223372036854775808", which is 20 characters, plus
    // the terminating NUL.
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is at least any base parseInteger uses, so a non-digit fails its `digit >= base` test.
    // For example, 'g' gives 99 and ends the parse.
    return 99;
}

namespace {

struct AreaEntry {
    const char* name;
    ProfileLoader loader;
};

std::vector<AreaEntry>& areas() {
    // A function-local static is constructed on first use, so ProfileArea objects in other files
    // can register during static initialisation whatever order those files initialise in.
    static std::vector<AreaEntry> entries;
    return entries;
}

// Reads "123", "-5" or "0x1F" (the whole text); nothing for anything else.
std::optional<int64_t> parseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The size check needs more than two characters, so "0x" alone is read as decimal and fails at
    // 'x'. For "0x1F" the base becomes 16 and the digits 1 and 15 give 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // After the sign and prefix are removed, nothing may be left empty, so "", "-" and "+" are not
    // numbers.
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        const int digit = digitValue(c);
        // The check keeps value * base + digit within INT64_MAX before the step. Because the
        // magnitude must fit there, "-9223372036854775808" is rejected.
        if (digit >= base || value > (INT64_MAX - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

struct IniDeleter {
    // This deleter lets unique_ptr dispose of the ini object on every exit from phoneFromProfile,
    // including when a loader throws.
    void operator()(IniTextObject* ini) const { Ini_Dispose(ini); }
};

Phone& chosenPhone() {
    // The lambda runs once, at the first call. A missing or empty variable keeps the default
    // Phone, and a bad profile prints the error and also keeps it.
    static Phone* phone = [] {
        auto* p = new Phone;  // outlives every caller, even at exit
        const char* path = std::getenv(KESTRUN_PROFILE_VARIABLE);
        if (path != nullptr && *path != '\0') {
            try {
                *p = phoneFromProfile(path);
            } catch (const ProfileError& e) {
                std::fprintf(stderr, "kestrun: %s; the default phone is used\n", e.what());
            }
        }
        return p;
    }();
    return *phone;
}

}  // namespace

const char* ProfileReader::find(const char* section, const char* key) const {
    char* value = nullptr;
    // A negative result throws through fail, 1 returns the text, and any other result means the
    // key is missing, which gives null.
    const int32_t found = Ini_GetPointerToString(ini_, section, key, &value);
    if (found < 0) fail(section, key, "cannot be read");
    return found == 1 ? value : nullptr;
}

void ProfileReader::fail(const char* section, const char* key, const std::string& why) const {
    // fail always throws, so the code after each fail call runs only when the check passed. The
    // message has the form "[MyArea] Size: why".
    throw ProfileError(std::string("[") + section + "] " + key + ": " + why);
}

bool ProfileReader::readInteger(const char* section, const char* key, int64_t& out,
                                int64_t min, int64_t max) const {
    const char* text = find(section, key);
    if (text == nullptr) return false;
    const std::optional<int64_t> value = parseInteger(text);
    if (!value) fail(section, key, std::string("\"") + text + "\" is not a number");
    // Both bounds are inclusive. Through readNumber<uint8_t>, the text "256" fails with "256 lies
    // outside 0 to 255".
    if (*value < min || *value > max) {
        fail(section, key, std::string(text) + " lies outside " + numberText(min) + " to " +
                               numberText(max));
    }
    out = *value;
    return true;
}

bool ProfileReader::readSeconds(const char* section, const char* key, double& out,
                                double max) const {
    const char* text = find(section, key);
    if (text == nullptr) return false;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod must consume the whole text and give a finite value, so trailing blanks, "inf" and
    // "nan" are all rejected.
    if (end == text || *end != '\0' || !std::isfinite(value)) {
        fail(section, key, std::string("\"") + text + "\" is not a number of seconds");
    }
    if (value < 0.0 || value > max) {
        char range[48];
        // %g prints the bound briefly; for example, max 3600.0 gives " lies outside 0 to 3600".
        std::snprintf(range, sizeof range, " lies outside 0 to %g", max);
        fail(section, key, text + std::string(range));
    }
    out = value;
    return true;
}

bool ProfileReader::readText(const char* section, const char* key, std::string& out,
                             size_t maxLength) const {
    const char* text = find(section, key);
    if (text == nullptr) return false;
    const std::string_view value(text);
    // The length counts chars, that is bytes, not characters of a multibyte encoding.
    if (value.size() > maxLength) {
        fail(section, key, "longer than " + numberText(maxLength) + " characters");
    }
    out = std::string(value);
    return true;
}

bool ProfileReader::readValues(const char* section, const char* key, std::vector<uint64_t>& out,
                               size_t maxCount, uint64_t maxValue) const {
    const char* text = find(section, key);
    if (text == nullptr) return false;
    std::vector<uint64_t> values;
    std::string_view rest(text);
    while (true) {
        // Any run of blanks, tabs and commas separates items, so "1,,2" gives two values. A text
        // made only of separators still counts as found and sets out to an empty list.
        const size_t start = rest.find_first_not_of(" \t,");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // For the last item find_first_of returns npos, and taking the min with size() cuts it to
        // the rest of the text.
        const size_t length = std::min(rest.find_first_of(" \t,"), rest.size());
        const std::string_view item = rest.substr(0, length);
        const std::optional<int64_t> value = parseInteger(item);
        // Each item may be decimal or hex, so "0x10, 7" gives {16, 7}. A negative value or one
        // above maxValue fails.
        if (!value || *value < 0 || static_cast<uint64_t>(*value) > maxValue) {
            fail(section, key, "\"" + std::string(item) + "\" is not a value from 0 to " +
                                   numberText(maxValue));
        }
        // The count is checked before the push, so exactly maxCount values pass and the one after
        // them fails.
        if (values.size() == maxCount) {
            fail(section, key, "more than " + numberText(maxCount) + " values");
        }
        values.push_back(static_cast<uint64_t>(*value));
        rest.remove_prefix(length);
    }
    out = std::move(values);
    return true;
}

bool ProfileReader::readBytes(const char* section, const char* key, std::vector<uint8_t>& out,
                              size_t maxCount) const {
    std::vector<uint64_t> values;
    // The 0xFF bound makes the narrowing to uint8_t in assign lossless.
    if (!readValues(section, key, values, maxCount, 0xFF)) return false;
    out.assign(values.begin(), values.end());
    return true;
}

ProfileArea::ProfileArea(const char* name, ProfileLoader loader) {
    // Only the name pointer is kept, not a copy of the text.
    areas().push_back(AreaEntry{name, loader});
}

Phone phoneFromProfile(const char* path) {
    std::unique_ptr<IniTextObject, IniDeleter> ini(Ini_New(0));
    // A null result from Ini_New is reported as out of memory.
    if (!ini) throw ProfileError("phone profile: out of memory");
    const int32_t read = Ini_ReadFromFile(ini.get(), path);
    if (read == INI_ERR_OPEN) throw ProfileError(std::string("phone profile ") + path + ": cannot be opened");
    if (read == INI_ERR_SYNTAX) throw ProfileError(std::string("phone profile ") + path + ": not an ini file");
    if (read != INI_OK) throw ProfileError(std::string("phone profile ") + path + ": cannot be read");

    // Loaders start from the built-in Phone, so any key the file lacks keeps its built-in value.
    Phone phone;
    const ProfileReader reader(ini.get());
    try {
        for (const AreaEntry& area : areas()) area.loader(reader, phone);
    } catch (const ProfileError& e) {
        // A loader's error gets the path in front, for example "phone profile p.ini: [MyArea]
        // Size: ...".
        throw ProfileError(std::string("phone profile ") + path + ": " + e.what());
    }
    return phone;
}

// The first call reads the environment variable and builds the phone.
const Phone& startupPhone() { return chosenPhone(); }

void chooseProfile(const char* path) {
    // If phoneFromProfile throws, no assignment happens and the earlier choice stays. A null path
    // resets to the built-in phone.
    chosenPhone() = path == nullptr ? Phone{} : phoneFromProfile(path);
}

}  // namespace kestrun
