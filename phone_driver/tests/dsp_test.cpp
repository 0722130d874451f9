// DSP and co-processor operations: their quirks (what every exported operation shares is in
// contract/rows_dsp.cpp; the DSP command, which is not exported, in internal_tests/).

#include "driver_fixture.hpp"
#include "halvar_dsp.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "kestrun_modules.h"
#include "trace_line_forms.hpp"

#include <string>

namespace halvar::test {
namespace {

constexpr int32_t kLine = 50;

class DspOps : public DriverFixture {};

// The station's way to boot: the image that the phone's driver holds, handed on unchanged.
TEST_F(DspOps, TheImageFromGetDspProgBootsTheDsp) {
    const int32_t s = openLinkedSession(0);
    uint16_t length = 0;
    const uint8_t* image = nullptr;
    ASSERT_EQ(_Mob_GetDSPProg(0, &length, &image, kFile, kLine), 0);
    EXPECT_EQ(image, DSP_VP0_Prog);
    EXPECT_EQ(length, DSP_VP0_Len);
    ASSERT_EQ(_Mob_WBootDSP(s, length, image, kFile, kLine), 0);
    EXPECT_TRUE(kestrun::phone().modules.dsp.booted);
}

TEST_F(DspOps, AnImageThePhoneDoesNotKnowIsNotBooted) {
    const int32_t s = openLinkedSession(0);
    const uint8_t notAnImage[8] = {'K', 'D', 'S', 'P', 1, 0, 9, 0};
    EXPECT_EQ(_Mob_WBootDSP(s, 8, notAnImage, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(kestrun::lastCall("WBootDSP"), "WBootDSP(1, 8, [4B 44 53 50 01 00 09 00])");
    EXPECT_FALSE(kestrun::phone().modules.dsp.booted);
}

// Only DSP_VP0 (0) exists: any other selector, or a missing variable, fails and writes nothing.
TEST_F(DspOps, GetDspProgRefusesOtherProgramsAndLeavesTheVariables) {
    openLinkedSession(4);  // the level in force: 4, as the last lookup left it
    struct Case {
        int32_t which;
        const char* shown;
    };
    for (const Case c : {Case{1, "1(undefined!)"}, Case{-1, "-1(not supported)"}}) {
        uint16_t length = 7;
        const uint8_t* image = nullptr;
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = _Mob_GetDSPProg(c.which, &length, &image, kFile, kLine); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY);
        EXPECT_EQ(length, 7);
        EXPECT_EQ(image, nullptr);
        EXPECT_EQ(lines, (Lines{callLineAt(std::string("Mob_GetDSPProg( eWhichDSPProg=") + c.shown +
                                               ", &pwProgLen, &pucWProgPtr )",
                                           kLine),
                                failureLine("Mob_GetDSPProg( *pwProgLen=7, pucWProgPtr=0) = 0xbffc19f7"),
                                detailLine("No error", 0)}));
    }
    uint16_t length = 7;
    captureLines([&] { EXPECT_EQ(_Mob_GetDSPProg(0, &length, nullptr, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(length, 7);
}

TEST_F(DspOps, GetDspProgWorksBeforeAnySessionAndSilentlyAtLevelZero) {
    openSession(0);  // the level in force: 0
    forgetAllSessions();
    uint16_t length = 0;
    const uint8_t* image = nullptr;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_GetDSPProg(0, &length, &image, kFile, kLine), 0); });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(image, DSP_VP0_Prog);
}

TEST_F(DspOps, FirmwareVersionsOutsideTheTableShowTheirFallbackTexts) {
    const int32_t s = openLinkedSession(1);
    for (const auto& [version, shown] : {std::pair{7, "7(undefined!)"}, std::pair{9, "9(not supported)"}}) {
        kestrun::phone().modules.dsp.firmwareVersion = static_cast<uint16_t>(version);
        uint16_t read = 0;
        const Lines lines = captureLines([&] { _Mob_WReadDSPFirmwareVersion(s, &read, kFile, kLine); });
        EXPECT_EQ(lines.at(1), successLine(std::string("Mob_WReadDSPFirmwareVersion( *pFirmWareVersion=") + shown + " ) = 0"));
    }
}

// The co-processor test asserts its session and its four outputs: refused untraced, no call.
TEST_F(DspOps, TestCoProRefusesANullOutputBeforeTheLookup) {
    const int32_t s = openLinkedSession(9);
    int32_t v1 = 0, v2 = 0, type = 0;
    uint8_t version = 0;
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WTestCoPro(s, &v1, &v2, nullptr, &version, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WTestCoPro(s, &v1, &v2, &type, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WTestCoPro"), 0u);
}

}  // namespace
}  // namespace halvar::test
