// Channel, timing, frequency-control and power-value family operations: the dispatch of every
// mobile type and the channel-and-timing sequence.

#include "family_test_support.hpp"
#include "halvar_family_rx.h"
#include "rx_test_support.hpp"

#include <bit>

namespace halvar::test {
namespace {

using ChannelOp = int32_t (*)(int32_t, int32_t, int32_t, uint16_t, int32_t, const char*, int32_t);
using PowerOp = int32_t (*)(int32_t, uint8_t, uint16_t*, double*, const char*, int32_t);
using ReadAfcOp = int32_t (*)(int32_t, uint16_t*, const char*, int32_t);
using SetAfcOp = int32_t (*)(int32_t, uint16_t, const char*, int32_t);

// Sentinel left in the rmsdB output. Outcomes compare its bits through bit_cast, so a refused call
// must leave exactly 1.5 behind.
constexpr double kUntouchedLevel = 1.5;

// SetUp opens a linked session at level 1 and seeds the phone's receive values, so every read
// dispatched below returns these known numbers.
class FamilyRxValues : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        // The base SetUp has to run first, since it prepares the phone this session opens on and
        // whose values are then overwritten.
        s = openLinkedSession(1);
        phoneRx().power.value = 4321;
        phoneRx().power.rmsdB = -71.125;
        phoneRx().frequency.afc = 1111;
        phoneRx().frequency.afcNew = 2222;
    }
    // The Call builders copy s when they are built, so a Call keeps the session it was made with
    // even after s is reassigned.
    int32_t s = 0;

    // The channel's top bit shows that it reaches the phone unchanged.
    Call channel(ChannelOp op, const char* file) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, MonCh, LNAHigh, 0x8123, -40, file, 3), {}}; };
    }
    Call power(PowerOp op, const char* file) const {
        const int32_t session = s;
        return [=] {
            uint16_t value = kUntouchedWord;
            double rmsdB = kUntouchedLevel;
            // Power class 200 is passed unchanged. The double is stored as its bit pattern so that
            // both outputs fit the outcome's integer list and compare exactly.
            const int32_t status = op(session, 200, &value, &rmsdB, file, 3);
            return Outcome{status, {value, std::bit_cast<int64_t>(rmsdB)}};
        };
    }
    Call readAfc(ReadAfcOp op, const char* file) const {
        const int32_t session = s;
        return [=] {
            uint16_t value = kUntouchedWord;
            const int32_t status = op(session, &value, file, 3);
            return Outcome{status, {value}};
        };
    }
    Call setAfc(SetAfcOp op, const char* file) const {
        const int32_t session = s;
        // 0xFEDC is a value that reaches the phone only through the set, so the family and model
        // runs can be matched by what they send.
        return [=] { return Outcome{op(session, 0xFEDC, file, 3), {}}; };
    }
    // The channel step, then the timing step only after a channel that was set.
    static Call durvixThenTiming(int32_t session, int32_t servModeState) {
        return [=] {
            int32_t status = _Mob_WSetChannelDurvix(session, MonCh, LNAHigh, 0x8123, -40, kY73, 3);
            // This is the same ordering the family operation must keep: a failed channel returns
            // its own status and never triggers a timing call.
            if (status == 0) status = _Mob_WSetRXTXTiming(session, servModeState, kY73, 3);
            return Outcome{status, {}};
        };
    }
    static Call channelAndTiming(int32_t session, int32_t servModeState) {
        return [=] {
            // The family call is traced from "main" at 7, while the model calls it dispatches to
            // use kY73 at 3.
            return Outcome{_Mob_ZavSetChannelAndTiming(session, MonCh, LNAHigh, 0x8123, -40, servModeState, "main", 7), {}};
        };
    }
};

TEST_F(FamilyRxValues, ChannelsReachTheTransceiverOfTheType) {
    expectDispatch(channel(_Mob_ZavSetChannelY84, "main"),
                   {{kF84DurvixModels, channel(_Mob_WSetChannelDurvixPlus, kY84)},
                    {kF84BrightModels + kGvestraModels, channel(_Mob_WSetChannelHitachiIV, kY84)}},
                   kRefused, kRefused);
    expectDispatch(channel(_Mob_ZavSetChannel, "main"),
                   {{kQ73Models, channel(_Mob_WSetChannelHitachi, kY73)},
                    {kH73NModels, channel(_Mob_WSetChannelDurvix, kY73)}},
                   kRefused, kRefused);
}

