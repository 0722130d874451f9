/*
 * Drives Kelvane's Qt interface on the offscreen platform: SetUp starts the Qt back-end, each test
 * writes its settings and then queues its checks on the event loop, either as a single-shot timer
 * or through runWithOperator's 10 ms operator timer, before run() enters the program's loop. The
 * queued code finds the main window, reads and sets controls, clicks buttons, answers boxes and
 * ends by pressing Quit, so run() returns 0. A safety timer accepts open boxes and quits should a
 * step never finish. Tests that write a phone reset the Kestrun simulator, connect a phone and
 * afterwards expect no link left open.
 */
#include "kelvane_fixture.hpp"
#include "kestrun_control.h"
#include "station_util.h"
#include "ui_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <functional>

using namespace kelvane_test;

namespace {

class QtWindow : public KelvaneTest {
protected:
    void SetUp() override {
        KelvaneTest::SetUp();
        // The last argument 0 keeps a platform already set in the environment; only an unset one
        // becomes offscreen.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ASSERT_EQ(UiQt_Start(&argc_, argv_), 0);  // in place of the headless back-end
    }
    void TearDown() override {
        // The Qt back-end is stopped before the base fixture tears down its part.
        UiQt_Stop();
        KelvaneTest::TearDown();
    }
    static QWidget* mainWindow() {
        // A visible panel_1 alone is not enough, since the warning panel has that name too; the
        // control_6 child singles out the main window.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Panel 1 of the main window's file: the warning panel is a panel 1 too.
            if (w->objectName() == "panel_1" && w->isVisible() && w->findChild<QWidget*>("control_6") != nullptr)
                return w;
        }
        // Returns nullptr until the main window is shown, which is why the operator timer skips
        // its ticks then.
        return nullptr;
    }
    // Runs the program while the operator acts: step runs every 10 ms once the main window is
    // shown, until it returns false. Should the program wait for something the operator never
    // does, the test ends it after giveUp; the result says whether it had to.
    bool runWithOperator(const std::function<bool(QWidget* main)>& step, std::chrono::milliseconds giveUp) {
        // These timers only fire while run() below turns the event loop; they live on this stack
        // frame, which run() does not leave before the program ends.
        QTimer operatorTimer;
        operatorTimer.setInterval(10);
        QObject::connect(&operatorTimer, &QTimer::timeout, [&] {
            QWidget* w = mainWindow();
            // Ticks without a shown main window never call step; once step returns false no
            // further tick runs.
            if (w != nullptr && !step(w)) operatorTimer.stop();
        });
        operatorTimer.start();
        bool gaveUp = false;
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [&] {
            gaveUp = true;
            operatorTimer.stop();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // Accepting every open box first lets a modal box's own loop return, so the quit
                // requests below reach the program.
                if (auto* box = qobject_cast<QMessageBox*>(top)) box->accept();
            }
            QuitUserInterface(0);
            PostDeferredCall([](void*) { QuitUserInterface(0); }, nullptr);  // wakes a waiting loop
        });
        // Fires once, giveUp after the start; a step that ends in time leaves gaveUp false.
        safety.start(giveUp);
        EXPECT_EQ(run(), 0);
        return gaveUp;
    }
    // Static so the name and the null-terminated argument list outlast each test's use of them.
    static inline char program_[] = "kelvane_qt_test";
    static inline char* argv_[] = {program_, nullptr};
    static inline int argc_ = 1;
};

}  // namespace

