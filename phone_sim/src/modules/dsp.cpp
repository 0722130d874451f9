// The DSP and co-processor of the simulated phone, and its DSP program image DSP_VP0.

#include "modules/modules_common.hpp"

#include <array>
#include <cstring>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

// The image DSP_VP0, of this simulator's own making (phone_sim/README.md): the magic
// "KDSP", a format byte 1, a reserved byte 0, the image's length (16-bit, little-endian),
// then program bytes (i * 37 + 11) & 0xFF for i from 8.
constexpr size_t kImageSize = 64;
// The first eight bytes are the header; bootable refuses any length below eight, so its memcmp and
// header reads stay inside the image.
constexpr size_t kImageHeader = 8;
constexpr std::array<uint8_t, kImageSize> makeImage() {
    // The length field holds kImageSize split into a low and a high byte: 64 gives 64 at index 6
    // and 0 at index 7.
    std::array<uint8_t, kImageSize> image{'K', 'D', 'S', 'P', 1, 0, kImageSize & 0xFF, kImageSize >> 8};
    for (size_t i = kImageHeader; i < kImageSize; ++i) image[i] = static_cast<uint8_t>((i * 37 + 11) & 0xFF);
    return image;
}
// Built at compile time into static storage, so DSP_VP0_Prog stays valid for the whole run.
constexpr std::array<uint8_t, kImageSize> kDspVp0 = makeImage();

// An image that the DSP boots: the header of the form above, and its length as given.
bool bootable(const uint8_t* image, uint16_t length) {
    // The length test comes first and short-circuits, so an image shorter than eight bytes is
    // refused before any header byte is read; byte 5 is not examined.
    if (length < kImageHeader || std::memcmp(image, "KDSP", 4) != 0 || image[4] != 1) return false;
    // Shift binds tighter than |, so this is image[6] | (image[7] << 8); for DSP_VP0 that is 64 |
    // 0 = 64, equal to DSP_VP0_Len, so the built-in image passes this check.
    return (image[6] | image[7] << 8) == length;
}

}  // namespace

extern "C" {
const uint8_t* const DSP_VP0_Prog = kDspVp0.data();
const uint16_t DSP_VP0_Len = kImageSize;
}

extern "C" int32_t WTestCoPro(int32_t handle, int32_t* peDsp1Version, int32_t* peDsp2Version,
                              int32_t* peCoproType, uint8_t* pbCoProVer) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Any error from checkCall, including a null output pointer, returns before any of the four
    // outputs is written.
    if (const uint32_t error = checkCall(handle, peDsp1Version, peDsp2Version, peCoproType, pbCoProVer))
        return site.fail(error, kFalse);
    const DspState& dsp = board().dsp;
    *peDsp1Version = dsp.dsp1Version;
    *peDsp2Version = dsp.dsp2Version;
    *peCoproType = dsp.coproType;
    *pbCoProVer = dsp.coproVersion;
    return kTrue;
}

extern "C" int32_t WInitDSP(int32_t handle, int32_t eDSPMode, int32_t eIQSwitch, uint16_t wTrainingSequence,
                            uint8_t bDummyBits, uint8_t bIAmplitude, uint8_t bQAmplitude, int16_t sIOffset,
                            int16_t sQOffset) {
    KESTRUN_ENTER(site, kFalse, handle, eDSPMode, eIQSwitch, wTrainingSequence, bDummyBits,
                  bIAmplitude, bQAmplitude, sIOffset, sQOffset);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // A refused mode or switch leaves initialised and burstMode as they were; of the arguments,
    // only eDSPMode is stored.
    if (!inRange(eDSPMode, 0, 5) || !inRange(eIQSwitch, 0, 1)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    DspState& dsp = board().dsp;
    dsp.initialised = true;
    dsp.burstMode = eDSPMode;
    return kTrue;
}

extern "C" int32_t WCommandDSP(int32_t handle, uint16_t wCmdLength, const uint16_t* pwCmd) {
    KESTRUN_ENTER(site, kFalse, handle, wCmdLength);
    if (const uint32_t error = checkCall(handle, pwCmd)) return site.fail(error, kFalse);
    // Zero words or more than KESTRUN_DSP_COMMAND_WORDS are refused before logging, so a refused
    // command is neither logged nor counted.
    if (wCmdLength == 0 || wCmdLength > KESTRUN_DSP_COMMAND_WORDS) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // The word count is widened to size_t before multiplying by the word size, so 3 words log 6
    // bytes.
    logInput(inBytes(pwCmd, size_t{wCmdLength} * sizeof(uint16_t)));
    ++board().dsp.commands;
    return kTrue;
}

extern "C" int32_t WBootDSP(int32_t handle, uint16_t wProgLen, const uint8_t* dWProgPtr) {
    KESTRUN_ENTER(site, kFalse, handle, wProgLen);
    if (const uint32_t error = checkCall(handle, dWProgPtr)) return site.fail(error, kFalse);
    // The image is logged before the boot check, so a refused image still appears in the input
    // log.
    logInput(inBytes(dWProgPtr, wProgLen));
    if (!bootable(dWProgPtr, wProgLen)) return site.fail(KESTRUN_ERR_PARAMETER, "DSP image not bootable", kFalse);
    // booted is only ever set here, never cleared, so a later failed boot leaves an earlier
    // success in place.
    board().dsp.booted = true;
    return kTrue;
}

extern "C" int32_t WReadDSPFirmwareVersion(int32_t handle, uint16_t* pFirmWareVersion) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pFirmWareVersion)) return site.fail(error, kFalse);
    *pFirmWareVersion = board().dsp.firmwareVersion;
    return kTrue;
}

extern "C" int32_t WSetDSPFactoryMode(int32_t handle, int16_t Mode) {
    KESTRUN_ENTER(site, kFalse, handle, Mode);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Any int16 value is stored without a range check.
    board().dsp.factoryMode = Mode;
    return kTrue;
}
