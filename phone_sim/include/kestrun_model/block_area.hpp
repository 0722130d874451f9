#ifndef KESTRUN_MODEL_BLOCK_AREA_HPP
#define KESTRUN_MODEL_BLOCK_AREA_HPP

// One non-volatile block area of the simulated phone (ZINLET or ZAMBER).
//
// Space is counted as in a flash log:
// - a whole block, written or created empty, costs its size plus kBlockOverhead bytes;
// - a write of bytes inside a block adds a patch that costs the byte count plus
//   kBlockOverhead (a write of no bytes costs nothing);
// - a deleted or replaced block turns everything it cost (block and patches) into
//   garbage, which stays until the area is garbage-collected or erased;
// - free now = capacity - cost of the stored blocks - garbage;
//   free after garbage collection = capacity - (size + kBlockOverhead) of every stored
//   block (the collection drops the garbage and folds the patches into their blocks).
// A write that needs more than the free space now fails with enEeWriteNotPossible; the
// area never collects its garbage on its own.
//
// Every operation answers a storage error number (0 for success):
//   2 enEeIdNotUsed           the block id is not in use
//   5 enEeWriteBlockToSmall   a partial access reaches past the end of the block, or a
//                             whole-block read into a buffer smaller than the block
//   6 enEeBlockInUse          an empty block created over a block in use
//   7 enEeWriteNotPossible    not enough free space now

#include "kestrun_storage_control.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace kestrun {

inline constexpr int32_t kEeOk = 0;
inline constexpr int32_t kEeNotInit = 1;
inline constexpr int32_t kEeIdNotUsed = 2;
inline constexpr int32_t kEeBlockTooSmall = 5;
inline constexpr int32_t kEeBlockInUse = 6;
inline constexpr int32_t kEeWriteNotPossible = 7;
inline constexpr int32_t kEeUnknown = 8;
inline constexpr int32_t kEeWrongMobile = 11;   // user data: wrong mobile type or old software
inline constexpr int32_t kEeUnexpectedId = 12;  // user data: the phone answered another id

struct Block {
    uint8_t version = 0;
    std::vector<uint8_t> data;
    uint32_t cost = 0;  // bytes the block takes in the area now, patches included
    bool operator==(const Block&) const = default;
};

class BlockArea {
public:
    static constexpr uint32_t kBlockOverhead = KESTRUN_BLOCK_OVERHEAD;

    explicit BlockArea(uint32_t capacity = 0) : capacity_(capacity) {}
    bool operator==(const BlockArea&) const = default;

    uint32_t capacity() const { return capacity_; }
    uint32_t garbage() const { return garbage_; }
    const std::map<uint16_t, Block>& blocks() const { return blocks_; }
    const Block* find(uint16_t id) const {
        auto it = blocks_.find(id);
        return it == blocks_.end() ? nullptr : &it->second;
    }

    // Capacity and garbage as a test or a profile sets them.
    void setCapacity(uint32_t capacity) { capacity_ = capacity; }
    void setGarbage(uint32_t garbage) { garbage_ = garbage; }

    // The figures are running totals, kept up to date by every change: no call walks the blocks.
    uint32_t freeNow() const { return saturatingLess(capacity_, storedCost_ + garbage_); }
    uint32_t freeAfterGc() const { return saturatingLess(capacity_, compactedCost_); }

    // The highest block id in use; 0 for an empty area.
    uint16_t maxId() const { return blocks_.empty() ? 0 : blocks_.rbegin()->first; }

    int32_t write(uint16_t id, uint8_t version, std::span<const uint8_t> data) {
        return store(id, version, data.size(),
                     [&](std::vector<uint8_t>& bytes) { bytes.assign(data.begin(), data.end()); });
    }

    // An empty block holds 0xFF bytes.
    int32_t createEmpty(uint16_t id, uint16_t size, uint8_t version) {
        if (find(id) != nullptr) return kEeBlockInUse;
        return store(id, version, size, [&](std::vector<uint8_t>& bytes) { bytes.assign(size, 0xFF); });
    }

    int32_t remove(uint16_t id) {
        auto it = blocks_.find(id);
        if (it == blocks_.end()) return kEeIdNotUsed;
        toGarbage(it->second);
        retire(id, std::move(it->second.data));
        blocks_.erase(it);
        return kEeOk;
    }

