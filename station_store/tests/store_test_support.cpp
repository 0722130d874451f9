#include "store_test_support.hpp"

#include "storvik_store.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace storvik_test {

std::string lastError() {
    char text[STORE_LAST_ERROR_SIZE];
    AllGet_LastErrorMsg(text, sizeof text);
    return std::regex_replace(std::string(text), std::regex("Line:[0-9]+\\]"), "Line:#]");
}

std::string refusal(const std::string& tail) { return "[Storvik,  Line:#]:" + tail; }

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
    std::_Exit(result->Failed() ? 1 : 0);
}

void StoreTest::SetUp() {
    Storvik_MsgVarInit(0);
    Storvik_MsgVarCheck(1);
    Storvik_MsgArrayInit(0);
    Storvik_MsgArrayCheck(1);
}

void StoreTest::TearDown() { SetUp(); }

}  // namespace storvik_test
