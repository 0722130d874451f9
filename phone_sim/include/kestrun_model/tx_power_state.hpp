#ifndef KESTRUN_MODEL_TX_POWER_STATE_HPP
#define KESTRUN_MODEL_TX_POWER_STATE_HPP

// Transmit power calibration data of the simulated phone: what ZINLET keeps of it and what the
// running phone was last given. Tests preload the tables by writing these members.

#include "kestrun_tx_power.h"
#include "kestrun_model/outside_records.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace kestrun {

// The index-ramp stores, one per phone model (the Sar ramps of the B96Zv apart).
enum class IndexRampModel { H73N, F84, F84Gves, F84GvZv, B96Zv, B96ZvSar, B96Dz, B96Kv, DR84 };
// The key-value tables, one set per phone model.
enum class KeyValueModel { H73N, F84, B96Kv, DR84, B96Zv, B96Dz };

// Selects one index ramp: mobile system or band, power class, temperature, voltage and
// frequency class (0 where the model has none).
struct RampKey {
    int32_t key = 0;
    uint8_t powerClass = 0;
    int32_t temp = 0;
    int32_t volt = 0;
    int32_t freq = 0;
    auto operator<=>(const RampKey&) const = default;
    bool operator==(const RampKey&) const = default;
};

// Longest index ramp: a stored ramp keeps its entries beyond what one side moves.
inline constexpr size_t kIndexRampEntries = 64;
using IndexRamp = std::array<uint8_t, kIndexRampEntries>;
using KeyValues = std::array<uint16_t, KESTRUN_KEY_VALUE_COUNT>;
using WordRamp = std::array<uint16_t, KESTRUN_WORD_RAMP_SIZE>;
using J73Ramp = std::array<uint16_t, KESTRUN_J73_RAMP_SIZE>;

struct J73Bid {
    int32_t rampType = 0;
    uint8_t prechargeSize = 0;
    uint8_t shapeSize = 0;
    uint16_t prechargeValue = 0;
    J73Ramp up{};
    J73Ramp down{};
    bool operator==(const J73Bid&) const = default;
};

// Q73 ramps of ZINLET are kept as their top value per mobile system and class keys.
struct Q73Key {
    int32_t system = 0;
    uint8_t powerClass = 0;
    int32_t temp = 0;
    int32_t volt = 0;
    auto operator<=>(const Q73Key&) const = default;
    bool operator==(const Q73Key&) const = default;
};

struct TxPwmRefs {
    uint16_t temp = 0;
    uint16_t volt = 0;
    bool operator==(const TxPwmRefs&) const = default;
};

struct TxPowerState {
    std::map<IndexRampModel, std::map<RampKey, IndexRamp>> indexRamps;
    std::map<KeyValueModel, std::map<int32_t, KeyValues>> keyValues;

    // Ramp bids of the running phone.
    std::optional<WordRamp> wordBid;
    std::map<IndexRampModel, std::array<uint8_t, KESTRUN_INDEX_BID_SIZE>> indexBids;  // H73N, F84, B96Kv (B96)
    std::optional<J73Bid> j73Bid;

    // Q73 ramps: the running GSM and PCN ramps, the last key value ramp, and ZINLET.
    std::optional<WordRamp> q73GsmRamp;
    std::optional<WordRamp> q73PcnRamp;
    std::optional<uint16_t> keyValueRamp;
    std::map<Q73Key, uint16_t> q73TopValues;

    // TX PWM: the running phone's values and ZINLET's.
    uint8_t txPwm = 0;
    uint8_t dr84PrechargeRampValue = 0;
    std::array<uint8_t, 2> zinletTxPwm{112, 96};        // GSM, PCN
    std::array<uint8_t, 2> f84TxPwm{118, 101};          // GSM, PCN
    std::array<uint8_t, 3> b96TxPwm{121, 104, 99};      // GSM, PCN, PCS
    std::array<uint8_t, 3> dr84PrechargeRampValues{40, 44, 48};
    TxPwmRefs f84Refs{25, 3700};
    TxPwmRefs b96Refs{25, 3800};
    std::optional<uint8_t> f84GvestraPaType;
    std::optional<uint8_t> t75LoType;
    // The block write: written when the condition holds, else answered "not met".
    bool f84BlockCondition = true;
    uint32_t f84BlocksWritten = 0;

    // Precharge block, PA compensation, TX programming word, power switch.
    std::optional<KestrunPrechargeBlock> prechargeBlock;
    int32_t paComp = 0;  // EPaComp: off
    std::optional<uint16_t> txProgrammingWord;
    std::map<int32_t, int32_t> powerSwitch;  // service-mode state -> EPower
    bool operator==(const TxPowerState&) const = default;
};

}  // namespace kestrun

#endif
