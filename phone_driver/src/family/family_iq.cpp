// IQ offsets and amplitudes in ZINLET for the Y73 and Y96 families. The station always deals
// in one offset pair per band; the models that keep a single pair get the PCN pair and give
// back their pair as GSM and PCN alike, and four Y96 models keep no PCS pair.

#include "halvar_family_agc_iq.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

struct Y73WriteArgs {
    int32_t session;
    int16_t gsmI, gsmQ, pcnI, pcnQ;
    uint8_t iAmplitude, qAmplitude;
};

// Arguments of the Y73 read: output pointers for the same fields; both the read and the PCN mirror
// write through them.
struct Y73ReadArgs {
    int32_t session;
    int16_t *gsmI, *gsmQ, *pcnI, *pcnQ;
    uint8_t *iAmplitude, *qAmplitude;
};

// Arguments of the Y96 write, which adds a PCS offset pair to the Y73 fields.
struct Y96WriteArgs {
    int32_t session;
    int16_t gsmI, gsmQ, pcnI, pcnQ, pcsI, pcsQ;
    uint8_t iAmplitude, qAmplitude;
};

// Output pointers of the Y96 read, one for each field of Y96WriteArgs.
struct Y96ReadArgs {
    int32_t session;
    int16_t *gsmI, *gsmQ, *pcnI, *pcnQ, *pcsI, *pcsQ;
    uint8_t *iAmplitude, *qAmplitude;
};

// Q73 models store both pairs; the H73N write takes only the PCN pair, so any GSM offsets the
// caller gives are dropped for it.
constexpr auto kY73Write = modelCalls<Y73WriteArgs>({
    {kQ73Models, [](const Y73WriteArgs& a, const char* m) {
         return _Mob_WWriteIQOffsetAmplToZinlet(a.session, a.gsmI, a.gsmQ, a.pcnI, a.pcnQ, a.iAmplitude,
                                                a.qAmplitude, m, __LINE__); }},
    // A single pair: the PCN pair is the one stored.
    {kH73NModels, [](const Y73WriteArgs& a, const char* m) {
         return _Mob_WWriteH73NIQOffsetAmplToZinlet(a.session, a.pcnI, a.pcnQ, a.iAmplitude, a.qAmplitude, m,
                                                    __LINE__); }},
});

// The Y73 read's routes: the model read, and whether the model keeps a single pair that the
// PCN outputs then mirror.
struct Y73ReadRoute {
    // The model's read, called with the module name as m.
    ModelCall<Y73ReadArgs> read;
    // When true, the operation copies the GSM outputs into the PCN outputs after the read, since
    // the model gives back only one pair.
    bool singlePair;
};

// Q73 models read both pairs into their own outputs. The H73N read is not handed the PCN pointers,
// so it fills only the GSM outputs and the amplitudes; it is marked singlePair so the mirror fills
// the PCN outputs.
constexpr auto kY73Read = dispatchTable<Y73ReadRoute, Y73ReadArgs>({
    {kQ73Models, {[](const Y73ReadArgs& a, const char* m) {
                     return _Mob_WReadIQOffsetAmplFromZinlet(a.session, a.gsmI, a.gsmQ, a.pcnI, a.pcnQ,
                                                             a.iAmplitude, a.qAmplitude, m, __LINE__); },
                 false}},
    {kH73NModels, {[](const Y73ReadArgs& a, const char* m) {
                            return _Mob_WReadH73NIQOffsetAmplFromZinlet(a.session, a.gsmI, a.gsmQ, a.iAmplitude,
                                                                        a.qAmplitude, m, __LINE__); },
                        true}},
});

// The PCN outputs take the GSM outputs, whatever the read gave; a null output on either side
// is left out.
void mirrorPcnFromGsm(DriverOp& op, const Y73ReadArgs& a) {
    if (a.pcnI != nullptr && a.gsmI != nullptr) *a.pcnI = *a.gsmI;
    if (a.pcnQ != nullptr && a.gsmQ != nullptr) *a.pcnQ = *a.gsmQ;
    // The trace records the PCN outputs after the copy, at the dispatch trace level.
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH,
                    "IQ-PCN_Offset-Values not in use > PCN Set to GSM values: psPCNIOffset=%d, psPCNQOffset=%d",
                    valueAt(a.pcnI), valueAt(a.pcnQ));
}

