/*
 * Callbacks that the demo panels bind by name. Each call is appended to a single list shared by
 * the whole process, which the tests then inspect. registerDemoCallbacks binds both callbacks,
 * points panel lookup at UI_TEST_PANELS and empties the list, so it must run before a test loads a
 * demo panel.
 */
#ifndef UI_TEST_SUPPORT_HPP
#define UI_TEST_SUPPORT_HPP

// Callbacks that the demo panels name, recording each call.

#include "station_ui.h"

#include <string>
#include <vector>

namespace ui_test {

struct Call {
    int panel, control, event;
    std::vector<std::string> dropped;
    bool operator==(const Call&) const = default;
};

inline std::vector<Call>& calls() {
    // Because the function is inline with a local static, every file that includes this header
    // uses the same list.
    static std::vector<Call> all;
    return all;
}

inline int demoControl(int panel, int control, int event, void*, intptr_t, intptr_t) {
    calls().push_back({panel, control, event, {}});
    return 0;
}

inline int demoPanel(int panel, int event, void*, intptr_t data1, intptr_t) {
    // Control 0 marks a panel event.
    Call c{panel, 0, event, {}};
    if (event == EVENT_FILESDROPPED) {
        // For EVENT_FILESDROPPED, data1 is read as an array of texts that ends with a null
        // pointer; each text is copied into dropped.
        for (auto list = reinterpret_cast<const char* const*>(data1); *list != nullptr; ++list) {
            c.dropped.emplace_back(*list);
        }
    }
    calls().push_back(c);
    return 0;
}

inline void registerDemoCallbacks() {
    Ui_RegisterCtrlCallback("DemoControl", &demoControl);
    Ui_RegisterPanelCallback("DemoPanel", &demoPanel);
    Ui_SetPanelDir(UI_TEST_PANELS);
    calls().clear();
}

}  // namespace ui_test

#endif
