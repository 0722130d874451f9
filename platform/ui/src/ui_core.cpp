/*
 * Implements the C calls of the user-interface layer on one shared Core. Panels are read from
 * panel files, and their callbacks are bound by registered name at load time. The Ui_Post calls
 * put operator events on Core.events, while PostDeferredCall queues calls from any thread under
 * the DeferredCalls lock; nextEvent moves those calls behind the waiting events each time it takes
 * one. RunUserInterface and GetUserEvent pull events through nextEvent, which asks the back-end
 * for more (the headless one when none is installed), and dispatch runs the bound callback. The
 * setters announce their changes to the back-end; the Ui_Operator calls change values without
 * announcing them.
 */
#include "ui_core.hpp"

#include "panel_file.hpp"
#include "util_paths.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace station::ui {

// Built on first use and kept for the rest of the program.
Core& core() {
    static Core state;
    return state;
}

// Until Ui_InstallBackEnd gives a non-null back-end, every call goes to the headless one.
BackEnd& backEnd() {
    Core& c = core();
    return c.backEnd != nullptr ? *c.backEnd : headlessBackEnd();
}

// Gives null for an unknown or discarded handle. std::map keeps the pointer valid until that panel
// is erased.
Panel* findPanel(int handle) {
    auto& panels = core().panels;
    const auto it = panels.find(handle);
    return it == panels.end() ? nullptr : &it->second;
}

// Searches linearly by id; if ids repeat, the first match wins.
ControlView* findControl(Panel& panel, int control) {
    auto& controls = panel.view.controls;
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const ControlView& v) { return v.id == control; });
    return it == controls.end() ? nullptr : &*it;
}

DeferredCalls& deferredCalls() {
    static DeferredCalls calls;
    return calls;
}

// Discards one at a time through DiscardPanel so the back-end hears of each panel. The loop
// restarts at begin() because each erase invalidates the iterator.
void discardAllPanels() {
    Core& c = core();
    while (!c.panels.empty()) DiscardPanel(c.panels.begin()->first);
}

// A panel is blocked when some visible panel that has an owner was displayed after it. Example:
// main is displayed with order 1 and owner 0, then a dialog with order 2 and owner main, so main
// is blocked. The dialog itself is not blocked, because its own order is not greater than itself.
// An unknown panel is never blocked, so its events are queued and then dropped in dispatch.
bool blockedByDialog(int panel) {
    const Panel* p = findPanel(panel);
    if (p == nullptr) return false;
    for (const auto& [handle, other] : core().panels) {
        // A panel displayed while nothing else was visible has owner 0. It counts as no dialog, so
        // it blocks nothing.
        if (other.view.visible && other.view.owner != 0 && other.displayOrder > p->displayOrder) return true;
    }
    return false;
}

