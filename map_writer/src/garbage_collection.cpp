// ZINLET garbage collection from the station side: every used block is read into memory,
// the area erased and the blocks written back, so that the space of deleted blocks is free
// again. Between the erase and the write-back the blocks exist only in the copies: a block
// that cannot be written back is tried once more, the others are still written, and the
// blocks that stay unwritten go to the recovery file (quillet.h describes it).

#include "halvar_storage.h"
#include "map_records.hpp"
#include "message.hpp"
#include "quillet.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

namespace {

using quillet::Message;

// kModule begins every text and goes, with the line number, to each phone call and to
// _Mob_GiveLastEeError.
constexpr const char* kModule = "q73ut_GarbageCollection";
constexpr int32_t kFailed = -1;
// On the size query the phone's error 2 marks an id that is not in use; grab takes it as an empty
// slot, not as a failure.
constexpr int32_t kEeIdNotUsed = 2;
// Ids run from 0 to the phone's maximum id, so a maximum of 299 fills all 300 slots, and 300 or
// more is refused before any block is read.
constexpr uint16_t kIdLimit = 300;

// A block's copy as read before the erase; the write-back needs its size and version along with
// the bytes.
struct Slot {
    std::unique_ptr<uint8_t[]> copy;  // null: the id is not in use
    uint16_t size = 0;
    uint8_t version = 0;
};

// A block that failed both write-back tries, with the phone's error from the second try, kept for
// the text and the recovery file.
struct LostBlock {
    uint16_t id;
    bool empty;
    int32_t eeError;
};

class Collection {
public:
    Collection(char* buffer, int32_t session) : message_(buffer, kModule), session_(session) {}

    // All blocks are read before the erase, so a failed read ends the call while the area is
    // untouched; once the erase is done, a failure can only leave blocks unwritten, and writeBack
    // keeps those.
    int32_t run() {
        uint16_t maxId = 0;
        if (_Mob_WGiveZinletMaxBlockId(session_, &maxId, kModule, __LINE__) != 0) {
            message_.sayPlain("GarbageCollection WGiveZinletMaxBlockId faild!");
            return kFailed;
        }
        if (maxId >= kIdLimit) {
            message_.sayPlain("too much ID blocks!");
            return kFailed;
        }
        maxId_ = maxId;
        for (uint16_t id = 0; id <= maxId_; ++id) {
            if (!grab(id)) return kFailed;
        }
        if (failed(_Mob_WEraseCompleteZinlet(session_, kModule, __LINE__), __LINE__)) {
            message_.sayPlain("GarbageCollection WEraseCompleteZinlet faild Err:%d!", eeError_);
            return kFailed;
        }
        return writeBack();
    }

private:
    // Turns a nonzero phone status into true and fetches the phone's last error into eeError_,
    // which the texts and LostBlock read afterwards.
    bool failed(int32_t status, int line) {
        if (status == 0) return false;
        eeError_ = _Mob_GiveLastEeError(kModule, line);
        return true;
    }

    // Reads block id into its slot; an id not in use leaves the slot empty.
    bool grab(uint16_t id) {
        Slot& slot = slots_[id];
        // Resetting the slot first leaves it empty when the id turns out to be unused or the read
        // fails.
        slot = Slot{};
        uint16_t size = 0;
        uint8_t version = 0;
        if (failed(_Mob_WGiveZinletBlockVersionAndSize(session_, id, &size, &version, kModule, __LINE__), __LINE__)) {
            if (eeError_ == kEeIdNotUsed) return true;
            message_.sayPlain("GarbageCollection WGiveZinletBlockVersionAndSize faild!");
            return false;
        }
        // The nothrow allocation lets a lack of memory end the call with a text, before the erase,
        // instead of throwing.
        slot.copy.reset(new (std::nothrow) uint8_t[size]);
        if (!slot.copy) {
            message_.sayPlain("GardageCollection not enough memory to grab data!");
            return false;
        }
        slot.size = size;
        slot.version = version;
        uint16_t readSize = size;
        // readSize goes in as the buffer size and comes back as the count read; the read also
        // stores the block's version in the slot.
        if (failed(_Mob_WReadZinletBlock(session_, id, &readSize, &slot.version, slot.copy.get(), kModule, __LINE__),
                   __LINE__)) {
            message_.sayPlain("GarbageCollection read block %d faild Err:%d!", id, eeError_);
            return false;
        }
        // A read shorter than the size query announced is refused, because writing back size bytes
        // would carry bytes that were never read.
        if (readSize != slot.size) {
            message_.sayPlain("GarbageCollection WReadZinletBlock read blocksize Block%d faild !", id);
            return false;
        }
        return true;
    }

