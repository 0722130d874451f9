/*
 * Tests GetProjectDir and its override, MakePathname, SplitPath and SetFileAttrs, using
 * table-driven cases where the expected text is compared after each call.
 */
#include "util_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(ProjectDir, IsTheExecutablesFolderUnlessSetOtherwise) {
    char dir[UTIL_MAX_PATHNAME_LEN];
    ASSERT_EQ(GetProjectDir(dir, sizeof dir), 0);
    // canonical resolves the /proc/self/exe link, the same target that GetProjectDir reads.
    EXPECT_EQ(fs::path(dir), fs::canonical("/proc/self/exe").parent_path());

    Util_SetProjectDir("/somewhere/else");
    ASSERT_EQ(GetProjectDir(dir, sizeof dir), 0);
    EXPECT_STREQ(dir, "/somewhere/else");
    // "/somewhere/else" cannot fit in 4 bytes, so the buffer must come back empty instead of cut
    // off.
    char tiny[4] = "xyz";
    EXPECT_EQ(GetProjectDir(tiny, sizeof tiny), -1);
    EXPECT_STREQ(tiny, "");
    // Null removes the override, so the answer is the executable's folder again.
    Util_SetProjectDir(nullptr);
    ASSERT_EQ(GetProjectDir(dir, sizeof dir), 0);
    EXPECT_EQ(fs::path(dir), fs::canonical("/proc/self/exe").parent_path());
}

TEST(MakePathname, JoinsWithOneSeparatorAndRefusesWhatDoesNotFit) {
    struct Case {
        const char* dir;
        const char* file;
        int result;
        const char* path;
    };
    // The first two cases give the same path, because one separator is added only when dir does
    // not already end with '/'. An empty file name or a null argument fails and leaves the buffer
    // empty.
    const Case cases[] = {
        {"/opt/station", "default.ini", 0, "/opt/station/default.ini"},
        {"/opt/station/", "default.ini", 0, "/opt/station/default.ini"},
        {"", "default.ini", 0, "default.ini"},
        {"/opt", "", -1, ""},
        {nullptr, "default.ini", -1, ""},
        {"/opt", nullptr, -1, ""},
    };
    for (const Case& c : cases) {
        // The "junk" preset shows whether a failing call emptied the buffer.
        char path[UTIL_MAX_PATHNAME_LEN] = "junk";
        EXPECT_EQ(MakePathname(c.dir, c.file, path, sizeof path), c.result) << c.path;
        EXPECT_STREQ(path, c.path);
    }
    char small[10] = "junk";
    // "/opt/station/default.ini" is 24 characters and needs 25 bytes, more than 10.
    EXPECT_EQ(MakePathname("/opt/station", "default.ini", small, sizeof small), -1);
    EXPECT_STREQ(small, "");
}

TEST(SplitPath, GivesNoDriveTheFolderWithItsSeparatorAndTheName) {
    struct Case {
        const char* path;
        const char* dir;
        const char* file;
    };
    // "/maps/" has an empty name, and "/top.map" has the root "/" as its folder.
    const Case cases[] = {
        {"/maps/std/A_1_x.map", "/maps/std/", "A_1_x.map"},
        {"A_2_y.map", "", "A_2_y.map"},
        {"/maps/", "/maps/", ""},
        {"/top.map", "/", "top.map"},
    };
    for (const Case& c : cases) {
        // The "x" presets show that every output is overwritten, including the drive, which is
        // always empty.
        char drive[8] = "x", dir[UTIL_MAX_PATHNAME_LEN] = "x", file[UTIL_MAX_PATHNAME_LEN] = "x";
        ASSERT_EQ(SplitPath(c.path, drive, sizeof drive, dir, sizeof dir, file, sizeof file), 0);
        EXPECT_STREQ(drive, "");
        EXPECT_STREQ(dir, c.dir);
        EXPECT_STREQ(file, c.file);
    }
    char file[UTIL_MAX_PATHNAME_LEN];
    // Null outputs are skipped, and the name is still written.
    EXPECT_EQ(SplitPath("/a/b.map", nullptr, 0, nullptr, 0, file, sizeof file), 0);
    EXPECT_STREQ(file, "b.map");
    char shortDir[4] = "x";
    // "/long/folder/" needs 14 bytes but shortDir has 4, so the call fails and file is emptied
    // too, although "b.map" would fit.
    EXPECT_EQ(SplitPath("/long/folder/b.map", nullptr, 0, shortDir, sizeof shortDir, file, sizeof file), -1);
    EXPECT_STREQ(shortDir, "");
    EXPECT_STREQ(file, "");
    EXPECT_EQ(SplitPath(nullptr, nullptr, 0, nullptr, 0, nullptr, 0), -1);
}

TEST(FileAttrs, ReadOnlyIsTheWritePermissionAndTheOthersChangeNothing) {
    const fs::path file = fs::temp_directory_path() / ("station_attrs_" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    // The file starts as rw-rw-r--, so both owner and group write bits are present for the
    // read-only check.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                              fs::perms::group_read | fs::perms::others_read);
    const auto perms = [&] { return fs::status(file).permissions(); };
    const auto before = perms();

    // With readOnly -1 nothing changes, and the other three flags are ignored, so the permissions
    // stay equal.
    EXPECT_EQ(SetFileAttrs(file.c_str(), -1, 1, 1, 0), 0);  // system, hidden, archive: no meaning here
    EXPECT_EQ(perms(), before);

    // Setting read-only removes the write bits of owner, group and others; the owner's read bit
    // stays.
    EXPECT_EQ(SetFileAttrs(file.c_str(), 1, 1, 1, -1), 0);
    EXPECT_EQ(perms() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    EXPECT_EQ(perms() & fs::perms::owner_read, fs::perms::owner_read);

    EXPECT_EQ(SetFileAttrs(file.c_str(), 0, 1, 1, -1), 0);
    // Clearing read-only restores only the owner's write bit, which is all that is checked here.
    EXPECT_EQ(perms() & fs::perms::owner_write, fs::perms::owner_write);

    fs::remove(file);
    // With the file removed, stat fails and the call gives -1.
    EXPECT_EQ(SetFileAttrs(file.c_str(), 0, 1, 1, -1), -1);
    EXPECT_EQ(SetFileAttrs(nullptr, 0, 0, 0, 0), -1);
}
