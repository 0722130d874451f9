// Block areas ZINLET and ZAMBER: whole blocks, bytes inside a block, space figures,
// garbage collection, erase, and the last storage error number.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_storage.h"
#include "kestrun.h"

using namespace halvar;

namespace {

// One block area: its name as the trace lines show it, how its whole-block write prints the
// version, and its outside functions. The two areas differ in nothing else.
struct BlockArea {
    // Used only in the trace formats, where it fills the %s in names such as
    // Mob_WDelete%sDataBlock.
    const char* name;
    // Chooses %c over %d for ucVersion in the whole-block write's call line; only kZamber sets it.
    bool versionAsCharacter;
    // Each pointer type is taken from the Zinlet function's own signature, so a Zamber function
    // with different parameters would make kZamber fail to compile.
    decltype(&WDeleteZinletDataBlock) deleteDataBlock;
    decltype(&WWriteZinletBlock) writeBlock;
    decltype(&WReadZinletBlock) readBlock;
    decltype(&WGiveZinletMaxBlockId) giveMaxBlockId;
    decltype(&WGiveZinletBlockVersionAndSize) giveBlockVersionAndSize;
    decltype(&WGenerateEmptyZinletBlock) generateEmptyBlock;
    decltype(&WReadZinlet) read;
    decltype(&WWriteZinlet) write;
    decltype(&WGiveSpaceInfoZinlet) giveSpaceInfo;
    decltype(&WEraseCompleteZinlet) eraseComplete;
};

// The initializers follow BlockArea's member order one for one; a reordered list would bind a
// function to the wrong slot, or fail to compile where the types differ.
constexpr BlockArea kZinlet{"Zinlet",
                            false,
                            WDeleteZinletDataBlock,
                            WWriteZinletBlock,
                            WReadZinletBlock,
                            WGiveZinletMaxBlockId,
                            WGiveZinletBlockVersionAndSize,
                            WGenerateEmptyZinletBlock,
                            WReadZinlet,
                            WWriteZinlet,
                            WGiveSpaceInfoZinlet,
                            WEraseCompleteZinlet};

// The Zamber set, with versionAsCharacter true; every other member is Zamber's counterpart of the
// Zinlet function in the same slot.
constexpr BlockArea kZamber{"Zamber",
                            true,
                            WDeleteZamberDataBlock,
                            WWriteZamberBlock,
                            WReadZamberBlock,
                            WGiveZamberMaxBlockId,
                            WGiveZamberBlockVersionAndSize,
                            WGenerateEmptyZamberBlock,
                            WReadZamber,
                            WWriteZamber,
                            WGiveSpaceInfoZamber,
                            WEraseCompleteZamber};

// With kZinlet the lines read "Mob_WDeleteZinletDataBlock( Handle=..., unBlockId=7 ) ..."; no
// session condition and no pointer check are passed.
int32_t deleteDataBlock(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                        const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WDelete%sDataBlock( Handle=%d(COM%d), unBlockId=%d ) Sess=%d", area.name,
                 op.handle(), op.com(), unBlockId, instrSession);
    op.run([&](int32_t handle) { return area.deleteDataBlock(handle, unBlockId); });
    OP_ANSWER_LINE(op, "Mob_WDelete%sDataBlock() = %#0x", area.name, op.status());
    return op.status();
}

