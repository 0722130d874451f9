// The full-map write with its merge of a delta map into a standard map of as many records,
// against the write of the same standard map without a merge, in one run against the
// simulated phone. The merge ratio (398 records of 100 bytes) shows what the merge adds: 1
// would be no cost at all. The scaling ratios show how the time grows when the number of
// records doubles (50, 100, 200, 398 records of 100 and 4499 bytes): about 2 is linear.

#include "halvar.h"
#include "kestrun_control.h"
#include "kestrun_storage_control.h"
#include "quillet.h"
#include "ratio_report.hpp"
#include "storvik.h"
#include "tracer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRecordCounts[] = {50, 100, 200, 398};
constexpr int kRecordSizes[] = {100, 4499};
constexpr uint8_t kStage = 16;

// Both tables name the same blocks, the delta map in the reverse order, so that every delta
// record matches a standard record and a scan from the start would be long.
void fillMaps(int32_t records, uint16_t recordBytes) {
    std::vector<uint8_t> data(recordBytes);
    for (int32_t i = 0; i <= records; ++i) {
        const bool end = i == records;
        const int32_t stdNr = end ? -1 : 100 + i;
        const int32_t deltaNr = end ? -1 : 100 + records - 1 - i;
        std::fill(data.begin(), data.end(), static_cast<uint8_t>(i));
        AllPut_StdMapBlockNr(i, stdNr);
        AllPut_DeltaMapBlockNr(i, deltaNr);
        AllPut_StdMapBlockOffset(i, 0);
        AllPut_DeltaMapBlockOffset(i, 0);
        AllPut_StdMapBlockMemory(i, 2);
        AllPut_DeltaMapBlockMemory(i, 2);
        AllPut_StdMapBlockPruefstufe(i, kStage);
        AllPut_DeltaMapBlockPruefstufe(i, kStage);
        AllPut_StdMapBlockServiceAktion(i, 0);
        AllPut_DeltaMapBlockServiceAktion(i, 0);
        AllPut_StdMapBlockVersion(i, 1);
        AllPut_DeltaMapBlockVersion(i, 2);
        AllPut_StdMapBlockBytesNr(i, end ? 0 : recordBytes);
        AllPut_DeltaMapBlockBytesNr(i, end ? 0 : recordBytes);
        AllPutA_StdMapBlockData(i, data.data(), recordBytes);
        std::fill(data.begin(), data.end(), static_cast<uint8_t>(0x80 | i));
        AllPutA_DeltaMapBlockData(i, data.data(), recordBytes);
    }
    AllPut_StdMapMobSWVer(0x41);
    AllPut_StdMapVer(3);
    AllPut_DeltaMapProvider(7);
    AllPut_DeltaMapVer(8);
}

// A driver session with an open link to a fresh simulated phone whose ZINLET holds the map.
// The working directory is the run's own folder (see main).
int32_t openPhone() {
    KestrunSim_Reset();
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 1u << 30);
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZAMBER, 1u << 30);  // room for every map sign's patch
    int32_t tracerSession = 0;
    tracer_init("TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile", &tracerSession);
    char resource[] = "ASRL1::INSTR::LIB:kestrun:TRACELEVEL:0";
    int32_t session = 0;
    _Mob_init(resource, 1, 1, tracerSession, &session, "bench", __LINE__);
    _Mob_WComOpen(session, 57600, "bench", __LINE__);
    return session;
}

void closePhone(int32_t session) { _Mob_close(session, "bench", __LINE__); }

template <class Write>
void writeRepeatedly(benchmark::State& state, Write write) {
    const auto records = static_cast<int32_t>(state.range(0));
    fillMaps(records, static_cast<uint16_t>(state.range(1)));
    const int32_t session = openPhone();
    char message[QUILLET_MESSAGE_SIZE] = "";
    // One write before the timing, so that the areas and buffers it fills exist already and
    // every timed write finds the same state.
    KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, 0);
    KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZAMBER, 0);
    if (write(message, session) != 0) {
        state.SkipWithError(message);
        closePhone(session);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, 0);  // no garbage collection in the run
        KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZAMBER, 0);
        state.ResumeTiming();
        if (write(message, session) != 0) {
            state.SkipWithError(message);
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
    closePhone(session);
}

void FullMapWithMerge(benchmark::State& state) {
    writeRepeatedly(state, [](char* m, int32_t s) { return q73ut_SetPStufeFullMap(m, s, kStage); });
}

void SameMapWithoutMerge(benchmark::State& state) {
    writeRepeatedly(state, [](char* m, int32_t s) { return q73ut_SetPStufeMobMap(m, s, kStage, 1); });
}

void recordCountsAndSizes(benchmark::internal::Benchmark* b) {
    for (int size : kRecordSizes)
        for (int count : kRecordCounts) b->Args({count, size});
}

BENCHMARK(SameMapWithoutMerge)->Apply(recordCountsAndSizes)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FullMapWithMerge)->Apply(recordCountsAndSizes)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::string runName(const char* function, int count, int size) {
    return std::string(function) + "/" + std::to_string(count) + "/" + std::to_string(size);
}

}  // namespace

int main(int argc, char** argv) {
    Storvik_MsgVarCheck(0);
    Storvik_MsgArrayCheck(0);
    KestrunSim_SetCallLogOn(0);  // the writer is measured, not the simulator's log

    // The run works in a folder of its own, removed at the end.
    const fs::path startDir = fs::current_path();
    const fs::path runDir = fs::temp_directory_path() / ("bench_map_writer_" + std::to_string(::getpid()));
    fs::create_directories(runDir);
    fs::current_path(runDir);

    std::vector<station::bench::Ratio> ratios = {
        {"full-map write with merge / same map written without merge (398 x 100 bytes)",
         runName("FullMapWithMerge", 398, 100), runName("SameMapWithoutMerge", 398, 100)}};
    for (const char* function : {"SameMapWithoutMerge", "FullMapWithMerge"}) {
        for (int size : kRecordSizes) {
            for (size_t i = 1; i < std::size(kRecordCounts); ++i) {
                const int from = kRecordCounts[i - 1];
                const int to = kRecordCounts[i];
                ratios.push_back({std::string(function) + " " + std::to_string(to) + " / " + std::to_string(from) +
                                      " records of " + std::to_string(size) + " bytes",
                                  runName(function, to, size), runName(function, from, size)});
            }
        }
    }
    const int result = station::bench::runAndPrintRatios(argc, argv, ratios);

    fs::current_path(startDir);
    std::error_code ignored;
    fs::remove_all(runDir, ignored);
    return result;
}
