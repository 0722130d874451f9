/*
 * Runs the three exchanges of the serial test interface over any Link: a command frame answered by
 * one acknowledge byte, a data transfer made of a command frame followed by blocks that are each
 * acknowledged, and a reply read that answers each frame with ACK or NAK. Every frame send first
 * flushes both directions, so stale bytes cannot be taken for its acknowledge. Results are 0, a
 * failed write's own status, kReadFailed for a failed read, or kBadExchange for a short count, a
 * missing acknowledge or a reply whose check keeps failing.
 */
#include "protocol.hpp"

namespace q73 {

namespace {

// Writes one acknowledge byte: a write status other than 0 is the result, a count other than
// one gives -1.
int32_t answer(Link& link, uint8_t byte) {
    uint32_t written = 0;
    const int32_t status = link.write(&byte, 1, &written);
    if (status != 0) return status;
    return written == 1 ? 0 : kBadExchange;
}

// Writes a frame after the flushes and reads its acknowledge; sets *acked.
int32_t sendFrame(Link& link, const uint8_t* frame, uint32_t size, bool* acked) {
    link.flushBoth();
    uint32_t written = 0;
    const int32_t status = link.write(frame, size, &written);
    if (status != 0) return status;
    if (written != size) return kBadExchange;
    uint8_t ack = 0;
    uint32_t got = 0;
    // A failed read, a time-out among them, gives kReadFailed; a read that succeeds with no byte
    // or with a byte other than ACK (NAK included) returns 0 with *acked false.
    if (link.read(&ack, 1, &got) != 0) return kReadFailed;
    *acked = got == 1 && ack == kAck;
    return 0;
}

}  // namespace

int32_t sendCommand(Link& link, uint8_t code, const Params& params) {
    const Frame frame = commandFrame(code, params);
    bool acked = false;
    const int32_t status = sendFrame(link, frame.data(), kFrameSize, &acked);
    if (status != 0) return status;
    // A send that completes but gets no ACK turns into kBadExchange here.
    return acked ? 0 : kBadExchange;
}

int32_t sendData(Link& link, uint8_t code, uint8_t blocks, uint8_t lastFrameLength, const uint8_t extra[4],
                 const uint8_t* data) {
    const int32_t commandStatus =
        sendCommand(link, code, {blocks, lastFrameLength, extra[0], extra[1], extra[2], extra[3]});
    if (commandStatus != 0) return commandStatus;
    // A block that goes unacknowledged does not stop the loop: every block is still sent, and only
    // the final result turns to -1.
    bool allAcked = true;
    uint8_t frame[kMaxBlockFrame];
    for (unsigned block = 0; block < blocks; ++block) {
        const bool last = block + 1u == blocks;
        // Each block but the last carries 252 bytes; with blocks 2 and lastFrameLength 10, the
        // second block holds 8 bytes taken from data offset 252.
        const std::size_t count = last ? lastFrameLength - 2u : kBlockData;
        const std::size_t size = blockFrame(data + kBlockData * block, count, frame);
        bool acked = false;
        const int32_t status = sendFrame(link, frame, static_cast<uint32_t>(size), &acked);
        if (status != 0) return status;
        allAcked = allAcked && acked;
    }
    return allAcked ? 0 : kBadExchange;
}

int32_t readReply(Link& link, ReplyValues& values) {
    for (int attempt = 1; attempt <= kReplyTries; ++attempt) {
        Frame reply{};
        uint32_t got = 0;
        // A short read ends the call at once and sends neither ACK nor NAK.
        if (link.read(reply.data(), kFrameSize, &got) != 0) return kReadFailed;
        if (got != kFrameSize) return kBadExchange;
        if (replyCheckOk(reply)) {
            const int32_t status = answer(link, kAck);
            if (status != 0) return status;
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = reply[1 + i];
            return 0;
        }
        // The frame failed its check, so NAK is answered and the next pass reads another frame.
        const int32_t status = answer(link, kNak);
        if (status != 0) return status;
    }
    // Five frames failed their check: the phone is told to stop and nothing is handed out.
    const int32_t status = answer(link, kAck);
    return status != 0 ? status : kBadExchange;
}

}  // namespace q73
