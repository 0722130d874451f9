// One million trace lines written to a file by the trace log and by spdlog's basic file
// sink, both flushing every line, in one run. The ratio is tracer's time over spdlog's:
// below 1 means the trace log is the faster of the two.

#include "ratio_report.hpp"
#include "tracer.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 1'000'000;
const char* const kLine = "(3C)    Mob_WZamberWriteBlock( Handle=1(COM1), wId=5005, wSize=18 ) Sess=1 in File \"q73ut.c\" Line 412";

fs::path workDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("bench_tracer_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void TracerFileLines(benchmark::State& state) {
    fs::current_path(workDir());
    int32_t session = 0;
    tracer_init("TERMINAL:0:FILE:1:MAXFILES:010:FILENAME:bench", &session);
    for (auto _ : state) {
        tracer_openFile(session);
        for (int i = 0; i < kLines; ++i) tracer_write(session, kLine);
        tracer_closeFile(session);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void SpdlogFileLines(benchmark::State& state) {
    for (auto _ : state) {
        auto logger = spdlog::basic_logger_st("bench", (workDir() / "spdlog.txt").string(), true);
        logger->set_pattern("[%S.%e]  %v");
        logger->flush_on(spdlog::level::trace);
        for (int i = 0; i < kLines; ++i) logger->info(kLine);
        spdlog::drop("bench");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(TracerFileLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(SpdlogFileLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    const int result = station::bench::runAndPrintRatios(
        argc, argv, {{"tracer time / spdlog time", "TracerFileLines", "SpdlogFileLines"}});
    fs::remove_all(workDir());
    return result;
}
