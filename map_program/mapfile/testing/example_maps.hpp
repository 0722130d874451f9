/*
 * Builds the values of the three example map files and the exact text each file must hold.
 * PatternData and AllFF give block data, and Block packs fields into BlockValues.
 * ExampleStandardMap and ExampleDeltaMap list the blocks. ExampleMapFiles pairs each map with a
 * file name and a map selector, 1 for standard. ExampleMapText puts a comment line in front of
 * MapFileText, so a file on disk matches only if it is equal byte for byte.
 */
#pragma once

// The example maps shipped in examples/maps/: a standard map and a delta map for a phone of
// hardware project 66 with software version 37, which together use every memory code, test
// stage and service action.

#include <string>
#include <vector>

#include "map_file_text.hpp"

namespace mapfile::testing {

inline constexpr int32_t kExampleProduct = 66;
inline constexpr int32_t kExampleSWVersion = 37;

// Data of a block: a pattern that depends on the block, with no byte 0xFF unless asked.
inline std::vector<uint8_t> PatternData(int32_t number, size_t size) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) {
        // Modulo 0xFF keeps each byte in 0 to 254, so no pattern byte is 0xFF; for number 120,
        // byte 0 is 840 % 255 = 75 and byte 1 is 853 % 255 = 88.
        data[i] = static_cast<uint8_t>((static_cast<size_t>(number) * 7 + i * 13) % 0xFF);
    }
    return data;
}

inline std::vector<uint8_t> AllFF(size_t size) { return std::vector<uint8_t>(size, 0xFF); }

// The map sign block: the map writer fills bytes 14 to 17.
inline std::vector<uint8_t> SignBlockData() {
    std::vector<uint8_t> data = PatternData(5005, 32);
    for (size_t i = 14; i < 18; ++i) data[i] = 0xFF;
    return data;
}

inline BlockValues Block(int32_t number, int32_t memory, int32_t stage, int32_t service,
                         int32_t version, std::vector<uint8_t> data, std::string comment,
                         int32_t offset = 0) {
    // The arguments put offset last with a default of 0, so most blocks leave it out, while
    // BlockValues keeps offset second.
    return BlockValues{number, offset, memory, stage, service, version, std::move(data),
                       std::move(comment)};
}

// withStageZero: the standard map for every edition but All, which refuses stage-0 records.
inline MapValues ExampleStandardMap(bool withStageZero) {
    // In MapValues order: product, provider 0, map version 3, software version, time and date;
    // provider 0 goes with selector 1, as the example test checks.
    MapValues map{kExampleProduct, 0, 3, kExampleSWVersion, 1430, 20240612, {}};
    map.blocks = {
        Block(5005, 8, 16, 2, 1, SignBlockData(), "ZAMBER map sign block"),
        Block(120, 2, 2, 2, 1, PatternData(120, 64), "ZINLET block"),
        Block(120, 4, 2, 2, 1, PatternData(1201, 4), "ZINLET bytes 8-11 of block 120", 8),
        Block(121, 2, 4, 4, 2, PatternData(121, 48), "ZINLET block, service: created empty"),
        Block(121, 4, 4, 4, 2, PatternData(1211, 8), "ZINLET bytes 0-7, service: set to 0xFF"),
        Block(122, 2, 8, 8, 1, PatternData(122, 32), "ZINLET block, service: deleted"),
        Block(123, 2, 16, 32, 1, PatternData(123, 24), "ZINLET block, deleted, not rewritten"),
        Block(124, 2, 16, 16, 3, PatternData(124, 64), "ZINLET block, service: created empty"),
        Block(124, 4, 16, 2, 3, PatternData(1241, 4), "ZINLET bytes 0-3 of block 124"),
        Block(125, 2, 16, 2, 1, AllFF(16), "ZINLET block of 0xFF: created empty"),
        Block(5010, 8, 2, 2, 1, PatternData(5010, 40), "ZAMBER block"),
        Block(5010, 16, 2, 2, 1, PatternData(50101, 6), "ZAMBER bytes 4-9 of block 5010", 4),
        Block(5011, 8, 8, 4, 1, PatternData(5011, 20), "ZAMBER block, service: created empty"),
        Block(5012, 8, 4, 2, 1, AllFF(12), "ZAMBER block of 0xFF"),
        Block(5013, 8, 16, 16, 2, PatternData(5013, 28), "ZAMBER block, service: created empty"),
        Block(5013, 16, 16, 2, 2, PatternData(50131, 4), "ZAMBER bytes 2-5 of block 5013", 2),
        Block(5014, 8, 64, 8, 1, PatternData(5014, 10), "ZAMBER block of stage 64"),
        Block(5015, 16, 32, 0, 1, PatternData(5015, 4), "ZAMBER bytes of stage 32"),
    };
    // This is the only stage-0 block in either map, so the set of stages that the tests expect
    // depends on it.
    if (withStageZero) {
        map.blocks.push_back(Block(130, 0, 0, 0, 0, {}, "nothing to write"));
    }
    return map;
}

inline MapValues ExampleDeltaMap() {
    // Provider 3 marks this as the delta map, and every block has stage 16, which the example test
    // demands of maps not read with selector 1.
    MapValues map{kExampleProduct, 3, 2, kExampleSWVersion, 915, 20240613, {}};
    map.blocks = {
        Block(124, 2, 16, 2, 4, PatternData(2124, 64), "replaces ZINLET block 124"),
        Block(5013, 8, 16, 4, 3, PatternData(25013, 28), "replaces ZAMBER block 5013"),
        Block(150, 2, 16, 2, 1, PatternData(150, 80), "ZINLET block"),
        Block(150, 4, 16, 2, 1, PatternData(1501, 8), "ZINLET bytes 16-23 of block 150", 16),
        Block(5030, 8, 16, 2, 1, PatternData(5030, 24), "ZAMBER block"),
        Block(5030, 16, 16, 4, 1, PatternData(50301, 4), "ZAMBER bytes 0-3, service: 0xFF"),
        Block(151, 2, 16, 8, 1, PatternData(151, 32), "ZINLET block, service: deleted"),
        Block(153, 2, 16, 32, 1, PatternData(153, 16), "ZINLET block, deleted, not rewritten"),
        Block(5031, 8, 16, 16, 1, PatternData(5031, 20), "ZAMBER block, service: created empty"),
        Block(5032, 0, 16, 0, 0, {}, "nothing to write"),
    };
    return map;
}

struct ExampleMapFile {
    const char* name;
    int mapType;
    MapValues map;
};

inline std::vector<ExampleMapFile> ExampleMapFiles() {
    // Both standard files take selector 1 and the delta file 2; only the first standard file holds
    // the stage-0 record.
    return {
        {"oxulan_1_std.map", 1, ExampleStandardMap(true)},
        {"oxulan_1_std_all.map", 1, ExampleStandardMap(false)},
        {"oxulan_2_delta.map", 2, ExampleDeltaMap()},
    };
}

inline std::string ExampleMapText(const ExampleMapFile& file) {
    // Any mapType other than 1 is labelled delta, as MapTableFor also treats it.
    return "; Example " + std::string(file.mapType == 1 ? "standard" : "delta") +
           " map, written by write_example_maps\n" + MapFileText(file.map);
}

}  // namespace mapfile::testing
