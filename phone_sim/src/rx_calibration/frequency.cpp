// Frequency control, synthesizer channels and the DR84 ARFCN conversion.

#include "rx_calibration/rx_call.hpp"

using namespace kestrun;
using namespace kestrun::rx;

namespace {

// Each constant is the last value that inRange accepts. kLastBand, 7, is also the last row of
// kBandRuns.
constexpr int32_t kLastSynth = 1;  // MonCh
constexpr int32_t kLastLna = 1;    // LNAHigh
constexpr int32_t kLastBand = 7;   // GSM_850
// kNoIndex is returned both for an ARFCN with no index and as the failure value of the conversion
// call.
constexpr int32_t kNoIndex = -1;

// The enumerator values index kBandRuns, so the two must keep the same order.
enum Band : int32_t { P_GSM_900, E_GSM_900, R_GSM_900, DCS_1800, PCS_1900, GSM_450, GSM_480, GSM_850 };
enum Bandmode : int32_t { Triband, Dualband_1800, Dualband_1900 };

// A run of ARFCNs that lie next to each other in frequency.
struct ArfcnRun {
    // Both ends of a run are inclusive.
    int32_t first;
    int32_t last;
};

// The runs of a band, lowest frequency first: the linear index counts through them.
struct BandRuns {
    // Single-run bands leave the second run value-initialised, and count limits the loop to the
    // runs in use.
    ArfcnRun runs[2];
    int32_t count;
};

// In E-GSM, 975..1023 comes first, so ARFCN 975 has index 0 and ARFCN 0 has index 49. R-GSM starts
// at 955, so ARFCN 0 has index 69 there.
constexpr BandRuns kBandRuns[] = {
    {{{1, 124}, {}}, 1},                   // P-GSM 900
    {{{975, 1023}, {0, 124}}, 2},          // E-GSM 900
    {{{955, 1023}, {0, 124}}, 2},          // R-GSM 900
    {{{512, 885}, {}}, 1},                 // DCS 1800
    {{{512, 810}, {}}, 1},                 // PCS 1900
    {{{259, 293}, {}}, 1},                 // GSM 450
    {{{306, 340}, {}}, 1},                 // GSM 480
    {{{128, 251}, {}}, 1},                 // GSM 850
};

// Triband admits every band, Dualband_1800 excludes PCS_1900, Dualband_1900 excludes DCS_1800, and
// any other mode admits nothing.
bool bandInMode(int32_t band, int32_t mode) {
    switch (mode) {
        case Triband: return true;
        case Dualband_1800: return band != PCS_1900;
        case Dualband_1900: return band != DCS_1800;
        default: return false;
    }
}

// For E_GSM_900 and ARFCN 10, the first run does not match and adds 49, then the second run gives
// 49 + 10 - 0 = 59. P-GSM ARFCN 0 gives kNoIndex because its run starts at 1.
int32_t linearIndex(int32_t arfcn, int32_t band, int32_t mode) {
    if (!inRange(band, kLastBand) || !bandInMode(band, mode)) return kNoIndex;
    const BandRuns& runs = kBandRuns[band];
    int32_t before = 0;
    for (int32_t i = 0; i < runs.count; ++i) {
        const ArfcnRun& run = runs.runs[i];
        if (arfcn >= run.first && arfcn <= run.last) return before + arfcn - run.first;
        before += run.last - run.first + 1;
    }
    return kNoIndex;
}

int32_t setChannel(CallSite& site, int32_t handle, const ChannelSetting& setting) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!inRange(setting.synth, kLastSynth) || !inRange(setting.lna, kLastLna) ||
        (setting.band != -1 && !inRange(setting.band, kLastBand))) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    // Each setter's name keys its own entry, so each keeps only the last setting made through it.
    state().frequency.channels[site.name()] = setting;
    return kTrue;
}

int32_t setAfc(CallSite& site, int32_t handle, uint16_t& reg, uint16_t value) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // reg refers straight into the shared state, and any 16-bit value is accepted.
    reg = value;
    return kTrue;
}

int32_t readAfc(CallSite& site, int32_t handle, uint16_t reg, uint16_t* value) {
    if (const uint32_t error = checkCall(handle, value)) return site.fail(error, kFalse);
    *value = reg;
    return kTrue;
}

}  // namespace

extern "C" int32_t WSetAFC(int32_t handle, uint16_t wValue) {
    KESTRUN_ENTER(site, kFalse, handle, wValue);
    // afc and afcNew are separate registers, so WReadAFC returns only what WSetAFC wrote and
    // WReadAfcNew only what WSetAfcNew wrote.
    return setAfc(site, handle, state().frequency.afc, wValue);
}

extern "C" int32_t WSetAfcNew(int32_t handle, uint16_t wValue) {
    KESTRUN_ENTER(site, kFalse, handle, wValue);
    return setAfc(site, handle, state().frequency.afcNew, wValue);
}

extern "C" int32_t WReadAFC(int32_t handle, uint16_t* pwAFCValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readAfc(site, handle, state().frequency.afc, pwAFCValue);
}

extern "C" int32_t WReadAfcNew(int32_t handle, uint16_t* pwAFCValue) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readAfc(site, handle, state().frequency.afcNew, pwAFCValue);
}

extern "C" int32_t WSetChannelHitachi(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                      int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eWhichSynth, eLNA, wChannel, iDB);
    // The band comes first in the braces, and -1 there records that these channel setters carry no
    // band.
    return setChannel(site, handle, {-1, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WSetChannelHitachiIV(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                        int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eWhichSynth, eLNA, wChannel, iDB);
    return setChannel(site, handle, {-1, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WSetChannelHitachiIVPlus(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                            int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eWhichSynth, eLNA, wChannel, iDB);
    return setChannel(site, handle, {-1, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WSetChannelDurvix(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                     int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eWhichSynth, eLNA, wChannel, iDB);
    return setChannel(site, handle, {-1, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WSetChannelDurvixPlus(int32_t handle, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                         int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eWhichSynth, eLNA, wChannel, iDB);
    return setChannel(site, handle, {-1, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WSetBandWithChannel(int32_t handle, int32_t eBandInfo, uint16_t wChannel, int32_t eWhichSynth,
                                       int32_t eLNA, int32_t iDB) {
    KESTRUN_ENTER(site, kFalse, handle, eBandInfo, wChannel, eWhichSynth, eLNA, iDB);
    if (eBandInfo == -1) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);  // -1 marks "no band" in the state
    // setChannel then accepts only bands 0 to 7.
    return setChannel(site, handle, {eBandInfo, eWhichSynth, eLNA, wChannel, iDB});
}

extern "C" int32_t WCalc_DR84_ARFCN2LinFreqIdx(int32_t nARFCN, int32_t eBandInfo, int32_t eBandmode) {
    // No handle is involved, so this is a pure conversion. For example, DCS_1800 under
    // Dualband_1900 fails and returns -1.
    KESTRUN_ENTER(site, kNoIndex, nARFCN, eBandInfo, eBandmode);
    const int32_t index = linearIndex(nARFCN, eBandInfo, eBandmode);
    if (index == kNoIndex) return site.fail(KESTRUN_ERR_PARAMETER, kNoIndex);
    return index;
}
