/*
 * Serves tests as a back end without windows: C functions queue scripted operator steps and the
 * answers that file and directory dialogs will give, and the event loop takes one step each time
 * it waits. A step names its panel by file and resource id and is resolved to a handle only when
 * it is delivered; it then becomes an operator event posted into the core, or it is recorded as
 * ignored with a reason. Shown panels, dialogs, popups and ignored steps are kept in one list that
 * tests read by index. All state sits in one function-local instance; UiHeadless_Start clears it
 * together with the core's events, deferred calls and quit state.
 */
#include "ui_headless.h"

#include "ui_core.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <optional>
#include <set>

namespace station::ui {
namespace {

// A step lacking a panel is ignored, not failed, since the panel is looked up only when the step
// is delivered; intValue and text are set into the control before the event is posted.
struct ScriptedEvent {
    std::string panelFile;
    int resourceId = 0;
    int control = 0;
    int event = EVENT_NONE;
    std::optional<int> intValue;
    std::optional<std::string> text;
    std::vector<std::string> paths;
};

// One step of the script: an operator's event, a test's call when function is set, or a wait
// for a deferred call.
struct ScriptedStep {
    ScriptedEvent event;
    void (*function)(void*) = nullptr;
    void* context = nullptr;
    // When set, the loop waits for another thread's deferred call instead of posting an event.
    bool waitForDeferredCall = false;
};

// How long a scripted wait lets another thread take to post its deferred call.
constexpr std::chrono::seconds kDeferredCallWait{20};

// The result a dialog returns and the path it hands back.
struct Answer {
    int result = 0;
    std::string path;
};

// snprintf cuts text to N - 1 characters and always ends it, so the fixed arrays of a record never
// overflow.
template <size_t N>
void copyText(char (&out)[N], const std::string& text) {
    std::snprintf(out, N, "%s", text.c_str());
}

class HeadlessBackEnd final : public BackEnd {
public:
    // Clears the script, answers and records, and forgets which panels were visible so the next
    // show is recorded again.
    void reset() {
        script_.clear();
        fileAnswers_.clear();
        dirAnswers_.clear();
        shown_.clear();
        visible_.clear();
    }

    void panelLoaded(const PanelView&) override {}
    void panelDiscarded(int panel) override { visible_.erase(panel); }
    // A panel is recorded only when it turns visible: visible_ turns later changes of a shown
    // panel into no-ops, and hiding erases it. Show, retitle, hide, show gives two records.
    void panelChanged(const PanelView& panel) override {
        if (!panel.visible) {
            visible_.erase(panel.handle);
            return;
        }
        if (!visible_.insert(panel.handle).second) return;
        UiShownRecord r{};
        r.kind = UI_SHOWN_PANEL;
        r.panel = panel.handle;
        r.resourceId = panel.resourceId;
        copyText(r.title, panel.title);
        shown_.push_back(r);
    }
    void controlChanged(int, const ControlView&) override {}
    void setActivePanel(int) override {}

    // A close that stands next in the script arrives while the program draws, as a window
    // system delivers it then; the other steps wait for an event loop.
    void processDrawEvents() override {
        // Only a close step at the head of the script, whose panel is loaded now, is taken here;
        // every other step waits for waitForEvent.
        if (script_.empty()) return;
        const ScriptedStep& next = script_.front();
        if (next.function != nullptr || next.waitForDeferredCall || next.event.event != EVENT_CLOSE) return;
        if (UiHeadless_FindPanel(next.event.panelFile.c_str(), next.event.resourceId) == 0) return;
        // The step is copied before pop_front, which would leave next referring to a destroyed
        // element.
        const ScriptedEvent close = next.event;
        script_.pop_front();
        post(close);
    }

    // Each call uses up one step and returns true; false means the script is empty and nothing
    // more will come.
    bool waitForEvent(bool) override {
        if (script_.empty()) return false;
        ScriptedStep step = std::move(script_.front());
        script_.pop_front();
        if (step.function != nullptr) {
            step.function(step.context);
        } else if (step.waitForDeferredCall) {
            DeferredCalls& d = deferredCalls();
            std::unique_lock lock(d.mutex);
            // The predicate is checked before sleeping, so a call posted earlier returns at once;
            // otherwise it waits for wakeFromAnyThread or up to kDeferredCallWait. The call itself
            // is not run here.
            deferredCallPosted_.wait_for(lock, kDeferredCallWait, [&] { return !d.posted.empty(); });
        } else {
            post(step.event);
        }
        return true;
    }

