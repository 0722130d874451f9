/*
 * Reads one map file into the chosen table of the station store, then proves it: the
 * "[MapFileInfo]" header with six keys, a list of blocks each with six keys and a data array, then
 * the "Key" value of the check-sum section, compared with an exclusive-or sum recomputed from what
 * the table now holds. The file is read only forward, so each step starts on the line after where
 * the previous one stopped and the steps must run in this order; only FindMapFileInfo rewinds.
 * Each step overwrites the message, so the caller sees the text of the step that ended the run.
 */
#include "map_file_reader.hpp"

#include <string_view>

#include "map_file_numbers.hpp"
#include "map_table.hpp"
#include "message_text.hpp"

namespace mapfile {

namespace {

// The header of the file read last.
MapFileInfo g_mapFileInfo;

constexpr std::string_view kHeaderLine = "[MapFileInfo]";
constexpr std::string_view kCheckSumLine = "[CheckSum]";

// A plain substring test, so a key matches any line holding its name anywhere, not only at the
// start.
bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// Either bracket alone marks a section or block line; the key searches stop there.
bool HasBracket(std::string_view line) {
    return line.find('[') != std::string_view::npos || line.find(']') != std::string_view::npos;
}

// The text from the first ';' on is a comment.
std::string_view DropComment(std::string_view line) { return line.substr(0, line.find(';')); }

// Reads the next line with its comment dropped.
bool ReadContentLine(MapFile& file, std::string_view& line) {
    if (!file.ReadLine(line)) {
        return false;
    }
    // The view points into the file's buffer and is valid only until the next read; with no ';'
    // the whole line is kept.
    line = DropComment(line);
    return true;
}

enum class ArrayLine { kValues, kTooMany, kNewBlock };

// Takes every "0x" of line as one value; fails when it would pass dataSize values.
ArrayLine TakeDataValues(std::string_view line, int32_t dataSize, int32_t& taken, uint8_t* data) {
    if (HasBracket(line)) {
        return ArrayLine::kNewBlock;
    }
    // A plain scan: a data line holds many short values, so a search call per value costs more
    // than it saves. Each "0x" is found by its 'x'; hexadecimal digits never contain an 'x'.
    if (line.size() < 2) {
        return ArrayLine::kValues;
    }
    const char* const end = line.data() + line.size();
    // Starting at the second character lets at[-1] look back at the '0' of each "0x" without
    // leaving the line.
    const char* at = line.data() + 1;
    while (at < end) {
        if (*at != 'x' || at[-1] != '0') {
            ++at;
            continue;
        }
        // Checked before storing, so data never gets more than dataSize entries; taken carries
        // over from earlier lines of the same array.
        if (taken >= dataSize) {
            return ArrayLine::kTooMany;
        }
        const char* digits = ++at;
        while (at < end && detail::kHexDigits[static_cast<unsigned char>(*at)] >= 0) ++at;
        // A "0x" with no digits stores 0, and only the low 8 bits are kept: "0x1FF" reads as 511
        // and stores 0xFF. Example: "0x12, 0xAB" stores 18 and 171.
        data[taken++] = static_cast<uint8_t>(
            ParseHexDigits(std::string_view(digits, static_cast<size_t>(at - digits))));
    }
    return ArrayLine::kValues;
}

// Reads the block list into the table; 1 read to its end, 0 failed (text set).
int ReadBlocks(char* message, MapFile& file, const char* path, int mapType, const MapTable& table) {
    // One record is reused for every block, so fields a failed read did not reach still hold the
    // previous block's values.
    MapBlock block{};
    int index = 0;
    int result = 0;
    do {
        // On result 2 the record holds the negative number that ended the list and is still stored
        // below, as the end marker CreateCheckSum stops at; on result 0 it is stored too unless
        // the stage check stops first.
        result = ReadBlockData(message, file, block);
        // The stage is checked before the read result, on whatever the read left in the record.
        // Every negative block number ends the list, so every one of them is exempt.
        if (mapType != kMapSelectorStd && block.iBlockNr >= 0 &&
            block.ucPruefstufe != kDeltaTestStage) {
            // In a delta map every block with a non-negative number must carry stage 16; the
            // standard map accepts any stage.
            SetMessage(message, "%s: ERROR: Wrong PStufe in Block %d in Deltafile", kModuleName,
                       block.iBlockNr);
            return 0;
        }
        if (!table.PutRecord(message, index, block)) {
            return 0;
        }
        ++index;
    } while (index < kMaxRecords && result == 1);

    // The end marker takes a record too, so success needs it at an index below kMaxRecords - 1: at
    // most kMaxRecords - 2 real blocks fit.
    if (index >= kMaxRecords) {
        SetMessage(message, "%s: ERROR: not enought memory to store MapFile (ALL_MAP_MAX_BLOCK)!",
                   kModuleName);
        return 0;
    }
    AppendPath(message, path);
    return result == 0 ? 0 : 1;
}

// Everything between opening and closing; 1 when the file was read, stored and proved.
int ReadAndProve(char* message, MapFile& file, const char* path, int mapType) {
    const MapTable& table = MapTableFor(mapType);

    if (!FindMapFileInfo(message, file) || !ReadMapFileInfo(message, file, g_mapFileInfo)) {
        AppendPath(message, path);
        return 0;
    }
    // The header is stored before any block is read, so a later failure leaves it in the table.
    table.PutHeader(g_mapFileInfo);

    if (!ReadBlocks(message, file, path, mapType, table)) {
        return 0;
    }

    int32_t fileCheckSum = 0;
    if (!ReadMapFileCheckSum(message, file, fileCheckSum)) {
        AppendPath(message, path);
        return 0;
    }
    // The file's sum is stored before the comparison, so the table keeps it even when the proof
    // fails.
    table.PutCheckSum(fileCheckSum);

    int32_t storedCheckSum = 0;
    // Recomputed from the table rather than the file, so the proof also covers what storing did to
    // the values.
    if (!CreateCheckSum(message, mapType, storedCheckSum)) {
        return 0;
    }
    if (storedCheckSum != fileCheckSum) {
        SetMessage(message, "Wrong CheckSum in %s", path);
        return 0;
    }
    return 1;
}

}  // namespace

int ToolAll_ReadMapFile(char* message, const char* path, int mapType) {
    if (message == nullptr) {
        return 0;
    }
    if (path == nullptr) {
        path = "";
    }
    MapFile file;
    if (!OpenMapFile(message, path, file)) {
        AppendPath(message, path);
        return 0;
    }
    if (!ReadAndProve(message, file, path, mapType)) {
        // Closing must not replace the reason.
        char closeText[kMessageSize];
        CloseMapFile(closeText, file);
        return 0;
    }
    const int closed = CloseMapFile(message, file);
    AppendPath(message, path);
    // On success the message ends with the close text followed by the path.
    return closed;
}

int OpenMapFile(char* message, const char* path, MapFile& file) {
    // MapFile::Open also fails when this object already has a file open.
    if (!file.Open(path)) {
        SetMessage(message, "%s: OpenMapFile can't open %s!", kModuleName, path);
        return 0;
    }
    SetMessage(message, "%s: OpenMapFile %s ok!", kModuleName, path);
    return 1;
}

int FindMapFileInfo(char* message, MapFile& file) {
    if (!file.IsOpen()) {
        SetMessage(message, "%s: FindMapFileInfo no valid FileHandle!", kModuleName);
        return 0;
    }
    if (!file.Rewind()) {
        SetMessage(message, "%s: FindMapFileInfo can't set FilePointer to beginning!", kModuleName);
        return 0;
    }
    std::string_view line;
    while (!file.AtEnd()) {
        // AtEnd turns true only on the read that finds nothing, so a file whose last line ends
        // with a line break and has no header arrives here, not at the not-found text below.
        if (!file.ReadLine(line)) {
            SetMessage(message, "%s: FindMapFileInfo read error!", kModuleName);
            return 0;
        }
        // The header line is searched for with its comment.
        if (Contains(line, kHeaderLine)) {
            SetMessage(message, "%s: FindMapFileInfo ok!", kModuleName);
            return 1;
        }
    }
    SetMessage(message, "%s: FindMapFileInfo can't find FileInfo!", kModuleName);
    return 0;
}

int ReadMapFileInfo(char* message, MapFile& file, MapFileInfo& info) {
    if (!file.IsOpen()) {
        SetMessage(message, "%s: ReadMapFileInfo no valid FileHandle!", kModuleName);
        return 0;
    }
    // Member pointers tie each key to its field. Since each search continues forward, the keys
    // must appear in the file in this order (Product, Provider, MapVer, SWVersion, Time, Date),
    // which differs from the field order.
    const struct {
        const char* key;
        int32_t MapFileInfo::*field;
    } keys[] = {
        {"Product", &MapFileInfo::Product},     {"Provider", &MapFileInfo::Provider},
        {"MapVer", &MapFileInfo::MapVer},       {"SWVersion", &MapFileInfo::SWVersion},
        {"Time", &MapFileInfo::Time},           {"Date", &MapFileInfo::Date},
    };
    for (const auto& key : keys) {
        if (!ReadNextKey(message, file, key.key, info.*key.field)) {
            return 0;
        }
    }
    SetMessage(message, "%s: ReadMapFileInfo ok!", kModuleName);
    return 1;
}

int ReadNextKey(char* message, MapFile& file, const char* key, int32_t& value) {
    std::string_view line;
    while (!file.AtEnd()) {
        if (!ReadContentLine(file, line)) {
            SetMessage(message, "%s: ReadNextDataLine read error!", kModuleName);
            return 0;
        }
        // The search stops at the next section or block line, so a key is found only within the
        // current section.
        if (HasBracket(line)) {
            SetMessage(message, "%s: ReadNextDataLine found new block!", kModuleName);
            return 0;
        }
        if (!Contains(line, key)) {
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            SetMessage(message, "%s: ReadNextDataLine wrong Key format!", kModuleName);
            return 0;
        }
        // The value starts at the first sign or digit after '=': "Offset = 0x0100" gives "0x0100"
        // and reads 256.
        const size_t start = line.find_first_of("-+0123456789", equals + 1);
        if (start == std::string_view::npos) {
            SetMessage(message, "%s: ReadNextDataLine found no Int value!", kModuleName);
            return 0;
        }
        value = ParseKeyNumber(line.substr(start));
        return 1;
    }
    SetMessage(message, "%s: ReadNextDataLine found EOF!", kModuleName);
    return 0;
}

int FindNextBlock(char* message, MapFile& file, int32_t& blockNr) {
    blockNr = -1;
    std::string_view line;
    while (!file.AtEnd()) {
        if (!ReadContentLine(file, line)) {
            SetMessage(message, "%s: FindNextBlock read error!", kModuleName);
            return 0;
        }
        // Tested before the bracket search, since the check-sum line has brackets too; blockNr
        // stays -1.
        if (Contains(line, kCheckSumLine)) {
            SetMessage(message, "%s: FindNextBlock found CheckSum!", kModuleName);
            return 2;
        }
        const size_t open = line.find('[');
        if (open == std::string_view::npos) {
            continue;
        }
        if (line.find(']') == std::string_view::npos) {
            SetMessage(message, "%s: FindNextBlock found no blocknr end!", kModuleName);
            return 0;
        }
        // Read from just after the first '[': "[ 12 ]" gives 12 and "[-1]" gives -1.
        blockNr = ParseBlockNumber(line.substr(open + 1));
        SetMessage(message, "%s: FindNextBlock found block %d!", kModuleName, blockNr);
        return 1;
    }
    SetMessage(message, "%s: FindNextBlock found EOF!", kModuleName);
    return 0;
}

int ReadBlockData(char* message, MapFile& file, MapBlock& block) {
    int32_t blockNr = -1;
    const int found = FindNextBlock(message, file, blockNr);
    // Set before any check, so on error or end the record already carries the number found.
    block.iBlockNr = blockNr;
    if (found == 0) {
        AppendMessage(message, " %d", blockNr);
        return 0;
    }
    // Covers both the check-sum line (-1) and a block line with a negative number; either one ends
    // the list.
    if (blockNr < 0) {
        SetMessage(message, "%s: ReadBlockData found CheckSum!", kModuleName);
        AppendMessage(message, " %d", blockNr);
        return 2;
    }

    int32_t value = 0;
    const auto fail = [&] {
        AppendMessage(message, " %d", blockNr);
        return 0;
    };
    if (!ReadNextKey(message, file, "Offset", value)) return fail();
    block.iOffset = value;
    // Of these four keys only the low 8 bits are kept.
    if (!ReadNextKey(message, file, "Memory", value)) return fail();
    block.ucMemory = static_cast<uint8_t>(value);
    if (!ReadNextKey(message, file, "PStufe", value)) return fail();
    block.ucPruefstufe = static_cast<uint8_t>(value);
    if (!ReadNextKey(message, file, "Service", value)) return fail();
    block.ucServiceAktion = static_cast<uint8_t>(value);
    if (!ReadNextKey(message, file, "Version", value)) return fail();
    block.ucVersion = static_cast<uint8_t>(value);
    if (!ReadNextKey(message, file, "DataSize", value)) return fail();
    // A negative DataSize is passed on unchanged as value and is rejected by ReadBlockDataArray.
    block.uiBytesNr = static_cast<uint32_t>(value);
    if (!ReadBlockDataArray(message, file, "Data", value, block.pucData)) return fail();

    SetMessage(message, "%s: ReadBlockData %d ok!", kModuleName, blockNr);
    return 1;
}

int ReadBlockDataArray(char* message, MapFile& file, const char* key, int32_t dataSize,
                       uint8_t* data) {
    if (dataSize < 0 || dataSize >= kMaxData) {
        SetMessage(message, "%s: ReadBlockDataArray array size to big!", kModuleName);
        return 0;
    }
    std::string_view line;
    bool foundKey = false;
    // Lines before the key line are skipped; the key line needs a '{' and may already hold values,
    // which the loop below takes first.
    while (!foundKey && !file.AtEnd()) {
        if (!ReadContentLine(file, line)) {
            SetMessage(message, "%s: ReadBlockDataArray read error!", kModuleName);
            return 0;
        }
        if (HasBracket(line)) {
            SetMessage(message, "%s: ReadBlockDataArray found new block!", kModuleName);
            return 0;
        }
        if (Contains(line, key)) {
            if (line.find('{') == std::string_view::npos) {
                SetMessage(message, "%s: ReadBlockDataArray wrong Key format!", kModuleName);
                return 0;
            }
            foundKey = true;
        }
    }
    // AtEnd is true here either when no key line was found or when the key line ran into the end
    // of the file, so no '}' line can follow.
    if (file.AtEnd()) {
        SetMessage(message, "%s: ReadBlockDataArray found EOF!", kModuleName);
        return 0;
    }

    int32_t taken = 0;
    for (;;) {
        switch (TakeDataValues(line, dataSize, taken, data)) {
            case ArrayLine::kNewBlock:
                SetMessage(message, "%s: ReadBlockDataArray found new block!", kModuleName);
                return 0;
            case ArrayLine::kTooMany:
                SetMessage(message, "%s: ReadBlockDataArray wrong Block size!", kModuleName);
                return 0;
            case ArrayLine::kValues:
                break;
        }
        if (file.AtEnd()) {
            SetMessage(message, "%s: ReadBlockDataArray found EOF!", kModuleName);
            return 0;
        }
        if (!ReadContentLine(file, line)) {
            SetMessage(message, "%s: ReadBlockDataArray read error!", kModuleName);
            return 0;
        }
        // The '}' is looked for only on lines after the key line, and the line holding it is not
        // scanned for values. Example: DataSize 3 with "0x01, 0x02" then "0x03 }" yields 2 values
        // and fails.
        if (line.find('}') != std::string_view::npos) {
            // The count must match exactly: fewer values fail here, more already failed in
            // TakeDataValues.
            if (taken != dataSize) {
                SetMessage(message, "%s: ReadBlockDataArray block size error!", kModuleName);
                return 0;
            }
            SetMessage(message, "%s: ReadBlockDataArray read block ok!", kModuleName);
            return 1;
        }
    }
}

int ReadMapFileCheckSum(char* message, MapFile& file, int32_t& checkSum) {
    checkSum = 0;
    int32_t value = 0;
    // Searched from where the block list stopped: after a "[CheckSum]" line the Key line follows,
    // but after a negative block line the next bracketed line ends the search with an error.
    if (!ReadNextKey(message, file, "Key", value)) {
        char reason[kMessageSize];
        // The reason is copied out first, since formatting message into itself would read and
        // write the same buffer.
        SetMessage(reason, "%s", message);
        SetMessage(message, "CheckSum: %s", reason);
        return 0;
    }
    checkSum = value;
    return 1;
}

int CreateCheckSum(char* message, int mapType, int32_t& checkSum) {
    const MapTable& table = MapTableFor(mapType);
    uint32_t sum = 0;
    for (int32_t value : table.GetHeader()) {
        sum ^= static_cast<uint32_t>(value);
    }
    MapBlock block{};
    // With no negative number in any record, all kMaxRecords records are summed.
    for (int index = 0; index < kMaxRecords; ++index) {
        if (!table.GetRecord(message, index, block)) {
            return 0;
        }
        // Any negative block number ends the map; what stands behind it is left from older maps.
        if (block.iBlockNr < 0) {
            break;
        }
        sum ^= static_cast<uint32_t>(block.iBlockNr) ^ static_cast<uint32_t>(block.iOffset) ^
               block.ucMemory ^ block.ucPruefstufe ^ block.ucServiceAktion ^ block.ucVersion ^
               block.uiBytesNr;
        // The data bytes fold into one byte, over at most kMaxData of them. Example: header all 0,
        // block 1 at offset 2 with DataSize 2 and data 0x0F, 0xF0: 1^2^2 = 1, the bytes give 0xFF,
        // and the sum is 0xFE.
        const uint32_t count = block.uiBytesNr < kMaxData ? block.uiBytesNr : kMaxData;
        uint8_t bytes = 0;
        for (uint32_t i = 0; i < count; ++i) {
            bytes ^= block.pucData[i];
        }
        sum ^= bytes;
    }
    checkSum = static_cast<int32_t>(sum);
    SetMessage(message, "%s: CreateCheckSum ok!", kModuleName);
    return 1;
}

int CloseMapFile(char* message, MapFile& file) {
    if (!file.IsOpen()) {
        SetMessage(message, "%s: CloseMapFile no valid FileHandle!", kModuleName);
        return 0;
    }
    // MapFile::Close drops the handle even when fclose fails, so a second close reports no valid
    // handle.
    if (!file.Close()) {
        SetMessage(message, "%s: CloseMapFile can't close FileHandle!", kModuleName);
        return 0;
    }
    SetMessage(message, "%s: CloseMapFile close FileHandle ok!", kModuleName);
    return 1;
}

}  // namespace mapfile
