#ifndef KELVANE_LONG_STEP_HPP
#define KELVANE_LONG_STEP_HPP

// Steps of a run that wait for the phone (fixed waits, polls, the map write) run on a helper
// thread while the user-interface thread keeps the windows drawn: it processes draw events
// only, so no callback runs and the operator's input waits until the step is over. Message
// boxes that the step shows are shown by the user-interface thread, in order, and the step
// waits until each one is closed.

#include <functional>

// Runs step as above and returns its result. The step must not touch panels or controls.
bool Kelvane_WhileDrawing(const std::function<bool()>& step);

#endif
