// Every failure of a write mode ends the call with -1 and one text in the caller's buffer;
// failures of the phone are planned through the simulated phone's control API.

#include "map_writer_fixture.hpp"
#include "write_modes.hpp"

namespace quillet::test {
namespace {

// Every case uses block 7, so each expected text names block 7.
constexpr int32_t kId = 7;
const Bytes kData{0xA1, 0xA2, 0xA3, 0xA4};

// One failure: the mode, the standard map, the plan run just before the call, and the exact text
// expected.
struct FailureCase {
    const char* name;
    ModeCall call;
    std::vector<Record> records;  // the standard map (the delta map is empty)
    std::function<void()> plan;   // failures and phone state before the call
    const char* text;
    // The map selector handed to the call; the DeltaSign case passes 2 and expects the delta sign
    // at offset 16 instead of the standard sign at 14.
    char selector = 1;
};

// gtest prints each case by its name only.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailureTexts : public MapWriterTest, public ::testing::WithParamInterface<FailureCase> {};

// The delta map is emptied each time, so the full modes merge nothing into the records under test.
TEST_P(FailureTexts, EndTheCallWithTheirText) {
    const FailureCase& c = GetParam();
    putMap(Map::Std, c.records);
    putMap(Map::Delta, {});
    if (c.plan) c.plan();
    EXPECT_EQ(c.call(message(), session(), c.selector), -1);
    EXPECT_EQ(text(), c.text);
}

// The planned error number comes back in the text: fail("WDeleteZinletDataBlock", 5) expects
// "Err:5"; nth is 1 in every case here.
auto fail(const char* function, int32_t eeError, uint32_t nth = 1) {
    return [=] { failStorage(function, nth, eeError); };
}

// The stage modes run with stage 16, the stage of the records below, so their passes handle these
// records.
const ModeCall kSc = modeCall(Mode::Sc), kScFull = modeCall(Mode::ScFull), kNewMode = modeCall(Mode::New),
               kAll = modeCall(Mode::All), kSt16 = modeCall(Mode::PStufe, 16), kFull16 = modeCall(Mode::PStufeFull, 16);

// Records read {block, memory kind, stage, service action, data}; stage 16 with service action 2
// is handled by each mode used with them, and the erased variants are all 0xFF, so they take the
// empty-block step in these modes with the all-0xFF rule.
const Record kZinlet{kId, kZinletBlock, 16, 2, kData};
const Record kZinletErased{kId, kZinletBlock, 16, 2, erased(4)};
const Record kZamber{kId, kZamberBlock, 16, 2, kData};
const Record kZamberErased{kId, kZamberBlock, 16, 2, erased(4)};

// The texts show which label each one takes: a Labels entry when the mode sets one, else the
// common label. SetPStufeMobMap uses its own label for Zinlet writes but the common
// q73ut_SetStMobMap for Zamber writes, and SetScFullMap's Zinlet empty-block label
// q73ut_SetScMFullMap differs from its Zamber one.
INSTANTIATE_TEST_SUITE_P(
    Modes, FailureTexts,
    ::testing::Values(
        // delete pass and space check
        FailureCase{"DeleteFailed", kAll, {kZinlet}, fail("WDeleteZinletDataBlock", 5),
                    "q73ut_SetAllMobMap: q73ut_SetAllMobMap delete Block 7 faild Err:5!"},
        FailureCase{"SpaceQueryFailed", kSt16, {kZinlet}, fail("WGiveSpaceInfo4Zinlet", 1),
                    "q73ut_SetPStufeMobMap: q73ut_SetStMobMap WGiveSpaceInfo4Zinlet faild, Err:1!"},
        FailureCase{"SpaceQueryFailedInNewMode", kNewMode, {}, fail("WGiveSpaceInfo4Zinlet", 8),
                    "q73ut_SetNewMobMap: q73ut_SetNewMobMap WGiveSpaceInfo4Zinlet faild, Err:8!"},
        FailureCase{"GarbageCollectionFailed", kAll, {{kId, kZinletBlock, 2, 0, Bytes(100, 1)}},
                    [] {
                        // Half of the 200-byte Zinlet area is garbage, so the 100-byte record
                        // leads into the collection, whose erase then fails with 8; the text is
                        // the collection's, under its own module name.
                        KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 200);
                        KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, 100);
                        failStorage("WEraseCompleteZinlet", 1, 8);
                    },
                    "q73ut_GarbageCollection: GarbageCollection WEraseCompleteZinlet faild Err:8!"},
        // write step, by mode and area
        FailureCase{"ScWriteZinlet", kSc, {kZinlet}, fail("WWriteZinletBlock", 7),
                    "q73ut_SetScMobMap: SetZavY62Map write block 7 faild Err:7!"},
        FailureCase{"ScWriteZamber", kSc, {kZamber}, fail("WWriteZamberBlock", 7),
                    "q73ut_SetScMobMap: SetZavY62Map write block 7 faild Err:7!"},
        FailureCase{"ScEmptyZinlet", kSc, {kZinletErased}, fail("WGenerateEmptyZinletBlock", 6),
                    "q73ut_SetScMobMap: q73ut_SetScMobMap generate empty block 7 faild Err:6!"},
        FailureCase{"ScFullEmptyZinlet", kScFull, {kZinletErased}, fail("WGenerateEmptyZinletBlock", 6),
                    "q73ut_SetScFullMap: q73ut_SetScMFullMap generate empty block 7 faild Err:6!"},
        FailureCase{"ScFullEmptyZamber", kScFull, {kZamberErased}, fail("WGenerateEmptyZamberBlock", 6),
                    "q73ut_SetScFullMap: q73ut_SetScFullMap generate empty block 7 faild Err:6!"},
        FailureCase{"StWriteZinlet", kSt16, {kZinlet}, fail("WWriteZinletBlock", 7),
                    "q73ut_SetPStufeMobMap: q73ut_SetPStufeMobMap write block 7 faild Err:7!"},
        FailureCase{"StWriteZamber", kSt16, {kZamber}, fail("WWriteZamberBlock", 7),
                    "q73ut_SetPStufeMobMap: q73ut_SetStMobMap write block 7 faild Err:7!"},
        FailureCase{"StEmptyZinlet", kSt16, {kZinletErased}, fail("WGenerateEmptyZinletBlock", 6),
                    "q73ut_SetPStufeMobMap: q73ut_SetPStufeMobMap generate empty block 7 faild Err:6!"},
        FailureCase{"StEmptyZamber", kSt16, {kZamberErased}, fail("WGenerateEmptyZamberBlock", 6),
                    "q73ut_SetPStufeMobMap: q73ut_SetStMobMap generate empty block 7 faild Err:6!"},
        FailureCase{"FullEmptyZamber", kFull16, {kZamberErased}, fail("WGenerateEmptyZamberBlock", 6),
                    "q73ut_SetPStufeFullMap: q73ut_SetPStufeFullMap generate empty block 7 faild Err:6!"},
        FailureCase{"FullWriteZinlet", kFull16, {kZinlet}, fail("WWriteZinletBlock", 7),
                    "q73ut_SetPStufeFullMap: q73ut_SetFullMap write block 7 faild Err:7!"},
        FailureCase{"NewWriteZinletBytes", kNewMode, {{kId, kZinletBytes, 2, 0, kData}}, fail("WWriteZinlet", 5),
                    "q73ut_SetNewMobMap: q73ut_SetNewMobMap write bytes to block 7 faild Err:5!"},
        FailureCase{"AllWriteZamberBytes", kAll, {{kId, kZamberBytes, 2, 0, kData}}, fail("WWriteZamber", 5),
                    "q73ut_SetAllMobMap: q73ut_SetAllMobMap write bytes to block 7 faild Err:5!"},
        // the service action 16 creates empty blocks
        FailureCase{"ScEmptyZinletByAction16", kSc, {{kId, kZinletBlock, 2, 16, kData}},
                    fail("WGenerateEmptyZinletBlock", 6),
                    "q73ut_SetScMobMap: SetZavY62Map WGenerateEmptyZinletBlock 7 faild Err:6!"},
        FailureCase{"ScEmptyZamberByAction16", kSc, {{kId, kZamberBlock, 2, 16, kData}},
                    fail("WGenerateEmptyZamberBlock", 6),
                    "q73ut_SetScMobMap: SetZavY62Map GenerateEmptyZamberBlock 7 faild Err:6!"},
        // values that are not defined
        FailureCase{"ScAction16OnBytes", kSc, {{kId, kZamberBytes, 2, 16, kData}}, nullptr,
                    "q73ut_SetScMobMap: SetZavY62Map Block 7 ucMemory not defined!"},
        FailureCase{"ScActionUndefined", kSc, {{kId, kZinletBlock, 2, 5, kData}}, nullptr,
                    "q73ut_SetScMobMap: SetZavY62Map Block 7 ucServiceAktion not defined!"},
        FailureCase{"ScFullStageUndefined", kScFull, {{kId, kZinletBlock, 3, 0, kData}}, nullptr,
                    "q73ut_SetScFullMap: SetScFullMap Block 7 ucPruefstufe not defined!"},
        FailureCase{"StStageUndefined", kSt16, {{kId, kZinletBlock, 1, 0, kData}}, nullptr,
                    "q73ut_SetPStufeMobMap: q73ut_SetStMobMap Block 7 ucPruefstufe not defined!"},
        FailureCase{"AllStageZero", kAll, {{kId, kZinletBlock, 0, 0, kData}}, nullptr,
                    "q73ut_SetAllMobMap: q73ut_SetAllMobMap Block 7 ucPruefstufe not defined!"},
        FailureCase{"FullMemoryUndefinedInDeletePass", kFull16, {{kId, 3, 16, 0, kData}}, nullptr,
                    "q73ut_SetPStufeFullMap: q73ut_FullMap Block 7 ucMemory not defined!"},
        FailureCase{"NewMemoryUndefined", kNewMode, {{kId, 3, 2, 0, kData}}, nullptr,
                    "q73ut_SetNewMobMap: q73ut_SetNewMobMap Block 7 ucMemory not defined!"},
        // the map sign
        FailureCase{"StandardSign", kSc, {}, fail("WWriteZamber", 7),
                    "q73ut_SetScMobMap: StdiMapSign write B:5005 O:14 faild Err:7!"},
        FailureCase{"DeltaSign", kNewMode, {}, fail("WWriteZamber", 7),
                    "q73ut_SetNewMobMap: DeltaMapSign write B:5005 O:16 faild Err:7!", 2},
        FailureCase{"ServiceFullSign", kScFull, {}, fail("WWriteZamber", 7),
                    "q73ut_SetScFullMap: StdiMapSign write B:5005 O:14 faild Err:7!"},
        FailureCase{"StageFullSign", kFull16, {}, fail("WWriteZamber", 7),
                    "q73ut_SetPStufeFullMap: FullMapSign write B:5005 O:14 faild Err:7!"}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

class MapWriterFailure : public MapWriterTest {};

// A refused stage argument ends the call before the store or the phone is touched.
TEST_F(MapWriterFailure, StageArgumentIsTestedFirst) {
    // The map holds a record the passes would handle, so a refusal that came later would show up
    // as phone calls.
    putMap(Map::Std, {{kId, kZinletBlock, 16, 2, kData}});
    // 64 is a stage value of the tables but is answered "not valid", while values outside them are
    // "not defined"; 128 shows the same for the full mode.
    const std::vector<std::pair<ModeCall, std::string>> cases{
        {modeCall(Mode::PStufe, 64), "q73ut_SetPStufeMobMap: q73ut_SetStMobMap iPStufe 64 not valid !"},
        {modeCall(Mode::PStufe, 1), "q73ut_SetPStufeMobMap: q73ut_SetStMobMap iPStufe 1 not defined!"},
        {modeCall(Mode::PStufe, -2), "q73ut_SetPStufeMobMap: q73ut_SetStMobMap iPStufe -2 not defined!"},
        {modeCall(Mode::PStufeFull, 64), "q73ut_SetPStufeFullMap: q73ut_SetFullMap iPStufe 64 not valid !"},
        {modeCall(Mode::PStufeFull, 128), "q73ut_SetPStufeFullMap: q73ut_SetFullMap iPStufe 128 not defined!"},
    };
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(call(message(), session(), 1), -1);
        EXPECT_EQ(text(), expected);
    }
    // Neither the delete pass nor the space check ran for any of the five calls.
    EXPECT_EQ(KestrunSim_CallCount("WDeleteZinletDataBlock") + KestrunSim_CallCount("WGiveSpaceInfo4Zinlet"), 0u);
}

// A record whose byte count exceeds the 4500 bytes of a record is refused before any of
// its bytes is handled, also in the merge.
TEST_F(MapWriterFailure, RecordLongerThanARecordIsRefused) {
    // The record carries exactly ALL_MAP_MAX_DATA bytes; putRecord then replaces its stored byte
    // count with 4501, one above the limit.
    const Record tooLong{kId, kZinletBlock, 16, 2, Bytes(ALL_MAP_MAX_DATA, 0x33)};
    putMap(Map::Std, {tooLong});
    putRecord(Map::Std, 0, tooLong, ALL_MAP_MAX_DATA + 1);
    putMap(Map::Delta, {});
    EXPECT_EQ(q73ut_SetAllMobMap(message(), session(), 1), -1);
    EXPECT_EQ(text(), "q73ut_SetAllMobMap: q73ut_SetAllMobMap Block 7 uiBytesNr 4501 above 4500!");
    // The count is refused at the record's first read, before the delete pass removes anything.
    EXPECT_EQ(KestrunSim_CallCount("WDeleteZinletDataBlock"), 0u);

    putMap(Map::Std, {{kId, kZinletBlock, 16, 2, kData}});
    putMap(Map::Delta, {tooLong});
    // In the full mode the oversized count sits in the delta table, so the merge refuses it; the
    // text carries the common label, and %u prints 0xFFFFFFFF as 4294967295.
    putRecord(Map::Delta, 0, tooLong, 0xFFFFFFFFu);
    EXPECT_EQ(q73ut_SetPStufeFullMap(message(), session(), 16), -1);
    EXPECT_EQ(text(), "q73ut_SetPStufeFullMap: q73ut_SetFullMap Block 7 uiBytesNr 4294967295 above 4500!");
    // Nothing reaches the phone's write step.
    EXPECT_EQ(KestrunSim_CallCount("WWriteZinletBlock"), 0u);

    // 4500 itself is a full record.
    putMap(Map::Std, {tooLong});
    // The Zinlet area is raised to 10000 bytes so the 4500-byte block has room; the call must then
    // succeed and the phone must hold the bytes unchanged.
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 10000);
    EXPECT_EQ(q73ut_SetAllMobMap(message(), session(), 1), 0) << text();
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), tooLong.data);
}

