#include "store_test_support.hpp"

#include "storvik_store.h"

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

void StoreTest::SetUp() {
    Storvik_MsgVarInit(0);
    Storvik_MsgVarCheck(1);
    Storvik_MsgArrayInit(0);
    Storvik_MsgArrayCheck(1);
}

void StoreTest::TearDown() { SetUp(); }

}  // namespace storvik_test
