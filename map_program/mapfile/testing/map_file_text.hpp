#pragma once

// Writes map files: the values of a map and the text that a map file holds for them, with the
// check sum that the reader expects.

#include <cstdint>
#include <string>
#include <vector>

namespace mapfile::testing {

struct BlockValues {
    int32_t number = 0;
    int32_t offset = 0;
    int32_t memory = 0;
    int32_t stage = 0;
    int32_t service = 0;
    int32_t version = 0;
    std::vector<uint8_t> data;
    std::string comment;  // written behind the block line when not empty
};

struct MapValues {
    int32_t product = 0;
    int32_t provider = 0;
    int32_t mapVer = 0;
    int32_t swVersion = 0;
    int32_t time = 0;
    int32_t date = 0;
    std::vector<BlockValues> blocks;
};

// The exclusive-or of the header, and of every block's number, offset, the low 8 bits of
// memory code, stage, service action and version, byte count and data bytes.
inline int32_t CheckSumOf(const MapValues& map) {
    uint32_t sum = 0;
    for (int32_t v : {map.product, map.provider, map.mapVer, map.swVersion, map.time, map.date}) {
        sum ^= static_cast<uint32_t>(v);
    }
    for (const BlockValues& b : map.blocks) {
        sum ^= static_cast<uint32_t>(b.number) ^ static_cast<uint32_t>(b.offset);
        for (int32_t v : {b.memory, b.stage, b.service, b.version}) {
            sum ^= static_cast<uint32_t>(v) & 0xFFu;
        }
        sum ^= static_cast<uint32_t>(b.data.size());
        for (uint8_t byte : b.data) sum ^= byte;
    }
    return static_cast<int32_t>(sum);
}

inline void AppendKey(std::string& text, const char* name, long long value) {
    text += name;
    text += " = ";
    text += std::to_string(value);
    text += '\n';
}

// The lines of one block, its data valuesPerLine to a line.
inline void AppendBlockText(std::string& text, const BlockValues& b, size_t valuesPerLine = 16) {
    text += "[" + std::to_string(b.number) + "]";
    if (!b.comment.empty()) text += " ; " + b.comment;
    text += '\n';
    AppendKey(text, "Offset", b.offset);
    AppendKey(text, "Memory", b.memory);
    AppendKey(text, "PStufe", b.stage);
    AppendKey(text, "Service", b.service);
    AppendKey(text, "Version", b.version);
    AppendKey(text, "DataSize", b.data.size());
    text += "Data = {\n";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < b.data.size(); ++i) {
        text += "0x";
        text += kHex[b.data[i] >> 4];
        text += kHex[b.data[i] & 0xF];
        const bool lineEnd = (i + 1) % valuesPerLine == 0 || i + 1 == b.data.size();
        text += i + 1 == b.data.size() ? "" : ",";
        text += lineEnd ? "\n" : " ";
    }
    text += "}\n";
}

inline std::string HeaderText(const MapValues& map) {
    std::string text = "[MapFileInfo]\n";
    AppendKey(text, "Product", map.product);
    AppendKey(text, "Provider", map.provider);
    AppendKey(text, "MapVer", map.mapVer);
    AppendKey(text, "SWVersion", map.swVersion);
    AppendKey(text, "Time", map.time);
    AppendKey(text, "Date", map.date);
    return text;
}

// A whole map file: header, blocks and the check-sum section with the right sum.
inline std::string MapFileText(const MapValues& map, size_t valuesPerLine = 16) {
    std::string text = HeaderText(map);
    for (const BlockValues& b : map.blocks) {
        text += '\n';
        AppendBlockText(text, b, valuesPerLine);
    }
    text += "\n[CheckSum]\n";
    AppendKey(text, "Key", CheckSumOf(map));
    return text;
}

}  // namespace mapfile::testing
