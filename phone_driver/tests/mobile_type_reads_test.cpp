// Identity reads that pick the generic or the H73N read by the current mobile type.

#include "mobile_type_fixture.hpp"

#include <set>
#include <string>

namespace halvar::test {
namespace {

// Checks that the Y73 software-version read and the mobile-information read choose between the
// generic and the H73N library calls by the current mobile type, and checks what each traces.
// SetUp gives the simulated phone a known version, language group and product name. counts() takes
// a snapshot of the four read call counters, so tests compare deltas before and after. The version
// read takes the H73N call only for types 3, 4, 6 and 11. The information read takes the generic
// call only for types 0, 1 and 2. An unset type stops both reads before any library call.
class TypeDependentReads : public MobileTypeFixture {
protected:
    void SetUp() override {
        MobileTypeFixture::SetUp();
        kestrun::IdentityState& phone = kestrun::phone().identity;
        phone.swVersion = "41.02";
        phone.mobileSWVersion = 0x41;
        phone.languageGroup = "ASIA";
        phone.productName = "J73 TEST";
    }

    // The defaulted == lets a whole delta be checked in one EXPECT_EQ.
    struct Counts {
        uint32_t swVersion, h73nSwVersion, info, h73nInfo;
        bool operator==(const Counts&) const = default;
    };
    static Counts counts() {
        return {KestrunSim_CallCount("WReadSWVersion"), KestrunSim_CallCount("WReadH73NSWVersion"),
                KestrunSim_CallCount("WGetMobileInformation"), KestrunSim_CallCount("WGetH73NMobileInformation")};
    }
};

// Besides 0 to 45, the values -1, 999 and 1000 are tried, showing that out-of-range types still
// succeed and that only the unset value is refused.
TEST_F(TypeDependentReads, EachTypeReachesItsRead) {
    const std::set<int32_t> h73nFamily = {3, 4, 6, 11};
    const std::set<int32_t> genericInformation = {0, 1, 2};
    std::vector<int32_t> types = {-1, 999, 1000};
    for (int32_t t = 0; t <= 45; ++t) types.push_back(t);

    const int32_t s = openLinkedSession(0);
    for (int32_t type : types) {
        presetMobileType(type);
        char version[84] = "";
        MobileInfo info{};
        const Counts before = counts();
        const int32_t versionStatus = _Mob_ZavReadY73SWVersion(s, version, "main", 1);
        const int32_t infoStatus = _Mob_ZavGetY73MobileInformation(s, &info, "main", 2);
        const Counts after = counts();
        const Counts delta{after.swVersion - before.swVersion, after.h73nSwVersion - before.h73nSwVersion,
                           after.info - before.info, after.h73nInfo - before.h73nInfo};
        // The unset type fails both reads with no library call, and the version buffer stays
        // empty.
        if (type == MOBILE_TYPE_NOT_SET) {
            EXPECT_EQ(versionStatus, MOB_ERR_LIBRARY);
            EXPECT_EQ(infoStatus, MOB_ERR_LIBRARY);
            EXPECT_EQ(delta, (Counts{0, 0, 0, 0}));
            EXPECT_STREQ(version, "");
            continue;
        }
        const bool h73n = h73nFamily.count(type) != 0;
        const bool generic = genericInformation.count(type) != 0;
        EXPECT_EQ(versionStatus, 0) << type;
        EXPECT_EQ(infoStatus, 0) << type;
        // For example, type 4 gives {0,1,0,1}, type 0 gives {1,0,1,0}, and type 5 or 1000 gives
        // {1,0,0,1}: exactly one version call and one information call each time.
        EXPECT_EQ(delta, (Counts{h73n ? 0u : 1u, h73n ? 1u : 0u, generic ? 1u : 0u, generic ? 0u : 1u}))
            << "type " << type;
        EXPECT_STREQ(version, "41.02");
        EXPECT_EQ(info.bMobileSWVersion, 0x41);
    }
}

// At level 9 the getter's lines sit inside the operation's lines, and the getter's info line is
// attributed to mob_fctsZavY73 rather than to the caller.
TEST_F(TypeDependentReads, NotSetAtLevelNineTracesTheGetterInsideTheOperation) {
    const int32_t s = openLinkedSession(9);
    char version[84] = "";
    const Lines lines = captureDriverLines([&] { _Mob_ZavReadY73SWVersion(s, version, "main", 10); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_ZavReadY73SWVersion(...)", 10),
                            callLineFrom("mob_fctsZavY73", "Mob_ZavGetMobileType( &eMobileType )"),
                            infoLineAt("ZavMobileType is not set!", "mob_fctsZavY73", "N"),
                            failureLine("Mob_ZavGetMobileType( *eMobileType=999(not supported) ) = 0xbffc19f7"),
                            kNoOutsideError,
                            failureLine("Mob_ZavReadY73SWVersion(...) = 0xbffc19f7"),
                            kNoOutsideError}));
}

// Type 4 selects the H73N information call, and its success line prints the fields set in SetUp.
TEST_F(TypeDependentReads, SetTypeAtLevelNineTracesGetterAndRead) {
    const int32_t s = openLinkedSession(9);
    presetMobileType(4);
    MobileInfo info{};
    const Lines lines = captureDriverLines([&] { EXPECT_EQ(_Mob_ZavGetY73MobileInformation(s, &info, "main", 11), 0); });
    EXPECT_EQ(lines,
              (Lines{callLineAt("Mob_ZavGetY73MobileInformation(...)", 11),
                     callLineFrom("mob_fctsZavY73", "Mob_ZavGetMobileType( &eMobileType )"),
                     successLine("Mob_ZavGetMobileType( *eMobileType=4(J73) ) = 0"),
                     callLineFrom("mob_fctsZavY73", "Mob_WGetH73NMobileInformation( Handle=1(COM1), &psMobileInfo, ) Sess=1"),
                     successLine("Mob_WGetH73NMobileInformation( bMobileSWVersion=65, szLanguageGroup=\"ASIA\", "
                                 "szProductName=\"J73 TEST\" ) = 0"),
                     successLine("Mob_ZavGetY73MobileInformation(...) = 0")}));
}

// The read is made on the level-0 session while level 9 from the later session is still in force.
// Only the operation's call line and the getter's lines appear; the version read and the
// operation's success line are not traced.
TEST_F(TypeDependentReads, AnswerLineFollowsTheLevelOfTheReadsSession) {
    const int32_t quiet = openLinkedSession(0);
    openSession(9);  // leaves level 9 in force
    presetMobileType(0);
    char version[84] = "";
    const Lines lines = captureDriverLines([&] { _Mob_ZavReadY73SWVersion(quiet, version, "main", 12); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_ZavReadY73SWVersion(...)", 12),
                            callLineFrom("mob_fctsZavY73", "Mob_ZavGetMobileType( &eMobileType )"),
                            successLine("Mob_ZavGetMobileType( *eMobileType=0(R73) ) = 0")}));
}

