// Contract rows of the DSP and co-processor operations. The DSP command is no export of the
// library and has its own tests (internal_tests/).

#include "contract/operation_contract.hpp"
#include "halvar_dsp.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "kestrun_modules.h"

#include <string>
#include <vector>

namespace halvar::test::contract {
namespace {

// The image's address as the answer line of _Mob_GetDSPProg shows it.
std::string shownImageAddress() {
    // The pointer is cut to 32 bits and then read as signed before it becomes text. An address
    // with its top bit set therefore shows as a negative decimal number.
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(DSP_VP0_Prog))));
}

// Rows for co-processor tests, DSP init, boot, image lookup, firmware version and factory mode.
// The boot row checks only the model's booted flag, not the call log.
std::vector<OpRow> dspRows() {
    return {
        {.name = "_Mob_WTestCoPro",
         .outside = "WTestCoPro",
         .call = [](int32_t s) {
             // Every out-parameter starts at 9, so failedAnswer shows 9 for each, with the names
             // the log gives that value.
             int32_t dsp1 = 9, dsp2 = 9, type = 9;
             uint8_t version = 9;
             return int64_t{_Mob_WTestCoPro(s, &dsp1, &dsp2, &type, &version, kFile, kLine)};
         },
         .callText = "Mob_WTestCoProHandle=1(COM1), &peDsp1Version, &peDsp2Version, &peCoproType, &pbCoProVer ) Sess=1",
         .answerText = "Mob_WTestCoPro( *peDsp1Version=1(DSP1_Fullrate_V2_4_or_newer__P0_mask), "
                       "*peDsp2Version=1(DSP2_Fullrate_V2_4_or_newer__P0_mask), *peCoproType=3(TI_enhanced_fullrate), "
                       "33 ) = 0",
         .failedAnswer = "Mob_WTestCoPro( *peDsp1Version=9(DSP1_EFR_VoiceMemo_V2_x__P7_mask), "
                         "*peDsp2Version=9(DSP2_EFR_VoiceMemo_V2_x__P7_mask), *peCoproType=9(undefined!), 9 ) = "
                         "0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WInitDSP",
         .outside = "WInitDSP",
         .call = [](int32_t s) { return int64_t{_Mob_WInitDSP(s, 0, 1, 0x1234, 5, 200, 100, -5, 7, kFile, kLine)}; },
         .callText = "Mob_WInitDSP( Handle=1(COM1), eDSPMode=0(RandomWithTSC), eIQSwitch=1(IQReverse), "
                     "wTrainingSequence=4660, bDummyBits=5, bIAmplitude=200, bQAmplitude=100, sIOffset=-5, "
                     "sQOffset=7 ) Sess=1",
         .answerText = "Mob_WInitDSP() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WInitDSP"), "WInitDSP(1, 0, 1, 4660, 5, 200, 100, -5, 7)"); }},
        {.name = "_Mob_WBootDSP",
         .outside = "WBootDSP",
         .call = [](int32_t s) { return int64_t{_Mob_WBootDSP(s, DSP_VP0_Len, DSP_VP0_Prog, kFile, kLine)}; },
         .callText = "Mob_WBootDSP( Handle=1(COM1), wProgLen=64, dWProgPtr ) Sess=1",
         .answerText = "Mob_WBootDSP() = 0",
         .verify = [] { EXPECT_TRUE(kestrun::phone().modules.dsp.booted); }},
        {.name = "_Mob_GetDSPProg",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // Starting from 7 and nullptr, only a real lookup can produce the expected length and
             // image pointer.
             uint16_t length = 7;
             const uint8_t* image = nullptr;
             const int32_t status = _Mob_GetDSPProg(0, &length, &image, kFile, kLine);
             // These checks run inside the call because length and image are local to it. The
             // pointer must be the same image that WBootDSP is given.
             EXPECT_EQ(image, DSP_VP0_Prog);
             EXPECT_EQ(length, DSP_VP0_Len);
             return int64_t{status};
         },
         .callText = "Mob_GetDSPProg( eWhichDSPProg=0(DSP_VP0), &pwProgLen, &pucWProgPtr )",
         .answerText = "Mob_GetDSPProg( *pwProgLen=64, pucWProgPtr=" + shownImageAddress() + ") = 0"},
        {.name = "_Mob_WReadDSPFirmwareVersion",
         .outside = "WReadDSPFirmwareVersion",
         .call = [](int32_t s) {
             // The preset 7 reappears in failedAnswer as 7(undefined!), so a failed read must
             // leave the version unchanged.
             uint16_t version = 7;
             return int64_t{_Mob_WReadDSPFirmwareVersion(s, &version, kFile, kLine)};
         },
         .callText = "Mob_WReadDSPFirmwareVersion( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WReadDSPFirmwareVersion( *pFirmWareVersion=2(SP_M31) ) = 0",
         .failedAnswer = "Mob_WReadDSPFirmwareVersion( *pFirmWareVersion=7(undefined!) ) = 0xbffc19f7"},
        {.name = "_Mob_WSetDSPFactoryMode",
         .outside = "WSetDSPFactoryMode",
         .call = [](int32_t s) { return int64_t{_Mob_WSetDSPFactoryMode(s, -1, kFile, kLine)}; },
         .callText = "Mob_WSetDSPFactoryMode( Handle=1(COM1),Mode=-1 ) Sess=1",
         .answerText = "Mob_WSetDSPFactoryMode( ) = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WSetDSPFactoryMode"), "WSetDSPFactoryMode(1, -1)"); }},
    };
}

}  // namespace
// Hands the DSP rows to HALVAR_CONTRACT_ROWS under the group name Dsp.
HALVAR_CONTRACT_ROWS(Dsp, dspRows());
}  // namespace halvar::test::contract
