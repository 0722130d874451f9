#ifndef UI_QT_PANEL_WINDOW_HPP
#define UI_QT_PANEL_WINDOW_HPP

// One panel as a top-level window: its controls as child widgets at their places. The
// operator's actions are posted to the user-interface layer; wake is called after each.

#include "ui_backend.hpp"

#include <QWidget>

#include <functional>
#include <map>

namespace station::ui::qt {

class PanelWindow : public QWidget {
public:
    PanelWindow(const PanelView& panel, std::function<void()> wake);
    void applyPanel(const PanelView& panel);
    void applyControl(const ControlView& control);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addControl(const ControlView& control);
    void post(int control, int event);

    int handle_;
    std::function<void()> wake_;
    std::map<int, QWidget*> controls_;
    std::map<int, QWidget*> labels_;
};

}  // namespace station::ui::qt

#endif
