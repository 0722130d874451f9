// What each write mode does with a record: deleted, written, created empty, patched or left
// alone, by memory code, test stage and service action; maps by selector; the merge of the
// delta map; the space check with and without garbage collection.

#include "map_writer_fixture.hpp"
#include "write_modes.hpp"

namespace quillet::test {
namespace {

constexpr uint16_t kId = 7;
const Bytes kOld{0x11, 0x22, 0x33, 0x44};
constexpr uint8_t kOldVersion = 9;
const Bytes kNew{0xA1, 0xA2, 0xA3};
const Bytes kPatch{0xB1, 0xB2};  // written at offset 1
constexpr uint8_t kNewVersion = 5;

enum class Outcome {
    Kept,          // the old block as it was
    Written,       // the record's data by a whole-block write
    CreatedEmpty,  // 0xFF bytes of the record's size by the empty-block operation
    Deleted,
    Patched,        // the record's bytes at its offset inside the old block
    PatchedErased,  // 0xFF bytes at the record's offset
    Refused,        // -1
};

struct ModeCase {
    const char* name;
    ModeCall call;
    uint8_t memory;
    uint8_t stage;
    uint8_t action;
    Outcome outcome;
    bool erasedData = false;   // the record's data is all 0xFF
    bool blockThere = true;    // the phone holds the old block before the call
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

int32_t areaOf(uint8_t memory) {
    return memory == kZinletBlock || memory == kZinletBytes ? KESTRUN_AREA_ZINLET : KESTRUN_AREA_ZAMBER;
}
std::string areaName(uint8_t memory) { return areaOf(memory) == KESTRUN_AREA_ZINLET ? "Zinlet" : "Zamber"; }

class WriteModes : public MapWriterTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WriteModes, RecordReachesThePhoneAsTheModeSays) {
    const ModeCase& c = GetParam();
    const bool bytes = c.memory == kZinletBytes || c.memory == kZamberBytes;
    Record record{kId, c.memory, c.stage, c.action, bytes ? kPatch : c.erasedData ? erased(3) : kNew};
    record.version = kNewVersion;
    record.offset = bytes ? 1 : 0;
    putMap(Map::Std, {record});
    putMap(Map::Delta, {});
    const int32_t area = areaOf(c.memory);
    if (c.blockThere) putBlock(area, kId, kOld, kOldVersion);

    const int32_t result = c.call(message(), session(), 1);

