// Hardware-project identification: the mobile type of every hardware project id and chip
// set for each of the four operations, their trace lines, and their failures.

#include "mobile_type_fixture.hpp"

#include <map>
#include <string>

namespace halvar::test {
namespace {

using Identify = int32_t (*)(int32_t, int32_t*, int32_t*, const char*, int32_t);

// Expected mobile type by chip-set group; null: not supported.
struct Expected {
    // Type for chip sets 1, 4 and 6; the only field read when chipSetIgnored is set.
    const char* durvix;
    // Type for chip sets 2, 3 and 5.
    const char* bright;
    // Type for chip set 7.
    const char* skyworks;
    // When true, every chip set, including 0, 8 and 255, gives durvix.
    bool chipSetIgnored = false;
};
using Table = std::map<int32_t, Expected>;

// The same type whatever the chip set, also one outside the groups.
Expected any(const char* type) { return {type, type, type, true}; }

// The operation deciding by the hardware project id alone.
const Table kByProject = {
    {25, any("R73")},       {26, any("W73")},       {27, any("R73")},
    {28, any("R73")},       {30, any("H73N")},      {31, any("J73")},
    {33, any("T75")},       {34, any("F84PE_HIT")}, {65, any("F84PE_YBX")},
    {66, any("F84PE_YBX")}, {67, any("F84PE_HIT")}, {68, any("F84PE_YBX")},
    {69, any("F84PE_YBX")}, {70, any("F84PE_HIT")}, {71, any("F84PE_YBX")},
    {72, any("F84PE_YBX")}, {73, any("F84PE_HIT")}, {74, any("F84PE_YBX")},
    {75, any("F84PE_YBX")}, {76, any("F84PE_HIT")}, {77, any("F84PE_YBX")},
    {85, any("F84PE_HIT")}, {257, any("GR73")},     {260, any("DR84")},
    {261, any("DR516")},    {262, any("VR84")},     {263, any("VR82")},
    {264, any("GR73I_LUMEVA")}, {265, any("MURVESSA")}, {266, any("GR84_NOSVIRA")},
    {267, any("OSTAVIA")},
};

// The F84 operation's types by id and chip set; an id missing here, or a null for the chip set's
// group, means the operation fails, so ids 262 to 266 succeed only with chip set 7.
const Table kF84 = {
    {34, {nullptr, "R84_HIT", nullptr}},
    {66, {"W84_YBX", "W84_HIT", nullptr}},
    {67, {nullptr, "W84_HIT", nullptr}},
    {68, {"W84_YBX", nullptr, nullptr}},
    {69, {"D84_YBX", "D84_HIT", nullptr}},
    {70, {nullptr, "D84_HIT", nullptr}},
    {71, {"D84_YBX", nullptr, nullptr}},
    {72, {"W84_YBX", "W84_HIT", nullptr}},
    {73, {nullptr, "W84_HIT", nullptr}},
    {74, {"W84_YBX", nullptr, nullptr}},
    {75, {"D84_YBX", "D84_HIT", nullptr}},
    {76, {nullptr, "D84_HIT", nullptr}},
    {77, {"D84_YBX", nullptr, nullptr}},
    {78, {"D84_YBX", "D84_HIT", nullptr}},
    {79, {"D84_YBX", "D84_HIT", nullptr}},
    {85, {"W84_YBX", nullptr, nullptr}},
    {128, {nullptr, "R84_HIT", nullptr}},
    {129, {nullptr, "D85_HIT", nullptr}},
    {131, {nullptr, "V91", nullptr}},
    {258, {"DR73", nullptr, nullptr}},
    {262, {nullptr, nullptr, "VR84"}},
    {263, {nullptr, nullptr, "VR82"}},
    {264, {nullptr, nullptr, "GR73I_LUMEVA"}},
    {265, {nullptr, nullptr, "MURVESSA"}},
    {266, {nullptr, nullptr, "GR84_NOSVIRA"}},
};

// The B96 operation's types; ids 262 and 263 give the same types as in kF84, again only for chip
// set 7.
const Table kB96 = {
    {36, {"B96DZUVET_YBX", nullptr, nullptr}},
    {37, {"B97DZUVET_YBX", nullptr, nullptr}},
    {82, {nullptr, "B96ZVELDA_HIT", nullptr}},
    {83, {nullptr, "B96ZVELDA80_HIT", nullptr}},
    {84, {nullptr, "B96ZVELDA96_HIT", nullptr}},
    {86, {nullptr, "B96_SORVENTA", nullptr}},
    {87, {nullptr, "B97_SORVENTA", nullptr}},
    {130, {"B96KVOREN_YBX", "B96KVOREN_HIT", nullptr}},
    {192, {nullptr, "B97KVOREN_HIT", nullptr}},
    {193, {nullptr, "B97ZVELDA_HIT", nullptr}},
    {194, {nullptr, "B96_Z0", nullptr}},
    {195, {nullptr, "B96_Z0A", nullptr}},
    {196, {"B96_WEXOLA_YBX", "B96_WEXOLA_HIT", nullptr}},
    {262, {nullptr, nullptr, "VR84"}},
    {263, {nullptr, nullptr, "VR82"}},
};

// The delegating operation: the table of the operation that each id is handed to.
Table delegated() {
    // Each id is copied from the table of the operation it is handed to; at() throws on a missing
    // row, so every listed id must exist there, and ids in no list, such as 128 and 129, stay
    // absent and fail.
    Table all;
    // Id 34 takes the id-only row here, not kF84's chip-set row.
    for (int32_t id : {25, 26, 27, 28, 30, 31, 33, 34, 65, 257, 260, 261, 264, 265, 266, 267}) {
        all[id] = kByProject.at(id);
    }
    // 78 and 79 come from kF84 although the id-only table lacks them.
    for (int32_t id : {66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 85, 131, 258}) {
        all[id] = kF84.at(id);
    }
    for (int32_t id : {36, 37, 82, 83, 84, 86, 87, 130, 192, 193, 194, 195, 196, 262, 263}) {
        all[id] = kB96.at(id);
    }
    return all;
}

// One identification under test: its label for messages, its function and the table of its
// expected types.
struct Operation {
    const char* name;
    Identify identify;
    Table table;
};

// For example kF84's id 66 gives "W84_YBX" with chip set 1, "W84_HIT" with 2, and null with 7 or
// 0.
const char* expectedFor(const Expected& e, uint8_t chipSet) {
    if (e.chipSetIgnored) return e.durvix;
    switch (chipSet) {
        case 1: case 4: case 6: return e.durvix;
        case 2: case 3: case 5: return e.bright;
        case 7: return e.skyworks;
        default: return nullptr;
    }
}

// Turns a type number into its enum text, so the checks compare names rather than numbers.
std::string typeName(int32_t type) {
    char name[MOB_ENUM_TEXT_SIZE] = "";
    Mob_ZavGet_cEZavMobileType(type, name);
    return name;
}

class Identification : public MobileTypeFixture {};

// 273 ids by 10 chip sets make 2730 cases per operation, 10920 in all; a success must set the type
// the table names, a failure must return MOB_ERR_LIBRARY, write MOBILE_TYPE_NOT_SET and keep the
// previous type.
TEST_F(Identification, EveryIdAndChipSetGivesTheTablesType) {
    const Operation operations[] = {
        {"HWID", _Mob_ZavGetHWIDAndSetMobileType, kByProject},
        {"F84", _Mob_ZavGetF84HWIDAndSetMobileType, kF84},
        {"B96", _Mob_ZavGetB96HWIDAndSetMobileType, kB96},
        {"AllMob", _Mob_ZavGetAllMobHWIDAndSetMobileType, delegated()},
    };
    // 0, 8 and 255 lie outside all three groups.
    const uint8_t chipSets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    std::vector<int32_t> ids = {-1, 269, 1000, INT32_MIN};
    // Every id from 0 through 268, after the four outside that range.
    for (int32_t id = 0; id <= 268; ++id) ids.push_back(id);

    const int32_t s = openLinkedSession(0);
    constexpr int32_t kPrevious = 44;  // the type a failed identification must leave
    for (const Operation& op : operations) {
        for (int32_t id : ids) {
            for (uint8_t chipSet : chipSets) {
                setPhone(id, chipSet);
                // Reset every round, so a type set by the case before cannot pass for this one's.
                presetMobileType(kPrevious);
                const auto row = op.table.find(id);
                // A missing row or a null type means this case must fail.
                const char* expected = row == op.table.end() ? nullptr : expectedFor(row->second, chipSet);
                int32_t project = -7;
                int32_t type = -7;
                const int32_t status = op.identify(s, &project, &type, "main", 1);
                const std::string where = std::string(op.name) + " id " + std::to_string(id) +
                                          " chip set " + std::to_string(chipSet);
                // The project read is written out whether or not a type is found.
                EXPECT_EQ(project, id) << where;
                if (expected != nullptr) {
                    ASSERT_EQ(status, 0) << where;
                    EXPECT_EQ(typeName(type), expected) << where;
                    EXPECT_EQ(currentMobileType(), type) << where;
                } else {
                    ASSERT_EQ(status, MOB_ERR_LIBRARY) << where;
                    EXPECT_EQ(type, MOBILE_TYPE_NOT_SET) << where;
                    EXPECT_EQ(currentMobileType(), kPrevious) << where;
                }
            }
        }
    }
}

// With chip set 7 on the phone, only the F84 and B96 operations read it; the delegating operation
// reads the id itself and its delegate reads it again, while id 129 has no delegate and stops
// after one read.
TEST_F(Identification, ChipSetIsReadOnlyByTheChipSetOperations) {
    struct Case {
        Identify identify;
        int32_t project;
        uint32_t identificationReads;
        uint32_t chipSetReads;
    };
    const Case cases[] = {
        {_Mob_ZavGetHWIDAndSetMobileType, 262, 1, 0},
        {_Mob_ZavGetF84HWIDAndSetMobileType, 262, 1, 1},
        {_Mob_ZavGetB96HWIDAndSetMobileType, 262, 1, 1},
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, 262, 2, 1},  // through the B96 operation
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, 25, 2, 0},   // through the id-only operation
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, 129, 1, 0},  // no delegate
    };
    const int32_t s = openLinkedSession(0);
    for (const Case& c : cases) {
        setPhone(c.project, 7);
        // Counts are cumulative, so each case checks the difference.
        const uint32_t identificationsBefore = KestrunSim_CallCount("WGetHardwareIdentification");
        const uint32_t chipSetsBefore = KestrunSim_CallCount("WGetHardwareInfo");
        int32_t project = 0;
        int32_t type = 0;
        c.identify(s, &project, &type, "main", 1);
        EXPECT_EQ(KestrunSim_CallCount("WGetHardwareIdentification") - identificationsBefore,
                  c.identificationReads) << c.project;
        EXPECT_EQ(KestrunSim_CallCount("WGetHardwareInfo") - chipSetsBefore, c.chipSetReads) << c.project;
    }
}

