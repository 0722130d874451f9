// IQ offsets and amplitudes in ZINLET, IQ mean values, VR84 SM IQ means and the drift record.

#include "frame/driver_op.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

using namespace halvar;

namespace {

// The drift record is handed to Kestrun as bytes and dumped as sizeof(IQValues) bytes; the assert
// keeps that length equal to KESTRUN_IQ_DRIFT_SIZE or the build stops.
static_assert(sizeof(IQValues) == KESTRUN_IQ_DRIFT_SIZE);

// The session precondition, reported with the line of the operation that states it.
Precondition sessionGiven(int32_t instrSession, int32_t where = __builtin_LINE()) {
    // __builtin_LINE() as a default argument is evaluated at the call site, so where is the line
    // of each sessionGiven(...) call in the operations below, not this line.
    return {instrSession != 0, "instrSession != 0", where};
}

// ---- The generic and the F84 pair: GSM and PCN offsets ----

using TwoBandWriter = int32_t (*)(int32_t, int16_t, int16_t, int16_t, int16_t, uint8_t, uint8_t);
using TwoBandReader = int32_t (*)(int32_t, int16_t*, int16_t*, int16_t*, int16_t*, uint8_t*, uint8_t*);

int32_t writeTwoBandOffsets(const char* name, TwoBandWriter outside, int32_t instrSession, int16_t sGSMIOffset,
                            int16_t sGSMQOffset, int16_t sPCNIOffset, int16_t sPCNQOffset, uint8_t bIAmplitude,
                            uint8_t bQAmplitude, const char* pszCallerFile, int32_t iCallerLine) {
    // The precondition built here carries this line as its location, shared by both writers that
    // use this helper.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op,
                 "%s( Handle=%d(COM%d), sGSMIOffset=%d, sGSMQOffset=%d, sPCNIOffset=%d, sPCNQOffset=%d, "
                 "bIAmplitude=%d, bQAmplitude=%d ) Sess=%d",
                 name, op.handle(), op.com(), sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude,
                 bQAmplitude, instrSession);
    // The lambda captures the values by reference; outside receives them by value, in parameter
    // order.
    op.run([&](int32_t handle) {
        return outside(handle, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude, bQAmplitude);
    });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// Reader counterpart of writeTwoBandOffsets: the same six values in the same order, returned
// through pointers and echoed in the answer line.
int32_t readTwoBandOffsets(const char* name, TwoBandReader outside, int32_t instrSession, int16_t* psGSMIOffset,
                           int16_t* psGSMQOffset, int16_t* psPCNIOffset, int16_t* psPCNQOffset,
                           uint8_t* pbIAmplitude, uint8_t* pbQAmplitude, const char* pszCallerFile,
                           int32_t iCallerLine) {
    // The session precondition is given at construction; the output pointers are checked
    // afterwards through require.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op,
                 "%s( Handle=%d(COM%d), &psGSMIOffset, &psGSMQOffset, &psPCNIOffset, &psPCNQOffset, "
                 "&pbIAmplitude, &pbQAmplitude ) Sess=%d",
                 name, op.handle(), op.com(), instrSession);
    // All six pointers form one condition, false if any single one is null; the report cannot tell
    // which pointer it was.
    op.require(psGSMIOffset != nullptr && psGSMQOffset != nullptr && psPCNIOffset != nullptr &&
               psPCNQOffset != nullptr && pbIAmplitude != nullptr && pbQAmplitude != nullptr);
    // outside gets the handle from op.run followed by the six pointers in the order of the
    // parameters.
    op.run([&](int32_t handle) {
        return outside(handle, psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset, pbIAmplitude, pbQAmplitude);
    });
    // Logged after run, so the values shown are what the outputs hold at that point, read through
    // valueAt.
    OP_ANSWER_LINE(op,
                   "%s( *psGSMIOffset=%d, *psGSMQOffset=%d, *psPCNIOffset=%d, *psPCNQOffset=%d, "
                   "*pbIAmplitude=%d, *pbQAmplitude=%d) = %#0x",
                   name, valueAt(psGSMIOffset), valueAt(psGSMQOffset), valueAt(psPCNIOffset),
                   valueAt(psPCNQOffset), valueAt(pbIAmplitude), valueAt(pbQAmplitude), op.status());
    return op.status();
}

}  // namespace

