#ifndef KESTRUN_STORAGE_H
#define KESTRUN_STORAGE_H

/* Kestrun: storage of the phone. Block areas ZINLET and ZAMBER, the EES block library,
   backup of an area into a file and its restore, memory and EEPROM by address, the flash
   file system, user data and OTP data.

   Block ids, sizes, offsets, byte counts and versions come as 32-bit values; an id, size,
   offset or count above 0xFFFF, or a version above 0xFF, is refused. After a failed
   storage call GiveLastEeError gives the storage error number:
     2 the block id is not in use          5 an access past the end of a block, or a
     6 an empty block over a used id         read buffer smaller than the block
     7 not enough free space               1 EES library not started, OTP not written
     11 user data not supported by the phone, 12 a user-data instance the phone lacks
   Reads whose buffer has no stated size take the size variable's value on entry as the
   room of the buffer and never write beyond it. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Whole blocks. */
STATION_EXPORT int32_t WDeleteZinletDataBlock(int32_t handle, uint32_t blockId);
STATION_EXPORT int32_t WDeleteZamberDataBlock(int32_t handle, uint32_t blockId);
STATION_EXPORT int32_t WWriteZinletBlock(int32_t handle, uint32_t blockId, uint32_t blockSize,
                                         uint32_t version, const uint8_t* data);
STATION_EXPORT int32_t WWriteZamberBlock(int32_t handle, uint32_t blockId, uint32_t blockSize,
                                         uint32_t version, const uint8_t* data);
/* *blockSize: room of data on entry, the block's size after a successful read. */
STATION_EXPORT int32_t WReadZinletBlock(int32_t handle, uint32_t blockId, uint16_t* blockSize,
                                        uint8_t* version, uint8_t* data);
STATION_EXPORT int32_t WReadZamberBlock(int32_t handle, uint32_t blockId, uint16_t* blockSize,
                                        uint8_t* version, uint8_t* data);
/* The highest block id in use, 0 for an empty area. */
STATION_EXPORT int32_t WGiveZinletMaxBlockId(int32_t handle, uint16_t* maxId);
STATION_EXPORT int32_t WGiveZamberMaxBlockId(int32_t handle, uint16_t* maxId);
STATION_EXPORT int32_t WGiveZinletBlockVersionAndSize(int32_t handle, uint32_t blockId,
                                                      uint16_t* blockSize, uint8_t* version);
STATION_EXPORT int32_t WGiveZamberBlockVersionAndSize(int32_t handle, uint32_t blockId,
                                                      uint16_t* blockSize, uint8_t* version);
/* An empty block holds 0xFF bytes. */
STATION_EXPORT int32_t WGenerateEmptyZinletBlock(int32_t handle, uint32_t blockId,
                                                 uint32_t blockSize, uint32_t version);
STATION_EXPORT int32_t WGenerateEmptyZamberBlock(int32_t handle, uint32_t blockId,
                                                 uint32_t blockSize, uint32_t version);

/* Bytes inside a block: the result is the number of bytes done. A read past the end of
   the block gives the bytes up to the end; a write past the end writes nothing. */
STATION_EXPORT uint16_t WReadZinlet(int32_t handle, uint32_t blockId, uint32_t offset,
                                    uint32_t count, uint8_t* data);
STATION_EXPORT uint16_t WReadZamber(int32_t handle, uint32_t blockId, uint32_t offset,
                                    uint32_t count, uint8_t* data);
STATION_EXPORT uint16_t WWriteZinlet(int32_t handle, uint32_t blockId, uint32_t offset,
                                     uint32_t count, const uint8_t* data);
STATION_EXPORT uint16_t WWriteZamber(int32_t handle, uint32_t blockId, uint32_t offset,
                                     uint32_t count, const uint8_t* data);

/* Space in bytes: free now, free after a garbage collection and (three-figure queries)
   the number of blocks in use. */
STATION_EXPORT int32_t WGiveSpaceInfo4Zinlet(int32_t handle, uint32_t* freeNow,
                                             uint32_t* freeAfterGc);
STATION_EXPORT int32_t WGiveSpaceInfoZinlet(int32_t handle, uint32_t* freeNow,
                                            uint32_t* freeAfterGc, uint32_t* blockCount);
STATION_EXPORT int32_t WGiveSpaceInfoZamber(int32_t handle, uint32_t* freeNow,
                                            uint32_t* freeAfterGc, uint32_t* blockCount);
STATION_EXPORT int32_t WForceGarbageCollectionZamber(int32_t handle);
STATION_EXPORT int32_t WEraseCompleteZinlet(int32_t handle);
STATION_EXPORT int32_t WEraseCompleteZamber(int32_t handle);

/* EES block library: started on a link by WEesInit, ended by WEesDeact. Blocks have a
   logical number (0 to the highest logical number) and a physical number, the directory
   entry that holds them. The text queries give texts of the library that stay valid until
   the next EES call. */
STATION_EXPORT int32_t WEesInit(int32_t handle);
STATION_EXPORT int32_t WEesDeact(void);
/* *blockSize: room of data on entry, the block's size after a successful read. */
STATION_EXPORT int32_t WEesReadBlock(int32_t handle, uint32_t blockNumber, uint16_t* blockSize,
                                     uint8_t* data);
