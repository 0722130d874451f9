// The standard and the delta map tables.

#include "storvik_frame.hpp"
#include "storvik_maps.h"

#include <string>
#include <string_view>

namespace {

using namespace station::store;

using MapData = std::array<uint8_t, ALL_MAP_MAX_DATA>;
// Each column is a Table with one element per block index, up to ALL_MAP_MAX_BLOCK; readRecord
// uses its values and flags by index and its name for the message boxes.
template <typename T>
using Column = Table<T, ALL_MAP_MAX_BLOCK>;

// One map table; the names that its message boxes print are made from the map's name:
// "iStdMapProvider", "StdMap_iBlockNr" ... for "Std".
class MapTable {
    // Name of a header value: map "Delta" and value "CheckSum" give "iDeltaMapCheckSum".
    static std::string headerName(std::string_view map, const char* value) {
        return "i" + std::string(map) + "Map" + value;
    }
    // Name of a column: map "Std" and column "ucMemory" give "StdMap_ucMemory".
    static std::string columnName(std::string_view map, const char* column) {
        return std::string(map) + "Map_" + column;
    }

    // The names come first: the values below keep pointers to them.
    std::array<std::string, 15> names_;

public:
    // Members are built in declaration order, so names_ holds all 15 strings before each Value and
    // Column takes c_str() of its entry. Entries 0 to 6 go to the seven header values and 7 to 14
    // to the eight columns, in the order these are declared below. A new member therefore needs
    // its name at the matching position and a larger array.
    explicit MapTable(std::string_view map)
        : names_{headerName(map, "Provider"), headerName(map, "Ver"), headerName(map, "MobSWVer"),
                 headerName(map, "Time"), headerName(map, "Date"), headerName(map, "MobHWIdent"),
                 headerName(map, "CheckSum"), columnName(map, "iBlockNr"), columnName(map, "iOffset"),
                 columnName(map, "ucMemory"), columnName(map, "ucPruefstufe"),
                 columnName(map, "ucServiceAktion"), columnName(map, "ucVersion"),
                 columnName(map, "uiBytesNr"), columnName(map, "pucData")},
          provider{names_[0].c_str()}, ver{names_[1].c_str()}, mobSWVer{names_[2].c_str()},
          time{names_[3].c_str()}, date{names_[4].c_str()}, mobHWIdent{names_[5].c_str()},
          checkSum{names_[6].c_str()}, blockNr{names_[7].c_str()}, offset{names_[8].c_str()},
          memory{names_[9].c_str()}, pruefstufe{names_[10].c_str()},
          serviceAktion{names_[11].c_str()}, version{names_[12].c_str()},
          bytesNr{names_[13].c_str()}, data{names_[14].c_str()} {}
    // Copying is deleted because a copy's Values and Columns would still point into the strings of
    // the table it came from.
    MapTable(const MapTable&) = delete;
    MapTable& operator=(const MapTable&) = delete;

