/*
 * Tests the C interface with GoogleTest. A fixture writes ini text into a TempFolder, reads it
 * into a new object and fetches values as strings, with a status shown as "<n>". Table-driven
 * cases cover lookup rules, refused syntax, byte-for-byte write-back, where puts land in sorted
 * and unsorted objects, number conversion, buffer limits, name and value checks, file permissions,
 * symbolic links and null arguments. Every object is held by an IniPtr, so it is disposed on every
 * exit from a test.
 */
#include "inifile.h"

#include "temp_folder.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets unique_ptr release objects through Ini_Dispose.
struct IniDeleter {
    void operator()(IniTextObject* ini) const { Ini_Dispose(ini); }
};
using IniPtr = std::unique_ptr<IniTextObject, IniDeleter>;

class IniObject : public ::testing::Test {
protected:
    // EXPECT is used rather than ASSERT so the function can still return. After a failed read the
    // object is empty, and later lookups show "<0>".
    IniPtr readText(const std::string& text, int32_t sorted = 0) {
        IniPtr ini(Ini_New(sorted));
        EXPECT_EQ(Ini_ReadFromFile(ini.get(), folder.write("in.ini", text).c_str()), INI_OK) << text;
        return ini;
    }

    // A missing key shows as "<0>" and an error as its negative status, so one string comparison
    // tells a value, an absence and an error apart.
    static std::string value(IniText ini, const char* section, const char* key) {
        char* text = nullptr;
        const int32_t found = Ini_GetPointerToString(ini, section, key, &text);
        return found == 1 ? std::string(text) : "<" + std::to_string(found) + ">";
    }

    TempFolder folder;
};

struct LookupCase {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // "<0>" when not found
};

TEST_F(IniObject, ReadsFilesAsPeopleWriteThem) {
    const std::vector<LookupCase> cases = {
        {"plain", "[Mobile]\nComPort=3\n", "Mobile", "ComPort", "3"},
        {"blanks around names and =", "  [ Mobile ]  \n\t ComPort \t=  3 \t\n", "Mobile", "ComPort", "3"},
        {"letter case of names ignored", "[MOBILE]\ncomport=3\n", "mobile", "COMPORT", "3"},
        {"value keeps its letter case", "[S]\nk=J73\n", "S", "K", "J73"},
        {"CR LF line ends", "[Path]\r\nStdi = C:\\maps\r\n", "Path", "Stdi", "C:\\maps"},
        {"no line end at the end", "[Path]\nStdi=/maps", "Path", "Stdi", "/maps"},
        {"byte-order mark", "\xEF\xBB\xBF[Config]\nType=2\n", "Config", "Type", "2"},
        {"comments and blank lines", "; top\n\n# hash\n[S] ; note\n  ; indented\nk=v\n", "S", "k", "v"},
        {"a ; after = belongs to the value", "[S]\nk=a;b # c\n", "S", "k", "a;b # c"},
        {"value with =", "[S]\nk=a=b\n", "S", "k", "a=b"},
        {"empty value", "[S]\nk=\n", "S", "k", ""},
        {"names with inner blanks", "[Station A]\nMy Key = x y\n", "Station A", "My Key", "x y"},
        {"duplicate key: the first wins", "[S]\nk=first\nk=second\n", "S", "k", "first"},
        {"repeated section: first value wins", "[S]\nk=1\n[T]\n[S]\nk=2\n", "S", "k", "1"},
        {"repeated section: later keys found", "[S]\na=1\n[S]\nb=2\n", "S", "b", "2"},
        {"keys before any section", "k=top\n[S]\nk=inner\n", "", "k", "top"},
        {"missing section", "[S]\nk=v\n", "T", "k", "<0>"},
        {"missing key", "[S]\nk=v\n", "S", "x", "<0>"},
        {"key of another section", "[S]\nk=v\n[T]\n", "T", "k", "<0>"},
        {"headerless keys are not in a named section", "k=v\n", "S", "k", "<0>"},
        {"empty file", "", "S", "k", "<0>"},
    };
    // Each case rewrites in.ini and reads it into a fresh object, so no case sees another case's
    // keys.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ini = readText(c.text);
        EXPECT_EQ(value(ini.get(), c.section, c.key), c.expected);
    }
}

