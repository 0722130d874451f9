// Feeds arbitrary file contents to the map file reader. The first byte chooses the map
// (odd: standard, even: delta); the rest is the file. Besides the sanitizer's checks, every
// run must return 0 or 1 and leave a terminated text within the message buffer.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "map_file_reader.hpp"

namespace {

constexpr size_t kGuardSize = 64;
constexpr char kGuard = '\x5A';

const std::string& InputPath() {
    static const std::string path = [] {
        const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(folder) + "/fuzz_mapfile_" + std::to_string(getpid()) + "_1_.map";
    }();
    return path;
}

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_mapfile: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int mapType = (data[0] & 1) != 0 ? 1 : 2;

    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    char message[mapfile::kMessageSize + kGuardSize];
    std::memset(message, kGuard, sizeof message);
    const int result = mapfile::ToolAll_ReadMapFile(message, InputPath().c_str(), mapType);

    Check(result == 0 || result == 1, "result other than 0 or 1");
    Check(std::memchr(message, '\0', mapfile::kMessageSize) != nullptr, "message not terminated");
    for (size_t i = mapfile::kMessageSize; i < sizeof message; ++i) {
        Check(message[i] == kGuard, "message written past its buffer");
    }
    return 0;
}
