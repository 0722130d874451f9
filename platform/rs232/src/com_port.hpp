#ifndef STATION_COM_PORT_HPP
#define STATION_COM_PORT_HPP

// What every serial layer of the station shares: the device of a COM number, opening a
// device locked for this program alone, and raw terminal settings.

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace station::serial {

// COM n is the device that STATION_COM<n> names, else /dev/ttyS<n-1>.
inline std::string comDevicePath(int port) {
    const std::string variable = "STATION_COM" + std::to_string(port);
    const char* mapped = std::getenv(variable.c_str());
    if (mapped != nullptr && mapped[0] != '\0') return mapped;
    return "/dev/ttyS" + std::to_string(port - 1);
}

enum class OpenFailure { None, NotSerial, InUse };

// Opens a serial device non-blocking, with an exclusive flock and in exclusive terminal mode.
// Returns the descriptor, or -1 with the reason in failure.
inline int openLocked(const std::string& path, OpenFailure& failure) {
    failure = OpenFailure::None;
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = errno == EBUSY ? OpenFailure::InUse : OpenFailure::NotSerial;
        return -1;
    }
    termios probe{};
    if (tcgetattr(fd, &probe) != 0) {
        close(fd);
        failure = OpenFailure::NotSerial;
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        failure = OpenFailure::InUse;
        return -1;
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

// Releases what openLocked took.
inline void closeLocked(int fd) {
    ioctl(fd, TIOCNXCL);
    close(fd);
}

// Parity numbering shared with VISA: none, odd, even, mark, space.
inline constexpr int kParityNone = 0;
inline constexpr int kParityOdd = 1;
inline constexpr int kParityEven = 2;
inline constexpr int kParityMark = 3;
inline constexpr int kParitySpace = 4;

// Raw binary mode with the given framing and no flow control; false when a value is not
// supported. The speed is left to the caller.
inline bool setRawFraming(termios& t, int dataBits, int parity, int stopBits) {
    constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    if (dataBits < 5 || dataBits > 8 || (stopBits != 1 && stopBits != 2)) return false;
    if (parity < kParityNone || parity > kParitySpace) return false;
    cfmakeraw(&t);
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= kSizes[dataBits - 5] | CLOCAL | CREAD;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    if (parity != kParityNone) t.c_cflag |= PARENB;
    if (parity == kParityOdd || parity == kParityMark) t.c_cflag |= PARODD;
    if (parity == kParityMark || parity == kParitySpace) t.c_cflag |= CMSPAR;
    return true;
}

inline constexpr std::pair<long, speed_t> kStandardSpeeds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

// The terminal code of a standard rate; false for any other rate.
inline bool standardSpeed(long baud, speed_t& code) {
    for (const auto& [rate, c] : kStandardSpeeds) {
        if (rate == baud) {
            code = c;
            return true;
        }
    }
    return false;
}

}  // namespace station::serial

#endif