    // Called with the lock of the deferred calls held.
    void wakeFromAnyThread() override { deferredCallPosted_.notify_all(); }

    // Records the request, then returns the next queued file answer.
    int fileDialog(const FileDialogRequest& q, std::string& path) override {
        UiShownRecord r{};
        r.kind = UI_SHOWN_FILE_DIALOG;
        copyText(r.title, q.title);
        copyText(r.directory, q.defaultDirectory);
        copyText(r.fileSpec, q.defaultFileSpec);
        copyText(r.fileTypes, q.fileTypeList);
        r.buttonLabel = q.buttonLabel;
        r.restrictDirectory = q.restrictDirectory;
        r.restrictExtension = q.restrictExtension;
        r.allowCancel = q.allowCancel;
        r.allowMakeDirectory = q.allowMakeDirectory;
        shown_.push_back(r);
        return answer(fileAnswers_, path);
    }

    int dirDialog(const DirDialogRequest& q, std::string& path) override {
        UiShownRecord r{};
        r.kind = UI_SHOWN_DIR_DIALOG;
        copyText(r.title, q.title);
        copyText(r.directory, q.defaultDirectory);
        r.allowCancel = q.allowCancel;
        r.allowMakeDirectory = q.allowMakeDirectory;
        shown_.push_back(r);
        return answer(dirAnswers_, path);
    }

    // Called through the popup handler that UiHeadless_Start installs when popups are recorded.
    void recordPopup(const char* title, const char* message) {
        UiShownRecord r{};
        r.kind = UI_SHOWN_POPUP;
        copyText(r.title, title);
        copyText(r.message, message);
        shown_.push_back(r);
    }

    // Public so the C functions in this file can fill and read them.
    std::deque<ScriptedStep> script_;
    std::deque<Answer> fileAnswers_, dirAnswers_;
    std::vector<UiShownRecord> shown_;

private:
    static int answer(std::deque<Answer>& answers, std::string& path) {
        // The path is left untouched when no answer is queued.
        if (answers.empty()) return 0;  // nobody there to choose: cancelled
        Answer a = std::move(answers.front());
        answers.pop_front();
        path = a.path;
        return a.result;
    }

    // Records a step that could not be delivered, with a message naming the event, the panel file,
    // its resource id, the control and the reason.
    void ignored(const ScriptedEvent& e, const char* why) {
        UiShownRecord r{};
        r.kind = UI_SHOWN_IGNORED;
        r.resourceId = e.resourceId;
        std::snprintf(r.message, sizeof r.message, "event %d for %s panel %d control %d: %s", e.event,
                      e.panelFile.c_str(), e.resourceId, e.control, why);
        shown_.push_back(r);
    }

    // A close or drop needs only a loaded panel with no dialog over it; a control event also needs
    // the control to exist and to be undimmed. Operator values are set before the event is posted,
    // so the callback reads the new value.
    void post(const ScriptedEvent& e) {
        const int panel = UiHeadless_FindPanel(e.panelFile.c_str(), e.resourceId);
        if (panel == 0) return ignored(e, "panel not loaded");
        if ((e.event == EVENT_CLOSE || e.event == EVENT_FILESDROPPED) && blockedByDialog(panel))
            return ignored(e, "a dialog panel lies over it");
        if (e.event == EVENT_CLOSE) return Ui_PostEvent(panel, 0, EVENT_CLOSE);
        if (e.event == EVENT_FILESDROPPED) {
            std::vector<const char*> list;
            for (const std::string& p : e.paths) list.push_back(p.c_str());
            // The pointers point into e.paths, which outlives the call.
            return Ui_PostFilesDropped(panel, list.data(), static_cast<int>(list.size()));
        }
        const ControlView* control = findControl(*findPanel(panel), e.control);
        if (control == nullptr) return ignored(e, "no such control");
        if (control->dimmed) return ignored(e, "control dimmed");
        if (blockedByDialog(panel)) return ignored(e, "a dialog panel lies over it");
        if (e.intValue) Ui_OperatorSetInt(panel, e.control, *e.intValue);
        if (e.text) Ui_OperatorSetText(panel, e.control, e.text->c_str());
        Ui_PostEvent(panel, e.control, e.event);
    }

