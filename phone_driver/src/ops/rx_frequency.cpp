// Frequency control, synthesizer channels and the DR84 ARFCN conversion.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

using namespace halvar;

namespace {

// The answer of the ARFCN conversion that means failure.
constexpr int32_t kNoIndex = -1;

using AfcReader = int32_t (*)(int32_t, uint16_t*);
using ChannelSetter = int32_t (*)(int32_t, int32_t, int32_t, uint16_t, int32_t);

// Shared body of both AFC readers: after the call line, the output pointer must be non-null, the
// outside reader gets the handle from op.run together with that pointer, and the answer line
// reports the value it left there with the status.
int32_t readAfc(const char* name, AfcReader outside, int32_t instrSession, uint16_t* pwAFCValue,
                const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d) ) Sess=%d", name, op.handle(), op.com(), instrSession);
    // The pointer check is made through require after the call line is written, not as a
    // constructor precondition as the session check in setChannel is.
    op.require(pwAFCValue != nullptr);
    // outside is reached only through this lambda, so it receives the handle op.run supplies
    // rather than instrSession itself.
    op.run([&](int32_t handle) { return outside(handle, pwAFCValue); });
    // Logged after run, so *pwAFCValue shows whatever the reader left in it, read through valueAt
    // rather than a plain dereference.
    OP_ANSWER_LINE(op, "%s( *pwAFCValue=%d ) = %#0x", name, valueAt(pwAFCValue), op.status());
    return op.status();
}

