/*
 * Runs one call of a map write mode. writeMap builds a ModeRun over the caller's buffer and the
 * mode's ModeSpec, which decides the passes, the picks by test stage or service action, the labels
 * and the full sign's name. run() goes strictly in order: stage check, delta merge for full modes,
 * delete pass, ZINLET space check, write pass, then the map sign in ZAMBER block 5005. The first
 * failing step ends the call with -1. The delete pass sums the ZINLET bytes that the space check
 * compares with the phone's free space, and a storage failure fetches the phone's error number for
 * the text.
 */
#include "engine.hpp"

#include "halvar_storage.h"
#include "map_records.hpp"
#include "message.hpp"
#include "quillet.h"

#include <algorithm>
#include <bit>

namespace quillet {

namespace {

// kFailed is the -1 every mode returns on failure. kEeIdNotUsed is the storage error number a
// delete may report without failing the pass.
constexpr int32_t kFailed = -1;
constexpr int32_t kEeIdNotUsed = 2;
// Added to each ZINLET record's byte count when summing what the write pass needs, so a 100-byte
// record counts 140.
constexpr uint32_t kBlockOverhead = 40;
// The service action whose whole blocks are left unwritten by modes that set skipServiceAction32.
constexpr uint8_t kServiceActionKept = 32;

// Values of a record's ucMemory: nothing, a whole ZINLET block, bytes at an offset in a ZINLET
// block, and the same two for ZAMBER. Any other value is refused.
constexpr uint8_t kMemNone = 0;
constexpr uint8_t kMemZinletBlock = 2;
constexpr uint8_t kMemZinletBytes = 4;
constexpr uint8_t kMemZamberBlock = 8;
constexpr uint8_t kMemZamberBytes = 16;

constexpr uint16_t kSignBlock = 5005;

// Chooses which sign bytes writeSign fills: the standard map's, the delta map's, or both.
enum class SignKind : uint8_t { Standard, Delta, Full };

// Position of a known value (0, 2, 4 ... 64) in Picks; -1 for any other value.
int pickIndex(uint32_t value) {
    // Each power of two from 2 to 64 maps to its bit position, e.g. 16 gives 4 and 64 gives 6, so
    // the indexes run from 0 to 6.
    if (value == 0) return 0;
    // 1, values that are not powers of two such as 6, and anything above 64 have no slot.
    if (!std::has_single_bit(value) || value > 64 || value == 1) return -1;
    return std::countr_zero(value);
}

Pick pickOf(const Picks& picks, uint32_t value) {
    const int index = pickIndex(value);
    // An unknown value becomes Refuse, which pick() reports as not defined.
    return index < 0 ? Pick::Refuse : picks[static_cast<size_t>(index)];
}

// Values handed to the phone are the low bits of the record's fields.
uint16_t low16(int64_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
// For example, a version of 300 reaches the phone as 44.
uint8_t low8(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// Modes leave a specific label null to fall back to their common label.
const char* orCommon(const char* label, const char* common) { return label != nullptr ? label : common; }

// One call of a write mode.
class ModeRun {
public:
    // Copies the write picks, and the delete picks when the mode has a delete pass, so takeStage
    // can change them for this call only. message_ must be built before reader_, which reports
    // through it; their declaration order below ensures this.
    ModeRun(const ModeSpec& mode, char* buffer, int32_t session)
        : mode_(mode),
          module_(mode.module),
          common_(mode.labels.common),
          message_(buffer, mode.module),
          reader_(message_, mode.labels.common),
          session_(session),
          writePicks_(mode.writePass.picks) {
        if (mode.deletePass) deletePicks_ = mode.deletePass->picks;
    }

    int32_t run(int32_t stage, char mapType) {
        if (mode_.stageArgument && !takeStage(stage)) return kFailed;
        // Full modes always use the standard map; otherwise only mapType 1 does. For example,
        // mapType 0 or 2 writes the delta table with a delta sign.
        const bool standard = mode_.full || mapType == 1;
        const Table table = standard ? Table::Std : Table::Delta;
        const SignKind sign = mode_.full ? SignKind::Full : standard ? SignKind::Standard : SignKind::Delta;
        // The merge runs on every full-mode call, before anything is deleted.
        if (mode_.full && !mergeDeltaIntoStd(reader_, message_)) return kFailed;
        // The || chain stops at the first failing step, whose text stays in the buffer.
        if (!deletePass(table) || !spaceCheck() || !writePass(table) || !writeSign(sign)) return kFailed;
        message_.say(orCommon(mode_.labels.ok, common_), "ok!");
        return 0;
    }

private:
    // The stage argument selects its stage in both passes; the other known stages are
    // passed over.
    bool takeStage(int32_t stage) {
        // 64 has a slot in the picks but is refused as a stage, with its own text.
        if (stage == 64) {
            message_.say(common_, "iPStufe %d not valid !", stage);
            return false;
        }
        // Negative stages and values such as 1 or 3 are not defined. Stage 8 has index 3, which is
        // set to Handle in both passes.
        const int index = stage < 0 ? -1 : pickIndex(static_cast<uint32_t>(stage));
        if (index < 0) {
            message_.say(common_, "iPStufe %d not defined!", stage);
            return false;
        }
        // Also set for a mode without a delete pass, where deletePass never reads it.
        deletePicks_[static_cast<size_t>(index)] = Pick::Handle;
        writePicks_[static_cast<size_t>(index)] = Pick::Handle;
        return true;
    }

    Pick pick(Field field, const Picks& picks, const MapBlock& r) {
        // The field chooses which record byte is looked up: the test stage or the service action.
        const Pick p = pickOf(picks, field == Field::TestStage ? r.ucPruefstufe : r.ucServiceAktion);
        if (p == Pick::Refuse) {
            if (field == Field::TestStage)
                message_.say(common_, "Block %d ucPruefstufe not defined!", r.iBlockNr);
            else
                message_.say(common_, "Block %d ucServiceAktion not defined!", r.iBlockNr);
        }
        return p;
    }

    // True after a failed storage call, whose storage error number is then in eeError_.
    bool failed(int32_t status, int line) {
        if (status == 0) return false;
        // line is the caller's __LINE__, passed with the module name to the error query.
        eeError_ = _Mob_GiveLastEeError(module_, line);
        return true;
    }

    bool deletePass(Table table) {
        // Without a delete pass, need_ stays 0, so the space check passes whenever its query
        // succeeds.
        if (!mode_.deletePass) return true;
        const Field field = mode_.deletePass->field;
        return reader_.walk(table, [&](MapBlock& r) {
            // Handle deletes and Skip moves on silently. Nothing writes a text but goes on, and
            // Refuse fails after pick() has written its reason.
            switch (pick(field, deletePicks_, r)) {
                case Pick::Handle: return deleteStep(r);
                case Pick::Skip: return true;
                case Pick::Nothing: message_.say(common_, "delete Block %d nothing to do!", r.iBlockNr); return true;
                case Pick::Refuse: return false;
            }
            return false;
        });
    }

    bool deleteStep(const MapBlock& r) {
        switch (r.ucMemory) {
            case kMemZinletBlock:
                // The record counts toward need_ before the delete. A delete answered with
                // kEeIdNotUsed still counts as done.
                need_ += r.uiBytesNr + kBlockOverhead;
                if (failed(_Mob_WDeleteZinletDataBlock(session_, low16(r.iBlockNr), module_, __LINE__), __LINE__) &&
                    eeError_ != kEeIdNotUsed) {
                    message_.say(common_, "delete Block %d faild Err:%d!", r.iBlockNr, eeError_);
                    return false;
                }
                return true;
            // Byte records are not deleted, only counted toward need_.
            case kMemZinletBytes: need_ += r.uiBytesNr + kBlockOverhead; return true;
            // ZAMBER blocks are neither deleted nor counted here.
            case kMemZamberBlock: return true;
            case kMemNone:
            case kMemZamberBytes: message_.say(common_, "delete Block %d nothing to do!", r.iBlockNr); return true;
            default:
                message_.say(orCommon(mode_.labels.memoryInDelete, common_), "Block %d ucMemory not defined!",
                             r.iBlockNr);
                return false;
        }
    }

    bool spaceCheck() {
        uint32_t freeNow = 0;
        uint32_t freeAfterGc = 0;
        // The query gives two answers: free ZINLET bytes now, and free bytes after a garbage
        // collection.
        if (failed(_Mob_WGiveSpaceInfo4Zinlet(session_, &freeNow, &freeAfterGc, module_, __LINE__), __LINE__)) {
            message_.say(common_, "WGiveSpaceInfo4Zinlet faild, Err:%d!", eeError_);
            return false;
        }
        // With need_ 1400: 2000 free goes on at once, 800 free but 1600 after collection runs the
        // collection first, and 1200 after collection fails.
        if (freeNow >= need_) return true;
        if (freeAfterGc >= need_) {
            message_.say(common_, "preparing FLASH!");
            // The collection shares the buffer. On success it leaves it untouched, so "preparing
            // FLASH!" stays until a later text replaces it; on failure, its reason becomes the
            // call's text.
            return q73ut_GarbageCollection(message_.buffer(), session_) == 0;
        }
        message_.say(common_, "no memory(%d bytes) to write:%d !", static_cast<int32_t>(freeNow),
                     static_cast<int32_t>(need_));
        return false;
    }

    bool writePass(Table table) {
        // The write pass always picks by test stage, whatever field the delete pass used.
        return reader_.walk(table, [&](MapBlock& r) {
            switch (pick(Field::TestStage, writePicks_, r)) {
                case Pick::Handle: return mode_.writeAction == WriteAction::ByServiceAction ? serviceWrite(r) : writeStep(r);
                case Pick::Skip: return true;
                case Pick::Nothing:
                    // The two texts differ only in the capital of Block, by write action.
                    if (mode_.writeAction == WriteAction::ByServiceAction)
                        message_.say(common_, "Block %d nothing to do!", r.iBlockNr);
                    else
                        message_.say(common_, "block %d nothing to do!", r.iBlockNr);
                    return true;
                case Pick::Refuse: return false;
            }
            return false;
        });
    }

    // The service modes: the service action says what becomes of the block.
    bool serviceWrite(MapBlock& r) {
        // Action 4 overwrites the record's own data with 0xFF and then writes it like action 2.
        switch (r.ucServiceAktion) {
            case 0: message_.say(common_, "Block %d nothing to do!", r.iBlockNr); return true;
            case 2: return writeStep(r);
            case 4:
                std::fill(r.pucData, r.pucData + r.uiBytesNr, uint8_t{0xFF});
                return writeStep(r);
            case 8:
            // Actions 8 and 32 are passed over without a text.
            case 32: return true;
            case 16: return serviceCreateEmpty(r);
            default: message_.say(common_, "Block %d ucServiceAktion not defined!", r.iBlockNr); return false;
        }
    }

    bool serviceCreateEmpty(const MapBlock& r) {
        // Only whole-block records can be created empty. Byte records and kMemNone are refused
        // here, unlike in writeStep.
        const uint16_t id = low16(r.iBlockNr);
        const uint16_t size = low16(r.uiBytesNr);
        switch (r.ucMemory) {
            case kMemZinletBlock:
                if (failed(_Mob_WGenerateEmptyZinletBlock(session_, id, size, r.ucVersion, module_, __LINE__), __LINE__)) {
                    message_.say(common_, "WGenerateEmptyZinletBlock %d faild Err:%d!", r.iBlockNr, eeError_);
                    return false;
                }
                return true;
            case kMemZamberBlock:
                // A phone refuses an empty block over one in use, and a ZAMBER block stays in
                // use from the last write: deleted first (whether it was there does not
                // matter), as before every other empty ZAMBER block.
                _Mob_WDeleteZamberDataBlock(session_, id, module_, __LINE__);
                if (failed(_Mob_WGenerateEmptyZamberBlock(session_, id, size, r.ucVersion, module_, __LINE__), __LINE__)) {
                    message_.say(common_, "GenerateEmptyZamberBlock %d faild Err:%d!", r.iBlockNr, eeError_);
                    return false;
                }
                return true;
            default: message_.say(common_, "Block %d ucMemory not defined!", r.iBlockNr); return false;
        }
    }

    // The whole-block operations of one area; an all-0xFF ZAMBER block is deleted before it
    // is created empty (whether it was there does not matter).
    struct WholeBlockOps {
        // The pointer types follow the ZINLET functions, and the ZAMBER functions fit the same
        // types. deleteBeforeEmpty is null for ZINLET, which is created empty without a delete.
        decltype(&_Mob_WWriteZinletBlock) write;
        decltype(&_Mob_WGenerateEmptyZinletBlock) createEmpty;
        decltype(&_Mob_WDeleteZinletDataBlock) deleteBeforeEmpty;
        const char* writeLabel;
        const char* emptyLabel;
    };

    bool writeStep(const MapBlock& r) {
        // Block number, size and offset reach the phone as their low 16 bits.
        const uint16_t id = low16(r.iBlockNr);
        const uint16_t size = low16(r.uiBytesNr);
        const uint16_t offset = low16(r.iOffset);
        const Labels& labels = mode_.labels;
        switch (r.ucMemory) {
            case kMemNone: message_.say(common_, "block %d nothing to do!", r.iBlockNr); return true;
            case kMemZinletBlock:
                return writeWholeBlock(r, {_Mob_WWriteZinletBlock, _Mob_WGenerateEmptyZinletBlock, nullptr,
                                           labels.writeZinlet, labels.emptyZinlet});
            case kMemZamberBlock:
                return writeWholeBlock(r, {_Mob_WWriteZamberBlock, _Mob_WGenerateEmptyZamberBlock,
                                           _Mob_WDeleteZamberDataBlock, labels.writeZamber, labels.emptyZamber});
            case kMemZinletBytes:
                // Byte records write uiBytesNr bytes of pucData at iOffset inside the existing
                // block.
                if (failed(_Mob_WWriteZinlet(session_, id, offset, size, r.pucData, module_, __LINE__), __LINE__))
                    return bytesFailed(r);
                return true;
            case kMemZamberBytes:
                if (failed(_Mob_WWriteZamber(session_, id, offset, size, r.pucData, module_, __LINE__), __LINE__))
                    return bytesFailed(r);
                return true;
            default: message_.say(common_, "Block %d ucMemory not defined!", r.iBlockNr); return false;
        }
    }

    bool writeWholeBlock(const MapBlock& r, const WholeBlockOps& ops) {
        // Counts as done without touching the phone.
        if (mode_.skipServiceAction32 && r.ucServiceAktion == kServiceActionKept) return true;
        const uint16_t id = low16(r.iBlockNr);
        const uint16_t size = low16(r.uiBytesNr);
        // With allFFRule, an erased block is created empty with its version instead of being
        // written with its data. A delete result before that is ignored.
        if (mode_.allFFRule && allErased(r)) {
            if (ops.deleteBeforeEmpty != nullptr) ops.deleteBeforeEmpty(session_, id, module_, __LINE__);
            if (failed(ops.createEmpty(session_, id, size, r.ucVersion, module_, __LINE__), __LINE__))
                return emptyFailed(ops.emptyLabel, r);
            return true;
        }
        if (failed(ops.write(session_, id, size, r.ucVersion, r.pucData, module_, __LINE__), __LINE__))
            return writeFailed(ops.writeLabel, r);
        return true;
    }

    // Each failure helper writes its text under the operation's label, or the common label when
    // that is null, and returns false to end the pass.
    bool emptyFailed(const char* label, const MapBlock& r) {
        message_.say(orCommon(label, common_), "generate empty block %d faild Err:%d!", r.iBlockNr, eeError_);
        return false;
    }
    bool writeFailed(const char* label, const MapBlock& r) {
        message_.say(orCommon(label, common_), "write block %d faild Err:%d!", r.iBlockNr, eeError_);
        return false;
    }
    bool bytesFailed(const MapBlock& r) {
        message_.say(common_, "write bytes to block %d faild Err:%d!", r.iBlockNr, eeError_);
        return false;
    }

    // Bytes 14 and 15 of block 5005 name the standard map, 16 and 17 the delta map; a
    // standard sign marks the delta map's bytes as not written.
    bool writeSign(SignKind kind) {
        // Unused bytes stay 0xFF. Only the first count bytes are written, four from offset 14 or
        // two from offset 16.
        std::array<uint8_t, 10> sign;
        sign.fill(0xFF);
        uint16_t offset = 14;
        uint16_t count = 4;
        const char* name = "StdiMapSign";
        switch (kind) {
            case SignKind::Standard:
                sign[0] = low8(AllGet_StdMapMobSWVer());
                sign[1] = low8(AllGet_StdMapVer());
                break;
            case SignKind::Delta:
                sign[0] = low8(AllGet_DeltaMapProvider());
                sign[1] = low8(AllGet_DeltaMapVer());
                // The delta sign writes only bytes 16 and 17, leaving the standard map's bytes as
                // they are.
                offset = 16;
                count = 2;
                name = "DeltaMapSign";
                break;
            case SignKind::Full:
                sign[0] = low8(AllGet_StdMapMobSWVer());
                sign[1] = low8(AllGet_StdMapVer());
                sign[2] = low8(AllGet_DeltaMapProvider());
                sign[3] = low8(AllGet_DeltaMapVer());
                // The full sign writes all four bytes under the name the mode gives.
                name = mode_.fullSignName;
                break;
        }
        if (failed(_Mob_WWriteZamber(session_, kSignBlock, offset, count, sign.data(), module_, __LINE__), __LINE__)) {
            // This text starts with the sign's name instead of a label.
            message_.sayPlain("%s write B:%d O:%d faild Err:%d!", name, kSignBlock, offset, eeError_);
            return false;
        }
        return true;
    }

    // Held by reference, so the ModeSpec must outlive the run. writeMap keeps both within one
    // call.
    const ModeSpec& mode_;
    const char* module_;
    const char* common_;
    Message message_;
    RecordReader reader_;
    int32_t session_;
    // Stays value-initialised for modes without a delete pass.
    Picks deletePicks_{};
    Picks writePicks_;
    uint32_t need_ = 0;  // ZINLET bytes that the write pass needs
    // The storage error number of the last failed call, quoted in the failure texts.
    int32_t eeError_ = 0;
};

}  // namespace

int32_t writeMap(const ModeSpec& mode, char* message, int32_t session, int32_t stage, char mapType) {
    // A null buffer returns before any storage call. Each call builds a fresh ModeRun, so picks,
    // need_ and eeError_ never carry over between calls.
    if (message == nullptr) return kFailed;
    return ModeRun(mode, message, session).run(stage, mapType);
}

}  // namespace quillet
