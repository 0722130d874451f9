/*
 * Tests Kelvane_WhileDrawing, which runs a step on another thread while the calling thread keeps
 * the windows drawn without taking input, and then returns the step's result. Message boxes the
 * step raises are shown on the calling thread, in order, and the step waits until each box has
 * been shown. DrawCounter installs itself as the user interface back-end for its lifetime and
 * records each draw and each input wait, which the tests then check.
 */
#include "long_step.hpp"

#include "station_ui.h"
#include "ui_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A back-end that only notes when and where the windows were brought up to date.
class DrawCounter final : public UiBackEnd {
public:
    DrawCounter() { Ui_InstallBackEnd(this); }
    ~DrawCounter() override { Ui_InstallBackEnd(nullptr); }
    // Copying is refused: the destructor uninstalls the back-end, so a copy would uninstall it a
    // second time.
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    void panelLoaded(const PanelView&) override {}
    void panelDiscarded(int) override {}
    void panelChanged(const PanelView&) override {}
    void controlChanged(int, const ControlView&) override {}
    void setActivePanel(int) override {}
    void processDrawEvents() override { drawThreads.push_back(std::this_thread::get_id()); }
    bool waitForEvent(bool) override {
        // Any wait for input is counted, and the test requires none at all.
        ++inputWaits;
        return false;
    }
    void wakeFromAnyThread() override {}
    int fileDialog(const FileDialogRequest&, std::string&) override { return 0; }
    int dirDialog(const DirDialogRequest&, std::string&) override { return 0; }

    std::vector<std::thread::id> drawThreads;
    int inputWaits = 0;
};

}  // namespace

TEST(LongStep, TheWindowsAreDrawnWhileTheStepRunsAndNoInputIsTaken) {
    // Both outcomes are run to show that the step's result is passed through rather than fixed.
    for (const bool outcome : {true, false}) {
        DrawCounter ui;
        std::thread::id stepThread;
        const bool result = Kelvane_WhileDrawing([&] {
            stepThread = std::this_thread::get_id();
            // 400 ms leaves room for several draws, while the check below asks for only two.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return outcome;
        });
        EXPECT_EQ(result, outcome);
        EXPECT_NE(stepThread, std::this_thread::get_id());
        // Drawn about every 40 ms; a loaded machine may draw less often, but never once only.
        EXPECT_GE(ui.drawThreads.size(), 2u);
        for (const std::thread::id& drawn : ui.drawThreads) EXPECT_EQ(drawn, std::this_thread::get_id());
        EXPECT_EQ(ui.inputWaits, 0);
    }
}

TEST(LongStep, BoxesOfTheStepAreShownInOrderByTheCallingThreadBeforeTheStepGoesOn) {
    DrawCounter ui;
    std::vector<std::string> order;
    struct Context {
        std::vector<std::string>* order;
        std::thread::id shownOn;
    } context{&order, {}};
    // Records each box with its title and the thread it was shown on, and answers 0 at once.
    Ui_SetPopupHandler(
        [](const char* title, const char* message, void* c) {
            auto* ctx = static_cast<Context*>(c);
            ctx->order->push_back(std::string("box ") + title + ": " + message);
            ctx->shownOn = std::this_thread::get_id();
            return 0;
        },
        &context);
    Kelvane_WhileDrawing([&] {
        MessagePopup("enVoiceMemo", "Transmission error !!");
        order.push_back("step went on");
        MessagePopup("Error", "Deleting CustomerData failed!!");
        return false;
    });
    // The step's own note lies between its two boxes, which shows that the step went on only after
    // the first box was shown.
    EXPECT_EQ(order, (std::vector<std::string>{"box enVoiceMemo: Transmission error !!", "step went on",
                                               "box Error: Deleting CustomerData failed!!"}));
    EXPECT_EQ(context.shownOn, std::this_thread::get_id());

    // Afterwards boxes reach the handler that was in place before.
    MessagePopup("Message", "after");
    EXPECT_EQ(order.back(), "box Message: after");
    // Removes the handler, so later tests do not call into this test's context.
    Ui_SetPopupHandler(nullptr, nullptr);
}
