#ifndef KESTRUN_MODEL_RX_CALIBRATION_STATE_HPP
#define KESTRUN_MODEL_RX_CALIBRATION_STATE_HPP

// Receiver, synthesizer and modulator calibration of the simulated phone: what the phone
// holds and what reached it. Tests may preload any of it; the formulas of the presets are in
// phone_sim/README.md.

#include "kestrun_rx_calibration.h"
#include "kestrun_model/outside_records.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrun {

// A gain-deviation table: 41 values in dB for each temperature index.
using GainDevTable = std::array<double, KESTRUN_GAIN_TABLE_SIZE>;
using GainDevTables = std::array<GainDevTable, KESTRUN_GAIN_TEMP_INDICES>;

// The models whose gain-deviation tables the session-free readers give.
enum class GainModel : uint8_t { Q73Bright, H73N, F84Bright, F84Durvix, B96Zv, DR84, Count };

// The preset tables: base + 0.125 x (pgc - 20) + 0.5 x (temp - 2), with base 1 to 6 for the
// models in the order above, and project / 16 for a hardware project.
inline GainDevTables presetGainTables(double base) {
    GainDevTables tables{};
    for (size_t temp = 0; temp < tables.size(); ++temp) {
        for (size_t pgc = 0; pgc < tables[temp].size(); ++pgc) {
            tables[temp][pgc] = base + 0.125 * (static_cast<double>(pgc) - 20.0) +
                                0.5 * (static_cast<double>(temp) - 2.0);
        }
    }
    return tables;
}
inline std::array<GainDevTables, static_cast<size_t>(GainModel::Count)> presetModelGainTables() {
    std::array<GainDevTables, static_cast<size_t>(GainModel::Count)> models{};
    for (size_t model = 0; model < models.size(); ++model) {
        models[model] = presetGainTables(static_cast<double>(model + 1));
    }
    return models;
}

struct GainDevState {
    std::array<GainDevTables, static_cast<size_t>(GainModel::Count)> models = presetModelGainTables();
    // Tables of hardware projects that replace the preset of the project.
    std::map<int32_t, GainDevTables> projects;
    // The gain dependence lists written, by the writer's function name.
    std::map<std::string, KestrunGainDependenceList> dependenceLists;
    // The inputs of the last Q73 Bright calculation.
    struct Q73Calculation {
        std::array<uint8_t, KESTRUN_AGC_Q73_GAIN_PGC_OFF> gainPgcOff{};
        int32_t temp = 0;
        int32_t pgc = 0;
        bool operator==(const Q73Calculation&) const = default;
    };
    std::optional<Q73Calculation> lastQ73Calculation;
    bool operator==(const GainDevState&) const = default;
};

struct PowerMeasurementState {
    uint16_t value = 3520;     // what a measurement answers
    double rmsdB = -64.25;     // RMS level in dBm
    uint8_t lastMeasurements = 0;  // the count of the last measurement
    bool operator==(const PowerMeasurementState&) const = default;
};

// IQ offsets (GSM I, GSM Q, PCN I, PCN Q, PCS I, PCS Q) and amplitudes of one variant.
struct IqOffsetRecord {
    std::array<int16_t, 6> offsets{};
    uint8_t iAmplitude = 0;
    uint8_t qAmplitude = 0;
    bool operator==(const IqOffsetRecord&) const = default;
};

struct IqState {
    // By variant: "", "F84", "B96", "H73N" (H73N keeps its pair in the GSM places).
    std::map<std::string, IqOffsetRecord> stored{
        {"", {{-12, 9, -20, 15, 0, 0}, 128, 126}},
        {"F84", {{-8, 6, -14, 11, 0, 0}, 130, 124}},
        {"B96", {{-10, 7, -18, 13, -22, 17}, 127, 129}},
        {"H73N", {{-6, 4, 0, 0, 0, 0}, 125, 131}},
    };
    // I and Q mean values of bursts 0 to 7.
    std::array<std::array<int16_t, 2>, KESTRUN_IQ_BURSTS> burstMeans{{{-3, 5},
                                                                      {-2, 4},
                                                                      {-1, 3},
                                                                      {0, 2},
                                                                      {1, 1},
                                                                      {2, 0},
                                                                      {3, -1},
                                                                      {4, -2}}};
    uint16_t smIMean = 2048;
    uint16_t smQMean = 2051;
    std::array<uint8_t, KESTRUN_IQ_DRIFT_SIZE> drift{0x01, 0x00, 0xFE, 0xFF, 0x03, 0x00, 0xFD, 0xFF};
    bool operator==(const IqState&) const = default;
};

struct ChannelSetting {
    int32_t band = -1;  // -1: set without a band
    int32_t synth = 0;
    int32_t lna = 0;
    uint16_t channel = 0;
    int32_t dB = 0;
    bool operator==(const ChannelSetting&) const = default;
};

struct FrequencyState {
    uint16_t afc = 2048;
    uint16_t afcNew = 2048;
    // The last channel setting, by the function that made it.
    std::map<std::string, ChannelSetting> channels;
    bool operator==(const FrequencyState&) const = default;
};

struct TimingState {
    std::map<int32_t, uint32_t> rxTxTimingSets;  // by service-mode state: how often set
    int32_t lastServModeState = -1;
    std::vector<uint8_t> scenario;               // the last scenario, exactly as long as given
    uint32_t activations = 0;
    std::array<uint8_t, 4> ipCoefficients{};     // GSM I, GSM Q, PCN I, PCN Q, running
    std::optional<std::array<uint8_t, 4>> ipCoefficientsInZinlet;
    int32_t ip2 = 0;
    uint8_t capA = 0x40;
    bool operator==(const TimingState&) const = default;
};

struct RxCalibrationState {
    // The AGC records written to flash, by the writer's function name, exactly as many bytes
    // as the writer reads.
    std::map<std::string, std::vector<uint8_t>> agcRecords;
    GainDevState gain;
    PowerMeasurementState power;
    IqState iq;
    FrequencyState frequency;
    TimingState timing;
    bool operator==(const RxCalibrationState&) const = default;
};

}  // namespace kestrun

#endif
