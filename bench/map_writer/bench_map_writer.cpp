// The full-map write with its merge of a 398-record delta map into a 398-record standard
// map, against the write of the same standard map without a merge, in one run against the
// simulated phone. The ratio shows what the merge adds: 1 would be no cost at all.

#include "halvar.h"
#include "kestrun_control.h"
#include "kestrun_storage_control.h"
#include "quillet.h"
#include "ratio_report.hpp"
#include "storvik.h"
#include "tracer.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kRecords = 398;
constexpr uint32_t kRecordBytes = 100;
constexpr uint8_t kStage = 16;

// Both tables name the same blocks, the delta map in the reverse order, so that every delta
// record matches a standard record and a scan from the start would be long.
void fillMaps() {
    std::array<uint8_t, kRecordBytes> data{};
    for (int32_t i = 0; i <= kRecords; ++i) {
        const bool end = i == kRecords;
        const int32_t stdNr = end ? -1 : 100 + i;
        const int32_t deltaNr = end ? -1 : 100 + kRecords - 1 - i;
        data.fill(static_cast<uint8_t>(i));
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
        AllPut_StdMapBlockBytesNr(i, end ? 0 : kRecordBytes);
        AllPut_DeltaMapBlockBytesNr(i, end ? 0 : kRecordBytes);
        AllPutA_StdMapBlockData(i, data.data(), kRecordBytes);
        data.fill(static_cast<uint8_t>(0x80 | i));
        AllPutA_DeltaMapBlockData(i, data.data(), kRecordBytes);
    }
    AllPut_StdMapMobSWVer(0x41);
    AllPut_StdMapVer(3);
    AllPut_DeltaMapProvider(7);
    AllPut_DeltaMapVer(8);
}

// A driver session with an open link to a fresh simulated phone whose ZINLET holds the map.
int32_t openPhone() {
    static const fs::path dir = fs::temp_directory_path() / ("bench_map_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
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
    fillMaps();
    const int32_t session = openPhone();
    char message[QUILLET_MESSAGE_SIZE] = "";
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
    state.SetItemsProcessed(state.iterations() * kRecords);
    closePhone(session);
}

void FullMapWithMerge(benchmark::State& state) {
    writeRepeatedly(state, [](char* m, int32_t s) { return q73ut_SetPStufeFullMap(m, s, kStage); });
}

void SameMapWithoutMerge(benchmark::State& state) {
    writeRepeatedly(state, [](char* m, int32_t s) { return q73ut_SetPStufeMobMap(m, s, kStage, 1); });
}

BENCHMARK(SameMapWithoutMerge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FullMapWithMerge)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    Storvik_MsgVarCheck(0);
    Storvik_MsgArrayCheck(0);
    return station::bench::runAndPrintRatios(
        argc, argv, {{"full-map write with merge / same map written without merge", "FullMapWithMerge",
                      "SameMapWithoutMerge"}});
}
