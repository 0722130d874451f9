// The phone's DSP and co-processor: co-processor test, DSP initialisation, commands, boot,
// the program image that Kestrun holds, firmware version and factory mode.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/dsp_command.hpp"
#include "halvar_dsp.h"
#include "kestrun_modules.h"

using namespace halvar;

namespace {

// The number of command words that a command dump shows, whatever the command's length.
constexpr uint32_t kCommandDumpWords = 32;
// If Kestrun's command block size ever differs from 32 words, the build stops here instead of the
// dump showing a different length from the block.
static_assert(kCommandDumpWords == KESTRUN_DSP_COMMAND_WORDS);

// An address as the answer line of the program image shows it: a signed decimal number of
// its low 32 bits.
int32_t shownAddress(const uint8_t* address) {
    // The pointer goes through uintptr_t to uint32_t, keeping its low 32 bits, which are then read
    // as signed. For example, 0x80001000 is shown as -2147479552.
    return static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address)));
}

}  // namespace

// Reads the two DSP versions, the co-processor type and its version byte. The session and all four
// output pointers are in the check list.
extern "C" int32_t _Mob_WTestCoPro(int32_t instrSession, int32_t* peDsp1Version,
                                   int32_t* peDsp2Version, int32_t* peCoproType, uint8_t* pbCoProVer,
                                   const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"},
                 {peDsp1Version != nullptr, "peDsp1Version != NULL"},
                 {peDsp2Version != nullptr, "peDsp2Version != NULL"},
                 {peCoproType != nullptr, "peCoproType != NULL"},
                 {pbCoProVer != nullptr, "pbCoProVer != NULL"}});
    // "Mob_WTestCoProHandle=" (no "( "): the call line's own text, kept.
    OP_CALL_LINE(op,
                 "Mob_WTestCoProHandle=%d(COM%d), &peDsp1Version, &peDsp2Version, &peCoproType, "
                 "&pbCoProVer ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // A single outside call fills all four outputs.
    op.run([&](int32_t handle) {
        return WTestCoPro(handle, peDsp1Version, peDsp2Version, peCoproType, pbCoProVer);
    });
    // The three enum outputs are shown with their names; the version byte is shown only as a
    // decimal number.
    OP_ANSWER_LINE(op,
                   "Mob_WTestCoPro( *peDsp1Version=%d(%s), *peDsp2Version=%d(%s), "
                   "*peCoproType=%d(%s), %d ) = %#0x",
                   valueAt(peDsp1Version), Get_cEDSP1Version_m(valueAt(peDsp1Version)),
                   valueAt(peDsp2Version), Get_cEDSP2Version_m(valueAt(peDsp2Version)),
                   valueAt(peCoproType), Get_cECoProType_m(valueAt(peCoproType)), valueAt(pbCoProVer),
                   op.status());
    return op.status();
}

// All nine DSP settings pass unchanged to WInitDSP. Only the mode and the IQ switch are shown with
// names in the call line.
extern "C" int32_t _Mob_WInitDSP(int32_t instrSession, int32_t eDSPMode, int32_t eIQSwitch,
                                 uint16_t wTrainingSequence, uint8_t bDummyBits, uint8_t bIAmplitude,
                                 uint8_t bQAmplitude, int16_t sIOffset, int16_t sQOffset,
                                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op,
                 "Mob_WInitDSP( Handle=%d(COM%d), eDSPMode=%d(%s), eIQSwitch=%d(%s), "
                 "wTrainingSequence=%d, bDummyBits=%d, bIAmplitude=%d, bQAmplitude=%d, sIOffset=%d, "
                 "sQOffset=%d ) Sess=%d",
                 op.handle(), op.com(), eDSPMode, Get_cEDSPMode_m(eDSPMode), eIQSwitch,
                 Get_cEIQState(eIQSwitch), wTrainingSequence, bDummyBits, bIAmplitude, bQAmplitude,
                 sIOffset, sQOffset, instrSession);
    op.run([&](int32_t handle) {
        return WInitDSP(handle, eDSPMode, eIQSwitch, wTrainingSequence, bDummyBits, bIAmplitude,
                        bQAmplitude, sIOffset, sQOffset);
    });
    OP_ANSWER_LINE(op, "Mob_WInitDSP() = %#0x", op.status());
    return op.status();
}

