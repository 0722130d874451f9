// Reads arbitrary text as an ini file; when it reads, the text written from it must read
// back to the same sections, keys and values, also after sorting and after a put, and the
// number getters must take any value without harm.

#include "ini_document.hpp"
#include "ini_numbers.hpp"
#include "inifile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using station::ini::Document;

using Model = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

Model modelOf(const Document& doc) {
    Model model;
    for (const auto& section : doc.sections) {
        auto& keys = model.emplace_back(section.name, decltype(model.front().second){}).second;
        for (const auto& entry : section.entries) keys.emplace_back(entry.key, entry.value);
    }
    return model;
}

void require(bool condition) {
    if (!condition) std::abort();
}

// Writes doc, reads the text back and checks that nothing changed.
void requireRoundTrip(const Document& doc) {
    Document back;
    require(station::ini::parse(station::ini::format(doc), back) == INI_OK);
    require(modelOf(back) == modelOf(doc));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool sorted = input.ConsumeBool();
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    Document doc;
    if (station::ini::parse(text, doc) != INI_OK) return 0;
    requireRoundTrip(doc);

    for (const auto& s : doc.sections) {
        for (const auto& e : s.entries) {
            require(station::ini::findValue(doc, s.name, e.key) != nullptr);
            int32_t number = 0;
            double real = 0.0;
            (void)station::ini::parseInt(e.value, number);
            (void)station::ini::parseDouble(e.value, real);
        }
    }

    if (sorted) {
        station::ini::sortDocument(doc);
        requireRoundTrip(doc);
    }

    if (station::ini::checkPut(section, key, value) == INI_OK) {
        station::ini::putValue(doc, section, key, value, sorted);
        const std::string* stored = station::ini::findValue(doc, section, key);
        require(stored != nullptr && *stored == value);
        requireRoundTrip(doc);
    }
    return 0;
}
