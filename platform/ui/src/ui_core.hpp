#ifndef UI_CORE_HPP
#define UI_CORE_HPP

// State of the user-interface layer, shared by its C calls and the headless back-end.

#include "station_ui.h"
#include "ui_backend.hpp"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace station::ui {

struct Panel {
    PanelView view;
    std::string fileName;  // without folder, as events of the headless script name it
    PanelCallbackPtr callback = nullptr;
    std::vector<CtrlCallbackPtr> controlCallbacks;  // parallel to view.controls
    unsigned displayOrder = 0;  // when it was last displayed: later panels lie above it
};

struct Event {
    int panel = 0;
    int control = 0;
    int event = EVENT_NONE;
    std::vector<std::string> paths;
    DeferredCallbackPtr call = nullptr;  // a deferred call in place of an operator's event
    void* callData = nullptr;
};

// Deferred calls posted from any thread, and the back-end they wake, under one lock.
struct DeferredCalls {
    std::mutex mutex;
    std::vector<Event> posted;
    BackEnd* backEnd = nullptr;  // null: the headless one
};

struct Core {
    std::map<int, Panel> panels;
    int nextHandle = 1;
    std::map<std::string, CtrlCallbackPtr, std::less<>> controlCallbacks;
    std::map<std::string, PanelCallbackPtr, std::less<>> panelCallbacks;
    std::deque<Event> events;
    bool quitPending = false;
    int quitCode = 0;
    std::string panelDir;
    BackEnd* backEnd = nullptr;  // null: the headless one
    unsigned displayCount = 0;
};

Core& core();
DeferredCalls& deferredCalls();
BackEnd& backEnd();
BackEnd& headlessBackEnd();
Panel* findPanel(int handle);
ControlView* findControl(Panel& panel, int control);
void discardAllPanels();
// True when a dialog panel lies above the panel: the operator's events for it are refused.
bool blockedByDialog(int panel);

}  // namespace station::ui

#endif