// Hitachi types ignore the service-mode state, even one outside the enumeration.
TEST_F(FamilyRxValues, ChannelAndTimingSetsTheTimingAfterADurvixChannel) {
    // State 99 lies outside the enumeration. The H73N path must still hand it to the timing call
    // unchanged, and the Q73 path ignores it entirely.
    for (const int32_t state : {int32_t{servModeRxOn}, int32_t{99}}) {
        expectDispatch(channelAndTiming(s, state),
                       {{kQ73Models, channel(_Mob_WSetChannelHitachi, kY73)}, {kH73NModels, durvixThenTiming(s, state)}},
                       kRefused, kRefused);
    }
    presetMobileType(T75);
    // A real run on T75 must leave the phone's recorded service-mode state at servModeTxOn.
    captureLines([&] { EXPECT_EQ(channelAndTiming(s, servModeTxOn)().status, 0); });
    EXPECT_EQ(phoneRx().timing.lastServModeState, servModeTxOn);
}

TEST_F(FamilyRxValues, ChannelAndTimingStopsAtAFailedChannelAndKeepsAChannelWhoseTimingFailed) {
    presetMobileType(GR73);
    // A session opened without a link makes the channel call fail. Identical lines then prove that
    // no timing call and no extra line followed.
    const int32_t closed = openSession(1, 2);
    const Lines channelOnly = captureDriverLines([&] { _Mob_WSetChannelDurvix(closed, MonCh, LNAHigh, 0x8123, -40, kY73, 3); });
    const Lines lines = captureDriverLines([&] { EXPECT_EQ(channelAndTiming(closed, servModeTxOn)().status, MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, channelOnly);

    KestrunSim_FailCall("WSetChannelDurvix", 1, 5, nullptr, nullptr, -1);
    captureLines([&] { EXPECT_EQ(channelAndTiming(s, servModeTxOn)().status, MOB_ERR_LIBRARY); });
    // After a failed channel, the timing is never called and the phone's state stays at its
    // initial -1.
    EXPECT_EQ(KestrunSim_CallCount("WSetRXTXTiming"), 0u);
    EXPECT_EQ(phoneRx().timing.lastServModeState, -1);

    KestrunSim_FailCall("WSetRXTXTiming", 1, 5, nullptr, nullptr, -1);
    captureLines([&] { EXPECT_EQ(channelAndTiming(s, servModeTxOn)().status, MOB_ERR_LIBRARY); });
    // A failed timing step does not undo the channel: 0x8123 stays set while the status reports
    // the failure.
    EXPECT_EQ(phoneRx().frequency.channels.at("WSetChannelDurvix").channel, 0x8123);
    EXPECT_EQ(phoneRx().timing.lastServModeState, -1);
}

// 28, 31, 41 and 42 set with the older operation and read with the newer one.
TEST_F(FamilyRxValues, Y96FrequencyControlSplitsTheTypesBetweenOlderAndNewer) {
    // For setting, the Dz, DR84 and two Sorventa types take WSetAFC. For reading, only DR84 takes
    // WReadAFC, so the others in that group set with the older operation and read with the newer.
    expectDispatch(setAfc(_Mob_ZavY96_SetAfcNew, "main"),
                   {{kY96Models - kB96DzModels - kDR84Models - B96_SORVENTA - B97_SORVENTA, setAfc(_Mob_WSetAFCNew, kY84)},
                    {kB96DzModels + kDR84Models + B96_SORVENTA + B97_SORVENTA, setAfc(_Mob_WSetAFC, kY84)}},
                   kRefused, kRefused);
    // A refused read must leave its single output word untouched.
    const Outcome untouched{MOB_ERR_LIBRARY, {kUntouchedWord}};
    expectDispatch(readAfc(_Mob_ZavY96_ReadAfcNew, "main"),
                   {{kY96Models - kDR84Models, readAfc(_Mob_WReadAFCNew, kY84)},
                    {kDR84Models, readAfc(_Mob_WReadAFC, kY84)}},
                   untouched, untouched);
}

// B96KVOREN_HIT has a power reading in both the Y84 and the Y96 family; T75 uses the T75 one.
TEST_F(FamilyRxValues, PowerValuesReachTheModelOfTheType) {
    const Outcome untouched{MOB_ERR_LIBRARY, {kUntouchedWord, std::bit_cast<int64_t>(kUntouchedLevel)}};
    // B96KVOREN_HIT is added to the F84 and Gvestra group, so it is answered by the F84 power
    // reading here.
    expectDispatch(power(_Mob_ZavGetY84PowerValues, "main"),
                   {{kF84Models + kGvestraModels + B96KVOREN_HIT, power(_Mob_WGetF84PowerValues, kY84)}}, untouched,
                   untouched);
    expectDispatch(power(_Mob_ZavY96_GetPowerValues, "main"),
                   {{kY96Models,
                     power(_Mob_WGetB96PowerValues, kY84)}},
                   untouched, untouched);
    expectDispatch(power(_Mob_ZavGetY73PowerValues, "main"),
                   {{kQ73Models, power(_Mob_WGetPowerValues, kY73)},
                    {kH73NModels - T75, power(_Mob_WGetH73NPowerValues, kY73)},
                    {T75, power(_Mob_WGetT75PowerValues, kY73)}},
                   untouched, untouched);
}

}  // namespace
}  // namespace halvar::test