int32_t writeBlock(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                   uint16_t unBlockSize, uint8_t ucVersion, const uint8_t* pucWas,
                   const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // A version byte of 49 shows as "1" for Zamber and as 49 for Zinlet; the rest of the call line
    // is the same in both branches.
    if (area.versionAsCharacter) {
        OP_CALL_LINE(op,
                     "Mob_WWrite%sBlock( Handle=%d(COM%d), unBlockId=%d, unBlockSize=%d, "
                     "ucVersion=%c, &pucWas ) Sess=%d",
                     area.name, op.handle(), op.com(), unBlockId, unBlockSize, ucVersion, instrSession);
    } else {
        OP_CALL_LINE(op,
                     "Mob_WWrite%sBlock( Handle=%d(COM%d), unBlockId=%d, unBlockSize=%d, "
                     "ucVersion=%d, &pucWas ) Sess=%d",
                     area.name, op.handle(), op.com(), unBlockId, unBlockSize, ucVersion, instrSession);
    }
    // The unBlockSize bytes the caller passes are traced ahead of the outside write.
    op.dump(unBlockSize, pucWas, "pucWas");
    op.require(pucWas != nullptr);
    // ucVersion reaches the outside write as the raw byte for both areas; only the trace shows it
    // differently.
    op.run([&](int32_t handle) {
        return area.writeBlock(handle, unBlockId, unBlockSize, ucVersion, pucWas);
    });
    OP_ANSWER_LINE(op, "Mob_WWrite%sBlock() = %#0x", area.name, op.status());
    return op.status();
}

int32_t readBlock(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                  uint16_t* punBlockSize, uint8_t* pucVersion, uint8_t* pucWas,
                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WRead%sBlock( Handle=%d(COM%d), unBlockId=%d, &punBlockSize, &pucVersion, "
                 "&pucWas ) Sess=%d",
                 area.name, op.handle(), op.com(), unBlockId, instrSession);
    // All three outputs are checked in one condition, so a single null pointer makes the whole
    // condition false.
    op.require(punBlockSize != nullptr && pucVersion != nullptr && pucWas != nullptr);
    // No buffer length goes with pucWas: unBlockId alone selects the block, and its size comes
    // back through punBlockSize.
    op.run([&](int32_t handle) {
        return area.readBlock(handle, unBlockId, punBlockSize, pucVersion, pucWas);
    });
    // The answer line uses the size the outside function stored, so firstByte is given that size
    // rather than any figure from the caller.
    OP_ANSWER_LINE(op,
                   "Mob_WRead%sBlock( unBlockId=%d, *punBlockSize=%d, *pucVersion=%d, "
                   "*pucWas=%d...) = %#0x",
                   area.name, unBlockId, valueAt(punBlockSize), valueAt(pucVersion),
                   firstByte(pucWas, valueAt(punBlockSize)), op.status());
    // The dump follows the answer line and also uses the returned size, so a block reported as 32
    // bytes dumps 32 bytes of pucWas.
    op.dump(valueAt(punBlockSize), pucWas, "pucWas");
    return op.status();
}

// One output, the area's maximum block id, checked through op.require before the outside call.
int32_t giveMaxBlockId(const BlockArea& area, int32_t instrSession, uint16_t* punMaxId,
                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGive%sMaxBlockId( Handle=%d(COM%d), &punMaxId ) Sess=%d", area.name,
                 op.handle(), op.com(), instrSession);
    op.require(punMaxId != nullptr);
    op.run([&](int32_t handle) { return area.giveMaxBlockId(handle, punMaxId); });
    OP_ANSWER_LINE(op, "Mob_WGive%sMaxBlockId( *punMaxId=%d ) = %#0x", area.name,
                   valueAt(punMaxId), op.status());
    return op.status();
}

int32_t giveBlockVersionAndSize(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                                uint16_t* punBlockSize, uint8_t* pucVersion,
                                const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WGive%sBlockVersionAndSize( Handle=%d(COM%d), unBlockId=%d, &punBlockSize, "
                 "&pucVersion ) Sess=%d",
                 area.name, op.handle(), op.com(), unBlockId, instrSession);
    // Version and size come back as in readBlock, but without the block's data, so no buffer is
    // needed.
    op.require(punBlockSize != nullptr && pucVersion != nullptr);
    op.run([&](int32_t handle) {
        return area.giveBlockVersionAndSize(handle, unBlockId, punBlockSize, pucVersion);
    });
    // *pucVersion is printed with %d here for both areas, whatever versionAsCharacter says.
    OP_ANSWER_LINE(op,
                   "Mob_WGive%sBlockVersionAndSize( unBlockId=%d, *punBlockSize=%d, "
                   "*pucVersion=%d ) = %#0x",
                   area.name, unBlockId, valueAt(punBlockSize), valueAt(pucVersion), op.status());
    return op.status();
}

