#pragma once

// The map file reader of the map program: reads one map file into the standard or the delta
// map table of the station data store and proves the stored contents against the file's
// 32-bit exclusive-or check sum.
//
// Every step takes the caller's message buffer first (kMessageSize characters), writes its
// result text into it (always terminated, never longer) and returns 1 for success and 0 for
// failure unless it says otherwise.

#include <cstdint>

#include "map_file.hpp"
#include "storvik_maps.h"

namespace mapfile {

inline constexpr int kMessageSize = 512;
inline constexpr int kMaxRecords = ALL_MAP_MAX_BLOCK;  // records of one map table
inline constexpr int kMaxData = ALL_MAP_MAX_DATA;     // data bytes of one record
inline constexpr int kMapSelectorStd = 1;  // every other selector means the delta map
inline constexpr int kDeltaTestStage = 16;

// The header of a map file, in the order in which the reader keeps it.
struct MapFileInfo {
    int32_t Product = 0;
    int32_t Time = 0;
    int32_t Date = 0;
    int32_t MapVer = 0;
    int32_t SWVersion = 0;
    int32_t Provider = 0;
};

// One block record, as the station data store keeps it.
using MapBlock = ::MapBlock;

// Reads the file at path into the map table chosen by mapType (1 standard, else delta):
// 1 when the file was read, stored and its check sum proved, else 0 with the reason.
int ToolAll_ReadMapFile(char* message, const char* path, int mapType);

int OpenMapFile(char* message, const char* path, MapFile& file);
// Rewinds the file and reads up to the line holding "[MapFileInfo]".
int FindMapFileInfo(char* message, MapFile& file);
// Reads the six header keys in their fixed order.
int ReadMapFileInfo(char* message, MapFile& file, MapFileInfo& info);
// Finds the next line holding key and converts its value; writes no text on success.
int ReadNextKey(char* message, MapFile& file, const char* key, int32_t& value);
// 1 a block line was found (its number out), 2 the check-sum section was reached (-1 out),
// 0 error (-1 out).
int FindNextBlock(char* message, MapFile& file, int32_t& blockNr);
// 1 a whole block was read, 2 the block list ended (the record's number is the negative
// number found), 0 error.
int ReadBlockData(char* message, MapFile& file, MapBlock& block);
// Reads the data array of one block: dataSize values into data (kMaxData bytes).
int ReadBlockDataArray(char* message, MapFile& file, const char* key, int32_t dataSize,
                       uint8_t* data);
// Reads the value of "Key"; checkSum is 0 until it has been read.
int ReadMapFileCheckSum(char* message, MapFile& file, int32_t& checkSum);
// The exclusive-or check sum over the values stored in the chosen map table.
int CreateCheckSum(char* message, int mapType, int32_t& checkSum);
int CloseMapFile(char* message, MapFile& file);

}  // namespace mapfile