// A library function, not exported: station programs outside the library do not reach it.
extern "C" int32_t _Mob_WCommandDSP(int32_t instrSession, uint16_t wCmdLength, const uint16_t* pwCmd,
                                    const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WCommandDSP( Handle=%d(COM%d),wCmdLength=%d, &pwCmd ) Sess=%d", op.handle(),
                 op.com(), wCmdLength, instrSession);
    // The dump shows a command block's 32 words, whatever the length says.
    if (pwCmd != nullptr) op.dump(kCommandDumpWords, pwCmd, "pwCmd");
    // The dump above is guarded by its own null test because it runs before this require would
    // flag a null pwCmd.
    op.require(pwCmd != nullptr);
    // wCmdLength goes to the outside call as given; it is not compared with the 32 words that the
    // dump shows.
    op.run([&](int32_t handle) { return WCommandDSP(handle, wCmdLength, pwCmd); });
    OP_ANSWER_LINE(op, "Mob_WCommandDSP() = %#0x", op.status());
    return op.status();
}

// Boots the DSP from a program image of wProgLen bytes. There is no check list; only the image
// pointer goes through require, after the call line.
extern "C" int32_t _Mob_WBootDSP(int32_t instrSession, uint16_t wProgLen, const uint8_t* dWProgPtr,
                                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WBootDSP( Handle=%d(COM%d), wProgLen=%d, dWProgPtr ) Sess=%d", op.handle(),
                 op.com(), wProgLen, instrSession);
    op.require(dWProgPtr != nullptr);
    op.run([&](int32_t handle) { return WBootDSP(handle, wProgLen, dWProgPtr); });
    OP_ANSWER_LINE(op, "Mob_WBootDSP() = %#0x", op.status());
    return op.status();
}

// Hands out the program image held by Kestrun without any session. The image's address and length
// are written through the two output pointers.
extern "C" int32_t _Mob_GetDSPProg(int32_t eWhichDSPProg, uint16_t* pwProgLen,
                                   const uint8_t** pucWProgPtr, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    constexpr int32_t kDspVp0 = 0;
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_GetDSPProg( eWhichDSPProg=%d(%s), &pwProgLen, &pucWProgPtr )", eWhichDSPProg,
                 Get_cEWhichDSPProg(eWhichDSPProg));
    // Only selector 0 with both outputs present gives a result. Any other selector, such as 1, or
    // a null output sets MOB_ERR_LIBRARY and leaves the outputs unwritten.
    if (eWhichDSPProg == kDspVp0 && pwProgLen != nullptr && pucWProgPtr != nullptr) {
        *pucWProgPtr = DSP_VP0_Prog;
        *pwProgLen = DSP_VP0_Len;
    } else {
        op.setStatus(MOB_ERR_LIBRARY);
    }
    // The image address is shown through shownAddress, as the signed decimal number of its low 32
    // bits.
    OP_ANSWER_LINE(op, "Mob_GetDSPProg( *pwProgLen=%d, pucWProgPtr=%d) = %#0x", valueAt(pwProgLen),
                   shownAddress(valueAt(pucWProgPtr)), op.status());
    return op.status();
}

// Reads the DSP firmware version as a 16-bit number. The answer line also names it with
// Get_cFirmWareVersion.
extern "C" int32_t _Mob_WReadDSPFirmwareVersion(int32_t instrSession, uint16_t* pFirmWareVersion,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WReadDSPFirmwareVersion( Handle=%d(COM%d) ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    op.require(pFirmWareVersion != nullptr);
    op.run([&](int32_t handle) { return WReadDSPFirmwareVersion(handle, pFirmWareVersion); });
    OP_ANSWER_LINE(op, "Mob_WReadDSPFirmwareVersion( *pFirmWareVersion=%d(%s) ) = %#0x",
                   valueAt(pFirmWareVersion), Get_cFirmWareVersion(valueAt(pFirmWareVersion)),
                   op.status());
    return op.status();
}

// The 16-bit mode passes unchanged, with no check list, to WSetDSPFactoryMode.
extern "C" int32_t _Mob_WSetDSPFactoryMode(int32_t instrSession, int16_t Mode,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSetDSPFactoryMode( Handle=%d(COM%d),Mode=%d ) Sess=%d", op.handle(),
                 op.com(), Mode, instrSession);
    op.run([&](int32_t handle) { return WSetDSPFactoryMode(handle, Mode); });
    OP_ANSWER_LINE(op, "Mob_WSetDSPFactoryMode( ) = %#0x", op.status());
    return op.status();
}
