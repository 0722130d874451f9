/*
 * Tests control values and panel and control attributes on panel 1 of demo.uir, which SetUp loads
 * fresh for each test. It checks that each control kind takes its own value type and that long
 * texts are cut to UI_MAX_TEXT_LEN - 1 characters. It also checks that visibility follows
 * DisplayPanel and HidePanel, that each misuse gives its error code, and that a handle is refused
 * once its panel is discarded.
 */
#include "station_ui.h"
#include "ui_headless.hpp"
#include "ui_test_support.hpp"

#include <gtest/gtest.h>

#include <string>

using station::ui::HeadlessUi;

namespace {

class Values : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::registerDemoCallbacks();
        panel_ = LoadPanel(0, "demo.uir", 1);
        // A failed ASSERT in SetUp ends the test before its body runs.
        ASSERT_GT(panel_, 0);
    }
    HeadlessUi ui_;
    int panel_ = 0;
};

}  // namespace

TEST_F(Values, EachControlKindHoldsItsOwnKindOfValue) {
    int v = 0;
    char text[UI_MAX_TEXT_LEN];
    EXPECT_EQ(SetCtrlVal(panel_, 3, 7), 0);
    EXPECT_EQ(GetCtrlVal(panel_, 3, &v), 0);
    EXPECT_EQ(v, 7);
    // A switch stores any non-zero value as 1, so 5 reads back as 1.
    EXPECT_EQ(SetCtrlVal(panel_, 5, 5), 0);  // a switch is on or off
    EXPECT_EQ(GetCtrlVal(panel_, 5, &v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(SetCtrlVal(panel_, 4, "A_1_std.map"), 0);
    EXPECT_EQ(GetCtrlVal(panel_, 4, text), 0);
    EXPECT_STREQ(text, "A_1_std.map");
    // The cast makes the null pointer a text argument; a null text reads back as an empty string.
    EXPECT_EQ(SetCtrlVal(panel_, 7, static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(GetCtrlVal(panel_, 7, text), 0);
    EXPECT_STREQ(text, "");

    // The errors are checked in this order: command controls hold no value, then an unknown
    // control, an unknown panel and a null output pointer.
    EXPECT_EQ(SetCtrlVal(panel_, 2, 1), UI_ERR_TYPE);  // commands hold nothing
    EXPECT_EQ(GetCtrlVal(panel_, 2, &v), UI_ERR_TYPE);
    EXPECT_EQ(SetCtrlVal(panel_, 99, 1), UI_ERR_CONTROL);
    EXPECT_EQ(SetCtrlVal(panel_ + 100, 3, 1), UI_ERR_PANEL);
    EXPECT_EQ(GetCtrlVal(panel_, 3, nullptr), UI_ERR_PARAMETER);
}

TEST_F(Values, LongTextsAreCutToTheTextSize) {
    const std::string longText(UI_MAX_TEXT_LEN + 40, 'x');
    EXPECT_EQ(SetCtrlVal(panel_, 4, longText.c_str()), 0);
    char text[UI_MAX_TEXT_LEN + 64];
    // The '#' fill shows any write past the terminator. The expected text is UI_MAX_TEXT_LEN - 1
    // 'x' characters, with the terminator at index UI_MAX_TEXT_LEN - 1, so index UI_MAX_TEXT_LEN
    // must still hold '#'.
    std::fill(std::begin(text), std::end(text), '#');
    EXPECT_EQ(GetCtrlVal(panel_, 4, text), 0);
    EXPECT_EQ(std::string(text), std::string(UI_MAX_TEXT_LEN - 1, 'x'));
    EXPECT_EQ(text[UI_MAX_TEXT_LEN], '#');  // nothing written past the contract

    EXPECT_EQ(SetPanelAttribute(panel_, ATTR_TITLE, longText.c_str()), 0);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_TITLE, text), 0);
    EXPECT_EQ(std::string(text).size(), UI_MAX_TEXT_LEN - 1u);
}

TEST_F(Values, PanelAndControlAttributes) {
    int v = 0;
    char text[UI_MAX_TEXT_LEN];
    EXPECT_EQ(SetPanelAttribute(panel_, ATTR_TITLE, "Kelvane VH V1.36"), 0);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_TITLE, text), 0);
    EXPECT_STREQ(text, "Kelvane VH V1.36");
    EXPECT_EQ(SetPanelAttribute(panel_, ATTR_BACKCOLOR, 0xFFFF00), 0);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_BACKCOLOR, &v), 0);
    EXPECT_EQ(v, 0xFFFF00);

    EXPECT_EQ(DisplayPanel(panel_), 0);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_VISIBLE, &v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(HidePanel(panel_), 0);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_VISIBLE, &v), 0);
    EXPECT_EQ(v, 0);

    EXPECT_EQ(SetCtrlAttribute(panel_, 2, ATTR_DIMMED, 1), 0);
    EXPECT_EQ(GetCtrlAttribute(panel_, 2, ATTR_DIMMED, &v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(SetCtrlAttribute(panel_, 2, ATTR_LABEL_TEXT, "Start"), 0);
    EXPECT_EQ(GetCtrlAttribute(panel_, 2, ATTR_LABEL_TEXT, text), 0);
    EXPECT_STREQ(text, "Start");

    // Each attribute belongs either to panels or to controls. ATTR_DIMMED is refused on a panel,
    // ATTR_TITLE is refused on a control, and 999 is no attribute.
    EXPECT_EQ(SetPanelAttribute(panel_, ATTR_DIMMED, 1), UI_ERR_ATTRIBUTE);
    EXPECT_EQ(SetCtrlAttribute(panel_, 2, ATTR_TITLE, "x"), UI_ERR_ATTRIBUTE);
    EXPECT_EQ(GetPanelAttribute(panel_, 999, &v), UI_ERR_ATTRIBUTE);

    EXPECT_EQ(DiscardPanel(panel_), 0);
    // A discarded handle stays invalid: a second discard and any later use give UI_ERR_PANEL.
    EXPECT_EQ(DiscardPanel(panel_), UI_ERR_PANEL);
    EXPECT_EQ(GetPanelAttribute(panel_, ATTR_BACKCOLOR, &v), UI_ERR_PANEL);
    EXPECT_EQ(DisplayPanel(panel_), UI_ERR_PANEL);
}