    if (c.outcome == Outcome::Refused) {
        EXPECT_EQ(result, -1);
        return;
    }
    ASSERT_EQ(result, 0) << text();
    uint8_t version = 0;
    const std::optional<Bytes> now = block(area, kId, &version);
    const uint32_t wholeWrites = KestrunSim_CallCount(("WWrite" + areaName(c.memory) + "Block").c_str());
    const uint32_t emptyCreates = KestrunSim_CallCount(("WGenerateEmpty" + areaName(c.memory) + "Block").c_str());
    switch (c.outcome) {
        case Outcome::Kept:
            EXPECT_EQ(now, kOld);
            EXPECT_EQ(version, kOldVersion);
            break;
        case Outcome::Written:
            EXPECT_EQ(now, record.data);
            EXPECT_EQ(version, kNewVersion);
            EXPECT_EQ(wholeWrites, 1u);
            EXPECT_EQ(emptyCreates, 0u);
            break;
        case Outcome::CreatedEmpty:
            EXPECT_EQ(now, erased(3));
            EXPECT_EQ(version, kNewVersion);
            EXPECT_EQ(wholeWrites, 0u);
            EXPECT_EQ(emptyCreates, 1u);
            break;
        case Outcome::Deleted: EXPECT_EQ(now, std::nullopt); break;
        case Outcome::Patched: EXPECT_EQ(now, (Bytes{0x11, 0xB1, 0xB2, 0x44})); break;
        case Outcome::PatchedErased: EXPECT_EQ(now, (Bytes{0x11, 0xFF, 0xFF, 0x44})); break;
        case Outcome::Refused: break;
    }
}

using O = Outcome;
const ModeCall kSc = modeCall(Mode::Sc), kScFull = modeCall(Mode::ScFull), kNewMode = modeCall(Mode::New),
               kAll = modeCall(Mode::All), kSt16 = modeCall(Mode::PStufe, 16), kSt0 = modeCall(Mode::PStufe, 0),
               kFull16 = modeCall(Mode::PStufeFull, 16);

INSTANTIATE_TEST_SUITE_P(
    Modes, WriteModes,
    ::testing::Values(
        // Service mode: the service action decides; the delete pass does not look at the stage.
        ModeCase{"Sc_ZinletBlock_Action0_Kept", kSc, kZinletBlock, 2, 0, O::Kept},
        ModeCase{"Sc_ZinletBlock_Action2_Written", kSc, kZinletBlock, 2, 2, O::Written},
        ModeCase{"Sc_ZinletBlock_Action2_Erased_CreatedEmpty", kSc, kZinletBlock, 2, 2, O::CreatedEmpty, true},
        ModeCase{"Sc_ZinletBlock_Action4_CreatedEmpty", kSc, kZinletBlock, 2, 4, O::CreatedEmpty},
        ModeCase{"Sc_ZinletBlock_Action8_Deleted", kSc, kZinletBlock, 2, 8, O::Deleted},
        ModeCase{"Sc_ZinletBlock_Action32_Deleted", kSc, kZinletBlock, 64, 32, O::Deleted},
        ModeCase{"Sc_ZinletBlock_Action16_CreatedEmpty", kSc, kZinletBlock, 2, 16, O::CreatedEmpty},
        ModeCase{"Sc_ZinletBlock_Stage0_DeletedNotWritten", kSc, kZinletBlock, 0, 2, O::Deleted},
        ModeCase{"Sc_ZinletBytes_Action2_Patched", kSc, kZinletBytes, 2, 2, O::Patched},
        ModeCase{"Sc_ZinletBytes_Action4_PatchedErased", kSc, kZinletBytes, 2, 4, O::PatchedErased},
        ModeCase{"Sc_ZinletBytes_Action16_Refused", kSc, kZinletBytes, 2, 16, O::Refused},
        ModeCase{"Sc_ZamberBlock_Action2_Written", kSc, kZamberBlock, 2, 2, O::Written},
        ModeCase{"Sc_ZamberBlock_Action2_Erased_CreatedEmpty", kSc, kZamberBlock, 2, 2, O::CreatedEmpty, true},
        ModeCase{"Sc_ZamberBlock_Action4_CreatedEmpty", kSc, kZamberBlock, 2, 4, O::CreatedEmpty},
        ModeCase{"Sc_ZamberBlock_Action8_Kept", kSc, kZamberBlock, 2, 8, O::Kept},
        ModeCase{"Sc_ZamberBlock_Action16_CreatedEmpty", kSc, kZamberBlock, 2, 16, O::CreatedEmpty, false, false},
        // A block in use from an earlier write is deleted first: a phone refuses an empty
        // block over it.
        ModeCase{"Sc_ZamberBlock_Action16_InUse_CreatedEmpty", kSc, kZamberBlock, 2, 16, O::CreatedEmpty},
        ModeCase{"Sc_ZamberBytes_Action2_Patched", kSc, kZamberBytes, 2, 2, O::Patched},
        ModeCase{"Sc_ZamberBytes_Action4_PatchedErased", kSc, kZamberBytes, 2, 4, O::PatchedErased},
        ModeCase{"ScFull_ZinletBlock_Action2_Written", kScFull, kZinletBlock, 2, 2, O::Written},
        // Stage modes: the records of the stage argument; service action 32 keeps whole blocks
        // out of the write, except in the full mode.
        ModeCase{"St16_ZinletBlock_Written", kSt16, kZinletBlock, 16, 0, O::Written},
        ModeCase{"St16_OtherStage_Kept", kSt16, kZinletBlock, 2, 0, O::Kept},
        ModeCase{"St0_Stage0_Written", kSt0, kZinletBlock, 0, 0, O::Written},
        ModeCase{"St16_ZinletBlock_Action32_Deleted", kSt16, kZinletBlock, 16, 32, O::Deleted},
        ModeCase{"St16_ZinletBlock_Erased_CreatedEmpty", kSt16, kZinletBlock, 16, 0, O::CreatedEmpty, true},
        ModeCase{"St16_ZamberBlock_Action32_Kept", kSt16, kZamberBlock, 16, 32, O::Kept},
        ModeCase{"St16_ZamberBlock_Erased_CreatedEmpty", kSt16, kZamberBlock, 16, 0, O::CreatedEmpty, true},
        ModeCase{"St16_ZinletBytes_Patched", kSt16, kZinletBytes, 16, 0, O::Patched},
        ModeCase{"St16_ZamberBytes_Patched", kSt16, kZamberBytes, 16, 0, O::Patched},
        ModeCase{"Full16_ZinletBlock_Action32_Written", kFull16, kZinletBlock, 16, 32, O::Written},
        ModeCase{"Full16_ZamberBlock_Action32_Written", kFull16, kZamberBlock, 16, 32, O::Written},
        ModeCase{"Full16_ZinletBlock_Erased_CreatedEmpty", kFull16, kZinletBlock, 16, 0, O::CreatedEmpty, true},
        // All mode: stages 2 to 16 deleted and written, stage 0 refused, no all-0xFF rule.
        ModeCase{"All_ZinletBlock_Written", kAll, kZinletBlock, 2, 0, O::Written},
        ModeCase{"All_ZinletBlock_Erased_WrittenWhole", kAll, kZinletBlock, 8, 0, O::Written, true},
        ModeCase{"All_ZamberBlock_Erased_WrittenWhole", kAll, kZamberBlock, 16, 0, O::Written, true},
        ModeCase{"All_Stage32_Kept", kAll, kZinletBlock, 32, 0, O::Kept},
        ModeCase{"All_ZinletBlock_Action32_Deleted", kAll, kZinletBlock, 4, 32, O::Deleted},
        ModeCase{"All_ZinletBytes_Patched", kAll, kZinletBytes, 8, 0, O::Patched},
        ModeCase{"All_Stage0_Refused", kAll, kZinletBlock, 0, 0, O::Refused},
        // New mode: no delete pass, stage 0 is nothing to do, no all-0xFF rule.
        ModeCase{"New_ZinletBlock_Written", kNewMode, kZinletBlock, 2, 0, O::Written},
        ModeCase{"New_Stage0_Kept", kNewMode, kZinletBlock, 0, 0, O::Kept},
        ModeCase{"New_Stage64_Kept", kNewMode, kZinletBlock, 64, 0, O::Kept},
        ModeCase{"New_ZinletBlock_Erased_WrittenWhole", kNewMode, kZinletBlock, 16, 0, O::Written, true},
        ModeCase{"New_ZinletBlock_Action32_Kept", kNewMode, kZinletBlock, 2, 32, O::Kept},
        ModeCase{"New_ZamberBlock_Written", kNewMode, kZamberBlock, 4, 0, O::Written},
        ModeCase{"New_ZamberBytes_Patched", kNewMode, kZamberBytes, 2, 0, O::Patched}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.name); });

class MapWriter : public MapWriterTest {};

// Selector 2 writes the delta map; the standard map's record of the same block is not read.
TEST_F(MapWriter, SelectorOtherThanOneWritesTheDeltaMap) {
    const Bytes stdData{1, 2, 3};
    const Bytes deltaData{7, 8, 9};
    for (const ModeCall& call : {modeCall(Mode::Sc), modeCall(Mode::PStufe, 16), modeCall(Mode::New), modeCall(Mode::All)}) {
        KestrunSim_Reset();
        const int32_t s = openLinkedSession(0);
        putMap(Map::Std, {{kId, kZinletBlock, 16, 2, stdData}});
        putMap(Map::Delta, {{kId, kZinletBlock, 16, 2, deltaData}});
        ASSERT_EQ(call(message(), s, 2), 0) << text();
        EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), deltaData) << text();
        ASSERT_EQ(call(message(), s, 1), 0) << text();
        EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), stdData) << text();
        forgetAllSessions();
    }
}

