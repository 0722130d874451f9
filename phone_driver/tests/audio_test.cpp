// Audio path operations: their quirks (what every operation shares is in
// contract/rows_audio.cpp).

#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "halvar_audio.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <string>
#include <vector>

namespace halvar::test {
namespace {

// Every operation here is called with this caller line, and callLineAt expects it back in the call
// line.
constexpr int32_t kLine = 40;

class AudioOps : public DriverFixture {};

// Values outside the enumerations' tables are shown with their fallback texts and reach the
// phone unchanged; the phone's refusal is the only failure.
TEST_F(AudioOps, EnumerationValuesShowTheirTextsAndPassUnchanged) {
    // The field shown holds the exact enumeration texts expected between the handle and the scale
    // arguments of the call line.
    struct Case {
        int32_t volume;
        int32_t nfType;
        const char* shown;
        int32_t status;
    };
    // Only volume 4 with NF type 6 succeeds. The case {9, 1} shows "not supported" yet still
    // reaches the phone as 9, while 5 and 3 fall back to "undefined!".
    const Case cases[] = {
        {5, 1, "eVolume=5(undefined!), enfType=1(NFIntern)", MOB_ERR_LIBRARY},
        {9, 1, "eVolume=9(not supported), enfType=1(NFIntern)", MOB_ERR_LIBRARY},
        {0, 3, "eVolume=0(Volume0), enfType=3(undefined!)", MOB_ERR_LIBRARY},
        {4, 6, "eVolume=4(Volume4), enfType=6(NFMicIntSpeakExt)", 0},
        {1, -1, "eVolume=1(Volume1), enfType=-1(not supported)", MOB_ERR_LIBRARY},
    };
    // The expected call line below assumes this session traces as Handle=1(COM1) and Sess=1.
    const int32_t s = openLinkedSession(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Starting at -1 keeps a status that was never set from matching either 0 or
        // MOB_ERR_LIBRARY.
        int32_t status = -1;
        // The scale 0x8000 is traced as 32768 in both the call line and the logged call, so it is
        // not shown as a negative number.
        const Lines lines = captureLines([&] { status = _Mob_WAudiMeasurement(s, c.volume, c.nfType, 1, 0x8000, kFile, kLine); });
        EXPECT_EQ(status, c.status);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], callLineAt(std::string("Mob_WAudiMeasurement( Handle=1(COM1), ") + c.shown +
                                           ", wScaleAudi=1, wScaleAudo=32768 ) Sess=1",
                                       kLine));
        // The logged call carries the raw numbers even when the trace showed them as undefined.
        EXPECT_EQ(kestrun::lastCall("WAudiMeasurement"),
                  "WAudiMeasurement(1, " + std::to_string(c.volume) + ", " + std::to_string(c.nfType) + ", 1, 32768)");
    }
}

// After a failure the speech group may hold no terminator: the answer shows at most the
// buffer's room less one, and reads no further.
TEST_F(AudioOps, AnUnterminatedSpeechGroupIsShownWithinItsRoom) {
    const int32_t s = openLinkedSession(1);
    // The group is filled to its full size with 'A' and no terminator, leaving the answer line
    // nothing to stop at inside the buffer.
    const std::string full(HALVAR_SPEECH_GROUP_SIZE, 'A');
    GuardedBytes group(full.data(), full.size());
    int32_t location = 2;
    // The simulated WGetSpeechGroupInfo is made to fail, so the buffer keeps its unterminated
    // contents.
    ASSERT_EQ(KestrunSim_FailCall("WGetSpeechGroupInfo", 1, 0x155, nullptr, "refused", -1), 0);
    const Lines lines = captureLines([&] { _Mob_WGetSpeechGroupInfo(s, group.data(), &location, kFile, kLine); });
    // There are two lines: the call line and the failure answer line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], failureLine("Mob_WGetSpeechGroupInfo( szSpeechGrp=\"" + std::string(HALVAR_SPEECH_GROUP_SIZE - 1, 'A') +
                                    "\", *bootInfo=2(eNoSpeechGrp) ) = 0xbffc19f7"));
}

