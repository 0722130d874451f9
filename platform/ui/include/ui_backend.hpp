#ifndef UI_BACKEND_HPP
#define UI_BACKEND_HPP

// The interface between the user-interface layer and a back-end that shows its panels.
// The layer owns panels, controls and values; it tells the back-end what changed, and the
// back-end hands the operator's actions back through Ui_PostEvent and Ui_PostFilesDropped.
// The layer never calls a callback from inside a back-end call other than waitForEvent's
// caller, so a back-end may destroy its windows whenever it is told to.

#include "ui_backend.h"

#include <string>
#include <vector>

namespace station::ui {

enum class ControlKind { Command, Numeric, String, TextMessage, Switch, Ring };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct ControlView {
    int id = 0;
    ControlKind kind = ControlKind::Command;
    std::string label;
    Rect rect;
    bool indicator = false;          // shows a value the operator cannot edit
    int minimum = 0, maximum = 0;    // numeric range; both 0: no range
    std::vector<std::string> items;  // ring entries; the value is the index
    int intValue = 0;
    std::string text;
    bool dimmed = false;
};

struct PanelView {
    int handle = 0;
    int resourceId = 0;
    std::string title;
    int width = 0, height = 0;
    int backColor = 0;  // 0xRRGGBB
    bool visible = false;
    // The panel it was displayed over (0: a window of its own). Such a panel is a dialog: its
    // window stays above the owner's and holds the input until it is hidden or discarded.
    int owner = 0;
    bool dropEnabled = false;
    std::vector<ControlView> controls;
};

struct FileDialogRequest {
    std::string defaultDirectory, defaultFileSpec, fileTypeList, title;
    int buttonLabel = 0;
    bool restrictDirectory = false, restrictExtension = false, allowCancel = true,
         allowMakeDirectory = false;
};

struct DirDialogRequest {
    std::string defaultDirectory, title;
    bool allowCancel = true, allowMakeDirectory = false;
};

}  // namespace station::ui

struct UiBackEnd {
    using PanelView = station::ui::PanelView;
    using ControlView = station::ui::ControlView;
    using FileDialogRequest = station::ui::FileDialogRequest;
    using DirDialogRequest = station::ui::DirDialogRequest;

    virtual ~UiBackEnd() = default;
    virtual void panelLoaded(const PanelView& panel) = 0;
    virtual void panelDiscarded(int panel) = 0;
    // Title, colour, visibility or drop acceptance changed.
    virtual void panelChanged(const PanelView& panel) = 0;
    virtual void controlChanged(int panel, const ControlView& control) = 0;
    virtual void setActivePanel(int panel) = 0;
    virtual void processDrawEvents() = 0;
    // Gives the operator the chance to act. With wait, blocks until at least one event was
    // posted. Returns false when no event can come any more.
    virtual bool waitForEvent(bool wait) = 0;
    // Ends a wait of waitForEvent soon; called from any thread when a deferred call was posted.
    virtual void wakeFromAnyThread() = 0;
    // Dialog results as FileSelectPopup and DirSelectPopup return them; path receives the choice.
    virtual int fileDialog(const FileDialogRequest& request, std::string& path) = 0;
    virtual int dirDialog(const DirDialogRequest& request, std::string& path) = 0;
};

namespace station::ui {
using BackEnd = ::UiBackEnd;
}  // namespace station::ui

#endif