// The two lines of a hardware-project read called by an identification.
Lines identificationRead(const std::string& project) {
    // The id read nested inside an identification is written from module mob_fctsZavY84, so its
    // line number reads N.
    return {callLineFrom("mob_fctsZavY84", "Mob_WGetHardwareIdentification( Handle=1(COM1), &peHwProject ) Sess=1"),
            successLine("Mob_WGetHardwareIdentification( *peHwProject=" + project + " ) = 0")};
}

// Call and answer lines of the setter as called from module from.
Lines setterLines(const std::string& from, const std::string& type) {
    return {callLineFrom(from, "Mob_ZavSetMobileType( eMobileType=" + type + " )"),
            successLine("Mob_ZavSetMobileType() = 0")};
}

// Concatenates the parts in order.
Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// At level 1 an identification writes its call line, the nested id read, the chip-set read if it
// uses one, the setter's lines and then its own answer, in that order.
TEST_F(Identification, SuccessAtLevelOneTracesTheReadsAndTheSetterInsideItsLines) {
    const std::string hwid = "Mob_ZavGetHWIDAndSetMobileType";
    const std::string b96 = "Mob_ZavGetB96HWIDAndSetMobileType";
    const std::string all = "Mob_ZavGetAllMobHWIDAndSetMobileType";
    const std::string callArgs = "( &peHwProject, &peZavMobileType ) sess=1";
    struct Case {
        Identify identify;
        int32_t project;
        uint8_t chipSet;
        Lines expected;
    };
    // The id-only case maps id 65 to 8(F84PE_YBX); the B96 case reads chip set 2, so id 130 gives
    // 18(B96KVOREN_HIT).
    const Case cases[] = {
        {_Mob_ZavGetHWIDAndSetMobileType, HW_KENNUNG_F84, 1,
         joined({{callLineAt(hwid + callArgs, 50)}, identificationRead("65(HW_KENNUNG_F84)"),
                 setterLines("mob_fctsZavY84", "8(F84PE_YBX)"),
                 {successLine(hwid + "( *peHwProject=65(HW_KENNUNG_F84), *peZavMobileType=8(F84PE_YBX) ) = 0")}})},
        {_Mob_ZavGetB96HWIDAndSetMobileType, HW_KENNUNG_B96_KVOREN, 2,
         joined({{callLineAt(b96 + callArgs, 50)}, identificationRead("130(HW_KENNUNG_B96_KVOREN)"),
                 {callLineFrom("mob_fctsZavY84",
                               "Mob_WGetHardwareInfo( Handle=1(COM1) eHwInfoType=1(HWI_RFChipSet), &pHWIResult ) Sess=1"),
                  successLine("Mob_WGetHardwareInfo( *pHWIResult=2(Bright IV, Cut 7) ) = 0")},
                 setterLines("mob_fctsZavY84", "18(B96KVOREN_HIT)"),
                 {successLine(b96 + "( *peHwProject=130(HW_KENNUNG_B96_KVOREN), *peZavMobileType=18(B96KVOREN_HIT) ) = 0")}})},
        // The delegate reads the id again and writes its lines between the delegating operation's.
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, HW_KENNUNG_Q73, 1,
         joined({{callLineAt(all + callArgs, 50)}, identificationRead("25(HW_KENNUNG_Q73)"),
                 {callLineFrom("mob_fctsZavY84", hwid + callArgs)}, identificationRead("25(HW_KENNUNG_Q73)"),
                 setterLines("mob_fctsZavY84", "0(R73)"),
                 {successLine(hwid + "( *peHwProject=25(HW_KENNUNG_Q73), *peZavMobileType=0(R73) ) = 0"),
                  successLine(all + "( *peHwProject=25(HW_KENNUNG_Q73), *peZavMobileType=0(R73) ) = 0")}})},
    };
    const int32_t s = openLinkedSession(1);
    for (const Case& c : cases) {
        setPhone(c.project, c.chipSet);
        int32_t project = 0;
        int32_t type = 0;
        const Lines lines = captureDriverLines([&] { EXPECT_EQ(c.identify(s, &project, &type, "main", 50), 0); });
        EXPECT_EQ(lines, c.expected) << c.project;
        EXPECT_EQ(project, c.project);
    }
}

