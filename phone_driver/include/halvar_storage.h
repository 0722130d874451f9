#ifndef HALVAR_STORAGE_H
#define HALVAR_STORAGE_H

/* Halvar: the phone's memory and block storage. Block areas ZINLET and ZAMBER, the EES
   block library, backup and restore through files, memory and EEPROM by address, the flash
   file system, user data, OTP data and the last storage error number.

   Each operation forwards to the Kestrun function of its name without the prefix _Mob_.
   Unless stated otherwise an operation returns 0, MOB_ERR_LIBRARY (the link is not open,
   the outside driver refused, or a pointer it needs is null) or the session lookup's
   status. Operations that test preconditions before the session lookup (session number
   above 0, pointers not null; named below) refuse a broken one with MOB_ERR_LIBRARY,
   without a trace line and without an outside call. After MOB_ERR_LIBRARY,
   _Mob_GiveLastEeError gives the storage error number. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The phone's user-data instances. */
typedef enum EUserDataInstance {
    enVoiceMemo = 0,
    enVoiceDialing = 1,
    enBrowserCache = 2,
    enFileSystem = 3,
    enTegic = 4,
    enAddressbook = 5
} EUserDataInstance;

/* Whole blocks. A read takes *punBlockSize on entry as the room of pucWas: the outside
   driver writes no more, and the level-3 dump shows *punBlockSize bytes. */
STATION_EXPORT int32_t _Mob_WDeleteZinletDataBlock(int32_t instrSession, uint16_t unBlockId,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDeleteZamberDataBlock(int32_t instrSession, uint16_t unBlockId,
                                                   const char* pszCallerFile, int32_t iCallerLine);
/*   pucWas: in, room unBlockSize bytes */
STATION_EXPORT int32_t _Mob_WWriteZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                              uint16_t unBlockSize, uint8_t ucVersion,
                                              const uint8_t* pucWas, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                              uint16_t unBlockSize, uint8_t ucVersion,
                                              const uint8_t* pucWas, const char* pszCallerFile,
                                              int32_t iCallerLine);
/*   punBlockSize: in/out, count of pucWas
 *   pucVersion: out
 *   pucWas: out, room *punBlockSize bytes */
STATION_EXPORT int32_t _Mob_WReadZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                             uint16_t* punBlockSize, uint8_t* pucVersion,
                                             uint8_t* pucWas, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                             uint16_t* punBlockSize, uint8_t* pucVersion,
                                             uint8_t* pucWas, const char* pszCallerFile,
                                             int32_t iCallerLine);
