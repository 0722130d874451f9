#ifndef STORE_TEST_COMMON_HPP
#define STORE_TEST_COMMON_HPP

// Test helpers that every store on the store frame shares.

#include "ui_popup_recorder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace store_test {

using station::ui::RecordedPopup;

// A store's last-error text, read through its copy accessor, with its line number replaced
// by '#', which the tests do not fix.
std::string lastErrorOf(void (*copy)(char*, int32_t));

RecordedPopup varInit(const std::string& text);
RecordedPopup varInitError(const std::string& text);
RecordedPopup arrayInitError(const std::string& text);

// Ends a process that ran a check: exit status 1 and the failures on standard error when the
// check failed.
[[noreturn]] void endCheckProcess();

// Runs check in a new process in which the stores are as loaded: the test runs again from its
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

}  // namespace store_test

#endif
