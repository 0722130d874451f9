// Vibration motor, system connector, SYNC line and call start for the Y73 and Y96 families.
// The connector test of Y73 and the call start serve every set type: a type without a model
// operation of its own takes the default one.

#include "halvar_family_peripherals.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// Shared by the vibration and SYNC tests, which both pass a session and one integer state, given
// for SYNC as bOn.
struct StateArgs {
    int32_t session;
    int32_t state;
};

// The connector state is written through this pointer by the model's test.
struct ConnectorArgs {
    int32_t session;
    uint16_t* connectorState;
};

// The number pointer is handed to the start-call operation as given.
struct CallArgs {
    int32_t session;
    const char* number;
};

// Unlike the table entries, this default gets the DriverOp and stores the status itself. It
// ignores its integer argument and always runs the Q73 connector test.
void q73ConnectorByDefault(DriverOp& op, int32_t, const ConnectorArgs& a, const char* m) {
    op.setStatus(_Mob_WTestQ73Lumberg(a.session, a.connectorState, m, __LINE__));
}

// Same default shape: every type other than GR73 and DR73 starts the call through _Mob_WStartCall.
void startCallByDefault(DriverOp& op, int32_t, const CallArgs& a, const char* m) {
    op.setStatus(_Mob_WStartCall(a.session, a.number, m, __LINE__));
}

// All Y96 models except the DR84 set run the B96 vibration test.
constexpr auto kY96Vibra = modelCalls<StateArgs>({
    {kY96Models - kDR84Models,
     [](const StateArgs& a, const char* m) { return _Mob_WTestB96VibraCall(a.session, a.state, m, __LINE__); }},
});

// DR84, DR516 and OSTAVIA are taken out of the Y96 set to use the DR84 connector test; the
// remaining Y96 models use the B96 one.
constexpr auto kY96Connector = modelCalls<ConnectorArgs>({
    {kY96Models - DR84 - DR516 - OSTAVIA,
     [](const ConnectorArgs& a, const char* m) {
         return _Mob_WTestB96Lumberg(a.session, a.connectorState, m, __LINE__); }},
    {{DR84, DR516, OSTAVIA}, [](const ConnectorArgs& a, const char* m) {
         return _Mob_WTestDR84Lumberg(a.session, a.connectorState, m, __LINE__); }},
});

// J73, Z73 and T75 share the J73 vibration test, while H73N has its own.
constexpr auto kY73Vibra = modelCalls<StateArgs>({
    {kQ73Models, [](const StateArgs& a, const char* m) {
         return _Mob_WTestQ73VibraCall(a.session, a.state, m, __LINE__); }},
    {H73N, [](const StateArgs& a, const char* m) { return _Mob_WTestH73VibraCall(a.session, a.state, m, __LINE__); }},
    {{J73, Z73, T75}, [](const StateArgs& a, const char* m) {
         return _Mob_WTestJ73VibraCall(a.session, a.state, m, __LINE__); }},
});

// J73 runs the WB84 connector test, and GR73, DR73 and T75 each run their own. Any other type
// falls to q73ConnectorByDefault.
constexpr auto kY73Connector = modelCalls<ConnectorArgs>(
    {
        {J73, [](const ConnectorArgs& a, const char* m) {
             return _Mob_WTestWB84Lumberg(a.session, a.connectorState, m, __LINE__); }},
        {GR73, [](const ConnectorArgs& a, const char* m) {
             return _Mob_WTestGR73Lumberg(a.session, a.connectorState, m, __LINE__); }},
        {DR73, [](const ConnectorArgs& a, const char* m) {
             return _Mob_WTestDR73Lumberg(a.session, a.connectorState, m, __LINE__); }},
        {T75, [](const ConnectorArgs& a, const char* m) {
             return _Mob_WTestT75Lumberg(a.session, a.connectorState, m, __LINE__); }},
    },
    q73ConnectorByDefault);

// Only GR73 and DR73 have a SYNC test here, and this table gives no default.
constexpr auto kY73Sync = modelCalls<StateArgs>({
    {GR73, [](const StateArgs& a, const char* m) { return _Mob_WTestGR73_Sync(a.session, a.state, m, __LINE__); }},
    {DR73, [](const StateArgs& a, const char* m) { return _Mob_WTestDR73_Sync(a.session, a.state, m, __LINE__); }},
});

// GR73 and DR73 start calls through the Dask operation; the default serves the rest.
constexpr auto kStartCall = modelCalls<CallArgs>(
    {
        {{GR73, DR73}, [](const CallArgs& a, const char* m) {
             return _Mob_WStartCall_Dask(a.session, a.number, m, __LINE__); }},
    },
    startCallByDefault);

}  // namespace

// Runs under kY84Module like the other Y96 operations.
extern "C" int32_t _Mob_ZavY96_TestVibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_TestVibraCall(...)"}, kY84Module, kY96Vibra,
                           StateArgs{instrSession, eState}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_TestLumberg(int32_t instrSession, uint16_t* connectorstate,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_TestLumberg(...)"}, kY84Module, kY96Connector,
                           ConnectorArgs{instrSession, connectorstate}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavTestY73VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    return familyOperation({"Mob_ZavTestY73VibraCall(...)"}, kY73Module, kY73Vibra,
                           StateArgs{instrSession, eState}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavTestY73Lumberg(int32_t instrSession, uint16_t* connectorstate,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavTestY73Lumberg(...)"}, kY73Module, kY73Connector,
                           ConnectorArgs{instrSession, connectorstate}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavTestY73_Sync(int32_t instrSession, int32_t bOn, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return familyOperation({"Mob_ZavTestY73_Sync(...)"}, kY73Module, kY73Sync, StateArgs{instrSession, bOn},
                           pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavStartCall(int32_t instrSession, const char* szNummer, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    // The start call is run under kY73Module, and any set type reaches a start-call operation
    // through the default.
    return familyOperation({"Mob_ZavStartCall(...)"}, kY73Module, kStartCall, CallArgs{instrSession, szNummer},
                           pszCallerFile, iCallerLine);
}
