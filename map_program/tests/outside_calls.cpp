/*
 * Passes the program's calls to the trace library, the map writer's write modes and the link-speed
 * routine on to the real functions, and records each call in one process-wide OutsideCalls that
 * the tests read and reset. Trace init and close change the session count and open flag only when
 * the real call returns TRACER_SUCCESS. Each write mode goes through noted, which stores the mode,
 * stage, map type and result together with the calling thread, so writes[i] and writerThreads[i]
 * describe the same call.
 */
#include "outside_calls.hpp"

#include "halvar.h"
#include "quillet.h"
#include "tracer.h"

using kelvane_test::outsideCalls;

namespace kelvane_test {

// A function-local static, built on first use, so every wrapper and every test reads and writes
// the same record.
OutsideCalls& outsideCalls() {
    static OutsideCalls calls;
    return calls;
}

// Assigning a fresh value empties all three vectors, sets the count to 0 and clears the open flag
// in one step.
void clearOutsideCalls() { outsideCalls() = OutsideCalls{}; }

}  // namespace kelvane_test

namespace {

// Returns result unchanged, so the program still gets the writer's own status; both vectors grow
// in the same call, keeping their indexes paired.
int32_t noted(const char* mode, int stage, int mapType, int32_t result) {
    outsideCalls().writes.push_back({mode, stage, mapType, result});
    outsideCalls().writerThreads.push_back(std::this_thread::get_id());
    return result;
}

}  // namespace

// The linker sends the program's calls here (--wrap); __real_ names the library's function.
extern "C" {
int32_t __real_tracer_init(const char* traceOptions, int32_t* session);
int32_t __real_tracer_close(int32_t session);
int32_t __real__Mob_WMobileComConfigure(int32_t session, uint32_t current, uint32_t next, const char* file,
                                        int32_t line);
int32_t __real_q73ut_SetScMobMap(char* message, int32_t session, char mapType);
int32_t __real_q73ut_SetPStufeMobMap(char* message, int32_t session, int32_t stage, char mapType);
int32_t __real_q73ut_SetPStufeFullMap(char* message, int32_t session, int32_t stage);
int32_t __real_q73ut_SetNewMobMap(char* message, int32_t session, char mapType);
int32_t __real_q73ut_SetAllMobMap(char* message, int32_t session, char mapType);

// A failed init is neither counted nor marks a session open.
int32_t __wrap_tracer_init(const char* traceOptions, int32_t* session) {
    const int32_t status = __real_tracer_init(traceOptions, session);
    if (status == TRACER_SUCCESS) {
        ++outsideCalls().traceSessionsOpened;
        outsideCalls().traceSessionOpen = true;
    }
    return status;
}

int32_t __wrap_tracer_close(int32_t session) {
    const int32_t status = __real_tracer_close(session);
    // A failed close leaves traceSessionOpen true.
    if (status == TRACER_SUCCESS) outsideCalls().traceSessionOpen = false;
    return status;
}

int32_t __wrap__Mob_WMobileComConfigure(int32_t session, uint32_t current, uint32_t next, const char* file,
                                        int32_t line) {
    // Recorded before the real call, so a switch shows up even when the library rejects it.
    outsideCalls().speedSwitches.emplace_back(current, next);
    return __real__Mob_WMobileComConfigure(session, current, next, file, line);
}

int32_t __wrap_q73ut_SetScMobMap(char* message, int32_t session, char mapType) {
    // Modes without a stage record stage -1; the char map type is widened to int, so a type of 1
    // is stored as 1.
    return noted("SetScMobMap", -1, mapType, __real_q73ut_SetScMobMap(message, session, mapType));
}
int32_t __wrap_q73ut_SetPStufeMobMap(char* message, int32_t session, int32_t stage, char mapType) {
    return noted("SetPStufeMobMap", stage, mapType, __real_q73ut_SetPStufeMobMap(message, session, stage, mapType));
}
int32_t __wrap_q73ut_SetPStufeFullMap(char* message, int32_t session, int32_t stage) {
    // The full mode has no map type, so it records -1 there.
    return noted("SetPStufeFullMap", stage, -1, __real_q73ut_SetPStufeFullMap(message, session, stage));
}
int32_t __wrap_q73ut_SetNewMobMap(char* message, int32_t session, char mapType) {
    return noted("SetNewMobMap", -1, mapType, __real_q73ut_SetNewMobMap(message, session, mapType));
}
int32_t __wrap_q73ut_SetAllMobMap(char* message, int32_t session, char mapType) {
    return noted("SetAllMobMap", -1, mapType, __real_q73ut_SetAllMobMap(message, session, mapType));
}
}
