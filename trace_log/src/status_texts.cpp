#include "tracer.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct StatusText {
    uint32_t code;
    std::string_view text;
};

// Searched from the top; the first matching code wins.
constexpr StatusText kStatusTexts[] = {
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
    {0xBFFC09F1, "ERROR: Bad ResourceName-Format"},
    {0xBFFC09F2, "ERROR: Open TraceFile fails"},
    {0xBFFC09F3, "ERROR: Close TraceFile fails"},
    {0xBFFC09F4, "ERROR: Writing TraceFile fails"},
    {0xBFFC09F5, "ERROR: Session-Nr. invalid"},
    {0xBFFC09F6, "ERROR: TraecMsg-Len not in [0...250]"},
    {0xBFFC09F7, "ERROR: iFileOutput != 0 (trace-file is still open)"},
    {0xBFFC09F8, "ERROR: call of tracer_openFile, but file-tracing not scheduled (qilo.ini)"},
    {0xBFFC09F9, "ERROR: call of tracer_closeFile, but file not open"},
    {0xBFFC09FA, "ERROR: GetCurrWorkDir fails in tracer_init()"},
    {0xBFFC09FB, "ERROR: MakeDir(...tracefiles) fails in tracer_init()"},
    {0xBFFC09FC, "ERROR: tracer_setFirstFileNr(): FirstFileNr out of range "},
};

static_assert([] {
    for (const StatusText& s : kStatusTexts)
        if (s.text.size() >= TRACER_ERROR_TEXT_SIZE) return false;
    return true;
}());

constexpr int32_t kErrorParameter3 = static_cast<int32_t>(0xBFFC0003);

}  // namespace

extern "C" int32_t tracer_errorMessage(int32_t, int32_t statusCode, char* text) {
    if (text == nullptr) return kErrorParameter3;
    const auto code = static_cast<uint32_t>(statusCode);
    for (const StatusText& s : kStatusTexts) {
        if (s.code == code) {
            std::memcpy(text, s.text.data(), s.text.size());
            text[s.text.size()] = '\0';
            return TRACER_SUCCESS;
        }
    }
    std::snprintf(text, TRACER_ERROR_TEXT_SIZE, "Unknown Error 0x%08lX", static_cast<unsigned long>(code));
    return TRACER_WARN_UNKNOWN_ERROR;
}
