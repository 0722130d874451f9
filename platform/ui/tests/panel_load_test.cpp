/*
 * Tests loading panels from .uir files through the C user-interface calls, with a HeadlessUi held
 * by the fixture for each test. SetUp registers the demo callbacks and the test panel folder.
 * TearDown clears the panel-folder and project-folder overrides and deletes the temporary folder
 * that write fills. The two helpers read a control value and also check that GetCtrlVal returned
 * 0. The tests cover the attributes and initial values taken from demo.uir, lookup in the project
 * folder, and the error code for each kind of bad input.
 */
#include "station_ui.h"
#include "ui_headless.hpp"
#include "ui_test_support.hpp"
#include "util_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using station::ui::HeadlessUi;

namespace {

class PanelLoad : public ::testing::Test {
protected:
    void SetUp() override { ui_test::registerDemoCallbacks(); }
    // Both overrides are reset to null so that a later test falls back to the default lookup;
    // removing dir_ also deletes every file that write created.
    void TearDown() override {
        Ui_SetPanelDir(nullptr);
        Util_SetProjectDir(nullptr);
        fs::remove_all(dir_);
    }
    // The ofstream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the returned path is used; writing the same name again replaces its
    // text.
    fs::path write(const std::string& name, const std::string& text) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    HeadlessUi ui_;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    fs::path dir_ = fs::temp_directory_path() / ("ui_panel_load_" + std::to_string(::getpid()));
};

int intValue(int panel, int control) {
    // The value -99 remains when GetCtrlVal writes nothing, so a missed write shows up as a wrong
    // value.
    int v = -99;
    EXPECT_EQ(GetCtrlVal(panel, control, &v), 0);
    return v;
}

std::string textValue(int panel, int control) {
    char buf[UI_MAX_TEXT_LEN];
    EXPECT_EQ(GetCtrlVal(panel, control, buf), 0);
    return buf;
}

}  // namespace

TEST_F(PanelLoad, TakesTitleColourAndInitialValuesFromTheFile) {
    const int panel = LoadPanel(0, "demo.uir", 1);
    ASSERT_GT(panel, 0);
    char title[UI_MAX_TEXT_LEN];
    ASSERT_EQ(GetPanelAttribute(panel, ATTR_TITLE, title), 0);
    // The expected title keeps its trailing space, so the loader must not trim it.
    EXPECT_STREQ(title, "Demo ");
    int colour = 0, visible = 1, dimmed = 0;
    EXPECT_EQ(GetPanelAttribute(panel, ATTR_BACKCOLOR, &colour), 0);
    EXPECT_EQ(colour, 0x102030);
    EXPECT_EQ(GetPanelAttribute(panel, ATTR_VISIBLE, &visible), 0);
    EXPECT_EQ(visible, 0);  // loaded panels start hidden

    EXPECT_EQ(intValue(panel, 3), 4);
    EXPECT_EQ(textValue(panel, 4), "start");
    EXPECT_EQ(intValue(panel, 5), 1);
    EXPECT_EQ(intValue(panel, 6), 2);
    // The quoted value keeps its leading and trailing spaces.
    EXPECT_EQ(textValue(panel, 7), "  quoted  ");
    EXPECT_EQ(GetCtrlAttribute(panel, 8, ATTR_DIMMED, &dimmed), 0);
    EXPECT_EQ(dimmed, 1);

    const int second = LoadPanel(0, "demo.uir", 2);
    // Loading the same panel again gives a new handle, one above the previous one, instead of the
    // first handle.
    EXPECT_GT(second, panel);  // every load is a panel of its own
    EXPECT_EQ(LoadPanel(0, "demo.uir", 2), second + 1);
}

TEST_F(PanelLoad, FindsFilesInTheProgramFolderByDefault) {
    write("own.uir", "[panel 3]\ntitle = Own\n");
    // With the panel folder cleared, the relative name is looked up in the project folder, which
    // is set to dir_; the second call passes an absolute path.
    Ui_SetPanelDir(nullptr);
    Util_SetProjectDir(dir_.c_str());
    EXPECT_GT(LoadPanel(0, "own.uir", 3), 0);
    EXPECT_GT(LoadPanel(0, (dir_ / "own.uir").c_str(), 3), 0);
}

TEST_F(PanelLoad, RefusesMissingFilesPanelsAndCallbacks) {
    EXPECT_EQ(LoadPanel(0, "absent.uir", 1), UI_ERR_FILE);
    EXPECT_EQ(LoadPanel(0, "demo.uir", 9), UI_ERR_NO_SUCH_RESOURCE);
    EXPECT_EQ(LoadPanel(0, "unbound.uir", 1), UI_ERR_CALLBACK);
    EXPECT_EQ(LoadPanel(0, nullptr, 1), UI_ERR_PARAMETER);
}

TEST_F(PanelLoad, RefusesFilesThatAreNotWellFormed) {
    // Each text breaks one format rule. Every one must give UI_ERR_FORMAT and a message on
    // standard error that starts with the file name.
    const char* bad[] = {
        "title = before any panel\n",
        "[panel 1]\n[control 2]\nkind = slider\n",
        "[panel 1]\n[control 2]\n[control 2]\n",
        "[panel 1]\n[panel 1]\n",
        "[panel 1]\nsize = 100\n",
        "[panel 1]\n[control 2]\nrect = 1 2 3\n",
        "[panel 1]\n[control 2]\nkind = numeric\nvalue = seven\n",
        "[panel 1\n",
        "[panel 1]\njust words\n",
        "[panel 0]\n",
        "[window 1]\n",
        "[panel 1]\nbackcolor = 0x1000000\n",
        "[panel 1]\ncolour = 1\n",
    };
    for (const char* text : bad) {
        // Every case is written to the same bad.uir, which replaces the previous case's text.
        const fs::path file = write("bad.uir", text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadPanel(0, file.c_str(), 1), UI_ERR_FORMAT) << text;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("bad.uir: "), std::string::npos) << text;
    }
}
