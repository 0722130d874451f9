/*
 * Gives each test an empty folder of its own under the system temp directory, writes map text into
 * it and runs the map reader on that file. SetUp builds the folder name from the process id, suite
 * and test, clears it and creates it again, and TearDown deletes it. Read writes the text with
 * WriteFile, then ReadPath passes the path to ToolAll_ReadMapFile and returns its result and
 * message.
 */
#include "map_file_test_support.hpp"

#include <fstream>

#include <unistd.h>

namespace mapfile::testing {

// When from is missing, the expectation fails without stopping the test and the text comes back
// unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" in the text";
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

void MapFileTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps the folders of test runs in several build trees at once apart.
    std::string name = "mapfile_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" +
                       info->name();
    // A '/' in a suite or test name would otherwise make a nested folder.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / name;
    // Clears anything left by an earlier run with the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void MapFileTest::TearDown() { std::filesystem::remove_all(dir_); }

std::string MapFileTest::WriteFile(const std::string& text, const std::string& name) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

ReadResult MapFileTest::ReadPath(const std::string& path, int mapType) {
    // Zeroed so the message is empty when the reader writes no text.
    char message[kMessageSize] = {};
    const int result = ToolAll_ReadMapFile(message, path.c_str(), mapType);
    return {result, message};
}

ReadResult MapFileTest::Read(const std::string& text, int mapType) {
    return ReadPath(WriteFile(text), mapType);
}

}  // namespace mapfile::testing
