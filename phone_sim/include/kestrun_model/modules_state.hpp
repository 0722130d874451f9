#ifndef KESTRUN_MODEL_MODULES_STATE_HPP
#define KESTRUN_MODEL_MODULES_STATE_HPP

// The on-board modules of the simulated phone: audio path, DSP, sensors, analog
// measurement channels, IrDA, I2C bus and Bluetooth. phone_sim/README.md documents the
// answers.

#include "kestrun_modules.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrun {

struct AudioState {
    bool nfControl = false;
    std::string speechGroup = "SPG_EU_0231";  // at most KESTRUN_SPEECH_GROUP_SIZE - 1 characters
    int32_t speechLocation = 1;               // ESpeechLocation: eFlash
    uint16_t tevkarShadow = 0x0123;
    std::array<uint16_t, 2> brannoxShadow{0x1234, 0x0056};
    std::array<uint16_t, 2> dacShadow{0x0800, 0x0000};
    uint32_t measurements = 0;  // audio measurements run
    bool loopActive = false;
    uint16_t loopScaleIn = 0;
    uint16_t loopScaleOut = 0;
    int32_t loopMode = 0;
    bool operator==(const AudioState&) const = default;
};

struct DspState {
    int32_t dsp1Version = 1;  // EDSP1Version
    int32_t dsp2Version = 1;  // EDSP2Version
    int32_t coproType = 3;    // ECoProType: TI_enhanced_fullrate
    uint8_t coproVersion = 33;
    uint16_t firmwareVersion = 2;  // FirmWareVersion
    bool initialised = false;
    int32_t burstMode = 0;
    bool booted = false;
    uint32_t commands = 0;  // commands accepted
    int16_t factoryMode = 0;
    bool operator==(const DspState&) const = default;
};

// Sensor values in volts and degrees Celsius; the raw readings in ADC steps.
struct SensorState {
    std::array<double, 6> values{3.80, 4.10, 3.70, 25.0, 25.0, 25.0};
    std::array<uint16_t, 7> raw{512, 498, 2731, 1650, 1702, 1688, 905};
    std::optional<int32_t> simulatedEnvTemp;  // shows as EnvTemp while set
    bool temp25Passes = true;
    std::optional<std::array<int16_t, 10>> f84Adjustment;  // AkkuData written to flash
    std::optional<std::array<int16_t, 10>> b96Adjustment;
    bool operator==(const SensorState&) const = default;
};

struct IrdaState {
    std::set<int32_t> initialisedPorts;  // COM ports (from 0) whose IrDA port is started
    int32_t errorCount = 0;              // errors that the next tests count
    uint32_t tests = 0;
    bool operator==(const IrdaState&) const = default;
};

struct I2cState {
    // Devices on the bus: 256 registers each.
    std::map<uint8_t, std::array<uint8_t, 256>> devices{{0x48, {}}, {0x50, {}}};
    bool answerPending = false;
    std::array<uint8_t, KESTRUN_I2C_HEADER_SIZE + KESTRUN_I2C_DATA_SIZE> answer{};
    bool operator==(const I2cState&) const = default;
};

struct BluetoothState {
    bool initialised = false;
    bool connectionAccepted = false;
    bool lowPower = false;
    bool defaultBdDataSent = false;
    bool mapperActive = false;
    std::array<uint8_t, KESTRUN_BT_DATA_SIZE> moduleData{};  // the data in the module
    std::array<uint8_t, KESTRUN_BT_DATA_SIZE> phoneData{};   // the phone's own copy of it
    std::optional<std::array<uint8_t, KESTRUN_BT_DATA_SIZE>> zinletData;
    std::optional<std::array<uint8_t, KESTRUN_BT_ADDRESS_SIZE>> zinletAddress;
    uint32_t bdDataAddress = 0x1000;
    std::optional<uint8_t> lastByteToModule;
    std::vector<uint8_t> lastHciCommand;
    int32_t powerLine = 0;
    std::map<uint8_t, uint8_t> channelTrims;
    uint8_t pageMode = 0;
    std::optional<uint8_t> continuousWaveChannel;
    bool operator==(const BluetoothState&) const = default;
};

struct ModulesState {
    AudioState audio;
    DspState dsp;
    SensorState sensors;
    IrdaState irda;
    I2cState i2c;
    BluetoothState bluetooth;
    bool operator==(const ModulesState&) const = default;
};

}  // namespace kestrun

#endif
