/*
 * Wraps the C scripting calls of the headless back-end in one scoped object for tests. The
 * constructor starts the back-end with empty queues and records, and the destructor restarts it
 * empty. The commit, doubleClick, close, drop, call and answer methods only queue steps. These
 * steps run only when the program under test enters an event loop or opens a dialog; afterwards
 * shown, popups and pending read back what happened. Every instance drives the one process-wide
 * headless state, so constructing another resets whatever an earlier one queued.
 */
#ifndef UI_HEADLESS_HPP
#define UI_HEADLESS_HPP

// Test helper over ui_headless.h: starts the headless back-end for its lifetime, scripts the
// operator and hands back what was shown.

#include "station_ui.h"
#include "ui_headless.h"

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace station::ui {

struct ShownPopup {
    std::string title;
    std::string message;
    bool operator==(const ShownPopup&) const = default;
};

class HeadlessUi {
public:
    // With recordPopups true (the default), message boxes go into the shown records instead of
    // standard error.
    explicit HeadlessUi(bool recordPopups = true) { UiHeadless_Start(recordPopups ? 1 : 0); }
    ~HeadlessUi() {
        // Stopping first ends popup recording. The restart with 0 then leaves the headless
        // back-end in place, with empty queues and no panels, for whatever runs next.
        UiHeadless_Stop();
        UiHeadless_Start(0);  // discards the panels the test left behind
    }
    HeadlessUi(const HeadlessUi&) = delete;
    HeadlessUi& operator=(const HeadlessUi&) = delete;

    void commit(const char* file, int panel, int control) { UiHeadless_QueueCommit(file, panel, control); }
    void commit(const char* file, int panel, int control, int value) {
        UiHeadless_QueueCommitInt(file, panel, control, value);
    }
    void commit(const char* file, int panel, int control, const char* text) {
        UiHeadless_QueueCommitText(file, panel, control, text);
    }
    void doubleClick(const char* file, int panel, int control) {
        UiHeadless_QueueDoubleClick(file, panel, control);
    }
    void close(const char* file, int panel) { UiHeadless_QueueClose(file, panel); }
    void drop(const char* file, int panel, const std::vector<std::string>& paths) {
        // The C call takes an array of C strings; these point into paths, which lives until the
        // call returns.
        std::vector<const char*> list;
        for (const std::string& p : paths) list.push_back(p.c_str());
        UiHeadless_QueueDrop(file, panel, list.data(), static_cast<int>(list.size()));
    }
    // Runs check when its turn in the event queue comes.
    void call(std::function<void()> check) {
        // A std::list keeps each stored function at a fixed address while more are appended, so
        // the pointer handed to UiHeadless_QueueCall stays valid for this object's lifetime.
        calls_.push_back(std::move(check));
        UiHeadless_QueueCall(&HeadlessUi::run, &calls_.back());
    }
    void waitForDeferredCall() { UiHeadless_QueueWaitForDeferredCall(); }
    void fileAnswer(int result, const std::string& path) { UiHeadless_QueueFileAnswer(result, path.c_str()); }
    void dirAnswer(int result, const std::string& path) { UiHeadless_QueueDirAnswer(result, path.c_str()); }

    std::vector<UiShownRecord> shown(int kind = 0) const {
        std::vector<UiShownRecord> out;
        UiShownRecord r;
        // Reads records from index 0 until UiHeadless_Shown returns -1. Kind 0 keeps every record,
        // since the UI_SHOWN_ kinds start at 1.
        for (int i = 0; UiHeadless_Shown(i, &r) == 0; ++i) {
            if (kind == 0 || r.kind == kind) out.push_back(r);
        }
        return out;
    }
    std::vector<ShownPopup> popups() const {
        std::vector<ShownPopup> out;
        for (const UiShownRecord& r : shown(UI_SHOWN_POPUP)) out.push_back({r.title, r.message});
        return out;
    }
    int pending() const { return UiHeadless_PendingCount(); }
    static int panel(const char* file, int resourceId) { return UiHeadless_FindPanel(file, resourceId); }

private:
    // Trampoline for the C callback: the context is the address of a function held in calls_.
    static void run(void* check) { (*static_cast<std::function<void()>*>(check))(); }
    std::list<std::function<void()>> calls_;
};

}  // namespace station::ui

#endif