int32_t generateEmptyBlock(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                           uint16_t unBlockSize, uint8_t ucVersion, const char* pszCallerFile,
                           int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // This call line prints ucVersion with %c for both areas, whereas writeBlock chooses per area;
    // there are no pointers to check.
    OP_CALL_LINE(op,
                 "Mob_WGenerateEmpty%sBlock( Handle=%d(COM%d), unBlockId=%d, unBlockSize=%d, "
                 "ucVersion=%c ) Sess=%d",
                 area.name, op.handle(), op.com(), unBlockId, unBlockSize, ucVersion, instrSession);
    // The new block's id, size and version are passed on; no data buffer is involved.
    op.run([&](int32_t handle) {
        return area.generateEmptyBlock(handle, unBlockId, unBlockSize, ucVersion);
    });
    OP_ANSWER_LINE(op, "Mob_WGenerateEmpty%sBlock() = %#0x", area.name, op.status());
    return op.status();
}

int32_t readBytes(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                  uint16_t unBlockOffset, uint16_t unAnzahlBytes, uint8_t* pucData,
                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WRead%s( Handle=%d(COM%d), unBlockId=%d, unBlockOffset=%d, "
                 "unAnzahlBytes=%d, &pucData ) Sess=%d",
                 area.name, op.handle(), op.com(), unBlockId, unBlockOffset, unAnzahlBytes,
                 instrSession);
    op.require(pucData != nullptr);
    // op.run returns the outside read's result as unBytes, and the second lambda compares it with
    // the count asked for: asking for 16 and getting 16 makes it true, getting 10 makes it false.
    const uint16_t unBytes = op.run(
        [&](int32_t handle) {
            return area.read(handle, unBlockId, unBlockOffset, unAnzahlBytes, pucData);
        },
        [&](uint16_t done) { return done == unAnzahlBytes; });
    // Here the status is printed with %d, not %#0x, and followed by the returned count, so status
    // 0 with 16 bytes reads "= 0 (unBytes=16)".
    OP_ANSWER_LINE(op, "Mob_WRead%s( *pucData=%#x ...) = %d (unBytes=%d)", area.name,
                   firstByte(pucData, unAnzahlBytes), op.status(), unBytes);
    // The dump is given the requested count, not unBytes, so a read that returns 10 of 16 still
    // dumps 16 bytes of pucData.
    op.dump(unAnzahlBytes, pucData, "pucData");
    return op.status();
}

int32_t writeBytes(const BlockArea& area, int32_t instrSession, uint16_t unBlockId,
                   uint16_t unBlockOffset, uint16_t unAnzahlBytes, const uint8_t* pucWas,
                   const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WWrite%s( Handle=%d(COM%d), unBlockId=%d, unBlockOffset=%d, "
                 "unAnzahlBytes=%d, &pucWAS ) Sess=%d",
                 area.name, op.handle(), op.com(), unBlockId, unBlockOffset, unAnzahlBytes,
                 instrSession);
    // The data is traced with the requested length before the outside write is made.
    op.dump(unAnzahlBytes, pucWas, "pucWas");
    op.require(pucWas != nullptr);
    // Same count check as readBytes: the write's returned value is compared with unAnzahlBytes.
    const uint16_t unBytes = op.run(
        [&](int32_t handle) {
            return area.write(handle, unBlockId, unBlockOffset, unAnzahlBytes, pucWas);
        },
        [&](uint16_t done) { return done == unAnzahlBytes; });
    // Only the status and returned count are shown; the data is already in the trace from the dump
    // above.
    OP_ANSWER_LINE(op, "Mob_WWrite%s() = %d (unBytes=%d)", area.name, op.status(), unBytes);
    return op.status();
}

