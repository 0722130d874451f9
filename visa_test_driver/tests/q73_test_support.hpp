#ifndef Q73_TEST_SUPPORT_HPP
#define Q73_TEST_SUPPORT_HPP

// A driver session on the phone emulator, and what the tests compare with.

#include "phone_emulator.hpp"
#include "q73.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace q73test {

using Bytes = std::vector<uint8_t>;
using q73emu::Answer;
using q73emu::PhoneEmulator;

inline constexpr int32_t kSessionTimeoutMs = 1000;
// For a silent phone; long enough that an answer of the emulator, slowed by a loaded machine,
// still comes in time.
inline constexpr int32_t kShortTimeoutMs = 500;

// The command frame the phone should see: 01, code, six parameter bytes, XOR of those eight.
inline Bytes commandFrame(uint8_t code, std::initializer_list<uint8_t> params = {}) {
    Bytes frame(9, 0);
    frame[0] = 0x01;
    frame[1] = code;
    std::size_t at = 2;
    for (uint8_t p : params) frame[at++] = p;
    for (std::size_t i = 0; i < 8; ++i) frame[8] ^= frame[i];
    return frame;
}

// A data block: 02, the data, 02 XOR the data.
inline Bytes blockFrame(const Bytes& data) {
    Bytes frame{0x02};
    frame.insert(frame.end(), data.begin(), data.end());
    uint8_t check = 0x02;
    for (uint8_t b : data) check ^= b;
    frame.push_back(check);
    return frame;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One session on a fresh emulator, opened with the session time-out above.
class PhoneSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(phone.device().empty());
        ASSERT_EQ(Q73_init(phone.resource().c_str(), 0, 0, 115200, 0, kSessionTimeoutMs, &session), 0);
    }
    void TearDown() override {
        if (session != 0) {
            EXPECT_EQ(Q73_close(session), 0);
        }
    }
    // Shortens the time-out for tests of a silent phone.
    void shortTimeout() { ASSERT_EQ(Q73_reconfigInterface(session, 115200, 0, kShortTimeoutMs), 0); }
    // Everything the station wrote, once the phone has read it all.
    Bytes sent() {
        phone.settle();
        return phone.fromStation();
    }

    PhoneEmulator phone;
    uint32_t session = 0;
};

}  // namespace q73test

// The station's bytes equal the expected ones, once that many have reached the phone.
#define EXPECT_SENT(...)                                          \
    do {                                                          \
        const q73test::Bytes expectedBytes_ = (__VA_ARGS__);      \
        phone.waitForStationBytes(expectedBytes_.size());         \
        EXPECT_EQ(sent(), expectedBytes_);                        \
    } while (0)

#endif