// An empty table writes nothing, still writes the sign and leaves the mode's ok text.
TEST_F(MapWriter, EmptyMapLeavesTheOkTextOfEachMode) {
    putMap(Map::Std, {});
    putMap(Map::Delta, {});
    const std::vector<std::pair<ModeCall, std::string>> cases{
        {modeCall(Mode::Sc), "q73ut_SetScMobMap: SetScMobMap ok!"},
        {modeCall(Mode::ScFull), "q73ut_SetScFullMap: SetScFullMap ok!"},
        {modeCall(Mode::PStufe, 16), "q73ut_SetPStufeMobMap: q73ut_SetStMobMap ok!"},
        {modeCall(Mode::PStufeFull, 16), "q73ut_SetPStufeFullMap: q73ut_SetFullMap ok!"},
        {modeCall(Mode::New), "q73ut_SetNewMobMap: q73ut_SetNewMobMap ok!"},
        {modeCall(Mode::All), "q73ut_SetAllMobMap: q73ut_SetAllMobMap ok!"},
    };
    for (const auto& [call, okText] : cases) {
        EXPECT_EQ(call(message(), session(), 1), 0);
        EXPECT_EQ(text(), okText);
    }
    EXPECT_EQ(KestrunSim_CallCount("WWriteZinletBlock") + KestrunSim_CallCount("WDeleteZinletDataBlock"), 0u);
    EXPECT_EQ(KestrunSim_CallCount("WWriteZamber"), 6u);  // the signs
}