int32_t giveSpaceInfo(const BlockArea& area, int32_t instrSession, uint32_t* pulThis,
                      uint32_t* pulAfterGc, uint32_t* pulInstance, const char* pszCallerFile,
                      int32_t iCallerLine) {
    // The space query and the complete erase pass a non-zero session as a constructor condition,
    // which the block and byte operations above do not.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op,
                 "Mob_WGiveSpaceInfo%s( Handle=%d(COM%d), &pulThis, &pulAfterGc, &pulInstance ) "
                 "Sess=%d",
                 area.name, op.handle(), op.com(), instrSession);
    // pulThis, pulAfterGc and pulInstance are checked in one condition, filled by the outside
    // query, and all three shown on the answer line.
    op.require(pulThis != nullptr && pulAfterGc != nullptr && pulInstance != nullptr);
    op.run([&](int32_t handle) {
        return area.giveSpaceInfo(handle, pulThis, pulAfterGc, pulInstance);
    });
    OP_ANSWER_LINE(op, "Mob_WGiveSpaceInfo%s( *pulThis=%d, *pulAfterGc=%d, *pulInstance=%d ) = %#0x",
                   area.name, valueAt(pulThis), valueAt(pulAfterGc), valueAt(pulInstance),
                   op.status());
    return op.status();
}

int32_t eraseComplete(const BlockArea& area, int32_t instrSession, const char* pszCallerFile,
                      int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WEraseComplete%s( Handle=%d(COM%d) ) Sess=%d", area.name, op.handle(),
                 op.com(), instrSession);
    // Only the handle is passed: no block id, offset or size.
    op.run([&](int32_t handle) { return area.eraseComplete(handle); });
    OP_ANSWER_LINE(op, "Mob_WEraseComplete%s() = %#0x", area.name, op.status());
    return op.status();
}

}  // namespace

