// Cost of the operation frame: _Mob_WPingMobile against a direct call of the simulated
// phone's WPingMobile, at trace level 0 and at trace level 9 with the trace outputs off.

#include "halvar.h"
#include "kestrun.h"
#include "kestrun_control.h"
#include "ratio_report.hpp"
#include "station_util.h"
#include "tracer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Measures the cost of the driver's ping wrapper against calling the simulated phone's ping
// directly. setup() builds its state once: a working folder, a freshly reset simulator, a tracer
// session with terminal and file output off, and two driver sessions on ports 1 and 2 at trace
// levels 0 and 9. Each benchmark calls setup() before its timed loop, so whichever runs first pays
// the start-up cost outside the timing. main runs all three benchmarks and prints both driver
// pings as ratios over DirectPing, then leaves the folder and deletes it.
struct Setup {
    int32_t quietSession = 0;  // trace level 0
    int32_t loudSession = 0;   // trace level 9
    int32_t handle = -1;       // the quiet session's link
    fs::path dir;
};

// The resource string carries the port and trace level, e.g. port 2 and level 9 give
// "ASRL2::INSTR::LIB:kestrun:TRACELEVEL:9". If the init or the port open fails, the process exits
// with 1, so no benchmark runs on a broken session.
int32_t startSession(int32_t tracerSession, int32_t comPort, int32_t level) {
    std::string resource = "ASRL" + std::to_string(comPort) +
                           "::INSTR::LIB:kestrun:TRACELEVEL:" + std::to_string(level);
    int32_t session = -1;
    if (_Mob_init(resource.data(), 1, 1, tracerSession, &session, "bench", __LINE__) != 0 ||
        _Mob_WComOpen(session, 57600, "bench", __LINE__) != 0) {
        std::fprintf(stderr, "driver session could not be started\n");
        std::exit(1);
    }
    return session;
}

const Setup& setup() {
    static const Setup s = [] {
        Setup made;
        // The process id in the folder name keeps concurrent runs apart; relative paths resolve
        // here after the next lines.
        made.dir = fs::temp_directory_path() / ("bench_driver_ping_" + std::to_string(::getpid()));
        fs::create_directories(made.dir);
        fs::current_path(made.dir);
        KestrunSim_Reset();
        KestrunSim_ConnectPhone(2, 1);  // the loud session's port
        int32_t tracerSession = 0;
        tracer_init("TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile", &tracerSession);
        made.quietSession = startSession(tracerSession, 1, 0);
        made.loudSession = startSession(tracerSession, 2, 9);
        // DirectPing uses the quiet session's handle, so both sides of the first ratio ping over
        // the same link.
        made.handle = _Mob_GetHandle(made.quietSession, "bench", __LINE__);
        return made;
    }();
    return s;
}

void DirectPing(benchmark::State& state) {
    const int32_t handle = setup().handle;
    for (auto _ : state) benchmark::DoNotOptimize(WPingMobile(handle));
}

void DriverPingLevel0(benchmark::State& state) {
    const int32_t session = setup().quietSession;
    for (auto _ : state) benchmark::DoNotOptimize(_Mob_WPingMobile(session, "bench", __LINE__));
}

void DriverPingLevel9OutputsOff(benchmark::State& state) {
    const int32_t session = setup().loudSession;
    for (auto _ : state) benchmark::DoNotOptimize(_Mob_WPingMobile(session, "bench", __LINE__));
}

BENCHMARK(DirectPing)->Repetitions(5);
BENCHMARK(DriverPingLevel0)->Repetitions(5);
BENCHMARK(DriverPingLevel9OutputsOff)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    KestrunSim_SetCallLogOn(0);  // the driver is measured, not the simulator's log
    const int result = station::bench::runAndPrintRatios(
        argc, argv,
        {{"driver ping at level 0 / direct ping", "DriverPingLevel0", "DirectPing"},
         {"driver ping at level 9, outputs off / direct ping", "DriverPingLevel9OutputsOff",
          "DirectPing"}});
    // The process leaves the folder before remove_all deletes it.
    fs::current_path(fs::temp_directory_path());
    // If a filter ran none of the three benchmarks, this call to setup() creates the folder and
    // sessions only to remove the folder.
    fs::remove_all(setup().dir);
    return result;
}