namespace {

// Texts are kept to UI_MAX_TEXT_LEN - 1 bytes without splitting a UTF-8 character.
std::string boundedText(const char* text) {
    // A null text counts as empty. A string shorter than UI_MAX_TEXT_LEN still fits with its
    // terminator.
    std::string s = text != nullptr ? text : "";
    if (s.size() < UI_MAX_TEXT_LEN) return s;
    size_t cut = UI_MAX_TEXT_LEN - 1;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
    return s;
}

// Writes at most UI_MAX_TEXT_LEN bytes including the terminator, so the caller's buffer must hold
// that many. Longer texts are truncated by snprintf.
void copyOut(const std::string& text, void* value) {
    std::snprintf(static_cast<char*>(value), UI_MAX_TEXT_LEN, "%s", text.c_str());
}

// These kinds keep their value in intValue; the kinds in holdsText keep it in text. Any other kind
// has no value for the Get/SetCtrlVal calls.
bool holdsInt(ControlKind kind) {
    return kind == ControlKind::Numeric || kind == ControlKind::Switch || kind == ControlKind::Ring;
}

bool holdsText(ControlKind kind) {
    return kind == ControlKind::String || kind == ControlKind::TextMessage;
}

// Keeps what follows the last '/'. A name without a slash comes back whole.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name containing '/' is used as given. Otherwise it is joined to panelDir, or, when panelDir is
// empty, to the project directory. If GetProjectDir fails, the bare name is opened relative to the
// working directory. Example: "demo.uir" with panelDir "/ui" gives "/ui/demo.uir".
std::string resolvePanelPath(const char* fileName) {
    if (std::strchr(fileName, '/') != nullptr) return fileName;
    std::string dir = core().panelDir;
    if (dir.empty()) {
        char programDir[UTIL_MAX_PATHNAME_LEN];
        if (GetProjectDir(programDir, sizeof programDir) != 0) return fileName;
        dir = programDir;
    }
    return dir + "/" + fileName;
}

void runControlCallback(Panel& panel, const Event& e) {
    const ControlView* control = findControl(panel, e.control);
    if (control == nullptr || control->dimmed) return;
    // The control's position in view.controls also indexes controlCallbacks, because LoadPanel
    // fills both vectors together.
    const size_t index = static_cast<size_t>(control - panel.view.controls.data());
    const CtrlCallbackPtr callback = panel.controlCallbacks[index];
    // Callback data is null and both event data words are 0.
    if (callback != nullptr) callback(e.panel, e.control, e.event, nullptr, 0, 0);
}

// A files-dropped event reaches the panel callback only after EnableDragAndDrop. The paths arrive
// in eventData1 as a null-terminated array of C strings, and both the array and the strings live
// only for the duration of the call.
void runPanelCallback(Panel& panel, const Event& e) {
    const PanelCallbackPtr callback = panel.callback;
    if (callback == nullptr) return;
    if (e.event == EVENT_FILESDROPPED) {
        if (!panel.view.dropEnabled) return;
        std::vector<const char*> list;
        for (const std::string& p : e.paths) list.push_back(p.c_str());
        list.push_back(nullptr);
        callback(e.panel, e.event, nullptr, reinterpret_cast<intptr_t>(list.data()), 0);
        return;
    }
    callback(e.panel, e.event, nullptr, 0, 0);
}

// Runs the event's callback. Returns true when it was a commit that reached a live control.
bool dispatch(const Event& e) {
    // A deferred call runs on the loop's thread and never counts as a commit.
    if (e.call != nullptr) {
        e.call(e.callData);
        return false;
    }
    Panel* panel = findPanel(e.panel);
    if (panel == nullptr) return false;
    // Only commits, double clicks, closes and drops run callbacks; other event codes are taken and
    // dropped. A commit to a live, undimmed control returns true even when that control has no
    // callback.
    switch (e.event) {
        case EVENT_COMMIT:
        case EVENT_LEFT_DOUBLE_CLICK: {
            const ControlView* control = findControl(*panel, e.control);
            if (control == nullptr || control->dimmed) return false;
            runControlCallback(*panel, e);
            return e.event == EVENT_COMMIT;
        }
        case EVENT_CLOSE:
        case EVENT_FILESDROPPED:
            runPanelCallback(*panel, e);
            return false;
        default:
            return false;
    }
}

// Moves the deferred calls posted so far behind the waiting events.
void takeDeferredCalls() {
    // Held because PostDeferredCall pushes from any thread. Core.events itself is touched only
    // outside this lock.
    DeferredCalls& d = deferredCalls();
    const std::lock_guard lock(d.mutex);
    for (Event& e : d.posted) core().events.push_back(std::move(e));
    d.posted.clear();
}

// Takes the next event, asking the back-end for one when none is waiting.
bool nextEvent(bool wait, Event& out) {
    // A pending quit stops the take before anything is dequeued. Deferred calls are taken before
    // the first wait and after each wait. The loop gives up when the back-end reports no more to
    // come, or after a single try when not waiting.
    Core& c = core();
    if (c.quitPending) return false;
    takeDeferredCalls();
    while (c.events.empty()) {
        const bool more = backEnd().waitForEvent(wait);
        // A quit set during the wait ends the take, leaving queued events for a later loop.
        if (c.quitPending) return false;
        takeDeferredCalls();
        if (!c.events.empty()) break;
        if (!more || !wait) return false;
    }
    out = std::move(c.events.front());
    c.events.pop_front();
    return true;
}

void announcePanel(const Panel& panel) { backEnd().panelChanged(panel.view); }

}  // namespace
}  // namespace station::ui

