// Block areas ZINLET and ZAMBER: whole blocks, bytes inside a block, space figures,
// garbage collection, erase, and the last storage error number.

#include "frame/driver_op.hpp"
#include "halvar_storage.h"
#include "kestrun.h"
#include "ops/storage_ops.hpp"

using namespace halvar;

// The operations of one area; the two areas differ only in their names and in how the
// whole-block write prints the version (ZAMBER as a character, ZINLET as a number).
#define HALVAR_AREA_OPERATIONS(Area, writeVersionFormat)                                                 \
    extern "C" int32_t _Mob_WDelete##Area##DataBlock(int32_t instrSession, uint16_t unBlockId,                 \
                                                     const char* pszCallerFile, int32_t iCallerLine) {   \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op, "Mob_WDelete" #Area "DataBlock( Handle=%d(COM%d), unBlockId=%d ) Sess=%d",       \
                     op.handle(), op.com(), unBlockId, instrSession);                                          \
        op.run([&](int32_t handle) { return WDelete##Area##DataBlock(handle, unBlockId); });             \
        OP_ANSWER_LINE(op, "Mob_WDelete" #Area "DataBlock() = %#0x", op.status());                        \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WWrite##Area##Block(int32_t instrSession, uint16_t unBlockId,                      \
                                                uint16_t unBlockSize, uint8_t ucVersion,                  \
                                                const uint8_t* pucWas, const char* pszCallerFile,         \
                                                int32_t iCallerLine) {                                    \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WWrite" #Area "Block( Handle=%d(COM%d), unBlockId=%d, unBlockSize=%d, "        \
                     "ucVersion=" writeVersionFormat ", &pucWas ) Sess=%d",                               \
                     op.handle(), op.com(), unBlockId, unBlockSize, ucVersion, instrSession);                  \
        op.dump(unBlockSize, pucWas, "pucWas");                                                           \
        op.require(pucWas != nullptr);                                                                    \
        op.run([&](int32_t handle) {                                                                      \
            return WWrite##Area##Block(handle, unBlockId, unBlockSize, ucVersion, pucWas);                \
        });                                                                                               \
        OP_ANSWER_LINE(op, "Mob_WWrite" #Area "Block() = %#0x", op.status());                             \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WRead##Area##Block(int32_t instrSession, uint16_t unBlockId,                       \
                                               uint16_t* punBlockSize, uint8_t* pucVersion,               \
                                               uint8_t* pucWas, const char* pszCallerFile,                \
                                               int32_t iCallerLine) {                                     \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WRead" #Area "Block( Handle=%d(COM%d), unBlockId=%d, &punBlockSize, "          \
                     "&pucVersion, &pucWas ) Sess=%d",                                                    \
                     op.handle(), op.com(), unBlockId, instrSession);                                          \
        op.require(punBlockSize != nullptr && pucVersion != nullptr && pucWas != nullptr);                \
        op.run([&](int32_t handle) {                                                                      \
            return WRead##Area##Block(handle, unBlockId, punBlockSize, pucVersion, pucWas);               \
        });                                                                                               \
        OP_ANSWER_LINE(op,                                                                                \
                       "Mob_WRead" #Area "Block( unBlockId=%d, *punBlockSize=%d, *pucVersion=%d, "        \
                       "*pucWas=%d...) = %#0x",                                                           \
                       unBlockId, valueAt(punBlockSize), valueAt(pucVersion),                             \
                       firstByte(pucWas, valueAt(punBlockSize)), op.status());                            \
        op.dump(valueAt(punBlockSize), pucWas, "pucWas");                                                 \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WGive##Area##MaxBlockId(int32_t instrSession, uint16_t* punMaxId,                  \
                                                    const char* pszCallerFile, int32_t iCallerLine) {    \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op, "Mob_WGive" #Area "MaxBlockId( Handle=%d(COM%d), &punMaxId ) Sess=%d",           \
                     op.handle(), op.com(), instrSession);                                                     \
        op.require(punMaxId != nullptr);                                                                  \
        op.run([&](int32_t handle) { return WGive##Area##MaxBlockId(handle, punMaxId); });               \
        OP_ANSWER_LINE(op, "Mob_WGive" #Area "MaxBlockId( *punMaxId=%d ) = %#0x", valueAt(punMaxId),     \
                       op.status());                                                                      \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WGive##Area##BlockVersionAndSize(int32_t instrSession, uint16_t unBlockId,         \
                                                             uint16_t* punBlockSize,                      \
                                                             uint8_t* pucVersion,                         \
                                                             const char* pszCallerFile,                   \
                                                             int32_t iCallerLine) {                       \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WGive" #Area "BlockVersionAndSize( Handle=%d(COM%d), unBlockId=%d, "           \
                     "&punBlockSize, &pucVersion ) Sess=%d",                                              \
                     op.handle(), op.com(), unBlockId, instrSession);                                          \
        op.require(punBlockSize != nullptr && pucVersion != nullptr);                                     \
        op.run([&](int32_t handle) {                                                                      \
            return WGive##Area##BlockVersionAndSize(handle, unBlockId, punBlockSize, pucVersion);         \
        });                                                                                               \
        OP_ANSWER_LINE(op,                                                                                \
                       "Mob_WGive" #Area "BlockVersionAndSize( unBlockId=%d, *punBlockSize=%d, "         \
                       "*pucVersion=%d ) = %#0x",                                                         \
                       unBlockId, valueAt(punBlockSize), valueAt(pucVersion), op.status());               \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WGenerateEmpty##Area##Block(int32_t instrSession, uint16_t unBlockId,              \
                                                        uint16_t unBlockSize, uint8_t ucVersion,          \
                                                        const char* pszCallerFile,                        \
                                                        int32_t iCallerLine) {                            \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WGenerateEmpty" #Area "Block( Handle=%d(COM%d), unBlockId=%d, "                \
                     "unBlockSize=%d, ucVersion=%c ) Sess=%d",                                            \
                     op.handle(), op.com(), unBlockId, unBlockSize, ucVersion, instrSession);                  \
        op.run([&](int32_t handle) {                                                                      \
            return WGenerateEmpty##Area##Block(handle, unBlockId, unBlockSize, ucVersion);                \
        });                                                                                               \
        OP_ANSWER_LINE(op, "Mob_WGenerateEmpty" #Area "Block() = %#0x", op.status());                     \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WRead##Area(int32_t instrSession, uint16_t unBlockId, uint16_t unBlockOffset,      \
                                        uint16_t unAnzahlBytes, uint8_t* pucData,                         \
                                        const char* pszCallerFile, int32_t iCallerLine) {                 \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WRead" #Area "( Handle=%d(COM%d), unBlockId=%d, unBlockOffset=%d, "            \
                     "unAnzahlBytes=%d, &pucData ) Sess=%d",                                              \
                     op.handle(), op.com(), unBlockId, unBlockOffset, unAnzahlBytes, instrSession);            \
        op.require(pucData != nullptr);                                                                   \
        const uint16_t unBytes = op.run(                                                                  \
            [&](int32_t handle) {                                                                         \
                return WRead##Area(handle, unBlockId, unBlockOffset, unAnzahlBytes, pucData);             \
            },                                                                                            \
            [&](uint16_t done) { return done == unAnzahlBytes; });                                        \
        OP_ANSWER_LINE(op, "Mob_WRead" #Area "( *pucData=%#x ...) = %d (unBytes=%d)",                     \
                       firstByte(pucData, unAnzahlBytes), op.status(), unBytes);                          \
        op.dump(unAnzahlBytes, pucData, "pucData");                                                       \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WWrite##Area(int32_t instrSession, uint16_t unBlockId, uint16_t unBlockOffset,     \
                                         uint16_t unAnzahlBytes, const uint8_t* pucWas,                   \
                                         const char* pszCallerFile, int32_t iCallerLine) {                \
        DriverOp op(instrSession, pszCallerFile, iCallerLine);                                                 \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WWrite" #Area "( Handle=%d(COM%d), unBlockId=%d, unBlockOffset=%d, "           \
                     "unAnzahlBytes=%d, &pucWAS ) Sess=%d",                                               \
                     op.handle(), op.com(), unBlockId, unBlockOffset, unAnzahlBytes, instrSession);            \
        op.dump(unAnzahlBytes, pucWas, "pucWas");                                                         \
        op.require(pucWas != nullptr);                                                                    \
        const uint16_t unBytes = op.run(                                                                  \
            [&](int32_t handle) {                                                                         \
                return WWrite##Area(handle, unBlockId, unBlockOffset, unAnzahlBytes, pucWas);             \
            },                                                                                            \
            [&](uint16_t done) { return done == unAnzahlBytes; });                                        \
        OP_ANSWER_LINE(op, "Mob_WWrite" #Area "() = %d (unBytes=%d)", op.status(), unBytes);              \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WGiveSpaceInfo##Area(int32_t instrSession, uint32_t* pulThis,                      \
                                                 uint32_t* pulAfterGc, uint32_t* pulInstance,             \
                                                 const char* pszCallerFile, int32_t iCallerLine) {        \
        DriverOp op(instrSession, pszCallerFile, iCallerLine, instrSession > 0);                                    \
        OP_CALL_LINE(op,                                                                                  \
                     "Mob_WGiveSpaceInfo" #Area "( Handle=%d(COM%d), &pulThis, &pulAfterGc, "            \
                     "&pulInstance ) Sess=%d",                                                            \
                     op.handle(), op.com(), instrSession);                                                     \
        op.require(pulThis != nullptr && pulAfterGc != nullptr && pulInstance != nullptr);                \
        op.run([&](int32_t handle) {                                                                      \
            return WGiveSpaceInfo##Area(handle, pulThis, pulAfterGc, pulInstance);                        \
        });                                                                                               \
        OP_ANSWER_LINE(op,                                                                                \
                       "Mob_WGiveSpaceInfo" #Area "( *pulThis=%d, *pulAfterGc=%d, *pulInstance=%d ) "    \
                       "= %#0x",                                                                          \
                       valueAt(pulThis), valueAt(pulAfterGc), valueAt(pulInstance), op.status());         \
        return op.status();                                                                               \
    }                                                                                                     \
                                                                                                          \
    extern "C" int32_t _Mob_WEraseComplete##Area(int32_t instrSession, const char* pszCallerFile,              \
                                                 int32_t iCallerLine) {                                   \
        DriverOp op(instrSession, pszCallerFile, iCallerLine, instrSession > 0);                                    \
        OP_CALL_LINE(op, "Mob_WEraseComplete" #Area "( Handle=%d(COM%d) ) Sess=%d", op.handle(),          \
                     op.com(), instrSession);                                                                  \
        op.run([&](int32_t handle) { return WEraseComplete##Area(handle); });                            \
        OP_ANSWER_LINE(op, "Mob_WEraseComplete" #Area "() = %#0x", op.status());                          \
        return op.status();                                                                               \
    }

HALVAR_AREA_OPERATIONS(Zinlet, "%d")
HALVAR_AREA_OPERATIONS(Zamber, "%c")

extern "C" int32_t _Mob_WGiveSpaceInfo4Zinlet(int32_t instrSession, uint32_t* pulThis, uint32_t* pulAfterGc,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, instrSession > 0);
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
    DriverOp op(instrSession, pszCallerFile, iCallerLine, instrSession > 0);
    OP_CALL_LINE(op, "Mob_WForceGarbageCollectionZamber( Handle=%d(COM%d) ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WForceGarbageCollectionZamber(handle); });
    OP_ANSWER_LINE(op, "Mob_WForceGarbageCollectionZamber() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_GiveLastEeError(const char*, int32_t) { return GiveLastEeError(); }

extern "C" const char* _Mob_GiveEeErrorStringToErrorNum(int32_t iErrorNum, const char*, int32_t) {
    return GiveEeErrorStringToErrorNum(iErrorNum);
}
