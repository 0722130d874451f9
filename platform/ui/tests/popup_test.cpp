/*
 * Tests MessagePopup's default output, one "title: message" line on standard error, and a
 * PopupRecorder that collects popups while it exists and restores the default output when it is
 * destroyed.
 */
#include "ui_popup.h"
#include "ui_popup_recorder.hpp"

#include <gtest/gtest.h>

using station::ui::PopupRecorder;
using station::ui::RecordedPopup;

TEST(Popup, HeadlessWritesOneLineToStandardError) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessagePopup("Warning", "VersionCheck info"), 0);
    // Null title and message are printed as empty texts around ": ".
    EXPECT_EQ(MessagePopup(nullptr, nullptr), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: VersionCheck info\n: \n");
}

TEST(Popup, RecorderTakesEveryBoxAndRestoresTheDefault) {
    {
        PopupRecorder recorder;
        MessagePopup("Var Init", "iStdMapProvider is defined !!");
        // A null message is recorded as an empty string.
        MessagePopup("Error", nullptr);
        EXPECT_EQ(recorder.shown(), (std::vector<RecordedPopup>{
                                        {"Var Init", "iStdMapProvider is defined !!"}, {"Error", ""}}));
    }
    ::testing::internal::CaptureStderr();
    // The recorder has gone out of scope here, so output goes to standard error again.
    MessagePopup("After", "recorder");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "After: recorder\n");
}