using namespace station::ui;

extern "C" {

// The back-end is stored twice: under the lock, for PostDeferredCall's wake from other threads,
// and in Core, for the loop. Panels loaded before the install are then announced to the new
// back-end as loaded.
void Ui_InstallBackEnd(UiBackEnd* newBackEnd) {
    {
        DeferredCalls& d = deferredCalls();
        const std::lock_guard lock(d.mutex);
        d.backEnd = newBackEnd;
    }
    core().backEnd = newBackEnd;
    for (const auto& [handle, panel] : core().panels) backEnd().panelLoaded(panel.view);
}

// A second registration under the same name replaces the first. Names resolve only in LoadPanel,
// so panels loaded earlier keep their old callback.
int Ui_RegisterCtrlCallback(const char* name, CtrlCallbackPtr function) {
    if (name == nullptr || name[0] == '\0' || function == nullptr) return UI_ERR_PARAMETER;
    core().controlCallbacks[name] = function;
    return 0;
}

int Ui_RegisterPanelCallback(const char* name, PanelCallbackPtr function) {
    if (name == nullptr || name[0] == '\0' || function == nullptr) return UI_ERR_PARAMETER;
    core().panelCallbacks[name] = function;
    return 0;
}

// Null or empty sends later loads back to the project directory.
void Ui_SetPanelDir(const char* dir) { core().panelDir = dir != nullptr ? dir : ""; }

// Reads the whole file, parses it, and takes the first panel whose resourceId matches. A missing
// file gives UI_ERR_FILE, a parse error gives UI_ERR_FORMAT with the reason on stderr, and an
// absent resource gives UI_ERR_NO_SUCH_RESOURCE. An unregistered callback name gives
// UI_ERR_CALLBACK before any handle is taken, so a failed load leaves no panel behind.
int LoadPanel(int /*parentPanel*/, const char* fileName, int resourceId) {
    if (fileName == nullptr || fileName[0] == '\0') return UI_ERR_PARAMETER;
    const std::string path = resolvePanelPath(fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) return UI_ERR_FILE;
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto file = parsePanelFile(text.str(), error);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return UI_ERR_FORMAT;
    }
    const auto resource = std::find_if(file->panels.begin(), file->panels.end(),
                                       [&](const PanelResource& p) { return p.resourceId == resourceId; });
    if (resource == file->panels.end()) return UI_ERR_NO_SUCH_RESOURCE;

    Core& c = core();
    Panel panel;
    // The base name is kept so that events of the headless script can name the panel, for example
    // "demo.uir".
    panel.fileName = baseName(path);
    panel.view.resourceId = resourceId;
    panel.view.title = resource->title;
    panel.view.width = resource->width;
    panel.view.height = resource->height;
    panel.view.backColor = resource->backColor;
    if (!resource->callback.empty()) {
        const auto it = c.panelCallbacks.find(resource->callback);
        if (it == c.panelCallbacks.end()) {
            std::fprintf(stderr, "%s: panel %d: callback %s is not registered\n", path.c_str(),
                         resourceId, resource->callback.c_str());
            return UI_ERR_CALLBACK;
        }
        panel.callback = it->second;
    }
    for (const ControlResource& control : resource->controls) {
        CtrlCallbackPtr callback = nullptr;
        if (!control.callback.empty()) {
            const auto it = c.controlCallbacks.find(control.callback);
            if (it == c.controlCallbacks.end()) {
                std::fprintf(stderr, "%s: panel %d control %d: callback %s is not registered\n",
                             path.c_str(), resourceId, control.view.id, control.callback.c_str());
                return UI_ERR_CALLBACK;
            }
            callback = it->second;
        }
        // Both pushes happen together so that index i of controlCallbacks belongs to control i.
        panel.view.controls.push_back(control.view);
        panel.controlCallbacks.push_back(callback);
    }
    // Handles count up from 1 and are not reused while the program runs.
    const int handle = c.nextHandle++;
    panel.view.handle = handle;
    const auto [it, inserted] = c.panels.emplace(handle, std::move(panel));
    backEnd().panelLoaded(it->second.view);
    return handle;
}