/*   punMaxId, punBlockSize, pucVersion: out */
STATION_EXPORT int32_t _Mob_WGiveZinletMaxBlockId(int32_t instrSession, uint16_t* punMaxId,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGiveZamberMaxBlockId(int32_t instrSession, uint16_t* punMaxId,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGiveZinletBlockVersionAndSize(int32_t instrSession, uint16_t unBlockId,
                                                           uint16_t* punBlockSize,
                                                           uint8_t* pucVersion,
                                                           const char* pszCallerFile,
                                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGiveZamberBlockVersionAndSize(int32_t instrSession, uint16_t unBlockId,
                                                           uint16_t* punBlockSize,
                                                           uint8_t* pucVersion,
                                                           const char* pszCallerFile,
                                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGenerateEmptyZinletBlock(int32_t instrSession, uint16_t unBlockId,
                                                      uint16_t unBlockSize, uint8_t ucVersion,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGenerateEmptyZamberBlock(int32_t instrSession, uint16_t unBlockId,
                                                      uint16_t unBlockSize, uint8_t ucVersion,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);

/* Bytes inside a block: 0 only when the outside driver reports exactly unAnzahlBytes
   bytes done.
 *   pucData: out, room unAnzahlBytes bytes
 *   pucWas: in, room unAnzahlBytes bytes */
STATION_EXPORT int32_t _Mob_WReadZinlet(int32_t instrSession, uint16_t unBlockId,
                                        uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                        uint8_t* pucData, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadZamber(int32_t instrSession, uint16_t unBlockId,
                                        uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                        uint8_t* pucData, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteZinlet(int32_t instrSession, uint16_t unBlockId,
                                         uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                         const uint8_t* pucWas, const char* pszCallerFile,
                                         int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteZamber(int32_t instrSession, uint16_t unBlockId,
                                         uint16_t unBlockOffset, uint16_t unAnzahlBytes,
                                         const uint8_t* pucWas, const char* pszCallerFile,
                                         int32_t iCallerLine);

/* Space, garbage collection and erase; precondition: session above 0. */
STATION_EXPORT int32_t _Mob_WGiveSpaceInfo4Zinlet(int32_t instrSession, uint32_t* pulThis,
                                                  uint32_t* pulAfterGc, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGiveSpaceInfoZinlet(int32_t instrSession, uint32_t* pulThis,
                                                 uint32_t* pulAfterGc, uint32_t* pulInstance,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGiveSpaceInfoZamber(int32_t instrSession, uint32_t* pulThis,
                                                 uint32_t* pulAfterGc, uint32_t* pulInstance,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WForceGarbageCollectionZamber(int32_t instrSession,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEraseCompleteZinlet(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEraseCompleteZamber(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine);

/* The last storage error number and the outside driver's text for a number (the text is
   the outside driver's; copy it). Untraced, no session. */
STATION_EXPORT int32_t _Mob_GiveLastEeError(const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT const char* _Mob_GiveEeErrorStringToErrorNum(int32_t iErrorNum,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);

/* EES block library. Preconditions: session above 0 for the session operations; the
   pointers named by each operation not null. A read takes *pwBlockSize on entry as the
   room of pbData.
 *   pwBlockSize: in/out, count of pbData
 *   pbData: out, room *pwBlockSize bytes */
STATION_EXPORT int32_t _Mob_WEesInit(int32_t instrSession, const char* pszCallerFile,
                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesDeact(const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesReadBlock(int32_t instrSession, uint16_t wBlockNumber,
                                          uint16_t* pwBlockSize, uint8_t* pbData,
                                          const char* pszCallerFile, int32_t iCallerLine);
/*   pbData: in, room wBlockSize bytes */
STATION_EXPORT int32_t _Mob_WEesWriteBlock(int32_t instrSession, uint16_t wBlockNumber,
                                           uint16_t wBlockSize, const uint8_t* pbData,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesDeleteBlock(int32_t instrSession, uint16_t wBlockNumber,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesDeleteBlockWithPhysicalNr(int32_t instrSession, uint16_t wBlockNumber,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesGiveMaxLogBlock(uint16_t* pwMaxBlock, const char* pszCallerFile,
                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEesGiveMaxSpaceValues(uint16_t* pwNumDirEntries,
                                                   uint16_t* pwNumDataBytes,
                                                   const char* pszCallerFile, int32_t iCallerLine);
/* The outside driver's answer: nonzero when the block exists. */
STATION_EXPORT int32_t _Mob_WEesDoesBlockExist(uint16_t wBlocknumber, const char* pszCallerFile,
                                               int32_t iCallerLine);
/* The outside driver's texts (null when it has none); copy them. */
STATION_EXPORT const char* _Mob_WEesGiveExtendedErrInformation(const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT const char* _Mob_WEesGiveLibVersion(const char* pszCallerFile,
                                                   int32_t iCallerLine);

/* Backup and restore. _Mob_WFileOpen gives the outside driver's file handle (0 when the
   file cannot be opened; modes "r", "rb", "w", "wb"); the transfers take it as fpOut. The
   outside driver calls CallBackFun, when not null, after each block with the blocks done
   and the blocks of the transfer. */
typedef void (*MobStorageProgress)(uint32_t blocksDone, uint32_t blocksTotal);
STATION_EXPORT int32_t _Mob_WComWriteUsedBlocksFromZinletToFile(int32_t instrSession, int32_t fpOut,
                                                                MobStorageProgress CallBackFun,
                                                                const char* pszCallerFile,
                                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComWriteUsedBlocksFromZamberToFile(int32_t instrSession, int32_t fpOut,
                                                                MobStorageProgress CallBackFun,
                                                                const char* pszCallerFile,
                                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComWriteFromFileToZinlet(int32_t instrSession, int32_t fpOut,
                                                      MobStorageProgress CallBackFun,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComWriteFromFileToZamber(int32_t instrSession, int32_t fpOut,
                                                      MobStorageProgress CallBackFun,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WFileOpen(const char* Filename, const char* Mode,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WFileClose(int32_t fpFile, const char* pszCallerFile,
                                       int32_t iCallerLine);

/* Memory by address and EEPROM. A range covers |dwEndAddress - dwStartAddress| bytes.
 *   pbByte, pwWord: out
 *   pbData: out, room fabs(dwEndAddress - dwStartAddress) bytes */
STATION_EXPORT int32_t _Mob_WPeekByte(int32_t instrSession, uint32_t dwAddress, uint8_t* pbByte,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPeekWord(int32_t instrSession, uint32_t dwAddress, uint16_t* pwWord,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPeekMemory(int32_t instrSession, uint32_t dwStartAddress,
                                        uint32_t dwEndAddress, uint8_t* pbData,
                                        const char* pszCallerFile, int32_t iCallerLine);
/*   pbData: in, room fabs(dwEndAddress - dwStartAddress) bytes */
STATION_EXPORT int32_t _Mob_WPokeByte(int32_t instrSession, uint32_t dwAddress, uint8_t bByte,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPokeWord(int32_t instrSession, uint32_t dwAddress, uint16_t wWord,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPokeMemory(int32_t instrSession, uint32_t dwStartAddress,
                                        uint32_t dwEndAddress, const uint8_t* pbData,
                                        const char* pszCallerFile, int32_t iCallerLine);
/*   pbData: out, room wByteCount bytes */
STATION_EXPORT int32_t _Mob_WReadEEPROM(int32_t instrSession, uint8_t bEepromParam1,
                                        uint8_t bEepromParam2, uint16_t wByteCount,
                                        uint8_t* pbData, const char* pszCallerFile,
                                        int32_t iCallerLine);
/*   pbData: in, room wByteCount bytes */
STATION_EXPORT int32_t _Mob_WWriteEEPROM(int32_t instrSession, uint8_t bEepromParam1,
                                         uint8_t bEepromParam2, uint16_t wByteCount,
                                         const uint8_t* pbData, const char* pszCallerFile,
                                         int32_t iCallerLine);

/* The two records of _Mob_WGet_FFS_Info, 8 bytes each, in the outside driver's layout; the
   level-3 trace dumps the 8 bytes of each. */
typedef struct MobFfsIdentBlockInfo {
    uint32_t dwBlockSize;
    uint16_t wBlockCount;
    uint16_t wFreeBlocks;
} MobFfsIdentBlockInfo;
typedef struct MobFfsIdentInfo {
    uint16_t wManufacturerId;
    uint16_t wDeviceId;
    uint32_t dwFlashSize;
} MobFfsIdentInfo;

/* Flash file system, voice memos, user data and OTP. pFFS_Ident_Block_Info holds a
   MobFfsIdentBlockInfo and pFFS_Ident_Info a MobFfsIdentInfo (8 bytes each). pVersion
   holds at least 16 characters.
   _Mob_WDeleteVoiceMemoOnRestart: precondition session above 0.
 *   p_result: out
 *   pFFS_Ident_Block_Info: out, room sizeof(MobFfsIdentBlockInfo) bytes
 *   pFFS_Ident_Info: out, room sizeof(MobFfsIdentInfo) bytes
 *   pVersion: out, text, room 16 chars */
STATION_EXPORT int32_t _Mob_WGet_FFS_Info(int32_t instrSession, int32_t* p_result,
                                          void* pFFS_Ident_Block_Info, void* pFFS_Ident_Info,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDeleteVoiceMemoOnRestart(int32_t instrSession, const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WInvalidateUserDataInstance(int32_t instrSession,
                                                        int32_t eUserDataInstance,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWrite_D84_Otp(int32_t instrSession, const char* pszCallerFile,
                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRead_D84_Otp(int32_t instrSession, char* pVersion,
                                          const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