TEST_F(QtWindow, ShowsTheMainWindowOfTheEditionAndQuitEndsIt) {
    // Type 3 is the edition that the spin box must show as 3 and the title as VH.
    writeBoth(with(fullSettings(), "Type", "3"));
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = mainWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Kelvane VH V1.36");
        EXPECT_EQ(w->findChild<QSpinBox*>("control_2")->value(), 3);
        EXPECT_TRUE(w->findChild<QCheckBox*>("control_5")->isChecked());
        EXPECT_EQ(w->findChild<QLabel*>("control_13")->text(), "RVT");
        EXPECT_NE(w->findChild<QLineEdit*>("control_3"), nullptr);
        EXPECT_NE(w->findChild<QLineEdit*>("control_4"), nullptr);
        EXPECT_NE(w->findChild<QLabel*>("control_12"), nullptr);
        EXPECT_EQ(w->findChild<QPushButton*>("control_6")->text(), "Initialise");
        // The values are set through the program's own control calls and drawn before the grab, so
        // the saved picture shows a finished run.
        SetCtrlVal(iMainPanel, MAIN_STDFILE, "oxulan_1_std.map");
        SetCtrlVal(iMainPanel, MAIN_STATUS, "Done");
        SetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, 0x00FF00);
        ProcessDrawEvents();
        EXPECT_TRUE(w->grab().save(KELVANE_PICTURE));
        checked = true;
        w->findChild<QPushButton*>("control_15")->click();  // Quit
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(checked);
    // Checked after run() returns, that is after Quit ended the program.
    EXPECT_FALSE(writable(workingSettings()));
}

TEST_F(QtWindow, TheInitialiseButtonWritesTheExampleMapsAndTheWindowTurnsGreen) {
    // Type 0 is the All edition, which uses the oxulan_1_std_all.map map; DEL 1 adds the deletion.
    writeBoth(with(with(fullSettings(), "Type", "0"), "DEL", "1"));  // All, with the customer-data deletion
    const fs::path stdMap = fs::path(KELVANE_EXAMPLE_MAPS) / "oxulan_1_std_all.map";
    const fs::path deltaMap = fs::path(KELVANE_EXAMPLE_MAPS) / "oxulan_2_delta.map";
    // The virtual clock is switched on only for this run and off again after it.
    Util_SetVirtualClock(1);
    KestrunSim_Reset();
    ASSERT_EQ(KestrunSim_ConnectPhone(3, 1), 0);  // where the settings look for it

    // The operator: chooses both maps, presses the button, confirms the warning, reads the box.
    std::vector<std::string> boxes;
    std::string status;
    QColor colour;
    bool pressed = false;
    bool confirmed = false;
    // First tick: set both map names and the path buffers, then press Initialise. Later ticks
    // answer one Continue on a window other than the main one, and stop at the first visible
    // message box after recording its text, the status label and the window colour.
    const bool gaveUp = runWithOperator(
        [&](QWidget* w) {
            if (!pressed) {
                pressed = true;
                SetCtrlVal(iMainPanel, MAIN_STDFILE, stdMap.filename().c_str());
                SetCtrlVal(iMainPanel, MAIN_DELTAFILE, deltaMap.filename().c_str());
                // snprintf cuts a path longer than the buffer and always ends it with a
                // terminator.
                std::snprintf(cStdFilePath, sizeof cStdFilePath, "%s", stdMap.c_str());
                std::snprintf(cDeltaFilePath, sizeof cDeltaFilePath, "%s", deltaMap.c_str());
                w->findChild<QPushButton*>("control_6")->click();
                return true;
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible()) continue;
                // A box ends the operator's work: returning false stops the timer after Quit is
                // pressed.
                if (auto* box = qobject_cast<QMessageBox*>(top)) {
                    boxes.push_back(box->text().toStdString());
                    status = w->findChild<QLabel*>("control_12")->text().toStdString();
                    colour = w->palette().color(QPalette::Window);
                    EXPECT_TRUE(w->grab().save(KELVANE_INIT_PICTURE));
                    box->accept();
                    w->findChild<QPushButton*>("control_15")->click();  // Quit
                    return false;
                }
                for (QPushButton* button : top->findChildren<QPushButton*>()) {
                    // top != w keeps a main-window button of the same text from counting as the
                    // warning's answer; confirmed limits the answer to one click.
                    if (!confirmed && button->text() == "Continue" && top != w) {
                        confirmed = true;
                        button->click();
                        return true;
                    }
                }
            }
            return true;
        },
        std::chrono::seconds(20));
    EXPECT_FALSE(gaveUp);
    Util_SetVirtualClock(0);

    EXPECT_TRUE(confirmed);
    // Exactly one box is expected, so a second box or an error box fails here.
    EXPECT_EQ(boxes, std::vector<std::string>{"Mobile init OK !!"});
    EXPECT_EQ(status, "Done");
    EXPECT_EQ(colour, QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
    KestrunSim_Reset();
}