// Deleting a block that is not there (storage error 2) is no failure.
TEST_F(MapWriter, DeleteOfABlockNotInUseIsDone) {
    putMap(Map::Std, {{kId, kZinletBlock, 2, 0, kNew}});
    ASSERT_EQ(q73ut_SetAllMobMap(message(), session(), 1), 0) << text();
    EXPECT_EQ(KestrunSim_CallCount("WDeleteZinletDataBlock"), 1u);
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), kNew);
}

// A block number beyond 16 bits reaches the phone as its low 16 bits.
TEST_F(MapWriter, BlockNumberIsCutToSixteenBits) {
    putMap(Map::Std, {{65536 + kId, kZinletBlock, 2, 0, kNew}});
    ASSERT_EQ(q73ut_SetNewMobMap(message(), session(), 1), 0) << text();
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), kNew);
}

// ---- merge of the delta map into the standard map -----------------------------------

TEST_F(MapWriter, MergeOverwritesTheFirstMatchingRecordAndLeavesOthersOut) {
    putMap(Map::Std, {{10, kZinletBlock, 16, 2, {1}}, {11, kZinletBlock, 16, 2, {2}}, {10, kZinletBlock, 16, 2, {3}}});
    putMap(Map::Delta, {{10, kZinletBlock, 16, 2, {0xD1, 0xD1}}, {12, kZinletBlock, 16, 2, {0xD2}},
                        {10, kZinletBlock, 16, 2, {0xD3}, 0, 4}});
    ASSERT_EQ(q73ut_SetPStufeFullMap(message(), session(), 16), 0) << text();

    // Record 0 took the later delta record of block 10; record 2 kept its own values; block
    // 12 was not appended, so the end record stays at index 3.
    std::vector<std::pair<int32_t, Bytes>> stored;
    for (int32_t i = 0; i < 4; ++i) {
        MapBlock r{};
        ASSERT_EQ(AllGet_StdMapBlock(i, &r.iBlockNr, &r.iOffset, &r.ucMemory, &r.ucPruefstufe, &r.ucServiceAktion,
                                     &r.ucVersion, &r.uiBytesNr, r.pucData, ALL_MAP_MAX_DATA),
                  0);
        stored.emplace_back(r.iBlockNr, Bytes(r.pucData, r.pucData + r.uiBytesNr));
        if (i == 0) {
            EXPECT_EQ(r.ucVersion, 4);
        }
    }
    EXPECT_EQ(stored, (std::vector<std::pair<int32_t, Bytes>>{{10, {0xD3}}, {11, {2}}, {10, {3}}, {-1, {}}}));
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, 12), std::nullopt);
}

// Every call of a full mode merges the delta map that the table holds then, so the phone
// gets the delta that its sign names.
TEST_F(MapWriter, FullModesMergeOnEveryCall) {
    for (const ModeCall& call : {modeCall(Mode::PStufeFull, 16), modeCall(Mode::ScFull)}) {
        for (uint8_t deltaVer : {uint8_t{1}, uint8_t{2}}) {
            putMap(Map::Std, {{kId, kZinletBlock, 16, 2, {0x50}}});
            putMap(Map::Delta, {{kId, kZinletBlock, 16, 2, {deltaVer, deltaVer}}});
            putHeader(Map::Delta, 3, deltaVer, 0);
            ASSERT_EQ(call(message(), session(), 1), 0) << text();
            EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), (Bytes{deltaVer, deltaVer}));
            uint8_t sign[32] = {};
            KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 5005, nullptr, sign, sizeof sign, nullptr);
            EXPECT_EQ(sign[17], deltaVer);
        }
    }
}

