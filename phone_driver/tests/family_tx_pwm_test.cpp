// TX PWM family operations: the dispatch of every mobile type, the value fix-ups, the
// nothing-to-do path and the trace texts of their own.

#include "family_test_support.hpp"
#include "halvar_family_tx.h"

namespace halvar::test {
namespace {

// Fixture for TX PWM; readTwo and readThree build Calls whose output bytes start at kUntouched, so
// an unwritten output shows.
class FamilyTxPwm : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
    }
    int32_t s = 0;

    // Call for a two-byte read, reporting GSM then PCN.
    Call readTwo(int32_t (*op)(int32_t, uint8_t*, uint8_t*, const char*, int32_t), const char* file) const {
        const int32_t session = s;
        return [=] {
            // kUntouched tells an output left alone from a zero written by the nothing-to-do path.
            uint8_t gsm = kUntouched, pcn = kUntouched;
            const int32_t status = op(session, &gsm, &pcn, file, 3);
            return Outcome{status, {gsm, pcn}};
        };
    }
    // The same for the Y96 reads that add a third PCS byte.
    Call readThree(int32_t (*op)(int32_t, uint8_t*, uint8_t*, uint8_t*, const char*, int32_t), const char* file) const {
        const int32_t session = s;
        return [=] {
            uint8_t gsm = kUntouched, pcn = kUntouched, pcs = kUntouched;
            const int32_t status = op(session, &gsm, &pcn, &pcs, file, 3);
            return Outcome{status, {gsm, pcn, pcs}};
        };
    }
};

TEST_F(FamilyTxPwm, Y73SetServesItsTypesAndHasNothingToDoForTheRest) {
    const Call direct = [&] { return Outcome{_Mob_WSetTXPWM(s, 77, kY73, 3), {}}; };
    // Q73 types, H73N and T75 get 77 unchanged; any other set type gives status 0 with no call,
    // and only the unset type is refused.
    expectDispatch([&] { return Outcome{_Mob_ZavSetTXPWM(s, 77, "main", 7), {}}; },
                   {{kQ73Models + H73N + T75, direct}}, Outcome{0, {}}, kRefused);
}

TEST_F(FamilyTxPwm, Y73WriteLowersH73NValuesByEightModulo256) {
    // The inner lambda copies the bytes and reaches s through this, so the Call must not outlive
    // the fixture.
    const auto write = [&](uint8_t gsm, uint8_t pcn) {
        return [=, this] { return Outcome{_Mob_WWriteTXPWMToZinlet(s, gsm, pcn, kY73, 3), {}}; };
    };
    expectDispatch([&] { return Outcome{_Mob_ZavWriteTXPWMToZinlet(s, 20, 5, "main", 7), {}}; },
                   {{kQ73Models + T75, write(20, 5)}, {H73N, write(12, 253)}}, Outcome{0, {}}, kRefused);

    presetMobileType(H73N);
    // 8 and 8 become 0 and 0, the edge where no wrap happens.
    captureLines([&] { EXPECT_EQ(_Mob_ZavWriteTXPWMToZinlet(s, 8, 8, "main", 7), 0); });
    EXPECT_EQ(kestrun::phone().txPower.zinletTxPwm, (std::array<uint8_t, 2>{0, 0}));
    captureLines([&] { EXPECT_EQ(_Mob_ZavWriteTXPWMToZinlet(s, 20, 5, "main", 7), 0); });
    EXPECT_EQ(kestrun::phone().txPower.zinletTxPwm, (std::array<uint8_t, 2>{12, 253}));
}

TEST_F(FamilyTxPwm, Y73ReadHandsBackWhatThePhoneHoldsOrZerosWithNothingToDo) {
    // Preloads 12 and 253 so served types read them back while nothing-to-do types must report
    // zeros instead.
    kestrun::phone().txPower.zinletTxPwm = {12, 253};
    expectDispatch(readTwo(_Mob_ZavReadTXPWMFromZinlet, "main"),
                   {{kQ73Models + H73N + T75, readTwo(_Mob_WReadTXPWMFromZinlet, kY73)}}, Outcome{0, {0, 0}},
                   Outcome{MOB_ERR_LIBRARY, {kUntouched, kUntouched}});
    // H73N gets the stored values as they are: the write's 8 is not added back.
    presetMobileType(H73N);
    EXPECT_EQ(observe(readTwo(_Mob_ZavReadTXPWMFromZinlet, "main")).outcome, (Outcome{0, {12, 253}}));
}

TEST_F(FamilyTxPwm, Y96SetReachesTxPwmOrThePrechargeRampValue) {
    const Call pwm = [&] { return Outcome{_Mob_WSetTXPWM(s, 66, kY84, 3), {}}; };
    const Call precharge = [&] { return Outcome{_Mob_WSetDR84PreChargeRampValue(s, 66, kY84, 3), {}}; };
    // DR84 models set the precharge ramp value, Dz types and B96_Z0 succeed with no call, the rest
    // of kY96Models set TX PWM; types outside are refused.
    expectDispatch([&] { return Outcome{_Mob_ZavY96_SetTXPWM(s, 66, "main", 7), {}}; },
                   {{kY96Models - kB96DzModels - kDR84Models - B96_Z0, pwm},
                    {kDR84Models, precharge},
                    {kB96DzModels + B96_Z0, {}}},
                   kRefused, kRefused);

    // The precharge ramp value reaches the phone.
    presetMobileType(OSTAVIA);
    // 50 differs from the 66 above, so the stored value can only come from this call.
    captureLines([&] { EXPECT_EQ(_Mob_ZavY96_SetTXPWM(s, 50, "main", 7), 0); });
    EXPECT_EQ(kestrun::phone().txPower.dr84PrechargeRampValue, 50);
}

