// The profile read of a single key, in the manner of the Windows call of that name.

#include "inifile.h"

#include "ini_document.hpp"
#include "text_file.hpp"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace {

// A file that cannot be opened maps to ENOENT and a syntax error to EILSEQ. Every other status,
// such as a read error, maps to EIO.
int errnoOfStatus(int status) {
    switch (status) {
        case INI_ERR_OPEN: return ENOENT;
        case INI_ERR_SYNTAX: return EILSEQ;
        default: return EIO;
    }
}

// Looks the key up; 0 with value set, else the errno that tells why not.
int readValue(const char* section, const char* key, const char* fileName, std::string& value) {
    std::string text;
    int status = station::ini::readTextFile(fileName, text);
    if (status != INI_OK) return errnoOfStatus(status);
    station::ini::Document doc;
    status = station::ini::parse(text, doc);
    if (status != INI_OK) return errnoOfStatus(status);
    // The first value of the key in a section of that name wins, as in the object interface.
    const std::string* found = station::ini::findValue(doc, section, key);
    // A missing section or key gives the same ENOENT as a missing file.
    if (found == nullptr) return ENOENT;
    value = *found;
    return 0;
}

// Copies text whole when it fits.
bool copyWhole(std::string_view text, char* buffer, uint32_t bufferSize) {
    // Nothing is written when the text does not fit, so the buffer keeps whatever it held. It
    // needs size + 1 bytes.
    if (text.size() >= bufferSize) return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

}  // namespace

extern "C" uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultText,
                                             char* buffer, uint32_t bufferSize, const char* fileName) {
    // The result is the number of characters copied. errno is 0 when the value was copied;
    // otherwise the default text is copied when it fits, and errno says why the value was not.
    if (buffer == nullptr || bufferSize == 0) {
        errno = EINVAL;
        return 0;
    }
    buffer[0] = '\0';
    // A null default acts as an empty one.
    const std::string_view fallback = defaultText != nullptr ? defaultText : "";

    // EINVAL remains when section, key or file name is null, and the default is then copied.
    int error = EINVAL;
    if (section != nullptr && key != nullptr && fileName != nullptr) {
        try {
            std::string value;
            error = readValue(section, key, fileName, value);
            if (error == 0 && copyWhole(value, buffer, bufferSize)) {
                errno = 0;
                return static_cast<uint32_t>(value.size());
            }
            // A value that was found but does not fit is reported as ERANGE, and the default is
            // used in its place.
            if (error == 0) error = ERANGE;
        } catch (const std::bad_alloc&) {
            error = ENOMEM;
        }
    }
    // A default that does not fit either returns 0 and leaves the empty string written earlier.
    const uint32_t copied = copyWhole(fallback, buffer, bufferSize) ? static_cast<uint32_t>(fallback.size()) : 0;
    errno = error;
    return copied;
}
