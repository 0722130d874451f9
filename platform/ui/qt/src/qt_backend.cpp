#include "ui_qt.h"

#include "qt_panel_window.hpp"
#include "station_ui.h"
#include "ui_backend.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <map>
#include <memory>

namespace station::ui::qt {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

class QtBackEnd final : public BackEnd {
public:
    QtBackEnd() {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] {
            ended_ = true;
            wake();
        });
    }

    ~QtBackEnd() override {
        for (auto& [handle, window] : windows_) delete window;
    }

    void panelLoaded(const PanelView& panel) override {
        panelDiscarded(panel.handle);
        windows_[panel.handle] = new PanelWindow(panel, [this] { wake(); });
    }

    void panelDiscarded(int panel) override {
        const auto it = windows_.find(panel);
        if (it == windows_.end()) return;
        it->second->hide();
        delete it->second;  // never called from inside one of the window's own handlers
        windows_.erase(it);
    }

    void panelChanged(const PanelView& panel) override {
        PanelWindow* w = window(panel.handle);
        if (w == nullptr) return;
        if (panel.visible && !w->isVisible()) placeOverOwner(w);
        w->applyPanel(panel);
    }

    void controlChanged(int panel, const ControlView& control) override {
        if (PanelWindow* w = window(panel)) w->applyControl(control);
    }

    void setActivePanel(int panel) override {
        if (PanelWindow* w = window(panel)) {
            w->raise();
            w->activateWindow();
        }
    }

    void processDrawEvents() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    bool waitForEvent(bool wait) override {
        if (ended_) return false;
        if (!wait) {
            QCoreApplication::processEvents();
            return true;
        }
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
        return !ended_;
    }

    int fileDialog(const FileDialogRequest& q, std::string& path) override {
        QFileDialog dialog(activeWindow(), qs(q.title), qs(q.defaultDirectory));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ReadOnly, !q.allowMakeDirectory);
        const bool saving = q.buttonLabel == VAL_SAVE_BUTTON;
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QString types = qs(q.fileTypeList);
        types.replace(';', ' ');
        QStringList filters{types.isEmpty() ? QStringLiteral("*") : types};
        if (!q.restrictExtension && !types.isEmpty()) filters << QStringLiteral("*");
        dialog.setNameFilters(filters);
        if (!q.defaultFileSpec.empty() && q.defaultFileSpec.find_first_of("*?") == std::string::npos) {
            dialog.selectFile(qs(q.defaultFileSpec));
        }
        if (!runUntilAnswered(dialog, q.allowCancel) || dialog.selectedFiles().isEmpty()) {
            return VAL_NO_FILE_SELECTED;
        }
        const QString chosen = dialog.selectedFiles().first();
        path = chosen.toStdString();
        return QFileInfo::exists(chosen) ? VAL_EXISTING_FILE_SELECTED : VAL_NEW_FILE_SELECTED;
    }

    int dirDialog(const DirDialogRequest& q, std::string& path) override {
        QFileDialog dialog(activeWindow(), qs(q.title), qs(q.defaultDirectory));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setOption(QFileDialog::ReadOnly, !q.allowMakeDirectory);
        dialog.setFileMode(QFileDialog::Directory);
        if (!runUntilAnswered(dialog, q.allowCancel) || dialog.selectedFiles().isEmpty()) {
            return VAL_NO_DIRECTORY_SELECTED;
        }
        path = dialog.selectedFiles().first().toStdString();
        return VAL_DIRECTORY_SELECTED;
    }

private:
    // A panel that comes up while another one is shown (a dialog panel) appears centred over
    // the active window, else over the first panel shown; the first panel keeps its place.
    void placeOverOwner(PanelWindow* w) const {
        QWidget* owner = QApplication::activeWindow();
        if (owner == w) owner = nullptr;
        for (auto it = windows_.begin(); owner == nullptr && it != windows_.end(); ++it) {
            if (it->second != w && it->second->isVisible()) owner = it->second;
        }
        if (owner == nullptr) return;
        const QRect area = owner->frameGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }

    // A dialog that may not be cancelled comes back until the operator chooses.
    bool runUntilAnswered(QFileDialog& dialog, bool allowCancel) {
        for (;;) {
            if (dialog.exec() == QDialog::Accepted) return true;
            if (allowCancel || ended_) return false;
        }
    }

    QWidget* activeWindow() const { return QApplication::activeWindow(); }

    PanelWindow* window(int panel) const {
        const auto it = windows_.find(panel);
        return it == windows_.end() ? nullptr : it->second;
    }

    void wake() {
        if (waiting_ != nullptr) waiting_->quit();
    }

    std::map<int, PanelWindow*> windows_;
    QEventLoop* waiting_ = nullptr;
    bool ended_ = false;
};

int showMessageBox(const char* title, const char* message, void*) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return 0;
}

struct QtState {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QtBackEnd> backEnd;
};

QtState& state() {
    static QtState s;
    return s;
}

}  // namespace
}  // namespace station::ui::qt

using namespace station::ui::qt;

extern "C" int UiQt_Start(int* argc, char** argv) {
    QtState& s = state();
    if (s.app || argc == nullptr || argv == nullptr || !UiQt_DisplayAvailable()) return -1;
    s.app = std::make_unique<QApplication>(*argc, argv);
    s.backEnd = std::make_unique<QtBackEnd>();
    Ui_InstallBackEnd(s.backEnd.get());
    Ui_SetPopupHandler(&showMessageBox, nullptr);
    return 0;
}

extern "C" void UiQt_Stop(void) {
    QtState& s = state();
    if (!s.app) return;
    Ui_SetPopupHandler(nullptr, nullptr);
    Ui_InstallBackEnd(nullptr);
    s.backEnd.reset();
    s.app.reset();
}

extern "C" int UiQt_DisplayAvailable(void) {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && v[0] != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM") ? 1 : 0;
}