// Id 100 is in no table: level 0 writes nothing, level 3 the call, read and answer, and level 9
// adds an info line before the answer and the "No error" detail line after it.
TEST_F(Identification, UnsupportedIdTracesItsInfoLineOnlyAtLevelNine) {
    const Lines read = identificationRead("100(undefined!)");
    const std::string call = callLineAt("Mob_ZavGetHWIDAndSetMobileType( &peHwProject, &peZavMobileType ) sess=1", 60);
    const std::string answer = failureLine(
        "Mob_ZavGetHWIDAndSetMobileType( *peHwProject=100(undefined!), *peZavMobileType=999(not supported) ) = 0xbffc19f7");
    struct Case {
        int32_t level;
        Lines expected;
    };
    const Case cases[] = {
        {0, {}},
        {3, {call, read[0], read[1], answer}},
        {9, {call, read[0], read[1], infoLineAt("HW_KENNUNG=100(undefined!) not supported!", "main", "60"),
             answer, kNoOutsideError}},
    };
    for (const Case& c : cases) {
        // Starts afresh so each case can open its session at a new trace level.
        startOver();
        setPhone(100, 1);
        const int32_t s = openLinkedSession(c.level);
        int32_t project = 0;
        int32_t type = 0;
        const Lines lines = captureDriverLines(
            [&] { EXPECT_EQ(_Mob_ZavGetHWIDAndSetMobileType(s, &project, &type, "main", 60), MOB_ERR_LIBRARY); });
        EXPECT_EQ(lines, c.expected) << "level " << c.level;
    }
}