// In the service modes the delete pass does not look at the stage: the block is deleted
// before the write pass refuses its stage.
TEST_F(MapWriterFailure, ServiceModeDeletesBeforeRefusingTheStage) {
    // Block 7 stands in the phone; its record has service action 2, which the service delete pass
    // handles, and stage 9, which no pass defines.
    putBlock(KESTRUN_AREA_ZINLET, kId, kData);
    putMap(Map::Std, {{kId, kZinletBlock, 9, 2, kData}});
    EXPECT_EQ(q73ut_SetScMobMap(message(), session(), 1), -1);
    EXPECT_EQ(text(), "q73ut_SetScMobMap: SetZavY62Map Block 7 ucPruefstufe not defined!");
    // The block is gone although the call failed: the delete pass ran to its end before the write
    // pass refused the stage.
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), std::nullopt);
}

// A table without an end record ends the walk with the store's text.
TEST_F(MapWriterFailure, TableWithoutEndRecord) {
    // Each of the ALL_MAP_MAX_BLOCK delta indexes holds a record with byte count 0 and none is an
    // end record, so walk reads one index past the table and the store refuses it.
    for (int32_t i = 0; i < ALL_MAP_MAX_BLOCK; ++i) putRecord(Map::Delta, i, {i, kNone, 2, 0, {}}, 0);
    // Selector 2 makes the New mode write the delta map.
    EXPECT_EQ(q73ut_SetNewMobMap(message(), session(), 2), -1);
    EXPECT_NE(text().find("AllGet_DeltaMapBlock(), Index too large"), std::string::npos) << text();
    EXPECT_EQ(KestrunSim_CallCount("WWriteZamber"), 0u);  // no sign
}

TEST_F(MapWriterFailure, NullMessageBufferIsRefused) {
    putMap(Map::Std, {{kId, kZinletBlock, 16, 2, kData}});
    // Both entry points return -1 on a null buffer before touching the phone, which the call count
    // below checks.
    EXPECT_EQ(q73ut_SetAllMobMap(nullptr, session(), 1), -1);
    EXPECT_EQ(q73ut_GarbageCollection(nullptr, session()), -1);
    EXPECT_EQ(KestrunSim_CallCount("WDeleteZinletDataBlock") + KestrunSim_CallCount("WGiveZinletMaxBlockId"), 0u);
}

}  // namespace
}  // namespace quillet::test