    std::set<int> visible_;
    std::condition_variable deferredCallPosted_;
};

// Created on first use and shared by every function in this file.
HeadlessBackEnd& headless() {
    static HeadlessBackEnd instance;
    return instance;
}

int recordPopup(const char* title, const char* message, void*) {
    headless().recordPopup(title, message);
    return 0;
}

// The panel name stays unresolved until the step is delivered.
void queue(ScriptedEvent e) { headless().script_.push_back({std::move(e), nullptr, nullptr}); }

// A null string becomes empty.
std::string text(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

BackEnd& headlessBackEnd() { return headless(); }

}  // namespace station::ui

using namespace station::ui;

extern "C" {

// The back end is reset after every panel is discarded; the deferred calls are cleared under their
// mutex because other threads post into them.
void UiHeadless_Start(int recordPopups) {
    Ui_InstallBackEnd(nullptr);
    discardAllPanels();
    Core& c = core();
    c.events.clear();
    {
        DeferredCalls& d = deferredCalls();
        const std::lock_guard lock(d.mutex);
        d.posted.clear();
    }
    c.quitPending = false;
    c.quitCode = 0;
    headless().reset();
    // With recordPopups 0 the popup handler is cleared.
    Ui_SetPopupHandler(recordPopups ? &recordPopup : nullptr, nullptr);
}

// Pending steps and answers are dropped, but the shown records stay readable.
void UiHeadless_Stop(void) {
    headless().script_.clear();
    headless().fileAnswers_.clear();
    headless().dirAnswers_.clear();
    Ui_SetPopupHandler(nullptr, nullptr);
}

void UiHeadless_QueueCommit(const char* panelFile, int resourceId, int control) {
    queue({text(panelFile), resourceId, control, EVENT_COMMIT, {}, {}, {}});
}

void UiHeadless_QueueCommitInt(const char* panelFile, int resourceId, int control, int value) {
    queue({text(panelFile), resourceId, control, EVENT_COMMIT, value, {}, {}});
}

void UiHeadless_QueueCommitText(const char* panelFile, int resourceId, int control, const char* value) {
    queue({text(panelFile), resourceId, control, EVENT_COMMIT, {}, text(value), {}});
}

void UiHeadless_QueueDoubleClick(const char* panelFile, int resourceId, int control) {
    queue({text(panelFile), resourceId, control, EVENT_LEFT_DOUBLE_CLICK, {}, {}, {}});
}

void UiHeadless_QueueClose(const char* panelFile, int resourceId) {
    queue({text(panelFile), resourceId, 0, EVENT_CLOSE, {}, {}, {}});
}

void UiHeadless_QueueDrop(const char* panelFile, int resourceId, const char* const* paths, int count) {
    ScriptedEvent e{text(panelFile), resourceId, 0, EVENT_FILESDROPPED, {}, {}, {}};
    // Null paths or a count of 0 or less queue a drop with no paths; a null entry becomes an empty
    // path.
    for (int i = 0; paths != nullptr && i < count; ++i) e.paths.push_back(text(paths[i]));
    queue(std::move(e));
}

void UiHeadless_QueueCall(void (*function)(void*), void* context) {
    // A null function queues nothing.
    if (function != nullptr) headless().script_.push_back({{}, function, context});
}

void UiHeadless_QueueWaitForDeferredCall(void) {
    ScriptedStep step;
    step.waitForDeferredCall = true;
    headless().script_.push_back(std::move(step));
}

void UiHeadless_QueueFileAnswer(int result, const char* path) {
    headless().fileAnswers_.push_back({result, text(path)});
}

void UiHeadless_QueueDirAnswer(int result, const char* path) {
    headless().dirAnswers_.push_back({result, text(path)});
}

int UiHeadless_ShownCount(void) { return static_cast<int>(headless().shown_.size()); }

int UiHeadless_Shown(int index, UiShownRecord* record) {
    const auto& shown = headless().shown_;
    // Returns -1 for a null record or an index outside 0 .. ShownCount - 1.
    if (record == nullptr || index < 0 || static_cast<size_t>(index) >= shown.size()) return -1;
    *record = shown[static_cast<size_t>(index)];
    return 0;
}

// Queued steps plus unused answers; 0 means the script was used up.
int UiHeadless_PendingCount(void) {
    const HeadlessBackEnd& h = headless();
    return static_cast<int>(h.script_.size() + h.fileAnswers_.size() + h.dirAnswers_.size());
}

int UiHeadless_FindPanel(const char* panelFile, int resourceId) {
    const std::string name = text(panelFile);
    // Walks the panels backwards, so when two loaded panels match, the one with the larger handle
    // is returned; 0 means none is loaded.
    for (auto it = core().panels.rbegin(); it != core().panels.rend(); ++it) {
        if (it->second.fileName == name && it->second.view.resourceId == resourceId) return it->first;
    }
    return 0;
}

}  // extern "C"
