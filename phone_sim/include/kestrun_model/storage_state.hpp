#ifndef KESTRUN_MODEL_STORAGE_STATE_HPP
#define KESTRUN_MODEL_STORAGE_STATE_HPP

#include "kestrun_model/block_area.hpp"
#include "kestrun_storage.h"
#include "kestrun_model/outside_records.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kestrun {

inline constexpr uint32_t kZinletCapacity = 32768;
inline constexpr uint32_t kZamberCapacity = 65536;
// ZAMBER block that records the maps written into the phone (bytes 14 to 17).
inline constexpr uint16_t kMapSignBlock = 5005;
inline constexpr uint16_t kMapSignSize = 32;

inline BlockArea defaultZamber() {
    BlockArea area(kZamberCapacity);
    area.createEmpty(kMapSignBlock, kMapSignSize, 1);
    return area;
}

struct EesBlock {
    uint16_t physical = 0;
    std::vector<uint8_t> data;
    bool operator==(const EesBlock&) const = default;
};

// The EES block library of the outside driver.
struct EesState {
    int32_t link = -1;  // link handle it was started on; -1 while not started
    uint16_t maxLogBlock = 255;
    uint16_t numDirEntries = 256;
    uint16_t numDataBytes = 16384;
    std::map<uint16_t, EesBlock> blocks;  // by logical number
    std::string lastError = "no error";
    std::string version = "EES Lib V2.10";

    bool started() const { return link != -1; }
    uint32_t dataBytes() const {
        uint32_t sum = 0;
        for (const auto& entry : blocks) sum += static_cast<uint32_t>(entry.second.data.size());
        return sum;
    }
    bool operator==(const EesState&) const = default;
};

struct MemoryState {
    std::map<uint32_t, uint8_t> bytes;  // written bytes; the others read as 0
    std::vector<uint8_t> eeprom = std::vector<uint8_t>(KESTRUN_EEPROM_SIZE, 0xFF);
    bool operator==(const MemoryState&) const = default;
};

struct StorageState {
    BlockArea zinlet{kZinletCapacity};
    BlockArea zamber = defaultZamber();
    EesState ees;
    MemoryState memory;

    KestrunFfsIdentBlockInfo ffsBlockInfo{0x10000, 64, 40};
    KestrunFfsIdentInfo ffsIdentInfo{0x0089, 0x8818, 0x00800000};
    int32_t ffsResult = 0;

    std::array<bool, 6> userDataValid{true, true, true, true, true, true};
    bool userDataSupported = true;  // false: invalidations fail with storage error 11
    bool deleteVoiceMemoOnRestart = false;

    bool otpWritten = false;
    std::string otpVersion = "D84OTP 01.00";
    bool operator==(const StorageState&) const = default;
};

}  // namespace kestrun

#endif
