// Trace lines and array dumps.

#include "frame/trace.hpp"

#include "frame/driver_state.hpp"
#include "frame/text.hpp"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "tracer.h"

#include <array>
#include <cinttypes>
#include <cstring>

namespace halvar {

char cTrcBuf[kTraceBufferSize];

namespace {

char cTrcStr[kTraceBufferSize];
char cTraceLibError[kTraceBufferSize];
uint16_t wLibErrorNo = 0;

// Marks a line that had to be cut, so that a shortened number never reads as a whole one.
constexpr char kCutMark[] = "...";

// Hands cTrcStr to the trace log, cut to the longest line it accepts; a cut line ends in
// kCutMark within that length.
void sendLine(size_t length) {
    if (length > TRACER_MAX_MSG_LEN) {
        constexpr size_t markLength = sizeof kCutMark - 1;
        std::memcpy(cTrcStr + TRACER_MAX_MSG_LEN - markLength, kCutMark, markLength);
        cTrcStr[TRACER_MAX_MSG_LEN] = '\0';
    }
    tracer_write(sesTracer_m, cTrcStr);
}

// The outside driver's last error, as its number's low 16 bits and the text of those.
void writeErrorDetail() {
    wLibErrorNo = static_cast<uint16_t>(_Mob_WComGetLastError(kModuleName, __LINE__));
    cTraceLibError[0] = '\0';
    _Mob_WComGetErrorString(wLibErrorNo, cTraceLibError, kModuleName, __LINE__);
    cTraceLibError[kTraceBufferSize - 1] = '\0';
    sendLine(format(cTrcStr, sizeof cTrcStr, "(3A)E   VUD-Error: %s (%d)", cTraceLibError,
                    wLibErrorNo));
}

// One array dump: "name={ " and the items, ten a line, continuation lines indented under
// the first item, "}" after the last.
template <class T, class FormatItem>
int32_t dumpArray(uint32_t count, const T* data, const char* name, FormatItem formatItem) {
    const char* label = textOf(name);
    if (data == nullptr) count = 0;
    size_t used = format(cTrcBuf, sizeof cTrcBuf, "%s={ ", label);
    const size_t indent = 3 + std::strlen(label);
    uint32_t onLine = 0;
    for (uint32_t i = 0; i < count; ++i) {
        used = formatItem(cTrcBuf, sizeof cTrcBuf, used, data[i]);
        if (++onLine == 10 && i + 1 < count) {
            writeInfoLine(cTrcBuf);
            used = format(cTrcBuf, sizeof cTrcBuf, "%*s", static_cast<int>(indent), "");
            onLine = 0;
        }
    }
    appendFormat(cTrcBuf, sizeof cTrcBuf, used, "}");
    writeInfoLine(cTrcBuf);
    return 0;
}

// Dump items as "%#04x " and "%#06x " print them (0 has no "0x": "0000 ", "000000 "),
// built from a table rather than formatted one by one.
constexpr char kHexDigits[] = "0123456789abcdef";

template <size_t Digits>
struct HexItem {
    char text[Digits + 3];  // "0x", the digits, the blank
};

template <size_t Digits>
constexpr HexItem<Digits> hexItem(uint32_t v) {
    HexItem<Digits> item{};
    if (v == 0) {
        for (size_t i = 0; i < Digits + 2; ++i) item.text[i] = '0';
    } else {
        item.text[0] = '0';
        item.text[1] = 'x';
        for (size_t i = 0; i < Digits; ++i) item.text[2 + i] = kHexDigits[(v >> (4 * (Digits - 1 - i))) & 0xF];
    }
    item.text[Digits + 2] = ' ';
    return item;
}

constexpr auto kByteItems = [] {
    std::array<HexItem<2>, 256> items{};
    for (uint32_t v = 0; v < 256; ++v) items[v] = hexItem<2>(v);
    return items;
}();

// Appends text[0..length) as appendFormat would: cut to what fits, always terminated.
size_t appendText(char* buf, size_t size, size_t used, const char* text, size_t length) {
    if (used >= size) return used;
    const size_t room = size - used - 1;
    const size_t n = length < room ? length : room;
    std::memcpy(buf + used, text, n);
    buf[used + n] = '\0';
    return used + n;
}

size_t byteItem(char* buf, size_t size, size_t used, uint8_t v) {
    const auto& item = kByteItems[v];
    return appendText(buf, size, used, item.text, sizeof item.text);
}

size_t wordItem(char* buf, size_t size, size_t used, uint16_t v) {
    const auto item = hexItem<4>(v);
    return appendText(buf, size, used, item.text, sizeof item.text);
}

}  // namespace

void writeCallLine(const char* text, const char* callerFile, int32_t callerLine) {
    sendLine(format(cTrcStr, sizeof cTrcStr, "(3C)    %s in File \"%s\" Line %d", textOf(text),
                    textOf(callerFile), callerLine));
}

void writeInfoAtLine(const char* text, const char* callerFile, int32_t callerLine) {
    sendLine(format(cTrcStr, sizeof cTrcStr, "(3I)      %s in File \"%s\" Line %d",
                    textOf(text), textOf(callerFile), callerLine));
}

void writeAnswerLine(const char* text, int32_t status) {
    if (status == 0) {
        sendLine(format(cTrcStr, sizeof cTrcStr, "(3A)    %s (SUCCESS)", textOf(text)));
        return;
    }
    sendLine(format(cTrcStr, sizeof cTrcStr, "(3A)E   %s (ERROR)", textOf(text)));
    if (iTraceLev >= TRACE_LEVEL_ERROR_DETAIL) writeErrorDetail();
}

void writeInfoLine(const char* text) {
    sendLine(format(cTrcStr, sizeof cTrcStr, "(3I)      %s", textOf(text)));
}

}  // namespace halvar

using namespace halvar;

extern "C" int32_t Mob_TraceByteArray(uint32_t count, const uint8_t* data, const char* name) {
    return dumpArray(count, data, name, byteItem);
}

extern "C" int32_t Mob_TraceUnsignedCharArray(uint32_t count, const uint8_t* data,
                                              const char* name) {
    return dumpArray(count, data, name, byteItem);
}

extern "C" int32_t Mob_TraceWordArray(uint32_t count, const uint16_t* data, const char* name) {
    return dumpArray(count, data, name, wordItem);
}

extern "C" int32_t Mob_TraceIntArray(uint32_t count, const int32_t* data, const char* name) {
    return dumpArray(count, data, name, [](char* buf, size_t size, size_t used, int32_t v) {
        return appendFormat(buf, size, used, "%#08" PRIx32 " ", static_cast<uint32_t>(v));
    });
}

extern "C" int32_t Mob_TraceDoubleArray(uint32_t count, const double* data, const char* name) {
    return dumpArray(count, data, name, [](char* buf, size_t size, size_t used, double v) {
        return appendFormat(buf, size, used, "%#07.2f ", v);
    });
}
