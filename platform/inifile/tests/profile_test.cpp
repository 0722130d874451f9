/*
 * Checks GetPrivateProfileStringA against small files written into a fresh temporary folder. A
 * table of cases covers found values, missing entries, buffers that are just big enough or one
 * byte short, malformed files and null arguments. Each case checks errno, the buffer's text and
 * the returned count. Two further tests check that no buffer means no write, and that the function
 * reads back what the Ini object wrote.
 */
#include "inifile.h"

#include "temp_folder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

struct ProfileCase {
    const char* what;
    const char* section;
    const char* key;
    const char* defaultText;
    uint32_t bufferSize;
    const char* file;  // name in the folder; "settings.ini" is the good one
    const char* expected;
    int expectedErrno;
};

TEST(ProfileRead, CopiesTheValueOrTheDefault) {
    TempFolder folder;
    // CRLF line ends, a comment line, an empty value and a repeated ComPort key, each used by one
    // of the cases below.
    folder.write("settings.ini",
                 "; station settings\r\n[Config]\r\nType = 3\r\n\r\n[Path]\r\nStdi=C:\\maps\\std\r\n"
                 "Delta=\r\n[Mobile]\r\nComPort=0\r\nComPort=9\r\n");
    // The line "not a setting" is neither a section nor a key, which the "malformed file" case
    // expects to give EILSEQ.
    folder.write("broken.ini", "[Config]\nType=3\nnot a setting\n");

    // "C:\maps\std" has 11 characters, so 12 bytes hold it with its terminator ("exact fit"),
    // while 11 bytes fall back to the default "xxx". The 12-character default does not fit in 11
    // bytes either, so the buffer ends up empty.
    const std::vector<ProfileCase> cases = {
        {"value", "Config", "Type", "xxx", 512, "settings.ini", "3", 0},
        {"letter case ignored", "path", "STDI", "xxx", 512, "settings.ini", "C:\\maps\\std", 0},
        {"first of two keys", "Mobile", "ComPort", "xxx", 512, "settings.ini", "0", 0},
        {"empty value", "Path", "Delta", "xxx", 512, "settings.ini", "", 0},
        {"exact fit", "Path", "Stdi", "xxx", 12, "settings.ini", "C:\\maps\\std", 0},
        {"missing key", "Mobile", "DEL", "xxx", 512, "settings.ini", "xxx", ENOENT},
        {"missing section", "Other", "Type", "xxx", 512, "settings.ini", "xxx", ENOENT},
        {"missing file", "Config", "Type", "xxx", 512, "none.ini", "xxx", ENOENT},
        {"NULL default", "Mobile", "DEL", nullptr, 512, "settings.ini", "", ENOENT},
        {"value too long: default, not a cut", "Path", "Stdi", "xxx", 11, "settings.ini", "xxx", ERANGE},
        {"default too long as well", "Path", "Stdi", "xxxxxxxxxxxx", 11, "settings.ini", "", ERANGE},
        {"malformed file", "Config", "Type", "xxx", 512, "broken.ini", "xxx", EILSEQ},
        {"NULL section", nullptr, "Type", "xxx", 512, "settings.ini", "xxx", EINVAL},
        {"NULL key", "Config", nullptr, "xxx", 512, "settings.ini", "xxx", EINVAL},
        {"NULL file", "Config", "Type", "xxx", 512, nullptr, "xxx", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filling with '#' makes any byte left unwritten, or a missing terminator, show up in the
        // comparison.
        std::vector<char> buffer(c.bufferSize, '#');
        const std::string path = c.file != nullptr ? folder.file(c.file) : "";
        // -1 is none of the expected values, so a call that leaves errno alone fails even the
        // cases that expect 0.
        errno = -1;
        const uint32_t copied = GetPrivateProfileStringA(c.section, c.key, c.defaultText, buffer.data(),
                                                         c.bufferSize, c.file != nullptr ? path.c_str() : nullptr);
        EXPECT_EQ(errno, c.expectedErrno);
        EXPECT_STREQ(buffer.data(), c.expected);
        // The count excludes the terminator, e.g. 1 for "3" and 0 when the buffer is left empty.
        EXPECT_EQ(copied, std::string(c.expected).size());
    }
}

TEST(ProfileRead, WritesNothingWithoutABuffer) {
    TempFolder folder;
    const std::string path = folder.write("settings.ini", "[Config]\nType=3\n");
    char untouched = '#';
    errno = 0;
    // A size of 0 leaves even the first byte alone, so no terminator is written.
    EXPECT_EQ(GetPrivateProfileStringA("Config", "Type", "xxx", &untouched, 0, path.c_str()), 0u);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_EQ(GetPrivateProfileStringA("Config", "Type", "xxx", nullptr, 512, path.c_str()), 0u);
    EXPECT_EQ(errno, EINVAL);
}

TEST(ProfileRead, SeesWhatTheIniObjectWrote) {
    TempFolder folder;
    const std::string path = folder.write("default.ini", "[Path]\nStdi=/old\nDelta=/d\n[Mobile]\nComPort=0\n");
    IniText ini = Ini_New(1);
    ASSERT_EQ(Ini_ReadFromFile(ini, path.c_str()), INI_OK);
    ASSERT_EQ(Ini_PutRawString(ini, "Path", "Stdi", "/maps/std"), INI_OK);
    // Baudrate is a new key in an existing section, while ComPort replaces the value read from the
    // file.
    ASSERT_EQ(Ini_PutInt(ini, "Mobile", "Baudrate", 2), INI_OK);
    ASSERT_EQ(Ini_PutInt(ini, "Mobile", "ComPort", 7), INI_OK);
    ASSERT_EQ(Ini_WriteToFile(ini, path.c_str()), INI_OK);
    Ini_Dispose(ini);

    char buffer[512];
    // 9 is the length of "/maps/std".
    EXPECT_EQ(GetPrivateProfileStringA("Path", "Stdi", "xxx", buffer, sizeof buffer, path.c_str()), 9u);
    EXPECT_STREQ(buffer, "/maps/std");
    EXPECT_EQ(GetPrivateProfileStringA("Mobile", "ComPort", "xxx", buffer, sizeof buffer, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "7");
    EXPECT_EQ(GetPrivateProfileStringA("Mobile", "Baudrate", "xxx", buffer, sizeof buffer, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "2");
}

}  // namespace
