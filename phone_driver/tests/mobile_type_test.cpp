// The current mobile type: what the getters hand back for each kind of value, and at which
// trace levels the setter and getters write their lines.

#include "mobile_type_fixture.hpp"

#include <cstring>
#include <string>

namespace halvar::test {
namespace {

// Checks the getter of the current mobile type and its string form for each kind of stored value,
// the setter's unconditional success, and the trace levels at which each of them writes lines.
// Values outside the named range still come back with status 0 and the name "not supported"; only
// the unset value fails, with MOB_ERR_LIBRARY. The setter traces from level 1 and the getters only
// from level 9. The stored type survives closing a session and opening a new link.
class CurrentMobileType : public MobileTypeFixture {};

TEST_F(CurrentMobileType, GettersAnswerEveryKindOfValue) {
    struct Case {
        int32_t set;
        int32_t status;
        const char* name;
    };
    // 43 and 44 have names, while 45, negatives and 1000 do not. The unset value fails yet is
    // still returned as its own number.
    const Case cases[] = {
        {MOBILE_TYPE_NOT_SET, MOB_ERR_LIBRARY, "not supported"},
        {0, 0, "R73"},
        {4, 0, "J73"},
        {43, 0, "OSTAVIA"},
        {44, 0, "undefined!"},
        {45, 0, "not supported"},
        {-1, 0, "not supported"},
        {1000, 0, "not supported"},
    };
    for (const Case& c : cases) {
        presetMobileType(c.set);
        int32_t type = -5;
        char name[MOB_ENUM_TEXT_SIZE];
        // Prefilling with x shows that every case, including the failing one, writes a terminated
        // name.
        std::memset(name, 'x', sizeof name);
        int32_t typeStatus = -1;
        int32_t nameStatus = -1;
        captureLines([&] {
            typeStatus = _Mob_ZavGetMobileType(&type, "main", 7);
            nameStatus = _Mob_ZavGetMobileTypeString(name, "main", 8);
        });
        EXPECT_EQ(typeStatus, c.status) << c.set;
        // The out-argument equals the stored value in every case, so the getter writes it even
        // when it fails.
        EXPECT_EQ(type, c.set);
        EXPECT_EQ(nameStatus, c.status) << c.set;
        EXPECT_STREQ(name, c.name);
    }
}

// Type 8 is stored without any check against the name table, and the refused null calls leave it
// unchanged.
TEST_F(CurrentMobileType, SetterAlwaysSucceedsAndNullOutArgumentsAreRefused) {
    int32_t status = -1;
    captureLines([&] { status = _Mob_ZavSetMobileType(8, "main", 1); });
    EXPECT_EQ(status, 0);
    captureLines([&] {
        EXPECT_EQ(_Mob_ZavGetMobileType(nullptr, "main", 2), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_ZavGetMobileTypeString(nullptr, "main", 3), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(currentMobileType(), 8);
}

// At level 9 the unset type traces, for each getter, an info line with the caller's module and
// line, then a failure line and kNoOutsideError.
TEST_F(CurrentMobileType, NotSetAtLevelNineTracesInfoErrorAndDetail) {
    openSession(9);
    int32_t type = 0;
    char name[MOB_ENUM_TEXT_SIZE] = "";
    const Lines lines = captureLines([&] {
        _Mob_ZavGetMobileType(&type, "main", 30);
        _Mob_ZavGetMobileTypeString(name, "main", 31);
    });
    EXPECT_EQ(lines,
              (Lines{callLineAt("Mob_ZavGetMobileType( &eMobileType )", 30),
                     infoLineAt("ZavMobileType is not set!", "main", "30"),
                     failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"),
                     kNoOutsideError,
                     callLineAt("Mob_ZavGetMobileTypeString( &cMobileTypeString )", 31),
                     infoLineAt("ZavMobileType is not set!", "main", "31"),
                     failureLine("Mob_ZavGetMobileTypeString( *cMobileTypeString=(not supported) ) = 0xbffc19f7"),
                     kNoOutsideError}));
}

TEST_F(CurrentMobileType, SetterTracesFromLevelOneGettersOnlyAtLevelNine) {
    const Lines setter = {callLineAt("Mob_ZavSetMobileType( eMobileType=45(not supported) )", 40),
                          successLine("Mob_ZavSetMobileType() = 0")};
    const Lines getters = {callLineAt("Mob_ZavGetMobileType( &eMobileType )", 41),
                           successLine("Mob_ZavGetMobileType( *eMobileType=45(not supported) ) = 0"),
                           callLineAt("Mob_ZavGetMobileTypeString( &cMobileTypeString )", 42),
                           successLine("Mob_ZavGetMobileTypeString( *cMobileTypeString=(not supported) ) = 0")};
    Lines all = setter;
    all.insert(all.end(), getters.begin(), getters.end());
    struct Case {
        int32_t level;
        Lines expected;
    };
    // Levels 1 and 8 show only the setter, and level 9 adds both getters. forgetAllSessions
    // between cases makes each case's opened level the one in force.
    const Case cases[] = {{0, {}}, {1, setter}, {8, setter}, {9, all}};
    for (const Case& c : cases) {
        openSession(c.level);
        int32_t type = 0;
        char name[MOB_ENUM_TEXT_SIZE] = "";
        const Lines lines = captureLines([&] {
            _Mob_ZavSetMobileType(45, "main", 40);
            _Mob_ZavGetMobileType(&type, "main", 41);
            _Mob_ZavGetMobileTypeString(name, "main", 42);
        });
        EXPECT_EQ(lines, c.expected) << "level " << c.level;
        forgetAllSessions();
    }
}

// Closing the first session and linking again leave the stored type 22 in place.
TEST_F(CurrentMobileType, OutlivesSessionsAndLinks) {
    const int32_t first = openLinkedSession(1);
    presetMobileType(22);
    captureLines([&] { _Mob_close(first, "main", 1); });
    openLinkedSession(1);
    EXPECT_EQ(currentMobileType(), 22);
}

}  // namespace
}  // namespace halvar::test