    // Copies the block into out when it fits; the block's size in size either way.
    int32_t read(uint16_t id, std::span<uint8_t> out, uint16_t& size, uint8_t& version) const {
        const Block* block = find(id);
        if (block == nullptr) return kEeIdNotUsed;
        if (block->data.size() > out.size()) return kEeBlockTooSmall;
        std::copy(block->data.begin(), block->data.end(), out.begin());
        size = static_cast<uint16_t>(block->data.size());
        version = block->version;
        return kEeOk;
    }

    // Reads out.size() bytes at offset; done tells how many came (fewer at the block's end).
    int32_t readBytes(uint16_t id, uint16_t offset, std::span<uint8_t> out, uint16_t& done) const {
        done = 0;
        const Block* block = find(id);
        if (block == nullptr) return kEeIdNotUsed;
        const size_t available = offset < block->data.size() ? block->data.size() - offset : 0;
        const size_t n = std::min(available, out.size());
        std::copy_n(block->data.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(offset, block->data.size())), n, out.begin());
        done = static_cast<uint16_t>(n);
        return n == out.size() ? kEeOk : kEeBlockTooSmall;
    }

    // Writes all of data at offset, or nothing (done 0) when it does not fit the block.
    int32_t writeBytes(uint16_t id, uint16_t offset, std::span<const uint8_t> data, uint16_t& done) {
        done = 0;
        auto it = blocks_.find(id);
        if (it == blocks_.end()) return kEeIdNotUsed;
        Block& block = it->second;
        if (size_t{offset} + data.size() > block.data.size()) return kEeBlockTooSmall;
        if (data.empty()) return kEeOk;
        const uint32_t need = static_cast<uint32_t>(data.size()) + kBlockOverhead;
        if (need > freeNow()) return kEeWriteNotPossible;
        std::copy(data.begin(), data.end(), block.data.begin() + offset);
        block.cost += need;
        storedCost_ += need;
        done = static_cast<uint16_t>(data.size());
        return kEeOk;
    }

    void collectGarbage() {
        garbage_ = 0;
        for (auto& [id, block] : blocks_) block.cost = wholeCost(block);
        storedCost_ = compactedCost_;
    }

    void erase() {
        for (auto& [id, block] : blocks_) retire(id, std::move(block.data));
        blocks_.clear();
        garbage_ = 0;
        storedCost_ = 0;
        compactedCost_ = 0;
    }

private:
    static uint32_t wholeCost(const Block& block) {
        return static_cast<uint32_t>(block.data.size()) + kBlockOverhead;
    }
    static uint32_t saturatingLess(uint32_t capacity, uint64_t taken) {
        return taken >= capacity ? 0 : static_cast<uint32_t>(capacity - taken);
    }

    // Stores a whole block of size bytes that fill writes; a block of the same id becomes
    // garbage. The block keeps the buffer that its id had before (in use or deleted), so
    // that rewriting a map allocates nothing once its blocks have been written.
    template <class Fill>
    int32_t store(uint16_t id, uint8_t version, size_t size, Fill fill) {
        const uint32_t need = static_cast<uint32_t>(size) + kBlockOverhead;
        if (need > freeNow()) return kEeWriteNotPossible;
        auto [it, added] = blocks_.try_emplace(id);
        Block& block = it->second;
        if (!added) {
            toGarbage(block);
        } else if (auto spare = retired_.find(id); spare != retired_.end()) {
            block.data = std::move(spare->second);
            retired_.erase(spare);
        }
        fill(block.data);
        block.version = version;
        block.cost = need;
        storedCost_ += need;
        compactedCost_ += need;
        return kEeOk;
    }

    // Everything the block cost becomes garbage; it no longer counts as stored.
    void toGarbage(const Block& block) {
        garbage_ = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{garbage_} + block.cost, UINT32_MAX));
        storedCost_ -= block.cost;
        compactedCost_ -= wholeCost(block);
    }

    // Keeps the buffer of a deleted block for the next block of its id.
    void retire(uint16_t id, std::vector<uint8_t>&& data) {
        data.clear();
        retired_[id] = std::move(data);
    }

    uint32_t capacity_ = 0;
    uint32_t garbage_ = 0;
    uint64_t storedCost_ = 0;     // cost of the stored blocks, patches included
    uint64_t compactedCost_ = 0;  // (size + kBlockOverhead) of every stored block
    std::map<uint16_t, Block> blocks_;
    std::map<uint16_t, std::vector<uint8_t>> retired_;  // buffers of deleted blocks, by id
};

}  // namespace kestrun

#endif
