// Plays arbitrary reads (failed, short, any bytes) and writes (failed, short) under the reply
// exchange and checks what it must never do: read more than five frames, write anything but
// single ACK or NAK bytes, go on after a failed write, hand out values on a failure, or hand
// out values other than those of a frame whose check is right.

#include "protocol.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

class ScriptedLink final : public q73::Link {
public:
    explicit ScriptedLink(FuzzedDataProvider& input) : input_(input) {}

    void flushBoth() override { ++flushes; }

    int32_t write(const uint8_t* bytes, uint32_t count, uint32_t* written) override {
        require(!writeFailed);  // nothing is written after a failed write
        require(count == 1 && (bytes[0] == q73::kAck || bytes[0] == q73::kNak));
        writes.push_back(bytes[0]);
        switch (input_.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            writeFailed = true;
            lastWriteStatus = static_cast<int32_t>(0xBFFF0015);  // a time-out
            *written = 0;
            return lastWriteStatus;
        case 1:
            writeFailed = true;  // a short write with a good status
            *written = 0;
            return 0;
        default:
            *written = 1;
            return 0;
        }
    }

    int32_t read(uint8_t* bytes, uint32_t count, uint32_t* got) override {
        require(count == q73::kFrameSize);
        ++reads;
        if (input_.ConsumeIntegralInRange<int>(0, 15) == 0) {
            *got = input_.ConsumeIntegralInRange<uint32_t>(0, count);
            return 1;
        }
        const bool shortFrame = input_.ConsumeIntegralInRange<int>(0, 15) == 0;
        *got = shortFrame ? input_.ConsumeIntegralInRange<uint32_t>(0, count - 1) : count;
        std::memset(bytes, 0, count);
        const std::vector<uint8_t> data = input_.ConsumeBytes<uint8_t>(*got);
        if (!data.empty()) std::memcpy(bytes, data.data(), data.size());
        // Often a right check, so that the good paths are reached.
        if (!shortFrame && input_.ConsumeBool()) bytes[8] = q73::xorOf(bytes + 1, 7);
        lastFrame.assign(bytes, bytes + count);
        lastFrameShort = shortFrame;
        return 0;
    }

    int flushes = 0;
    int reads = 0;
    std::vector<uint8_t> writes;
    bool writeFailed = false;
    int32_t lastWriteStatus = 0;
    std::vector<uint8_t> lastFrame;
    bool lastFrameShort = false;

private:
    FuzzedDataProvider& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    ScriptedLink link(input);
    const q73::ReplyValues untouched{0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
    q73::ReplyValues values = untouched;
    const int32_t result = q73::readReply(link, values);

    require(link.reads >= 1 && link.reads <= q73::kReplyTries);
    require(link.flushes == 0);  // a reply is read without discarding what arrived
    require(static_cast<int>(link.writes.size()) <= link.reads + 1);
    for (std::size_t i = 0; i + 1 < link.writes.size(); ++i) require(link.writes[i] == q73::kNak);

    if (result == 0) {
        // The last frame was whole, its check right, and it was acknowledged with ACK.
        require(!link.lastFrameShort && !link.writeFailed);
        require(link.lastFrame[8] == q73::xorOf(link.lastFrame.data() + 1, 7));
        require(!link.writes.empty() && link.writes.back() == q73::kAck);
        require(std::memcmp(values.data(), link.lastFrame.data() + 1, 7) == 0);
    } else {
        require(values == untouched);
        require(result == q73::kReadFailed || result == q73::kBadExchange ||
                (link.writeFailed && result == link.lastWriteStatus));
    }
    // Five bad frames end with NAK five times and an ACK.
    if (link.reads == q73::kReplyTries && result == q73::kBadExchange && !link.writeFailed && !link.lastFrameShort &&
        link.writes.size() == 6)
        require(link.writes.back() == q73::kAck);
    return 0;
}
