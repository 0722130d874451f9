// Reading a largest map file (398 blocks of 4499 bytes) with the map file reader, which also
// stores it and proves its check sum, against a plain line-by-line read of the same file, in
// one run. The ratio is the reader's time over the plain read's.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "map_file_reader.hpp"
#include "map_file_text.hpp"
#include "ratio_report.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kBlocks = 398;
constexpr size_t kBlockSize = 4499;

const std::string& LargestMapPath() {
    static const std::string path = [] {
        mapfile::testing::MapValues map{66, 0, 3, 37, 1430, 20240612, {}};
        for (int i = 0; i < kBlocks; ++i) {
            std::vector<uint8_t> data(kBlockSize);
            for (size_t j = 0; j < kBlockSize; ++j) data[j] = static_cast<uint8_t>(i * 31 + j * 7);
            map.blocks.push_back({5000 + i, 0, 8, 2, 2, 1, std::move(data), ""});
        }
        const fs::path file = fs::temp_directory_path() /
                              ("bench_mapfile_" + std::to_string(::getpid()) + "_1_.map");
        std::ofstream(file, std::ios::binary) << mapfile::testing::MapFileText(map);
        return file.string();
    }();
    return path;
}

void ReadMapFile(benchmark::State& state) {
    const std::string& path = LargestMapPath();
    char message[mapfile::kMessageSize];
    for (auto _ : state) {
        if (mapfile::ToolAll_ReadMapFile(message, path.c_str(), mapfile::kMapSelectorStd) != 1) {
            state.SkipWithError(message);
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}

void PlainLineRead(benchmark::State& state) {
    const std::string& path = LargestMapPath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        size_t characters = 0;
        while (std::getline(in, line)) characters += line.size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(path)));
}

BENCHMARK(ReadMapFile)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlainLineRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    const int result = station::bench::runAndPrintRatios(
        argc, argv, {{"map file reader / plain line read", "ReadMapFile", "PlainLineRead"}});
    fs::remove(LargestMapPath());
    return result;
}