    bool writeOne(uint16_t id, bool empty) {
        const Slot& slot = slots_[id];
        if (empty)
            return !failed(_Mob_WGenerateEmptyZinletBlock(session_, id, slot.size, slot.version, kModule, __LINE__),
                           __LINE__);
        return !failed(_Mob_WWriteZinletBlock(session_, id, slot.size, slot.version, slot.copy.get(), kModule, __LINE__),
                       __LINE__);
    }

    int32_t writeBack() {
        std::vector<LostBlock> lost;
        for (uint16_t id = 0; id <= maxId_; ++id) {
            Slot& slot = slots_[id];
            if (!slot.copy) continue;
            // A copy whose bytes are all 0xFF, or one of size 0, is regenerated as an empty block
            // of the same size and version instead of being written.
            const bool empty = quillet::allErased(slot.copy.get(), slot.size);
            // The second writeOne runs only when the first fails; a block written on either try
            // drops its copy, so only lost blocks keep theirs for keepForRecovery.
            if (writeOne(id, empty) || writeOne(id, empty)) {
                slot.copy.reset();
                continue;
            }
            lost.push_back({id, empty, eeError_});
        }
        if (lost.empty()) return 0;
        keepForRecovery(lost);
        // Every lost block goes to the file, but the text names only the first one in id order.
        const LostBlock& first = lost.front();
        if (first.empty)
            message_.sayPlain("GarbageCollection generate empty block %d faild Err:%d!", first.id, first.eeError);
        else
            message_.sayPlain("GarbageCollection write block %d faild Err:%d!", first.id, first.eeError);
        return kFailed;
    }

    void keepForRecovery(const std::vector<LostBlock>& lost) const {
        // Append mode keeps earlier entries; when the file cannot be opened, nothing is written
        // and the call still returns -1.
        std::FILE* file = std::fopen(QUILLET_RECOVERY_FILE, "a");
        if (file == nullptr) return;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        char stamp[32] = "";
        // The stamp stays empty when localtime_r fails.
        if (localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        std::fprintf(file, "# %s %s: ZINLET blocks not written back\n", kModule, stamp);
        for (const LostBlock& block : lost) {
            const Slot& slot = slots_[block.id];
            // Block 7, version 2, size 4, with bytes A1 A2 A3 A4, becomes the line block=7
            // version=2 size=4 data=A1A2A3A4.
            std::fprintf(file, "block=%u version=%u size=%u data=", unsigned{block.id}, unsigned{slot.version},
                         unsigned{slot.size});
            for (uint16_t i = 0; i < slot.size; ++i) std::fprintf(file, "%02X", unsigned{slot.copy[i]});
            std::fputc('\n', file);
        }
        std::fclose(file);
    }

    Message message_;
    int32_t session_;
    uint16_t maxId_ = 0;
    int32_t eeError_ = 0;
    std::array<Slot, kIdLimit> slots_;
};

}  // namespace

extern "C" int32_t q73ut_GarbageCollection(char* pcMessage, int32_t session) {
    // A null buffer is refused before any phone call, since every text is written into it.
    if (pcMessage == nullptr) return kFailed;
    return Collection(pcMessage, session).run();
}
