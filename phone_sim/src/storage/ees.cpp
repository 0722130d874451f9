// EES block library of the simulated phone: blocks by logical number, each held in one
// directory entry (its physical number), within a fixed number of entries and data bytes.

#include "kestrun_storage.h"
#include "storage/storage_call.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

using namespace kestrun;

namespace {

// All EES functions share this one state in the model.
EesState& ees() { return model().storage.ees; }

// Records an EES failure: the storage error number and the library's own text.
template <class T>
T eesFail(const CallSite& site, int32_t number, const std::string& reason, T failureValue) {
    // lastError keeps the specific text for WEesGiveExtendedErrInformation, while storageFail
    // stores the number in the model and gives the call site the generic text for that number.
    ees().lastError = reason;
    return storageFail(site, number, failureValue);
}

// Called by Deact and by the read, write and delete calls; on failure, result holds kFalse after
// kEeNotInit and the library text have been recorded.
bool started(const CallSite& site, int32_t& result) {
    if (ees().started()) return true;
    result = eesFail(site, kEeNotInit, "library not started", kFalse);
    return false;
}

// vsnprintf cuts text longer than 95 characters, and the format attribute lets the compiler check
// the arguments against fmt.
__attribute__((format(printf, 1, 2))) std::string blockText(const char* fmt, ...) {
    char text[96];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

// Gives the lowest physical number no block holds by scanning all blocks for each candidate: with
// 0, 1 and 3 in use it returns 2.
uint16_t freePhysical(const EesState& state) {
    for (uint16_t physical = 0;; ++physical) {
        bool used = false;
        for (const auto& entry : state.blocks) used = used || entry.second.physical == physical;
        if (!used) return physical;
    }
}

}  // namespace

extern "C" int32_t WEesInit(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    KESTRUN_REACH(site, handle, kFalse);
    // Init does not call started(), so it also runs on a library that is already started; it takes
    // the link and resets the extended text.
    ees().link = handle;
    ees().lastError = "no error";
    return kTrue;
}

extern "C" int32_t WEesDeact(void) {
    KESTRUN_ENTER(site, kFalse);
    int32_t result = kFalse;
    if (!started(site, result)) return result;
    // Deact only clears the link, and the blocks stay in the model.
    ees().link = -1;
    return kTrue;
}

extern "C" int32_t WEesReadBlock(int32_t handle, uint32_t blockNumber, uint16_t* blockSize,
                                 uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockNumber);
    KESTRUN_REACH(site, handle, kFalse);
    int32_t result = kFalse;
    if (!started(site, result)) return result;
    // blockSize is both in and out: on entry it is the room in data, on success it is the block's
    // size, and it stays unchanged when the block is too big.
    if (blockSize == nullptr || (data == nullptr && *blockSize != 0))
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // Numbers above 65535 count as missing instead of being cut, so 0x10005 does not reach block
    // 5.
    const auto it = fits16(blockNumber) ? ees().blocks.find(static_cast<uint16_t>(blockNumber))
                                        : ees().blocks.end();
    if (it == ees().blocks.end())
        return eesFail(site, kEeIdNotUsed, blockText("block %u does not exist", blockNumber), kFalse);
    const std::vector<uint8_t>& bytes = it->second.data;
    if (bytes.size() > *blockSize) {
        return eesFail(site, kEeBlockTooSmall,
                       blockText("block %u of %u bytes does not fit %u bytes", blockNumber,
                                 static_cast<unsigned>(bytes.size()), unsigned{*blockSize}),
                       kFalse);
    }
    std::copy(bytes.begin(), bytes.end(), data);
    *blockSize = static_cast<uint16_t>(bytes.size());
    return kTrue;
}

