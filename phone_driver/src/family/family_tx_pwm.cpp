// TX PWM of the running phone and of ZINLET for the Y73 and Y96 families; several Y96 types
// keep a precharge ramp value in its place.

#include "halvar_family_tx.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// The arguments of a set call, carried unchanged from the exported entry point to the route that
// the mobile type selects.
struct SetArgs {
    int32_t session;
    uint8_t bPercent;
};

// The arguments of a write call; pcs is only read by the Y96 write routes, and the Y73 entry point
// fills it with 0.
struct WriteArgs {
    int32_t session;
    uint8_t gsm;
    uint8_t pcn;
    uint8_t pcs;
};

// Where the values of a read land; the Y73 entry point passes nullptr for pcs, and no Y73 route
// reads it.
struct ReadArgs {
    int32_t session;
    uint8_t* gsm;
    uint8_t* pcn;
    uint8_t* pcs;
};

// The H73N keeps its values 8 below the others.
constexpr uint8_t lessEight(uint8_t value) { return static_cast<uint8_t>(value - 8); }

// The Y73 read with nothing to do hands back 0 for both values.
void nothingToRead(DriverOp& op, int32_t type, const ReadArgs& a, const char*) {
    // Each output is cleared only when its pointer is given, so a caller may pass either one as
    // null.
    if (a.gsm != nullptr) *a.gsm = 0;
    if (a.pcn != nullptr) *a.pcn = 0;
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH,
                    "MobileType=%d(%s): Nothing to do! ( *pbGSMPWMValue=%d, *pbPCNPWMValue=%d ) ", type,
                    Get_cEZavMobileType(type), valueAt(a.gsm), valueAt(a.pcn));
    // Reports success even though no phone call was made.
    op.setStatus(0);
}

// R73, D73, W73, H73N and T75 set the PWM directly. Any other type, including J73, Z73 and GR73 of
// kH73NModels, goes to nothingToDo, the table's second argument.
constexpr auto kY73Set = modelCalls<SetArgs>(
    {
        {kQ73Models + H73N + T75,
         [](const SetArgs& a, const char* m) { return _Mob_WSetTXPWM(a.session, a.bPercent, m, __LINE__); }},
    },
    nothingToDo<SetArgs>);

constexpr auto kY73Write = modelCalls<WriteArgs>(
    {
        {kQ73Models + T75, [](const WriteArgs& a, const char* m) {
             return _Mob_WWriteTXPWMToZinlet(a.session, a.gsm, a.pcn, m, __LINE__); }},
        {H73N, [](const WriteArgs& a, const char* m) {
             // The H73N gets both values lowered by 8 in uint8_t arithmetic: a GSM value of 40 is
             // sent as 32, and a value of 5 wraps to 253.
             return _Mob_WWriteTXPWMToZinlet(a.session, lessEight(a.gsm), lessEight(a.pcn), m, __LINE__); }},
    },
    nothingToDo<WriteArgs>);

// The Y73 read passes only two pointers, so pcs is never touched. Types not listed go to
// nothingToRead, which hands back zeros.
constexpr auto kY73Read = modelCalls<ReadArgs>(
    {
        {kQ73Models + H73N + T75, [](const ReadArgs& a, const char* m) {
             return _Mob_WReadTXPWMFromZinlet(a.session, a.gsm, a.pcn, m, __LINE__); }},
    },
    nothingToRead);

// The three routes together cover every type in kY96Models once. Since TypeSet's minus is
// consteval and throws on a type the set does not hold, a group that loses a model it never had
// stops compilation.
constexpr auto kY96Set = modelCalls<SetArgs>({
    {kY96Models - kB96DzModels - kDR84Models - B96_Z0,
     [](const SetArgs& a, const char* m) { return _Mob_WSetTXPWM(a.session, a.bPercent, m, __LINE__); }},
    {kDR84Models,
     [](const SetArgs& a, const char* m) { return _Mob_WSetDR84PreChargeRampValue(a.session, a.bPercent, m, __LINE__); }},
    {kB96DzModels + B96_Z0, answerZero<SetArgs>},
});

