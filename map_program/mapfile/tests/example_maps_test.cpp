/*
 * Checks the example map files. Each is read and proved by ToolAll_ReadMapFile with its own
 * selector, and each file on disk equals the text built from its values. Together the maps cover a
 * fixed set of memory codes, stages and service actions, and the standard map for the All edition
 * has no stage-0 block.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "example_maps.hpp"
#include "map_file_reader.hpp"

namespace mapfile::testing {
namespace {

// EXAMPLE_MAPS_DIR is joined to the "/" literal at compile time, so it must expand to a string
// literal.
std::string ExamplePath(const char* name) { return std::string(EXAMPLE_MAPS_DIR "/") + name; }

TEST(ExampleMaps, AreReadAndProved) {
    for (const auto& file : ExampleMapFiles()) {
        char message[kMessageSize] = {};
        EXPECT_EQ(ToolAll_ReadMapFile(message, ExamplePath(file.name).c_str(), file.mapType), 1)
            << message;
    }
}

// The files are what write_example_maps writes; run it again after changing the maps.
TEST(ExampleMaps, AreUpToDate) {
    for (const auto& file : ExampleMapFiles()) {
        // Reading in binary keeps every byte, so a difference in line breaks also fails the
        // comparison.
        std::ifstream in(ExamplePath(file.name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), ExampleMapText(file)) << file.name;
    }
}

TEST(ExampleMaps, TogetherUseEveryMemoryCodeStageAndServiceAction) {
    std::set<int32_t> memory, stages, services;
    for (const auto& file : ExampleMapFiles()) {
        for (const auto& block : file.map.blocks) {
            memory.insert(block.memory);
            stages.insert(block.stage);
            services.insert(block.service);
            if (file.mapType != 1) {
                EXPECT_EQ(block.stage, 16) << file.name << " " << block.number;
            }
        }
        EXPECT_EQ(file.map.product, kExampleProduct);
        EXPECT_EQ(file.map.swVersion, kExampleSWVersion);
        // The provider is nonzero exactly for files read with a selector other than 1.
        EXPECT_EQ(file.map.provider != 0, file.mapType != 1) << file.name;
    }
    EXPECT_EQ(memory, (std::set<int32_t>{0, 2, 4, 8, 16}));
    EXPECT_EQ(stages, (std::set<int32_t>{0, 2, 4, 8, 16, 32, 64}));
    EXPECT_EQ(services, (std::set<int32_t>{0, 2, 4, 8, 16, 32}));
}

// The edition that writes with all stages refuses stage-0 records; its map has none.
TEST(ExampleMaps, MapForTheAllEditionHasNoStageZero) {
    for (const auto& block : ExampleStandardMap(false).blocks) {
        EXPECT_NE(block.stage, 0) << block.number;
    }
}

}  // namespace
}  // namespace mapfile::testing
