#ifndef Q73_PHONE_EMULATOR_HPP
#define Q73_PHONE_EMULATOR_HPP

// The test interface of a Q73 phone on a pseudo-terminal: it acknowledges command frames and
// data blocks by their check, answers the reading commands with reply frames, keeps the state
// that the commands set, logs every byte both ways and plays scripted faults. The station
// opens the device it serves, e.g. as "ASRL/dev/pts/3::INSTR".

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace q73emu {

using Frame = std::array<uint8_t, 9>;
using Params = std::array<uint8_t, 6>;
using ReplyValues = std::array<uint8_t, 7>;

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kNak = 0x15;

// How the phone answers one command frame or data block.
struct Answer {
    enum class Kind { ByCheck, Byte, Silence };
    Kind kind = Kind::ByCheck;
    uint8_t byte = 0;

    static Answer byCheck() { return {}; }
    static Answer byte_(uint8_t b) { return {Kind::Byte, b}; }
    static Answer ack() { return byte_(kAck); }
    static Answer nak() { return byte_(kNak); }
    static Answer silence() { return {Kind::Silence, 0}; }
};

// What the commands have set in the phone.
struct PhoneState {
    std::optional<uint16_t> channel;           // set channel (0x0A)
    uint8_t channelValue2 = 0, channelValue3 = 0;
    std::optional<int16_t> afc;                // 0x14
    std::optional<std::array<uint8_t, 2>> modeSelection;  // 0x3C
    bool batteryMeasuring = false;             // 0x71 starts, 0x73 stops
    std::array<std::optional<uint16_t>, 6> tones;  // 0x94 to 0x99
    std::map<uint8_t, Params> lastParams;      // every acknowledged command, by code
    std::map<uint8_t, std::vector<uint8_t>> data;  // the data bytes of the last transfer, by code
};

struct LogChunk {
    bool fromStation = false;
    std::vector<uint8_t> bytes;
};

class PhoneEmulator {
public:
    // Opens the pseudo-terminal and starts serving; device() is empty when that failed.
    PhoneEmulator();
    ~PhoneEmulator();
    PhoneEmulator(const PhoneEmulator&) = delete;
    PhoneEmulator& operator=(const PhoneEmulator&) = delete;

    const std::string& device() const { return device_; }
    std::string resource() const { return "ASRL" + device_ + "::INSTR"; }

    // ---- scripting ----
    // The next acknowledges (of command frames and data blocks, in order); then by check
    // again: ACK for a good check, NAK for a bad one.
    void scriptAnswers(std::vector<Answer> answers);
    // Command codes followed by data blocks (default 0xC9, 0xCA, 0xCB) and by a reply frame
    // (default 0x5B, 0x72).
    void addDataCommand(uint8_t code);
    void addReplyCommand(uint8_t code);
    // The value bytes 1 to 7 of the reply to a command; byte 0 of every reply.
    void setReply(uint8_t code, const ReplyValues& values);
    void setReplyFirstByte(uint8_t byte);
    // The first k reply frames from now on carry a wrong check byte.
    void corruptNextReplies(int k);
    // The next reply frame stops after that many bytes and the phone stays silent.
    void cutNextReply(std::size_t bytes);
    // Every byte that the phone sends goes out alone after this pause.
    void setByteDelay(std::chrono::milliseconds delay);
    // Sends bytes to the station at once, outside any exchange, and returns once they wait in
    // the station's receive queue.
    void sendStray(const std::vector<uint8_t>& bytes);
    // Called (on the emulator's thread) for every valid command frame before it is answered.
    void onCommand(std::function<void(const Frame&)> callback);

    // ---- observation ----
    PhoneState state() const;
    std::vector<Frame> commands() const;        // valid command frames, in order
    std::vector<uint8_t> fromStation() const;   // every byte the station wrote
    std::vector<uint8_t> toStation() const;     // every byte the phone wrote
    std::vector<LogChunk> log() const;          // both ways, in order
    // Waits until the station has written at least count bytes in all.
    bool waitForStationBytes(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until the phone has read everything and waits for a new command.
    void settle() const;
    // Forgets the log and the command list (the state stays).
    void clearLog();

private:
    void serve();
    bool readExact(uint8_t* bytes, std::size_t count, int timeoutMs);
    void send(const uint8_t* bytes, std::size_t count);
    void sendByte(uint8_t byte) { send(&byte, 1); }
    void record(bool fromStation, const uint8_t* bytes, std::size_t count);
    Answer nextAnswer();
    bool acknowledge(bool checkOk);
    void handleCommand(const Frame& frame);
    void receiveBlocks(const Frame& frame);
    void sendReplies(uint8_t code);
    void apply(const Frame& frame);

    std::string device_;
    int master_ = -1;
    int slave_ = -1;  // kept open: the terminal stays raw and the master never sees a hang-up
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Answer> answers_;
    std::vector<uint8_t> dataCommands_{0xC9, 0xCA, 0xCB};
    std::vector<uint8_t> replyCommands_{0x5B, 0x72};
    std::map<uint8_t, ReplyValues> replies_;
    uint8_t replyFirstByte_ = 0x01;
    int corruptReplies_ = 0;
    std::optional<std::size_t> cutReply_;
    std::chrono::milliseconds byteDelay_{0};
    std::function<void(const Frame&)> onCommand_;
    PhoneState state_;
    std::vector<Frame> commands_;
    std::vector<LogChunk> log_;
    std::size_t fromStationCount_ = 0;
    bool waiting_ = false;  // at the start of a command, with nothing read
};

}  // namespace q73emu

#endif
