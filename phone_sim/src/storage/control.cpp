// Control API of the simulated phone's storage, for tests.

#include "kestrun_storage_control.h"
#include "storage/storage_call.hpp"

#include <algorithm>
#include <span>

using namespace kestrun;

namespace {

// Accepts only the two area ids and gives null for any other, because area() maps every value
// other than ZAMBER to ZINLET and a wrong id would otherwise act on ZINLET.
BlockArea* knownArea(int32_t which) {
    if (which != KESTRUN_AREA_ZINLET && which != KESTRUN_AREA_ZAMBER) return nullptr;
    return &area(which);
}

}  // namespace

// Returns -1 for an unknown area, else 0 once the area has taken the new capacity.
extern "C" int32_t KestrunSim_SetAreaCapacity(int32_t which, uint32_t capacity) {
    BlockArea* blocks = knownArea(which);
    if (blocks == nullptr) return -1;
    blocks->setCapacity(capacity);
    return 0;
}

extern "C" int32_t KestrunSim_SetAreaGarbage(int32_t which, uint32_t garbage) {
    BlockArea* blocks = knownArea(which);
    if (blocks == nullptr) return -1;
    blocks->setGarbage(garbage);
    return 0;
}

// Each out pointer may be null and is then skipped, so a caller can ask for a single figure.
extern "C" int32_t KestrunSim_GetAreaSpace(int32_t which, uint32_t* capacity, uint32_t* freeNow,
                                           uint32_t* freeAfterGc, uint32_t* garbage) {
    const BlockArea* blocks = knownArea(which);
    if (blocks == nullptr) return -1;
    if (capacity != nullptr) *capacity = blocks->capacity();
    if (freeNow != nullptr) *freeNow = blocks->freeNow();
    if (freeAfterGc != nullptr) *freeAfterGc = blocks->freeAfterGc();
    if (garbage != nullptr) *garbage = blocks->garbage();
    return 0;
}

// Null data is accepted only with size 0; otherwise the result of the area's write is passed back
// unchanged.
extern "C" int32_t KestrunSim_PutBlock(int32_t which, uint16_t id, uint8_t version,
                                       const uint8_t* data, uint16_t size) {
    BlockArea* blocks = knownArea(which);
    if (blocks == nullptr || (data == nullptr && size != 0)) return -1;
    return blocks->write(id, version, std::span<const uint8_t>(data, size));
}

extern "C" int32_t KestrunSim_GetBlock(int32_t which, uint16_t id, uint8_t* version, uint8_t* data,
                                       uint32_t room, uint16_t* size) {
    const BlockArea* blocks = knownArea(which);
    const Block* block = blocks != nullptr ? blocks->find(id) : nullptr;
    if (block == nullptr) return -1;
    // Size and version are written before the room check, so a caller that gets -2 still learns
    // the needed size: a 40-byte block with room 32 sets *size to 40 and returns -2.
    if (size != nullptr) *size = static_cast<uint16_t>(block->data.size());
    if (version != nullptr) *version = block->version;
    if (block->data.size() > room || (data == nullptr && !block->data.empty())) return -2;
    std::copy(block->data.begin(), block->data.end(), data);
    return 0;
}

// Returns the total number of blocks even when room is smaller, filling only the first room slots;
// with null ids it only counts them.
extern "C" int32_t KestrunSim_BlockIds(int32_t which, uint16_t* ids, uint32_t room) {
    const BlockArea* blocks = knownArea(which);
    if (blocks == nullptr) return -1;
    uint32_t n = 0;
    for (const auto& entry : blocks->blocks()) {
        if (n < room && ids != nullptr) ids[n] = entry.first;
        ++n;
    }
    return static_cast<int32_t>(n);
}
