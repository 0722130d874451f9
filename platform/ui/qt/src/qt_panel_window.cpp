/*
 * Builds and updates the Qt window of one panel and turns the operator's actions into the layer's
 * calls. The constructor creates one widget per control, plus a caption label for numeric, string
 * and ring controls, and keys both by control id. applyPanel and applyControl copy later changes
 * from the layer into the widgets with signals blocked. The operator's own edits go to
 * Ui_OperatorSetInt or Ui_OperatorSetText before the commit event. Every posted event or drop
 * calls the wake callback, so the back-end's waiting loop returns and delivers it.
 */
#include "qt_panel_window.hpp"

#include "station_ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

#include <climits>
#include <string>
#include <vector>

namespace station::ui::qt {
namespace {

constexpr int kLabelHeight = 18;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Splits 0xRRGGBB into its channels; for example, 0x336699 gives red 0x33, green 0x66 and blue
// 0x99.
QColor colour(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

bool hasOwnLabel(ControlKind kind) {
    // Command and switch controls show their label as their own text, and a text message shows its
    // text; the kinds listed here get a separate caption label.
    return kind == ControlKind::Numeric || kind == ControlKind::String || kind == ControlKind::Ring;
}

}  // namespace

PanelWindow::PanelWindow(const PanelView& panel, std::function<void()> wake)
    : handle_(panel.handle), wake_(std::move(wake)) {
    // Object names follow the numbers ("panel_<resourceId>", "control_<id>", "label_<id>"), so
    // that widgets can be found with findChild.
    setObjectName(QStringLiteral("panel_%1").arg(panel.resourceId));
    setFixedSize(panel.width, panel.height);
    // Without auto-fill the palette's Window colour set in applyPanel would not be painted.
    setAutoFillBackground(true);
    // Controls are created before applyPanel, so a panel that is visible at load shows them at
    // once.
    for (const ControlView& control : panel.controls) addControl(control);
    applyPanel(panel);
}

void PanelWindow::applyPanel(const PanelView& panel) {
    setWindowTitle(qs(panel.title));
    QPalette p = palette();
    p.setColor(QPalette::Window, colour(panel.backColor));
    setPalette(p);
    setAcceptDrops(panel.dropEnabled);
    if (panel.visible && !isVisible()) show();
    if (!panel.visible && isVisible()) hide();
}

void PanelWindow::addControl(const ControlView& control) {
    QWidget* widget = nullptr;
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::Command: {
            auto* button = new QPushButton(this);
            connect(button, &QPushButton::clicked, this, [this, id] { post(id, EVENT_COMMIT); });
            widget = button;
            break;
        }
        case ControlKind::Numeric: {
            auto* box = new QSpinBox(this);
            // Both bounds 0 mean no range, and the box then takes the full int range.
            const bool ranged = control.minimum != 0 || control.maximum != 0;
            box->setRange(ranged ? control.minimum : INT_MIN, ranged ? control.maximum : INT_MAX);
            // The value reaches the layer before the commit, so the callback of the commit reads
            // the operator's number.
            connect(box, &QSpinBox::editingFinished, this, [this, id, box] {
                Ui_OperatorSetInt(handle_, id, box->value());
                post(id, EVENT_COMMIT);
            });
            widget = box;
            break;
        }
        case ControlKind::String: {
            auto* edit = new QLineEdit(this);
            // textEdited fires only for the operator's typing, not for setText, so the layer's
            // text follows each keystroke without echoing the program's own updates; Return then
            // commits.
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                Ui_OperatorSetText(handle_, id, text.toStdString().c_str());
            });
            connect(edit, &QLineEdit::returnPressed, this, [this, id] { post(id, EVENT_COMMIT); });
            widget = edit;
            break;
        }
        case ControlKind::TextMessage: {
            // A text longer than its control's width goes on in the next line, not cut off.
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Switch: {
            auto* box = new QCheckBox(this);
            // clicked and activated are emitted for the operator's actions only, not when
            // applyControl sets the state.
            connect(box, &QCheckBox::clicked, this, [this, id](bool on) {
                Ui_OperatorSetInt(handle_, id, on ? 1 : 0);
                post(id, EVENT_COMMIT);
            });
            widget = box;
            break;
        }
        case ControlKind::Ring: {
            auto* ring = new QComboBox(this);
            for (const std::string& item : control.items) ring->addItem(qs(item));
            connect(ring, &QComboBox::activated, this, [this, id](int index) {
                Ui_OperatorSetInt(handle_, id, index);
                post(id, EVENT_COMMIT);
            });
            widget = ring;
            break;
        }
    }
    widget->setObjectName(QStringLiteral("control_%1").arg(id));
    widget->setGeometry(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
    // The window watches every control, so that its eventFilter sees the control's double clicks.
    widget->installEventFilter(this);
    controls_[id] = widget;
    if (hasOwnLabel(control.kind)) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("label_%1").arg(id));
        // The caption sits kLabelHeight pixels above the control and is 80 pixels wider, so a
        // label longer than the control still fits.
        label->setGeometry(control.rect.left, control.rect.top - kLabelHeight, control.rect.width + 80,
                           kLabelHeight);
        labels_[id] = label;
    }
    applyControl(control);
}

void PanelWindow::applyControl(const ControlView& control) {
    const auto it = controls_.find(control.id);
    if (it == controls_.end()) return;
    QWidget* widget = it->second;
    // Blocks the widget's signals while the layer's values are applied, so these updates are not
    // reported back as the operator's actions.
    const QSignalBlocker quiet(widget);
    widget->setEnabled(!control.dimmed);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(qs(control.label));
    } else if (auto* box = qobject_cast<QSpinBox*>(widget)) {
        box->setValue(control.intValue);
        box->setReadOnly(control.indicator);
        box->setButtonSymbols(control.indicator ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText would move the cursor to the end and clear the undo history, so it runs only
        // when the text really differs.
        if (edit->text() != qs(control.text)) edit->setText(qs(control.text));
        edit->setReadOnly(control.indicator);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setText(qs(control.label));
        check->setChecked(control.intValue != 0);
    } else if (auto* ring = qobject_cast<QComboBox*>(widget)) {
        ring->setCurrentIndex(control.intValue);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qs(control.text));
    }
    if (const auto l = labels_.find(control.id); l != labels_.end()) {
        static_cast<QLabel*>(l->second)->setText(qs(control.label));
    }
}

void PanelWindow::post(int control, int event) {
    Ui_PostEvent(handle_, control, event);
    wake_();
}

void PanelWindow::closeEvent(QCloseEvent* event) {
    // The program decides what closing means: the panel callback receives the event.
    event->ignore();
    // The window stays open; control 0 marks a panel event rather than a control event.
    post(0, EVENT_CLOSE);
}

void PanelWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only data that carries URLs is accepted, and setAcceptDrops in applyPanel decides whether
    // drops reach this window at all.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PanelWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        // Only local files count; remote URLs are skipped, and a drop with no local file is
        // neither accepted nor posted.
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    }
    if (paths.empty()) return;
    std::vector<const char*> list;
    for (const std::string& p : paths) list.push_back(p.c_str());
    // The pointers point into paths, which stays alive until the call returns.
    Ui_PostFilesDropped(handle_, list.data(), static_cast<int>(list.size()));
    event->acceptProposedAction();
    wake_();
}

bool PanelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const auto& [id, widget] : controls_) {
            // A dimmed control posts nothing. The event is not consumed, so the widget still
            // handles the double click itself.
            if (widget == watched && widget->isEnabled()) post(id, EVENT_LEFT_DOUBLE_CLICK);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace station::ui::qt
