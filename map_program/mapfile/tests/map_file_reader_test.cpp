/*
 * Exercises ToolAll_ReadMapFile on files built from the worked example or from MapFileText.
 * Accepted variants must read and prove. Refused ones must fail with an exact message followed by
 * " (path)". Stored header values, records and check sums are checked through the AllGet_
 * functions. Tests that read two maps in a row rely on the table keeping the records of the first
 * read where the second does not overwrite them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "map_file_reader.hpp"
#include "map_file_test_support.hpp"
#include "map_file_text.hpp"
#include "storvik.h"

namespace mapfile::testing {
namespace {

MapBlock StoredRecord(int mapType, int index) {
    MapBlock block{};
    // kMapSelectorStd picks the standard getter and any other selector the delta getter; it fills
    // every MapBlock field, with kMaxData as the data room, and the test expects 0 from it.
    const auto get = mapType == kMapSelectorStd ? AllGet_StdMapBlock : AllGet_DeltaMapBlock;
    EXPECT_EQ(get(index, &block.iBlockNr, &block.iOffset, &block.ucMemory, &block.ucPruefstufe,
                  &block.ucServiceAktion, &block.ucVersion, &block.uiBytesNr, block.pucData,
                  kMaxData),
              0);
    return block;
}

// A map of count blocks with one data byte each.
MapValues MapOfBlocks(int count, int32_t stage = 2) {
    MapValues map{1, 0, 2, 3, 4, 5, {}};
    for (int i = 0; i < count; ++i) {
        // Block numbers run from 1000 with memory 8, service 2 and version 1, and each block's
        // only data byte is its index, so a 5-block map stores records 1000 to 1004.
        map.blocks.push_back({1000 + i, 0, 8, stage, 2, 1, {static_cast<uint8_t>(i)}, ""});
    }
    return map;
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    // The case's name becomes the test name, so names must be unique and usable as gtest names.
    return std::string(param.param.name);
}

std::string WithPath(const std::string& text, const std::string& path) {
    return text + " (" + path + ")";
}

// ---------------------------------------------------------------------------------------
// Files that are read and proved.

TEST_F(MapFileTest, WorkedExampleIsReadStoredAndProved) {
    const std::string path = WriteFile(kWorkedExample);
    const ReadResult read = ReadPath(path);
    ASSERT_EQ(read.result, 1) << read.message;
    EXPECT_EQ(read.message, WithPath("Tool_MapFile: CloseMapFile close FileHandle ok!", path));

    // The header getters call Product MobHWIdent and SWVersion MobSWVer.
    EXPECT_EQ(AllGet_StdMapMobHWIdent(), 1);
    EXPECT_EQ(AllGet_StdMapProvider(), 0);
    EXPECT_EQ(AllGet_StdMapVer(), 2);
    EXPECT_EQ(AllGet_StdMapMobSWVer(), 3);
    EXPECT_EQ(AllGet_StdMapTime(), 4);
    EXPECT_EQ(AllGet_StdMapDate(), 5);
    EXPECT_EQ(AllGet_StdMapCheckSum(), 53);

    const MapBlock block = StoredRecord(kMapSelectorStd, 0);
    EXPECT_EQ(block.iBlockNr, 7);
    EXPECT_EQ(block.iOffset, 0);
    EXPECT_EQ(block.ucMemory, 2);
    EXPECT_EQ(block.ucPruefstufe, 2);
    EXPECT_EQ(block.ucServiceAktion, 0);
    EXPECT_EQ(block.ucVersion, 1);
    ASSERT_EQ(block.uiBytesNr, 2u);
    EXPECT_EQ(block.pucData[0], 0x10);
    EXPECT_EQ(block.pucData[1], 0x20);
    // The record after the only block holds block number -1, which marks the end of the list.
    EXPECT_EQ(StoredRecord(kMapSelectorStd, 1).iBlockNr, -1);

    char message[kMessageSize] = {};
    int32_t sum = 0;
    // CreateCheckSum sums the stored table again and gives the file's 53.
    EXPECT_EQ(CreateCheckSum(message, kMapSelectorStd, sum), 1);
    EXPECT_EQ(sum, 53);
    EXPECT_STREQ(message, "Tool_MapFile: CreateCheckSum ok!");
}

TEST_F(MapFileTest, DeltaMapGoesIntoTheDeltaTable) {
    std::string text = Replaced(kWorkedExample, "Provider = 0", "Provider = 3");
    text = Replaced(text, "PStufe = 2", "PStufe = 16");
    // The sum XORs each header value and each block's stage, so provider 0 to 3 and stage 2 to 16
    // give 53 ^ 3 = 54, 54 ^ 2 = 52, 52 ^ 16 = 36.
    text = Replaced(text, "Key = 53", "Key = " + std::to_string(53 ^ 0 ^ 3 ^ 2 ^ 16));
    ASSERT_EQ(Read(text, 2).result, 1);
    EXPECT_EQ(AllGet_DeltaMapProvider(), 3);
    EXPECT_EQ(StoredRecord(2, 0).ucPruefstufe, 16);
    // The delta table ends its list with -1 just as the standard table does.
    EXPECT_EQ(StoredRecord(2, 1).iBlockNr, -1);
}

struct AcceptedCase {
    const char* name;
    std::string text;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }

class AcceptedFileTest : public MapFileTest,
                         public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedFileTest, IsReadAndProved) {
    const ReadResult read = Read(GetParam().text);
    EXPECT_EQ(read.result, 1) << read.message;
}

// Data 0x1FF is stored as 0xFF, so the sum drops 0x10 and takes 0xFF: 53 ^ 0x10 = 37 and 37 ^ 0xFF
// = 218.
const std::string kHighSum = std::to_string(53 ^ 0x10 ^ 0xFF);

// Each variant is the worked example with one change the reader must tolerate, or a file from
// MapFileText; LargestBlock holds 4499 bytes, one below the 4500 that DataSizeTooBig refuses, and
// BlockList398 is one block short of the 399 that are refused.
INSTANTIATE_TEST_SUITE_P(
    Variants, AcceptedFileTest,
    ::testing::Values(
        // Only the low 8 bits of Memory count, in the table and in the check sum.
        AcceptedCase{"MemoryKeepsLowByte", Replaced(kWorkedExample, "Memory = 2", "Memory = 258")},
        // A data value keeps its low 8 bits.
        AcceptedCase{"DataKeepsLowByte",
                     Replaced(Replaced(kWorkedExample, "0x10,", "0x1FF,"), "Key = 53",
                              "Key = " + kHighSum)},
        AcceptedCase{"HexadecimalKey", Replaced(kWorkedExample, "Key = 53", "Key = 0x35")},
        AcceptedCase{"LeadingZerosDropped", Replaced(kWorkedExample, "Key = 53", "Key = 00053")},
        AcceptedCase{"TextBetweenEqualsAndValue",
                     Replaced(kWorkedExample, "Key = 53", "Key = about 53")},
        AcceptedCase{"KeyBehindCommentIsNotSeen",
                     Replaced(kWorkedExample, "Product = 1", "; Product = 9\nProduct = 1")},
        AcceptedCase{"HeaderLineBehindCommentIsSeen",
                     Replaced(kWorkedExample, "[MapFileInfo]", "; [MapFileInfo]")},
        AcceptedCase{"CommentBehindDataIsDropped",
                     Replaced(kWorkedExample, "0x10, 0x20", "0x10, 0x20 ; 0x30 [x]")},
        AcceptedCase{"ValuesOnClosingLineAreNotRead",
                     Replaced(kWorkedExample, "}\n", "0x30 }\n")},
        AcceptedCase{"ValuesOnKeyLine",
                     Replaced(kWorkedExample, "Data = {\n0x10, 0x20\n", "Data = { 0x10,\n0x20\n")},
        AcceptedCase{"BlankBlockNumber", Replaced(kWorkedExample, "[7]", "[ +7 ] block seven")},
        AcceptedCase{"CarriageReturns", [] {
                         std::string text;
                         // Every line break becomes a carriage return and line feed, and all keys
                         // must still parse.
                         for (char c : kWorkedExample) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
                         return text;
                     }()},
        AcceptedCase{"NoLineBreakAtTheEnd", kWorkedExample.substr(0, kWorkedExample.size() - 1)},
        AcceptedCase{"EmptyBlock",
                     MapFileText({1, 0, 2, 3, 4, 5, {{9, 0, 8, 2, 2, 1, {}, ""}}})},
        AcceptedCase{"LargestBlock", MapFileText({1, 0, 2, 3, 4, 5,
                                                  {{9, 0, 8, 2, 2, 1, std::vector<uint8_t>(4499, 0xA5), ""}}})},
        // A line of any length is read whole: no value is cut in two.
        AcceptedCase{"AllDataOnOneLine",
                     MapFileText({1, 0, 2, 3, 4, 5,
                                  {{9, 0, 8, 2, 2, 1, std::vector<uint8_t>(4499, 0x1F), ""}}},
                                 4499)},
        AcceptedCase{"BlockList398", MapFileText(MapOfBlocks(398))}),
    CaseName<AcceptedCase>);

// ---------------------------------------------------------------------------------------
// Header keys.

struct RefusedCase {
    std::string name;
    std::string text;
    std::string message;  // the text in front of " (path)"
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedFileTest : public MapFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, FailsWithItsReason) {
    // The expected message ends with the file's path, so the file is written first to know that
    // path.
    const std::string path = WriteFile(GetParam().text);
    const ReadResult read = ReadPath(path);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.message, WithPath(GetParam().message, path));
}

std::vector<RefusedCase> KeyCases(const std::vector<std::pair<std::string, std::string>>& keys,
                                  const std::string& suffix) {
    std::vector<RefusedCase> cases;
    for (const auto& [key, value] : keys) {
        // Each key gives three cases: its line removed, its '=' dropped, and a value with no
        // digits; a removed key is reported as a new block, as is a key out of order in
        // ProviderBeforeProduct.
        const std::string line = key + " = " + value + "\n";
        cases.push_back({key + "Missing", Replaced(kWorkedExample, line, ""),
                         "Tool_MapFile: ReadNextDataLine found new block!" + suffix});
        cases.push_back({key + "WithoutEquals", Replaced(kWorkedExample, line, key + " " + value + "\n"),
                         "Tool_MapFile: ReadNextDataLine wrong Key format!" + suffix});
        cases.push_back({key + "WithoutNumber", Replaced(kWorkedExample, line, key + " = none\n"),
                         "Tool_MapFile: ReadNextDataLine found no Int value!" + suffix});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HeaderKeys, RefusedFileTest,
                         ::testing::ValuesIn(KeyCases({{"Product", "1"},
                                                       {"Provider", "0"},
                                                       {"MapVer", "2"},
                                                       {"SWVersion", "3"},
                                                       {"Time", "4"},
                                                       {"Date", "5"}},
                                                      "")),
                         CaseName<RefusedCase>);

// Messages for block keys end in " 7", the number of the worked example's only block.
INSTANTIATE_TEST_SUITE_P(BlockKeys, RefusedFileTest,
                         ::testing::ValuesIn(KeyCases({{"Offset", "0"},
                                                       {"Memory", "2"},
                                                       {"PStufe", "2"},
                                                       {"Service", "0"},
                                                       {"Version", "1"},
                                                       {"DataSize", "2"}},
                                                      " 7")),
                         CaseName<RefusedCase>);

// The worked example's whole data part, which ArrayClosedOnKeyLine replaces by a single line.
const std::string kDataLines = "Data = {\n0x10, 0x20\n}\n";

// These cases tell a count short of DataSize (size error) from one above it (wrong Block size),
// refuse any bracket in the data and sizes of 4500 or below 0, and tell an end right after a line
// break (read error) from an end inside a line (found EOF).
INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"OneValueShort", Replaced(kWorkedExample, "DataSize = 2", "DataSize = 3"),
                    "Tool_MapFile: ReadBlockDataArray block size error! 7"},
        RefusedCase{"OneValueLong", Replaced(kWorkedExample, "DataSize = 2", "DataSize = 1"),
                    "Tool_MapFile: ReadBlockDataArray wrong Block size! 7"},
        RefusedCase{"OpeningBracketInData", Replaced(kWorkedExample, "0x10, 0x20", "0x10, [0x20"),
                    "Tool_MapFile: ReadBlockDataArray found new block! 7"},
        RefusedCase{"ClosingBracketInData", Replaced(kWorkedExample, "0x10, 0x20", "0x10, 0x20]"),
                    "Tool_MapFile: ReadBlockDataArray found new block! 7"},
        RefusedCase{"ArrayClosedOnKeyLine",
                    Replaced(kWorkedExample, kDataLines, "Data = { 0x10, 0x20 }\n"),
                    "Tool_MapFile: ReadBlockDataArray found new block! 7"},
        RefusedCase{"DataKeyWithoutBrace", Replaced(kWorkedExample, "Data = {", "Data ="),
                    "Tool_MapFile: ReadBlockDataArray wrong Key format! 7"},
        RefusedCase{"DataSizeTooBig", Replaced(kWorkedExample, "DataSize = 2", "DataSize = 4500"),
                    "Tool_MapFile: ReadBlockDataArray array size to big! 7"},
        RefusedCase{"DataSizeNegative", Replaced(kWorkedExample, "DataSize = 2", "DataSize = -1"),
                    "Tool_MapFile: ReadBlockDataArray array size to big! 7"},
        RefusedCase{"EndInsideData", kWorkedExample.substr(0, kWorkedExample.find("}\n")),
                    "Tool_MapFile: ReadBlockDataArray read error! 7"},
        RefusedCase{"EndInsideDataWithoutLineBreak",
                    kWorkedExample.substr(0, kWorkedExample.find("}\n") - 1),
                    "Tool_MapFile: ReadBlockDataArray found EOF! 7"},
        RefusedCase{"EndOnDataKeyLine",
                    kWorkedExample.substr(0, kWorkedExample.find("Data = {") + 8),
                    "Tool_MapFile: ReadBlockDataArray found EOF! 7"},
        RefusedCase{"BlockLineWithoutEnd", Replaced(kWorkedExample, "[7]", "[7"),
                    "Tool_MapFile: FindNextBlock found no blocknr end! -1"},
        RefusedCase{"NoCheckSumSection", kWorkedExample.substr(0, kWorkedExample.find("[CheckSum]")),
                    "Tool_MapFile: FindNextBlock read error! -1"}),
    CaseName<RefusedCase>);

// A missing header line gives read error when the file ends with a line break and can't find
// FileInfo when it does not; check-sum failures put "CheckSum: " in front of the step's own text.
INSTANTIATE_TEST_SUITE_P(
    Sections, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"NoHeaderLine", Replaced(kWorkedExample, "[MapFileInfo]\n", ""),
                    "Tool_MapFile: FindMapFileInfo read error!"},
        RefusedCase{"NoHeaderLineNorLineBreak", "Product = 1",
                    "Tool_MapFile: FindMapFileInfo can't find FileInfo!"},
        RefusedCase{"ProviderBeforeProduct",
                    Replaced(kWorkedExample, "Product = 1\nProvider = 0", "Provider = 0\nProduct = 1"),
                    "Tool_MapFile: ReadNextDataLine found new block!"},
        RefusedCase{"NoCheckSumKey", Replaced(kWorkedExample, "Key = 53\n", ""),
                    "CheckSum: Tool_MapFile: ReadNextDataLine read error!"},
        RefusedCase{"NoCheckSumKeyNorLineBreak", Replaced(kWorkedExample, "[CheckSum]\nKey = 53\n", "[CheckSum]"),
                    "CheckSum: Tool_MapFile: ReadNextDataLine found EOF!"},
        RefusedCase{"CheckSumKeyWithoutNumber", Replaced(kWorkedExample, "Key = 53", "Key = none"),
                    "CheckSum: Tool_MapFile: ReadNextDataLine found no Int value!"}),
    CaseName<RefusedCase>);

// ---------------------------------------------------------------------------------------
// Check sums.

TEST_F(MapFileTest, ChangedValueWithTheOldKeyFailsTheCheckSum) {
    // Each change alters one value the sum covers, the key and the block number included, while
    // the rest stays as in the worked example, so the reader reports only a wrong sum and the
    // file.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"Key = 53", "Key = 54"},
             {"0x20", "0x21"},
             {"Offset = 0", "Offset = 1"},
             {"Date = 5", "Date = 6"},
             {"[7]", "[6]"}}) {
        const std::string path = WriteFile(Replaced(kWorkedExample, from, to));
        const ReadResult read = ReadPath(path);
        EXPECT_EQ(read.result, 0) << from;
        EXPECT_EQ(read.message, "Wrong CheckSum in " + path) << from;
    }
}

TEST_F(MapFileTest, CheckSumWithTopBitMustBeWrittenInDecimal) {
    MapValues map = MapOfBlocks(1);
    map.date = 0;
    // The date is first set to 0 so that CheckSumOf gives the XOR of the rest; that value XOR
    // 0x80000000, used as the date, makes the whole sum 0x80000000, which is INT32_MIN.
    map.date = static_cast<int32_t>(static_cast<uint32_t>(CheckSumOf(map)) ^ 0x80000000u);
    ASSERT_EQ(CheckSumOf(map), INT32_MIN);
    const std::string text = MapFileText(map);

    EXPECT_EQ(Read(text).result, 1);
    // Written in hexadecimal, the key clamps to INT32_MAX, so it no longer matches the sum, and
    // the stored check sum holds the clamped value.
    const ReadResult hex = Read(Replaced(text, "Key = -2147483648", "Key = 0x80000000"));
    EXPECT_EQ(hex.result, 0);
    EXPECT_EQ(AllGet_StdMapCheckSum(), INT32_MAX);
}

// A map ended by a negative block number other than -1 is summed up to that record only, also
// when the table still holds the records of an earlier, longer map behind it.
TEST_F(MapFileTest, NegativeBlockNumberEndsTheMapAndTheCheckSum) {
    for (int mapType : {1, 2}) {
        SCOPED_TRACE(mapType);
        const int stage = mapType == 1 ? 2 : 16;
        // A 5-block map first fills records 0 to 4 with 1000 to 1004, so record 2 still holds 1002
        // after the shorter read.
        ASSERT_EQ(Read(MapFileText(MapOfBlocks(5, stage)), mapType).result, 1);

        // The check-sum section line becomes the block line [-5], and its Key line stays after it.
        std::string text = Replaced(kWorkedExample, "[CheckSum]", "[-5] end of the blocks");
        text = Replaced(text, "PStufe = 2", "PStufe = " + std::to_string(stage));
        // Only the stage changes the sum: 53 ^ 2 ^ stage is 53 for stage 2 and 53 ^ 2 ^ 16 = 39
        // for stage 16.
        text = Replaced(text, "Key = 53", "Key = " + std::to_string(53 ^ 2 ^ stage));
        const ReadResult read = Read(text, mapType);
        EXPECT_EQ(read.result, 1) << read.message;
        EXPECT_EQ(StoredRecord(mapType, 1).iBlockNr, -5);
        EXPECT_EQ(StoredRecord(mapType, 2).iBlockNr, 1002);  // left from the longer map
    }
}

// ---------------------------------------------------------------------------------------
// Table limit and delta maps.

TEST_F(MapFileTest, BlockListOf399IsRefused) {
    // A list of 398 blocks is read, so 399 is the first count the table cannot hold; this message
    // carries no path.
    const ReadResult read = Read(MapFileText(MapOfBlocks(399)));
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.message,
              "Tool_MapFile: ERROR: not enought memory to store MapFile (ALL_MAP_MAX_BLOCK)!");
}

TEST_F(MapFileTest, DeltaBlockOutsideStage16IsRefused) {
    const std::string text = Replaced(kWorkedExample, "Provider = 0", "Provider = 3");
    // Provider 3 read with selector 2 is a delta map, but its block keeps stage 2 instead of 16;
    // this message carries no path.
    const ReadResult read = Read(text, 2);
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.message, "Tool_MapFile: ERROR: Wrong PStufe in Block 7 in Deltafile");
    // The same file is a valid standard map as far as the reader goes.
    EXPECT_EQ(Read(Replaced(text, "Key = 53", "Key = 54"), 1).result, 1);
}

}  // namespace
}  // namespace mapfile::testing