TEST_F(IniObject, RefusesMalformedFilesAndKeepsThePreviousContents) {
    // The NUL case is built with an explicit length of 11, because the const char* constructor
    // would stop at the embedded NUL.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"line without =", "[S]\nk=v\njust text\n"},
        {"empty key", "[S]\n = v\n"},
        {"header without ]", "[S\nk=v\n"},
        {"text after the header", "[S] k=v\n"},
        {"empty section name", "[]\nk=v\n"},
        {"blank section name", "[  ]\nk=v\n"},
        {"NUL byte", std::string("[S]\nk=a\0b\n", 11)},
    };
    // A good file is loaded first, so each refused read can be checked against the value it must
    // keep.
    IniPtr ini(Ini_New(0));
    ASSERT_EQ(Ini_ReadFromFile(ini.get(), folder.write("good.ini", "[Old]\nk=kept\n").c_str()), INI_OK);
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Ini_ReadFromFile(ini.get(), folder.write("bad.ini", text).c_str()), INI_ERR_SYNTAX);
        EXPECT_EQ(value(ini.get(), "Old", "k"), "kept");
    }
}

TEST_F(IniObject, ReportsFilesThatCannotBeRead) {
    IniPtr ini(Ini_New(0));
    EXPECT_EQ(Ini_ReadFromFile(ini.get(), folder.file("missing.ini").c_str()), INI_ERR_OPEN);
    // A folder opens but cannot be read, which is a read error rather than an open error.
    std::filesystem::create_directory(folder.file("dir.ini"));
    EXPECT_EQ(Ini_ReadFromFile(ini.get(), folder.file("dir.ini").c_str()), INI_ERR_READ);
}

TEST_F(IniObject, ReadingReplacesTheContents) {
    auto ini = readText("[A]\nk=1\n");
    // A second read on the same object replaces section A entirely instead of merging with it.
    ASSERT_EQ(Ini_ReadFromFile(ini.get(), folder.write("b.ini", "[B]\nk=2\n").c_str()), INI_OK);
    EXPECT_EQ(value(ini.get(), "A", "k"), "<0>");
    EXPECT_EQ(value(ini.get(), "B", "k"), "2");
}

TEST_F(IniObject, UnchangedFileIsWrittenBackByteForByte) {
    // The cases include CR LF line ends, a byte-order mark, a duplicate key, a repeated section,
    // an empty file and a file holding only a comment.
    const std::vector<std::string> files = {
        "; settings\r\n[Config]\r\nType = 3\r\n\r\n[Path]\r\n  Stdi=C:\\maps ; x\r\nStdi=dup\r\n; end\r\n",
        "\xEF\xBB\xBFtop=1\n# c\n[B] ; b\n\tz =  9\n[A]\na=\n[B]\nz=again\n",
        "",
        "; only a comment\n",
    };
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        auto ini = readText(text);
        ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("out.ini").c_str()), INI_OK);
        EXPECT_EQ(folder.read("out.ini"), text);
    }
}

TEST_F(IniObject, WritingKeepsOrderAndRewritesOnlyChangedLines) {
    // In the expected output, Stdi is rewritten as "Stdi=/new", dropping the old "; part of the
    // value". Delta keeps its line, and Extra goes after Path's last key. The new section Added
    // goes at the end, the headerless Top goes before the first header, and every new line uses CR
    // LF.
    auto ini = readText("[Path]\r\nStdi = /old ; part of the value\r\nDelta=/d\r\n; about Mobile\r\n[Mobile]\r\nComPort=1\r\n");
    EXPECT_EQ(Ini_PutRawString(ini.get(), "path", "stdi", "/new"), INI_OK);
    EXPECT_EQ(Ini_PutRawString(ini.get(), "Path", "Delta", "/d"), INI_OK);  // same value: line kept
    EXPECT_EQ(Ini_PutInt(ini.get(), "Path", "Extra", 7), INI_OK);
    EXPECT_EQ(Ini_PutInt(ini.get(), "Added", "A", 1), INI_OK);
    EXPECT_EQ(Ini_PutInt(ini.get(), "", "Top", 0), INI_OK);
    ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("out.ini").c_str()), INI_OK);
    EXPECT_EQ(folder.read("out.ini"),
              "Top=0\r\n[Path]\r\nStdi=/new\r\nDelta=/d\r\nExtra=7\r\n; about Mobile\r\n[Mobile]\r\nComPort=1\r\n"
              "[Added]\r\nA=1\r\n");

    // Reading the written file back proves the rewritten and added lines parse.
    IniPtr again(Ini_New(0));
    ASSERT_EQ(Ini_ReadFromFile(again.get(), folder.file("out.ini").c_str()), INI_OK);
    EXPECT_EQ(value(again.get(), "Path", "Stdi"), "/new");
    EXPECT_EQ(value(again.get(), "", "Top"), "0");
}

