/*
 * Turns a status code into its text for tracer_errorMessage: the codes every instrument driver
 * shares are searched first, then the trace log's own, and a code in neither gets a generic text
 * and a warning result.
 */
#include "instrument_status_texts.hpp"
#include "tracer.h"

#include <cstring>
#include <string_view>

namespace {

using station::StatusText;

// The trace log's own codes, beside those every instrument driver shares.
constexpr StatusText kTracerStatusTexts[] = {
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

// The build stops unless statusTextsFit accepts both tables for TRACER_ERROR_TEXT_SIZE, the room
// the header asks callers to give; the copy at the end relies on this and bounds nothing again.
static_assert(station::statusTextsFit(station::kInstrumentStatusTexts, TRACER_ERROR_TEXT_SIZE));
static_assert(station::statusTextsFit(kTracerStatusTexts, TRACER_ERROR_TEXT_SIZE));

constexpr int32_t kErrorParameter3 = static_cast<int32_t>(0xBFFC0003);

}  // namespace

extern "C" int32_t tracer_errorMessage(int32_t, int32_t statusCode, char* text) {
    if (text == nullptr) return kErrorParameter3;
    // The tables are keyed by unsigned codes, so 0xBFFC09F5 is found from the negative int32_t a
    // caller holds.
    const auto code = static_cast<uint32_t>(statusCode);
    std::string_view found = station::findStatusText(station::kInstrumentStatusTexts, code);
    if (found.empty()) found = station::findStatusText(kTracerStatusTexts, code);
    if (found.empty()) {
        station::writeUnknownStatusText(text, TRACER_ERROR_TEXT_SIZE, code);
        return TRACER_WARN_UNKNOWN_ERROR;
    }
    std::memcpy(text, found.data(), found.size());
    text[found.size()] = '\0';
    return TRACER_SUCCESS;
}
