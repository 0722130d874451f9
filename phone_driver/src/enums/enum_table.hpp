#pragma once

// The text table behind every enumeration of the driver: one constant text per value, looked
// up by a range test and an index. Texts fit a caller's slot of 50 characters; the length is
// checked when the table is compiled.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

namespace halvar::enums {

// Size of a caller's text buffer for one enumeration text, terminator included.
inline constexpr std::size_t kTextSlot = 50;

// The text of every value outside a table.
inline constexpr const char kNoSupport[] = "not supported";

// The filler of unnamed values inside a table.
inline constexpr const char kUndefined[] = "undefined!";

consteval const char* CheckedText(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    if (length >= kTextSlot) throw "an enumeration text does not fit its slot";
    return text;
}

// Returns texts[value] when value indexes the span, otherwise the fallback.
constexpr const char* TextOr(std::span<const char* const> texts, int64_t value,
                             const char* fallback) noexcept {
    return value >= 0 && static_cast<uint64_t>(value) < texts.size()
               ? texts[static_cast<std::size_t>(value)]
               : fallback;
}

template <std::size_t N>
class EnumTexts {
public:
    // One text per value, from 0 on.
    consteval EnumTexts(const char* const (&texts)[N]) {
        for (std::size_t i = 0; i < N; ++i) slots_[i] = CheckedText(texts[i]);
    }

    // Named values among N slots; every other slot holds the filler.
    template <std::size_t M>
    consteval EnumTexts(const std::pair<int32_t, const char*> (&named)[M], const char* filler) {
        slots_.fill(CheckedText(filler));
        std::array<bool, N> isNamed{};
        for (const auto& [value, text] : named) {
            if (value < 0 || static_cast<std::size_t>(value) >= N) throw "value outside the table";
            const auto slot = static_cast<std::size_t>(value);
            if (isNamed[slot]) throw "value named twice";
            isNamed[slot] = true;
            slots_[slot] = CheckedText(text);
        }
    }

    // The value's text, or "not supported" outside the table.
    constexpr const char* operator[](int64_t value) const noexcept {
        return TextOr(slots_, value, kNoSupport);
    }

    static constexpr std::size_t size() noexcept { return N; }
    constexpr std::span<const char* const> texts() const noexcept { return slots_; }

private:
    std::array<const char*, N> slots_{};
};

template <std::size_t N>
EnumTexts(const char* const (&)[N]) -> EnumTexts<N>;

// Copies an enumeration text into a caller's slot of kTextSlot characters, always terminated.
// A null slot is left alone. Returns 0: the getters cannot fail.
inline int32_t CopyEnumText(const char* text, char* slot) noexcept {
    if (slot == nullptr) return 0;
    const std::size_t length = std::min(std::strlen(text), kTextSlot - 1);
    std::memcpy(slot, text, length);
    slot[length] = '\0';
    return 0;
}

}  // namespace halvar::enums