// ---- Writers ----

extern "C" int32_t _Mob_WWriteIQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                   int16_t sPCNIOffset, int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                   uint8_t bQAmplitude, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    // The generic and F84 writers differ only in the logged name and outside function.
    return writeTwoBandOffsets("Mob_WWriteIQOffsetAmplToZinlet", WWriteIQOffsetAmplToZinlet, instrSession,
                               sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude, bQAmplitude,
                               pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84IQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                      int16_t sGSMQOffset, int16_t sPCNIOffset, int16_t sPCNQOffset,
                                                      uint8_t bIAmplitude, uint8_t bQAmplitude,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    // The F84 variant reaches its own outside writer; every check and the log format come from
    // writeTwoBandOffsets.
    return writeTwoBandOffsets("Mob_WWriteF84IQOffsetAmplToZinlet", WWriteF84IQOffsetAmplToZinlet, instrSession,
                               sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, bIAmplitude, bQAmplitude,
                               pszCallerFile, iCallerLine);
}

// Written in full because B96 adds a third band, PCS, whose offset pair sits between the PCN
// offsets and the amplitudes in both the parameters and the outside call.
extern "C" int32_t _Mob_WWriteB96IQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                      int16_t sGSMQOffset, int16_t sPCNIOffset, int16_t sPCNQOffset,
                                                      int16_t sPCSIOffset, int16_t sPCSQOffset, uint8_t bIAmplitude,
                                                      uint8_t bQAmplitude, const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    // The session check uses sessionGiven, so its reported location is this line.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op,
                 "Mob_WWriteB96IQOffsetAmplToZinlet( Handle=%d(COM%d), sGSMIOffset=%d, sGSMQOffset=%d, "
                 "sPCNIOffset=%d, sPCNQOffset=%d, sPCSIOffset=%d, sPCSQOffset=%d, bIAmplitude=%d, "
                 "bQAmplitude=%d ) Sess=%d",
                 op.handle(), op.com(), sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, sPCSIOffset,
                 sPCSQOffset, bIAmplitude, bQAmplitude, instrSession);
    // All six offsets are int16_t, so swapping the PCN and PCS pairs here would still compile; the
    // order must match the parameter list exactly.
    op.run([&](int32_t handle) {
        return WWriteB96IQOffsetAmplToZinlet(handle, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset, sPCSIOffset,
                                             sPCSQOffset, bIAmplitude, bQAmplitude);
    });
    OP_ANSWER_LINE(op, "Mob_WWriteB96IQOffsetAmplToZinlet() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WWriteH73NIQOffsetAmplToZinlet(int32_t instrSession, int16_t wIOffset, int16_t wQOffset,
                                                       uint8_t bIAmplitude, uint8_t bQAmplitude,
                                                       const char* pszCallerFile, int32_t iCallerLine) {
    // Session 0 is rejected by the same sessionGiven precondition as the two-band writers,
    // reported with this line.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    // "…ToZinletHandle=" (no "( "): the call line's own text, kept.
    OP_CALL_LINE(op,
                 "Mob_WWriteH73NIQOffsetAmplToZinletHandle=%d(COM%d), wIOffset=%d, wQOffset=%d, bIAmplitude=%d, "
                 "bQAmplitude=%d ) Sess=%d",
                 op.handle(), op.com(), wIOffset, wQOffset, bIAmplitude, bQAmplitude, instrSession);
    // The outside function gets the handle followed by the offsets and amplitudes, in the order of
    // this function's parameters.
    op.run([&](int32_t handle) {
        return WWriteH73NIQOffsetAmplToZinlet(handle, wIOffset, wQOffset, bIAmplitude, bQAmplitude);
    });
    OP_ANSWER_LINE(op, "Mob_WWriteH73NIQOffsetAmplToZinlet() = %#0x", op.status());
    return op.status();
}

