/*
 * Exercises the event loop through the headless back-end. Each test's fixture registers the demo
 * callbacks and loads panel 1 of demo.uir. The test then uses HeadlessUi to queue operator
 * actions, code to run and dialog answers, which are delivered when a loop asks for events.
 * calls() lists the callbacks that ran, and shown() lists what the back-end logged: panels,
 * dialogs and ignored events.
 */
#include "station_ui.h"
#include "ui_headless.hpp"
#include "ui_test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using station::ui::HeadlessUi;
using station::ui::ShownPopup;
using ui_test::Call;
using ui_test::calls;

namespace {

// SetUp runs after ui_ is constructed. Its ASSERT ends the test at once if the panel does not
// load.
class EventLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::registerDemoCallbacks();
        main_ = LoadPanel(0, "demo.uir", 1);
        ASSERT_GT(main_, 0);
    }
    HeadlessUi ui_;
    int main_ = 0;
};

// Ends the innermost loop with code 7 on any commit.
int quitWithSeven(int, int, int event, void*, intptr_t, intptr_t) {
    if (event == EVENT_COMMIT) QuitUserInterface(7);
    return 0;
}

}  // namespace

// The text of the second commit is in place before its callback runs. The commit with 0 leaves
// switch 5 at 0, checked below. A close and a drop reach the panel callback with control 0. The
// loop returns 0 once the script runs out.
TEST_F(EventLoop, DeliversScriptedEventsInOrderAndEndsWhenNoneAreLeft) {
    ASSERT_EQ(EnableDragAndDrop(main_), 0);
    ui_.commit("demo.uir", 1, 2);
    ui_.commit("demo.uir", 1, 4, "typed");
    ui_.call([&] {
        char text[UI_MAX_TEXT_LEN];
        GetCtrlVal(main_, 4, text);
        EXPECT_STREQ(text, "typed");  // the value is in place before the callback ran
    });
    ui_.commit("demo.uir", 1, 5, 0);
    ui_.doubleClick("demo.uir", 1, 4);
    ui_.drop("demo.uir", 1, {"/maps/A_1_x.map", "/maps/B_2_y.map"});
    ui_.close("demo.uir", 1);

    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(calls(), (std::vector<Call>{{main_, 2, EVENT_COMMIT, {}},
                                          {main_, 4, EVENT_COMMIT, {}},
                                          {main_, 5, EVENT_COMMIT, {}},
                                          {main_, 4, EVENT_LEFT_DOUBLE_CLICK, {}},
                                          {main_, 0, EVENT_FILESDROPPED, {"/maps/A_1_x.map", "/maps/B_2_y.map"}},
                                          {main_, 0, EVENT_CLOSE, {}}}));
    int flag = -1;
    GetCtrlVal(main_, 5, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ui_.pending(), 0);
}

// The drop is queued but reaches no callback, because EnableDragAndDrop was never called.
TEST_F(EventLoop, DropsReachOnlyPanelsThatAcceptThem) {
    ui_.drop("demo.uir", 1, {"/maps/A_1_x.map"});
    RunUserInterface();
    EXPECT_TRUE(calls().empty());
}

// Each of the three commits is logged as ignored, in order: dimmed control, panel not loaded, and
// unknown control id.
TEST_F(EventLoop, DimmedControlsAndMissingPanelsTakeNoEvents) {
    ui_.commit("demo.uir", 1, 8);
    ui_.commit("other.uir", 1, 2);
    ui_.commit("demo.uir", 1, 42);
    RunUserInterface();
    EXPECT_TRUE(calls().empty());
    const auto ignored = ui_.shown(UI_SHOWN_IGNORED);
    ASSERT_EQ(ignored.size(), 3u);
    EXPECT_NE(std::string(ignored[0].message).find("dimmed"), std::string::npos);
    EXPECT_NE(std::string(ignored[1].message).find("not loaded"), std::string::npos);
    EXPECT_NE(std::string(ignored[2].message).find("no such control"), std::string::npos);
}

