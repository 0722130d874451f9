/*
 * Acts as the phone end of a serial link on a pseudo-terminal; the other side opens the slave
 * device named by device_. A background thread reads 9-byte command frames from the master and
 * tests their XOR byte. It answers each with an acknowledgement, applies accepted ones to state_,
 * and may then receive data blocks or send replies. Setters called from other threads script the
 * answers, replies, delays and damage. Observers read the byte log, the accepted frames and the
 * state. All shared fields are guarded by mutex_, changed_ is signalled on every recorded byte,
 * and the destructor ends the thread through a pipe that each read polls.
 */
#include "phone_emulator.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace q73emu {

namespace {

constexpr int kInFrameTimeoutMs = 1000;   // the rest of a frame once its first byte came
constexpr int kAnswerTimeoutMs = 2000;    // the station's ACK or NAK to a reply
// Size of every block of a transfer except the last: start byte, 252 data bytes and check byte.
constexpr std::size_t kFullBlockFrame = 254;

constexpr uint8_t kRmsRead = 0x5B;
constexpr uint8_t kBatteryRead = 0x72;

// Check byte: commands cover bytes 0 to 7, replies only bytes 1 to 7.
uint8_t xorOf(const uint8_t* bytes, std::size_t count) {
    uint8_t x = 0;
    for (std::size_t i = 0; i < count; ++i) x ^= bytes[i];
    return x;
}

// Low byte first: word(0x01, 0x02) is 0x0201.
uint16_t word(uint8_t low, uint8_t high) { return static_cast<uint16_t>(low | high << 8); }

bool contains(const std::vector<uint8_t>& codes, uint8_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

PhoneEmulator::PhoneEmulator() {
    // Defaults fill reply bytes 1 to 7 for both read commands before any setReply.
    replies_[kRmsRead] = {0x00, 0x34, 0x12, 0x00, 0x00, 0x00, 0x00};
    replies_[kBatteryRead] = {0x00, 0xB4, 0x5A, 0x64, 0x00, 0x00, 0x00};
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) return;
    // ptsname is tested here so that the later call cannot return null.
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname(master_) == nullptr) {
        close(master_);
        master_ = -1;
        return;
    }
    const std::string device = ptsname(master_);
    // The emulator holds its own slave handle for its lifetime; readExact and sendStray depend on
    // it.
    slave_ = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // On any failure device_ stays empty and no thread starts.
    if (slave_ < 0 || pipe2(stopPipe_, O_CLOEXEC) != 0) {
        if (slave_ >= 0) close(slave_);
        close(master_);
        slave_ = master_ = -1;
        return;
    }
    // Raw mode keeps the terminal from echoing, translating or line-buffering the binary frames.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    device_ = device;
    // Started last, once every descriptor the thread uses is valid.
    thread_ = std::thread([this] { serve(); });
}

PhoneEmulator::~PhoneEmulator() {
    if (thread_.joinable()) {
        // The byte's value is ignored: a readable pipe makes readExact return false, which ends
        // serve.
        const char stop = 's';
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {stopPipe_[0], stopPipe_[1], slave_, master_})
        if (fd >= 0) close(fd);
}

// ---- scripting ----

void PhoneEmulator::scriptAnswers(std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    // Replaces any answers still queued; each acknowledgement takes one from the front.
    answers_.assign(answers.begin(), answers.end());
}

void PhoneEmulator::addDataCommand(uint8_t code) {
    std::lock_guard lock(mutex_);
    dataCommands_.push_back(code);
}

void PhoneEmulator::addReplyCommand(uint8_t code) {
    std::lock_guard lock(mutex_);
    replyCommands_.push_back(code);
}

void PhoneEmulator::setReply(uint8_t code, const ReplyValues& values) {
    std::lock_guard lock(mutex_);
    replies_[code] = values;
}

void PhoneEmulator::setReplyFirstByte(uint8_t byte) {
    std::lock_guard lock(mutex_);
    replyFirstByte_ = byte;
}

// Counts down: the next k reply frames get a bad check byte.
void PhoneEmulator::corruptNextReplies(int k) {
    std::lock_guard lock(mutex_);
    corruptReplies_ = k;
}

// One-shot: the next reply goes out only up to this many bytes.
void PhoneEmulator::cutNextReply(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    cutReply_ = bytes;
}

// A non-zero delay makes send write and log one byte at a time.
void PhoneEmulator::setByteDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    byteDelay_ = delay;
}

void PhoneEmulator::onCommand(std::function<void(const Frame&)> callback) {
    std::lock_guard lock(mutex_);
    onCommand_ = std::move(callback);
}