// Each exported pair below forwards to the same helper, differing only in passing kZinlet or
// kZamber.
extern "C" int32_t _Mob_WDeleteZinletDataBlock(int32_t instrSession, uint16_t unBlockId,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    return deleteDataBlock(kZinlet, instrSession, unBlockId, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WDeleteZamberDataBlock(int32_t instrSession, uint16_t unBlockId,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    return deleteDataBlock(kZamber, instrSession, unBlockId, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                          uint16_t unBlockSize, uint8_t ucVersion,
                                          const uint8_t* pucWas, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return writeBlock(kZinlet, instrSession, unBlockId, unBlockSize, ucVersion, pucWas,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                          uint16_t unBlockSize, uint8_t ucVersion,
                                          const uint8_t* pucWas, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return writeBlock(kZamber, instrSession, unBlockId, unBlockSize, ucVersion, pucWas,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                         uint16_t* punBlockSize, uint8_t* pucVersion,
                                         uint8_t* pucWas, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return readBlock(kZinlet, instrSession, unBlockId, punBlockSize, pucVersion, pucWas,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                         uint16_t* punBlockSize, uint8_t* pucVersion,
                                         uint8_t* pucWas, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return readBlock(kZamber, instrSession, unBlockId, punBlockSize, pucVersion, pucWas,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGiveZinletMaxBlockId(int32_t instrSession, uint16_t* punMaxId,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    return giveMaxBlockId(kZinlet, instrSession, punMaxId, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGiveZamberMaxBlockId(int32_t instrSession, uint16_t* punMaxId,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    return giveMaxBlockId(kZamber, instrSession, punMaxId, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGiveZinletBlockVersionAndSize(int32_t instrSession, uint16_t unBlockId,
                                                       uint16_t* punBlockSize, uint8_t* pucVersion,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine) {
    return giveBlockVersionAndSize(kZinlet, instrSession, unBlockId, punBlockSize, pucVersion,
                                   pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGiveZamberBlockVersionAndSize(int32_t instrSession, uint16_t unBlockId,
                                                       uint16_t* punBlockSize, uint8_t* pucVersion,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine) {
    return giveBlockVersionAndSize(kZamber, instrSession, unBlockId, punBlockSize, pucVersion,
                                   pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGenerateEmptyZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                                  uint16_t unBlockSize, uint8_t ucVersion,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return generateEmptyBlock(kZinlet, instrSession, unBlockId, unBlockSize, ucVersion,
                              pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGenerateEmptyZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                                  uint16_t unBlockSize, uint8_t ucVersion,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return generateEmptyBlock(kZamber, instrSession, unBlockId, unBlockSize, ucVersion,
                              pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadZinlet(int32_t instrSession, uint16_t unBlockId,
                                    uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                    uint8_t* pucData, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return readBytes(kZinlet, instrSession, unBlockId, unBlockOffset, unAnzahlBytes, pucData,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadZamber(int32_t instrSession, uint16_t unBlockId,
                                    uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                    uint8_t* pucData, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return readBytes(kZamber, instrSession, unBlockId, unBlockOffset, unAnzahlBytes, pucData,
                     pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteZinlet(int32_t instrSession, uint16_t unBlockId,
                                     uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                     const uint8_t* pucWas, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    return writeBytes(kZinlet, instrSession, unBlockId, unBlockOffset, unAnzahlBytes, pucWas,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteZamber(int32_t instrSession, uint16_t unBlockId,
                                     uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                     const uint8_t* pucWas, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    return writeBytes(kZamber, instrSession, unBlockId, unBlockOffset, unAnzahlBytes, pucWas,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGiveSpaceInfoZinlet(int32_t instrSession, uint32_t* pulThis,
                                             uint32_t* pulAfterGc, uint32_t* pulInstance,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return giveSpaceInfo(kZinlet, instrSession, pulThis, pulAfterGc, pulInstance, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WGiveSpaceInfoZamber(int32_t instrSession, uint32_t* pulThis,
                                             uint32_t* pulAfterGc, uint32_t* pulInstance,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return giveSpaceInfo(kZamber, instrSession, pulThis, pulAfterGc, pulInstance, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WEraseCompleteZinlet(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    return eraseComplete(kZinlet, instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WEraseCompleteZamber(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    return eraseComplete(kZamber, instrSession, pszCallerFile, iCallerLine);
}

// Zinlet only, with two outputs instead of three, so it calls its outside function directly rather
// than through BlockArea.
extern "C" int32_t _Mob_WGiveSpaceInfo4Zinlet(int32_t instrSession, uint32_t* pulThis, uint32_t* pulAfterGc,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WGiveSpaceInfo4Zinlet( Handle=%d(COM%d), &pulThis, &pulAfterGc ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.require(pulThis != nullptr && pulAfterGc != nullptr);
    op.run([&](int32_t handle) { return WGiveSpaceInfo4Zinlet(handle, pulThis, pulAfterGc); });
    OP_ANSWER_LINE(op, "Mob_WGiveSpaceInfo4Zinlet( *pulThis=%d, *pulAfterGc=%d ) = %#0x",
                   valueAt(pulThis), valueAt(pulAfterGc), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WForceGarbageCollectionZamber(int32_t instrSession, const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    // A link-only operation, Zamber only, with the Standard line style and the Positive session
    // rule.
    return linkOnlyOperation("Mob_WForceGarbageCollectionZamber", WForceGarbageCollectionZamber,
                             instrSession, pszCallerFile, iCallerLine, LinkOnlyLines::Standard,
                             SessionRule::Positive);
}

// The caller file and line are accepted but unused, and no DriverOp is built, so no trace line is
// written; the outside number is returned as it comes.
extern "C" int32_t _Mob_GiveLastEeError(const char*, int32_t) { return GiveLastEeError(); }

// Returns the outside function's text pointer directly, with no trace and no copy made here.
extern "C" const char* _Mob_GiveEeErrorStringToErrorNum(int32_t iErrorNum, const char*, int32_t) {
    return GiveEeErrorStringToErrorNum(iErrorNum);
}
