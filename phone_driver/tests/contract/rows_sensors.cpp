// Contract rows of the sensor, temperature and battery sensor adjustment operations.

#include "contract/operation_contract.hpp"
#include "halvar_sensors.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

#include <vector>

namespace halvar::test::contract {
namespace {

// Supplies two row lists to the contract harness: one for sensor readings, temperature simulation
// and the two adjustment-flash writes, and one for the three analog-channel reads. Each row pairs
// a call through a _Mob_ wrapper with the log line it must write (callText) and the answer line on
// success (answerText). Read rows also give the answer expected on failure, where each output
// still holds the value it was filled with before the call. Rows with verify then check the
// outside driver's last recorded call and the simulated phone's state.
constexpr AkkuData kAdjustment{1, 2, 3, 4, 5, 6, 7, 8, 9, -10};
// Each kAdjustment value is logged as two bytes, low byte first: 1 becomes 01 00 and -10 becomes
// F6 FF. Any change to kAdjustment needs the same change in this string.
constexpr char kAdjustmentLogged[] = "[01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 F6 FF]";

// The adjustment write as the simulated phone logs it. Built by appending: g++ 12 reports the
// same string made with operator+ as out of bounds.
std::string adjustmentWriteLogged(const char* call) {
    // Yields for example WWriteB96SensorAdjDataToFlash(1, [01 00 ... F6 FF]), where the leading 1
    // matches the Handle=1 in the row's call text.
    std::string logged(call);
    logged.append("(1, ").append(kAdjustmentLogged).append(")");
    return logged;
}

std::vector<OpRow> sensorRows() {
    return {
        {.name = "_Mob_WGetSensorData",
         .outside = "WGetSensorData",
         .call = [](int32_t s) {
             // failedAnswer expects all six values back as 1.50, so a failed call must leave the
             // struct exactly as it is filled here; changing this fill means changing that line
             // too.
             SensorData data{1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
             return int64_t{_Mob_WGetSensorData(s, &data, kFile, kLine)};
         },
         .callText = "Mob_WGetSensorData( Handle=1(COM1), &psSensorData ) Sess=1",
         .answerText = "Mob_WGetSensorData( VBattMiddle=3.80, VBattMax=4.10, VBattMin=3.70, BattTemp=25.00, "
                       "EnvTemp=25.00, VCXOTemp=25.00 ) = 0",
         .failedAnswer = "Mob_WGetSensorData( VBattMiddle=1.50, VBattMax=1.50, VBattMin=1.50, BattTemp=1.50, "
                         "EnvTemp=1.50, VCXOTemp=1.50 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetRawSensorData",
         .outside = "WGetRawSensorData",
         .call = [](int32_t s) {
             // Every field starts at 1, which is what failedAnswer expects to see after a failed
             // call.
             RawSensorData data{1, 1, 1, 1, 1, 1, 1};
             return int64_t{_Mob_WGetRawSensorData(s, &data, kFile, kLine)};
         },
         .callText = "Mob_WGetRawSensorData( Handle=1(COM1), &sRawSensorData ) Sess=1",
         .answerText = "Mob_WGetRawSensorData( OffsetI=512, OffsetQ=498, VBMessWert=2731, TBMessWert=1650, "
                       "TEMessWert=1702, TVMessWert=1688, BTecMessWert=905 ) = 0",
         .failedAnswer = "Mob_WGetRawSensorData( OffsetI=1, OffsetQ=1, VBMessWert=1, TBMessWert=1, "
                         "TEMessWert=1, TVMessWert=1, BTecMessWert=1 ) = 0xbffc19f7"},
        {.name = "_Mob_WSimulateEnvTemp",
         .outside = "WSimulateEnvTemp",
         .call = [](int32_t s) { return int64_t{_Mob_WSimulateEnvTemp(s, -10, kFile, kLine)}; },
         .callText = "Mob_WSimulateEnvTemp( Handle=1(COM1), iTemperature=-10 ) Sess=1",
         .answerText = "Mob_WSimulateEnvTemp() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WSimulateEnvTemp"), "WSimulateEnvTemp(1, -10)"); }},
        {.name = "_Mob_WTestTemp25",
         .outside = "WTestTemp25",
         .call = [](int32_t s) { return int64_t{_Mob_WTestTemp25(s, kFile, kLine)}; },
         .callText = "Mob_WTestTemp25( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WTestTemp25( ) = 0"},
        {.name = "_Mob_WWriteF84SensorAdjDataToFlash",
         .outside = "WWriteF84SensorAdjDataToFlash",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteF84SensorAdjDataToFlash(s, &kAdjustment, kFile, kLine)}; },
         .callText = "Mob_WWriteF84SensorAdjDataToFlash( Handle=1(COM1), &pAkkuData ) Sess=1",
         .answerText = "Mob_WWriteF84SensorAdjDataToFlash( ) = 0",
         .verify = [] {
             // The outside driver must receive the handle and all ten values in the byte form
             // given by kAdjustmentLogged.
             EXPECT_EQ(kestrun::lastCall("WWriteF84SensorAdjDataToFlash"),
                       adjustmentWriteLogged("WWriteF84SensorAdjDataToFlash"));
             // Writing the F84 adjustment must leave the B96 flag of the sensor module unset; the
             // B96 row below checks the reverse case.
             EXPECT_FALSE(kestrun::phone().modules.sensors.b96Adjustment);
         }},
        {.name = "_Mob_WWriteB96SensorAdjDataToFlash",
         .outside = "WWriteB96SensorAdjDataToFlash",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteB96SensorAdjDataToFlash(s, &kAdjustment, kFile, kLine)}; },
         .callText = "Mob_WWriteB96SensorAdjDataToFlash( Handle=1(COM1), &pAkkuData ) Sess=1",
         .answerText = "Mob_WWriteB96SensorAdjDataToFlash( ) = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteB96SensorAdjDataToFlash"),
                       adjustmentWriteLogged("WWriteB96SensorAdjDataToFlash"));
             EXPECT_FALSE(kestrun::phone().modules.sensors.f84Adjustment);
         }},
    };
}

