// Sensor, battery sensor adjustment and analog channel operations: their quirks (what every
// operation shares is in contract/rows_sensors.cpp).

#include "driver_fixture.hpp"
#include "halvar_analog.h"
#include "halvar_sensors.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstddef>
#include <string>

namespace halvar::test {
namespace {

// The source line this file passes to the driver. Expected lines built with the ...At helpers
// carry the same number.
constexpr int32_t kLine = 60;

// An empty fixture that groups these tests under one name.
class SensorOps : public DriverFixture {};

// The records cross to the phone unchanged, so their layouts are fixed.
static_assert(offsetof(SensorData, VBattMax) == 8 && offsetof(SensorData, BattTemp) == 24 &&
              offsetof(SensorData, VCXOTemp) == 40 && sizeof(SensorData) == 48);
// RawSensorData packs seven 2-byte members with no padding: BTecMessWert, the seventh, sits at 12,
// and 12 + 2 = 14 bytes.
static_assert(offsetof(RawSensorData, VBMessWert) == 4 && offsetof(RawSensorData, BTecMessWert) == 12 &&
              sizeof(RawSensorData) == 14);
// AkkuData is ten 2-byte members: SpgX0, the second, is at 2; TBatStg, the fifth, is at 8;
// TBtecOff, the tenth, is at 18. The total is 20 bytes.
static_assert(offsetof(AkkuData, SpgX0) == 2 && offsetof(AkkuData, TBatStg) == 8 && offsetof(AkkuData, TBtecOff) == 18 &&
              sizeof(AkkuData) == 20);
// AmcAnalogDataEx is 16 bytes, with AnalogValue at 4 and Qualifier2 at 12.
static_assert(offsetof(AmcAnalogDataEx, AnalogValue) == 4 && offsetof(AmcAnalogDataEx, Qualifier2) == 12 &&
              sizeof(AmcAnalogDataEx) == 16);

// At level 3 the writers trace the record's ten members before the link test, a negative
// member widened with its sign: -1 reads 4294967295.
TEST_F(SensorOps, AdjustmentWritersTraceTheTenMembersBeforeTheLinkTest) {
    // Members -1, 32767 and -32768 cover both ends of a 16-bit value and the sign extension
    // between them.
    const AkkuData data{-1, 32767, -32768, 0, 1, 2, 3, 4, 5, 6};
    // -32768 widened with its sign and printed unsigned gives 4294967296 - 32768 = 4294934528.
    const Lines members = {
        infoLineAt("pAkkuData.SpgY03V  = 4294967295", kLine), infoLineAt("pAkkuData.SpgX0    = 32767", kLine),
        infoLineAt("pAkkuData.SpgY04V  = 4294934528", kLine), infoLineAt("pAkkuData.SpgDelta = 0", kLine),
        infoLineAt("pAkkuData.TBatStg  = 1", kLine),          infoLineAt("pAkkuData.TBatOff  = 2", kLine),
        infoLineAt("pAkkuData.TEnvStg  = 3", kLine),          infoLineAt("pAkkuData.TEnvOff  = 4", kLine),
        infoLineAt("pAkkuData.TBtecStg = 5", kLine),          infoLineAt("pAkkuData.TBtecOff = 6", kLine),
    };
    const int32_t s = openSession(3);  // link closed
    const Lines lines = captureLines([&] {
        // Fails because the link is closed, though the member trace has already been written by
        // then.
        EXPECT_EQ(_Mob_WWriteB96SensorAdjDataToFlash(s, &data, kFile, kLine), MOB_ERR_LIBRARY);
    });
    // A closed link shows Handle=-1 in the call line.
    Lines expected{callLineAt("Mob_WWriteB96SensorAdjDataToFlash( Handle=-1(COM1), &pAkkuData ) Sess=1", kLine)};
    expected.insert(expected.end(), members.begin(), members.end());
    expected.push_back(failureLine("Mob_WWriteB96SensorAdjDataToFlash( ) = 0xbffc19f7"));
    EXPECT_EQ(lines, expected);
    // No outside call reached the phone.
    EXPECT_EQ(KestrunSim_CallCount("WWriteB96SensorAdjDataToFlash"), 0u);
}

TEST_F(SensorOps, TheAdjustmentRecordReachesTheModelsFlashUnchanged) {
    const AkkuData data{-1, 32767, -32768, 0, 1, 2, 3, 4, 5, 6};
    // Level 0, so no trace gets in the way; only the stored result is checked.
    const int32_t s = openLinkedSession(0);
    ASSERT_EQ(_Mob_WWriteF84SensorAdjDataToFlash(s, &data, kFile, kLine), 0);
    // The record crosses as 20 raw bytes in little-endian order: -1 becomes FF FF, 32767 becomes
    // FF 7F and -32768 becomes 00 80.
    EXPECT_EQ(kestrun::lastCall("WWriteF84SensorAdjDataToFlash"),
              "WWriteF84SensorAdjDataToFlash(1, [FF FF FF 7F 00 80 00 00 01 00 02 00 03 00 04 00 05 00 06 00])");
    // The model's flash holds the ten members in their record order.
    EXPECT_EQ(kestrun::phone().modules.sensors.f84Adjustment,
              (std::array<int16_t, 10>{-1, 32767, -32768, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(SensorOps, ReadingsPrintTwoDecimalsAndRawValuesUnsigned) {
    const int32_t s = openLinkedSession(1);
    // The seventh raw value, printed as BTecMessWert, is set to the largest 16-bit value.
    kestrun::phone().modules.sensors.raw[6] = 65535;
    SensorData data{};
    RawSensorData raw{};
    // Sets the environment temperature the phone will report, here -10.
    captureLines([&] { ASSERT_EQ(_Mob_WSimulateEnvTemp(s, -10, kFile, kLine), 0); });
    Lines lines = captureLines([&] { _Mob_WGetSensorData(s, &data, kFile, kLine); });
    // Every reading prints with two decimals, so -10 shows as -10.00.
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetSensorData( VBattMiddle=3.80, VBattMax=4.10, VBattMin=3.70, "
                                       "BattTemp=25.00, EnvTemp=-10.00, VCXOTemp=25.00 ) = 0"));
    lines = captureLines([&] { _Mob_WGetRawSensorData(s, &raw, kFile, kLine); });
    // 65535 is printed unsigned and not as -1.
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetRawSensorData( OffsetI=512, OffsetQ=498, VBMessWert=2731, "
                                       "TBMessWert=1650, TEMessWert=1702, TVMessWert=1688, BTecMessWert=65535 ) = 0"));
}

// A huge double after a failure cannot overrun the line: it is cut, never written past.
TEST_F(SensorOps, AnUnfilledRecordOfHugeValuesKeepsTheLineBounded) {
    const int32_t s = openLinkedSession(1);
    // The values are set before the call; the failing call leaves them in place, and they are
    // printed anyway.
    SensorData data{1e300, -1e300, 1e300, 1e300, 1e300, 1e300};
    // Plans the first WGetSensorData call to fail, so the record is never filled.
    ASSERT_EQ(KestrunSim_FailCall("WGetSensorData", 1, 0x155, nullptr, "refused", -1), 0);
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetSensorData(s, &data, kFile, kLine), MOB_ERR_LIBRARY); });
    // Only the call line and the failure line.
    ASSERT_EQ(lines.size(), 2u);
    // The failure line is cut at 249 characters, although six 1e300 values printed with two
    // decimals would take far more.
    EXPECT_EQ(lines[1].size(), 249u);
    // 1e300 prints as a 1 followed by zeros; only the line's start is compared because the line is
    // cut.
    EXPECT_EQ(lines[1].rfind("(3A)E   Mob_WGetSensorData( VBattMiddle=1000000000", 0), 0u);
}

TEST_F(SensorOps, ChannelTextsCoverTheTableItsUndefinedSlotAndOtherValues) {
    struct Case {
        int32_t domain;
        int32_t qualifier;
        const char* shown;
    };
    // Domain 0 and qualifier 3 have names in the table; 7 and 10 are the entries the trace shows
    // as MemEntryMax; 15 is traced as "undefined"; -1 and 16 fall outside the tables and show "not
    // supported".
    const Case cases[] = {
        {0, 3, "domain=0(E_Amc_AdBatVolt), qualifier=3(E_Amc_AqAvg)"},
        {7, 10, "domain=7(E_Amc_AdMemEntryMax), qualifier=10(E_Amc_AqMemEntryMax)"},
        {15, 15, "domain=15(undefined), qualifier=15(undefined)"},
        {-1, 16, "domain=-1(not supported), qualifier=16(not supported)"},
    };
    const int32_t s = openLinkedSession(1);
    for (const Case& c : cases) {
        int32_t value = 0;
        const Lines lines =
            captureLines([&] { _Mob_WAmcGetRawSampleValue(s, c.domain, c.qualifier, &value, kFile, kLine); });
        // The domain and qualifier texts sit between the handle and the closing "), &measValue".
        EXPECT_EQ(lines.at(0), callLineAt(std::string("Mob_WAmcGetRawSampleValue( Handle=1(COM1), ") + c.shown +
                                              "), &measValue, Sess=1",
                                          kLine));
        // Domain and qualifier reach the phone unchanged, even those outside the tables.
        EXPECT_EQ(kestrun::lastCall("WAmcGetRawSampleValue"),
                  "WAmcGetRawSampleValue(1, " + std::to_string(c.domain) + ", " + std::to_string(c.qualifier) + ")");
    }
}

TEST_F(SensorOps, NullRecordsAreRefusedWithoutCall) {
    const int32_t s = openLinkedSession(1);
    // All three null-record calls go into one capture, so the second line is the first call's
    // failure line.
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetSensorData(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WWriteF84SensorAdjDataToFlash(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WAmcGetAnalogDataValueEx(s, 0, 0, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    });
    // With no record, the reading line prints every field as 0.00.
    EXPECT_EQ(lines.at(1), failureLine("Mob_WGetSensorData( VBattMiddle=0.00, VBattMax=0.00, VBattMin=0.00, "
                                       "BattTemp=0.00, EnvTemp=0.00, VCXOTemp=0.00 ) = 0xbffc19f7"));
    // None of the three calls reached the phone.
    EXPECT_EQ(KestrunSim_CallCount("WGetSensorData") + KestrunSim_CallCount("WWriteF84SensorAdjDataToFlash") +
                  KestrunSim_CallCount("WAmcGetAnalogDataValueEx"),
              0u);
}

}  // namespace
}  // namespace halvar::test
