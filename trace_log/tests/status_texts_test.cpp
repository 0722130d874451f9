/*
 * Tests tracer_errorMessage. Every listed status code must give exactly its text and return
 * TRACER_SUCCESS. Any other code must be named in hexadecimal and return
 * TRACER_WARN_UNKNOWN_ERROR. Each case writes into a buffer of TRACER_ERROR_TEXT_SIZE.
 */
#include "tracer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    uint32_t code;
    const char* text;
};

// Codes are held unsigned and cast to int32_t at the call, so those with the top bit set arrive as
// negative status values.
const Case kKnown[] = {
    {0x3FFC0101, "WARNING: ID Query not supported"},
    {0x3FFC0105, "WARNING: Revision Query not supported"},
    {0xBFFC0001, "ERROR: Parameter 1 out of range"},
    {0xBFFC0008, "ERROR: Parameter 8 out of range"},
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

TEST(TracerErrorMessage, KnownCodesGiveTheirTexts) {
    for (const Case& c : kKnown) {
        // Starting from non-empty text shows that the call overwrites the buffer rather than
        // appending to it.
        char text[TRACER_ERROR_TEXT_SIZE] = "stale";
        EXPECT_EQ(tracer_errorMessage(0, static_cast<int32_t>(c.code), text), TRACER_SUCCESS) << c.text;
        EXPECT_STREQ(text, c.text);
    }
}

TEST(TracerErrorMessage, UnknownCodesAreNamedInHexadecimal) {
    // The name always has eight zero-padded upper-case hex digits, so 0 gives 0x00000000.
    const Case unknown[] = {{0, "Unknown Error 0x00000000"},
                            {0xBFFC19F7, "Unknown Error 0xBFFC19F7"},
                            {0xBFFC09FD, "Unknown Error 0xBFFC09FD"}};
    for (const Case& c : unknown) {
        char text[TRACER_ERROR_TEXT_SIZE] = "";
        EXPECT_EQ(tracer_errorMessage(1, static_cast<int32_t>(c.code), text), TRACER_WARN_UNKNOWN_ERROR);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(TracerErrorMessage, NullBufferIsRefused) {
    EXPECT_NE(tracer_errorMessage(1, TRACER_ERR_SESSION, nullptr), TRACER_SUCCESS);
}

}  // namespace
