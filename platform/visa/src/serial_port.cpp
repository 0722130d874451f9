/*
 * Runs the raw serial I/O beneath the VISA calls on a non-blocking descriptor. openPort opens the
 * device locked, tells a serial line from a pseudo-terminal and applies the line settings. Reads,
 * writes and drains each build one Deadline per call, so a time-out covers the whole transfer
 * rather than each wait. applyLineSettings sets a classic speed code first and an exact rate
 * afterwards, then reads the framing back to catch bits the device dropped.
 */
#include "serial_port.hpp"

#include "com_port.hpp"
#include "port_speed.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace station::visa {

namespace {

using Clock = std::chrono::steady_clock;

// The end of a time-out that starts now.
class Deadline {
public:
    explicit Deadline(ViUInt32 timeoutMs)
        : infinite_(timeoutMs == VI_TMO_INFINITE), end_(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}

    // Milliseconds left for poll(), rounded up; -1 for no limit, 0 when expired.
    int pollMs() const {
        if (infinite_) return -1;
        const auto left = end_ - Clock::now();
        if (left <= Clock::duration::zero()) return 0;
        // Rounding up keeps 0.3 ms left from becoming 0, which expired() would take as already
        // past; 1.2 ms becomes 2.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        // poll() takes an int, so very long time-outs are capped at INT_MAX.
        return static_cast<int>(std::min<long long>(ms, INT_MAX));
    }
    bool expired() const { return pollMs() == 0; }

private:
    bool infinite_;
    Clock::time_point end_;
};

// Waits until fd is ready for events. Complete when ready, Timeout, or Failed on a hang-up.
PortEnd waitFor(int fd, short events, const Deadline& deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int ms = deadline.pollMs();
        const int ready = poll(&p, 1, ms);
        // An interrupted poll() retries with the time left recomputed from the deadline.
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return PortEnd::Failed;
        if (ready == 0) return PortEnd::Timeout;
        if ((p.revents & events) != 0) return PortEnd::Complete;
        return PortEnd::Failed;  // hang-up or error without data
    }
}

}  // namespace

Framing framingOf(int fd) {
    // Pseudo-terminal majors: 2 and 3 the old masters and slaves, 128 to 135 and 136 to 143
    // the masters and slaves of /dev/ptmx; 5,2 is /dev/ptmx itself.
    struct stat s {};
    // A failed fstat, or a device that is not a character device, is treated as a line.
    if (fstat(fd, &s) != 0 || !S_ISCHR(s.st_mode)) return Framing::Line;
    const unsigned kind = major(s.st_rdev);
    const bool pseudo = kind == 2 || kind == 3 || (kind >= 128 && kind <= 143) || (kind == 5 && minor(s.st_rdev) == 2);
    return pseudo ? Framing::None : Framing::Line;
}

ViStatus applyLineSettings(int fd, Framing framing, const LineSettings& settings) {
    constexpr tcflag_t kFramingBits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;
    termios t{};
    if (tcgetattr(fd, &t) != 0) return VI_ERROR_IO;
    // Values the framing helper refuses are reported as unsupported before anything is set on the
    // device.
    if (!serial::setRawFraming(t, settings.dataBits, settings.parity, settings.stopBits)) {
        return VI_ERROR_NSUP_ATTR_STATE;
    }
    if (framing == Framing::None) {
        // What a pseudo-terminal keeps anyway: asking it for more fails the whole call.
        serial::setRawFraming(t, 8, serial::kParityNone, 1);
    }
    if ((settings.flow & VI_ASRL_FLOW_XON_XOFF) != 0) t.c_iflag |= IXON | IXOFF;
    if ((settings.flow & VI_ASRL_FLOW_RTS_CTS) != 0) t.c_cflag |= CRTSCTS;
    // Reads never block: the descriptor is non-blocking, poll() waits.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    // A non-standard rate leaves B9600 in the termios; the exact rate is set only after tcsetattr,
    // which would otherwise overwrite it.
    speed_t code = B9600;
    const bool standard = serial::standardSpeed(static_cast<long>(settings.baud), code);
    cfsetispeed(&t, code);
    cfsetospeed(&t, code);
    // EINVAL means the driver refused a value; any other failure is an I/O error.
    if (tcsetattr(fd, TCSANOW, &t) != 0) return errno == EINVAL ? VI_ERROR_NSUP_ATTR_STATE : VI_ERROR_IO;
    if (!standard && station_visa_set_speed(fd, settings.baud) != 0) {
        return errno == EINVAL ? VI_ERROR_NSUP_ATTR_STATE : VI_ERROR_IO;
    }
    // A device may take the call and drop what it cannot do.
    termios taken{};
    if (tcgetattr(fd, &taken) != 0) return VI_ERROR_IO;
    // Only the framing bits are compared; speed and flow control are not read back.
    if ((taken.c_cflag & kFramingBits) != (t.c_cflag & kFramingBits)) return VI_ERROR_NSUP_ATTR_STATE;
    return VI_SUCCESS;
}