// The first loop quits on the first commit and leaves the second waiting. The second loop runs it
// and quits again with 7. The third finds nothing and returns 0, because each loop clears the quit
// it ended on.
TEST_F(EventLoop, QuitEndsTheInnermostLoopWithItsCodeAndKeepsLaterEvents) {
    Ui_RegisterCtrlCallback("DemoControl", &quitWithSeven);
    main_ = LoadPanel(0, "demo.uir", 1);  // callbacks are bound when a panel is loaded
    ui_.commit("demo.uir", 1, 2);
    ui_.commit("demo.uir", 1, 4);
    EXPECT_EQ(RunUserInterface(), 7);
    EXPECT_EQ(ui_.pending(), 1);  // the second commit waits for the next loop
    EXPECT_EQ(RunUserInterface(), 7);
    EXPECT_EQ(RunUserInterface(), 0);
}

// The inner loop, running inside the outer commit's callback, still serves panel 1 and ends on
// panel 2's OK with code 3. The outer loop then goes on with the last commit.
TEST_F(EventLoop, NestedLoopsServeEveryPanelAndEndOneAtATime) {
    // The outer command opens a second panel and runs a loop until that panel's OK quits it.
    static int nestedResult = -1;
    static int outerPanel = 0;
    Ui_RegisterCtrlCallback("DemoControl", [](int panel, int control, int event, void*, intptr_t, intptr_t) {
        if (event != EVENT_COMMIT) return 0;
        calls().push_back({panel, control, event, {}});
        if (panel == outerPanel && control == 2) {
            const int second = LoadPanel(0, "demo.uir", 2);
            DisplayPanel(second);
            nestedResult = RunUserInterface();
            DiscardPanel(second);
        } else if (control == 2) {
            QuitUserInterface(3);
        }
        return 0;
    });
    outerPanel = main_ = LoadPanel(0, "demo.uir", 1);
    ui_.commit("demo.uir", 1, 2);
    ui_.commit("demo.uir", 1, 4);  // the first panel, never displayed, is no owner: it still works
    ui_.commit("demo.uir", 2, 2);
    ui_.commit("demo.uir", 1, 5);  // back in the outer loop
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(nestedResult, 3);
    ASSERT_EQ(calls().size(), 4u);
    EXPECT_EQ(calls()[1].control, 4);
    EXPECT_EQ(calls()[3].panel, main_);
    EXPECT_EQ(calls()[3].control, 5);
    EXPECT_EQ(HeadlessUi::panel("demo.uir", 2), 0);
}

// The double click runs its callback but is not returned. The commit to panel 2 is returned first,
// and the one to panel 1 next. Once the script is empty, even a waiting call gives EVENT_NONE.
TEST_F(EventLoop, GetUserEventRunsCallbacksAndReturnsTheNextCommit) {
    const int second = LoadPanel(0, "demo.uir", 2);
    ui_.doubleClick("demo.uir", 1, 4);
    ui_.commit("demo.uir", 2, 3);  // a control without callback still commits
    ui_.commit("demo.uir", 1, 2);
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(panel, second);
    EXPECT_EQ(control, 3);
    EXPECT_EQ(calls(), (std::vector<Call>{{main_, 4, EVENT_LEFT_DOUBLE_CLICK, {}}}));
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(panel, main_);
    EXPECT_EQ(control, 2);
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_NONE);  // nothing can come any more
    EXPECT_EQ(GetUserEvent(0, nullptr, nullptr), EVENT_NONE);

    ui_.commit("demo.uir", 1, 2);
    QuitUserInterface(0);
    // A pending quit makes GetUserEvent return before taking anything. RunUserInterface then
    // clears the quit at once, and the commit stays queued.
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_NONE);  // the loop around it is ending
    EXPECT_EQ(RunUserInterface(), 0);
    EXPECT_EQ(ui_.pending(), 1);
}