    // The seven header values have one validity flag each; they are put and got through put and
    // get, with no index to check.
    Value<int32_t> provider, ver, mobSWVer, time, date, mobHWIdent, checkSum;
    // The columns hold one record per block index; AllGet_StdMapBlock and AllGet_DeltaMapBlock
    // hand out all columns of one index together.
    Column<int32_t> blockNr, offset;
    Column<uint8_t> memory, pruefstufe, serviceAktion, version;
    Column<uint32_t> bytesNr;
    // Each record's bytes; readRecord copies only as many as bytesNr of the same index says, at
    // most ALL_MAP_MAX_DATA.
    Column<MapData> data;
};

// The two tables are separate globals with the same layout; the Std and Delta accessors below
// differ only in which one they pass.
MapTable stdMap{"Std"};
MapTable deltaMap{"Delta"};

// Hands out record index of map: each column's element goes to its receiver and the record's bytes
// to data. Refusals are checked in this order: index outside the table, then dataSize below
// ALL_MAP_MAX_DATA, then a null data, so a null data with size 0 is reported as too small. All
// checks come before anything is handed out.
int32_t readRecord(CallSite site, MapTable& map, int32_t index, int32_t* blockNr, int32_t* offset,
                   uint8_t* memory, uint8_t* pruefstufe, uint8_t* serviceAktion, uint8_t* version,
                   uint32_t* bytesNr, uint8_t* data, int32_t dataSize) {
    StoreFrame& store = storvik();
    if (!store.indexFits(site, index, ALL_MAP_MAX_BLOCK)) return kStoreError;
    // The buffer must hold a whole block even when the record is short: a record of 8 bytes still
    // needs a dataSize of at least ALL_MAP_MAX_DATA.
    if (dataSize < ALL_MAP_MAX_DATA) return store.refuse(site, kSizeTooSmall);
    if (data == nullptr) return store.refuse(site, kNullPointer);
    // Each column is handed out on its own, so a null receiver skips only that column and the
    // others still get theirs.
    store.handOutElement(map.blockNr, index, blockNr, index);
    store.handOutElement(map.offset, index, offset, index);
    store.handOutElement(map.memory, index, memory, index);
    store.handOutElement(map.pruefstufe, index, pruefstufe, index);
    store.handOutElement(map.serviceAktion, index, serviceAktion, index);
    store.handOutElement(map.version, index, version, index);
    store.handOutElement(map.bytesNr, index, bytesNr, index);
    const auto i = static_cast<std::size_t>(index);
    // The data flag is only checked, for the array check message box; the copy below goes ahead
    // whether or not the data was ever put.
    store.checkElement(map.data.flags[i], map.data.name, index);
    // The count comes from the stored bytesNr of this index even when the caller passed a null
    // bytes receiver. A stored 8 copies 8 bytes; a stored value above ALL_MAP_MAX_DATA is clipped
    // to it; bytes of data past count keep what the caller had there.
    const std::size_t count = std::min<std::size_t>(map.bytesNr.values[i], ALL_MAP_MAX_DATA);
    std::copy_n(map.data.values[i].begin(), count, data);
    return 0;
}

}  // namespace

extern "C" {

// clang-format off
int32_t AllGet_StdMapBlock(int32_t i, int32_t* nr, int32_t* off, uint8_t* mem, uint8_t* stage, uint8_t* action, uint8_t* ver, uint32_t* bytes, uint8_t* data, int32_t size) { return readRecord(STORE_HERE, stdMap, i, nr, off, mem, stage, action, ver, bytes, data, size); }
// The column Puts return nothing, so a caller gets no return value for an index that setElement
// refuses; STORE_HERE is the site a refusal's text names.
void AllPut_StdMapBlockNr(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, stdMap.blockNr, i, v); }
void AllPut_StdMapBlockOffset(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, stdMap.offset, i, v); }
void AllPut_StdMapBlockMemory(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, stdMap.memory, i, v); }
void AllPut_StdMapBlockPruefstufe(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, stdMap.pruefstufe, i, v); }
void AllPut_StdMapBlockServiceAktion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, stdMap.serviceAktion, i, v); }
void AllPut_StdMapBlockVersion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, stdMap.version, i, v); }
void AllPut_StdMapBlockBytesNr(int32_t i, uint32_t v) { storvik().setElement(STORE_HERE, stdMap.bytesNr, i, v); }
// The only map Put with a result: it writes count bytes to the front of the data block of index i,
// with kSizeTooLarge as the reason for a refused size, where readRecord uses kSizeTooSmall.
int32_t AllPutA_StdMapBlockData(int32_t i, const uint8_t* data, int32_t count) { return storvik().putElementFront(STORE_HERE, stdMap.data, i, data, count, kSizeTooLarge); }
// Header Puts take no site, as there is no index or size to refuse; put stores the value and sets
// its validity flag.
void AllPut_StdMapProvider(int32_t v) { storvik().put(stdMap.provider, v); }
void AllPut_StdMapVer(int32_t v) { storvik().put(stdMap.ver, v); }
void AllPut_StdMapMobSWVer(int32_t v) { storvik().put(stdMap.mobSWVer, v); }
void AllPut_StdMapTime(int32_t v) { storvik().put(stdMap.time, v); }
void AllPut_StdMapDate(int32_t v) { storvik().put(stdMap.date, v); }
void AllPut_StdMapMobHWIdent(int32_t v) { storvik().put(stdMap.mobHWIdent, v); }
void AllPut_StdMapCheckSum(int32_t v) { storvik().put(stdMap.checkSum, v); }
// A Get of a header value never put shows, while the variable check is on, a message box naming
// it, here "iStdMapProvider".
int32_t AllGet_StdMapProvider(void) { return storvik().get(stdMap.provider); }
int32_t AllGet_StdMapVer(void) { return storvik().get(stdMap.ver); }
int32_t AllGet_StdMapMobSWVer(void) { return storvik().get(stdMap.mobSWVer); }
int32_t AllGet_StdMapTime(void) { return storvik().get(stdMap.time); }
int32_t AllGet_StdMapDate(void) { return storvik().get(stdMap.date); }
int32_t AllGet_StdMapMobHWIdent(void) { return storvik().get(stdMap.mobHWIdent); }
int32_t AllGet_StdMapCheckSum(void) { return storvik().get(stdMap.checkSum); }

