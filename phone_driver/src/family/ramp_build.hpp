#pragma once

// The transmit power ramp built on the station from what a phone keeps in ZINLET: a row of 32
// indices into the 174 key values of a system or band gives the 32 ramp values, the
// sixteenth of which is the ramp's top value. The row is a window of the stored index ramp,
// or is assembled from it: with precharge steps from the precharge block (J73, Z73, GR73) or
// with its first index cleared (T75).
//
// Everything here comes from the phone and is checked before use: an index past the key
// values, a shape and precharge count that do not fit the row's first half, or a voltage or
// temperature class outside the precharge table gives no row or ramp at all.

#include "halvar_tx_power.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace halvar::ramps {

inline constexpr std::size_t kRampValues = MOB_WORD_RAMP_SIZE;
inline constexpr std::size_t kKeyValueCount = MOB_KEY_VALUE_COUNT;
// The longest stored index ramp: two windows of kRampValues entries.
inline constexpr std::size_t kLongIndexRamp = 2 * kRampValues;
// The ramp value that is the ramp's top value.
inline constexpr std::size_t kTopValueIndex = 15;

using IndexRow = std::array<uint8_t, kRampValues>;
using KeyValues = std::array<uint16_t, kKeyValueCount>;
using Ramp = std::array<uint16_t, kRampValues>;

// The window of kRampValues entries of a stored index ramp that begins at offset (0, or
// kRampValues in a long index ramp).
template <std::size_t Entries>
constexpr IndexRow windowAt(const std::array<uint8_t, Entries>& indexRamp, std::size_t offset) {
    static_assert(Entries >= kRampValues);
    IndexRow row{};
    for (std::size_t i = 0; i < kRampValues && offset + i < Entries; ++i) row[i] = indexRamp[offset + i];
    return row;
}

// Ramp value i is the key value at row entry i; none when an entry lies past the key values.
constexpr std::optional<Ramp> rampOf(const IndexRow& row, const KeyValues& keys) {
    Ramp ramp{};
    for (std::size_t i = 0; i < kRampValues; ++i) {
        if (row[i] >= kKeyValueCount) return std::nullopt;
        ramp[i] = keys[row[i]];
    }
    return ramp;
}

constexpr uint16_t topValueOf(const Ramp& ramp) { return ramp[kTopValueIndex]; }

// The T75's row: the index ramp with its first entry cleared, so that ramp value 0 is always
// key value 0.
constexpr IndexRow firstIndexCleared(const IndexRow& indexRamp) {
    IndexRow row = indexRamp;
    row[0] = 0;
    return row;
}

// The row with precharge steps. Entry 0 of the index ramp, f, counts the shape indices in
// entries 1 to f; the row's first half holds, ending at entry 15, the wPrechargeSize precharge
// steps and then those f shape indices, zeros before them; its second half is the index
// ramp's. The precharge steps all carry the low byte of the block's entry for the voltage and
// temperature class, from waGSM for system 0 (Gsm) and waPCN for system 1 (Pcn); for any other
// system they stay 0. None when f or f plus the steps exceed the first half, or when steps
// are taken from the table for a class outside 0 to 2.
constexpr std::optional<IndexRow> withPrecharge(const IndexRow& indexRamp, const PrechargeBlock& block,
                                                int32_t eMobileSystem, int32_t temp, int32_t volt) {
    constexpr std::size_t kHalf = kRampValues / 2;
    constexpr int32_t kClasses = 3;
    const std::size_t shape = indexRamp[0];
    const std::size_t steps = block.wPrechargeSize;
    if (shape > kHalf || shape + steps > kHalf) return std::nullopt;

    IndexRow row{};
    for (std::size_t i = kHalf; i < kRampValues; ++i) row[i] = indexRamp[i];
    for (std::size_t k = 1; k <= shape; ++k) row[kHalf - shape + k - 1] = indexRamp[k];

    const uint16_t* table = eMobileSystem == 0 ? block.waGSM : eMobileSystem == 1 ? block.waPCN : nullptr;
    if (table != nullptr && steps > 0) {
        if (temp < 0 || temp >= kClasses || volt < 0 || volt >= kClasses) return std::nullopt;
        const auto step = static_cast<uint8_t>(table[kClasses * volt + temp] & 0xFFu);
        for (std::size_t i = kHalf - shape - steps; i < kHalf - shape; ++i) row[i] = step;
    }
    return row;
}

}  // namespace halvar::ramps