// A standard map without an end record: the merge stops at the table's end, and the walk
// then ends with the store's text.
TEST_F(MapWriter, StandardMapWithoutEndRecord) {
    for (int32_t i = 0; i < ALL_MAP_MAX_BLOCK; ++i) putRecord(Map::Std, i, {1000 + i, kNone, 16, 0, {}}, 0);
    putMap(Map::Delta, {{1399, kNone, 16, 0, {}, 0, 9}});
    EXPECT_EQ(q73ut_SetPStufeFullMap(message(), session(), 16), -1);
    EXPECT_NE(text().find("AllGet_StdMapBlock(), Index too large"), std::string::npos) << text();
    MapBlock last{};
    AllGet_StdMapBlock(399, &last.iBlockNr, &last.iOffset, &last.ucMemory, &last.ucPruefstufe,
                       &last.ucServiceAktion, &last.ucVersion, &last.uiBytesNr, last.pucData, ALL_MAP_MAX_DATA);
    EXPECT_EQ(last.ucVersion, 9);  // merged into the table's last record
    EXPECT_EQ(KestrunSim_CallCount("WGiveSpaceInfo4Zinlet"), 0u);  // the delete pass ended at index 400
}

// ---- space check ---------------------------------------------------------------------

struct SpaceCase {
    const char* name;
    uint32_t capacity;
    uint32_t garbage;
    int32_t result;
    uint32_t erases;  // garbage collections run
    const char* text;
};

void PrintTo(const SpaceCase& c, std::ostream* os) { *os << c.name; }

class SpaceCheck : public MapWriterTest, public ::testing::WithParamInterface<SpaceCase> {};

// One whole ZINLET block of 60 bytes needs 100 bytes.
TEST_P(SpaceCheck, GarbageCollectionOnlyWhenNeeded) {
    const SpaceCase& c = GetParam();
    putBlock(KESTRUN_AREA_ZINLET, 3, {1, 2, 3});  // costs 43
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, c.capacity);
    KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, c.garbage);
    putMap(Map::Std, {{kId, kZinletBlock, 2, 0, Bytes(60, 0x42)}});

    EXPECT_EQ(q73ut_SetAllMobMap(message(), session(), 1), c.result);
    EXPECT_EQ(text(), c.text);
    EXPECT_EQ(KestrunSim_CallCount("WEraseCompleteZinlet"), c.erases);
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, 3), (Bytes{1, 2, 3}));  // survives a collection
    if (c.result == 0) {
        EXPECT_EQ(block(KESTRUN_AREA_ZINLET, kId), Bytes(60, 0x42));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Space, SpaceCheck,
    ::testing::Values(
        SpaceCase{"EnoughNow", 1000, 0, 0, 0, "q73ut_SetAllMobMap: q73ut_SetAllMobMap ok!"},
        SpaceCase{"ExactlyEnoughNow", 1000, 857, 0, 0, "q73ut_SetAllMobMap: q73ut_SetAllMobMap ok!"},
        SpaceCase{"OneByteShortCollects", 1000, 858, 0, 1, "q73ut_SetAllMobMap: q73ut_SetAllMobMap ok!"},
        SpaceCase{"NotEnoughEvenAfterCollection", 142, 0, -1, 0,
                  "q73ut_SetAllMobMap: q73ut_SetAllMobMap no memory(99 bytes) to write:100 !"}),
    [](const ::testing::TestParamInfo<SpaceCase>& p) { return std::string(p.param.name); });

// The new mode needs no space and so never collects.
TEST_F(MapWriter, NewModeNeverCollects) {
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 1000);
    KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, 1000);
    putMap(Map::Std, {{kId, kZamberBlock, 2, 0, kNew}});
    EXPECT_EQ(q73ut_SetNewMobMap(message(), session(), 1), 0) << text();
    EXPECT_EQ(KestrunSim_CallCount("WGiveSpaceInfo4Zinlet"), 1u);
    EXPECT_EQ(KestrunSim_CallCount("WEraseCompleteZinlet"), 0u);
}

}  // namespace
}  // namespace quillet::test
