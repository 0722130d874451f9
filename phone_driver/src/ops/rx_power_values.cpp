// Power measurements: a power value and an RMS level over a number of measurements.

#include "frame/driver_op.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

using namespace halvar;

namespace {

using PowerReader = int32_t (*)(int32_t, uint8_t, uint16_t*, double*);

// How an operation's lines name its two outputs: on the call line, and on the answer line.
struct OutputNames {
    const char* call;   // "&pvalue, &prmsdB"
    const char* value;  // "*pvalue"
    const char* rms;    // "*prmsdB"
};

// The spelling set shared by the H73N, F84 and T75 readers; Mob_WGetPowerValues and the B96 reader
// pass their own three strings in braces instead.
constexpr OutputNames kPointerNames{"&pvalue, &prmsdB", "*pvalue", "*prmsdB"};

// Every reader in this file takes this path: the call line is traced first, then both output
// pointers go to op.require, then the outside reader runs with the handle op supplies, and last
// the answer line shows both outputs and the status. That same status is what the caller gets
// back.
int32_t getPowerValues(const char* name, PowerReader outside, OutputNames names, int32_t instrSession,
                       uint8_t measurements, uint16_t* pvalue, double* prmsdB, const char* pszCallerFile,
                       int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // names.call is printed as fixed text in place of the two output arguments, so the pointers'
    // addresses never appear; measurements, a uint8_t, is promoted to int for %d.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), measurements=%d, %s ) Sess=%d", name, op.handle(), op.com(),
                 measurements, names.call, instrSession);
    op.require(pvalue != nullptr && prmsdB != nullptr);
    op.run([&](int32_t handle) { return outside(handle, measurements, pvalue, prmsdB); });
    // %lf prints six decimals and %#0x adds 0x except for zero: a value of 12, an RMS of -60.5 and
    // status 5 read "*pvalue=12, *prmsdB=-60.500000(dBm) ) = 0x5".
    OP_ANSWER_LINE(op, "%s( %s=%d, %s=%lf(dBm) ) = %#0x", name, names.value, valueAt(pvalue), names.rms,
                   valueAt(prmsdB), op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WGetPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                        double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    // "&Value, &rmsdB" and "*prmsdb": the lines' own spellings, kept.
    return getPowerValues("Mob_WGetPowerValues", WGetPowerValues, {"&Value, &rmsdB", "*pvalue", "*prmsdb"},
                          instrSession, measurements, pvalue, prmsdB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetH73NPowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                            double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return getPowerValues("Mob_WGetH73NPowerValues", WGetH73NPowerValues, kPointerNames, instrSession,
                          measurements, pvalue, prmsdB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetF84PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                           double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return getPowerValues("Mob_WGetF84PowerValues", WGetF84PowerValues, kPointerNames, instrSession,
                          measurements, pvalue, prmsdB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetB96PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                           double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    // B96 lines call the outputs value and rmsdB, so its answer line reads "*value=...,
    // *rmsdB=..." rather than the pvalue spelling.
    return getPowerValues("Mob_WGetB96PowerValues", WGetB96PowerValues, {"&value, &rmsdB", "*value", "*rmsdB"},
                          instrSession, measurements, pvalue, prmsdB, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetT75PowerValues(int32_t instrSession, uint8_t measurements, uint16_t* pvalue,
                                           double* prmsdB, const char* pszCallerFile, int32_t iCallerLine) {
    return getPowerValues("Mob_WGetT75PowerValues", WGetT75PowerValues, kPointerNames, instrSession,
                          measurements, pvalue, prmsdB, pszCallerFile, iCallerLine);
}