// On first display of a hidden panel, its owner becomes the visible panel displayed last (0 if
// none is visible), and it gets a new displayOrder. Displaying a panel that is already visible
// keeps its owner and order but announces it again. Example: main is shown with order 1 and owner
// 0; a second panel is then shown with order 2 and owner main, so main's events are refused.
int DisplayPanel(int panel) {
    Core& c = core();
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    if (!p->view.visible) {
        // Displayed while others are visible: a dialog over the one displayed last.
        const Panel* top = nullptr;
        for (const auto& [handle, other] : c.panels) {
            if (other.view.visible && (top == nullptr || other.displayOrder > top->displayOrder)) top = &other;
        }
        p->view.owner = top != nullptr ? top->view.handle : 0;
        p->displayOrder = ++c.displayCount;
    }
    p->view.visible = true;
    announcePanel(*p);
    return 0;
}

int HidePanel(int panel) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    // Owner and order stay, but a hidden panel blocks nothing because blockedByDialog looks only
    // at visible ones. Displaying it again recomputes both.
    p->view.visible = false;
    announcePanel(*p);
    return 0;
}

int DiscardPanel(int panel) {
    Core& c = core();
    // erase returns the count removed, so 0 means no such panel. Pointers to the panel dangle
    // afterwards.
    if (c.panels.erase(panel) == 0) return UI_ERR_PANEL;
    backEnd().panelDiscarded(panel);
    return 0;
}

int SetActivePanel(int panel) {
    if (findPanel(panel) == nullptr) return UI_ERR_PANEL;
    backEnd().setActivePanel(panel);
    return 0;
}

// Reads one variadic argument whose type follows the control's kind: int for Numeric, Switch and
// Ring, const char* for String and TextMessage. The kind is checked before va_start, so a control
// of another kind reads nothing.
int SetCtrlVal(int panel, int control, ...) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    ControlView* v = findControl(*p, control);
    if (v == nullptr) return UI_ERR_CONTROL;
    if (!holdsInt(v->kind) && !holdsText(v->kind)) return UI_ERR_TYPE;
    va_list args;
    va_start(args, control);
    if (holdsInt(v->kind)) {
        const int value = va_arg(args, int);
        // A switch stores 0 or 1. For example, 5 becomes 1.
        v->intValue = v->kind == ControlKind::Switch ? (value != 0) : value;
    } else {
        v->text = boundedText(va_arg(args, const char*));
    }
    va_end(args);
    backEnd().controlChanged(panel, *v);
    return 0;
}

// value must point at an int or at a buffer of UI_MAX_TEXT_LEN chars, depending on the control's
// kind.
int GetCtrlVal(int panel, int control, void* value) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    const ControlView* v = findControl(*p, control);
    if (v == nullptr) return UI_ERR_CONTROL;
    if (value == nullptr) return UI_ERR_PARAMETER;
    if (holdsInt(v->kind)) {
        *static_cast<int*>(value) = v->intValue;
    } else if (holdsText(v->kind)) {
        copyOut(v->text, value);
    } else {
        return UI_ERR_TYPE;
    }
    return 0;
}

// ATTR_DIMMED takes an int and ATTR_LABEL_TEXT takes a const char*. An unknown attribute reads no
// argument and is not announced.
int SetCtrlAttribute(int panel, int control, int attribute, ...) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    ControlView* v = findControl(*p, control);
    if (v == nullptr) return UI_ERR_CONTROL;
    va_list args;
    va_start(args, attribute);
    int result = 0;
    if (attribute == ATTR_DIMMED) {
        v->dimmed = va_arg(args, int) != 0;
    } else if (attribute == ATTR_LABEL_TEXT) {
        v->label = boundedText(va_arg(args, const char*));
    } else {
        result = UI_ERR_ATTRIBUTE;
    }
    va_end(args);
    if (result == 0) backEnd().controlChanged(panel, *v);
    return result;
}

int GetCtrlAttribute(int panel, int control, int attribute, void* value) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    const ControlView* v = findControl(*p, control);
    if (v == nullptr) return UI_ERR_CONTROL;
    if (value == nullptr) return UI_ERR_PARAMETER;
    if (attribute == ATTR_DIMMED) {
        *static_cast<int*>(value) = v->dimmed ? 1 : 0;
    } else if (attribute == ATTR_LABEL_TEXT) {
        copyOut(v->label, value);
    } else {
        return UI_ERR_ATTRIBUTE;
    }
    return 0;
}