// ---- Readers ----

extern "C" int32_t _Mob_WReadIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                    int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                    int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                    uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                    int32_t iCallerLine) {
    // The generic and F84 readers share readTwoBandOffsets and differ only in name and outside
    // function.
    return readTwoBandOffsets("Mob_WReadIQOffsetAmplFromZinlet", WReadIQOffsetAmplFromZinlet, instrSession,
                              psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset, pbIAmplitude, pbQAmplitude,
                              pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84IQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                       int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                       int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                       uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                       int32_t iCallerLine) {
    return readTwoBandOffsets("Mob_WReadF84IQOffsetAmplFromZinlet", WReadF84IQOffsetAmplFromZinlet, instrSession,
                              psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset, pbIAmplitude, pbQAmplitude,
                              pszCallerFile, iCallerLine);
}

// Eight outputs: the six two-band values plus the PCS pair, placed before the amplitudes as in the
// B96 writer.
extern "C" int32_t _Mob_WReadB96IQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                       int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                       int16_t* psPCNQOffset, int16_t* psPCSIOffset,
                                                       int16_t* psPCSQOffset, uint8_t* pbIAmplitude,
                                                       uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                       int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op,
                 "Mob_WReadB96IQOffsetAmplFromZinlet( Handle=%d(COM%d), &psGSMIOffset, &psGSMQOffset, "
                 "&psPCNIOffset, &psPCNQOffset, &psPCSIOffset, &psPCSQOffset, &pbIAmplitude, &pbQAmplitude ) "
                 "Sess=%d",
                 op.handle(), op.com(), instrSession);
    // All eight pointers go into one require; a single null among them makes the whole condition
    // false.
    op.require(psGSMIOffset != nullptr && psGSMQOffset != nullptr && psPCNIOffset != nullptr &&
               psPCNQOffset != nullptr && psPCSIOffset != nullptr && psPCSQOffset != nullptr &&
               pbIAmplitude != nullptr && pbQAmplitude != nullptr);
    op.run([&](int32_t handle) {
        return WReadB96IQOffsetAmplFromZinlet(handle, psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset,
                                              psPCSIOffset, psPCSQOffset, pbIAmplitude, pbQAmplitude);
    });
    // The fields appear in parameter order, PCS after PCN, each read through valueAt after run.
    OP_ANSWER_LINE(op,
                   "Mob_WReadB96IQOffsetAmplFromZinlet( *psGSMIOffset=%d, *psGSMQOffset=%d, *psPCNIOffset=%d, "
                   "*psPCNQOffset=%d, *psPCSIOffset=%d, *psPCSQOffset=%d, *pbIAmplitude=%d, *pbQAmplitude=%d) = "
                   "%#0x",
                   valueAt(psGSMIOffset), valueAt(psGSMQOffset), valueAt(psPCNIOffset), valueAt(psPCNQOffset),
                   valueAt(psPCSIOffset), valueAt(psPCSQOffset), valueAt(pbIAmplitude), valueAt(pbQAmplitude),
                   op.status());
    return op.status();
}

// Mirrors the H73N writer: one offset pair and two amplitudes, returned through four pointers.
extern "C" int32_t _Mob_WReadH73NIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* pwIOffset,
                                                        int16_t* pwQOffset, uint8_t* pbIAmplitude,
                                                        uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    // "…FromZinletHandle=" (no "( "): the call line's own text, kept.
    OP_CALL_LINE(op,
                 "Mob_WReadH73NIQOffsetAmplFromZinletHandle=%d(COM%d), &pwIOffset, &pwQOffset, &pbIAmplitude, "
                 "&pbQAmplitude ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // Four output pointers, tested together as one condition.
    op.require(pwIOffset != nullptr && pwQOffset != nullptr && pbIAmplitude != nullptr && pbQAmplitude != nullptr);
    op.run([&](int32_t handle) {
        return WReadH73NIQOffsetAmplFromZinlet(handle, pwIOffset, pwQOffset, pbIAmplitude, pbQAmplitude);
    });
    // The first field is labelled "pwIOffset=" without the asterisk the others carry; the value
    // printed is still the one at pwIOffset.
    OP_ANSWER_LINE(op,
                   "Mob_WReadH73NIQOffsetAmplFromZinlet( pwIOffset=%d, *pwQOffset=%d, *pbIAmplitude=%d, "
                   "*pbQAmplitude=%d) = %#0x",
                   valueAt(pwIOffset), valueAt(pwQOffset), valueAt(pbIAmplitude), valueAt(pbQAmplitude),
                   op.status());
    return op.status();
}

