/*
 * Implements the Qt Widgets back-end and the checks that decide whether Qt may be started.
 * UiQt_Start creates the QApplication and a QtBackEnd and installs them as the layer's back-end
 * and popup handler; UiQt_Stop undoes this in reverse order. QtBackEnd keeps one PanelWindow per
 * panel handle. Each window's wake callback, wakeFromAnyThread and the application's aboutToQuit
 * all end the nested loop of waitForEvent. The socket probes connect to the X server or Wayland
 * compositor with a time limit, because Qt ends the process when the display cannot be opened.
 */
#include "ui_qt.h"

#include "qt_panel_window.hpp"
#include "station_ui.h"
#include "ui_backend.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace station::ui::qt {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// While the program only draws, the operator's clicks, keys and drops are not taken; a close
// of a window passes, so that the window posts it and the next event loop delivers it.
class DrawOnlyFilter final : public QObject {
public:
    bool active = false;

protected:
    // QEvent::isInputEvent covers mouse, key, touch and similar events. Drag and drop events are
    // listed on their own, and window close requests pass because they are neither.
    bool eventFilter(QObject*, QEvent* event) override {
        if (!active) return false;
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: return true;
            default: return event->isInputEvent();
        }
    }
};

class QtBackEnd final : public BackEnd {
public:
    QtBackEnd() {
        // Setting ended_ and quitting a waiting loop makes waitForEvent return false, and makes a
        // dialog that may not be cancelled give up.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] {
            ended_ = true;
            wake();
        });
        // The filter is application-wide, so it sees events of every window, but it swallows them
        // only while active is set.
        qApp->installEventFilter(&drawOnly_);
    }

    ~QtBackEnd() override {
        qApp->removeEventFilter(&drawOnly_);
        while (!windows_.empty()) panelDiscarded(windows_.begin()->first);
    }

    void panelLoaded(const PanelView& panel) override {
        // Drops any window already under this handle first, so a reused handle never leaves two
        // windows.
        panelDiscarded(panel.handle);
        windows_[panel.handle] = new PanelWindow(panel, [this] { wake(); });
    }

    void panelDiscarded(int panel) override {
        const auto it = windows_.find(panel);
        if (it == windows_.end()) return;
        PanelWindow* gone = it->second;
        windows_.erase(it);
        // Its dialogs are windows of their own again rather than deleted with it.
        for (auto& [handle, w] : windows_) {
            if (w->parentWidget() == gone) w->setParent(nullptr, Qt::Window);
        }
        gone->hide();
        delete gone;  // never called from inside one of the window's own handlers
    }

    void panelChanged(const PanelView& panel) override {
        PanelWindow* w = window(panel.handle);
        if (w == nullptr) return;
        // Ownership and position are settled only when the window is about to be shown. setParent
        // hides a widget, and Qt ignores a modality change on a window that is already visible;
        // applyPanel then shows it.
        if (panel.visible && !w->isVisible()) {
            PanelWindow* owner = window(panel.owner);
            // Skipped when the panel's owner is the panel itself.
            if (owner != w) attachTo(w, owner);
            placeOverOwner(w, owner);
        }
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

    void processDrawEvents() override {
        // Only painting, layout and close requests get through while the program draws; input
        // stays queued or is swallowed by the filter.
        drawOnly_.active = true;
        QCoreApplication::processEvents();
        drawOnly_.active = false;
    }

    void wakeFromAnyThread() override {
        // The queued call runs in the thread that owns wakeContext_, the one that built the
        // back-end, so waiting_ is read and quit only there.
        QMetaObject::invokeMethod(&wakeContext_, [this] { wake(); }, Qt::QueuedConnection);
    }

    bool waitForEvent(bool wait) override {
        if (ended_) return false;
        // Without wait, one pass over pending events gives the operator a chance to act.
        if (!wait) {
            QCoreApplication::processEvents();
            return true;
        }
        QEventLoop loop;
        waiting_ = &loop;
        // Runs until wake() quits it: a control event or drop in a PanelWindow, a deferred call
        // from another thread, or the application quitting.
        loop.exec();
        waiting_ = nullptr;
        return !ended_;
    }

    int fileDialog(const FileDialogRequest& q, std::string& path) override {
        QFileDialog dialog(activeWindow(), qs(q.title), qs(q.defaultDirectory));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // ReadOnly hides the dialog's controls for creating folders, so the operator may make a
        // directory only when allowMakeDirectory is set.
        dialog.setOption(QFileDialog::ReadOnly, !q.allowMakeDirectory);
        const bool saving = q.buttonLabel == VAL_SAVE_BUTTON;
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // With the save button a name that does not exist yet may be chosen; otherwise only an
        // existing file.
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QString types = qs(q.fileTypeList);
        // The semicolon list becomes one filter of space-separated patterns; for example,
        // "*.txt;*.csv" becomes "*.txt *.csv". An empty list becomes "*".
        types.replace(';', ' ');
        QStringList filters{types.isEmpty() ? QStringLiteral("*") : types};
        // Without restrictExtension a second "*" filter lets the operator pick files of any type.
        if (!q.restrictExtension && !types.isEmpty()) filters << QStringLiteral("*");
        dialog.setNameFilters(filters);
        // Only a plain name is preselected: "run1.log" is, "*.log" is not.
        if (!q.defaultFileSpec.empty() && q.defaultFileSpec.find_first_of("*?") == std::string::npos) {
            dialog.selectFile(qs(q.defaultFileSpec));
        }
        if (!runUntilAnswered(dialog, q.allowCancel) || dialog.selectedFiles().isEmpty()) {
            return VAL_NO_FILE_SELECTED;
        }
        const QString chosen = dialog.selectedFiles().first();
        path = chosen.toStdString();
        // The result tells an existing file from a new name by whether the chosen path exists at
        // the moment the dialog returns.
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
    // A dialog panel is a transient, modal window of its owner: the window manager keeps it
    // above the owner, and Qt holds the input of every other window while it is shown.
    static void attachTo(PanelWindow* w, PanelWindow* owner) {
        // No owner: the window is a top-level window of its own again and does not block the
        // others.
        if (owner == nullptr) {
            if (w->parentWidget() != nullptr) w->setParent(nullptr, Qt::Window);
            w->setWindowModality(Qt::NonModal);
            return;
        }
        // Qt::Dialog keeps it a separate window that belongs to the owner; ApplicationModal blocks
        // input to every other window while it is shown.
        if (w->parentWidget() != owner) w->setParent(owner, Qt::Dialog);
        w->setWindowModality(Qt::ApplicationModal);
    }

    // A dialog panel appears centred over its owner; a panel of its own keeps its place.
    static void placeOverOwner(PanelWindow* w, const PanelWindow* owner) {
        if (owner == nullptr) return;
        const QRect area = owner->frameGeometry();
        // Moves the window's top-left corner so that its centre lands on the owner's centre. For
        // example, an owner centred at (500, 400) and a 200 by 100 window give (400, 350).
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }

    // A dialog that may not be cancelled comes back until the operator chooses.
    bool runUntilAnswered(QFileDialog& dialog, bool allowCancel) {
        for (;;) {
            if (dialog.exec() == QDialog::Accepted) return true;
            // Checking ended_ ends the loop once the application quits, even when cancel is not
            // allowed.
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
    DrawOnlyFilter drawOnly_;
    QObject wakeContext_;  // receives the wake-ups of other threads
};

int showMessageBox(const char* title, const char* message, void*) {
    // Decodes both texts as UTF-8 and parents the box to the active window, so that it opens over
    // it; exec blocks until the operator closes it. The context argument is unused.
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return 0;
}

struct QtState {
    std::unique_ptr<QApplication> app;
    // Declared after app so that, when the static state is destroyed, the back-end goes first
    // while QApplication still exists.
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
    // Refuses when the display does not answer, because Qt ends the process when it cannot open
    // one.
    if (s.app || argc == nullptr || argv == nullptr || !UiQt_DisplayReachable(nullptr, 0)) return -1;
    s.app = std::make_unique<QApplication>(*argc, argv);
    s.backEnd = std::make_unique<QtBackEnd>();
    Ui_InstallBackEnd(s.backEnd.get());
    Ui_SetPopupHandler(&showMessageBox, nullptr);
    return 0;
}

extern "C" void UiQt_Stop(void) {
    QtState& s = state();
    if (!s.app) return;
    // The popup handler and the headless back-end are put back before the Qt back-end is
    // destroyed, so the layer never calls a deleted object. The back-end goes before the
    // QApplication because its destructor removes the event filter and deletes widgets.
    Ui_SetPopupHandler(nullptr, nullptr);
    Ui_InstallBackEnd(nullptr);
    s.backEnd.reset();
    s.app.reset();
}

namespace {

// Connects to a socket address within a few seconds; true when something listens there.
bool answers(const sockaddr* address, socklen_t length) {
    // Non-blocking, so that a host that never answers cannot hold the caller longer than the poll
    // below.
    const int fd = socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool connected = connect(fd, address, length) == 0;
    // A Unix socket usually connects at once. A TCP connect reports EINPROGRESS; then writability
    // within 3000 ms plus a zero SO_ERROR means it succeeded, and any other errno means it failed.
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = poll(&p, 1, 3000) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    close(fd);
    return connected;
}

bool unixSocketAnswers(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    // Rejects names that, with the leading zero byte, would not fit in sun_path together with a
    // terminator.
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is counted by length without a terminator; a filesystem path includes its
    // terminating zero. For example, "/tmp/.X11-unix/X0" (17 bytes) gives the sun_path offset + 1
    // + 17 when abstract.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return answers(reinterpret_cast<const sockaddr*>(&address), length);
}

// An X display "[host]:number[.screen]": its local socket, or port 6000 + number on the host.
bool xServerAnswers(const std::string& display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    // Takes the digits between the last colon and the following dot; for example, "host:10.0"
    // gives host "host" and number "10". Without a dot, find returns npos and substr runs to the
    // end.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // At most five digits, so the std::stoi below cannot overflow.
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix") {
        const std::string socketPath = "/tmp/.X11-unix/X" + number;
        // The abstract socket is tried before the filesystem socket of the same name.
        return unixSocketAnswers(socketPath, true) || unixSocketAnswers(socketPath, false);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // For example, display number 10 gives port "6010".
    const std::string port = std::to_string(6000 + std::stoi(number));
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool reached = false;
    // Tries each address that getaddrinfo returned until one answers.
    for (const addrinfo* a = found; a != nullptr && !reached; a = a->ai_next) reached = answers(a->ai_addr, a->ai_addrlen);
    freeaddrinfo(found);
    return reached;
}

bool waylandAnswers(const std::string& display) {
    // An absolute path is used as it stands; a bare name such as "wayland-0" is looked up in
    // XDG_RUNTIME_DIR, and fails when that is unset.
    if (!display.empty() && display[0] == '/') return unixSocketAnswers(display, false);
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    return runtimeDir != nullptr && unixSocketAnswers(std::string(runtimeDir) + "/" + display, false);
}

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

}  // namespace

extern "C" int UiQt_DisplayReachable(char* name, size_t size) {
    std::string display;
    bool reached = true;
    const std::string platform = environment("QT_QPA_PLATFORM");
    // rfind with position 0 tests whether the value starts with "xcb". Any other non-empty
    // platform is trusted without a probe and counts as reached.
    if (!platform.empty() && platform.rfind("xcb", 0) != 0) {
        display = "QT_QPA_PLATFORM=" + platform;  // a platform of Qt's own choosing
    } else if (!environment("DISPLAY").empty() || platform.rfind("xcb", 0) == 0) {
        display = "DISPLAY=" + environment("DISPLAY");
        reached = xServerAnswers(environment("DISPLAY"));
    } else if (!environment("WAYLAND_DISPLAY").empty()) {
        display = "WAYLAND_DISPLAY=" + environment("WAYLAND_DISPLAY");
        reached = waylandAnswers(environment("WAYLAND_DISPLAY"));
    } else {
        // With nothing set, display stays empty, so name receives an empty string.
        reached = false;
    }
    // snprintf cuts a long name at size - 1 bytes and always terminates it.
    if (name != nullptr && size > 0) std::snprintf(name, size, "%s", display.c_str());
    return reached ? 1 : 0;
}

extern "C" int UiQt_DisplayAvailable(void) {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && v[0] != '\0';
    };
    // Only looks at whether the variables are non-empty; nothing is probed, unlike
    // UiQt_DisplayReachable.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM") ? 1 : 0;
}