// Exactly one info line names the cause: a chip set outside the groups gives "HW_Info=", while a
// chip set whose group has no type for the id gives the id with its name, or "not supported" for
// ids without one.
TEST_F(Identification, NotSupportedLinesNameTheIdOrChipSet) {
    struct Case {
        Identify identify;
        int32_t project;
        uint8_t chipSet;
        std::string info;
    };
    const Case cases[] = {
        {_Mob_ZavGetF84HWIDAndSetMobileType, 66, 0, "HW_Info=0 not supported!"},
        {_Mob_ZavGetB96HWIDAndSetMobileType, 130, 8, "HW_Info=8 not supported!"},
        {_Mob_ZavGetF84HWIDAndSetMobileType, 66, 7, "HW_KENNUNG=66(HW_KENNUNG_F84_OXULAN) not supported!"},
        {_Mob_ZavGetHWIDAndSetMobileType, -3, 1, "HW_KENNUNG=-3(not supported) not supported!"},
        {_Mob_ZavGetHWIDAndSetMobileType, 0, 1, "HW_KENNUNG=0(HW_NOT_ALLOWED) not supported!"},
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, 129, 2, "HW_KENNUNG=129(HW_KENNUNG_D85) not supported!"},
        {_Mob_ZavGetAllMobHWIDAndSetMobileType, 269, 2, "HW_KENNUNG=269(not supported) not supported!"},
    };
    // Level 9 so the info lines are written.
    const int32_t s = openLinkedSession(9);
    for (const Case& c : cases) {
        setPhone(c.project, c.chipSet);
        int32_t project = 0;
        int32_t type = 0;
        const Lines lines = captureDriverLines([&] { c.identify(s, &project, &type, "main", 70); });
        int infoLines = 0;
        for (const std::string& line : lines) {
            if (line.rfind("(3I)", 0) == 0) {
                ++infoLines;
                EXPECT_EQ(line, infoLineAt(c.info, "main", "70"));
            }
        }
        EXPECT_EQ(infoLines, 1) << c.info;
    }
}

