#ifndef STORE_TEST_COMMON_HPP
#define STORE_TEST_COMMON_HPP

// Test helpers that every store on the store frame shares.

#include "ui_popup_recorder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace store_test {

using station::ui::RecordedPopup;

// A store's last-error text, read through its copy accessor, with its line number replaced
// by '#', which the tests do not fix.
std::string lastErrorOf(void (*copy)(char*, int32_t));

// The four switches of one store, in the order VarInit, VarCheck, ArrayInit, ArrayCheck.
struct Switches {
    char varInit, varCheck, arrayInit, arrayCheck;
};
inline constexpr Switches kAsLoaded{0, 1, 0, 1};

// The exported setters of one store's four switches.
struct StoreSwitches {
    void (*varInit)(char), (*varCheck)(char), (*arrayInit)(char), (*arrayCheck)(char);
};
void setSwitches(const StoreSwitches& store, Switches on);

// Every test starts and ends with the store's switches as they are at load and records the
// message boxes. The stored values and flags live as long as the process, so a test that
// needs a value unset uses a value or index of its own, or runs its check in a fresh store.
class SwitchesAsLoaded : public ::testing::Test {
protected:
    explicit SwitchesAsLoaded(StoreSwitches store) : store_(store) {}
    void SetUp() override { setSwitches(store_, kAsLoaded); }
    void TearDown() override { setSwitches(store_, kAsLoaded); }
    const std::vector<RecordedPopup>& shown() const { return popups.shown(); }
    station::ui::PopupRecorder popups;

private:
    StoreSwitches store_;
};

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