TEST_F(QtWindow, TheWarningShowsItsWholeQuestionOverTheMainWindow) {
    writeBoth(fullSettings());
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* main = mainWindow();
        ASSERT_NE(main, nullptr);
        // The warning panel is loaded and shown directly, without a run, to measure its layout.
        const int panel = LoadPanel(0, kWarningPanelFile, kWarningPanel);
        ASSERT_GT(panel, 0);
        DisplayPanel(panel);
        ProcessDrawEvents();
        QWidget* warning = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != main && w->isVisible() && w->windowTitle() == "Warning") warning = w;
        }
        ASSERT_NE(warning, nullptr);
        const auto* question = warning->findChild<QLabel*>("control_4");
        ASSERT_NE(question, nullptr);
        const QString text = "The map write replaces the data stored in the phone. Continue?";
        EXPECT_EQ(question->text(), text);
        // The text as the label's font sets it, wrapped at the label's width, fits its height
        // and the panel.
        const QRect needed = QFontMetrics(question->font())
                                 .boundingRect(QRect(0, 0, question->width(), 10000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), question->height());
        EXPECT_LE(needed.width(), question->width());
        EXPECT_LE(question->geometry().bottom(), warning->height());
        // Every button must start below the last line of the wrapped question, so none covers it.
        for (QPushButton* button : warning->findChildren<QPushButton*>())
            EXPECT_GE(button->geometry().top(), question->y() + needed.height()) << button->text().toStdString();
        // Over the main window, which the window manager keeps below it, and holding the input.
        EXPECT_TRUE(main->frameGeometry().contains(warning->frameGeometry().center()));
        ASSERT_NE(warning->windowHandle(), nullptr);
        EXPECT_EQ(warning->windowHandle()->transientParent(), main->windowHandle());
        EXPECT_EQ(warning->windowModality(), Qt::ApplicationModal);
        // The main window stays a free, non-modal window, so only the warning holds the input.
        EXPECT_EQ(main->windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(main->windowModality(), Qt::NonModal);
        EXPECT_TRUE(warning->grab().save(KELVANE_WARNING_PICTURE));
        DiscardPanel(panel);
        checked = true;
        main->findChild<QPushButton*>("control_15")->click();  // Quit
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(checked);
}

TEST_F(QtWindow, TheSerialDialogIsATransientModalWindowOfTheMainWindow) {
    writeBoth(fullSettings());
    bool opened = false;
    bool checked = false;
    // First tick opens the serial dialog; the tick that finds a visible panel_2 checks it once and
    // cancels it; the first tick after it is gone presses Quit and stops.
    const bool gaveUp = runWithOperator(
        [&](QWidget* main) {
            if (!opened) {
                opened = true;
                main->findChild<QPushButton*>("control_11")->click();  // Serial setup
                return true;
            }
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w == main || !w->isVisible() || w->objectName() != "panel_2") continue;
                if (!checked) {
                    checked = true;
                    const QWindow* handle = w->windowHandle();
                    // A missing window handle compares as nullptr instead of being dereferenced.
                    EXPECT_EQ(handle != nullptr ? handle->transientParent() : nullptr, main->windowHandle());
                    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
                    EXPECT_EQ(QApplication::activeModalWidget(), w);
                    w->findChild<QPushButton*>("control_3")->click();  // Cancel
                }
                return true;
            }
            // Until the dialog has been seen and cancelled, a tick without it just waits.
            if (!checked) return true;
            main->findChild<QPushButton*>("control_15")->click();  // the dialog is gone: Quit
            return false;
        },
        std::chrono::seconds(20));
    EXPECT_FALSE(gaveUp);
    EXPECT_TRUE(checked);
}

