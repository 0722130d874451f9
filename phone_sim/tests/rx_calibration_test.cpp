// Receiver calibration of the simulated phone: the invented formulas (gain tables, ARFCN
// index) and the ranges it refuses.

#include "sim_fixture.hpp"

#include <array>

namespace {

class RxCalibration : public SimulatedPhone {};

TEST_F(RxCalibration, TheArfcnIndexCountsThroughTheBandLowestFrequencyFirst) {
    struct Case {
        int32_t arfcn, band, mode, index;
    };
    const Case cases[] = {
        {1, 0, 0, 0},      {124, 0, 0, 123},  {0, 0, 0, -1},       // P-GSM 1 to 124
        {975, 1, 0, 0},    {1023, 1, 0, 48},  {0, 1, 0, 49},       // E-GSM: 975 to 1023, then 0 to 124
        {124, 1, 0, 173},  {955, 2, 0, 0},    {0, 2, 0, 69},       // R-GSM: 955 to 1023 first
        {512, 3, 1, 0},    {885, 3, 0, 373},  {512, 3, 2, -1},     // DCS, not in the 1900 dual band
        {810, 4, 2, 298},  {600, 4, 1, -1},   {128, 7, 0, 0},      // PCS, not in the 1800 dual band; GSM 850
        {259, 5, 0, 0},    {340, 6, 0, 34},   {1, 8, 0, -1},       // GSM 450, GSM 480, no band 8
        {1, 0, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WCalc_DR84_ARFCN2LinFreqIdx(c.arfcn, c.band, c.mode), c.index)
            << c.arfcn << " band " << c.band << " mode " << c.mode;
    }
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(RxCalibration, GainTablesFollowTheirFormulaAndIndicesOutsideThemFailWithoutWriting) {
    std::array<double, KESTRUN_GAIN_TABLE_SIZE> table{};
    ASSERT_NE(WReadDR84GainDevPgcIndex(table.data(), 0), 0);
    EXPECT_EQ(table[0], 6.0 - 2.5 - 1.0);
    EXPECT_EQ(table[40], 6.0 + 2.5 - 1.0);
    double value = 99;
    EXPECT_EQ(WReadH73NGainDevPgcValue(&value, 5, 0), 0);
    EXPECT_EQ(WReadH73NGainDevPgcValue(&value, 0, 41), 0);
    EXPECT_EQ(WReadGainDevPgcValue(handle, 0, &value, 0, 0), 0);    // HW_NOT_ALLOWED has no table
    EXPECT_EQ(WReadGainDevPgcValue(handle, 269, &value, 0, 0), 0);
    EXPECT_EQ(value, 99);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    // A preloaded project table replaces the formula.
    phone().rxCalibration.gain.projects[269] = kestrun::presetGainTables(10.0);
    EXPECT_NE(WReadGainDevPgcValue(-1, 269, &value, 2, 20), 0);
    EXPECT_EQ(value, 10.0);
}

TEST_F(RxCalibration, MeasurementsNeedACountAndSettingsTheirTables) {
    uint16_t power = 0;
    double rms = 0;
    EXPECT_EQ(WGetPowerValues(handle, 0, &power, &rms), 0);
    EXPECT_EQ(WSetRXTXTiming(handle, 11), 0);
    EXPECT_EQ(WSetChannelHitachi(handle, 0, 2, 1, 0), 0);
    int16_t i = 0, q = 0;
    EXPECT_EQ(WGetIQMeanValues(handle, KESTRUN_IQ_BURSTS, &i, &q), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(power, 0);
}

TEST_F(RxCalibration, TheDriftRecordIsAPreloadableTable) {
    const int32_t drift[] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0xFF};
    ASSERT_EQ(KestrunSim_PreloadTable("IqDrift", drift, 8), 0);
    EXPECT_NE(KestrunSim_PreloadTable("IqDrift", drift, 7), 0);
    std::array<uint8_t, KESTRUN_IQ_DRIFT_SIZE> record{};
    ASSERT_NE(WGetIQDriftValues(handle, record.data()), 0);
    EXPECT_EQ(record, (std::array<uint8_t, KESTRUN_IQ_DRIFT_SIZE>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0xFF}));
}

}  // namespace
