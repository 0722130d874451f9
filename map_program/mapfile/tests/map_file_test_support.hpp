#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "map_file_reader.hpp"

namespace mapfile::testing {

// The one-block map whose check sum is 53.
inline const std::string kWorkedExample =
    "[MapFileInfo]\n"
    "Product = 1\n"
    "Provider = 0\n"
    "MapVer = 2\n"
    "SWVersion = 3\n"
    "Time = 4\n"
    "Date = 5\n"
    "[7]\n"
    "Offset = 0\n"
    "Memory = 2\n"
    "PStufe = 2\n"
    "Service = 0\n"
    "Version = 1\n"
    "DataSize = 2\n"
    "Data = {\n"
    "0x10, 0x20\n"
    "}\n"
    "[CheckSum]\n"
    "Key = 53\n";

// Replaces the first occurrence of from; the test fails when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

struct ReadResult {
    int result;
    std::string message;
};

// Writes map files into a folder of its own and reads them with the reader.
class MapFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string WriteFile(const std::string& text, const std::string& name = "test_1_.map");
    ReadResult Read(const std::string& text, int mapType = kMapSelectorStd);
    ReadResult ReadPath(const std::string& path, int mapType = kMapSelectorStd);

    std::filesystem::path dir_;
};

}  // namespace mapfile::testing