// Type 5 sends the information read to H73N, which fails once and comes back as MOB_ERR_LIBRARY.
// An unknown session number returns MOB_ERR_SESSION_UNKNOWN and traces nothing.
TEST_F(TypeDependentReads, ReadFailuresComeBackUnchanged) {
    const int32_t s = openLinkedSession(1);
    presetMobileType(5);
    char version[84] = "";
    MobileInfo info{};
    KestrunSim_FailCall("WGetH73NMobileInformation", 1, KESTRUN_ERR_NO_ANSWER, nullptr, nullptr, -1);
    const Lines lines = captureDriverLines([&] {
        EXPECT_EQ(_Mob_ZavReadY73SWVersion(s + 1, version, "main", 13), MOB_ERR_SESSION_UNKNOWN);
        EXPECT_EQ(_Mob_ZavGetY73MobileInformation(s, &info, "main", 14), MOB_ERR_LIBRARY);
    });
    // Nothing of the unknown session; the failing read's own lines at level 1.
    EXPECT_EQ(lines, (Lines{callLineFrom("mob_fctsZavY73", "Mob_WGetH73NMobileInformation( Handle=1(COM1), &psMobileInfo, ) Sess=1"),
                            failureLine("Mob_WGetH73NMobileInformation( bMobileSWVersion=0, szLanguageGroup=\"\", "
                                        "szProductName=\"\" ) = 0xbffc19f7")}));
    // The unknown-session call never reached the generic version read that type 5 would otherwise
    // choose.
    EXPECT_EQ(KestrunSim_CallCount("WReadSWVersion"), 0u);
}

}  // namespace
}  // namespace halvar::test
