#pragma once

// Index ramps, key values, a precharge block and Q73 top values preloaded into the simulated
// phone, for the tests of the ramp family operations.

#include "kestrun_model.hpp"
#include "mob_enum.h"

#include <cstddef>
#include <cstdint>

namespace halvar::test {

// The classes the tables are stored under.
inline constexpr uint8_t kRampClass = 4;
inline constexpr int32_t kRampTemp = 1;  // NormalTemp
inline constexpr int32_t kRampVolt = 2;  // HighVoltage

// Index ramp entry i of a model and key is (7 model + 11 key + 5 i) mod 174, key value i is
// 1000 model + 200 key + i: every model, key and window gives other ramps. The H73N ramps
// begin with a shape count of 3, the precharge block holds 2 steps.
inline void preloadRampTables() {
    kestrun::TxPowerState& phone = kestrun::phone().txPower;
    for (int m = 0; m <= static_cast<int>(kestrun::IndexRampModel::DR84); ++m) {
        for (int32_t key = 0; key <= GSM_850; ++key) {
            kestrun::IndexRamp ramp{};
            for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>((7 * m + 11 * key + 5 * i) % 174);
            if (static_cast<kestrun::IndexRampModel>(m) == kestrun::IndexRampModel::H73N) ramp[0] = 3;
            phone.indexRamps[static_cast<kestrun::IndexRampModel>(m)][{key, kRampClass, kRampTemp, kRampVolt, 0}] = ramp;
        }
    }
    for (int m = 0; m <= static_cast<int>(kestrun::KeyValueModel::B96Dz); ++m) {
        for (int32_t key = 0; key <= GSM_850; ++key) {
            kestrun::KeyValues values{};
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint16_t>(1000 * m + 200 * key + i);
            phone.keyValues[static_cast<kestrun::KeyValueModel>(m)][key] = values;
        }
    }
    KestrunPrechargeBlock block{};
    block.wPrechargeSize = 2;
    for (uint16_t i = 0; i < MOB_PRECHARGE_VALUES; ++i) {
        block.waGSM[i] = static_cast<uint16_t>(0x0100 + 20 + i);
        block.waPCN[i] = static_cast<uint16_t>(60 + i);
    }
    phone.prechargeBlock = block;
    for (int32_t system = 0; system <= 2; ++system) phone.q73TopValues[{system, kRampClass, kRampTemp, kRampVolt}] = 0x0456;
}

}  // namespace halvar::test
