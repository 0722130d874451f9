#include "kelvane_fixture.hpp"
#include "ui_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace kelvane_test;

namespace {

class QtWindow : public KelvaneTest {
protected:
    void SetUp() override {
        KelvaneTest::SetUp();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ASSERT_EQ(UiQt_Start(&argc_, argv_), 0);  // in place of the headless back-end
    }
    void TearDown() override {
        UiQt_Stop();
        KelvaneTest::TearDown();
    }
    static QWidget* mainWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "panel_1" && w->isVisible()) return w;
        }
        return nullptr;
    }
    static inline char program_[] = "kelvane_qt_test";
    static inline char* argv_[] = {program_, nullptr};
    static inline int argc_ = 1;
};

}  // namespace

TEST_F(QtWindow, ShowsTheMainWindowOfTheEditionAndQuitEndsIt) {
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
    EXPECT_FALSE(writable(workingSettings()));
}