// Answers are used in the order they were queued, and a dialog without one counts as cancelled. A
// path longer than the buffer gives no file. A null buffer fails before any dialog is shown, so
// only three file dialogs are logged.
TEST_F(EventLoop, DialogsTakeQueuedAnswersAndAreCancelledWithoutOne) {
    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/maps/A_1_x.map");
    ui_.dirAnswer(VAL_DIRECTORY_SELECTED, "/maps/delta");
    char path[UI_MAX_TEXT_LEN] = "junk";
    EXPECT_EQ(FileSelectPopup("/maps", "*.map", "*.map", "Load Standard File", VAL_LOAD_BUTTON, 0, 1, 1, 0,
                              path, sizeof path),
              VAL_EXISTING_FILE_SELECTED);
    EXPECT_STREQ(path, "/maps/A_1_x.map");
    EXPECT_EQ(DirSelectPopup("/maps", "Pick", 1, 1, path, sizeof path), VAL_DIRECTORY_SELECTED);
    EXPECT_STREQ(path, "/maps/delta");

    EXPECT_EQ(FileSelectPopup("/maps", "*.map", "*.map", "Again", VAL_LOAD_BUTTON, 0, 1, 1, 0, path, sizeof path),
              VAL_NO_FILE_SELECTED);
    EXPECT_STREQ(path, "");
    std::snprintf(path, sizeof path, "junk");
    EXPECT_EQ(DirSelectPopup("/maps", "Again", 1, 1, path, sizeof path), VAL_NO_DIRECTORY_SELECTED);
    EXPECT_STREQ(path, "");

    ui_.fileAnswer(VAL_EXISTING_FILE_SELECTED, "/a/path/longer/than/the/buffer.map");
    char small[8];
    EXPECT_EQ(FileSelectPopup("", "", "", "", 0, 0, 0, 1, 0, small, sizeof small), VAL_NO_FILE_SELECTED);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(FileSelectPopup("", "", "", "", 0, 0, 0, 1, 0, nullptr, 10), UI_ERR_PARAMETER);

    const auto fileDialogs = ui_.shown(UI_SHOWN_FILE_DIALOG);
    ASSERT_EQ(fileDialogs.size(), 3u);
    EXPECT_STREQ(fileDialogs[0].title, "Load Standard File");
    EXPECT_STREQ(fileDialogs[0].directory, "/maps");
    EXPECT_STREQ(fileDialogs[0].fileSpec, "*.map");
    EXPECT_EQ(fileDialogs[0].restrictExtension, 1);
    EXPECT_EQ(fileDialogs[0].allowMakeDirectory, 0);
    const auto dirDialogs = ui_.shown(UI_SHOWN_DIR_DIALOG);
    ASSERT_EQ(dirDialogs.size(), 2u);
    EXPECT_STREQ(dirDialogs[0].title, "Pick");
    EXPECT_EQ(dirDialogs[0].allowMakeDirectory, 1);
}

// Displaying an already visible panel is logged once, with its current title. The popup reaches
// the headless record, not stderr.
TEST_F(EventLoop, RecordsPanelsAsShownAndMessageBoxes) {
    SetPanelAttribute(main_, ATTR_TITLE, "Shown title");
    DisplayPanel(main_);
    DisplayPanel(main_);  // already shown: once
    MessagePopup("Error", "Can't read Type in INI-File");
    const auto panels = ui_.shown(UI_SHOWN_PANEL);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_STREQ(panels[0].title, "Shown title");
    EXPECT_EQ(panels[0].panel, main_);
    EXPECT_EQ(ui_.popups(), (std::vector<ShownPopup>{{"Error", "Can't read Type in INI-File"}}));
}