ViStatus changeLineSettings(int fd, Framing framing, const LineSettings& current, const LineSettings& changed) {
    const ViStatus applied = applyLineSettings(fd, framing, changed);
    // The restore's own status is dropped; the caller gets the refusal of changed.
    if (applied != VI_SUCCESS) applyLineSettings(fd, framing, current);
    return applied;
}

ViStatus openPort(const std::string& device, const LineSettings& settings, int& fd, Framing& framing) {
    serial::OpenFailure failure{};
    const int opened = serial::openLocked(device, failure);
    if (opened < 0) return failure == serial::OpenFailure::InUse ? VI_ERROR_RSRC_BUSY : VI_ERROR_RSRC_NFOUND;
    const Framing found = framingOf(opened);
    const ViStatus status = applyLineSettings(opened, found, settings);
    if (status != VI_SUCCESS) {
        serial::closeLocked(opened);
        // Every settings failure, even an unsupported value, becomes VI_ERROR_IO here, and the
        // descriptor is closed with its lock.
        return VI_ERROR_IO;
    }
    fd = opened;
    framing = found;
    return VI_SUCCESS;
}

void closePort(int fd) { serial::closeLocked(fd); }

PortEnd readPort(int fd, ViByte* buf, ViUInt32 count, int stopChar, ViUInt32 timeoutMs, ViUInt32& got) {
    const Deadline deadline(timeoutMs);
    got = 0;
    // A count of 0 returns Complete at once with got 0.
    while (got < count) {
        // Byte by byte when a character ends the read, so that nothing after it is taken.
        const std::size_t want = stopChar >= 0 ? 1 : count - got;
        const ssize_t n = ::read(fd, buf + got, want);
        if (n > 0) {
            got += static_cast<ViUInt32>(n);
            if (stopChar >= 0 && buf[got - 1] == static_cast<ViByte>(stopChar)) return PortEnd::StopChar;
            continue;
        }
        if (n == 0) return PortEnd::Failed;  // hung up
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return PortEnd::Failed;
        // The deadline spans the whole call, so each wait gets only what is left of timeoutMs.
        const PortEnd wait = waitFor(fd, POLLIN, deadline);
        if (wait != PortEnd::Complete) return wait;
    }
    return PortEnd::Complete;
}

PortEnd writePort(int fd, const ViByte* buf, ViUInt32 count, ViUInt32 timeoutMs, ViUInt32& put) {
    const Deadline deadline(timeoutMs);
    put = 0;
    while (put < count) {
        const ssize_t n = ::write(fd, buf + put, count - put);
        if (n > 0) {
            put += static_cast<ViUInt32>(n);
            continue;
        }
        // A write of 0 bytes falls through to a wait for room, as EAGAIN does.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return PortEnd::Failed;
        const PortEnd wait = waitFor(fd, POLLOUT, deadline);
        if (wait != PortEnd::Complete) return wait;
    }
    return PortEnd::Complete;
}

PortEnd drainPort(int fd, ViUInt32 timeoutMs) {
    const Deadline deadline(timeoutMs);
    for (;;) {
        int pending = 0;
        // TIOCOUTQ gives the bytes still queued for sending; the queue is checked before the
        // deadline, so one that empties just at expiry still completes.
        if (ioctl(fd, TIOCOUTQ, &pending) != 0) return PortEnd::Failed;
        if (pending == 0) return PortEnd::Complete;
        if (deadline.expired()) return PortEnd::Timeout;
        // Checked every millisecond; with VI_TMO_INFINITE expired() is never true, so this loops
        // until the queue empties or the ioctl fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void discardInput(int fd) { tcflush(fd, TCIFLUSH); }
void discardOutput(int fd) { tcflush(fd, TCOFLUSH); }

}  // namespace station::visa