extern "C" int32_t WEesWriteBlock(int32_t handle, uint32_t blockNumber, uint32_t blockSize,
                                  const uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockNumber, blockSize);
    KESTRUN_REACH(site, handle, kFalse);
    int32_t result = kFalse;
    if (!started(site, result)) return result;
    // A size above 65535 fails as a parameter error before any storage error is recorded.
    if (!fits16(blockSize)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (data == nullptr && blockSize != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    logInput(inBytes(data, blockSize));
    EesState& state = ees();
    // Only numbers up to maxLogBlock are written; the casts on the next lines keep blockNumber
    // whole as long as maxLogBlock is below 65536.
    if (blockNumber > state.maxLogBlock) {
        return eesFail(site, kEeWriteNotPossible,
                       blockText("block %u above the highest logical block %u", blockNumber, unsigned{state.maxLogBlock}),
                       kFalse);
    }
    const auto it = state.blocks.find(static_cast<uint16_t>(blockNumber));
    const bool replaces = it != state.blocks.end();
    // others is the data held by every block except the one being replaced: with 100 data bytes,
    // 80 in use and block 5 holding 30, rewriting block 5 with 45 bytes gives 50 + 45 = 95 and
    // fits, while a new 25-byte block gives 80 + 25 = 105 and fails.
    const uint32_t others = state.dataBytes() - (replaces ? static_cast<uint32_t>(it->second.data.size()) : 0);
    // A replacement reuses its directory entry, so only a new block needs a free one.
    if (!replaces && state.blocks.size() >= state.numDirEntries)
        return eesFail(site, kEeWriteNotPossible, "no free directory entry", kFalse);
    if (others + blockSize > state.numDataBytes) {
        return eesFail(site, kEeWriteNotPossible,
                       blockText("no room for %u bytes", blockSize), kFalse);
    }
    // A replaced block keeps its physical number, and a new block takes the lowest free one.
    const uint16_t physical = replaces ? it->second.physical : freePhysical(state);
    state.blocks[static_cast<uint16_t>(blockNumber)] = EesBlock{physical, {data, data + blockSize}};
    return kTrue;
}

extern "C" int32_t WEesDeleteBlock(int32_t handle, uint32_t blockNumber) {
    KESTRUN_ENTER(site, kFalse, handle, blockNumber);
    KESTRUN_REACH(site, handle, kFalse);
    int32_t result = kFalse;
    if (!started(site, result)) return result;
    // As in ReadBlock, numbers above 65535 are treated as missing.
    const size_t erased = fits16(blockNumber) ? ees().blocks.erase(static_cast<uint16_t>(blockNumber)) : 0;
    if (erased == 0)
        return eesFail(site, kEeIdNotUsed, blockText("block %u does not exist", blockNumber), kFalse);
    return kTrue;
}

extern "C" int32_t WEesDeleteBlockWithPhysicalNr(int32_t handle, uint32_t physicalNumber) {
    KESTRUN_ENTER(site, kFalse, handle, physicalNumber);
    KESTRUN_REACH(site, handle, kFalse);
    int32_t result = kFalse;
    if (!started(site, result)) return result;
    auto& blocks = ees().blocks;
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        if (it->second.physical == physicalNumber) {
            // The function returns right after the erase because the erase invalidates it.
            blocks.erase(it);
            return kTrue;
        }
    }
    return eesFail(site, kEeIdNotUsed, blockText("physical block %u not in use", physicalNumber), kFalse);
}

// Neither this call nor WEesGiveMaxSpaceValues checks that the library was started.
extern "C" int32_t WEesGiveMaxLogBlock(uint16_t* maxBlock) {
    KESTRUN_ENTER(site, kFalse);
    if (maxBlock == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *maxBlock = ees().maxLogBlock;
    return kTrue;
}

extern "C" int32_t WEesGiveMaxSpaceValues(uint16_t* numDirEntries, uint16_t* numDataBytes) {
    KESTRUN_ENTER(site, kFalse);
    if (numDirEntries == nullptr || numDataBytes == nullptr)
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *numDirEntries = ees().numDirEntries;
    *numDataBytes = ees().numDataBytes;
    return kTrue;
}

extern "C" int32_t WEesDoesBlockExist(uint32_t blockNumber) {
    KESTRUN_ENTER(site, kFalse, blockNumber);
    const EesState& state = ees();
    // Answers kFalse without recording any error, whether the library is not started, the number
    // is above 65535 or the block is missing.
    return state.started() && fits16(blockNumber) && state.blocks.count(static_cast<uint16_t>(blockNumber)) != 0
               ? kTrue
               : kFalse;
}

extern "C" const char* WEesGiveExtendedErrInformation(void) {
    // The call site is looked up once, on the first call.
    static CallSite& site = callSite("WEesGiveExtendedErrInformation");
    if (site.enter(kFalse)) return nullptr;  // a planned failure gives no text
    // The pointer stays valid only until lastError next changes, for example on the next EES
    // failure or on WEesInit.
    return ees().lastError.c_str();
}

extern "C" const char* WEesGiveLibVersion(void) {
    static CallSite& site = callSite("WEesGiveLibVersion");
    if (site.enter(kFalse)) return nullptr;  // a planned failure gives no text
    return ees().version.c_str();
}