// ---- Mean values and drift ----

extern "C" int32_t _Mob_WGetIQMeanValues(int32_t instrSession, uint8_t bWhichBurst, int16_t* IValue,
                                         int16_t* QValue, const char* pszCallerFile, int32_t iCallerLine) {
    // bWhichBurst is logged and passed through unchanged; IValue and QValue receive the two
    // int16_t results.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op, "Mob_WGetIQMeanValues( Handle=%d(COM%d), bWhichBurst=%d, &IValue, &QValue ) Sess=%d",
                 op.handle(), op.com(), bWhichBurst, instrSession);
    // Both outputs are tested in one condition after the call line is written.
    op.require(IValue != nullptr && QValue != nullptr);
    // The burst selector goes to the outside function before the two output pointers.
    op.run([&](int32_t handle) { return WGetIQMeanValues(handle, bWhichBurst, IValue, QValue); });
    OP_ANSWER_LINE(op, "Mob_WGetIQMeanValues( *IValue=%d, *QValue=%d) = %#0x", valueAt(IValue), valueAt(QValue),
                   op.status());
    return op.status();
}

// Same sequence as WGetIQMeanValues, but with bMeasurements in place of bWhichBurst and uint16_t
// outputs instead of int16_t.
extern "C" int32_t _Mob_WGetVR84SMIQValues(int32_t instrSession, uint8_t bMeasurements, uint16_t* Imean,
                                           uint16_t* Qmean, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {sessionGiven(instrSession)});
    OP_CALL_LINE(op, "Mob_WGetVR84SMIQValues( Handle=%d(COM%d), bMeasurements=%d, &Imean, &Qmean ) Sess=%d",
                 op.handle(), op.com(), bMeasurements, instrSession);
    op.require(Imean != nullptr && Qmean != nullptr);
    // Imean and Qmean are filled by the outside function through the pointers captured by
    // reference.
    op.run([&](int32_t handle) { return WGetVR84SMIQValues(handle, bMeasurements, Imean, Qmean); });
    OP_ANSWER_LINE(op, "Mob_WGetVR84SMIQValues( *Imean=%d, *Qmean=%d) = %#0x", valueAt(Imean), valueAt(Qmean),
                   op.status());
    return op.status();
}

// Fills the caller's IQValues record through a byte view, then logs the status and dumps the whole
// record, since the answer line prints none of its fields.
extern "C" int32_t _Mob_WGetIQDriftValues(int32_t instrSession, IQValues* pIQValues, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{pIQValues != nullptr, "pIQValues != NULL"}});
    OP_CALL_LINE(op, "Mob_WGetIQDriftValues(Handle=%d(COM%d), &pIQValues ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // Only the pointer type changes; the record is passed on as a uint8_t pointer, and the size
    // assert at the top keeps its length at KESTRUN_IQ_DRIFT_SIZE bytes.
    auto* record = reinterpret_cast<uint8_t*>(pIQValues);
    // The handle comes from op.run; the record pointer is the only other argument.
    op.run([&](int32_t handle) { return WGetIQDriftValues(handle, record); });
    OP_ANSWER_LINE(op, "Mob_WGetIQDriftValues( *pIQValues ) = %#0x", op.status());
    // The dump covers sizeof(IQValues) bytes under the label "pIQValues", the same length the
    // assert ties to KESTRUN_IQ_DRIFT_SIZE.
    op.dump(sizeof(IQValues), record, "pIQValues");
    return op.status();
}
