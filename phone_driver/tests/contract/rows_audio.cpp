// Contract rows of the audio path operations.

#include "contract/operation_contract.hpp"
#include "halvar_audio.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

#include <vector>

namespace halvar::test::contract {
namespace {

// Builds the audio rows. Each row pairs an underscore entry point, called with the session plus
// kFile and kLine, with the texts that row expects. Where a row checks model state, prepare sets
// the opposite state first. For example, the stop row marks nfControl true, so its verify, which
// wants false, can only pass if the call cleared the flag.
std::vector<OpRow> audioRows() {
    return {
        {.name = "_Mob_WStartNFControl",
         .outside = "WStartNFControl",
         .call = [](int32_t s) { return int64_t{_Mob_WStartNFControl(s, kFile, kLine)}; },
         .callText = "Mob_WStartNFControl( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WStartNFControl() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_TRUE(kestrun::phone().modules.audio.nfControl); }},
        {.name = "_Mob_WStopNFControl",
         .outside = "WStopNFControl",
         .prepare = [] { kestrun::phone().modules.audio.nfControl = true; },
         .call = [](int32_t s) { return int64_t{_Mob_WStopNFControl(s, kFile, kLine)}; },
         .callText = "Mob_WStopNFControl( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WStopNFControl() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_FALSE(kestrun::phone().modules.audio.nfControl); }},
        {.name = "_Mob_WGetSpeechGroupInfo",
         .outside = "WGetSpeechGroupInfo",
         .call = [](int32_t s) {
             // The starting values "old" and 3 differ from the success texts ("SPG_EU_0231" and
             // 1). They are exactly what failedAnswer shows, so the two texts tell a call that
             // filled both outputs apart from one that left them untouched.
             char group[HALVAR_SPEECH_GROUP_SIZE] = "old";
             int32_t location = 3;
             return int64_t{_Mob_WGetSpeechGroupInfo(s, group, &location, kFile, kLine)};
         },
         .callText = "Mob_WGetSpeechGroupInfo( Handle=1(COM1), &szSpeechGrp, &bootInfo ) Sess=1",
         .answerText = "Mob_WGetSpeechGroupInfo( szSpeechGrp=\"SPG_EU_0231\", *bootInfo=1(eFlash) ) = 0",
         .failedAnswer =
             "Mob_WGetSpeechGroupInfo( szSpeechGrp=\"old\", *bootInfo=3(undefined!) ) = 0xbffc19f7"},
        {.name = "_Mob_WAudiMeasurement",
         .outside = "WAudiMeasurement",
         .call = [](int32_t s) { return int64_t{_Mob_WAudiMeasurement(s, 2, 1, 16384, 8192, kFile, kLine)}; },
         .callText = "Mob_WAudiMeasurement( Handle=1(COM1), eVolume=2(Volume2), enfType=1(NFIntern), "
                     "wScaleAudi=16384, wScaleAudo=8192 ) Sess=1",
         .answerText = "Mob_WAudiMeasurement() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WAudiMeasurement"), "WAudiMeasurement(1, 2, 1, 16384, 8192)"); }},
        {.name = "_Mob_WAudoMeasurement",
         .outside = "WAudoMeasurement",
         .call = [](int32_t s) { return int64_t{_Mob_WAudoMeasurement(s, 1, 2, 7, 16384, 8192, kFile, kLine)}; },
         .callText = "Mob_WAudoMeasurement( Handle=1(COM1), eFreq=1(Freq1000), eVolume=2(Volume2), "
                     "enfType=7(NFMicExtSpeakInt), wScaleAudi=16384, wScaleAudo=8192 ) Sess=1",
         .answerText = "Mob_WAudoMeasurement() = 0",
         .verify = [] {
             // The recorded call must carry the handle 1 first. Then come the five passed values
             // 1, 2, 7, 16384, 8192 in the order given, which is the order of eFreq, eVolume,
             // enfType, wScaleAudi and wScaleAudo in callText.
             EXPECT_EQ(kestrun::lastCall("WAudoMeasurement"), "WAudoMeasurement(1, 1, 2, 7, 16384, 8192)");
         }},
        {.name = "_Mob_WAudioMeasurement",
         .outside = "WAudioMeasurement",
         .call = [](int32_t s) {
             // Two zeroed buffers of 16 int16_t values each, passed as ToneArray and MicroArray;
             // verify never looks at their contents.
             int16_t tone[16] = {};
             int16_t micro[16] = {};
             // The arguments after the session run as callText lists them: 10 frames, exponent 2,
             // the two buffers, RevLevel 0, QFormat 0, enfType 1, eVolume 2, then both scales at
             // 16384.
             return int64_t{_Mob_WAudioMeasurement(s, 10, 2, tone, micro, 0, 0, 1, 2, 16384, 16384, kFile, kLine)};
         },
         .callText = "Mob_WAudioMeasurement( Handle=1(COM1), NoOfFrames=10, AverageExponent=2, &ToneArray, "
                     "&MicroArray, RevLevel=0, QFormat=0(Q14), enfType=1(NFIntern), eVolume=2(Volume2), "
                     "wScaleAudi=16384, wScaleAudo=16384 ) Sess=1",
         .answerText = "Mob_WAudioMeasurement() = 0",
         // The audio path goes before the volume; both buffers were handed on.
         .verify = [] {
             // The whole recorded string is compared, so any change in argument order or number
             // formatting of the recorded call makes this row fail.
             EXPECT_EQ(kestrun::lastCall("WAudioMeasurement"),
                       "WAudioMeasurement(1, 10, 2, 1, 1, 0, 0, 1, 2, 16384, 16384)");
         }},
        {.name = "_Mob_WGetAudioTevkarShadow",
         .outside = "WGetAudioTevkarShadow",
         .call = [](int32_t s) {
             // 7 is the value failedAnswer expects back, against 291 on success, so an output the
             // call never wrote shows up in the text.
             uint16_t word = 7;
             return int64_t{_Mob_WGetAudioTevkarShadow(s, &word, kFile, kLine)};
         },
         .callText = "Mob_WGetAudiTevkarShadow( Handle=1(COM1), &wTevkarShadow ) Sess=1",
         .answerText = "Mob_WGetAudioTevkarShadow( *wTevkarShadow=291 ) = 0",
         .failedAnswer = "Mob_WGetAudioTevkarShadow( *wTevkarShadow=7 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetAudioBrannoxShadow",
         .outside = "WGetAudioBrannoxShadow",
         .call = [](int32_t s) {
             // Two words that failedAnswer shows unchanged as 0x1 and 0x2. On success answerText
             // expects 0x1234 and 0x56, both printed in hex.
             uint16_t words[2] = {1, 2};
             return int64_t{_Mob_WGetAudioBrannoxShadow(s, words, kFile, kLine)};
         },
         .callText = "Mob_WGetAudioBrannoxShadow( Handle=1(COM1), &wBrannoxShadow ) Sess=1",
         .answerText = "Mob_WGetAudioBrannoxShadow( *wBrannoxShadow=0x1234, 0x56  ) = 0",
         .failedAnswer = "Mob_WGetAudioBrannoxShadow( *wBrannoxShadow=0x1, 0x2  ) = 0xbffc19f7"},
        {.name = "_Mob_WGetAudioDACShadow",
         .outside = "WGetAudioDACShadow",
         .call = [](int32_t s) {
             // Same two-word layout as the row above; on success the first word is expected as
             // 0x800 and the second as a plain 0.
             uint16_t words[2] = {1, 2};
             return int64_t{_Mob_WGetAudioDACShadow(s, words, kFile, kLine)};
         },
         .callText = "Mob_WGetAudioDACShadow( Handle=1(COM1), &wDACShadow ) Sess=1",
         .answerText = "Mob_WGetAudioDACShadoww( *wDACShadow=0x800, 0  ) = 0",
         .failedAnswer = "Mob_WGetAudioDACShadoww( *wDACShadow=0x1, 0x2  ) = 0xbffc19f7"},
        {.name = "_Mob_WSetAudioLoop",
         .outside = "WSetAudioLoop",
         .call = [](int32_t s) { return int64_t{_Mob_WSetAudioLoop(s, 0x8000, 100, 1, kFile, kLine)}; },
         .callText = "Mob_WSetAudioLoop( Handle=1(COM1), wScaleIn=32768, wScaleOut=100, mode=1 ) Sess=1",
         .answerText = "Mob_WSetAudioLoop( ) = 0",
         .verify = [] {
             // The 0x8000 passed in the call is 32768 in decimal, the form used by both callText
             // and the recorded call.
             EXPECT_EQ(kestrun::lastCall("WSetAudioLoop"), "WSetAudioLoop(1, 32768, 100, 1)");
             // Besides recording its arguments, the call must leave the model with loopActive set.
             EXPECT_TRUE(kestrun::phone().modules.audio.loopActive);
         }},
    };
}

}  // namespace
// Hands the list built by audioRows to the contract macro under the group name Audio.
HALVAR_CONTRACT_ROWS(Audio, audioRows());
}  // namespace halvar::test::contract
