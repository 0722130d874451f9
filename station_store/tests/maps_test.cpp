/*
 * Runs each map-table test on both the StdMap and the DeltaMap accessors through MapApi, one set
 * of function pointers per table. Records go in field by field plus a data block and come back as
 * one MapBlock through the table's Get. The tests check read-back up to a terminating record, the
 * message boxes under the array and variable switches, and the refusal text for a bad index, size
 * or pointer. The tables are shared by all tests and nothing clears them, so each test keeps to
 * its own index range.
 */
#include "storvik_maps.h"

#include "store_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace storvik_test {
namespace {

// The accessors of one map table, so that every test runs on both tables.
struct MapApi {
    // Also builds the expected texts, such as "AllGet_StdMapBlock()" or "DeltaMap_iBlockNr[350]".
    std::string map;  // "StdMap" or "DeltaMap"
    decltype(&AllGet_StdMapBlock) getBlock;
    decltype(&AllPut_StdMapBlockNr) putBlockNr;
    decltype(&AllPut_StdMapBlockOffset) putOffset;
    decltype(&AllPut_StdMapBlockMemory) putMemory;
    decltype(&AllPut_StdMapBlockPruefstufe) putPruefstufe;
    decltype(&AllPut_StdMapBlockServiceAktion) putServiceAktion;
    decltype(&AllPut_StdMapBlockVersion) putVersion;
    decltype(&AllPut_StdMapBlockBytesNr) putBytesNr;
    decltype(&AllPutA_StdMapBlockData) putData;
    // Same order as kHeaderNames; the tests index putHeader, getHeader and kHeaderNames with the
    // same h.
    std::array<void (*)(int32_t), 7> putHeader;  // Provider, Ver, MobSWVer, Time, Date, MobHWIdent, CheckSum
    std::array<int32_t (*)(), 7> getHeader;
};

// Lets gtest print a parameter by its table name.
void PrintTo(const MapApi& api, std::ostream* os) { *os << api.map; }

const MapApi kStdMap{"StdMap", AllGet_StdMapBlock, AllPut_StdMapBlockNr, AllPut_StdMapBlockOffset,
                     AllPut_StdMapBlockMemory, AllPut_StdMapBlockPruefstufe,
                     AllPut_StdMapBlockServiceAktion, AllPut_StdMapBlockVersion,
                     AllPut_StdMapBlockBytesNr, AllPutA_StdMapBlockData,
                     {AllPut_StdMapProvider, AllPut_StdMapVer, AllPut_StdMapMobSWVer, AllPut_StdMapTime,
                      AllPut_StdMapDate, AllPut_StdMapMobHWIdent, AllPut_StdMapCheckSum},
                     {AllGet_StdMapProvider, AllGet_StdMapVer, AllGet_StdMapMobSWVer, AllGet_StdMapTime,
                      AllGet_StdMapDate, AllGet_StdMapMobHWIdent, AllGet_StdMapCheckSum}};

const MapApi kDeltaMap{
    "DeltaMap", AllGet_DeltaMapBlock, AllPut_DeltaMapBlockNr, AllPut_DeltaMapBlockOffset,
    AllPut_DeltaMapBlockMemory, AllPut_DeltaMapBlockPruefstufe, AllPut_DeltaMapBlockServiceAktion,
    AllPut_DeltaMapBlockVersion, AllPut_DeltaMapBlockBytesNr, AllPutA_DeltaMapBlockData,
    {AllPut_DeltaMapProvider, AllPut_DeltaMapVer, AllPut_DeltaMapMobSWVer, AllPut_DeltaMapTime,
     AllPut_DeltaMapDate, AllPut_DeltaMapMobHWIdent, AllPut_DeltaMapCheckSum},
    {AllGet_DeltaMapProvider, AllGet_DeltaMapVer, AllGet_DeltaMapMobSWVer, AllGet_DeltaMapTime,
     AllGet_DeltaMapDate, AllGet_DeltaMapMobHWIdent, AllGet_DeltaMapCheckSum}};

const std::array<const char*, 7> kHeaderNames{"Provider", "Ver", "MobSWVer", "Time", "Date", "MobHWIdent", "CheckSum"};

// Index ranges that the tests keep apart, since nothing clears a table.
constexpr int32_t kMapBase = 0;          // whole maps, 0-99
// Each test that writes single records uses its own index here, kScratch + 1 up to kScratch + 10.
constexpr int32_t kScratch = 200;        // single records, 200-299
// Every field there is still unset whenever a test reads it.
constexpr int32_t kNeverPut = 350;       // no test puts anything here

// Data is compared only up to the byte count, clipped to ALL_MAP_MAX_DATA, so bytes past the count
// may differ; the counts themselves must match as well.
bool operator==(const MapBlock& a, const MapBlock& b) {
    return a.iBlockNr == b.iBlockNr && a.iOffset == b.iOffset && a.ucMemory == b.ucMemory &&
           a.ucPruefstufe == b.ucPruefstufe && a.ucServiceAktion == b.ucServiceAktion &&
           a.ucVersion == b.ucVersion && a.uiBytesNr == b.uiBytesNr &&
           std::equal(a.pucData, a.pucData + std::min<uint32_t>(a.uiBytesNr, ALL_MAP_MAX_DATA), b.pucData);
}

// Zeroes the whole block first, so data past bytes is 0; blockNr 1000 with seed 1 gives offset
// 3000, version 2 and data bytes 1, 8, 15, ..., each wrapped to 8 bits.
std::unique_ptr<MapBlock> makeBlock(int32_t blockNr, uint32_t bytes, uint8_t seed) {
    auto b = std::make_unique<MapBlock>();
    std::memset(b.get(), 0, sizeof(MapBlock));
    b->iBlockNr = blockNr;
    b->iOffset = blockNr * 3;
    b->ucMemory = 8;
    b->ucPruefstufe = 16;
    b->ucServiceAktion = 2;
    b->ucVersion = static_cast<uint8_t>(seed + 1);
    b->uiBytesNr = bytes;
    for (uint32_t i = 0; i < bytes; ++i) b->pucData[i] = static_cast<uint8_t>(seed + i * 7);
    return b;
}

// Writes every data byte of the room whatever uiBytesNr says; the ASSERT ends only this helper on
// failure, and the caller goes on.
void putRecord(const MapApi& api, int32_t index, const MapBlock& b) {
    api.putBlockNr(index, b.iBlockNr);
    api.putOffset(index, b.iOffset);
    api.putMemory(index, b.ucMemory);
    api.putPruefstufe(index, b.ucPruefstufe);
    api.putServiceAktion(index, b.ucServiceAktion);
    api.putVersion(index, b.ucVersion);
    api.putBytesNr(index, b.uiBytesNr);
    ASSERT_EQ(api.putData(index, b.pucData, ALL_MAP_MAX_DATA), 0);
}

// The default size is the whole room, the smallest size the Get accepts.
int32_t getRecord(const MapApi& api, int32_t index, MapBlock& b, int32_t size = ALL_MAP_MAX_DATA) {
    return api.getBlock(index, &b.iBlockNr, &b.iOffset, &b.ucMemory, &b.ucPruefstufe, &b.ucServiceAktion,
                        &b.ucVersion, &b.uiBytesNr, b.pucData, size);
}

// Reads records from 0 up to the terminating one, as the map writer does.
std::vector<std::unique_ptr<MapBlock>> readMap(const MapApi& api) {
    // Stops at the first record whose block number is negative or at the end of the table; the
    // terminating record is not returned.
    std::vector<std::unique_ptr<MapBlock>> records;
    for (int32_t i = kMapBase; i < ALL_MAP_MAX_BLOCK; ++i) {
        auto b = makeBlock(0, 0, 0);
        EXPECT_EQ(getRecord(api, i, *b), 0);
        if (b->iBlockNr < 0) break;
        records.push_back(std::move(b));
    }
    return records;
}

class MapTables : public StoreTest, public ::testing::WithParamInterface<MapApi> {};

INSTANTIATE_TEST_SUITE_P(Both, MapTables, ::testing::Values(kStdMap, kDeltaMap),
                         [](const ::testing::TestParamInfo<MapApi>& p) { return p.param.map; });

TEST_P(MapTables, FreshHeaderGetsReportTheUnsetValueByNameAndGiveZero) {
    const MapApi& api = GetParam();
    expectInFreshStore([&] {
        // Drops "Map" and adds it back after "i": "StdMap" gives "iStdMap" and "DeltaMap" gives
        // "iDeltaMap".
        const std::string prefix = "i" + api.map.substr(0, api.map.size() - 3) + "Map";
        std::vector<RecordedPopup> expected;
        for (size_t h = 0; h < 7; ++h) {
            // A header never put gives 0 and one message box naming it, such as "iStdMapProvider
            // is not valid !!".
            EXPECT_EQ(api.getHeader[h](), 0) << kHeaderNames[h];
            expected.push_back(varInitError(prefix + kHeaderNames[h] + " is not valid !!"));
        }
        EXPECT_EQ(shown(), expected);
        popups.clear();
        // With the variable check off, a further Get of Time still gives 0 but shows nothing.
        Storvik_MsgVarCheck(0);
        EXPECT_EQ(api.getHeader[3](), 0);
        EXPECT_TRUE(shown().empty());
    });
}

TEST_P(MapTables, WholeMapReadsBackUpToItsTerminatorAndShorterMapLeavesStaleTail) {
    const MapApi& api = GetParam();
    std::vector<std::unique_ptr<MapBlock>> longMap;
    // Byte counts run 0, 900, ..., 4500, so the last record fills its whole room; index 6 holds
    // the terminator.
    for (int32_t i = 0; i < 6; ++i) longMap.push_back(makeBlock(1000 + i, static_cast<uint32_t>(i * 900), uint8_t(i)));
    longMap.push_back(makeBlock(-1, 0, 0));
    for (int32_t i = 0; i < 7; ++i) putRecord(api, kMapBase + i, *longMap[size_t(i)]);
    // Header values h * 11 - 3 run -3, 8, 19, ... up to 63.
    for (size_t h = 0; h < 7; ++h) api.putHeader[h](int32_t(h) * 11 - 3);

    auto back = readMap(api);
    ASSERT_EQ(back.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(*back[i] == *longMap[i]) << "record " << i;
    for (size_t h = 0; h < 7; ++h) EXPECT_EQ(api.getHeader[h](), int32_t(h) * 11 - 3) << kHeaderNames[h];

    std::vector<std::unique_ptr<MapBlock>> shortMap;
    for (int32_t i = 0; i < 2; ++i) shortMap.push_back(makeBlock(2000 + i, 5, uint8_t(50 + i)));
    shortMap.push_back(makeBlock(-1, 0, 0));
    // Only indices 0-2 are rewritten; index 2 now holds the terminator, and indices 3-6 keep the
    // long map's records.
    for (int32_t i = 0; i < 3; ++i) putRecord(api, kMapBase + i, *shortMap[size_t(i)]);

    back = readMap(api);
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(*back[i] == *shortMap[i]) << "record " << i;
    // Behind the new terminator the longer map's records are still there.
    auto stale = makeBlock(0, 0, 0);
    // Index 4 still reads back as the long map's record of 3600 bytes.
    ASSERT_EQ(getRecord(api, kMapBase + 4, *stale), 0);
    EXPECT_TRUE(*stale == *longMap[4]);
    EXPECT_TRUE(shown().empty());
}

TEST_P(MapTables, RecordNeverPutShowsOneBoxPerFieldInOrderAndGivesZeros) {
    const MapApi& api = GetParam();
    auto b = makeBlock(0, 0, 0);
    // Data bytes set to 0xEE show whether the Get copied anything.
    std::memset(b->pucData, 0xEE, sizeof b->pucData);
    b->iBlockNr = 77;
    b->uiBytesNr = 99;
    // A record never put is still read with status 0, and each field comes back 0.
    ASSERT_EQ(getRecord(api, kNeverPut, *b), 0);
    EXPECT_EQ(b->iBlockNr, 0);
    EXPECT_EQ(b->uiBytesNr, 0u);
    EXPECT_EQ(b->pucData[0], 0xEE);  // a byte count of 0 copies no data

    // One message box per field, in the order of the Get's parameters and ending with the data,
    // all for index 350.
    std::vector<RecordedPopup> expected;
    for (const char* field : {"iBlockNr", "iOffset", "ucMemory", "ucPruefstufe", "ucServiceAktion", "ucVersion",
                              "uiBytesNr", "pucData"})
        expected.push_back(arrayInitError(api.map + "_" + field + "[350] is not valid !!"));
    EXPECT_EQ(shown(), expected);

    popups.clear();
    Storvik_MsgArrayCheck(0);
    ASSERT_EQ(getRecord(api, kNeverPut, *b), 0);
    EXPECT_TRUE(shown().empty());
}

TEST_P(MapTables, ArrayInitSwitchReportsEveryFieldAndDataPut) {
    const MapApi& api = GetParam();
    // 2 turns the switch on just as 1 does.
    Storvik_MsgArrayInit(2);
    auto b = makeBlock(42, 3, 1);
    putRecord(api, kScratch + 1, *b);
    // Put twice: each put of a field repeats its message box, so sixteen boxes in all.
    putRecord(api, kScratch + 1, *b);

    std::vector<RecordedPopup> once;
    for (const char* field : {"iBlockNr", "iOffset", "ucMemory", "ucPruefstufe", "ucServiceAktion", "ucVersion",
                              "uiBytesNr", "pucData"})
        once.push_back(varInit(api.map + "_" + field + "[201] is defined !!"));
    std::vector<RecordedPopup> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(shown(), twice);

    popups.clear();
    // With the switch off, the same puts show nothing.
    Storvik_MsgArrayInit(0);
    putRecord(api, kScratch + 1, *b);
    EXPECT_TRUE(shown().empty());
}

TEST_P(MapTables, HeaderPutsFollowTheVariableInitSwitch) {
    const MapApi& api = GetParam();
    const std::string prefix = "i" + api.map.substr(0, api.map.size() - 3) + "Map";  // "iStdMap", "iDeltaMap"
    Storvik_MsgVarInit(1);
    std::vector<RecordedPopup> expected;
    for (size_t h = 0; h < 7; ++h) {
        // A second put of the same header shows its box again.
        api.putHeader[h](5);
        api.putHeader[h](5);
        expected.push_back(varInit(prefix + kHeaderNames[h] + " is defined !!"));
        expected.push_back(expected.back());
    }
    EXPECT_EQ(shown(), expected);
}

TEST_P(MapTables, DataWriteKeepsTheTailAndReadCopiesOnlyTheStoredByteCount) {
    const MapApi& api = GetParam();
    const int32_t index = kScratch + 2;
    std::array<uint8_t, 20> first{};
    std::array<uint8_t, 10> second{};
    first.fill(0x11);
    second.fill(0x22);
    // Twenty bytes of 0x11, then ten of 0x22 over their start; the byte count is set on its own to
    // 16.
    ASSERT_EQ(api.putData(index, first.data(), 20), 0);
    ASSERT_EQ(api.putData(index, second.data(), 10), 0);
    api.putBytesNr(index, 16);

    auto b = makeBlock(0, 0, 0);
    std::memset(b->pucData, 0xEE, sizeof b->pucData);
    // The Get copies exactly 16 bytes: ten of 0x22, then six of 0x11 left from the first write;
    // from byte 16 on, the buffer keeps its 0xEE.
    ASSERT_EQ(getRecord(api, index, *b), 0);
    EXPECT_EQ(b->uiBytesNr, 16u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(b->pucData[i], 0x22) << i;
    for (int i = 10; i < 16; ++i) EXPECT_EQ(b->pucData[i], 0x11) << i;
    for (int i = 16; i < 30; ++i) EXPECT_EQ(b->pucData[i], 0xEE) << i;

    // A byte count above the record's room copies the record's 4500 bytes and no more.
    api.putBytesNr(index, 100000);
    std::vector<uint8_t> exact(ALL_MAP_MAX_DATA, 0xEE);
    // The field pointers may be null, so only the data is asked for.
    ASSERT_EQ(api.getBlock(index, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, exact.data(),
                           ALL_MAP_MAX_DATA),
              0);
    // Byte 15 comes from the first write, and the last byte of the room, never written, reads 0.
    EXPECT_EQ(exact[15], 0x11);
    EXPECT_EQ(exact[ALL_MAP_MAX_DATA - 1], 0x00);
}

TEST_P(MapTables, LimitsThatAreAccepted) {
    const MapApi& api = GetParam();
    std::vector<uint8_t> data(ALL_MAP_MAX_DATA + 100, 0x5A);
    // The last index and a full room of data are accepted, and so is a count of 0.
    EXPECT_EQ(api.putData(ALL_MAP_MAX_BLOCK - 1, data.data(), ALL_MAP_MAX_DATA), 0);
    EXPECT_EQ(api.putData(kScratch + 3, data.data(), 0), 0);
    api.putBytesNr(ALL_MAP_MAX_BLOCK - 1, ALL_MAP_MAX_DATA);
    std::vector<uint8_t> larger(ALL_MAP_MAX_DATA + 100, 0);
    uint32_t bytes = 0;
    // A buffer larger than the room is accepted; only ALL_MAP_MAX_DATA bytes are copied, so the
    // next byte stays 0.
    EXPECT_EQ(api.getBlock(ALL_MAP_MAX_BLOCK - 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &bytes,
                           larger.data(), int32_t(larger.size())),
              0);
    EXPECT_EQ(bytes, uint32_t(ALL_MAP_MAX_DATA));
    EXPECT_EQ(larger[ALL_MAP_MAX_DATA - 1], 0x5A);
    EXPECT_EQ(larger[ALL_MAP_MAX_DATA], 0);
}

// A call with a bad index, size or data pointer, and the reason of its refusal.
struct Refusal {
    int32_t index;
    int32_t size;
    // True passes nullptr in place of the data buffer.
    bool nullData;
    const char* reason;
};

TEST_P(MapTables, RecordReadRefusesBadIndexAndSizeBeforeWritingAnything) {
    const MapApi& api = GetParam();
    // The index is refused at both ends, down to INT32_MIN and up to INT32_MAX; a size one below
    // the room or negative is too small; the null pointer case uses a valid index and size.
    const Refusal cases[] = {
        {ALL_MAP_MAX_BLOCK, ALL_MAP_MAX_DATA, false, "Index too large"},
        {INT32_MAX, ALL_MAP_MAX_DATA, false, "Index too large"},
        {-1, ALL_MAP_MAX_DATA, false, "Index < zero"},
        {INT32_MIN, ALL_MAP_MAX_DATA, false, "Index < zero"},
        {0, ALL_MAP_MAX_DATA - 1, false, "Arraysize too small"},
        {0, -1, false, "Arraysize too small"},
        {0, ALL_MAP_MAX_DATA, true, "Null pointer"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.size));
        auto b = makeBlock(-9, 9, 9);
        auto before = makeBlock(-9, 9, 9);
        const int32_t result = api.getBlock(c.index, &b->iBlockNr, &b->iOffset, &b->ucMemory, &b->ucPruefstufe,
                                            &b->ucServiceAktion, &b->ucVersion, &b->uiBytesNr,
                                            c.nullData ? nullptr : b->pucData, c.size);
        EXPECT_EQ(result, STORE_ERROR);
        EXPECT_EQ(lastError(), refusal("AllGet_" + api.map + "Block(), " + c.reason));
        // Every output field and data byte must equal its value before the call, so a refusal
        // writes nothing.
        EXPECT_TRUE(*b == *before);
    }
    EXPECT_TRUE(shown().empty());
}

TEST_P(MapTables, DataWriteRefusesBadIndexAndCountAndChangesNothing) {
    const MapApi& api = GetParam();
    const int32_t index = kScratch + 4;
    std::vector<uint8_t> old(ALL_MAP_MAX_DATA, 0x33);
    ASSERT_EQ(api.putData(index, old.data(), ALL_MAP_MAX_DATA), 0);
    api.putBytesNr(index, ALL_MAP_MAX_DATA);

    // With the array-init switch on, any field marked by a refused write would show a box; none
    // may show.
    Storvik_MsgArrayInit(1);
    std::vector<uint8_t> data(ALL_MAP_MAX_DATA + 1, 0x44);
    // The write refuses a count above the room as too large and any negative count as below zero,
    // texts unlike those of the read.
    const Refusal cases[] = {
        {ALL_MAP_MAX_BLOCK, 1, false, "Index too large"},
        {-1, 1, false, "Index < zero"},
        {INT32_MIN, 1, false, "Index < zero"},
        {index, ALL_MAP_MAX_DATA + 1, false, "Arraysize too large"},
        {index, -1, false, "Arraysize < zero"},
        {index, INT32_MIN, false, "Arraysize < zero"},
        {index, 1, true, "Null pointer"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.size));
        EXPECT_EQ(api.putData(c.index, c.nullData ? nullptr : data.data(), c.size), STORE_ERROR);
        EXPECT_EQ(lastError(), refusal("AllPutA_" + api.map + "BlockData(), " + c.reason));
    }
    EXPECT_TRUE(shown().empty());
    std::vector<uint8_t> back(ALL_MAP_MAX_DATA, 0);
    ASSERT_EQ(api.getBlock(index, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, back.data(),
                           ALL_MAP_MAX_DATA),
              0);
    // The old 0x33 data survives all seven refusals.
    EXPECT_EQ(back, old);
}

TEST_P(MapTables, FieldSettersIgnoreAnIndexOutsideTheTable) {
    const MapApi& api = GetParam();
    Storvik_MsgArrayInit(1);
    struct Setter {
        const char* name;
        void (*call)(const MapApi&, int32_t);
    };
    const Setter setters[] = {
        {"BlockNr", [](const MapApi& a, int32_t i) { a.putBlockNr(i, 1); }},
        {"BlockOffset", [](const MapApi& a, int32_t i) { a.putOffset(i, 1); }},
        {"BlockMemory", [](const MapApi& a, int32_t i) { a.putMemory(i, 1); }},
        {"BlockPruefstufe", [](const MapApi& a, int32_t i) { a.putPruefstufe(i, 1); }},
        {"BlockServiceAktion", [](const MapApi& a, int32_t i) { a.putServiceAktion(i, 1); }},
        {"BlockVersion", [](const MapApi& a, int32_t i) { a.putVersion(i, 1); }},
        {"BlockBytesNr", [](const MapApi& a, int32_t i) { a.putBytesNr(i, 1); }},
    };
    for (const Setter& s : setters) {
        // The setters return nothing, so the refusal is seen only in the last error; no box shows
        // although the array-init switch is on.
        s.call(api, ALL_MAP_MAX_BLOCK);
        EXPECT_EQ(lastError(), refusal("AllPut_" + api.map + s.name + "(), Index too large"));
        s.call(api, -1);
        EXPECT_EQ(lastError(), refusal("AllPut_" + api.map + s.name + "(), Index < zero"));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(StoreTest, StdMapRecordOverwrittenWithADeltaRecordReadsBackAsTheDeltaRecord) {
    auto delta = makeBlock(5005, 40, 9);
    delta->ucPruefstufe = 16;
    putRecord(kDeltaMap, kScratch + 10, *delta);
    // Same index in both tables; the standard record is first filled with a larger record of 4000
    // bytes.
    putRecord(kStdMap, kScratch + 10, *makeBlock(4000, 4000, 3));

    auto fromDelta = makeBlock(0, 0, 0);
    ASSERT_EQ(getRecord(kDeltaMap, kScratch + 10, *fromDelta), 0);
    // putRecord writes the whole data room, the zeros past byte 40 included, over the 4000-byte
    // record, and every field is replaced as well.
    putRecord(kStdMap, kScratch + 10, *fromDelta);

    auto merged = makeBlock(0, 0, 0);
    ASSERT_EQ(getRecord(kStdMap, kScratch + 10, *merged), 0);
    EXPECT_TRUE(*merged == *delta);
}

}  // namespace
}  // namespace storvik_test
