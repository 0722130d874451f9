#ifndef STORE_TEST_SUPPORT_HPP
#define STORE_TEST_SUPPORT_HPP

#include "ui_popup_recorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace storvik_test {

using station::ui::RecordedPopup;

// The last-error text with its line number replaced by '#', which the tests do not fix.
std::string lastError();
// "[Storvik,  Line:#]:" + tail
std::string refusal(const std::string& tail);

RecordedPopup varInit(const std::string& text);
RecordedPopup varInitError(const std::string& text);
RecordedPopup arrayInitError(const std::string& text);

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