int SetPanelAttribute(int panel, int attribute, ...) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    va_list args;
    va_start(args, attribute);
    int result = 0;
    if (attribute == ATTR_TITLE) {
        p->view.title = boundedText(va_arg(args, const char*));
    } else if (attribute == ATTR_BACKCOLOR) {
        // Keeps 24 bits of colour. For example, 0x12D4D0C8 becomes 0xD4D0C8.
        p->view.backColor = va_arg(args, int) & 0xFFFFFF;
    } else {
        result = UI_ERR_ATTRIBUTE;
    }
    va_end(args);
    if (result == 0) announcePanel(*p);
    return result;
}

// ATTR_VISIBLE can be read here, but SetPanelAttribute does not accept it.
int GetPanelAttribute(int panel, int attribute, void* value) {
    const Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    if (value == nullptr) return UI_ERR_PARAMETER;
    switch (attribute) {
        case ATTR_TITLE: copyOut(p->view.title, value); return 0;
        case ATTR_BACKCOLOR: *static_cast<int*>(value) = p->view.backColor; return 0;
        case ATTR_VISIBLE: *static_cast<int*>(value) = p->view.visible ? 1 : 0; return 0;
        default: return UI_ERR_ATTRIBUTE;
    }
}

int EnableDragAndDrop(int panel) {
    Panel* p = findPanel(panel);
    if (p == nullptr) return UI_ERR_PANEL;
    // Nothing here turns drops off again.
    p->view.dropEnabled = true;
    announcePanel(*p);
    return 0;
}

int ProcessDrawEvents(void) {
    backEnd().processDrawEvents();
    return 0;
}

// Runs events until a quit or until no more can come. It returns the quit code, or 0, and clears
// the quit so the next loop starts fresh. A callback may call RunUserInterface again; the inner
// loop shares the same queue, and a quit ends only that innermost loop.
int RunUserInterface(void) {
    Core& c = core();
    Event e;
    while (!c.quitPending && nextEvent(true, e)) dispatch(e);
    const int code = c.quitPending ? c.quitCode : 0;
    c.quitPending = false;
    c.quitCode = 0;
    return code;
}

// Only sets the flag. The loop sees it before taking its next event, and events still queued stay
// for a later loop.
int QuitUserInterface(int returnCode) {
    Core& c = core();
    c.quitPending = true;
    c.quitCode = returnCode;
    return 0;
}

// Runs the callbacks of events until a commit reaches a live control, then returns EVENT_COMMIT
// with that commit's panel and control. Double clicks, closes, drops and deferred calls are
// handled on the way. It gives EVENT_NONE when nothing more comes or a quit is pending, and it
// leaves the quit for the loop around it.
int GetUserEvent(int wait, int* panel, int* control) {
    Event e;
    while (nextEvent(wait != 0, e)) {
        if (dispatch(e)) {
            if (panel != nullptr) *panel = e.panel;
            if (control != nullptr) *control = e.control;
            return EVENT_COMMIT;
        }
    }
    return EVENT_NONE;
}

// Null strings become empty. Only the two selection results pass through; any other result gives
// VAL_NO_FILE_SELECTED with an empty path.
int FileSelectPopup(const char* defaultDirectory, const char* defaultFileSpec,
                    const char* fileTypeList, const char* title, int buttonLabel,
                    int restrictDirectory, int restrictExtension, int allowCancel,
                    int allowMakeDirectory, char* pathName, size_t pathSize) {
    if (pathName == nullptr || pathSize == 0) return UI_ERR_PARAMETER;
    FileDialogRequest request;
    request.defaultDirectory = defaultDirectory != nullptr ? defaultDirectory : "";
    request.defaultFileSpec = defaultFileSpec != nullptr ? defaultFileSpec : "";
    request.fileTypeList = fileTypeList != nullptr ? fileTypeList : "";
    request.title = title != nullptr ? title : "";
    request.buttonLabel = buttonLabel;
    request.restrictDirectory = restrictDirectory != 0;
    request.restrictExtension = restrictExtension != 0;
    request.allowCancel = allowCancel != 0;
    request.allowMakeDirectory = allowMakeDirectory != 0;
    std::string path;
    int result = backEnd().fileDialog(request, path);
    if (result != VAL_EXISTING_FILE_SELECTED && result != VAL_NEW_FILE_SELECTED) {
        result = VAL_NO_FILE_SELECTED;
        path.clear();
    }
    // The path needs room for its terminator. For example, a 34-character path with pathSize 8
    // gives "".
    if (path.size() >= pathSize) {  // a path that does not fit is no path
        result = VAL_NO_FILE_SELECTED;
        path.clear();
    }
    // Always written, so the buffer never keeps what the caller had in it.
    std::snprintf(pathName, pathSize, "%s", path.c_str());
    return result;
}