// The Delta accessors mirror the Std ones one for one, on deltaMap, so their message boxes name
// e.g. "DeltaMap_iOffset" or "iDeltaMapVer".
int32_t AllGet_DeltaMapBlock(int32_t i, int32_t* nr, int32_t* off, uint8_t* mem, uint8_t* stage, uint8_t* action, uint8_t* ver, uint32_t* bytes, uint8_t* data, int32_t size) { return readRecord(STORE_HERE, deltaMap, i, nr, off, mem, stage, action, ver, bytes, data, size); }
void AllPut_DeltaMapBlockNr(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, deltaMap.blockNr, i, v); }
void AllPut_DeltaMapBlockOffset(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, deltaMap.offset, i, v); }
void AllPut_DeltaMapBlockMemory(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, deltaMap.memory, i, v); }
void AllPut_DeltaMapBlockPruefstufe(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, deltaMap.pruefstufe, i, v); }
void AllPut_DeltaMapBlockServiceAktion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, deltaMap.serviceAktion, i, v); }
void AllPut_DeltaMapBlockVersion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, deltaMap.version, i, v); }
void AllPut_DeltaMapBlockBytesNr(int32_t i, uint32_t v) { storvik().setElement(STORE_HERE, deltaMap.bytesNr, i, v); }
// As for the Std data, the block is written from its front, with kSizeTooLarge as the size reason.
int32_t AllPutA_DeltaMapBlockData(int32_t i, const uint8_t* data, int32_t count) { return storvik().putElementFront(STORE_HERE, deltaMap.data, i, data, count, kSizeTooLarge); }
void AllPut_DeltaMapProvider(int32_t v) { storvik().put(deltaMap.provider, v); }
void AllPut_DeltaMapVer(int32_t v) { storvik().put(deltaMap.ver, v); }
void AllPut_DeltaMapMobSWVer(int32_t v) { storvik().put(deltaMap.mobSWVer, v); }
void AllPut_DeltaMapTime(int32_t v) { storvik().put(deltaMap.time, v); }
void AllPut_DeltaMapDate(int32_t v) { storvik().put(deltaMap.date, v); }
void AllPut_DeltaMapMobHWIdent(int32_t v) { storvik().put(deltaMap.mobHWIdent, v); }
void AllPut_DeltaMapCheckSum(int32_t v) { storvik().put(deltaMap.checkSum, v); }
int32_t AllGet_DeltaMapProvider(void) { return storvik().get(deltaMap.provider); }
int32_t AllGet_DeltaMapVer(void) { return storvik().get(deltaMap.ver); }
int32_t AllGet_DeltaMapMobSWVer(void) { return storvik().get(deltaMap.mobSWVer); }
int32_t AllGet_DeltaMapTime(void) { return storvik().get(deltaMap.time); }
int32_t AllGet_DeltaMapDate(void) { return storvik().get(deltaMap.date); }
int32_t AllGet_DeltaMapMobHWIdent(void) { return storvik().get(deltaMap.mobHWIdent); }
int32_t AllGet_DeltaMapCheckSum(void) { return storvik().get(deltaMap.checkSum); }
// clang-format on

}  // extern "C"
