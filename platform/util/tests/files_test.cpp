/*
 * Tests Util_GetWorkingDir against std::filesystem, and Util_FolderExists and Util_MakeDir on a
 * folder in the temporary directory.
 */
#include "station_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(WorkingDir, MatchesTheProcessAndRefusesSmallBuffers) {
    char buf[4096];
    ASSERT_EQ(Util_GetWorkingDir(buf, sizeof buf), 0);
    EXPECT_EQ(fs::path(buf), fs::current_path());

    // The test assumes the working directory is longer than one character, so it cannot fit with
    // its terminator in two bytes.
    char tiny[2] = {'x', 'x'};
    EXPECT_EQ(Util_GetWorkingDir(tiny, sizeof tiny), -1);
    // A failure empties the buffer, overwriting the 'x'.
    EXPECT_EQ(tiny[0], '\0');
    EXPECT_EQ(Util_GetWorkingDir(nullptr, 10), -1);
}

TEST(Folders, ExistAndAreCreated) {
    // The folder is removed first so that leftovers from an earlier run with the same pid do not
    // hide the first check.
    const fs::path dir = fs::temp_directory_path() / ("station_util_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    EXPECT_EQ(Util_FolderExists(dir.c_str()), 0);
    EXPECT_EQ(Util_MakeDir(dir.c_str()), 0);
    EXPECT_EQ(Util_FolderExists(dir.c_str()), 1);
    // The second call fails because the folder already exists.
    EXPECT_EQ(Util_MakeDir(dir.c_str()), -1);  // already there

    const fs::path file = dir / "plain";
    { FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    EXPECT_EQ(Util_FolderExists(file.c_str()), 0);
    // Util_MakeDir creates only one level, so this fails while "a" is missing.
    EXPECT_EQ(Util_MakeDir((dir / "a" / "b").c_str()), -1);
    EXPECT_EQ(Util_FolderExists(nullptr), 0);
    EXPECT_EQ(Util_MakeDir(""), -1);
    fs::remove_all(dir);
}
