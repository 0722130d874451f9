// Synthesizer channel, RX/TX timing, frequency control and power values for the Y73, Y84 and
// Y96 families: each operation passes its arguments to the operation of the model's
// transceiver; the Y73 channel-and-timing operation sets the timing after a Durvix channel.

#include "halvar_family_rx.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// One argument shape serves all three channel operations. The plain channel operations fill
// servModeState with 0, and only the H73N channel-and-timing entry reads it.
struct ChannelArgs {
    int32_t session;
    int32_t whichSynth;
    int32_t lna;
    uint16_t channel;
    int32_t dB;
    int32_t servModeState;  // only the channel-and-timing operation uses it
};

// Carries the AFC value to set by value.
struct SetAfcArgs {
    int32_t session;
    uint16_t value;
};

// The AFC value read is written through this pointer.
struct ReadAfcArgs {
    int32_t session;
    uint16_t* value;
};

// The measurement count goes out; value and rmsdB are output pointers handed unchanged to the
// model's power operation.
struct PowerArgs {
    int32_t session;
    uint8_t measurements;
    uint16_t* value;
    double* rmsdB;
};

// F84 Durvix models set the channel through the DurvixPlus operation; F84 Bright and Gvestra
// models use the HitachiIV one.
constexpr auto kY84Channel = modelCalls<ChannelArgs>({
    {kF84DurvixModels, [](const ChannelArgs& a, const char* m) {
         return _Mob_WSetChannelDurvixPlus(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__); }},
    {kF84BrightModels + kGvestraModels, [](const ChannelArgs& a, const char* m) {
         return _Mob_WSetChannelHitachiIV(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__); }},
});

// Shared by kY73Channel and kY73ChannelAndTiming, so Q73 models set their channel the same way in
// both operations and get no timing step.
int32_t setHitachiChannel(const ChannelArgs& a, const char* m) {
    return _Mob_WSetChannelHitachi(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__);
}

// Shared the same way for H73N models; in the channel-and-timing table it is the first of two
// steps.
int32_t setDurvixChannel(const ChannelArgs& a, const char* m) {
    return _Mob_WSetChannelDurvix(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__);
}

// Q73 models use the Hitachi channel operation and H73N models the Durvix one.
constexpr auto kY73Channel = modelCalls<ChannelArgs>({
    {kQ73Models, setHitachiChannel},
    {kH73NModels, setDurvixChannel},
});

// The timing follows only a channel that was set.
constexpr auto kY73ChannelAndTiming = modelCalls<ChannelArgs>({
    {kQ73Models, setHitachiChannel},
    {kH73NModels, [](const ChannelArgs& a, const char* m) {
         // Status 0 means success. A nonzero channel status is returned as it is, and the RX/TX
         // timing is then not touched.
         const int32_t status = setDurvixChannel(a, m);
         if (status != 0) return status;
         // After a good channel, the timing call's status becomes the operation's result.
         return _Mob_WSetRXTXTiming(a.session, a.servModeState, m, __LINE__); }},
});

// The two entries split kY96Models. The Dz, DR84 and both SORVENTA models set AFC through the
// older _Mob_WSetAFC, and every other Y96 model uses _Mob_WSetAFCNew.
constexpr auto kY96SetAfc = modelCalls<SetAfcArgs>({
    {kY96Models - kB96DzModels - kDR84Models - B96_SORVENTA - B97_SORVENTA,
     [](const SetAfcArgs& a, const char* m) { return _Mob_WSetAFCNew(a.session, a.value, m, __LINE__); }},
    {kB96DzModels + kDR84Models + B96_SORVENTA + B97_SORVENTA,
     [](const SetAfcArgs& a, const char* m) { return _Mob_WSetAFC(a.session, a.value, m, __LINE__); }},
});

// The split differs from the set table: only DR84 models read through _Mob_WReadAFC, so the Dz and
// SORVENTA models set with the older operation but read with the new one.
constexpr auto kY96ReadAfc = modelCalls<ReadAfcArgs>({
    {kY96Models - kDR84Models,
     [](const ReadAfcArgs& a, const char* m) { return _Mob_WReadAFCNew(a.session, a.value, m, __LINE__); }},
    {kDR84Models,
     [](const ReadAfcArgs& a, const char* m) { return _Mob_WReadAFC(a.session, a.value, m, __LINE__); }},
});

// Besides the F84 and Gvestra models, B96KVOREN_HIT also takes its power values through the F84
// operation.
constexpr auto kY84Power = modelCalls<PowerArgs>({
    {kF84Models + kGvestraModels + B96KVOREN_HIT, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetF84PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

// Every Y96 model uses the B96 power operation.
constexpr auto kY96Power = modelCalls<PowerArgs>({
    {kY96Models,
     [](const PowerArgs& a, const char* m) {
         return _Mob_WGetB96PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

// T75 is taken out of the H73N set and given its own power operation; the other H73N models and
// the Q73 models use theirs.
constexpr auto kY73Power = modelCalls<PowerArgs>({
    {kQ73Models, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetPowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
    {kH73NModels - T75, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetH73NPowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
    {T75, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetT75PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

}  // namespace

// servModeState is set to 0 because the Y84 channel table never reads it.
extern "C" int32_t _Mob_ZavSetChannelY84(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                         int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannelY84(...)"}, kY84Module, kY84Channel,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, 0}, pszCallerFile,
                           iCallerLine);
}

// Also passes 0 for servModeState, which kY73Channel does not use.
extern "C" int32_t _Mob_ZavSetChannel(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                      int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannel(...)"}, kY73Module, kY73Channel,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, 0}, pszCallerFile,
                           iCallerLine);
}

// eServModeState reaches _Mob_WSetRXTXTiming only for H73N models, and only after their channel
// was set without error.
extern "C" int32_t _Mob_ZavSetChannelAndTiming(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                               uint16_t wChannel, int32_t iDB, int32_t eServModeState,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannelAndTiming(...)"}, kY73Module, kY73ChannelAndTiming,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, eServModeState},
                           pszCallerFile, iCallerLine);
}

// Runs under kY84Module, like the other Y96 operations.
extern "C" int32_t _Mob_ZavY96_SetAfcNew(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_SetAfcNew(...)"}, kY84Module, kY96SetAfc, SetAfcArgs{instrSession, wValue},
                           pszCallerFile, iCallerLine);
}

// The AFC value comes back through pwAFCValue from whichever read the table picks.
extern "C" int32_t _Mob_ZavY96_ReadAfcNew(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadAfcNew(...)"}, kY84Module, kY96ReadAfc,
                           ReadAfcArgs{instrSession, pwAFCValue}, pszCallerFile, iCallerLine);
}

// B96KVOREN_HIT is also served here, through the F84 power operation.
extern "C" int32_t _Mob_ZavGetY84PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                             double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavGetY84PowerValues(...)"}, kY84Module, kY84Power,
                           PowerArgs{instrSession, measurements, pvalue, prmsdB}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_GetPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                              double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_GetPowerValues(...)"}, kY84Module, kY96Power,
                           PowerArgs{instrSession, measurements, pvalue, prmsdB}, pszCallerFile, iCallerLine);
}

// Q73, T75 and the other H73N models each reach a different power operation.
extern "C" int32_t _Mob_ZavGetY73PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                             double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavGetY73PowerValues(...)"}, kY73Module, kY73Power,
                           PowerArgs{instrSession, measurements, pvalue, prmsdB}, pszCallerFile, iCallerLine);
}
