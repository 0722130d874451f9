// The audio (NF) path of the simulated phone.

#include "modules/modules_common.hpp"

#include <algorithm>
#include <cstring>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

bool isVolume(int32_t volume) { return inRange(volume, 0, 4); }
// NF types are only 1, 2, 6 and 7; 3, 4 and 5 are refused.
bool isNfType(int32_t type) { return type == 1 || type == 2 || type == 6 || type == 7; }

// Handle errors come before parameter errors. Only a call that passes both checks adds to the
// measurement count.
int32_t measure(CallSite& site, int32_t handle, bool valid) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!valid) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    ++board().audio.measurements;
    return kTrue;
}

}  // namespace

// Start and stop only set or clear the flag; neither looks at its current state.
extern "C" int32_t WStartNFControl(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    board().audio.nfControl = true;
    return kTrue;
}

extern "C" int32_t WStopNFControl(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    board().audio.nfControl = false;
    return kTrue;
}

extern "C" int32_t WGetSpeechGroupInfo(int32_t handle, char* szSpeechGrp, int32_t* bootInfo) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, szSpeechGrp, bootInfo)) return site.fail(error, kFalse);
    const AudioState& audio = board().audio;
    // The copy is cut to KESTRUN_SPEECH_GROUP_SIZE − 1 characters and always terminated, so the
    // caller's buffer needs KESTRUN_SPEECH_GROUP_SIZE bytes. With a size of 8, a 10-character
    // group comes back as its first 7 characters.
    const size_t length = std::min(audio.speechGroup.size(), size_t{KESTRUN_SPEECH_GROUP_SIZE - 1});
    std::memcpy(szSpeechGrp, audio.speechGroup.data(), length);
    szSpeechGrp[length] = '\0';
    *bootInfo = audio.speechLocation;
    return kTrue;
}

extern "C" int32_t WAudiMeasurement(int32_t handle, int32_t eVolume, int32_t enfType, uint16_t wScaleAudi,
                                    uint16_t wScaleAudo) {
    // The two scales go only to KESTRUN_ENTER; they are neither checked nor stored.
    KESTRUN_ENTER(site, kFalse, handle, eVolume, enfType, wScaleAudi, wScaleAudo);
    return measure(site, handle, isVolume(eVolume) && isNfType(enfType));
}

extern "C" int32_t WAudoMeasurement(int32_t handle, int32_t eFreq, int32_t eVolume, int32_t enfType,
                                    uint16_t wScaleAudi, uint16_t wScaleAudo) {
    KESTRUN_ENTER(site, kFalse, handle, eFreq, eVolume, enfType, wScaleAudi, wScaleAudo);
    // Frequency must be 0 or 1, in addition to the volume and NF type checks.
    return measure(site, handle, inRange(eFreq, 0, 1) && isVolume(eVolume) && isNfType(enfType));
}

// The two buffers are not touched: the log shows whether each was given.
extern "C" int32_t WAudioMeasurement(int32_t handle, int32_t NoOfFrames, int32_t AverageExponent,
                                     void* ToneArray, void* MicroArray, int32_t RevLevel, int32_t QFormat,
                                     int32_t enfType, int32_t eVolume, uint16_t wScaleAudi,
                                     uint16_t wScaleAudo) {
    KESTRUN_ENTER(site, kFalse, handle, NoOfFrames, AverageExponent,
                  int32_t{ToneArray != nullptr}, int32_t{MicroArray != nullptr}, RevLevel, QFormat, enfType,
                  eVolume, wScaleAudi, wScaleAudo);
    // Only QFormat (0 to 3), NF type and volume are checked. Frame count, exponent and RevLevel
    // pass as given.
    return measure(site, handle, inRange(QFormat, 0, 3) && isNfType(enfType) && isVolume(eVolume));
}

extern "C" int32_t WGetAudioTevkarShadow(int32_t handle, uint16_t* wTevkarShadow) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, wTevkarShadow)) return site.fail(error, kFalse);
    *wTevkarShadow = board().audio.tevkarShadow;
    return kTrue;
}

extern "C" int32_t WGetAudioBrannoxShadow(int32_t handle, uint16_t* wBrannoxShadow) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, wBrannoxShadow)) return site.fail(error, kFalse);
    // The whole shadow array is copied, so wBrannoxShadow must have room for every element. The
    // same holds for the DAC shadow below.
    std::copy(board().audio.brannoxShadow.begin(), board().audio.brannoxShadow.end(), wBrannoxShadow);
    return kTrue;
}

extern "C" int32_t WGetAudioDACShadow(int32_t handle, uint16_t* wDACShadow) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, wDACShadow)) return site.fail(error, kFalse);
    std::copy(board().audio.dacShadow.begin(), board().audio.dacShadow.end(), wDACShadow);
    return kTrue;
}

extern "C" int32_t WSetAudioLoop(int32_t handle, uint16_t wScaleIn, uint16_t wScaleOut, int32_t mode) {
    KESTRUN_ENTER(site, kFalse, handle, wScaleIn, wScaleOut, mode);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    AudioState& audio = board().audio;
    // Mode 0 turns the loop off, but the scales and the mode are still overwritten.
    audio.loopActive = mode != 0;
    audio.loopScaleIn = wScaleIn;
    audio.loopScaleOut = wScaleOut;
    audio.loopMode = mode;
    return kTrue;
}
