#ifndef Q73_FRAMES_HPP
#define Q73_FRAMES_HPP

// The frames of the phone's serial test interface: 9-byte command frames, data blocks and
// 9-byte reply frames, each with an XOR check byte.

#include <array>
#include <cstddef>
#include <cstdint>

namespace q73 {

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kNak = 0x15;
inline constexpr uint8_t kCommandStart = 0x01;
inline constexpr uint8_t kBlockStart = 0x02;

inline constexpr std::size_t kFrameSize = 9;        // command and reply frames
inline constexpr std::size_t kBlockData = 252;      // data bytes of every block but the last
inline constexpr std::size_t kMaxBlockFrame = kBlockData + 2;
inline constexpr uint8_t kMinLastBlockFrame = 2;    // a last block without data bytes
inline constexpr int kReplyTries = 5;

using Frame = std::array<uint8_t, kFrameSize>;
using Params = std::array<uint8_t, 6>;
using ReplyValues = std::array<uint8_t, 7>;

inline constexpr uint8_t xorOf(const uint8_t* bytes, std::size_t count, uint8_t seed = 0) {
    for (std::size_t i = 0; i < count; ++i) seed = static_cast<uint8_t>(seed ^ bytes[i]);
    return seed;
}

// 0x01, the code, the six parameter bytes and the XOR of those eight bytes.
inline constexpr Frame commandFrame(uint8_t code, const Params& params) {
    Frame frame{kCommandStart, code};
    for (std::size_t i = 0; i < params.size(); ++i) frame[2 + i] = params[i];
    frame[8] = xorOf(frame.data(), 8);
    return frame;
}

// Writes 0x02, the count data bytes and their check (0x02 XOR the data) into out, which has
// room for count + 2 bytes; returns the frame's length.
inline std::size_t blockFrame(const uint8_t* data, std::size_t count, uint8_t* out) {
    out[0] = kBlockStart;
    for (std::size_t i = 0; i < count; ++i) out[1 + i] = data[i];
    out[count + 1] = xorOf(data, count, kBlockStart);
    return count + 2;
}

// A reply's check byte is the XOR of its seven value bytes; its first byte is not checked.
inline constexpr bool replyCheckOk(const Frame& reply) { return xorOf(reply.data() + 1, 7) == reply[8]; }

}  // namespace q73

#endif
