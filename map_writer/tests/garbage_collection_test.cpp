// ZINLET garbage collection: every used block comes back as it was, nothing is lost when a
// write-back fails, and each failure leaves its text.

#include "map_writer_fixture.hpp"

#include <filesystem>

namespace quillet::test {
namespace {

// The versions 3, 4 and 5 that fillArea gives these blocks differ, so expectBlock can tell a block
// that came back from one that was rewritten with other settings.
const Bytes kFirst{0xDE, 0xAD, 0xBE, 0xEF};
const Bytes kLast{0x01, 0x02, 0x03};
// Text the caller leaves in the message buffer; a successful collection leaves it as it is.
const char kCallerText[] = "preparing FLASH!";

class GarbageCollection : public MapWriterTest {
protected:
    // Blocks 0, 5 (all 0xFF) and 299, 500 bytes of garbage.
    void SetUp() override {
        MapWriterTest::SetUp();
        // The derived session_ is used by collect(), so restart() can swap in a new session
        // without touching the base fixture's own session.
        session_ = session();
        fillArea();
    }

    void fillArea() {
        putBlock(KESTRUN_AREA_ZINLET, 0, kFirst, 3);
        putBlock(KESTRUN_AREA_ZINLET, 5, erased(6), 4);
        putBlock(KESTRUN_AREA_ZINLET, 299, kLast, 5);
        // 500 bytes of garbage: a finished collection brings this to 0, and each failure before
        // the erase keeps it at 500.
        KestrunSim_SetAreaGarbage(KESTRUN_AREA_ZINLET, 500);
        std::snprintf(message(), QUILLET_MESSAGE_SIZE, "%s", kCallerText);
    }

    // A fresh phone without planned failures, filled as at the start.
    void restart() {
        // Resetting the simulator clears the planned failures along with the blocks, so the old
        // sessions are forgotten and a new linked one replaces session_.
        KestrunSim_Reset();
        forgetAllSessions();
        session_ = openLinkedSession(0);
        fillArea();
    }

    int32_t collect() { return q73ut_GarbageCollection(message(), session_); }

    static uint32_t garbage() {
        uint32_t value = 0;
        // Only the garbage figure is wanted, so the other space outputs are null.
        KestrunSim_GetAreaSpace(KESTRUN_AREA_ZINLET, nullptr, nullptr, nullptr, &value);
        return value;
    }

    void expectBlock(uint16_t id, const Bytes& data, uint8_t version) {
        uint8_t got = 0;
        EXPECT_EQ(block(KESTRUN_AREA_ZINLET, id, &got), data) << "block " << id;
        EXPECT_EQ(got, version) << "block " << id;
    }

    void expectAllBlocks() {
        expectBlock(0, kFirst, 3);
        expectBlock(5, erased(6), 4);
        expectBlock(299, kLast, 5);
    }

