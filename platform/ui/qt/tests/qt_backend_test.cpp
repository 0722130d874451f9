/*
 * Drives the Qt back end through the program's C interface on the offscreen platform: each test
 * loads panels from demo.uir, finds their windows and controls by the object names "panel_N" and
 * "control_N", and acts as the operator. Actions are queued with zero-delay timers so that they
 * run only once RunUserInterface or GetUserEvent is looping. The two callbacks note each call in
 * the shared list seen and end the loop with a code that tells which event did it. Qt is started
 * once for the whole suite, and each test discards the panels it loads.
 */
#include "station_ui.h"
#include "ui_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// One callback call as the test sees it; panel callbacks record control 0.
struct Seen {
    int control, event;
    bool operator==(const Seen&) const = default;
};
// Shared by both callbacks and cleared in SetUp, so each test compares only its own calls.
std::vector<Seen> seen;

// A commit on control 2 ("Go") ends RunUserInterface with 5; every other control event is only
// recorded, so the loop keeps running.
int onControl(int, int control, int event, void*, intptr_t, intptr_t) {
    seen.push_back({control, event});
    if (event == EVENT_COMMIT && control == 2) QuitUserInterface(5);
    return 0;
}

// Any panel event ends the loop with 6, which lets a test tell a close from a control commit.
int onPanel(int, int event, void*, intptr_t, intptr_t) {
    seen.push_back({0, event});
    QuitUserInterface(6);
    return 0;
}

class QtBackEndTest : public ::testing::Test {
protected:
    // An overwrite flag of 0 keeps a platform already set in the environment; offscreen lets the
    // suite run without a display.
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ASSERT_EQ(UiQt_Start(&argc_, argv_), 0);
    }
    static void TearDownTestSuite() { UiQt_Stop(); }
    // Callbacks are registered by name before every test, ahead of any LoadPanel.
    void SetUp() override {
        Ui_RegisterCtrlCallback("DemoControl", &onControl);
        Ui_RegisterPanelCallback("DemoPanel", &onPanel);
        Ui_SetPanelDir(UI_TEST_PANELS);
        seen.clear();
    }
    // Returns nullptr when no top-level widget has the name, which the tests use to check that a
    // discarded panel's window is gone.
    static QWidget* window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name) return w;
        }
        return nullptr;
    }
    // Static storage keeps argc and argv valid for the whole suite, past the start call that
    // receives them.
    static inline char program_[] = "qt_backend_test";
    static inline char* argv_[] = {program_, nullptr};
    static inline int argc_ = 1;
};

}  // namespace

TEST_F(QtBackEndTest, ShowsThePanelWithItsControlsAndFollowsChanges) {
    // Handles are positive, so a result of 0 or below means the load failed.
    const int panel = LoadPanel(0, "demo.uir", 1);
    ASSERT_GT(panel, 0);
    ASSERT_EQ(DisplayPanel(panel), 0);
    QWidget* w = window("panel_1");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The trailing blank in "Demo " is kept because the panel file gives the title in double
    // quotes.
    EXPECT_EQ(w->windowTitle(), "Demo ");
    EXPECT_EQ(w->findChild<QPushButton*>("control_2")->text(), "Go");
    EXPECT_EQ(w->findChild<QSpinBox*>("control_3")->value(), 4);
    EXPECT_TRUE(w->findChild<QCheckBox*>("control_5")->isChecked());
    EXPECT_FALSE(w->findChild<QPushButton*>("control_8")->isEnabled());

    // The changes are checked only after ProcessDrawEvents has run; 0x00FF00 is read as 0xRRGGBB
    // and comes out as QColor(0, 255, 0).
    SetCtrlVal(panel, 4, "changed");
    SetPanelAttribute(panel, ATTR_BACKCOLOR, 0x00FF00);
    SetPanelAttribute(panel, ATTR_TITLE, "New title");
    ProcessDrawEvents();
    EXPECT_EQ(w->findChild<QLineEdit*>("control_4")->text(), "changed");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(w->windowTitle(), "New title");
    EXPECT_TRUE(w->grab().save(UI_TEST_PICTURE));

    EXPECT_EQ(DiscardPanel(panel), 0);
    EXPECT_EQ(window("panel_1"), nullptr);
}

