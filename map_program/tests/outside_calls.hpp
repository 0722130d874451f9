#ifndef KELVANE_OUTSIDE_CALLS_HPP
#define KELVANE_OUTSIDE_CALLS_HPP

// What the map program asked of the trace log, the map writer and the link speed. The test
// binary links the program's calls of tracer_init, tracer_close, the map writer's write modes
// and _Mob_WMobileComConfigure through recorders (outside_calls.cpp) that pass each call on
// and note it.

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kelvane_test {

struct WriterCall {
    std::string mode;  // "SetAllMobMap", "SetPStufeMobMap", ...
    int stage;         // test stage, -1 for the modes without one
    int mapType;       // 1 standard, 2 delta, -1 for the full modes
    int result;
    bool operator==(const WriterCall&) const = default;
};

struct OutsideCalls {
    std::vector<WriterCall> writes;
    std::vector<std::thread::id> writerThreads;  // where each write ran
    std::vector<std::pair<uint32_t, uint32_t>> speedSwitches;  // from, to
    int traceSessionsOpened = 0;
    bool traceSessionOpen = false;
};

OutsideCalls& outsideCalls();
void clearOutsideCalls();

}  // namespace kelvane_test

#endif