TEST_F(IniObject, SortedObjectKeepsSectionsAndKeysInOrder) {
    // Sorting ignores letter case, so config comes before Mobile, which comes before Other, which
    // comes before Path. Mobile's keys become Baudrate, Com, ComPort, DEL, and "; mobile" travels
    // with its header.
    auto ini = readText("; mobile\n[Mobile]\nDEL=0\nComPort=2\nBaudrate=1\n[config]\nType=0\n[Path]\nStdi=/s\n", 1);
    EXPECT_EQ(Ini_PutInt(ini.get(), "Mobile", "Com", 5), INI_OK);
    EXPECT_EQ(Ini_PutRawString(ini.get(), "Other", "x", "y"), INI_OK);
    EXPECT_EQ(Ini_PutRawString(ini.get(), "Path", "Delta", "/d"), INI_OK);
    ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("out.ini").c_str()), INI_OK);
    EXPECT_EQ(folder.read("out.ini"),
              "[config]\nType=0\n; mobile\n[Mobile]\nBaudrate=1\nCom=5\nComPort=2\nDEL=0\n[Other]\nx=y\n"
              "[Path]\nDelta=/d\nStdi=/s\n");
}

TEST_F(IniObject, UnsortedObjectAddsAtTheEnd) {
    // Without sorting, sections and keys appear in the order of their first put. A later key of B
    // still lands inside B.
    IniPtr ini(Ini_New(0));
    EXPECT_EQ(Ini_PutInt(ini.get(), "B", "z", 1), INI_OK);
    EXPECT_EQ(Ini_PutInt(ini.get(), "A", "y", 2), INI_OK);
    EXPECT_EQ(Ini_PutInt(ini.get(), "B", "a", 3), INI_OK);
    ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("new.ini").c_str()), INI_OK);
    EXPECT_EQ(folder.read("new.ini"), "[B]\nz=1\na=3\n[A]\ny=2\n");
}

// A value pointer from one object serves as a section name for another object.
TEST_F(IniObject, PointerStaysValidWhileItsObjectLives) {
    auto types = readText("[SkToMobileType]\nCard7 = J73\n");
    char* type = nullptr;
    ASSERT_EQ(Ini_GetPointerToString(types.get(), "SkToMobileType", "card7", &type), 1);
    IniPtr voltages(Ini_New(0));
    ASSERT_EQ(Ini_ReadFromFile(voltages.get(), folder.write("v.ini", "[J73]\nVoltage=3.8\nCurrent=0.5\n").c_str()),
              INI_OK);
    double voltage = 0;
    EXPECT_EQ(Ini_GetDouble(voltages.get(), type, "Voltage", &voltage), 1);
    EXPECT_EQ(voltage, 3.8);

    // missing starts out non-null, to show that a missed lookup clears it.
    char* missing = type;
    EXPECT_EQ(Ini_GetPointerToString(types.get(), "SkToMobileType", "Card8", &missing), 0);
    EXPECT_EQ(missing, nullptr);
}

// result is what the getter must return. expected is only checked when result is 1.
template <typename Number>
struct NumberCase {
    const char* text;
    int32_t result;
    Number expected;
};

// Reads each text as the value of [S] k and checks the getter's result and out-value.
template <typename Number>
void checkNumbers(TempFolder& folder, const std::vector<NumberCase<Number>>& cases,
                  int32_t (*get)(IniText, const char*, const char*, Number*)) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        IniPtr ini(Ini_New(0));
        ASSERT_EQ(Ini_ReadFromFile(ini.get(), folder.write("n.ini", std::string("[S]\nk=") + c.text + "\n").c_str()),
                  INI_OK);
        // -123 is in none of the cases, so it reveals any write on a failed conversion.
        const Number untouched = -123;
        Number number = untouched;
        EXPECT_EQ(get(ini.get(), "S", "k", &number), c.result);
        EXPECT_EQ(number, c.result == 1 ? c.expected : untouched);
    }
}