// Kvoren and Wexola models get 0 for PCS whatever the caller passed. The DR84 models and B96_Z0
// appear in neither route of this table.
constexpr auto kY96Write = modelCalls<WriteArgs>({
    {kB96KvModels, [](const WriteArgs& a, const char* m) {
         return _Mob_WWriteB96TXPWMToZinlet(a.session, a.gsm, a.pcn, 0, m, __LINE__); }},
    {kY96Models - kB96KvModels - kDR84Models - B96_Z0, [](const WriteArgs& a, const char* m) {
         return _Mob_WWriteB96TXPWMToZinlet(a.session, a.gsm, a.pcn, a.pcs, m, __LINE__); }},
});

// DR84, DR516 and OSTAVIA read their precharge ramp value into all three pointers. The other five
// DR84 models read through the F84 call, which takes no PCS pointer, and Dzuvet models and B96_Z0
// go to answerZero.
constexpr auto kY96Read = modelCalls<ReadArgs>({
    {kY96Models - kB96DzModels - kDR84Models - B96_Z0, [](const ReadArgs& a, const char* m) {
         return _Mob_WReadB96TXPWMFromZinlet(a.session, a.gsm, a.pcn, a.pcs, m, __LINE__); }},
    {{DR84, DR516, OSTAVIA}, [](const ReadArgs& a, const char* m) {
         return _Mob_WReadDR84PreChargeRampValue(a.session, a.gsm, a.pcn, a.pcs, m, __LINE__); }},
    {kDR84Models - DR84 - DR516 - OSTAVIA, [](const ReadArgs& a, const char* m) {
         return _Mob_WReadF84TXPWMFromZinlet(a.session, a.gsm, a.pcn, m, __LINE__); }},
    {kB96DzModels + B96_Z0, answerZero<ReadArgs>},
});

}  // namespace

extern "C" int32_t _Mob_ZavSetTXPWM(int32_t instrSession, uint8_t bPercent, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return familyOperation({"Mob_ZavSetTXPWM(...)"}, kY73Module, kY73Set, SetArgs{instrSession, bPercent},
                           pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavWriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue, uint8_t bPCNPWMValue,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    // The Y73 family has no PCS value, so 0 fills that field.
    return familyOperation({"Mob_ZavWriteTXPWMToZinlet(...)"}, kY73Module, kY73Write,
                           WriteArgs{instrSession, bGSMPWMValue, bPCNPWMValue, 0}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavReadTXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                               uint8_t* pbPCNPWMValue, const char* pszCallerFile,
                                               int32_t iCallerLine) {
    return familyOperation({"MobZavReadTXPWMFromZinlet(...)"}, kY73Module, kY73Read,
                           ReadArgs{instrSession, pbGSMPWMValue, pbPCNPWMValue, nullptr}, pszCallerFile,
                           iCallerLine);
}

// The Y96 operations run under kY84Module, as do the other two Y96 entry points.
extern "C" int32_t _Mob_ZavY96_SetTXPWM(int32_t instrSession, uint8_t bPercent, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    // "Mob_ZavY96_WSetTXPWM": the answer line's own name for this operation, kept.
    return familyOperation({"Mob_ZavY96_SetTXPWM(...)", "Mob_ZavY96_WSetTXPWM(...)"}, kY84Module, kY96Set,
                           SetArgs{instrSession, bPercent}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_WriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                  uint8_t bPCNPWMValue, uint8_t bPCSPWMValue,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_WriteTXPWMToZinlet(...)"}, kY84Module, kY96Write,
                           WriteArgs{instrSession, bGSMPWMValue, bPCNPWMValue, bPCSPWMValue}, pszCallerFile,
                           iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_ReadTXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                   uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadTXPWMFromZinlet(...)"}, kY84Module, kY96Read,
                           ReadArgs{instrSession, pbGSMPWMValue, pbPCNPWMValue, bPCSPWMValue}, pszCallerFile,
                           iCallerLine);
}
