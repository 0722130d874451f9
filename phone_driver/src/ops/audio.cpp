// The phone's audio (NF) path: NF control, speech group information, audio measurements,
// the audio shadow registers and the audio loop.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_audio.h"
#include "kestrun_modules.h"

using namespace halvar;

static_assert(HALVAR_SPEECH_GROUP_SIZE == KESTRUN_SPEECH_GROUP_SIZE && HALVAR_SPEECH_GROUP_SIZE == kOutsideTextSize,
              "the speech group room in halvar_audio.h is what Kestrun writes");

namespace {

// The second word of a two-word shadow register, or 0 for a null buffer.
unsigned secondWord(const uint16_t* words) { return words != nullptr ? words[1] : 0u; }

// A shadow register of two words, both shown in hexadecimal after the call.
template <class Outside>
int32_t twoWordShadow(const char* callName, const char* answerName, const char* parameter,
                      Outside outside, int32_t instrSession, uint16_t* words,
                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &%s ) Sess=%d", callName, op.handle(), op.com(),
                 parameter, instrSession);
    // secondWord later reads words[1], so the buffer needs room for two words; only the null case
    // is checked here.
    op.require(words != nullptr);
    // outside is one of the two shadow getters, given the handle and the caller's buffer.
    op.run([&](int32_t handle) { return outside(handle, words); });
    // Both words show through %#0x: with words {0x12, 0x3400} the line reads
    // "*wBrannoxShadow=0x12, 0x3400", while a zero word prints as "0", since the # flag adds no 0x
    // to zero; secondWord gives 0 for a null buffer.
    OP_ANSWER_LINE(op, "%s( *%s=%#0x, %#0x  ) = %#0x", answerName, parameter,
                   static_cast<unsigned>(valueAt(words)), secondWord(words), op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WStartNFControl(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    // Both NF commands carry only the session and pass LinkOnlyLines::Standard and
    // SessionRule::Positive explicitly, where the Bluetooth commands use linkOnlyOperation's
    // default arguments.
    return linkOnlyOperation("Mob_WStartNFControl", WStartNFControl, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::Standard, SessionRule::Positive);
}

extern "C" int32_t _Mob_WStopNFControl(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WStopNFControl", WStopNFControl, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::Standard, SessionRule::Positive);
}

extern "C" int32_t _Mob_WGetSpeechGroupInfo(int32_t instrSession, char* szSpeechGrp,
                                            int32_t* bootInfo, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGetSpeechGroupInfo( Handle=%d(COM%d), &szSpeechGrp, &bootInfo ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The text buffer and bootInfo are checked together; szSpeechGrp needs the room that the
    // static_assert above ties to what Kestrun writes.
    op.require(szSpeechGrp != nullptr && bootInfo != nullptr);
    // The outside call fills the speech group text and the location code in bootInfo, which the
    // answer line shows with its Get_cESpeechLocation_m text.
    op.run([&](int32_t handle) { return WGetSpeechGroupInfo(handle, szSpeechGrp, bootInfo); });
    // After a failure the text need not be terminated: no more than its room is shown.
    OP_ANSWER_LINE(op, "Mob_WGetSpeechGroupInfo( szSpeechGrp=\"%.*s\", *bootInfo=%d(%s) ) = %#0x",
                   outsideTextLength(szSpeechGrp), textOf(szSpeechGrp), valueAt(bootInfo),
                   Get_cESpeechLocation_m(valueAt(bootInfo)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WAudiMeasurement(int32_t instrSession, int32_t eVolume, int32_t enfType,
                                         uint16_t wScaleAudi, uint16_t wScaleAudo,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    // The input measurement takes no output pointers, so nothing is required before run.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // eVolume and enfType are shown with their texts; the two scale words are shown as plain
    // decimals.
    OP_CALL_LINE(op,
                 "Mob_WAudiMeasurement( Handle=%d(COM%d), eVolume=%d(%s), enfType=%d(%s), "
                 "wScaleAudi=%d, wScaleAudo=%d ) Sess=%d",
                 op.handle(), op.com(), eVolume, Get_cEVolume_m(eVolume), enfType,
                 Get_cENFType_m(enfType), wScaleAudi, wScaleAudo, instrSession);
    op.run([&](int32_t handle) { return WAudiMeasurement(handle, eVolume, enfType, wScaleAudi, wScaleAudo); });
    // Only the status follows, since the call hands no values back through this layer.
    OP_ANSWER_LINE(op, "Mob_WAudiMeasurement() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WAudoMeasurement(int32_t instrSession, int32_t eFreq, int32_t eVolume,
                                         int32_t enfType, uint16_t wScaleAudi, uint16_t wScaleAudo,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    // The output measurement differs from the input one only by eFreq, which goes first to the
    // outside call, right after the handle.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WAudoMeasurement( Handle=%d(COM%d), eFreq=%d(%s), eVolume=%d(%s), "
                 "enfType=%d(%s), wScaleAudi=%d, wScaleAudo=%d ) Sess=%d",
                 op.handle(), op.com(), eFreq, Get_cEFrequency_m(eFreq), eVolume,
                 Get_cEVolume_m(eVolume), enfType, Get_cENFType_m(enfType), wScaleAudi, wScaleAudo,
                 instrSession);
    // The arguments reach WAudoMeasurement in the same order as the call line lists them after the
    // handle.
    op.run([&](int32_t handle) {
        return WAudoMeasurement(handle, eFreq, eVolume, enfType, wScaleAudi, wScaleAudo);
    });
    OP_ANSWER_LINE(op, "Mob_WAudoMeasurement() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WAudioMeasurement(int32_t instrSession, int32_t NoOfFrames,
                                          int32_t AverageExponent, void* ToneArray,
                                          void* MicroArray, int32_t RevLevel, int32_t QFormat,
                                          int32_t enfType, int32_t eVolume, uint16_t wScaleAudi,
                                          uint16_t wScaleAudo, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // ToneArray and MicroArray appear by name only; their contents are not traced, and they go on
    // to the outside call as given.
    OP_CALL_LINE(op,
                 "Mob_WAudioMeasurement( Handle=%d(COM%d), NoOfFrames=%d, AverageExponent=%d, "
                 "&ToneArray, &MicroArray, RevLevel=%d, QFormat=%d(%s), enfType=%d(%s), "
                 "eVolume=%d(%s), wScaleAudi=%d, wScaleAudo=%d ) Sess=%d",
                 op.handle(), op.com(), NoOfFrames, AverageExponent, RevLevel, QFormat,
                 Get_cQFormat_m(QFormat), enfType, Get_cENFType_m(enfType), eVolume,
                 Get_cEVolume_m(eVolume), wScaleAudi, wScaleAudo, instrSession);
    // The audio path goes before the volume here, unlike the other two measurements.
    op.run([&](int32_t handle) {
        return WAudioMeasurement(handle, NoOfFrames, AverageExponent, ToneArray, MicroArray, RevLevel,
                                 QFormat, enfType, eVolume, wScaleAudi, wScaleAudo);
    });
    // As with the other measurements, only the status is shown afterward; nothing of ToneArray or
    // MicroArray is traced.
    OP_ANSWER_LINE(op, "Mob_WAudioMeasurement() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetAudioTevkarShadow(int32_t instrSession, uint16_t* wTevkarShadow,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // "Mob_WGetAudiTevkarShadow" (no "o"): the call line's own spelling, kept.
    OP_CALL_LINE(op, "Mob_WGetAudiTevkarShadow( Handle=%d(COM%d), &wTevkarShadow ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The null check follows the call line, as in the other reads of this file.
    op.require(wTevkarShadow != nullptr);
    op.run([&](int32_t handle) { return WGetAudioTevkarShadow(handle, wTevkarShadow); });
    // A single shadow word, shown in decimal, unlike the two-word shadows below, which show both
    // words in hexadecimal.
    OP_ANSWER_LINE(op, "Mob_WGetAudioTevkarShadow( *wTevkarShadow=%d ) = %#0x", valueAt(wTevkarShadow),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetAudioBrannoxShadow(int32_t instrSession, uint16_t* wBrannoxShadow,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    // The Brannox shadow uses the same public name on the call line and the answer line.
    return twoWordShadow("Mob_WGetAudioBrannoxShadow", "Mob_WGetAudioBrannoxShadow", "wBrannoxShadow",
                         WGetAudioBrannoxShadow, instrSession, wBrannoxShadow, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WGetAudioDACShadow(int32_t instrSession, uint16_t* wDACShadow,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    // "Mob_WGetAudioDACShadoww": the answer line's own spelling, kept.
    return twoWordShadow("Mob_WGetAudioDACShadow", "Mob_WGetAudioDACShadoww", "wDACShadow",
                         WGetAudioDACShadow, instrSession, wDACShadow, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetAudioLoop(int32_t instrSession, uint16_t wScaleIn, uint16_t wScaleOut,
                                      int32_t mode, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // mode is shown as a plain number with no text lookup, unlike the measurement enums.
    OP_CALL_LINE(op, "Mob_WSetAudioLoop( Handle=%d(COM%d), wScaleIn=%d, wScaleOut=%d, mode=%d ) Sess=%d",
                 op.handle(), op.com(), wScaleIn, wScaleOut, mode, instrSession);
    op.run([&](int32_t handle) { return WSetAudioLoop(handle, wScaleIn, wScaleOut, mode); });
    // Setting the loop hands back nothing but the status.
    OP_ANSWER_LINE(op, "Mob_WSetAudioLoop( ) = %#0x", op.status());
    return op.status();
}