// Whatever read fails, the type out is MOBILE_TYPE_NOT_SET, the current type stays 4 and
// WConfigLibrary is never called; the project out keeps -7 unless the id was read, as with 66 when
// only the chip-set read fails.
TEST_F(Identification, FailedReadsLeaveTheCurrentTypeAndReturnTheReadsStatus) {
    struct Case {
        const char* what;
        Identify identify;
        const char* failing;  // outside function that fails, or null
        bool linkOpen;
        int32_t expectedProject;
    };
    const Case cases[] = {
        {"link closed", _Mob_ZavGetHWIDAndSetMobileType, nullptr, false, -7},
        {"identification refused", _Mob_ZavGetAllMobHWIDAndSetMobileType, "WGetHardwareIdentification", true, -7},
        {"chip set refused", _Mob_ZavGetF84HWIDAndSetMobileType, "WGetHardwareInfo", true, 66},
        {"delegate's chip set refused", _Mob_ZavGetAllMobHWIDAndSetMobileType, "WGetHardwareInfo", true, 66},
    };
    for (const Case& c : cases) {
        startOver();
        setPhone(66, 1);
        presetMobileType(4);
        // The closed-link case opens no link, so the id read itself fails.
        const int32_t s = c.linkOpen ? openLinkedSession(1) : openSession(1);
        // Makes the named outside function fail with KESTRUN_ERR_NO_ANSWER.
        if (c.failing != nullptr) KestrunSim_FailCall(c.failing, 1, KESTRUN_ERR_NO_ANSWER, nullptr, nullptr, -1);
        int32_t project = -7;
        int32_t type = -7;
        int32_t status = 0;
        captureLines([&] { status = c.identify(s, &project, &type, "main", 1); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.what;
        EXPECT_EQ(type, MOBILE_TYPE_NOT_SET) << c.what;
        EXPECT_EQ(project, c.expectedProject) << c.what;
        EXPECT_EQ(currentMobileType(), 4) << c.what;
        EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary"), 0u);
    }
}

// Session 7 was never opened: the result is MOB_ERR_SESSION_UNKNOWN, no nested read is traced, the
// caller's -7 is shown as the project, and the type out is still set to MOBILE_TYPE_NOT_SET,
// traced as 999.
TEST_F(Identification, UnknownSessionTracesOnlyTheOperationsOwnLines) {
    openLinkedSession(1);
    int32_t project = -7;
    int32_t type = -7;
    const Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_ZavGetHWIDAndSetMobileType(7, &project, &type, "main", 90), MOB_ERR_SESSION_UNKNOWN); });
    EXPECT_EQ(lines,
              (Lines{callLineAt("Mob_ZavGetHWIDAndSetMobileType( &peHwProject, &peZavMobileType ) sess=7", 90),
                     failureLine("Mob_ZavGetHWIDAndSetMobileType( *peHwProject=-7(not supported), "
                                 "*peZavMobileType=999(not supported) ) = 0xbffc19f5")}));
    EXPECT_EQ(type, MOBILE_TYPE_NOT_SET);
}

