#ifndef KESTRUN_PROFILE_PROFILE_READER_HPP
#define KESTRUN_PROFILE_PROFILE_READER_HPP

// Phone profiles: ini files that set the simulated phone's identity and starting state.
// Every area of the phone reads its own keys through a loader that it registers here:
//
//   void loadMyArea(const ProfileReader& profile, Phone& phone) {
//       profile.readNumber("MyArea", "Size", phone.myArea.size);
//   }
//   const ProfileArea myArea("MyArea", loadMyArea);
//
// A missing key keeps the built-in value; a value that is not valid fails the whole profile
// with a ProfileError that names the section and key.

#include "kestrun_model.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

struct IniTextObject;

namespace kestrun {

// A number in decimal, for error texts.
std::string numberText(int64_t value);

// The value of a hexadecimal digit (either case); 99 for any other character.
int digitValue(char c);

class ProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProfileReader {
public:
    explicit ProfileReader(IniTextObject* ini) : ini_(ini) {}

    // Each reader leaves out unchanged when the key is missing and returns whether it was
    // found. Numbers are decimal, or hexadecimal with "0x".
    bool readInteger(const char* section, const char* key, int64_t& out, int64_t min,
                     int64_t max) const;
    template <class T>
    bool readNumber(const char* section, const char* key, T& out) const {
        int64_t value = 0;
        if (!readInteger(section, key, value, std::numeric_limits<T>::min(),
                         std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(value);
        return true;
    }
    bool readSeconds(const char* section, const char* key, double& out, double max) const;
    // A text of at most maxLength characters.
    bool readText(const char* section, const char* key, std::string& out, size_t maxLength) const;
    // A list of byte values separated by blanks or commas, at most maxCount of them.
    bool readBytes(const char* section, const char* key, std::vector<uint8_t>& out,
                   size_t maxCount) const;
    // Exactly N values of at most 8 or 16 bits.
    template <class T, size_t N>
    bool readArray(const char* section, const char* key, std::array<T, N>& out) const {
        std::vector<uint64_t> values;
        if (!readValues(section, key, values, N, std::numeric_limits<T>::max())) return false;
        if (values.size() != N) fail(section, key, "needs " + numberText(static_cast<int64_t>(N)) + " values");
        for (size_t i = 0; i < N; ++i) out[i] = static_cast<T>(values[i]);
        return true;
    }

    // Fails the profile with a text that names the key.
    [[noreturn]] void fail(const char* section, const char* key, const std::string& why) const;

private:
    const char* find(const char* section, const char* key) const;
    bool readValues(const char* section, const char* key, std::vector<uint64_t>& out,
                    size_t maxCount, uint64_t maxValue) const;

    IniTextObject* ini_;
};

using ProfileLoader = void (*)(const ProfileReader&, Phone&);

// Registers the loader of one area of the phone; loaders run in the order they registered.
struct ProfileArea {
    ProfileArea(const char* name, ProfileLoader loader);
};

// The built-in phone with the profile file's values. Throws ProfileError.
Phone phoneFromProfile(const char* path);

// The phone that a reset returns to: the chosen profile's, at first the one that the
// environment variable names, else the built-in phone.
const Phone& startupPhone();

// Chooses the phone of a profile file (null: the built-in phone) as the startup phone.
// Throws ProfileError and keeps the earlier choice.
void chooseProfile(const char* path);

}  // namespace kestrun

#endif