    int32_t session_ = 0;
};

TEST_F(GarbageCollection, BringsBackEveryBlockAndFreesTheGarbage) {
    EXPECT_EQ(collect(), 0);
    EXPECT_EQ(text(), kCallerText);
    expectAllBlocks();
    EXPECT_EQ(garbage(), 0u);
    // One version-and-size query for each id from 0 to 299, the highest id in use; only the 3 used
    // blocks are read.
    EXPECT_EQ(KestrunSim_CallCount("WGiveZinletBlockVersionAndSize"), 300u);
    EXPECT_EQ(KestrunSim_CallCount("WReadZinletBlock"), 3u);
    EXPECT_EQ(KestrunSim_CallCount("WWriteZinletBlock"), 2u);
    // Of the 3 write-backs, blocks 0 and 299 go by a whole-block write.
    EXPECT_EQ(KestrunSim_CallCount("WGenerateEmptyZinletBlock"), 1u);  // the all-0xFF block
    EXPECT_FALSE(std::filesystem::exists(QUILLET_RECOVERY_FILE));
}

TEST_F(GarbageCollection, HighestIdOf300IsRefusedBeforeAnythingIsRead) {
    // Block 300 raises the highest id past the limit, so the run stops before any block query.
    putBlock(KESTRUN_AREA_ZINLET, 300, kLast);
    EXPECT_EQ(collect(), -1);
    EXPECT_EQ(text(), "q73ut_GarbageCollection: too much ID blocks!");
    EXPECT_EQ(KestrunSim_CallCount("WGiveZinletBlockVersionAndSize"), 0u);
    EXPECT_EQ(garbage(), 500u);
}

// Failures up to the erase leave the area as it was.
TEST_F(GarbageCollection, FailuresBeforeTheEraseLeaveTheAreaAlone) {
    const std::vector<std::tuple<const char*, int32_t, const char*>> cases{
        {"WGiveZinletMaxBlockId", 8, "q73ut_GarbageCollection: GarbageCollection WGiveZinletMaxBlockId faild!"},
        {"WGiveZinletBlockVersionAndSize", 8,
         "q73ut_GarbageCollection: GarbageCollection WGiveZinletBlockVersionAndSize faild!"},
        {"WReadZinletBlock", 4, "q73ut_GarbageCollection: GarbageCollection read block 0 faild Err:4!"},
        {"WEraseCompleteZinlet", 8, "q73ut_GarbageCollection: GarbageCollection WEraseCompleteZinlet faild Err:8!"},
    };
    for (const auto& [function, eeError, expected] : cases) {
        // nth 0 makes every call fail; eeError is the number that appears after "Err:" in the
        // text.
        KestrunSim_FailCall(function, 0, KESTRUN_ERR_STORAGE, nullptr, nullptr, eeError);
        EXPECT_EQ(collect(), -1);
        EXPECT_EQ(text(), expected);
        expectAllBlocks();
        EXPECT_EQ(garbage(), 500u);
        // Each case starts from a fresh phone, because a failure planned for every call would
        // otherwise carry into the next case.
        restart();
    }
}

TEST_F(GarbageCollection, FailedWriteBackIsTriedOnceMore) {
    // Only the first call of each fails, so each retry succeeds and no block is lost.
    failStorage("WWriteZinletBlock", 1, 7);
    failStorage("WGenerateEmptyZinletBlock", 1, 7);
    EXPECT_EQ(collect(), 0);
    EXPECT_EQ(text(), kCallerText);
    expectAllBlocks();
    EXPECT_FALSE(std::filesystem::exists(QUILLET_RECOVERY_FILE));
}

// Blocks that cannot be written back twice go to the recovery file; the blocks after them
// are still written back, and the text names the first block lost.
TEST_F(GarbageCollection, BlocksThatCannotBeWrittenBackAreKeptInTheRecoveryFile) {
    failStorage("WWriteZinletBlock", 1, 7);
    failStorage("WWriteZinletBlock", 2, 9);
    // Trace: write call 1 (block 0) fails with 7 and call 2 (its retry) fails with 9, so block 0
    // is lost and the text shows 9. Block 5's empty-block creation fails every time. Write call 3
    // (block 299) succeeds.
    failStorage("WGenerateEmptyZinletBlock", 0, 7);
    EXPECT_EQ(collect(), -1);
    EXPECT_EQ(text(), "q73ut_GarbageCollection: GarbageCollection write block 0 faild Err:9!");
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, 0), std::nullopt);
    EXPECT_EQ(block(KESTRUN_AREA_ZINLET, 5), std::nullopt);
    expectBlock(299, kLast, 5);

    const std::vector<std::string> lines = fileLines(QUILLET_RECOVERY_FILE);
    ASSERT_EQ(lines.size(), 3u);
    // A header line that starts with the function name, followed by one line for each lost block
    // with its version, size and data in hex.
    EXPECT_EQ(lines[0].rfind("# q73ut_GarbageCollection ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "block=0 version=3 size=4 data=DEADBEEF");
    EXPECT_EQ(lines[2], "block=5 version=4 size=6 data=FFFFFFFFFFFF");

    // A second loss is added behind the first.
    restart();
    failStorage("WGenerateEmptyZinletBlock", 0, 7);
    EXPECT_EQ(collect(), -1);
    EXPECT_EQ(text(), "q73ut_GarbageCollection: GarbageCollection generate empty block 5 faild Err:7!");
    const std::vector<std::string> more = fileLines(QUILLET_RECOVERY_FILE);
    ASSERT_EQ(more.size(), 5u);
    EXPECT_EQ(more[4], "block=5 version=4 size=6 data=FFFFFFFFFFFF");
}

}  // namespace
}  // namespace quillet::test