STATION_EXPORT int32_t WEesWriteBlock(int32_t handle, uint32_t blockNumber, uint32_t blockSize,
                                      const uint8_t* data);
STATION_EXPORT int32_t WEesDeleteBlock(int32_t handle, uint32_t blockNumber);
STATION_EXPORT int32_t WEesDeleteBlockWithPhysicalNr(int32_t handle, uint32_t physicalNumber);
STATION_EXPORT int32_t WEesGiveMaxLogBlock(uint16_t* maxBlock);
STATION_EXPORT int32_t WEesGiveMaxSpaceValues(uint16_t* numDirEntries, uint16_t* numDataBytes);
/* 1 when the library is started and holds the block, else 0. */
STATION_EXPORT int32_t WEesDoesBlockExist(uint32_t blockNumber);
STATION_EXPORT const char* WEesGiveExtendedErrInformation(void);
STATION_EXPORT const char* WEesGiveLibVersion(void);

/* Backup and restore. WFileOpen opens exactly the named file, mode "r"/"rb" to read or
   "w"/"wb" to write (nothing else), and returns a file handle, 0 when it cannot. A backup
   appends one area section to a file open for writing; a restore reads the next area
   section of a file open for reading, checks it whole and then writes its blocks,
   replacing blocks of the same id. The callback, when not null, is called after each
   block with the blocks done and the blocks of the section. File format: phone_sim/README.md. */
typedef void (*KestrunProgress)(uint32_t blocksDone, uint32_t blocksTotal);
STATION_EXPORT int32_t WFileOpen(const char* fileName, const char* mode);
STATION_EXPORT int32_t WFileClose(int32_t file);
STATION_EXPORT int32_t WComWriteUsedBlocksFromZinletToFile(int32_t handle, int32_t file,
                                                           KestrunProgress progress);
STATION_EXPORT int32_t WComWriteUsedBlocksFromZamberToFile(int32_t handle, int32_t file,
                                                           KestrunProgress progress);
STATION_EXPORT int32_t WComWriteFromFileToZinlet(int32_t handle, int32_t file,
                                                 KestrunProgress progress);
STATION_EXPORT int32_t WComWriteFromFileToZamber(int32_t handle, int32_t file,
                                                 KestrunProgress progress);

/* Memory by address: bytes not written read as 0; words are little-endian. A range covers
   the |end - start| bytes from the lower address; ranges above KESTRUN_MEMORY_RANGE_MAX
   bytes are refused. */
#define KESTRUN_MEMORY_RANGE_MAX 0x10000u
STATION_EXPORT int32_t WPeekByte(int32_t handle, uint32_t address, uint8_t* value);
STATION_EXPORT int32_t WPeekWord(int32_t handle, uint32_t address, uint16_t* value);
STATION_EXPORT int32_t WPeekMemory(int32_t handle, uint32_t startAddress, uint32_t endAddress,
                                   uint8_t* data);
STATION_EXPORT int32_t WPokeByte(int32_t handle, uint32_t address, uint8_t value);
STATION_EXPORT int32_t WPokeWord(int32_t handle, uint32_t address, uint16_t value);
STATION_EXPORT int32_t WPokeMemory(int32_t handle, uint32_t startAddress, uint32_t endAddress,
                                   const uint8_t* data);

/* EEPROM of KESTRUN_EEPROM_SIZE bytes (0xFF when never written); the two parameters are
   the high and low byte of the start address. */
#define KESTRUN_EEPROM_SIZE 0x10000u
STATION_EXPORT int32_t WReadEEPROM(int32_t handle, uint8_t addressHigh, uint8_t addressLow,
                                   uint16_t byteCount, uint8_t* data);
STATION_EXPORT int32_t WWriteEEPROM(int32_t handle, uint8_t addressHigh, uint8_t addressLow,
                                    uint16_t byteCount, const uint8_t* data);

/* Flash file system information: *result 0 when the file system is mounted; two records
   of 8 bytes each. */
typedef struct {
    uint32_t dwBlockSize;
    uint16_t wBlockCount;
    uint16_t wFreeBlocks;
} KestrunFfsIdentBlockInfo;
typedef struct {
    uint16_t wManufacturerId;
    uint16_t wDeviceId;
    uint32_t dwFlashSize;
} KestrunFfsIdentInfo;
STATION_EXPORT int32_t WGet_FFS_Info(int32_t handle, int32_t* result,
                                     KestrunFfsIdentBlockInfo* blockInfo,
                                     KestrunFfsIdentInfo* identInfo);

/* User data: instances 0 to 5 (voice memo, voice dialing, browser cache, file system,
   Tegic, address book). */
STATION_EXPORT int32_t WDeleteVoiceMemoOnRestart(int32_t handle);
STATION_EXPORT int32_t WInvalidateUserDataInstance(int32_t handle, int32_t instance);

/* OTP data of the D84 model: written once; the version text is at most
   KESTRUN_OTP_VERSION_SIZE characters with its terminating zero. */
#define KESTRUN_OTP_VERSION_SIZE 16
STATION_EXPORT int32_t WWrite_D84_Otp(int32_t handle);
STATION_EXPORT int32_t WRead_D84_Otp(int32_t handle, char* version);

STATION_EXTERN_C_END

#endif
