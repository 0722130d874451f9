// The on-board modules of the simulated phone: the documented answers and refusals that the
// driver's tests do not reach.

#include "kestrun_call_log.hpp"
#include "kestrun_modules.h"
#include "sim_fixture.hpp"

#include <array>
#include <cstring>
#include <string>

namespace {

// Modules adds nothing to SimulatedPhone, so each test starts on a default phone with the virtual
// clock, one open link in handle, and a KestrunSim_Reset in TearDown.
class Modules : public SimulatedPhone {};

// An I2C record as the phone reads it: header and data bytes.
std::array<uint8_t, KESTRUN_I2C_HEADER_SIZE + KESTRUN_I2C_DATA_SIZE> i2cRecord(int32_t mode, uint8_t device,
                                                                               uint8_t reg,
                                                                               std::initializer_list<uint8_t> data) {
    // The record is value-initialised, so every header byte the helper does not set, and every
    // data byte past the given ones, is zero.
    std::array<uint8_t, KESTRUN_I2C_HEADER_SIZE + KESTRUN_I2C_DATA_SIZE> record{};
    // The mode fills the first four bytes in host byte order, because sizeof of an int32_t is 4.
    std::memcpy(record.data(), &mode, sizeof mode);
    // Byte 4 is the message id; the next test reads it back as answer[4] == 3.
    record[4] = 3;
    record[5] = device;
    record[6] = reg;
    // Byte 9 holds the data length, so the data {1, 2} writes 2 there.
    record[9] = static_cast<uint8_t>(data.size());
    // The data bytes start right after the header, at offset KESTRUN_I2C_HEADER_SIZE.
    std::copy(data.begin(), data.end(), record.begin() + KESTRUN_I2C_HEADER_SIZE);
    return record;
}

// No refusal of an I2C command is 0, which means accepted.
TEST_F(Modules, I2cCommandsAnswerTheirCodes) {
    // One command and the code that WSendI2CCommand must return for it.
    struct Case {
        int32_t mode;
        uint8_t device;
        uint8_t reg;
        std::initializer_list<uint8_t> data;
        int32_t code;
    };
    const Case cases[] = {
        {2, 0x48, 0xFE, {1, 2}, 0},    // write up to the last register
        {2, 0x48, 0xFF, {1, 2}, 3},    // one past it
        {1, 0x21, 0x00, {}, 1},        // no such device
        {0, 0x48, 0x00, {}, 3},        // no mode
        {3, 0x48, 0x00, {1, 2}, 3},    // set bits takes one byte
    };
    for (const Case& c : cases) {
        const auto record = i2cRecord(c.mode, c.device, c.reg, c.data);
        // int{c.reg} widens the register so a failure prints it as a number rather than as a
        // character.
        EXPECT_EQ(WSendI2CCommand(handle, record.data()), c.code) << c.mode << " " << int{c.reg};
    }
    // A null record gets code 3, the same code the parameter refusals in the table get.
    EXPECT_EQ(WSendI2CCommand(handle, nullptr), 3);
    // handle + 1 was never opened, so the link itself refuses with code 2 and sets the
    // invalid-handle error.
    EXPECT_EQ(WSendI2CCommand(handle + 1, i2cRecord(1, 0x48, 0, {}).data()), 2);
    EXPECT_EQ(lastError(), KESTRUN_ERR_INVALID_HANDLE);
}

TEST_F(Modules, I2cBitsAreSetAndClearedAndAnswersReadOnce) {
    // Setting 0xF0 and then clearing 0x30 on register 7 leaves 0xF0 & ~0x30 = 0xC0.
    ASSERT_EQ(WSendI2CCommand(handle, i2cRecord(3, 0x50, 7, {0xF0}).data()), 0);
    ASSERT_EQ(WSendI2CCommand(handle, i2cRecord(4, 0x50, 7, {0x30}).data()), 0);
    // at() throws if device 0x50 is missing from the map, so the test fails instead of silently
    // inserting a new device.
    EXPECT_EQ(phone().modules.i2c.devices.at(0x50)[7], 0xC0);
    std::array<uint8_t, KESTRUN_I2C_HEADER_SIZE + KESTRUN_I2C_DATA_SIZE> answer{};
    ASSERT_EQ(WReadI2CAnswer(handle, answer.data()), 1);
    EXPECT_EQ(answer[4], 3);     // the message id echoed
    EXPECT_EQ(answer[8], 0xC0);  // the register now
    EXPECT_EQ(answer[9], 0);
    // The first read consumed the answer, so a second read finds none, returns 0 and sets
    // NOT_READY.
    EXPECT_EQ(WReadI2CAnswer(handle, answer.data()), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NOT_READY);
}

TEST_F(Modules, TheIrdaTestNeedsBothPortsStartedAndCountsItsErrors) {
    // errors starts at -1 so the test can show that a refused call never writes it.
    int32_t errors = -1;
    EXPECT_EQ(WTestIrDA(handle, handle, 10, 2, &errors, 0), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NOT_READY);
    EXPECT_EQ(errors, -1);
    ASSERT_EQ(WInitIrDA(handle), 1);
    // With 3 errors forced on the phone, the run is a failure, yet the count is still written to
    // errors.
    phone().modules.irda.errorCount = 3;
    EXPECT_EQ(WTestIrDA(handle, handle, 10, 2, &errors, 2), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_TEST_FAILED);
    EXPECT_EQ(errors, 3) << "the count is the test's result";
    // With the error count still at 3, the same call succeeds when the last argument is 1, and is
    // refused as a parameter error when it is 3.
    EXPECT_EQ(WTestIrDA(handle, handle, 10, 3, &errors, 1), 1);
    EXPECT_EQ(WTestIrDA(handle, handle, 10, 3, &errors, 3), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(Modules, OnlyAnImageOfTheDspVp0FormBoots) {
    // ASSERT stops the test here, because the lengths passed below rely on the image being 64
    // bytes.
    ASSERT_EQ(DSP_VP0_Len, 64);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(DSP_VP0_Prog), 4), "KDSP");
    // An image one byte short is refused and leaves the DSP unbooted; the full 64 bytes boot it.
    EXPECT_EQ(WBootDSP(handle, static_cast<uint16_t>(DSP_VP0_Len - 1), DSP_VP0_Prog), 0);
    EXPECT_FALSE(phone().modules.dsp.booted);
    EXPECT_EQ(WBootDSP(handle, DSP_VP0_Len, DSP_VP0_Prog), 1);
    EXPECT_TRUE(phone().modules.dsp.booted);
}

// A command longer than the phone takes is refused before its words are read or logged.
TEST_F(Modules, DspCommandsOfAtMostThirtyTwoWords) {
    // 33 words, so one buffer serves both the longest accepted command and the one just past it.
    std::array<uint16_t, 33> words{};
    EXPECT_EQ(WCommandDSP(handle, 32, words.data()), 1);
    EXPECT_EQ(WCommandDSP(handle, 33, words.data()), 0);
    // The log holds the refused call with its two arguments only, showing that no word of the
    // command was read.
    EXPECT_EQ(kestrun::lastCall("WCommandDSP"), "WCommandDSP(1, 33)");
}

TEST_F(Modules, ChannelValuesFollowDomainAndQualifier) {
    std::array<int32_t, 4> record{};
    // Domain 14 with qualifier 14 fills all four values of the record with fixed numbers from the
    // simulation.
    ASSERT_EQ(WAmcGetAnalogDataValueEx(handle, 14, 14, record.data()), 1);
    EXPECT_EQ(record, (std::array<int32_t, 4>{1938, 1376, 0, 196}));
    int32_t value = 5;
    // Domain 15 is refused, and value keeps its 5, which shows that nothing is written on a
    // refusal.
    EXPECT_EQ(WAmcGetAnalogDataValue(handle, 15, 0, &value), 0);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(Modules, ASimulatedTemperatureShowsAsTheEnvironmentTemperature) {
    // 126 is refused and -40 is accepted; the sensor array's value at index 4 is the environment
    // temperature.
    EXPECT_EQ(WSimulateEnvTemp(handle, 126), 0);
    ASSERT_EQ(WSimulateEnvTemp(handle, -40), 1);
    std::array<double, 6> values{};
    ASSERT_EQ(WGetSensorData(handle, values.data()), 1);
    EXPECT_EQ(values[4], -40.0);
    // Clearing temp25Passes makes WTestTemp25 return 0 with TEST_FAILED.
    phone().modules.sensors.temp25Passes = false;
    EXPECT_EQ(WTestTemp25(handle), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_TEST_FAILED);
}

TEST_F(Modules, TheSpeechGroupTextIsCutToItsRoom) {
    // 300 characters, far more than the text buffer holds.
    phone().modules.audio.speechGroup = std::string(300, 'g');
    char text[KESTRUN_SPEECH_GROUP_SIZE];
    int32_t location = -1;
    ASSERT_EQ(WGetSpeechGroupInfo(handle, text, &location), 1);
    // The text is cut to KESTRUN_SPEECH_GROUP_SIZE - 1 characters plus a terminator, so
    // std::string(text) stops inside the buffer.
    EXPECT_EQ(std::string(text), std::string(KESTRUN_SPEECH_GROUP_SIZE - 1, 'g'));
    EXPECT_EQ(location, 1);
}

TEST_F(Modules, BluetoothCommandsNeedTheModuleStarted) {
    EXPECT_EQ(WAcceptConnection(handle), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NOT_READY);
    ASSERT_EQ(WInitDevice(handle), 1);
    EXPECT_EQ(WAcceptConnection(handle), 1);
    // Channel 79 is refused as a parameter error even with the module started.
    EXPECT_EQ(WContinuousWave(handle, 79), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    uint8_t block[KESTRUN_BT_DATA_SIZE] = {};
    EXPECT_EQ(WReadBtDataFromZinlet(handle, block), 0) << "nothing in ZINLET yet";
    // The copy from the device is what puts a block in ZINLET; after it the same read succeeds.
    ASSERT_EQ(WCopyBtDataFromBtDeviceToZinlet(handle), 1);
    EXPECT_EQ(WReadBtDataFromZinlet(handle, block), 1);
}

}  // namespace
