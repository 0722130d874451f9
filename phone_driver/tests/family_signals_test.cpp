// Vibration, connector, SYNC line and call start family operations: the dispatch of every
// mobile type, the default model operation of the Y73 connector test and of the call start
// (every set type, none refused, no not-supported line), values passed unchanged.

#include "family_test_support.hpp"
#include "halvar_family_peripherals.h"
#include "peripherals_test_support.hpp"

#include <string>

namespace halvar::test {
namespace {

using StateOp = int32_t (*)(int32_t, int32_t, const char*, int32_t);
using ConnectorOp = int32_t (*)(int32_t, uint16_t*, const char*, int32_t);
using CallOp = int32_t (*)(int32_t, const char*, const char*, int32_t);

// Fixture whose helpers build Calls that expectDispatch can run once per mobile type, each call
// giving a status and any outputs to compare.
class FamilySignals : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        // Trace level 1: per FamilyFixture, model operations trace and dispatch lines do not, so a
        // family call's lines can equal a direct model call's lines.
        s = openLinkedSession(1);
    }
    // Zero until SetUp opens the session; each helper copies it when it builds a Call, not when
    // the Call runs.
    int32_t s = 0;

    // Builds a Call for an operation taking one int value; it has no output buffer, so the
    // Outcome's output list stays empty.
    Call state(StateOp op, int32_t value, const char* file) const {
        const int32_t session = s;
        // The lambda holds only copied plain values, not this, so the Call carries everything it
        // needs on its own.
        return [=] { return Outcome{op(session, value, file, 3), {}}; };
    }
    Call connector(ConnectorOp op, const char* file) const {
        const int32_t session = s;
        return [=] {
            // Starts at kUntouchedWord so an operation that returns without writing leaves that
            // marker, which kConnectorRefused expects for refused types.
            uint16_t value = kUntouchedWord;
            const int32_t status = op(session, &value, file, 3);
            // The status and the word as left, so a refused type shows MOB_ERR_LIBRARY with the
            // marker unchanged.
            return Outcome{status, {value}};
        };
    }
    // The same number string goes to family and direct calls, and the compared call logs show it
    // reaches the model operation as given.
    Call call(CallOp op, const char* file) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, "+49 89 1234", file, 3), {}}; };
    }
};

// Unlike kRefused, the outputs hold the untouched word, because the connector Call always reports
// its one buffer.
const Outcome kConnectorRefused{MOB_ERR_LIBRARY, {kUntouchedWord}};

// The phone takes On and Off and refuses 2; either way the value reaches it as given.
TEST_F(FamilySignals, VibrationOfY96AndY73) {
    // 2 is neither On nor Off, so the model operation refuses it; the family must still pass it
    // unchanged, since it is compared with a direct call given the same 2.
    for (const int32_t value : {static_cast<int32_t>(On), 2}) {
        // Labels failures with the value, as expectDispatch's messages name only the mobile type.
        SCOPED_TRACE(value);
        // Every Y96 type outside kDR84Models goes to the B96 operation with caller name kY84; any
        // other set type and the unset type give kRefused.
        expectDispatch(state(_Mob_ZavY96_TestVibraCall, value, "main"),
                       {{kY96Models - kDR84Models,
                         state(_Mob_WTestB96VibraCall, value, kY84)}},
                       kRefused, kRefused);
        // Three rows, each served by its own model operation under caller name kY73; every other
        // set type and the unset type give kRefused.
        expectDispatch(state(_Mob_ZavTestY73VibraCall, value, "main"),
                       {{kQ73Models, state(_Mob_WTestQ73VibraCall, value, kY73)},
                        {H73N, state(_Mob_WTestH73VibraCall, value, kY73)},
                        {{J73, Z73, T75}, state(_Mob_WTestJ73VibraCall, value, kY73)}},
                       kRefused, kRefused);
    }
}

TEST_F(FamilySignals, Y96ConnectorOfTheB96OrTheDR84) {
    // DR84, DR516 and OSTAVIA take the DR84 connector operation, the rest of kY96Models the B96
    // one; types outside give kConnectorRefused.
    expectDispatch(connector(_Mob_ZavY96_TestLumberg, "main"),
                   {{kY96Models - DR84 - DR516 - OSTAVIA, connector(_Mob_WTestB96Lumberg, kY84)},
                    {{DR84, DR516, OSTAVIA}, connector(_Mob_WTestDR84Lumberg, kY84)}},
                   kConnectorRefused, kConnectorRefused);
}

