// The standard and the delta map tables.

#include "storvik_frame.hpp"
#include "storvik_maps.h"

namespace {

using namespace station::store;

using MapData = std::array<uint8_t, ALL_MAP_MAX_DATA>;
template <typename T>
using Column = Table<T, ALL_MAP_MAX_BLOCK>;

struct MapTable {
    Value<int32_t> provider, ver, mobSWVer, time, date, mobHWIdent, checkSum;
    Column<int32_t> blockNr, offset;
    Column<uint8_t> memory, pruefstufe, serviceAktion, version;
    Column<uint32_t> bytesNr;
    Column<MapData> data;
};

// The names that a table's message boxes print: "iStdMapProvider", "StdMap_iBlockNr" ...
#define STORVIK_MAP_TABLE(Map)                                                                   \
    MapTable {                                                                                   \
        {"i" #Map "MapProvider"}, {"i" #Map "MapVer"}, {"i" #Map "MapMobSWVer"},                 \
            {"i" #Map "MapTime"}, {"i" #Map "MapDate"}, {"i" #Map "MapMobHWIdent"},              \
            {"i" #Map "MapCheckSum"}, Column<int32_t>{#Map "Map_iBlockNr"},                      \
            Column<int32_t>{#Map "Map_iOffset"}, Column<uint8_t>{#Map "Map_ucMemory"},           \
            Column<uint8_t>{#Map "Map_ucPruefstufe"}, Column<uint8_t>{#Map "Map_ucServiceAktion"}, \
            Column<uint8_t>{#Map "Map_ucVersion"}, Column<uint32_t>{#Map "Map_uiBytesNr"},       \
            Column<MapData>{#Map "Map_pucData"}                                                  \
    }

MapTable stdMap = STORVIK_MAP_TABLE(Std);
MapTable deltaMap = STORVIK_MAP_TABLE(Delta);

int32_t readRecord(CallSite site, MapTable& map, int32_t index, int32_t* blockNr, int32_t* offset,
                   uint8_t* memory, uint8_t* pruefstufe, uint8_t* serviceAktion, uint8_t* version,
                   uint32_t* bytesNr, uint8_t* data, int32_t dataSize) {
    StoreFrame& store = storvik();
    if (!store.indexFits(site, index, ALL_MAP_MAX_BLOCK)) return kStoreError;
    if (dataSize < ALL_MAP_MAX_DATA) return store.refuse(site, kSizeTooSmall);
    if (data == nullptr) return store.refuse(site, kNullPointer);
    store.handOutElement(map.blockNr, index, blockNr, index);
    store.handOutElement(map.offset, index, offset, index);
    store.handOutElement(map.memory, index, memory, index);
    store.handOutElement(map.pruefstufe, index, pruefstufe, index);
    store.handOutElement(map.serviceAktion, index, serviceAktion, index);
    store.handOutElement(map.version, index, version, index);
    store.handOutElement(map.bytesNr, index, bytesNr, index);
    const auto i = static_cast<std::size_t>(index);
    store.checkElement(map.data.flags[i], map.data.name, index);
    const std::size_t count = std::min<std::size_t>(map.bytesNr.values[i], ALL_MAP_MAX_DATA);
    std::copy_n(map.data.values[i].begin(), count, data);
    return 0;
}

int32_t writeData(CallSite site, MapTable& map, int32_t index, const uint8_t* data, int32_t count) {
    StoreFrame& store = storvik();
    if (!store.indexFits(site, index, ALL_MAP_MAX_BLOCK)) return kStoreError;
    if (!store.frontFits(site, data, count, ALL_MAP_MAX_DATA)) return kStoreError;
    const auto i = static_cast<std::size_t>(index);
    store.markElementPut(map.data.flags[i], map.data.name, index);
    std::copy_n(data, count, map.data.values[i].begin());
    return 0;
}

}  // namespace

// The accessors of one table: AllGet_StdMapBlock, AllPut_StdMapBlockNr ... AllGet_StdMapCheckSum
// for Map = Std, the same names with Delta for Map = Delta.
// clang-format off
#define STORVIK_MAP_ACCESSORS(Map, map) \
int32_t AllGet_##Map##MapBlock(int32_t i, int32_t* nr, int32_t* off, uint8_t* mem, uint8_t* stage, uint8_t* action, uint8_t* ver, uint32_t* bytes, uint8_t* data, int32_t size) { return readRecord(STORE_HERE, map, i, nr, off, mem, stage, action, ver, bytes, data, size); } \
void AllPut_##Map##MapBlockNr(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, map.blockNr, i, v); } \
void AllPut_##Map##MapBlockOffset(int32_t i, int32_t v) { storvik().setElement(STORE_HERE, map.offset, i, v); } \
void AllPut_##Map##MapBlockMemory(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, map.memory, i, v); } \
void AllPut_##Map##MapBlockPruefstufe(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, map.pruefstufe, i, v); } \
void AllPut_##Map##MapBlockServiceAktion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, map.serviceAktion, i, v); } \
void AllPut_##Map##MapBlockVersion(int32_t i, uint8_t v) { storvik().setElement(STORE_HERE, map.version, i, v); } \
void AllPut_##Map##MapBlockBytesNr(int32_t i, uint32_t v) { storvik().setElement(STORE_HERE, map.bytesNr, i, v); } \
int32_t AllPutA_##Map##MapBlockData(int32_t i, const uint8_t* data, int32_t count) { return writeData(STORE_HERE, map, i, data, count); } \
void AllPut_##Map##MapProvider(int32_t v) { storvik().put(map.provider, v); } \
void AllPut_##Map##MapVer(int32_t v) { storvik().put(map.ver, v); } \
void AllPut_##Map##MapMobSWVer(int32_t v) { storvik().put(map.mobSWVer, v); } \
void AllPut_##Map##MapTime(int32_t v) { storvik().put(map.time, v); } \
void AllPut_##Map##MapDate(int32_t v) { storvik().put(map.date, v); } \
void AllPut_##Map##MapMobHWIdent(int32_t v) { storvik().put(map.mobHWIdent, v); } \
void AllPut_##Map##MapCheckSum(int32_t v) { storvik().put(map.checkSum, v); } \
int32_t AllGet_##Map##MapProvider(void) { return storvik().get(map.provider); } \
int32_t AllGet_##Map##MapVer(void) { return storvik().get(map.ver); } \
int32_t AllGet_##Map##MapMobSWVer(void) { return storvik().get(map.mobSWVer); } \
int32_t AllGet_##Map##MapTime(void) { return storvik().get(map.time); } \
int32_t AllGet_##Map##MapDate(void) { return storvik().get(map.date); } \
int32_t AllGet_##Map##MapMobHWIdent(void) { return storvik().get(map.mobHWIdent); } \
int32_t AllGet_##Map##MapCheckSum(void) { return storvik().get(map.checkSum); }
// clang-format on

extern "C" {

STORVIK_MAP_ACCESSORS(Std, stdMap)
STORVIK_MAP_ACCESSORS(Delta, deltaMap)

}  // extern "C"