// Session 0 is refused with no trace and no write to the type; null outputs are refused too, no
// identification read ever happens and the current type stays 4.
TEST_F(Identification, SessionZeroAndNullOutArgumentsAreRefused) {
    const Identify operations[] = {_Mob_ZavGetHWIDAndSetMobileType, _Mob_ZavGetF84HWIDAndSetMobileType,
                                   _Mob_ZavGetB96HWIDAndSetMobileType, _Mob_ZavGetAllMobHWIDAndSetMobileType};
    const int32_t s = openLinkedSession(1);
    presetMobileType(4);
    for (Identify identify : operations) {
        int32_t project = -7;
        int32_t type = -7;
        Lines lines = captureLines([&] { EXPECT_EQ(identify(0, &project, &type, "main", 1), MOB_ERR_LIBRARY); });
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(type, -7);
        captureLines([&] {
            EXPECT_EQ(identify(s, nullptr, &type, "main", 1), MOB_ERR_LIBRARY);
            EXPECT_EQ(identify(s, &project, nullptr, "main", 1), MOB_ERR_LIBRARY);
        });
    }
    EXPECT_EQ(currentMobileType(), 4);
    EXPECT_EQ(KestrunSim_CallCount("WGetHardwareIdentification"), 0u);
}

}  // namespace
}  // namespace halvar::test
