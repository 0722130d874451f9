#ifndef STORE_TEST_SUPPORT_HPP
#define STORE_TEST_SUPPORT_HPP

#include "ui_popup_recorder.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace storvik_test {

using station::ui::RecordedPopup;

// A value with one flag, its Put and its Get.
struct Scalar {
    const char* name;
    void (*put)(int32_t);
    int32_t (*get)();
};

// The last-error text with its line number replaced by '#', which the tests do not fix.
std::string lastError();
// "[Storvik,  Line:#]:" + tail
std::string refusal(const std::string& tail);

RecordedPopup varInit(const std::string& text);
RecordedPopup varInitError(const std::string& text);
RecordedPopup arrayInitError(const std::string& text);

// Ends a process that ran a check: exit status 1 and the failures on standard error when the
// check failed.
[[noreturn]] void endCheckProcess();

// Runs check in a new process in which the store is as loaded: the test runs again from its
// start in that process, so call this before the test puts anything. The check's failures
// fail the test here and are shown with it.
template <typename Check>
void expectInFreshStore(Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            endCheckProcess();
        },
        ::testing::ExitedWithCode(0), "");
}

// Every test starts with the switches as they are at load and records the message boxes.
// The stored values and flags live as long as the process, so each test uses values,
// indexes and devices of its own where it needs them unset.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::vector<RecordedPopup>& shown() const { return popups.shown(); }
    station::ui::PopupRecorder popups;
};

}  // namespace storvik_test

#endif