TEST_F(AudioOps, TheLongestSpeechGroupFitsItsRoom) {
    const int32_t s = openLinkedSession(1);
    // The phone holds 200 characters, and the test expects only the buffer's room less one of them
    // to be copied.
    kestrun::phone().modules.audio.speechGroup = std::string(200, 'S');
    // The buffer is pre-filled with 'x', so any byte left unwritten would show up in the
    // comparison.
    GuardedBytes group(std::string(HALVAR_SPEECH_GROUP_SIZE, 'x').data(), HALVAR_SPEECH_GROUP_SIZE);
    int32_t location = 0;
    captureLines([&] { EXPECT_EQ(_Mob_WGetSpeechGroupInfo(s, group.data(), &location, kFile, kLine), 0); });
    // std::string stops at the first terminator, so this checks that exactly
    // HALVAR_SPEECH_GROUP_SIZE - 1 'S' characters were written and then terminated.
    EXPECT_EQ(std::string(group.data()), std::string(HALVAR_SPEECH_GROUP_SIZE - 1, 'S'));
}

// Shadow words print unsigned; the two-word registers in the alternate hexadecimal form, in
// which 0 has no 0x.
TEST_F(AudioOps, ShadowRegistersPrintUnsignedAndZeroWithoutPrefix) {
    const int32_t s = openLinkedSession(1);
    // 0xFFFF must print as 65535, not -1.
    kestrun::phone().modules.audio.tevkarShadow = 0xFFFF;
    // A zero first word and 0xABCD test both sides of the alternate form: "0" is printed bare, and
    // 0xABCD prints as 0xabcd.
    kestrun::phone().modules.audio.dacShadow = {0, 0xABCD};
    uint16_t word = 0;
    uint16_t words[2] = {};
    Lines lines = captureLines([&] { _Mob_WGetAudioTevkarShadow(s, &word, kFile, kLine); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetAudioTevkarShadow( *wTevkarShadow=65535 ) = 0"));
    lines = captureLines([&] { _Mob_WGetAudioDACShadow(s, words, kFile, kLine); });
    // The doubled "w" and the two spaces before the parenthesis are part of the expected answer
    // text and must match exactly.
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetAudioDACShadoww( *wDACShadow=0, 0xabcd  ) = 0"));
}

// A null output the phone would write is refused like a closed link, and traced as zeros.
TEST_F(AudioOps, NullOutputsAreRefusedWithoutCall) {
    const int32_t s = openLinkedSession(1);
    KestrunSim_ClearCallLog();
    // The empty group is why the answer shows szSpeechGrp="".
    char group[HALVAR_SPEECH_GROUP_SIZE] = "";
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetSpeechGroupInfo(s, group, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WGetAudioTevkarShadow(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WGetAudioBrannoxShadow(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    });
    // Each operation writes a call line and then an answer line, so the answers sit at indexes 1,
    // 3 and 5. The null location is traced as 0(eCode).
    EXPECT_EQ(lines.at(1), failureLine("Mob_WGetSpeechGroupInfo( szSpeechGrp=\"\", *bootInfo=0(eCode) ) = 0xbffc19f7"));
    EXPECT_EQ(lines.at(3), failureLine("Mob_WGetAudioTevkarShadow( *wTevkarShadow=0 ) = 0xbffc19f7"));
    EXPECT_EQ(lines.at(5), failureLine("Mob_WGetAudioBrannoxShadow( *wBrannoxShadow=0, 0  ) = 0xbffc19f7"));
    // An empty call log shows that none of the three refused operations reached the phone.
    EXPECT_EQ(kestrun::loggedCalls().size(), 0u);
}

TEST_F(AudioOps, NfControlIsTakenInAnyOrderAndEveryCallReachesThePhone) {
    // Even with this argument, the logged calls below carry handle 1.
    const int32_t s = openLinkedSession(0);
    KestrunSim_ClearCallLog();
    // A stop with no start before it still succeeds and is passed on.
    EXPECT_EQ(_Mob_WStopNFControl(s, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WStartNFControl(s, kFile, kLine), 0);
    // A second start is not merged into the first one; it is logged again.
    EXPECT_EQ(_Mob_WStartNFControl(s, kFile, kLine), 0);
    EXPECT_EQ(kestrun::loggedCalls(), (std::vector<std::string>{"WStopNFControl(1)", "WStartNFControl(1)", "WStartNFControl(1)"}));
    // After stop, start and start, the phone ends with NF control on.
    EXPECT_TRUE(kestrun::phone().modules.audio.nfControl);
}

}  // namespace
}  // namespace halvar::test
