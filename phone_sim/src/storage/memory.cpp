// Memory by address and the EEPROM of the simulated phone.

#include "kestrun_storage.h"
#include "storage/storage_call.hpp"

using namespace kestrun;

namespace {

MemoryState& memory() { return model().storage.memory; }

// Memory is sparse, so an address that was never poked reads as 0.
uint8_t peek(uint32_t address) {
    const auto it = memory().bytes.find(address);
    return it == memory().bytes.end() ? 0 : it->second;
}

void poke(uint32_t address, uint8_t value) { memory().bytes[address] = value; }

// The lower address and the byte count of a range given in either order.
struct Range {
    uint32_t first;
    uint32_t count;
};

Range rangeOf(uint32_t start, uint32_t end) {
    // The end address is exclusive: (10, 14) and (14, 10) both give first 10 and count 4, covering
    // addresses 10 to 13, and equal ends give count 0.
    return start <= end ? Range{start, end - start} : Range{end, start - end};
}

// first is high * 256 + low, so high 0x01 and low 0x20 give 0x120; because both parts and count
// stay within 16 bits, the sum cannot overflow.
bool eepromRange(uint8_t high, uint8_t low, uint16_t count, uint32_t& first) {
    first = (uint32_t{high} << 8) | low;
    return first + count <= KESTRUN_EEPROM_SIZE;
}

}  // namespace

extern "C" int32_t WPeekByte(int32_t handle, uint32_t address, uint8_t* value) {
    KESTRUN_ENTER(site, kFalse, handle, address);
    KESTRUN_REACH(site, handle, kFalse);
    if (value == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *value = peek(address);
    return kTrue;
}

// Little-endian: the byte at address is the low half, so 0x34 at A and 0x12 at A + 1 read as
// 0x1234, and A + 1 wraps to 0 at the top address.
extern "C" int32_t WPeekWord(int32_t handle, uint32_t address, uint16_t* value) {
    KESTRUN_ENTER(site, kFalse, handle, address);
    KESTRUN_REACH(site, handle, kFalse);
    if (value == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *value = static_cast<uint16_t>(peek(address) | (peek(address + 1) << 8));
    return kTrue;
}

extern "C" int32_t WPeekMemory(int32_t handle, uint32_t startAddress, uint32_t endAddress,
                               uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, startAddress, endAddress);
    KESTRUN_REACH(site, handle, kFalse);
    const Range range = rangeOf(startAddress, endAddress);
    // The size check comes before the null check, so an oversized range fails as a parameter error
    // even with null data, and null data passes when count is 0.
    if (range.count > KESTRUN_MEMORY_RANGE_MAX) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (data == nullptr && range.count != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    for (uint32_t i = 0; i < range.count; ++i) data[i] = peek(range.first + i);
    return kTrue;
}

// Any address is accepted, and each new address adds one entry to the sparse map.
extern "C" int32_t WPokeByte(int32_t handle, uint32_t address, uint8_t value) {
    KESTRUN_ENTER(site, kFalse, handle, address, value);
    KESTRUN_REACH(site, handle, kFalse);
    poke(address, value);
    return kTrue;
}

// Stores the low byte first, mirroring WPeekWord.
extern "C" int32_t WPokeWord(int32_t handle, uint32_t address, uint16_t value) {
    KESTRUN_ENTER(site, kFalse, handle, address, value);
    KESTRUN_REACH(site, handle, kFalse);
    poke(address, static_cast<uint8_t>(value & 0xFF));
    poke(address + 1, static_cast<uint8_t>(value >> 8));
    return kTrue;
}

extern "C" int32_t WPokeMemory(int32_t handle, uint32_t startAddress, uint32_t endAddress,
                               const uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, startAddress, endAddress);
    KESTRUN_REACH(site, handle, kFalse);
    const Range range = rangeOf(startAddress, endAddress);
    if (range.count > KESTRUN_MEMORY_RANGE_MAX) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (data == nullptr && range.count != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // The input is logged before any byte is written.
    logInput(inBytes(data, range.count));
    for (uint32_t i = 0; i < range.count; ++i) poke(range.first + i, data[i]);
    return kTrue;
}

extern "C" int32_t WReadEEPROM(int32_t handle, uint8_t addressHigh, uint8_t addressLow,
                               uint16_t byteCount, uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, addressHigh, addressLow, byteCount);
    KESTRUN_REACH(site, handle, kFalse);
    uint32_t first = 0;
    // The range is checked before the copy because the copy indexes eeprom directly from first.
    if (!eepromRange(addressHigh, addressLow, byteCount, first)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (data == nullptr && byteCount != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    const auto begin = memory().eeprom.begin() + first;
    std::copy(begin, begin + byteCount, data);
    return kTrue;
}

extern "C" int32_t WWriteEEPROM(int32_t handle, uint8_t addressHigh, uint8_t addressLow,
                                uint16_t byteCount, const uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, addressHigh, addressLow, byteCount);
    KESTRUN_REACH(site, handle, kFalse);
    uint32_t first = 0;
    if (!eepromRange(addressHigh, addressLow, byteCount, first)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (data == nullptr && byteCount != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // The EEPROM changes only after both checks pass, so a failed call leaves it as it was.
    logInput(inBytes(data, byteCount));
    std::copy(data, data + byteCount, memory().eeprom.begin() + first);
    return kTrue;
}