void PhoneEmulator::sendStray(const std::vector<uint8_t>& bytes) {
    if (master_ < 0) return;
    int queued = 0;
    // Waits up to two seconds until the slave holds the new bytes on top of those already unread,
    // so they have arrived when this returns.
    ioctl(slave_, FIONREAD, &queued);
    send(bytes.data(), bytes.size());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int now = 0;
    while (ioctl(slave_, FIONREAD, &now) == 0 && now < queued + static_cast<int>(bytes.size()) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// ---- observation ----

PhoneState PhoneEmulator::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::vector<Frame> PhoneEmulator::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::vector<uint8_t> PhoneEmulator::fromStation() const {
    std::lock_guard lock(mutex_);
    std::vector<uint8_t> bytes;
    for (const LogChunk& chunk : log_)
        if (chunk.fromStation) bytes.insert(bytes.end(), chunk.bytes.begin(), chunk.bytes.end());
    return bytes;
}

std::vector<uint8_t> PhoneEmulator::toStation() const {
    std::lock_guard lock(mutex_);
    std::vector<uint8_t> bytes;
    for (const LogChunk& chunk : log_)
        if (!chunk.fromStation) bytes.insert(bytes.end(), chunk.bytes.begin(), chunk.bytes.end());
    return bytes;
}

std::vector<LogChunk> PhoneEmulator::log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

bool PhoneEmulator::waitForStationBytes(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Counts only bytes recorded since the last clearLog.
    return changed_.wait_for(lock, timeout, [&] { return fromStationCount_ >= count; });
}

void PhoneEmulator::settle() const {
    if (master_ < 0) return;
    // Idle and nothing unread for a little while: bytes written just before may still be on
    // their way through the terminal.
    const auto quiet = std::chrono::milliseconds(20);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto idleSince = std::chrono::steady_clock::now();
    bool idle = false;
    while (std::chrono::steady_clock::now() < deadline) {
        int unread = 0;
        ioctl(master_, FIONREAD, &unread);
        bool waiting = false;
        {
            std::lock_guard lock(mutex_);
            waiting = waiting_;
        }
        const auto now = std::chrono::steady_clock::now();
        // The thread must be waiting for a frame's first byte with nothing unread for 20 ms in a
        // row; otherwise it gives up after five seconds.
        if (waiting && unread == 0) {
            if (!idle) idleSince = now;
            idle = true;
            if (now - idleSince >= quiet) return;
        } else {
            idle = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PhoneEmulator::clearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
    commands_.clear();
    // state_ and the scripted settings are kept.
    fromStationCount_ = 0;
}

// ---- the phone ----

void PhoneEmulator::record(bool fromStation, const uint8_t* bytes, std::size_t count) {
    std::lock_guard lock(mutex_);
    // Consecutive bytes in one direction extend one chunk, so chunks alternate direction.
    if (log_.empty() || log_.back().fromStation != fromStation) log_.push_back({fromStation, {}});
    log_.back().bytes.insert(log_.back().bytes.end(), bytes, bytes + count);
    if (fromStation) fromStationCount_ += count;
    changed_.notify_all();
}

bool PhoneEmulator::readExact(uint8_t* bytes, std::size_t count, int timeoutMs) {
    std::size_t have = 0;
    // A negative timeout waits without limit; otherwise the time left is recomputed on each pass.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (have < count) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            wait = static_cast<int>(left.count());
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        const int ready = poll(fds, 2, wait);
        if (ready < 0 && errno == EINTR) continue;
        // Timeout, poll error or stop request end the read; bytes already read stay logged.
        if (ready <= 0 || (fds[1].revents & POLLIN) != 0) return false;
        if ((fds[0].revents & POLLIN) == 0) {
            // Hang-up without data cannot happen while the slave is held open; wait a little.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const ssize_t n = read(master_, bytes + have, count - have);
        if (n > 0) {
            record(true, bytes + have, static_cast<std::size_t>(n));
            have += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        }
    }
    return true;
}

void PhoneEmulator::send(const uint8_t* bytes, std::size_t count) {
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        delay = byteDelay_;
    }
    // With a delay, each byte gets its own pause and log entry; without one, the buffer is one
    // step.
    const std::size_t step = delay.count() > 0 ? 1 : count;
    for (std::size_t at = 0; at < count; at += step) {
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        const std::size_t size = std::min(step, count - at);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = write(master_, bytes + at + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            // A failed write abandons the rest of the buffer.
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
        record(false, bytes + at, size);
    }
}

Answer PhoneEmulator::nextAnswer() {
    std::lock_guard lock(mutex_);
    // With nothing scripted, the phone answers according to the frame's check.
    if (answers_.empty()) return Answer::byCheck();
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// Sends the acknowledge of a frame; true when that was ACK for a frame with a good check.
bool PhoneEmulator::acknowledge(bool checkOk) {
    const Answer answer = nextAnswer();
    switch (answer.kind) {
    case Answer::Kind::Silence:
        return false;
    case Answer::Kind::Byte:
        sendByte(answer.byte);
        // Only an ACK to a good frame counts, so a scripted ACK to a bad frame is still ignored.
        return checkOk && answer.byte == kAck;
    case Answer::Kind::ByCheck:
        break;
    }
    sendByte(checkOk ? kAck : kNak);
    return checkOk;
}

void PhoneEmulator::serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // waiting_ tells settle that the thread is idle between frames.
            waiting_ = true;
        }
        Frame frame{};
        if (!readExact(frame.data(), 1, -1)) return;
        {
            std::lock_guard lock(mutex_);
            waiting_ = false;
        }
        // Reading then looks for a start byte again on the next byte.
        if (frame[0] != 0x01) continue;  // a stray byte: logged, nothing else
        // A frame not completed within a second is dropped without any acknowledgement.
        if (!readExact(frame.data() + 1, 8, kInFrameTimeoutMs)) continue;
        handleCommand(frame);
    }
}

void PhoneEmulator::handleCommand(const Frame& frame) {
    // A bad frame is neither stored nor passed to the callback, yet it still gets a NAK or the
    // scripted answer.
    const bool checkOk = xorOf(frame.data(), 8) == frame[8];
    std::function<void(const Frame&)> callback;
    bool data = false;
    bool reply = false;
    if (checkOk) {
        std::lock_guard lock(mutex_);
        commands_.push_back(frame);
        callback = onCommand_;
        data = contains(dataCommands_, frame[1]);
        reply = contains(replyCommands_, frame[1]);
    }
    // The callback runs outside the lock, so it may call the scripting methods, and it runs before
    // the acknowledgement is sent.
    if (callback) callback(frame);
    // Only an accepted frame changes state, then takes data blocks and then sends replies, in that
    // order.
    if (!acknowledge(checkOk)) return;
    apply(frame);
    if (data) receiveBlocks(frame);
    if (reply) sendReplies(frame[1]);
}

void PhoneEmulator::apply(const Frame& frame) {
    const uint8_t code = frame[1];
    const uint8_t* p = frame.data() + 2;  // parameter bytes 1 to 6
    std::lock_guard lock(mutex_);
    Params params{};
    std::copy(p, p + 6, params.begin());
    // Raw parameters are kept for every accepted code, including those handled below.
    state_.lastParams[code] = params;
    switch (code) {
    case 0x0A:
        state_.channel = word(p[0], p[1]);
        state_.channelValue2 = p[2];
        state_.channelValue3 = p[3];
        break;
    case 0x14:
        state_.afc = static_cast<int16_t>(word(p[0], p[1]));
        break;
    case 0x3C:
        state_.modeSelection = std::array<uint8_t, 2>{p[0], p[1]};
        break;
    case 0x71:
        state_.batteryMeasuring = true;
        break;
    case 0x73:
        state_.batteryMeasuring = false;
        break;
    default:
        // Codes 0x94 to 0x99 fill tones[0] to tones[5].
        if (code >= 0x94 && code <= 0x99) state_.tones[code - 0x94] = word(p[0], p[1]);
        break;
    }
}

void PhoneEmulator::receiveBlocks(const Frame& frame) {
    // Example: parameters 2 and 10 mean a 254-byte block, then a 10-byte one, 252 + 8 = 260 data
    // bytes. Zero blocks store empty data.
    const unsigned blocks = frame[2];
    const std::size_t lastSize = frame[3];
    std::vector<uint8_t> data;
    for (unsigned block = 0; block < blocks; ++block) {
        const std::size_t size = block + 1 == blocks ? lastSize : kFullBlockFrame;
        // A block shorter than its start and check bytes, or a timeout, aborts the transfer with
        // nothing stored.
        if (size < 2) return;
        std::vector<uint8_t> bytes(size);
        if (!readExact(bytes.data(), size, kInFrameTimeoutMs)) return;
        const bool checkOk = bytes[0] == 0x02 && xorOf(bytes.data(), size - 1) == bytes[size - 1];
        // A bad block's data is kept all the same; only its acknowledgement differs.
        data.insert(data.end(), bytes.begin() + 1, bytes.end() - 1);
        (void)acknowledge(checkOk);
    }
    std::lock_guard lock(mutex_);
    state_.data[frame[1]] = std::move(data);
}

void PhoneEmulator::sendReplies(uint8_t code) {
    // Resends while the station NAKs, five frames at most; two seconds of silence also end it.
    for (int sent = 1;; ++sent) {
        Frame reply{};
        std::optional<std::size_t> cut;
        {
            std::lock_guard lock(mutex_);
            reply[0] = replyFirstByte_;
            const ReplyValues values = replies_[code];
            std::copy(values.begin(), values.end(), reply.begin() + 1);
            reply[8] = xorOf(reply.data() + 1, 7);
            if (corruptReplies_ > 0) {
                // Flipping bits of the check byte makes the reply fail the station's check.
                reply[8] = static_cast<uint8_t>(reply[8] ^ 0x5A);
                --corruptReplies_;
            }
            cut = cutReply_;
            cutReply_.reset();
        }
        if (cut) {
            // A cut reply waits for no answer and is not resent.
            send(reply.data(), std::min(*cut, reply.size()));
            return;
        }
        send(reply.data(), reply.size());
        uint8_t answer = 0;
        if (!readExact(&answer, 1, kAnswerTimeoutMs)) return;
        // After its fifth frame the phone stops: the station ends with an ACK of its own.
        if (answer != kNak || sent == 5) return;
    }
}

}  // namespace q73emu
