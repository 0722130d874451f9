// Transmit power calibration of the simulated phone: the reach rule, stores that were never
// written, selector checks, and the documented formulas.

#include "sim_fixture.hpp"

#include <array>
#include <vector>

namespace {

class TxPowerSim : public SimulatedPhone {};

TEST_F(TxPowerSim, SwitchedOffPhoneChangesNothing) {
    KestrunSim_SetPhoneOn(0);
    std::array<uint8_t, 32> ramp{};
    // With the phone off, writes fail with KESTRUN_ERR_NO_ANSWER. The checks below confirm that
    // the simulated phone's stored ramps, PWM value and block count are unchanged.
    EXPECT_EQ(WWriteH73NIndexRampToZinlet(handle, 0, 1, 1, 1, ramp.data()), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
    EXPECT_EQ(WSetTXPWM(handle, 9), 0);
    EXPECT_EQ(WWriteF84TXPWMBlockV2Cond(handle), 0);
    EXPECT_TRUE(phone().txPower.indexRamps.empty());
    EXPECT_EQ(phone().txPower.txPwm, 0);
    EXPECT_EQ(phone().txPower.f84BlocksWritten, 0u);
}

// Reads of what was never stored fail with storage error 2 and leave the caller's data alone.
TEST_F(TxPowerSim, ReadsOfNothingStoredFailWithStorageError2) {
    std::array<uint8_t, 64> ramp{};
    ramp.fill(0x77);
    std::array<uint16_t, KESTRUN_KEY_VALUE_COUNT> values{};
    uint16_t top = 5;
    std::array<uint16_t, KESTRUN_WORD_RAMP_SIZE> words{};
    KestrunPrechargeBlock block{};
    EXPECT_EQ(WReadF84IndexRampFromZinlet(handle, 0, 1, 1, 1, ramp.data()), 0);
    EXPECT_EQ(GiveLastEeError(), 2);
    EXPECT_EQ(WReadB96DzIndexKeyValuesFromZinlet(handle, 0, values.data()), 0);
    EXPECT_EQ(WReadQ73RampFromZinlet(handle, 0, 1, 1, 1, &top, words.data()), 0);
    EXPECT_EQ(WReadPrechargeBlockFromZinlet(handle, &block), 0);
    // Only the last call's error kind is checked. ramp and top still hold the values set before
    // the reads.
    EXPECT_EQ(lastError(), KESTRUN_ERR_STORAGE);
    EXPECT_EQ(ramp[0], 0x77);
    EXPECT_EQ(top, 5);
}

TEST_F(TxPowerSim, TxPwmBytesComeFromTheirPreloadedTables) {
    const int32_t bytes[] = {201, 202, 203};
    ASSERT_EQ(KestrunSim_PreloadTable("TxPwmB96", bytes, 3), 0);
    // The table takes exactly three values, read back as GSM, PCN and PCS in that order. A table
    // of two is refused.
    EXPECT_NE(KestrunSim_PreloadTable("TxPwmB96", bytes, 2), 0);
    uint8_t gsm = 0;
    uint8_t pcn = 0;
    uint8_t pcs = 0;
    ASSERT_EQ(WReadB96TXPWMFromZinlet(handle, &gsm, &pcn, &pcs), 1);
    EXPECT_EQ(gsm, 201);
    EXPECT_EQ(pcn, 202);
    EXPECT_EQ(pcs, 203);
}

TEST_F(TxPowerSim, SelectorsOutsideTheirTablesAreRefused) {
    std::array<uint8_t, 32> ramp{};
    struct Case {
        int32_t key, powerClass, temp, volt, freq;
    };
    // Each case puts one selector just outside its range: key 0 to 7, power class 0 to 255, temp
    // and volt 0 to 2, freq 0 to 4. Each is refused as a parameter error.
    for (const Case c : {Case{8, 0, 0, 0, 0}, Case{-1, 0, 0, 0, 0}, Case{0, 256, 0, 0, 0}, Case{0, -1, 0, 0, 0},
                         Case{0, 0, 3, 0, 0}, Case{0, 0, 0, 3, 0}, Case{0, 0, 0, 0, 5}}) {
        EXPECT_EQ(WWriteB96ZvIndexRampToZinletSar(handle, c.key, c.powerClass, c.temp, c.volt, c.freq, ramp.data()), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    }
    EXPECT_EQ(WWriteH73NIndexRampToZinlet(handle, 3, 0, 0, 0, ramp.data()), 0);  // Pcs is 2
    // The upper bounds themselves are accepted.
    EXPECT_EQ(WWriteH73NIndexRampToZinlet(handle, 2, 255, 2, 2, ramp.data()), 1);
    EXPECT_EQ(WWriteB96ZvIndexRampToZinletSar(handle, 7, 255, 2, 2, 4, ramp.data()), 1);
    EXPECT_EQ(WWriteH73NIndexRampToZinlet(handle, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
}

// Normalised value = block value * 1024 / top value, rounded, at most 65535; and back.
TEST_F(TxPowerSim, ConversionsFollowTheirFormula) {
    std::vector<uint16_t> block(KESTRUN_WORD_RAMP_SIZE, 1000);
    block[1] = 65535;
    std::vector<uint16_t> ramp(KESTRUN_WORD_RAMP_SIZE, 0);
    ASSERT_EQ(WCalculateNormalizedRamp(3000, block.data(), ramp.data()), 1);
    EXPECT_EQ(ramp[0], 341);  // 1000 * 1024 / 3000 = 341.33
    EXPECT_EQ(ramp[1], 22369);  // 65535 * 1024 / 3000 = 22369.28
    // With a top value of 1, the result 1000 * 1024 = 1024000 is capped at 65535.
    ASSERT_EQ(WCalculateNormalizedRamp(1, block.data(), ramp.data()), 1);
    EXPECT_EQ(ramp[0], 65535);
    std::vector<uint16_t> back(KESTRUN_WORD_RAMP_SIZE, 0);
    ASSERT_EQ(WCalculateBlockRamp(3000, std::vector<uint16_t>(KESTRUN_WORD_RAMP_SIZE, 341).data(), back.data()), 1);
    EXPECT_EQ(back[0], 999);  // 341 * 3000 / 1024 = 999.02
}

// Level = top - 16 * power class - 32 * system + 8 * (temp - 1) + 4 * (volt - 1), within 0 to
// 65535; value i = level * (i + 1) / 32.
TEST_F(TxPowerSim, Q73RampsFollowTheirFormula) {
    std::array<uint16_t, KESTRUN_WORD_RAMP_SIZE> ramp{};
    // Top 1000, power class 10, temp 0 and volt 2 on PCN, which counts as system 1, give 1000 -
    // 160 - 32 - 8 + 4 = 804. The last value is the whole level; the first is 804 / 32 = 25.
    ASSERT_EQ(WReadQ73PCNRamp(1000, 10, 0, 2, ramp.data()), 1);
    EXPECT_EQ(ramp[31], 1000 - 160 - 32 - 8 + 4);
    EXPECT_EQ(ramp[0], (1000 - 160 - 32 - 8 + 4) / 32);
    // 10 - 16 * 255 falls far below zero, so the level is clamped to 0.
    ASSERT_EQ(WReadQ73GSMRamp(10, 255, 0, 0, ramp.data()), 1);
    EXPECT_EQ(ramp[31], 0);
    // The set value lands as the last element of the phone's stored GSM ramp.
    ASSERT_EQ(WSetQ73GSMRamp(handle, 0, 1, 1, 65535), 1);
    EXPECT_EQ(phone().txPower.q73GsmRamp->back(), 65535);
}

}  // namespace