// Each analog row asks for domain 3 with qualifier 2, which the call text names E_Amc_AdEnvTemp
// and E_Amc_AqMax.
std::vector<OpRow> analogRows() {
    return {
        {.name = "_Mob_WAmcGetAnalogDataValue",
         .outside = "WAmcGetAnalogDataValue",
         .call = [](int32_t s) {
             // The 77 is the value failedAnswer expects to read back; on success the output
             // becomes -104.
             int32_t value = 77;
             return int64_t{_Mob_WAmcGetAnalogDataValue(s, 3, 2, &value, kFile, kLine)};
         },
         .callText = "Mob_WAmcGetAnalogDataValue( Handle=1(COM1), domain=3(E_Amc_AdEnvTemp), "
                     "qualifier=2(E_Amc_AqMax)), &measValue, Sess=1",
         .answerText = "Mob_WAmcGetAnalogDataValue(*measValue=-104 ) = 0",
         .failedAnswer = "Mob_WAmcGetAnalogDataValue(*measValue=77 ) = 0xbffc19f7"},
        {.name = "_Mob_WAmcGetRawSampleValue",
         .outside = "WAmcGetRawSampleValue",
         .call = [](int32_t s) {
             int32_t value = 77;
             return int64_t{_Mob_WAmcGetRawSampleValue(s, 3, 2, &value, kFile, kLine)};
         },
         .callText = "Mob_WAmcGetRawSampleValue( Handle=1(COM1), domain=3(E_Amc_AdEnvTemp), "
                     "qualifier=2(E_Amc_AqMax)), &measValue, Sess=1",
         .answerText = "Mob_WAmcGetRawSampleValue(*measValue=1198 ) = 0",
         .failedAnswer = "Mob_WAmcGetRawSampleValue(*measValue=77 ) = 0xbffc19f7"},
        {.name = "_Mob_WAmcGetAnalogDataValueEx",
         .outside = "WAmcGetAnalogDataValueEx",
         .call = [](int32_t s) {
             // All four fields start at 5 so failedAnswer can show them unchanged. On success the
             // record carries the same raw value 1198 and analog value -104 that the two
             // single-value rows report.
             AmcAnalogDataEx record{5, 5, 5, 5};
             return int64_t{_Mob_WAmcGetAnalogDataValueEx(s, 3, 2, &record, kFile, kLine)};
         },
         .callText = "Mob_WAmcGetAnalogDataValueEx( Handle=1(COM1), domain=3(E_Amc_AdEnvTemp), "
                     "qualifier=2(E_Amc_AqMax)), &AmcAnalogDataEx, Sess=1",
         .answerText = "Mob_WAmcGetAnalogDataValueEx(*AmcAnalogDataEx.RawSampleValue=1198, "
                       "*AmcAnalogDataEx.AnalogValue=-104, *AmcAnalogDataEx.Qualifier1=1, "
                       "*AmcAnalogDataEx.Qualifier2=6 ) = 0",
         .failedAnswer = "Mob_WAmcGetAnalogDataValueEx(*AmcAnalogDataEx.RawSampleValue=5, "
                         "*AmcAnalogDataEx.AnalogValue=5, *AmcAnalogDataEx.Qualifier1=5, "
                         "*AmcAnalogDataEx.Qualifier2=5 ) = 0xbffc19f7"},
    };
}

}  // namespace
// Hands each row list to HALVAR_CONTRACT_ROWS under its own name, Sensors and AnalogChannels.
HALVAR_CONTRACT_ROWS(Sensors, sensorRows());
HALVAR_CONTRACT_ROWS(AnalogChannels, analogRows());
}  // namespace halvar::test::contract
