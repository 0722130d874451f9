/*
 * Exposes Document through a C interface in which each IniText is an IniTextObject holding one
 * document. Getters go through lookUp, which does the null checks and calls findValue, and they
 * return 1 when the key is found, 0 when it is missing, or a negative status. Puts run checkPut,
 * then putValue. Reading parses into a fresh document and swaps it in only on success, and writing
 * formats the whole document into a replaced file. Work that allocates runs inside guarded, so
 * bad_alloc comes back as INI_ERR_OUT_OF_MEMORY and does not cross into C.
 */
#include "inifile.h"

#include "ini_document.hpp"
#include "ini_numbers.hpp"
#include "text_file.hpp"

#include <cstring>
#include <new>
#include <string>

using station::ini::Document;

// sorted is fixed by Ini_New. It is applied after every read and passed to every putValue.
struct IniTextObject {
    Document doc;
    bool sorted = false;
};

namespace {

// Runs body, turning an exhausted heap into a status instead of an exception across C.
template <typename Body>
int32_t guarded(Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return INI_ERR_OUT_OF_MEMORY;
    }
}

// Looks the value up; 1 with *value set, 0 when missing, INI_ERR_NULL_ARGUMENT.
int32_t lookUp(IniText ini, const char* section, const char* key, const std::string** value) {
    // Callers always pass a local for value, so only the caller's pointers are checked here.
    if (ini == nullptr || section == nullptr || key == nullptr) return INI_ERR_NULL_ARGUMENT;
    *value = station::ini::findValue(ini->doc, section, key);
    return *value != nullptr ? 1 : 0;
}

// Looks the value up and converts it; 1 with *value set, else 0 or a negative status.
template <typename Number>
int32_t getNumber(IniText ini, const char* section, const char* key, Number* value,
                  int (*convert)(std::string_view, Number&)) {
    // The out pointer is checked before the lookup. A missing key returns 0 before convert runs,
    // so *value stays unchanged.
    if (value == nullptr) return INI_ERR_NULL_ARGUMENT;
    const std::string* text = nullptr;
    const int32_t found = lookUp(ini, section, key, &text);
    if (found != 1) return found;
    const int status = convert(*text, *value);
    // INI_OK becomes 1, so a converted number reports like a found string.
    return status == INI_OK ? 1 : status;
}

int32_t put(IniText ini, const char* section, const char* key, const char* value) {
    if (ini == nullptr || section == nullptr || key == nullptr || value == nullptr) {
        return INI_ERR_NULL_ARGUMENT;
    }
    // checkPut and putValue build strings, so they run inside guarded.
    return guarded([&] {
        const int status = station::ini::checkPut(section, key, value);
        if (status != INI_OK) return status;
        station::ini::putValue(ini->doc, section, key, value, ini->sorted);
        return INI_OK;
    });
}

}  // namespace

extern "C" IniText Ini_New(int32_t automaticSorting) {
    // With nothrow new, a failed allocation gives the C caller a null handle.
    auto* ini = new (std::nothrow) IniTextObject;
    if (ini != nullptr) ini->sorted = automaticSorting != 0;
    return ini;
}

extern "C" void Ini_Dispose(IniText ini) { delete ini; }

extern "C" int32_t Ini_ReadFromFile(IniText ini, const char* path) {
    if (ini == nullptr || path == nullptr) return INI_ERR_NULL_ARGUMENT;
    return guarded([&] {
        std::string text;
        int status = station::ini::readTextFile(path, text);
        if (status != INI_OK) return status;
        // Parsing into a local document means a syntax error leaves ini->doc as it was.
        Document doc;
        status = station::ini::parse(text, doc);
        if (status != INI_OK) return status;
        if (ini->sorted) station::ini::sortDocument(doc);
        ini->doc = std::move(doc);
        return INI_OK;
    });
}

extern "C" int32_t Ini_WriteToFile(IniText ini, const char* path) {
    if (ini == nullptr || path == nullptr) return INI_ERR_NULL_ARGUMENT;
    // format can run out of memory too, so it is inside guarded as well.
    return guarded([&] { return station::ini::replaceTextFile(path, station::ini::format(ini->doc)); });
}

extern "C" int32_t Ini_GetPointerToString(IniText ini, const char* section, const char* key, char** text) {
    if (text == nullptr) return INI_ERR_NULL_ARGUMENT;
    *text = nullptr;
    const std::string* value = nullptr;
    const int32_t found = lookUp(ini, section, key, &value);
    // The object owns the text; callers are told not to change it.
    if (found == 1) *text = const_cast<char*>(value->c_str());
    return found;
}

extern "C" int32_t Ini_GetRawStringIntoBuffer(IniText ini, const char* section, const char* key,
                                              char* buffer, size_t bufferSize) {
    if (buffer == nullptr || bufferSize == 0) return INI_ERR_NULL_ARGUMENT;
    // The buffer is emptied first, so every failure after this leaves an empty string.
    buffer[0] = '\0';
    const std::string* value = nullptr;
    const int32_t found = lookUp(ini, section, key, &value);
    if (found != 1) return found;
    // The value is never cut. It needs size + 1 bytes: a 9-character value fits in 10 bytes and is
    // refused with 9.
    if (value->size() >= bufferSize) return INI_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, value->c_str(), value->size() + 1);
    return 1;
}

extern "C" int32_t Ini_GetInt(IniText ini, const char* section, const char* key, int32_t* value) {
    return getNumber(ini, section, key, value, station::ini::parseInt);
}

extern "C" int32_t Ini_GetDouble(IniText ini, const char* section, const char* key, double* value) {
    return getNumber(ini, section, key, value, station::ini::parseDouble);
}

extern "C" int32_t Ini_PutRawString(IniText ini, const char* section, const char* key, const char* value) {
    // The raw and plain string puts take the same path, with the same name and value checks.
    return put(ini, section, key, value);
}

extern "C" int32_t Ini_PutString(IniText ini, const char* section, const char* key, const char* value) {
    return put(ini, section, key, value);
}

extern "C" int32_t Ini_PutInt(IniText ini, const char* section, const char* key, int32_t value) {
    // The temporary string lives until put returns, so its c_str stays valid for the call.
    return put(ini, section, key, station::ini::formatInt(value).c_str());
}

extern "C" int32_t Ini_PutDouble(IniText ini, const char* section, const char* key, double value) {
    std::string text;
    // Infinities and NaN are refused before put runs, so a null name passed with such a value
    // gives INI_ERR_BAD_VALUE instead of INI_ERR_NULL_ARGUMENT.
    if (!station::ini::formatDouble(value, text)) return INI_ERR_BAD_VALUE;
    return put(ini, section, key, text.c_str());
}