// The check box click records a commit on 5 and the loop goes on; the click on 2 records its
// commit and quits with 5. The check box started checked, so after one click its value reads 0.
TEST_F(QtBackEndTest, OperatorActionsReachTheCallbacksThroughTheEventLoop) {
    const int panel = LoadPanel(0, "demo.uir", 1);
    DisplayPanel(panel);
    QWidget* w = window("panel_1");
    ASSERT_NE(w, nullptr);
    QTimer::singleShot(0, [w] {
        w->findChild<QCheckBox*>("control_5")->click();
        w->findChild<QPushButton*>("control_8")->click();  // dimmed: nothing happens
        w->findChild<QPushButton*>("control_2")->click();
    });
    EXPECT_EQ(RunUserInterface(), 5);
    EXPECT_EQ(seen, (std::vector<Seen>{{5, EVENT_COMMIT}, {2, EVENT_COMMIT}}));
    int flag = -1;
    GetCtrlVal(panel, 5, &flag);
    EXPECT_EQ(flag, 0);

    // Closing the window gives the panel callback EVENT_CLOSE, which quits with 6.
    QTimer::singleShot(0, [w] { w->close(); });
    EXPECT_EQ(RunUserInterface(), 6);
    EXPECT_EQ(seen.back(), (Seen{0, EVENT_CLOSE}));
    EXPECT_TRUE(w->isVisible());  // closing is the program's decision
    DiscardPanel(panel);
}

// Only the second panel is shown; with 1 the call waits for the queued click and reports that
// panel's handle and control 3, and with 0 and nothing pending it returns EVENT_NONE.
TEST_F(QtBackEndTest, GetUserEventWaitsForTheOperator) {
    const int first = LoadPanel(0, "demo.uir", 1);
    const int second = LoadPanel(0, "demo.uir", 2);
    DisplayPanel(second);
    QWidget* w = window("panel_2");
    ASSERT_NE(w, nullptr);
    QTimer::singleShot(0, [w] { w->findChild<QPushButton*>("control_3")->click(); });
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(panel, second);
    EXPECT_EQ(control, 3);
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE);
    DiscardPanel(second);
    DiscardPanel(first);
}

// A panel shown while another is up becomes an application-modal window, transient for that panel
// and centred over it; the first panel stays non-modal with no transient parent.
TEST_F(QtBackEndTest, ADialogPanelIsATransientModalWindowOfThePanelUnderIt) {
    const int first = LoadPanel(0, "demo.uir", 1);
    DisplayPanel(first);
    const int second = LoadPanel(0, "demo.uir", 2);
    DisplayPanel(second);
    QWidget* owner = window("panel_1");
    QWidget* dialog = window("panel_2");
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(owner->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(owner->windowModality(), Qt::NonModal);
    EXPECT_TRUE(owner->frameGeometry().contains(dialog->frameGeometry().center()));

    // The owner's window goes first: the dialog's window stays, as a window of its own.
    DiscardPanel(first);
    // The dialog's window survives its owner's discard, left with no parent widget.
    ASSERT_EQ(window("panel_2"), dialog);
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    HidePanel(second);
    DisplayPanel(second);  // nothing else is shown: no dialog any more
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    DiscardPanel(second);
}

// As a window system delivers them while the program only draws: a click on a command and
// the close of the window.
TEST_F(QtBackEndTest, ACloseGivenWhileTheProgramDrawsIsKeptAndClicksAreNotTaken) {
    const int panel = LoadPanel(0, "demo.uir", 1);
    DisplayPanel(panel);
    QWidget* w = window("panel_1");
    ASSERT_NE(w, nullptr);
    // The press, release and close are handed to Qt as a window system would hand them, and are
    // then handled while the program only draws.
    ProcessDrawEvents();
    const QWidget* go = w->findChild<QPushButton*>("control_2");
    const QPointF at = go->geometry().center();
    QWindowSystemInterface::handleMouseEvent(w->windowHandle(), at, w->mapToGlobal(at), Qt::LeftButton,
                                             Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(w->windowHandle(), at, w->mapToGlobal(at), Qt::NoButton,
                                             Qt::LeftButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::handleCloseEvent(w->windowHandle());
    ProcessDrawEvents();
    // A dialog comes up before the next loop, as a message box or a warning does after a step.
    const int dialog = LoadPanel(0, "demo.uir", 2);
    DisplayPanel(dialog);
    bool gaveUp = false;  // should the close be lost, the loop would wait for ever
    // After ten seconds the timer ends the loop with 0; the empty deferred call wakes a loop that
    // is waiting so that it sees the quit.
    QTimer::singleShot(10000, [&] {
        gaveUp = true;
        QuitUserInterface(0);
        PostDeferredCall([](void*) {}, nullptr);
    });
    // The close kept from the drawing step ends the loop with 6, and seen holds only that close:
    // the click handled while drawing reached no callback.
    EXPECT_EQ(RunUserInterface(), 6);
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(seen, (std::vector<Seen>{{0, EVENT_CLOSE}}));
    DiscardPanel(dialog);
    DiscardPanel(panel);
}

TEST_F(QtBackEndTest, ADeferredCallFromAnotherThreadWakesTheWaitingLoop) {
    // Static because the deferred call is a lambda without captures, which is what lets it pass as
    // a plain function pointer.
    static std::thread::id ranOn;
    std::thread poster([] {
        PostDeferredCall([](void*) {
            ranOn = std::this_thread::get_id();
            QuitUserInterface(9);
        }, nullptr);
    });
    EXPECT_EQ(RunUserInterface(), 9);
    poster.join();
    // The call posted from the other thread ran on the thread that was running the loop.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