// The B96 Kvoren models keep no PCS pair: they are given 0 for it.
constexpr auto kY96Write = modelCalls<Y96WriteArgs>({
    {kB96KvModels, [](const Y96WriteArgs& a, const char* m) {
         // Both PCS offsets go to the model write as 0, whatever PCS values the caller gave.
         return _Mob_WWriteB96IQOffsetAmplToZinlet(a.session, a.gsmI, a.gsmQ, a.pcnI, a.pcnQ, 0, 0, a.iAmplitude,
                                                   a.qAmplitude, m, __LINE__); }},
    {kY96Models - kB96KvModels,
     [](const Y96WriteArgs& a, const char* m) {
         // Every other Y96 model writes the caller's PCS pair as given.
         return _Mob_WWriteB96IQOffsetAmplToZinlet(a.session, a.gsmI, a.gsmQ, a.pcnI, a.pcnQ, a.pcsI, a.pcsQ,
                                                   a.iAmplitude, a.qAmplitude, m, __LINE__); }},
});

// One read serves every Y96 model, the B96 Kvoren models included; all eight output pointers are
// handed to it.
constexpr auto kY96Read = modelCalls<Y96ReadArgs>({
    {kY96Models,
     [](const Y96ReadArgs& a, const char* m) {
         return _Mob_WReadB96IQOffsetAmplFromZinlet(a.session, a.gsmI, a.gsmQ, a.pcnI, a.pcnQ, a.pcsI, a.pcsQ,
                                                    a.iAmplitude, a.qAmplitude, m, __LINE__); }},
});

}  // namespace

// The Y73 write takes the offsets and amplitudes by value and lets kY73Write pick the model's
// write.
extern "C" int32_t _Mob_ZavWriteIQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset, int16_t sGSMQOffset,
                                                     int16_t sPCNIOffset, int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                     uint8_t bQAmplitude, const char* pszCallerFile,
                                                     int32_t iCallerLine) {
    return familyOperation({"Mob_ZavWriteIQOffsetAmplToZinlet(...)"}, kY73Module, kY73Write,
                           Y73WriteArgs{instrSession, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset,
                                        bIAmplitude, bQAmplitude},
                           pszCallerFile, iCallerLine);
}

// The Y73 read gives back the GSM and PCN offsets and the amplitudes through the caller's
// pointers.
extern "C" int32_t _Mob_ZavReadIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                      int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                      int16_t* psPCNQOffset, uint8_t* pbIAmplitude,
                                                      uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    // The arguments are built once and named, so the route lambda below reads and mirrors through
    // the same pointers that are handed to familyOperation.
    const Y73ReadArgs args{instrSession, psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset, pbIAmplitude,
                           pbQAmplitude};
    // Unlike the plain calls, this operation passes a handler that receives the chosen route and
    // the operation, so the mirror step can run after the model read.
    return familyOperation({"Mob_ZavReadIQOffsetAmplFromZinlet(...)"}, kY73Module, kY73Read, args, pszCallerFile,
                           iCallerLine, [&](const Y73ReadRoute& route, DriverOp& op) {
                               // The read's status is the handler's result; the mirror step does
                               // not change it.
                               const int32_t status = route.read(args, kY73Module);
                               if (route.singlePair) mirrorPcnFromGsm(op, args);
                               return status;
                           });
}

// The Y96 write runs under kY84Module, with the PCS pair passed after the PCN pair.
extern "C" int32_t _Mob_ZavY96_WriteIQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                         int16_t sGSMQOffset, int16_t sPCNIOffset,
                                                         int16_t sPCNQOffset, int16_t sPCSIOffset,
                                                         int16_t sPCSQOffset, uint8_t bIAmplitude,
                                                         uint8_t bQAmplitude, const char* pszCallerFile,
                                                         int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_WriteIQOffsetAmplToZinlet(...)"}, kY84Module, kY96Write,
                           Y96WriteArgs{instrSession, sGSMIOffset, sGSMQOffset, sPCNIOffset, sPCNQOffset,
                                        sPCSIOffset, sPCSQOffset, bIAmplitude, bQAmplitude},
                           pszCallerFile, iCallerLine);
}

// Its lines name the model's read, not the operation.
extern "C" int32_t _Mob_ZavY96_ReadIQOffsetAmplFromZinlet(int32_t instrSession, int16_t* psGSMIOffset,
                                                          int16_t* psGSMQOffset, int16_t* psPCNIOffset,
                                                          int16_t* psPCNQOffset, int16_t* psPCSIOffset,
                                                          int16_t* psPCSQOffset, uint8_t* pbIAmplitude,
                                                          uint8_t* pbQAmplitude, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    // "Mob_ZavY96_ReadB96IQOffsetAmplFromZinlet": the lines' own name for this operation, kept.
    return familyOperation({"Mob_ZavY96_ReadB96IQOffsetAmplFromZinlet(...)"}, kY84Module, kY96Read,
                           Y96ReadArgs{instrSession, psGSMIOffset, psGSMQOffset, psPCNIOffset, psPCNQOffset,
                                       psPCSIOffset, psPCSQOffset, pbIAmplitude, pbQAmplitude},
                           pszCallerFile, iCallerLine);
}
