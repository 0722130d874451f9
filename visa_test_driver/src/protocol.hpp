#ifndef Q73_PROTOCOL_HPP
#define Q73_PROTOCOL_HPP

// The exchanges of the serial test interface over a link that can flush, write and read.
// The exported protocol operations run them on a VISA session; tests and the fuzz target run
// them on scripted links.

#include "frames.hpp"

#include <cstdint>

namespace q73 {

class Link {
public:
    virtual ~Link() = default;
    // Sends what is still pending, then discards every byte received so far.
    virtual void flushBoth() = 0;
    // The write status (0 when all is well); *written the count that went out.
    virtual int32_t write(const uint8_t* bytes, uint32_t count, uint32_t* written) = 0;
    // 1 when the read failed (a time-out among them), else 0; *got the count that arrived.
    virtual int32_t read(uint8_t* bytes, uint32_t count, uint32_t* got) = 0;
};

// Results of the exchanges besides 0 and a failed write's status.
inline constexpr int32_t kReadFailed = 1;
inline constexpr int32_t kBadExchange = -1;

// Command frame, then its one-byte acknowledge.
int32_t sendCommand(Link& link, uint8_t code, const Params& params);

// Command frame announcing the blocks, then each block with its acknowledge. data holds
// kBlockData * (blocks - 1) + lastFrameLength - 2 bytes; lastFrameLength lies in 2..254
// when blocks > 0 (the caller checks).
int32_t sendData(Link& link, uint8_t code, uint8_t blocks, uint8_t lastFrameLength, const uint8_t extra[4],
                 const uint8_t* data);

// Reads a reply frame, acknowledging it, up to five times while its check fails. values is
// written only when the result is 0.
int32_t readReply(Link& link, ReplyValues& values);

}  // namespace q73

#endif