namespace {

// The parameter is the edition number, 0 to 3.
class QtWindowClosedDuringARun : public QtWindow, public ::testing::WithParamInterface<int> {};

std::string editionName(int edition) {
    static const char* const kNames[] = {"All", "New", "Service", "VH"};
    // The table has four names, so only editions 0 to 3 map to a name, as in the values listed
    // below.
    return kNames[edition];
}

}  // namespace

// The operator closes the window (as a window manager delivers it) while the phone is written:
// the program ends once the run is over. Where the edition asks first, the close answers the
// warning (no write); elsewhere the run writes on. The clock is real: the run's waits leave
// the close time to arrive while the program only draws.
TEST_P(QtWindowClosedDuringARun, EndsTheProgramAfterTheRun) {
    const int edition = GetParam();
    // Editions 2 (Service) and 3 (VH) are the ones expected to write on after the close; 0 and 1
    // answer the warning with it.
    const bool writes = edition == 2 || edition == 3;
    writeBoth(with(with(fullSettings(), "Type", std::to_string(edition)), "DEL", "0"));
    // Edition 0 gets the _all map, the others the plain standard map.
    const fs::path stdMap = fs::path(KELVANE_EXAMPLE_MAPS) / (edition == 0 ? "oxulan_1_std_all.map" : "oxulan_1_std.map");
    KestrunSim_Reset();
    ASSERT_EQ(KestrunSim_ConnectPhone(3, 1), 0);

    std::vector<std::string> boxes;
    std::string status;
    bool pressed = false;
    bool closed = false;
    int boxTicks = 0;
    const bool gaveUp = runWithOperator(
        [&](QWidget* w) {
            if (!pressed) {
                pressed = true;
                SetCtrlVal(iMainPanel, MAIN_STDFILE, stdMap.filename().c_str());
                std::snprintf(cStdFilePath, sizeof cStdFilePath, "%s", stdMap.c_str());
                w->findChild<QPushButton*>("control_6")->click();
                return true;
            }
            // The close is sent once, only while a run is in progress, no modal window is up and
            // the status reads Writing, so it lands during the write.
            if (!closed && Kelvane_RunInProgress() && QApplication::activeModalWidget() == nullptr &&
                textOf(iMainPanel, MAIN_STATUS) == "Writing") {
                closed = true;
                // Delivers the close through the window-system interface as a window manager
                // would, not as a widget close() call.
                QWindowSystemInterface::handleCloseEvent(w->windowHandle());
                return true;
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
                    // The operator reads the box a while: its loop serves the window system meanwhile.
                    if (++boxTicks < 5) return true;
                    boxTicks = 0;
                    boxes.push_back(box->text().toStdString());
                    status = w->findChild<QLabel*>("control_12")->text().toStdString();
                    box->accept();
                    return true;
                }
            }
            return true;
        },
        std::chrono::seconds(30));
    EXPECT_FALSE(gaveUp);
    EXPECT_TRUE(closed);
    // A writing edition ends Done, one that answered the warning with the close ends Fail.
    EXPECT_EQ(status, writes ? "Done" : "Fail");
    // Every edition shows exactly one box; its text is checked only where the write went ahead.
    ASSERT_EQ(boxes.size(), 1u);
    if (writes) {
        EXPECT_EQ(boxes[0], "Mobile init OK !!");
    }
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
    KestrunSim_Reset();
}

// The name generator turns each value into its edition name, so the cases read as All, New,
// Service and VH.
INSTANTIATE_TEST_SUITE_P(Editions, QtWindowClosedDuringARun, ::testing::Values(0, 1, 2, 3),
                         [](const auto& param) { return editionName(param.param); });