TEST_F(FamilySignals, Y73ConnectorOfTheQ73ForEverySetTypeWithoutAModelOfItsOwn) {
    // Four types have their own connector operation (J73 that of the WB84); every other set type,
    // -1 included, falls to the Q73 operation, and only the unset type is refused.
    expectDispatchWithDefault(connector(_Mob_ZavTestY73Lumberg, "main"),
                              {{J73, connector(_Mob_WTestWB84Lumberg, kY73)},
                               {GR73, connector(_Mob_WTestGR73Lumberg, kY73)},
                               {DR73, connector(_Mob_WTestDR73Lumberg, kY73)},
                               {T75, connector(_Mob_WTestT75Lumberg, kY73)}},
                              connector(_Mob_WTestQ73Lumberg, kY73), kConnectorRefused);
}

TEST_F(FamilySignals, SyncLineOfTheGR73AndDR73TakesAnyValue) {
    // Only GR73 and DR73 are served, each receiving 5 unchanged.
    expectDispatch(state(_Mob_ZavTestY73_Sync, 5, "main"),
                   {{GR73, state(_Mob_WTestGR73_Sync, 5, kY73)}, {DR73, state(_Mob_WTestDR73_Sync, 5, kY73)}},
                   kRefused, kRefused);
    // A negative value on DR73 must succeed and land in the simulated connector as -3, so the
    // family path applies no range check or clamp.
    presetMobileType(DR73);
    captureLines([&] { EXPECT_EQ(_Mob_ZavTestY73_Sync(s, -3, "main", 7), 0); });
    EXPECT_EQ(peripherals().connector.syncOf(kestrun::SyncModel::DR73), -3);
}

TEST_F(FamilySignals, CallStartOfTheDaskForGR73AndDR73AndThePlainOneForEveryOtherSetType) {
    // GR73 and DR73 use the Dask call start, every other set type the plain one; only the unset
    // type gives kRefused.
    expectDispatchWithDefault(call(_Mob_ZavStartCall, "main"), {{{GR73, DR73}, call(_Mob_WStartCall_Dask, kY73)}},
                              call(_Mob_WStartCall, kY73), kRefused);
}

// The default rows at the dispatch level: the model operation's lines between the frame's,
// no not-supported line, whatever the type.
TEST_F(FamilySignals, DefaultRowsWriteNoNotSupportedLine) {
    KestrunSim_ConnectPhone(2, 1);
    // Trace level 9, so the dispatch's own call, lookup and result lines appear around the model
    // operation's lines.
    const int32_t loud = openLinkedSession(9, 2);
    // Each case pairs a family call with the direct default call that must serve the type, plus
    // the operation and type names as the trace writes them.
    struct Case {
        int32_t type;
        std::function<int32_t()> family;
        std::function<int32_t()> direct;
        std::string name;
        std::string typeName;
    };
    // Shared output word; only statuses and lines are checked, not its value.
    uint16_t value = 0;
    // 44 traces as undefined!, -1 as not supported and F84_GVESTRA_TAIWAN by name; each falls to
    // the default model operation.
    const std::vector<Case> cases{
        {44, [&] { return _Mob_ZavTestY73Lumberg(loud, &value, "main", 7); },
         [&] { return _Mob_WTestQ73Lumberg(loud, &value, kY73, 3); }, "Mob_ZavTestY73Lumberg", "undefined!"},
        {-1, [&] { return _Mob_ZavTestY73Lumberg(loud, &value, "main", 7); },
         [&] { return _Mob_WTestQ73Lumberg(loud, &value, kY73, 3); }, "Mob_ZavTestY73Lumberg", "not supported"},
        {F84_GVESTRA_TAIWAN, [&] { return _Mob_ZavStartCall(loud, "112", "main", 7); },
         [&] { return _Mob_WStartCall(loud, "112", kY73, 3); }, "Mob_ZavStartCall", "F84_GVESTRA_TAIWAN"},
    };
    for (const Case& c : cases) {
        presetMobileType(c.type);
        Lines want{callLineAt(c.name + "(...)", 7), callLineFrom(kY73, "Mob_ZavGetMobileType( &eMobileType )"),
                   successLine("Mob_ZavGetMobileType( *eMobileType=" + std::to_string(c.type) + "(" + c.typeName +
                               ") ) = 0")};
        // -1 so a call that never sets status fails the check.
        int32_t status = -1;
        for (const std::string& line : captureDriverLines([&] { status = c.direct(); })) want.push_back(line);
        EXPECT_EQ(status, 0) << c.name << " " << c.type;
        want.push_back(successLine(c.name + "(...) = 0"));
        // Whole-list comparison: any extra line, such as a not-supported notice, fails here.
        EXPECT_EQ(captureDriverLines([&] { status = c.family(); }), want) << c.type;
        EXPECT_EQ(status, 0) << c.name << " " << c.type;
    }
}

}  // namespace
}  // namespace halvar::test
