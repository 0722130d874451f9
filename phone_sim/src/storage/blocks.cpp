// Block areas ZINLET and ZAMBER of the simulated phone: whole blocks, bytes inside a
// block, space figures, garbage collection and erase.

#include "kestrun_storage.h"
#include "storage/storage_call.hpp"

#include <span>

using namespace kestrun;

namespace {

// Ids above 16 bits fail as parameter errors. Errors from remove itself, such as for an unused id,
// go through storageFail.
int32_t deleteBlock(CallSite& site, int32_t which, int32_t handle, uint32_t id) {
    KESTRUN_REACH(site, handle, kFalse);
    if (!fits16(id)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    const int32_t error = area(which).remove(static_cast<uint16_t>(id));
    return error == kEeOk ? kTrue : storageFail(site, error, kFalse);
}

int32_t writeBlock(CallSite& site, int32_t which, int32_t handle, uint32_t id, uint32_t size,
                   uint32_t version, const uint8_t* data) {
    KESTRUN_REACH(site, handle, kFalse);
    // id and size must fit in 16 bits and version in 8 bits, because the casts below narrow them
    // to those widths. These checks come before the null check.
    if (!fits16(id) || !fits16(size) || !fits8(version)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // A null data pointer is allowed only for a block of zero bytes.
    if (data == nullptr && size != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // The input is logged only after the checks, so bytes are read only through a pointer that
    // passed them.
    logInput(inBytes(data, size));
    const int32_t error = area(which).write(static_cast<uint16_t>(id), static_cast<uint8_t>(version),
                                            std::span<const uint8_t>(data, size));
    return error == kEeOk ? kTrue : storageFail(site, error, kFalse);
}

int32_t readBlock(CallSite& site, int32_t which, int32_t handle, uint32_t id, uint16_t* size,
                  uint8_t* version, uint8_t* data) {
    KESTRUN_REACH(site, handle, kFalse);
    if (!fits16(id)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // *size is in and out. On entry it is the capacity of data, and size must be non-null before
    // it is read. data may be null only when that capacity is 0.
    if (size == nullptr || version == nullptr || (data == nullptr && *size != 0))
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    const int32_t error =
        area(which).read(static_cast<uint16_t>(id), std::span<uint8_t>(data, *size), *size, *version);
    return error == kEeOk ? kTrue : storageFail(site, error, kFalse);
}

int32_t giveMaxId(CallSite& site, int32_t which, int32_t handle, uint16_t* maxId) {
    KESTRUN_REACH(site, handle, kFalse);
    if (maxId == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *maxId = area(which).maxId();
    return kTrue;
}

int32_t giveVersionAndSize(CallSite& site, int32_t which, int32_t handle, uint32_t id,
                           uint16_t* size, uint8_t* version) {
    KESTRUN_REACH(site, handle, kFalse);
    if (!fits16(id)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    if (size == nullptr || version == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // Looks the block up without copying its bytes; only its size and version are returned.
    const Block* block = area(which).find(static_cast<uint16_t>(id));
    if (block == nullptr) return storageFail(site, kEeIdNotUsed, kFalse);
    *size = static_cast<uint16_t>(block->data.size());
    *version = block->version;
    return kTrue;
}

int32_t generateEmpty(CallSite& site, int32_t which, int32_t handle, uint32_t id, uint32_t size,
                      uint32_t version) {
    KESTRUN_REACH(site, handle, kFalse);
    // Checks the widths as writeBlock does but takes no data. Errors from createEmpty go through
    // storageFail.
    if (!fits16(id) || !fits16(size) || !fits8(version)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    const int32_t error = area(which).createEmpty(static_cast<uint16_t>(id), static_cast<uint16_t>(size),
                                                  static_cast<uint8_t>(version));
    return error == kEeOk ? kTrue : storageFail(site, error, kFalse);
}

// Result of the two byte functions when they fail before any bytes move.
constexpr uint16_t kNoBytes = 0;

uint16_t readBytes(CallSite& site, int32_t which, int32_t handle, uint32_t id, uint32_t offset,
                   uint32_t count, uint8_t* data) {
    KESTRUN_REACH(site, handle, kNoBytes);
    // offset and count are limited to 16 bits, like the id; how they relate to the block's size is
    // left to the area.
    if (!fits16(id) || !fits16(offset) || !fits16(count)) return site.fail(KESTRUN_ERR_PARAMETER, kNoBytes);
    if (data == nullptr && count != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kNoBytes);
    uint16_t done = 0;
    const int32_t error = area(which).readBytes(static_cast<uint16_t>(id), static_cast<uint16_t>(offset),
                                                std::span<uint8_t>(data, count), done);
    // storageFail is given done as its result, so an error can come back together with the number
    // of bytes already read.
    return error == kEeOk ? done : storageFail(site, error, done);
}

uint16_t writeBytes(CallSite& site, int32_t which, int32_t handle, uint32_t id, uint32_t offset,
                    uint32_t count, const uint8_t* data) {
    KESTRUN_REACH(site, handle, kNoBytes);
    if (!fits16(id) || !fits16(offset) || !fits16(count)) return site.fail(KESTRUN_ERR_PARAMETER, kNoBytes);
    if (data == nullptr && count != 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kNoBytes);
    // As in writeBlock, the bytes are logged only after the pointer and widths passed.
    logInput(inBytes(data, count));
    uint16_t done = 0;
    const int32_t error = area(which).writeBytes(static_cast<uint16_t>(id), static_cast<uint16_t>(offset),
                                                 std::span<const uint8_t>(data, count), done);
    // The returned count is the number of bytes written, including on an error, through the same
    // storageFail pattern as readBytes.
    return error == kEeOk ? done : storageFail(site, error, done);
}

int32_t giveSpace(CallSite& site, int32_t which, int32_t handle, uint32_t* freeNow,
                  uint32_t* freeAfterGc, uint32_t* blockCount) {
    KESTRUN_REACH(site, handle, kFalse);
    // blockCount is optional, and WGiveSpaceInfo4Zinlet passes null for it. The two free figures
    // are required.
    if (freeNow == nullptr || freeAfterGc == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    const BlockArea& blocks = area(which);
    *freeNow = blocks.freeNow();
    *freeAfterGc = blocks.freeAfterGc();
    // The block count is taken from blocks().size() and narrowed to 32 bits.
    if (blockCount != nullptr) *blockCount = static_cast<uint32_t>(blocks.blocks().size());
    return kTrue;
}

int32_t eraseArea(CallSite& site, int32_t which, int32_t handle) {
    KESTRUN_REACH(site, handle, kFalse);
    // Removes the area's contents. No error is reported once the reach check has passed.
    area(which).erase();
    return kTrue;
}

}  // namespace

// Each exported function names its area; the two areas behave alike.

extern "C" int32_t WDeleteZinletDataBlock(int32_t handle, uint32_t blockId) {
    // Each wrapper passes its scalar arguments to KESTRUN_ENTER and forwards the rest unchanged to
    // the shared helper with its area.
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    return deleteBlock(site, KESTRUN_AREA_ZINLET, handle, blockId);
}

extern "C" int32_t WWriteZinletBlock(int32_t handle, uint32_t blockId, uint32_t blockSize, uint32_t version,
                                   const uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockId, blockSize, version);
    // blockSize is the number of bytes data holds, and the whole block is written in one call.
    return writeBlock(site, KESTRUN_AREA_ZINLET, handle, blockId, blockSize, version, data);
}

extern "C" int32_t WReadZinletBlock(int32_t handle, uint32_t blockId, uint16_t* blockSize, uint8_t* version,
                                  uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    // blockSize must hold the capacity of data on entry and holds the block's size afterwards.
    return readBlock(site, KESTRUN_AREA_ZINLET, handle, blockId, blockSize, version, data);
}

extern "C" int32_t WGiveZinletMaxBlockId(int32_t handle, uint16_t* maxId) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveMaxId(site, KESTRUN_AREA_ZINLET, handle, maxId);
}

extern "C" int32_t WGiveZinletBlockVersionAndSize(int32_t handle, uint32_t blockId, uint16_t* blockSize,
                                                uint8_t* version) {
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    return giveVersionAndSize(site, KESTRUN_AREA_ZINLET, handle, blockId, blockSize, version);
}

extern "C" int32_t WGenerateEmptyZinletBlock(int32_t handle, uint32_t blockId, uint32_t blockSize,
                                           uint32_t version) {
    KESTRUN_ENTER(site, kFalse, handle, blockId, blockSize, version);
    return generateEmpty(site, KESTRUN_AREA_ZINLET, handle, blockId, blockSize, version);
}

extern "C" uint16_t WReadZinlet(int32_t handle, uint32_t blockId, uint32_t offset, uint32_t count, uint8_t* data) {
    KESTRUN_ENTER(site, kNoBytes, handle, blockId, offset, count);
    // Returns the number of bytes read, or kNoBytes on a failure before any bytes move.
    return readBytes(site, KESTRUN_AREA_ZINLET, handle, blockId, offset, count, data);
}

extern "C" uint16_t WWriteZinlet(int32_t handle, uint32_t blockId, uint32_t offset, uint32_t count,
                               const uint8_t* data) {
    KESTRUN_ENTER(site, kNoBytes, handle, blockId, offset, count);
    // Returns the number of bytes written, or kNoBytes on a failure before any bytes move.
    return writeBytes(site, KESTRUN_AREA_ZINLET, handle, blockId, offset, count, data);
}

extern "C" int32_t WGiveSpaceInfoZinlet(int32_t handle, uint32_t* freeNow, uint32_t* freeAfterGc,
                                      uint32_t* blockCount) {
    KESTRUN_ENTER(site, kFalse, handle);
    // blockCount may be null when the caller does not need it.
    return giveSpace(site, KESTRUN_AREA_ZINLET, handle, freeNow, freeAfterGc, blockCount);
}

extern "C" int32_t WEraseCompleteZinlet(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return eraseArea(site, KESTRUN_AREA_ZINLET, handle);
}

extern "C" int32_t WDeleteZamberDataBlock(int32_t handle, uint32_t blockId) {
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    return deleteBlock(site, KESTRUN_AREA_ZAMBER, handle, blockId);
}

extern "C" int32_t WWriteZamberBlock(int32_t handle, uint32_t blockId, uint32_t blockSize, uint32_t version,
                                   const uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockId, blockSize, version);
    return writeBlock(site, KESTRUN_AREA_ZAMBER, handle, blockId, blockSize, version, data);
}

extern "C" int32_t WReadZamberBlock(int32_t handle, uint32_t blockId, uint16_t* blockSize, uint8_t* version,
                                  uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    return readBlock(site, KESTRUN_AREA_ZAMBER, handle, blockId, blockSize, version, data);
}

extern "C" int32_t WGiveZamberMaxBlockId(int32_t handle, uint16_t* maxId) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveMaxId(site, KESTRUN_AREA_ZAMBER, handle, maxId);
}

extern "C" int32_t WGiveZamberBlockVersionAndSize(int32_t handle, uint32_t blockId, uint16_t* blockSize,
                                                uint8_t* version) {
    KESTRUN_ENTER(site, kFalse, handle, blockId);
    return giveVersionAndSize(site, KESTRUN_AREA_ZAMBER, handle, blockId, blockSize, version);
}

extern "C" int32_t WGenerateEmptyZamberBlock(int32_t handle, uint32_t blockId, uint32_t blockSize,
                                           uint32_t version) {
    KESTRUN_ENTER(site, kFalse, handle, blockId, blockSize, version);
    return generateEmpty(site, KESTRUN_AREA_ZAMBER, handle, blockId, blockSize, version);
}

extern "C" uint16_t WReadZamber(int32_t handle, uint32_t blockId, uint32_t offset, uint32_t count, uint8_t* data) {
    KESTRUN_ENTER(site, kNoBytes, handle, blockId, offset, count);
    return readBytes(site, KESTRUN_AREA_ZAMBER, handle, blockId, offset, count, data);
}

extern "C" uint16_t WWriteZamber(int32_t handle, uint32_t blockId, uint32_t offset, uint32_t count,
                               const uint8_t* data) {
    KESTRUN_ENTER(site, kNoBytes, handle, blockId, offset, count);
    return writeBytes(site, KESTRUN_AREA_ZAMBER, handle, blockId, offset, count, data);
}

extern "C" int32_t WGiveSpaceInfoZamber(int32_t handle, uint32_t* freeNow, uint32_t* freeAfterGc,
                                      uint32_t* blockCount) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveSpace(site, KESTRUN_AREA_ZAMBER, handle, freeNow, freeAfterGc, blockCount);
}

extern "C" int32_t WEraseCompleteZamber(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return eraseArea(site, KESTRUN_AREA_ZAMBER, handle);
}

extern "C" int32_t WGiveSpaceInfo4Zinlet(int32_t handle, uint32_t* freeNow, uint32_t* freeAfterGc) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Same free figures as WGiveSpaceInfoZinlet, without the block count.
    return giveSpace(site, KESTRUN_AREA_ZINLET, handle, freeNow, freeAfterGc, nullptr);
}

extern "C" int32_t WForceGarbageCollectionZamber(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Here the reach check is made directly, and the area is reached through
    // model().storage.zamber rather than through area(). No matching ZINLET call appears in this
    // code.
    KESTRUN_REACH(site, handle, kFalse);
    model().storage.zamber.collectGarbage();
    return kTrue;
}
