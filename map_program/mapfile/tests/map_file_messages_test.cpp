/*
 * Checks the result texts the reader leaves in the caller's message buffer. With a path longer
 * than two buffers, each outcome is cut to kMessageSize - 1 characters and leaves the guard bytes
 * behind the buffer untouched. The single steps refuse a closed MapFile, a null path and a missing
 * file. One pass through OpenMapFile, FindMapFileInfo, ReadMapFileInfo, ReadBlockData,
 * ReadMapFileCheckSum, FindNextBlock and CloseMapFile shows the text and result that each step
 * leaves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "map_file_reader.hpp"
#include "map_file_test_support.hpp"

namespace mapfile::testing {
namespace {

constexpr char kGuard = '\x5A';
constexpr size_t kGuardSize = 256;

// A message buffer of kMessageSize characters followed by guard bytes that must stay intact.
struct GuardedMessage {
    // Every byte, the message part included, starts as kGuard, so Length gives kMessageSize unless
    // the reader writes a terminator inside the buffer.
    GuardedMessage() { std::memset(bytes, kGuard, sizeof bytes); }
    char* data() { return bytes; }
    bool GuardIntact() const {
        for (size_t i = kMessageSize; i < sizeof bytes; ++i) {
            if (bytes[i] != kGuard) return false;
        }
        return true;
    }
    size_t Length() const { return strnlen(bytes, kMessageSize); }
    char bytes[kMessageSize + kGuardSize];
};

class LongPathTest : public MapFileTest {
protected:
    // A folder whose path is far longer than a message.
    std::filesystem::path LongFolder() {
        std::filesystem::path folder = dir_;
        // Nine components of 120 letters each make a path of over a thousand characters, which the
        // assertion below requires to exceed twice kMessageSize.
        for (int i = 0; i < 9; ++i) folder /= std::string(120, static_cast<char>('a' + i));
        std::filesystem::create_directories(folder);
        return folder;
    }
};

TEST_F(LongPathTest, MessagesWithALongPathStayInTheBuffer) {
    const std::filesystem::path folder = LongFolder();
    const std::string good = (folder / "good_1_.map").string();
    const std::string wrongSum = (folder / "sum_1_.map").string();
    const std::string badBlock = (folder / "block_1_.map").string();
    ASSERT_GT(good.size(), 2u * kMessageSize);
    // WriteFile takes a name relative to dir_, so the long path is passed relative to that folder.
    WriteFile(kWorkedExample, std::filesystem::relative(good, dir_).string());
    // Key 52 keeps the file well formed but no longer matches the worked example's sum of 53.
    WriteFile(Replaced(kWorkedExample, "Key = 53", "Key = 52"),
              std::filesystem::relative(wrongSum, dir_).string());
    WriteFile(Replaced(kWorkedExample, "DataSize = 2", "DataSize = 3"),
              std::filesystem::relative(badBlock, dir_).string());

    const struct {
        std::string path;
        int result;
        std::string start;
    } cases[] = {
        {good, 1, "Tool_MapFile: CloseMapFile close FileHandle ok! ("},
        {wrongSum, 0, "Wrong CheckSum in " + dir_.string()},
        {badBlock, 0, "Tool_MapFile: ReadBlockDataArray block size error! 7 ("},
        {(folder / "missing_1_.map").string(), 0, "Tool_MapFile: OpenMapFile can't open "},
    };
    for (const auto& c : cases) {
        GuardedMessage message;
        EXPECT_EQ(ToolAll_ReadMapFile(message.data(), c.path.c_str(), 1), c.result) << c.start;
        EXPECT_TRUE(message.GuardIntact()) << c.start;
        // Every message here is longer than the buffer, so it ends up exactly kMessageSize - 1
        // characters long, followed by the terminator.
        EXPECT_EQ(message.Length(), kMessageSize - 1u) << c.start;
        EXPECT_EQ(std::string(message.data()).substr(0, c.start.size()), c.start);
    }
}

TEST(MapFileSteps, ClosedHandleIsRefused) {
    MapFile file;
    char message[kMessageSize] = {};
    MapFileInfo info;
    EXPECT_EQ(FindMapFileInfo(message, file), 0);
    EXPECT_STREQ(message, "Tool_MapFile: FindMapFileInfo no valid FileHandle!");
    EXPECT_EQ(ReadMapFileInfo(message, file, info), 0);
    EXPECT_STREQ(message, "Tool_MapFile: ReadMapFileInfo no valid FileHandle!");
    EXPECT_EQ(CloseMapFile(message, file), 0);
    EXPECT_STREQ(message, "Tool_MapFile: CloseMapFile no valid FileHandle!");
}

TEST(MapFileSteps, NullArgumentsAreRefused) {
    char message[kMessageSize] = {};
    EXPECT_EQ(ToolAll_ReadMapFile(message, nullptr, 1), 0);
    // A null path shows as empty in both places where the path is written.
    EXPECT_STREQ(message, "Tool_MapFile: OpenMapFile can't open ! ()");
    // With a null message buffer, only the result 0 is checked.
    EXPECT_EQ(ToolAll_ReadMapFile(nullptr, "any_1_.map", 1), 0);
}

TEST_F(MapFileTest, MissingFileIsRefused) {
    const std::string path = (dir_ / "missing_1_.map").string();
    const ReadResult read = ReadPath(path);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.message, "Tool_MapFile: OpenMapFile can't open " + path + "! (" + path + ")");
}

TEST_F(MapFileTest, StepsLeaveTheirTexts) {
    const std::string path = WriteFile(kWorkedExample);
    MapFile file;
    char message[kMessageSize] = {};
    ASSERT_EQ(OpenMapFile(message, path.c_str(), file), 1);
    EXPECT_EQ(message, "Tool_MapFile: OpenMapFile " + path + " ok!");

    ASSERT_EQ(FindMapFileInfo(message, file), 1);
    EXPECT_STREQ(message, "Tool_MapFile: FindMapFileInfo ok!");
    MapFileInfo info;
    ASSERT_EQ(ReadMapFileInfo(message, file, info), 1);
    EXPECT_STREQ(message, "Tool_MapFile: ReadMapFileInfo ok!");
    EXPECT_EQ(info.Product, 1);
    EXPECT_EQ(info.Provider, 0);
    EXPECT_EQ(info.MapVer, 2);
    EXPECT_EQ(info.SWVersion, 3);
    EXPECT_EQ(info.Time, 4);
    EXPECT_EQ(info.Date, 5);

    MapBlock block{};
    EXPECT_EQ(ReadBlockData(message, file, block), 1);
    EXPECT_STREQ(message, "Tool_MapFile: ReadBlockData 7 ok!");
    // The second call meets the check-sum section, returns 2 and sets the block number to -1.
    EXPECT_EQ(ReadBlockData(message, file, block), 2);
    EXPECT_STREQ(message, "Tool_MapFile: ReadBlockData found CheckSum! -1");
    EXPECT_EQ(block.iBlockNr, -1);

    int32_t sum = 0;
    EXPECT_EQ(ReadMapFileCheckSum(message, file, sum), 1);
    EXPECT_EQ(sum, 53);

    // Rewinding finds the header again.
    EXPECT_EQ(FindMapFileInfo(message, file), 1);
    int32_t blockNr = 0;
    EXPECT_EQ(FindNextBlock(message, file, blockNr), 1);
    EXPECT_STREQ(message, "Tool_MapFile: FindNextBlock found block 7!");
    EXPECT_EQ(blockNr, 7);
    // FindNextBlock likewise returns 2 at the check-sum section and writes -1 into blockNr.
    EXPECT_EQ(FindNextBlock(message, file, blockNr), 2);
    EXPECT_STREQ(message, "Tool_MapFile: FindNextBlock found CheckSum!");
    EXPECT_EQ(blockNr, -1);
    // The last line ends with a line break, so the end shows only when the next read fails.
    EXPECT_EQ(FindNextBlock(message, file, blockNr), 0);
    EXPECT_STREQ(message, "Tool_MapFile: FindNextBlock read error!");

    EXPECT_EQ(CloseMapFile(message, file), 1);
    EXPECT_STREQ(message, "Tool_MapFile: CloseMapFile close FileHandle ok!");
}

}  // namespace
}  // namespace mapfile::testing