// A sign must be directly followed by digits: "+-1", "++1" and "- 1" are all refused.
TEST_F(IniObject, GetIntConvertsDecimalsOnly) {
    checkNumbers<int32_t>(folder,
                          {
                              {"42", 1, 42},
                              {"-7", 1, -7},
                              {"+5", 1, 5},
                              {"007", 1, 7},
                              {"2147483647", 1, INT32_MAX},
                              {"-2147483648", 1, INT32_MIN},
                              {"2147483648", INI_ERR_OUT_OF_RANGE, 0},
                              {"-99999999999", INI_ERR_OUT_OF_RANGE, 0},
                              {"", INI_ERR_NOT_A_NUMBER, 0},
                              {"12abc", INI_ERR_NOT_A_NUMBER, 0},
                              {"3.5", INI_ERR_NOT_A_NUMBER, 0},
                              {"0x10", INI_ERR_NOT_A_NUMBER, 0},
                              {"+-1", INI_ERR_NOT_A_NUMBER, 0},
                              {"++1", INI_ERR_NOT_A_NUMBER, 0},
                              {"- 1", INI_ERR_NOT_A_NUMBER, 0},
                          },
                          Ini_GetInt);
}

// "1e999" overflows and is out of range. The comma in "3,3" is not a decimal point, and
// hexadecimal floats are refused.
TEST_F(IniObject, GetDoubleConvertsFiniteNumbers) {
    checkNumbers<double>(folder,
                         {
                             {"3.3", 1, 3.3},
                             {"-1e-3", 1, -1e-3},
                             {"+2", 1, 2},
                             {"5", 1, 5},
                             {".5", 1, 0.5},
                             {"1e999", INI_ERR_OUT_OF_RANGE, 0},
                             {"", INI_ERR_NOT_A_NUMBER, 0},
                             {"3,3", INI_ERR_NOT_A_NUMBER, 0},
                             {"3.3V", INI_ERR_NOT_A_NUMBER, 0},
                             {"nan", INI_ERR_NOT_A_NUMBER, 0},
                             {"inf", INI_ERR_NOT_A_NUMBER, 0},
                             {"0x1p3", INI_ERR_NOT_A_NUMBER, 0},
                         },
                         Ini_GetDouble);
}

TEST_F(IniObject, GettersOnMissingKeysLeaveTheValue) {
    auto ini = readText("[S]\nk=1\n");
    int32_t number = 9;
    double real = 9.5;
    // Missing keys return 0 through both numeric getters.
    EXPECT_EQ(Ini_GetInt(ini.get(), "S", "x", &number), 0);
    EXPECT_EQ(Ini_GetDouble(ini.get(), "T", "k", &real), 0);
    EXPECT_EQ(number, 9);
    EXPECT_EQ(real, 9.5);
}

TEST_F(IniObject, NumbersPutReadBackExactly) {
    IniPtr ini(Ini_New(0));
    // Each value, including the extremes DBL_MAX and DBL_MIN, must read back equal, which the
    // shortest round-trip text ensures.
    for (const double d : {0.1, 3.3, -1e-300, 1e300, DBL_MAX, DBL_MIN, 0.0}) {
        ASSERT_EQ(Ini_PutDouble(ini.get(), "S", "d", d), INI_OK);
        double back = -1;
        EXPECT_EQ(Ini_GetDouble(ini.get(), "S", "d", &back), 1);
        EXPECT_EQ(back, d);
    }
    // The loop ends with 0.0, which is stored as "0".
    EXPECT_EQ(value(ini.get(), "S", "d"), "0");
    ASSERT_EQ(Ini_PutDouble(ini.get(), "S", "d", 0.1), INI_OK);
    EXPECT_EQ(value(ini.get(), "S", "d"), "0.1");
    for (const int32_t i : {0, -1, INT32_MIN, INT32_MAX}) {
        ASSERT_EQ(Ini_PutInt(ini.get(), "S", "i", i), INI_OK);
        int32_t back = 1;
        EXPECT_EQ(Ini_GetInt(ini.get(), "S", "i", &back), 1);
        EXPECT_EQ(back, i);
    }
    // Non-finite values are refused, and the stored "0.1" stays.
    EXPECT_EQ(Ini_PutDouble(ini.get(), "S", "d", INFINITY), INI_ERR_BAD_VALUE);
    EXPECT_EQ(Ini_PutDouble(ini.get(), "S", "d", NAN), INI_ERR_BAD_VALUE);
    EXPECT_EQ(value(ini.get(), "S", "d"), "0.1");
}

