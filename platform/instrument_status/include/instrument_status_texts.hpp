#ifndef STATION_INSTRUMENT_STATUS_TEXTS_HPP
#define STATION_INSTRUMENT_STATUS_TEXTS_HPP

// The status codes that every instrument driver of the station answers with the same text,
// and the text of a code that no table knows.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace station {

struct StatusText {
    uint32_t code;
    std::string_view text;
};

inline constexpr StatusText kInstrumentStatusTexts[] = {
    {0x3FFC0101, "WARNING: ID Query not supported"},
    {0x3FFC0102, "WARNING: Reset not supported"},
    {0x3FFC0103, "WARNING: Self-test not supported"},
    {0x3FFC0104, "WARNING: Error Query not supported"},
    {0x3FFC0105, "WARNING: Revision Query not supported"},
    {0xBFFC0001, "ERROR: Parameter 1 out of range"},
    {0xBFFC0002, "ERROR: Parameter 2 out of range"},
    {0xBFFC0003, "ERROR: Parameter 3 out of range"},
    {0xBFFC0004, "ERROR: Parameter 4 out of range"},
    {0xBFFC0005, "ERROR: Parameter 5 out of range"},
    {0xBFFC0006, "ERROR: Parameter 6 out of range"},
    {0xBFFC0007, "ERROR: Parameter 7 out of range"},
    {0xBFFC0008, "ERROR: Parameter 8 out of range"},
    {0xBFFC0011, "ERROR: Identification query failed"},
    {0xBFFC0012, "ERROR: Interpreting instrument response"},
    {0xBFFC0800, "ERROR: Opening the specified file"},
    {0xBFFC0801, "ERROR: Writing to the specified file"},
    {0xBFFC0803, "ERROR: Interpreting the instrument's response"},
    {0xBFFC09F0, "ERROR: Instrument configuration error"},
};

// The text of code in table; empty when the table does not hold it.
template <std::size_t N>
constexpr std::string_view findStatusText(const StatusText (&table)[N], uint32_t code) {
    for (const StatusText& row : table)
        if (row.code == code) return row.text;
    return {};
}

// True when every text of table, with its terminator, fits into size bytes.
template <std::size_t N>
constexpr bool statusTextsFit(const StatusText (&table)[N], std::size_t size) {
    for (const StatusText& row : table)
        if (row.text.size() >= size) return false;
    return true;
}

// Writes "Unknown Error 0x<code in eight hexadecimal digits>" into text (size bytes).
inline void writeUnknownStatusText(char* text, std::size_t size, uint32_t code) {
    std::snprintf(text, size, "Unknown Error 0x%08lX", static_cast<unsigned long>(code));
}

}  // namespace station

#endif
