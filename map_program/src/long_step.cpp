#include "long_step.hpp"

#include "station_ui.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// How often the windows are brought up to date while a step runs.
constexpr std::chrono::milliseconds kDrawInterval{40};

// What the helper thread and the user-interface thread share during one step.
struct StepState {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    // A message box the step wants shown; cleared by the user-interface thread once shown.
    const char* boxTitle = nullptr;
    const char* boxMessage = nullptr;
};

// Message box handler while a step runs: hands the box to the user-interface thread and
// waits until it was shown.
int handOverBox(const char* title, const char* message, void* context) {
    auto& state = *static_cast<StepState*>(context);
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [&] { return state.boxTitle == nullptr; });  // one box at a time
    state.boxTitle = title;
    state.boxMessage = message;
    state.changed.notify_all();
    state.changed.wait(lock, [&] { return state.boxTitle == nullptr; });
    return 0;
}

}  // namespace

bool Kelvane_WhileDrawing(const std::function<bool()>& step) {
    UiPopupHandler shownBy = nullptr;
    void* shownWith = nullptr;
    Ui_GetPopupHandler(&shownBy, &shownWith);

    StepState state;
    bool result = false;
    Ui_SetPopupHandler(&handOverBox, &state);
    std::thread helper([&] {
        const bool ok = step();
        const std::lock_guard lock(state.mutex);
        result = ok;
        state.done = true;
        state.changed.notify_all();
    });

    std::unique_lock lock(state.mutex);
    while (!state.done) {
        if (state.boxTitle != nullptr) {
            const char* title = state.boxTitle;
            const char* message = state.boxMessage;
            lock.unlock();
            shownBy(title, message, shownWith);
            lock.lock();
            state.boxTitle = nullptr;
            state.boxMessage = nullptr;
            state.changed.notify_all();
            continue;
        }
        lock.unlock();
        ProcessDrawEvents();
        lock.lock();
        state.changed.wait_for(lock, kDrawInterval, [&] { return state.done || state.boxTitle != nullptr; });
    }
    lock.unlock();
    helper.join();
    Ui_SetPopupHandler(shownBy, shownWith);
    return result;
}