TEST_F(IniObject, RawStringNeverCutToTheBuffer) {
    auto ini = readText("[Path]\nStdi=/maps/std\n");  // 10 characters
    char buffer[16] = "garbage";
    // Sizes 11 and 10 both hold the 9 characters of "/maps/std" plus the NUL. Size 9 is refused
    // and leaves the buffer empty.
    EXPECT_EQ(Ini_GetRawStringIntoBuffer(ini.get(), "Path", "Stdi", buffer, 11), 1);
    EXPECT_STREQ(buffer, "/maps/std");
    std::strcpy(buffer, "garbage");
    EXPECT_EQ(Ini_GetRawStringIntoBuffer(ini.get(), "Path", "Stdi", buffer, 10), 1);
    EXPECT_STREQ(buffer, "/maps/std");
    EXPECT_EQ(Ini_GetRawStringIntoBuffer(ini.get(), "Path", "Stdi", buffer, 9), INI_ERR_BUFFER_TOO_SMALL);
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "garbage");
    // A missing key also empties the buffer and returns 0.
    EXPECT_EQ(Ini_GetRawStringIntoBuffer(ini.get(), "Path", "Delta", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(IniObject, PutRefusesNamesAndValuesThatWouldNotReadBack) {
    struct PutCase {
        const char* section;
        const char* key;
        const char* value;
        int32_t expected;
    };
    // Refused names have blanks at an edge, an '=', a leading '[', ';' or '#', a ']' in a section,
    // or a line break. Refused values have line breaks or blanks at an edge. The accepted cases
    // show which of these characters are allowed in other places.
    const std::vector<PutCase> cases = {
        {"S", "", "v", INI_ERR_BAD_NAME},
        {"S", " k", "v", INI_ERR_BAD_NAME},
        {"S", "k\t", "v", INI_ERR_BAD_NAME},
        {"S", "a=b", "v", INI_ERR_BAD_NAME},
        {"S", "[k", "v", INI_ERR_BAD_NAME},
        {"S", ";k", "v", INI_ERR_BAD_NAME},
        {"S", "#k", "v", INI_ERR_BAD_NAME},
        {"S", "k\nx=1", "v", INI_ERR_BAD_NAME},
        {"S]", "k", "v", INI_ERR_BAD_NAME},
        {" S", "k", "v", INI_ERR_BAD_NAME},
        {"S\r", "k", "v", INI_ERR_BAD_NAME},
        {"S", "k", "a\nb", INI_ERR_BAD_VALUE},
        {"S", "k", "a\r", INI_ERR_BAD_VALUE},
        {"S", "k", " a", INI_ERR_BAD_VALUE},
        {"S", "k", "a ", INI_ERR_BAD_VALUE},
        {"S", "k", "", INI_OK},
        {"S", "k]", "; not a comment", INI_OK},
        {"[S", "k;x", "#", INI_OK},
        {"", "\xEF\xBB\xBFk", "first line starts like a byte-order mark", INI_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "/" + c.value);
        IniPtr ini(Ini_New(0));
        // After a refused put the object stays empty, so the reread must find "<0>".
        EXPECT_EQ(Ini_PutString(ini.get(), c.section, c.key, c.value), c.expected);
        ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("put.ini").c_str()), INI_OK);
        IniPtr back(Ini_New(0));
        ASSERT_EQ(Ini_ReadFromFile(back.get(), folder.file("put.ini").c_str()), INI_OK);
        EXPECT_EQ(value(back.get(), c.section, c.key), c.expected == INI_OK ? c.value : "<0>");
    }
}