// Shared body of the five synthesizer setters, which differ only in the logged name and the
// outside function; synth, LNA, channel and dB reach outside in the order received.
int32_t setChannel(const char* name, ChannelSetter outside, int32_t instrSession, int32_t eWhichSynth,
                   int32_t eLNA, uint16_t wChannel, int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    // Session 0 is rejected through the constructor's precondition list and reported with the text
    // "instrSession != 0".
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // Each enum is logged twice, as its number and as the text its lookup function gives, so a
    // value of 1 appears as 1 followed by that text in brackets.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), eWhichSynth=%d(%s),eLNA=%d(%s), wChannel=%d, iDB=%d ) Sess=%d", name,
                 op.handle(), op.com(), eWhichSynth, Get_cEWhichSynth_m(eWhichSynth), eLNA, Get_cELNA_m(eLNA),
                 wChannel, iDB, instrSession);
    op.run([&](int32_t handle) { return outside(handle, eWhichSynth, eLNA, wChannel, iDB); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// ---- AFC ----

extern "C" int32_t _Mob_WSetAFC(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                int32_t iCallerLine) {
    // Both AFC writers hand the work to oneValueOperation with SessionRule::NotZero; only the
    // logged name and the outside function differ.
    return oneValueOperation("Mob_WSetAFC", "wValue", WSetAFC, instrSession, wValue, pszCallerFile, iCallerLine,
                             SessionRule::NotZero);
}

extern "C" int32_t _Mob_WSetAFCNew(int32_t instrSession, uint16_t wValue, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    return oneValueOperation("Mob_WSetAFCNew", "wValue", WSetAfcNew, instrSession, wValue, pszCallerFile,
                             iCallerLine, SessionRule::NotZero);
}

// Old and new AFC readers share readAfc and differ only in name and outside function.
extern "C" int32_t _Mob_WReadAFC(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                 int32_t iCallerLine) {
    return readAfc("Mob_WReadAFC", WReadAFC, instrSession, pwAFCValue, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadAFCNew(int32_t instrSession, uint16_t* pwAFCValue, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return readAfc("Mob_WReadAFCNew", WReadAfcNew, instrSession, pwAFCValue, pszCallerFile, iCallerLine);
}

// ---- Synthesizer channels ----

extern "C" int32_t _Mob_WSetChannelHitachi(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                           int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    // Each setter below only supplies its own logged name and outside function to setChannel.
    return setChannel("Mob_WSetChannelHitachi", WSetChannelHitachi, instrSession, eWhichSynth, eLNA, wChannel, iDB,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetChannelHitachiIV(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                             uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    return setChannel("Mob_WSetChannelHitachiIV", WSetChannelHitachiIV, instrSession, eWhichSynth, eLNA, wChannel,
                      iDB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetChannelHitachiIVPlus(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                                 uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    return setChannel("Mob_WSetChannelHitachiIVPlus", WSetChannelHitachiIVPlus, instrSession, eWhichSynth, eLNA,
                      wChannel, iDB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetChannelDurvix(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA, uint16_t wChannel,
                                          int32_t iDB, const char* pszCallerFile, int32_t iCallerLine) {
    return setChannel("Mob_WSetChannelDurvix", WSetChannelDurvix, instrSession, eWhichSynth, eLNA, wChannel, iDB,
                      pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetChannelDurvixPlus(int32_t instrSession, int32_t eWhichSynth, int32_t eLNA,
                                              uint16_t wChannel, int32_t iDB, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    return setChannel("Mob_WSetChannelDurvixPlus", WSetChannelDurvixPlus, instrSession, eWhichSynth, eLNA,
                      wChannel, iDB, pszCallerFile, iCallerLine);
}

// Not routed through setChannel because the band comes first: the outside function takes band,
// channel, synth, LNA and dB in that order.
extern "C" int32_t _Mob_WSetBandWithChannel(int32_t instrSession, int32_t eBandInfo, uint16_t wChannel,
                                            int32_t eWhichSynth, int32_t eLNA, int32_t iDB,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op,
                 "Mob_WSetBandWithChannel( Handle=%d(COM%d), eBandInfo=%d(%s), wChannel=%d, "
                 "eWhichSynth=%d(%s),eLNA=%d(%s), iDB=%d ) Sess=%d",
                 op.handle(), op.com(), eBandInfo, Get_cBandInfo(eBandInfo), wChannel, eWhichSynth,
                 Get_cEWhichSynth_m(eWhichSynth), eLNA, Get_cELNA_m(eLNA), iDB, instrSession);
    // The argument order follows this function's parameters, not setChannel's synth-first order.
    op.run([&](int32_t handle) { return WSetBandWithChannel(handle, eBandInfo, wChannel, eWhichSynth, eLNA, iDB); });
    OP_ANSWER_LINE(op, "Mob_WSetBandWithChannel() = %#0x", op.status());
    return op.status();
}

// ---- ARFCN conversion: no session; the index is stored whatever it is, -1 alone fails ----

extern "C" int32_t _Mob_WCalc_DR84_ARFCN2LinFreqIdx(int32_t nARFCN, int32_t eBandInfo, int32_t eBandmode,
                                                    int32_t* pLinFreqIdx, const char* pszCallerFile,
                                                    int32_t iCallerLine) {
    // kNoSession: the conversion takes no handle, so the lambda given to run below takes no
    // argument.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // "Bandinfo": the call line's own spelling, kept.
    OP_CALL_LINE(op, "Mob_WCalc_DR84_ARFCN2LinFreqIdx( nARFCN=%d, eBandInfo=%d(%s), Bandinfo=%d(%s) )", nARFCN,
                 eBandInfo, Get_cBandInfo(eBandInfo), eBandmode, Get_cBandmode(eBandmode));
    op.require(pLinFreqIdx != nullptr);
    // The second lambda judges the answer: 42 counts as success and -1 (kNoIndex) as failure; any
    // other negative value also counts as success, since only -1 is tested.
    const int32_t index = op.run([&] { return WCalc_DR84_ARFCN2LinFreqIdx(nARFCN, eBandInfo, eBandmode); },
                                 [](int32_t answer) { return answer != kNoIndex; });
    // Written only if op.called() reports that the conversion ran; then even -1 is stored, so
    // callers must read the status, not the index, to learn whether it worked.
    if (op.called()) *pLinFreqIdx = index;
    OP_ANSWER_LINE(op, "Mob_WCalc_DR84_ARFCN2LinFreqIdx() = %#0x", op.status());
    return op.status();
}