// While the dialog is shown, the four events for panel 1 are logged as ignored because of the
// dialog, and only the dialog's commit is returned. After it is hidden or discarded, panel 1 takes
// commits again.
TEST_F(EventLoop, ADialogPanelHoldsTheInputOfThePanelsUnderIt) {
    ASSERT_EQ(EnableDragAndDrop(main_), 0);
    DisplayPanel(main_);
    const int dialog = LoadPanel(0, "demo.uir", 2);
    DisplayPanel(dialog);
    ui_.commit("demo.uir", 1, 2);
    ui_.doubleClick("demo.uir", 1, 4);
    ui_.drop("demo.uir", 1, {"/maps/A_1_x.map"});
    ui_.close("demo.uir", 1);
    ui_.commit("demo.uir", 2, 3);
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(panel, dialog);
    EXPECT_EQ(control, 3);
    EXPECT_TRUE(calls().empty());
    const auto ignored = ui_.shown(UI_SHOWN_IGNORED);
    ASSERT_EQ(ignored.size(), 4u);
    for (const UiShownRecord& r : ignored) EXPECT_NE(std::string(r.message).find("dialog"), std::string::npos) << r.message;

    // Hidden or discarded, the dialog holds nothing any more.
    HidePanel(dialog);
    ui_.commit("demo.uir", 1, 2);
    DiscardPanel(dialog);
    ui_.commit("demo.uir", 1, 4);
    RunUserInterface();
    EXPECT_EQ(calls(), (std::vector<Call>{{main_, 2, EVENT_COMMIT, {}}, {main_, 4, EVENT_COMMIT, {}}}));
}

// ProcessDrawEvents takes the close but leaves the commit waiting for a loop. The commit is posted
// only after the dialog is displayed, so it is refused.
TEST_F(EventLoop, ACloseWhileTheProgramDrawsIsKeptForTheNextLoop) {
    DisplayPanel(main_);
    ui_.close("demo.uir", 1);
    ui_.commit("demo.uir", 1, 2);
    ProcessDrawEvents();
    EXPECT_EQ(ui_.pending(), 1);  // the close was taken, the commit waits for a loop
    ProcessDrawEvents();
    EXPECT_EQ(ui_.pending(), 1);
    // A dialog comes up: the close, given before it, still reaches its panel; the commit,
    // given after, does not.
    const int dialog = LoadPanel(0, "demo.uir", 2);
    DisplayPanel(dialog);
    RunUserInterface();
    EXPECT_EQ(calls(), (std::vector<Call>{{main_, 0, EVENT_CLOSE, {}}}));
}

namespace {

// Written by the deferred call, which must run on the test's own thread.
std::thread::id deferredCallThread;
std::vector<intptr_t> deferredCallData;

void recordDeferredCall(void* data) {
    deferredCallThread = std::this_thread::get_id();
    deferredCallData.push_back(reinterpret_cast<intptr_t>(data));
}

}  // namespace

// A null function is refused. The thread posts while the loop runs, waitForDeferredCall holds the
// script until the call is posted, and the call then runs on the loop's thread between the two
// commits.
TEST_F(EventLoop, ADeferredCallFromAnotherThreadRunsInTheNextLoop) {
    deferredCallData.clear();
    EXPECT_EQ(PostDeferredCall(nullptr, nullptr), UI_ERR_PARAMETER);
    ui_.commit("demo.uir", 1, 2);
    ui_.call([] {
        std::thread([] { PostDeferredCall(&recordDeferredCall, reinterpret_cast<void*>(intptr_t{42})); }).detach();
    });
    ui_.waitForDeferredCall();
    ui_.commit("demo.uir", 1, 4);
    RunUserInterface();
    EXPECT_EQ(deferredCallData, std::vector<intptr_t>{42});
    EXPECT_EQ(deferredCallThread, std::this_thread::get_id());
    EXPECT_EQ(calls().size(), 2u);

    // A call posted while no loop runs waits for the next one.
    PostDeferredCall(&recordDeferredCall, reinterpret_cast<void*>(intptr_t{7}));
    EXPECT_EQ(deferredCallData.size(), 1u);
    // A non-waiting GetUserEvent is enough to take and run the call that was posted while no loop
    // ran.
    GetUserEvent(0, nullptr, nullptr);
    EXPECT_EQ(deferredCallData, (std::vector<intptr_t>{42, 7}));
}