TEST_F(IniObject, WriteRefusesReadOnlyFilesAndKeepsPermissions) {
    namespace fs = std::filesystem;
    auto ini = readText("[S]\nk=v\n");
    ASSERT_EQ(Ini_PutRawString(ini.get(), "S", "k", "new"), INI_OK);

    const std::string readOnly = folder.write("ro.ini", "old\n");
    // Without any write bit the file is refused and keeps "old\n".
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Ini_WriteToFile(ini.get(), readOnly.c_str()), INI_ERR_WRITE);
    EXPECT_EQ(folder.read("ro.ini"), "old\n");

    const std::string guarded = folder.write("guarded.ini", "old\n");
    fs::permissions(guarded, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Ini_WriteToFile(ini.get(), guarded.c_str()), INI_OK);
    // The replacement keeps the old file's permission bits exactly.
    EXPECT_EQ(fs::status(guarded).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder.read("guarded.ini"), "[S]\nk=new\n");

    // mkstemp cannot create a file in a folder that does not exist.
    EXPECT_EQ(Ini_WriteToFile(ini.get(), folder.file("no/such/folder.ini").c_str()), INI_ERR_WRITE);
    fs::create_directory(folder.file("dir.ini"));
    EXPECT_EQ(Ini_WriteToFile(ini.get(), folder.file("dir.ini").c_str()), INI_ERR_WRITE);

    // Nothing is left behind by the refused writes.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.file(""))) ++files;
    // Exactly four entries shows that no temporary file survived the refused writes. in.ini comes
    // from readText.
    EXPECT_EQ(files, 4u);  // in.ini, ro.ini, guarded.ini, dir.ini
}

TEST_F(IniObject, WriteThroughASymbolicLinkReplacesItsTarget) {
    namespace fs = std::filesystem;
    auto ini = readText("[S]\nk=v\n");
    const std::string target = folder.write("target.ini", "old\n");
    fs::create_symlink(target, folder.file("link.ini"));
    ASSERT_EQ(Ini_WriteToFile(ini.get(), folder.file("link.ini").c_str()), INI_OK);
    // The link itself stays a link, and its target gets the new text.
    EXPECT_TRUE(fs::is_symlink(folder.file("link.ini")));
    EXPECT_EQ(folder.read("target.ini"), "[S]\nk=v\n");
}

TEST_F(IniObject, NullArgumentsGiveAStatus) {
    auto ini = readText("[S]\nk=1\n");
    IniText o = ini.get();
    char* text = nullptr;
    char buffer[8];
    int32_t number = 0;
    double real = 0;
    // Each call must return INI_ERR_NULL_ARGUMENT; a zero buffer size counts as a null argument as
    // well.
    const std::vector<int32_t> results = {
        Ini_ReadFromFile(nullptr, "x.ini"),
        Ini_ReadFromFile(o, nullptr),
        Ini_WriteToFile(nullptr, "x.ini"),
        Ini_WriteToFile(o, nullptr),
        Ini_GetPointerToString(nullptr, "S", "k", &text),
        Ini_GetPointerToString(o, nullptr, "k", &text),
        Ini_GetPointerToString(o, "S", nullptr, &text),
        Ini_GetPointerToString(o, "S", "k", nullptr),
        Ini_GetRawStringIntoBuffer(o, "S", "k", nullptr, 8),
        Ini_GetRawStringIntoBuffer(o, "S", "k", buffer, 0),
        Ini_GetRawStringIntoBuffer(o, nullptr, "k", buffer, sizeof buffer),
        Ini_GetInt(o, "S", "k", nullptr),
        Ini_GetInt(nullptr, "S", "k", &number),
        Ini_GetDouble(o, "S", "k", nullptr),
        Ini_GetDouble(o, "S", nullptr, &real),
        Ini_PutRawString(o, "S", "k", nullptr),
        Ini_PutString(nullptr, "S", "k", "v"),
        Ini_PutInt(o, nullptr, "k", 1),
        Ini_PutDouble(o, "S", nullptr, 1.0),
    };
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], INI_ERR_NULL_ARGUMENT) << "call " << i;
    // None of the refused calls changed the object.
    EXPECT_EQ(value(o, "S", "k"), "1");
    // Disposing a null handle deletes nothing and must not crash.
    Ini_Dispose(nullptr);
}

}  // namespace
