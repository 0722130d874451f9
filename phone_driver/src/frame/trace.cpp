// Trace lines and array dumps.

#include "frame/trace.hpp"

#include "frame/driver_state.hpp"
#include "frame/text.hpp"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "tracer.h"

#include <cinttypes>

namespace halvar {

char cTrcBuf[kTraceBufferSize];

namespace {

char cTrcStr[kTraceBufferSize];
char cTraceLibError[kTraceBufferSize];
uint16_t wLibErrorNo = 0;

// Hands cTrcStr to the trace log, cut to the longest line it accepts.
void sendLine(size_t length) {
    if (length > TRACER_MAX_MSG_LEN) cTrcStr[TRACER_MAX_MSG_LEN] = '\0';
    tracer_write(sesTracer_m, cTrcStr);
}

void writeErrorDetail() {
    const uint32_t code = _Mob_WComGetLastError(kModuleName, __LINE__);
    wLibErrorNo = static_cast<uint16_t>(code);
    cTraceLibError[0] = '\0';
    _Mob_WComGetErrorString(code, cTraceLibError, kModuleName, __LINE__);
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

size_t byteItem(char* buf, size_t size, size_t used, uint8_t v) {
    return appendFormat(buf, size, used, "%#04x ", v);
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
    return dumpArray(count, data, name, [](char* buf, size_t size, size_t used, uint16_t v) {
        return appendFormat(buf, size, used, "%#06x ", v);
    });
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