TEST_F(FamilyTxPwm, Y96WritePassesZeroForPcsOnFourTypes) {
    const auto write = [&](uint8_t pcs) {
        return [=, this] { return Outcome{_Mob_WWriteB96TXPWMToZinlet(s, 31, 32, pcs, kY84, 3), {}}; };
    };
    expectDispatch([&] { return Outcome{_Mob_ZavY96_WriteTXPWMToZinlet(s, 31, 32, 33, "main", 7), {}}; },
                   {{kB96KvModels, write(0)}, {kY96Models - kB96KvModels - kDR84Models - B96_Z0, write(33)}}, kRefused,
                   kRefused);
}

TEST_F(FamilyTxPwm, Y96ReadReachesThreeModelReadsAndSkipsThreeTypes) {
    // Different values per store, so each output shows which model read ran.
    kestrun::phone().txPower.b96TxPwm = {1, 2, 3};
    kestrun::phone().txPower.dr84PrechargeRampValues = {4, 5, 6};
    kestrun::phone().txPower.f84TxPwm = {7, 8};
    // Unlisted and unset types both leave all three bytes untouched with the library error.
    const Outcome untouched{MOB_ERR_LIBRARY, {kUntouched, kUntouched, kUntouched}};
    expectDispatch(readThree(_Mob_ZavY96_ReadTXPWMFromZinlet, "main"),
                   {{kY96Models - kB96DzModels - kDR84Models - B96_Z0, readThree(_Mob_WReadB96TXPWMFromZinlet, kY84)},
                    {{DR84, DR516, OSTAVIA}, readThree(_Mob_WReadDR84PreChargeRampValue, kY84)},
                    {kDR84Models - DR84 - DR516 - OSTAVIA,
                     [&] {
                         // The F84 read has only two outputs, so the expected third byte stays
                         // kUntouched: the family must not write PCS for these types.
                         uint8_t gsm = kUntouched, pcn = kUntouched;
                         const int32_t status = _Mob_WReadF84TXPWMFromZinlet(s, &gsm, &pcn, kY84, 3);
                         return Outcome{status, {gsm, pcn, kUntouched}};
                     }},
                    {kB96DzModels + B96_Z0, {}}},
                   untouched, untouched);
}

// The nothing-to-do texts, whole lines at the dispatch level.
TEST_F(FamilyTxPwm, NothingToDoTextsAtTheDispatchLevel) {
    KestrunSim_ConnectPhone(2, 1);
    // Trace level 9, so the dispatch's own lines are written.
    const int32_t loud = openLinkedSession(9, 2);
    presetMobileType(J73);
    // Nonzero starting values, so the zeros checked below must be written by the call.
    uint8_t gsm = 9, pcn = 9;
    // J73 is not served by this read, so it takes the nothing-to-do path.
    const Lines read = captureDriverLines([&] { _Mob_ZavReadTXPWMFromZinlet(loud, &gsm, &pcn, "main", 7); });
    EXPECT_EQ(read, (Lines{callLineAt("MobZavReadTXPWMFromZinlet(...)", 7),
                           callLineFrom(kY73, "Mob_ZavGetMobileType( &eMobileType )"),
                           successLine("Mob_ZavGetMobileType( *eMobileType=4(J73) ) = 0"),
                           infoLineAt("MobileType=4(J73): Nothing to do! ( *pbGSMPWMValue=0, *pbPCNPWMValue=0 ) ", 7),
                           successLine("MobZavReadTXPWMFromZinlet(...) = 0")}));
    EXPECT_EQ(gsm, 0);
    EXPECT_EQ(pcn, 0);

    const Lines set = captureDriverLines([&] { _Mob_ZavSetTXPWM(loud, 1, "main", 7); });
    // Index 3 follows the call line and the two lookup lines; a set has no outputs, so its text
    // lists no values.
    EXPECT_EQ(set.at(3), infoLineAt("MobileType=4(J73): Nothing to do!", 7));
    EXPECT_EQ(set.back(), successLine("Mob_ZavSetTXPWM(...) = 0"));
}

TEST_F(FamilyTxPwm, NothingToDoWithNullOutputsWritesNothing) {
    // Z73 takes the nothing-to-do path of this read.
    presetMobileType(Z73);
    uint8_t pcn = 9;
    captureLines([&] {
        // A null GSM pointer is skipped, not refused: status 0, and PCN is still zeroed.
        EXPECT_EQ(_Mob_ZavReadTXPWMFromZinlet(s, nullptr, &pcn, "main", 7), 0);
        EXPECT_EQ(_Mob_ZavReadTXPWMFromZinlet(s, nullptr, nullptr, "main", 7), 0);
    });
    EXPECT_EQ(pcn, 0);
}

}  // namespace
}  // namespace halvar::test
