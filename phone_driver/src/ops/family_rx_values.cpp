// Synthesizer channel, RX/TX timing, frequency control and power values for the Y73, Y84 and
// Y96 families: each operation passes its arguments to the operation of the model's
// transceiver; the Y73 channel-and-timing operation sets the timing after a Durvix channel.

#include "halvar_family_rx.h"
#include "ops/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;

namespace {

// The channel arguments are gathered in one struct so a single table type serves all three channel
// operations. Each call below picks out the fields it needs.
struct ChannelArgs {
    int32_t session;
    int32_t whichSynth;
    int32_t lna;
    uint16_t channel;
    int32_t dB;
    int32_t servModeState;  // only the channel-and-timing operation uses it
};

struct SetAfcArgs {
    int32_t session;
    uint16_t value;
};

struct ReadAfcArgs {
    int32_t session;
    uint16_t* value;
};

// measurements is passed as given; value and rmsdB are the caller's output pointers and are handed
// straight to the model's power reader.
struct PowerArgs {
    int32_t session;
    uint8_t measurements;
    uint16_t* value;
    double* rmsdB;
};

// Each entry maps a list of mobile type numbers to a call. On Y84, types 7, 8, 12 and 14 use the
// Durvix Plus channel setter, and types 9, 13, 15, 16, 23 and 33 use the Hitachi IV setter. Every
// call passes the module name and its own line as caller.
constexpr auto kY84Channel = modelCalls<ChannelArgs>({
    {{7, 8, 12, 14}, [](const ChannelArgs& a, const char* m) {
         return _Mob_WSetChannelDurvixPlus(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__); }},
    {{9, 13, 15, 16, 23, 33}, [](const ChannelArgs& a, const char* m) {
         return _Mob_WSetChannelHitachiIV(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__); }},
});

// These two setters are named functions so that both Y73 tables can reuse them.
int32_t setHitachiChannel(const ChannelArgs& a, const char* m) {
    return _Mob_WSetChannelHitachi(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__);
}

int32_t setDurvixChannel(const ChannelArgs& a, const char* m) {
    return _Mob_WSetChannelDurvix(a.session, a.whichSynth, a.lna, a.channel, a.dB, m, __LINE__);
}

// On Y73, types 0 to 2 use the Hitachi setter; types 3 to 6 and 11 use the Durvix setter.
constexpr auto kY73Channel = modelCalls<ChannelArgs>({
    {{0, 1, 2}, setHitachiChannel},
    {{3, 4, 5, 6, 11}, setDurvixChannel},
});

// The timing follows only a channel that was set.
constexpr auto kY73ChannelAndTiming = modelCalls<ChannelArgs>({
    {{0, 1, 2}, setHitachiChannel},
    {{3, 4, 5, 6, 11}, [](const ChannelArgs& a, const char* m) {
         // The Durvix channel is set first. A nonzero status is returned at once, so the timing
         // call is skipped. Hitachi types 0 to 2 get no timing call in this table at all.
         const int32_t status = setDurvixChannel(a, m);
         if (status != 0) return status;
         // servModeState is read only here; the plain channel operations fill it with 0.
         return _Mob_WSetRXTXTiming(a.session, a.servModeState, m, __LINE__); }},
});

// The new AFC setter covers ten Y96 types and the older one covers twelve. Types 28, 31, 41 and 42
// are set with _Mob_WSetAFC but read back with _Mob_WReadAFCNew in the table below.
constexpr auto kY96SetAfc = modelCalls<SetAfcArgs>({
    {{18, 19, 20, 21, 26, 27, 30, 34, 36, 37},
     [](const SetAfcArgs& a, const char* m) { return _Mob_WSetAFCNew(a.session, a.value, m, __LINE__); }},
    {{22, 24, 25, 28, 29, 31, 38, 39, 40, 41, 42, 43},
     [](const SetAfcArgs& a, const char* m) { return _Mob_WSetAFC(a.session, a.value, m, __LINE__); }},
});

constexpr auto kY96ReadAfc = modelCalls<ReadAfcArgs>({
    {{18, 19, 20, 21, 26, 27, 28, 30, 31, 34, 36, 37, 41, 42},
     [](const ReadAfcArgs& a, const char* m) { return _Mob_WReadAFCNew(a.session, a.value, m, __LINE__); }},
    {{22, 24, 25, 29, 38, 39, 40, 43},
     [](const ReadAfcArgs& a, const char* m) { return _Mob_WReadAFC(a.session, a.value, m, __LINE__); }},
});

// Type 18 appears here and in every Y96 table, so both the Y84 and Y96 power operations accept it.
constexpr auto kY84Power = modelCalls<PowerArgs>({
    {{7, 8, 9, 12, 13, 14, 15, 16, 18, 23, 33}, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetF84PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

// This list holds the same 22 types as the two Y96 AFC tables together. Y84 types 23 and 33 are
// not among them.
constexpr auto kY96Power = modelCalls<PowerArgs>({
    {{18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 34, 36, 37, 38, 39, 40, 41, 42, 43},
     [](const PowerArgs& a, const char* m) {
         return _Mob_WGetB96PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

// Type 11 uses the Durvix channel setter above but has its own T75 power reader; types 3 to 6 use
// the H73N reader.
constexpr auto kY73Power = modelCalls<PowerArgs>({
    {{0, 1, 2}, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetPowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
    {{3, 4, 5, 6}, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetH73NPowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
    {{11}, [](const PowerArgs& a, const char* m) {
         return _Mob_WGetT75PowerValues(a.session, a.measurements, a.value, a.rmsdB, m, __LINE__); }},
});

}  // namespace

// The channel operations pass 0 for servModeState, which their tables never read.
extern "C" int32_t _Mob_ZavSetChannelY84(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                         int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannelY84(...)"}, kY84Module, kY84Channel,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, 0}, pszCallerFile,
                           iCallerLine);
}

extern "C" int32_t _Mob_ZavSetChannel(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                      int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannel(...)"}, kY73Module, kY73Channel,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, 0}, pszCallerFile,
                           iCallerLine);
}

// Unlike _Mob_ZavSetChannel, this operation forwards eServModeState, so the Durvix entry can
// follow the channel with the RX/TX timing.
extern "C" int32_t _Mob_ZavSetChannelAndTiming(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                               uint16_t wChannel, int32_t iDB, int32_t eServModeState,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetChannelAndTiming(...)"}, kY73Module, kY73ChannelAndTiming,
                           ChannelArgs{instrSession, eWhichSynth, eLNA, wChannel, iDB, eServModeState},
                           pszCallerFile, iCallerLine);
}

// The Y96 AFC and power operations run under kY84Module, the same module as the Y84 operations.
extern "C" int32_t _Mob_ZavY96_SetAfcNew(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_SetAfcNew(...)"}, kY84Module, kY96SetAfc, SetAfcArgs{instrSession, wValue},
                           pszCallerFile, iCallerLine);
}

// pwAFCValue is passed on unchecked as the reader's output pointer.
extern "C" int32_t _Mob_ZavY96_ReadAfcNew(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadAfcNew(...)"}, kY84Module, kY96ReadAfc,
                           ReadAfcArgs{instrSession, pwAFCValue}, pszCallerFile, iCallerLine);
}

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

// Y73 power runs under kY73Module and is looked up in the Y73 table, which covers types 0 to 6 and
// 11.
extern "C" int32_t _Mob_ZavGetY73PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                             double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavGetY73PowerValues(...)"}, kY73Module, kY73Power,
                           PowerArgs{instrSession, measurements, pvalue, prmsdB}, pszCallerFile, iCallerLine);
}