int DirSelectPopup(const char* defaultDirectory, const char* title, int allowCancel,
                   int allowMakeDirectory, char* pathName, size_t pathSize) {
    if (pathName == nullptr || pathSize == 0) return UI_ERR_PARAMETER;
    DirDialogRequest request;
    request.defaultDirectory = defaultDirectory != nullptr ? defaultDirectory : "";
    request.title = title != nullptr ? title : "";
    request.allowCancel = allowCancel != 0;
    request.allowMakeDirectory = allowMakeDirectory != 0;
    std::string path;
    int result = backEnd().dirDialog(request, path);
    // As in FileSelectPopup, any other answer or a path without room for its terminator comes back
    // as no directory and "".
    if (result != VAL_DIRECTORY_SELECTED || path.size() >= pathSize) {
        result = VAL_NO_DIRECTORY_SELECTED;
        path.clear();
    }
    std::snprintf(pathName, pathSize, "%s", path.c_str());
    return result;
}

// Callable from any thread, because it touches only DeferredCalls under its mutex. It takes the
// back-end to wake from there, not from Core. The call runs on the loop's thread at the next take,
// in posting order, behind the events already queued.
int PostDeferredCall(DeferredCallbackPtr function, void* callbackData) {
    if (function == nullptr) return UI_ERR_PARAMETER;
    DeferredCalls& d = deferredCalls();
    const std::lock_guard lock(d.mutex);
    Event e;
    e.call = function;
    e.callData = callbackData;
    d.posted.push_back(std::move(e));
    (d.backEnd != nullptr ? *d.backEnd : headlessBackEnd()).wakeFromAnyThread();
    return 0;
}

void Ui_PostEvent(int panel, int control, int event) {
    // Events for a panel under a dialog are refused without a trace here.
    if (blockedByDialog(panel)) return;
    Event e;
    e.panel = panel;
    e.control = control;
    e.event = event;
    core().events.push_back(std::move(e));
}

// Null entries are skipped, and a null list or a count of 0 or less gives none. A list left empty
// is not queued. Drops on a panel that does not accept them are queued and dropped in
// runPanelCallback.
void Ui_PostFilesDropped(int panel, const char* const* paths, int count) {
    if (blockedByDialog(panel)) return;
    Event e;
    e.panel = panel;
    e.event = EVENT_FILESDROPPED;
    for (int i = 0; paths != nullptr && i < count; ++i) {
        if (paths[i] != nullptr) e.paths.emplace_back(paths[i]);
    }
    if (!e.paths.empty()) core().events.push_back(std::move(e));
}

// Sets a value as the operator typed it, before the matching commit is posted, with no
// announcement and no error. A control of another kind is left alone, and a switch is stored as 0
// or 1.
void Ui_OperatorSetInt(int panel, int control, int value) {
    Panel* p = findPanel(panel);
    ControlView* v = p != nullptr ? findControl(*p, control) : nullptr;
    if (v != nullptr && holdsInt(v->kind)) {
        v->intValue = v->kind == ControlKind::Switch ? (value != 0) : value;
    }
}

void Ui_OperatorSetText(int panel, int control, const char* text) {
    Panel* p = findPanel(panel);
    ControlView* v = p != nullptr ? findControl(*p, control) : nullptr;
    if (v != nullptr && holdsText(v->kind)) v->text = boundedText(text);
}

}  // extern "C"
