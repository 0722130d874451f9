/*
 * Shared helpers for the store tests: a store's last-error text made independent of source lines,
 * its four switches set through its exported setters, expected message-box records, and the end of
 * a fresh-store child process.
 */
#include "store_test_common.hpp"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace store_test {

std::string lastErrorOf(void (*copy)(char*, int32_t)) {
    char text[512];
    copy(text, sizeof text);
    // Each "Line:<digits>]" becomes "Line:#]", so a text written at any line compares equal to the
    // same expected text.
    return std::regex_replace(std::string(text), std::regex("Line:[0-9]+\\]"), "Line:#]");
}

void setSwitches(const StoreSwitches& store, Switches on) {
    store.varInit(on.varInit);
    store.varCheck(on.varCheck);
    store.arrayInit(on.arrayInit);
    store.arrayCheck(on.arrayCheck);
}

RecordedPopup varInit(const std::string& text) { return {"Var Init", text}; }
RecordedPopup varInitError(const std::string& text) { return {"Var Init Error", text}; }
RecordedPopup arrayInitError(const std::string& text) { return {"Array Init Error", text}; }

void endCheckProcess() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result->total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed()) std::fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.summary());
    }
    std::fflush(stderr);
    // _Exit skips destructors and exit handlers, so only the status tells EXPECT_EXIT whether the
    // check passed.
    std::_Exit(result->Failed() ? 1 : 0);
}

}  // namespace store_test
