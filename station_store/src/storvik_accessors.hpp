#ifndef STORVIK_ACCESSORS_HPP
#define STORVIK_ACCESSORS_HPP

// Each macro below describes one value of the store (accessor name without its prefix, type or
// size, name in the message boxes) and makes the value and its exported accessors. The value
// itself is <Op>_value, for accessors that hand out several values at once.

#include "storvik_frame.hpp"

// clang-format off

// A value with one flag: AllPut_<Op>(value), AllGet_<Op>() -> value.
#define STORVIK_SCALAR(Op, T, name) \
    namespace { ::station::store::Value<T> Op##_value{name}; } \
    extern "C" void AllPut_##Op(T v) { ::station::store::storvik().put(Op##_value, v); } \
    extern "C" T AllGet_##Op(void) { return ::station::store::storvik().get(Op##_value); }

// A value with one flag that a combined Get hands out: AllPut_<Op>(value).
#define STORVIK_PUT_ONLY(Op, T, name) \
    namespace { ::station::store::Value<T> Op##_value{name}; } \
    extern "C" void AllPut_##Op(T v) { ::station::store::storvik().put(Op##_value, v); }

// A text of length characters without NUL: AllPut_<Op>(text, count), AllGet_<Op>(buffer, size).
#define STORVIK_TEXT(Op, length, name) \
    namespace { ::station::store::Value<std::array<char, length>> Op##_value{name}; } \
    extern "C" int32_t AllPut_##Op(const char* text, int32_t count) { return ::station::store::storvik().putFront(STORE_HERE, Op##_value, text, count); } \
    extern "C" int32_t AllGet_##Op(char* buffer, int32_t size) { return ::station::store::storvik().getWhole(STORE_HERE, Op##_value, buffer, size, ::station::store::kSizeTooSmall); }

// A block of length bytes, put and got whole; the reasons are the texts of a size below length.
#define STORVIK_BLOCK(Op, length, name, putReason, getReason) \
    namespace { ::station::store::Value<std::array<uint8_t, length>> Op##_value{name}; } \
    extern "C" int32_t AllPut_##Op(const uint8_t* data, int32_t size) { return ::station::store::storvik().putWhole(STORE_HERE, Op##_value, data, size, putReason); } \
    extern "C" int32_t AllGet_##Op(uint8_t* buffer, int32_t size) { return ::station::store::storvik().getWhole(STORE_HERE, Op##_value, buffer, size, getReason); }

// An element of a table of count, each element with its flag: AllPut_<Op>(index, value) -> status.
#define STORVIK_ELEMENT_PUT(Op, T, count, name) \
    namespace { ::station::store::Table<T, count> Op##_value{name}; } \
    extern "C" int32_t AllPut_##Op(int32_t index, T v) { return ::station::store::storvik().putElement(STORE_HERE, Op##_value, index, v); }

// clang-format on

#endif
