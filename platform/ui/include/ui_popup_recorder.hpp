/*
 * Installs its own handler on construction, so that each MessagePopup appends its title and
 * message to shown_ in order. On destruction it puts back the default line on standard error, not
 * any handler that was in place before.
 */
#ifndef UI_POPUP_RECORDER_HPP
#define UI_POPUP_RECORDER_HPP

// Test helper: records every message box shown while it is alive instead of showing it.

#include "ui_popup.h"

#include <string>
#include <vector>

namespace station::ui {

struct RecordedPopup {
    std::string title;
    std::string message;
    bool operator==(const RecordedPopup&) const = default;
};

class PopupRecorder {
public:
    PopupRecorder() { Ui_SetPopupHandler(&PopupRecorder::record, this); }
    ~PopupRecorder() { Ui_SetPopupHandler(nullptr, nullptr); }
    PopupRecorder(const PopupRecorder&) = delete;
    PopupRecorder& operator=(const PopupRecorder&) = delete;

    const std::vector<RecordedPopup>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    static int record(const char* title, const char* message, void* context) {
        // Returns 0, as MessagePopup does.
        static_cast<PopupRecorder*>(context)->shown_.push_back({title, message});
        return 0;
    }
    std::vector<RecordedPopup> shown_;
};

}  // namespace station::ui

#endif
