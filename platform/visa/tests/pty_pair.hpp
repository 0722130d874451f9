#ifndef STATION_VISA_PTY_PAIR_HPP
#define STATION_VISA_PTY_PAIR_HPP

// Test helper: a pseudo-terminal whose device stands in for a serial port; the test plays the
// far end on its master side.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace station::visa::testing {

class PtyPair {
public:
    PtyPair() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
    }
    ~PtyPair() { hangUp(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& device() const { return device_; }
    std::string resourceName() const { return "ASRL" + device_ + "::INSTR"; }

    // The far end sends bytes to the port.
    void send(const std::vector<std::uint8_t>& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n > 0) done += static_cast<std::size_t>(n);
            else if (!waitFor(POLLOUT, 1000)) return;
        }
    }

    // What the far end received from the port: up to count bytes within timeoutMs.
    std::vector<std::uint8_t> receive(std::size_t count, int timeoutMs = 1000) const {
        std::vector<std::uint8_t> bytes;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (bytes.size() < count) {
            std::uint8_t chunk[4096];
            const std::size_t want = std::min(sizeof chunk, count - bytes.size());
            const ssize_t n = ::read(master_, chunk, want);
            if (n > 0) {
                bytes.insert(bytes.end(), chunk, chunk + n);
                continue;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !waitFor(POLLIN, static_cast<int>(left.count()))) break;
        }
        return bytes;
    }

    // The port's terminal settings, as the port side sees them.
    termios settings() const {
        termios t{};
        tcgetattr(master_, &t);
        return t;
    }

    int master() const { return master_; }

    // The far end goes away.
    void hangUp() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

private:
    bool waitFor(short events, int timeoutMs) const {
        pollfd p{master_, events, 0};
        return poll(&p, 1, timeoutMs) > 0 && (p.revents & events) != 0;
    }

    int master_ = -1;
    std::string device_;
};

}  // namespace station::visa::testing

#endif
