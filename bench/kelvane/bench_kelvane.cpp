// One whole initialisation of the simulated phone by the map program (edition Service, write
// speed 406000 baud, driver trace level 9, virtual clock) with a largest standard map: 398
// blocks of 4499 bytes, once with the trace log's outputs off (as the program sets them) and
// once with its trace file on. The figure is the process's CPU time for one initialisation as
// a fraction of the time the map's bytes need on the wire at 406000 baud, ten bits a byte.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "kelvane.hpp"
#include "kestrun_control.h"
#include "kestrun_storage_control.h"
#include "map_file_text.hpp"
#include "ratio_report.hpp"
#include "station_ui.h"
#include "station_util.h"
#include "tracer.h"
#include "ui_headless.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBlocks = 398;
constexpr size_t kBlockSize = 4499;
constexpr double kWireBaudrate = 406000.0;
constexpr double kBitsPerByte = 10.0;
constexpr uint32_t kRoomyArea = 8u << 20;  // both areas take the whole map

// The program opens its trace session with the file output off; the run with the trace file
// on turns it on here, in front of the trace log's own tracer_init.
bool traceFileOn = false;
constexpr size_t kFileColumn = sizeof "TERMINAL:0:FILE:" - 1;

}  // namespace

extern "C" int32_t tracer_init(const char* traceOptions, int32_t* session) {
    using Init = int32_t (*)(const char*, int32_t*);
    static const auto traceLogInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "tracer_init"));
    std::string options = traceOptions != nullptr ? traceOptions : "";
    if (traceFileOn && options.size() > kFileColumn) options[kFileColumn] = '1';
    return traceLogInit(options.c_str(), session);
}

namespace {

const fs::path& WorkFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("bench_kelvane_" + std::to_string(::getpid()));
    return folder;
}

// A standard map for the default phone: ZINLET blocks and the map sign block 5005, all
// written whole by the service-mode write.
std::string WriteLargestMap() {
    mapfile::testing::MapValues map{66, 0, 3, 37, 1430, 20240612, {}};
    for (int i = 0; i < kBlocks; ++i) {
        std::vector<uint8_t> data(kBlockSize);
        for (size_t j = 0; j < kBlockSize; ++j) data[j] = static_cast<uint8_t>(i * 31 + j * 7);
        const bool sign = i == 0;
        map.blocks.push_back({sign ? 5005 : 1000 + i, 0, sign ? 8 : 2, 2, 2, 1, std::move(data), ""});
    }
    fs::create_directories(WorkFolder());
    const fs::path file = WorkFolder() / "largest_1_std.map";
    std::ofstream(file, std::ios::binary) << mapfile::testing::MapFileText(map);
    return file.string();
}

// The main window as the operator leaves it before pressing the button.
void PrepareProgram(const std::string& mapPath) {
    fs::current_path(WorkFolder());
    Util_SetVirtualClock(1);
    Ui_SetPanelDir(KELVANE_PANELS);
    UiHeadless_Start(0);
    Kelvane_ResetGlobals();
    Kelvane_RegisterCallbacks();
    iMainPanel = LoadPanel(0, kPanelFile, kMainPanel);
    iVariant = 2;   // Service
    iBaudrate = 2;  // 406000 baud
    SetCtrlVal(iMainPanel, MAIN_COMPORT, 1);
    SetCtrlVal(iMainPanel, MAIN_DELETE_CUSTOMER, 0);
    SetCtrlVal(iMainPanel, MAIN_STDFILE, fs::path(mapPath).filename().c_str());
    std::snprintf(cStdFilePath, sizeof cStdFilePath, "%s", mapPath.c_str());
}

void InitialiseLargestMap(benchmark::State& state, bool withTraceFile) {
    traceFileOn = withTraceFile;
    const std::string path = WriteLargestMap();
    PrepareProgram(path);
    char message[kTextLen];
    for (auto _ : state) {
        state.PauseTiming();
        KestrunSim_Reset();
        KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, kRoomyArea);
        KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZAMBER, kRoomyArea);
        message[0] = '\0';
        state.ResumeTiming();
        if (Ini_Mobile(message, cStdFilePath, "") != 1) {
            state.SkipWithError((std::string(message) + " / " + cErrMsg).c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBlocks * kBlockSize));
}

BENCHMARK_CAPTURE(InitialiseLargestMap, trace_outputs_off, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5);
BENCHMARK_CAPTURE(InitialiseLargestMap, trace_file_on, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    KestrunSim_SetCallLogOn(0);  // the program is measured, not the simulator's log
    benchmark::Initialize(&argc, argv);
    station::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double wireSeconds = kBlocks * static_cast<double>(kBlockSize) * kBitsPerByte / kWireBaudrate;
    for (const char* run : {"trace_outputs_off", "trace_file_on"}) {
        const double cpuSeconds = reporter.medianCpuTime(std::string("InitialiseLargestMap/") + run) / 1e3;  // ms
        if (cpuSeconds > 0.0)
            std::printf("RATIO process CPU time / wire time at 406000 baud, %s: %.4f %% (%.1f ms / %.1f s)\n", run,
                        100.0 * cpuSeconds / wireSeconds, cpuSeconds * 1e3, wireSeconds);
    }
    benchmark::Shutdown();
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(WorkFolder(), ignored);
    return 0;
}
