#include "rs232.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

std::array<int, RS232_MAX_PORT + 1>& openPorts() {
    static std::array<int, RS232_MAX_PORT + 1> fds = [] {
        std::array<int, RS232_MAX_PORT + 1> all{};
        all.fill(-1);
        return all;
    }();
    return fds;
}

std::string devicePath(int port, const char* deviceName) {
    if (deviceName != nullptr && deviceName[0] != '\0') return deviceName;
    const std::string variable = "STATION_COM" + std::to_string(port);
    const char* mapped = std::getenv(variable.c_str());
    if (mapped != nullptr && mapped[0] != '\0') return mapped;
    return "/dev/ttyS" + std::to_string(port - 1);
}

constexpr std::pair<long, speed_t> kSpeeds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool speedCode(long baud, speed_t& code) {
    for (const auto& [rate, c] : kSpeeds) {
        if (rate == baud) {
            code = c;
            return true;
        }
    }
    return false;
}

// Builds the terminal settings; false when a parameter is not supported.
bool configure(termios& t, long baud, int parity, int dataBits, int stopBits) {
    speed_t speed{};
    if (!speedCode(baud, speed)) return false;
    constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    if (dataBits < 5 || dataBits > 8 || (stopBits != 1 && stopBits != 2)) return false;
    if (parity < RS232_PARITY_NONE || parity > RS232_PARITY_SPACE) return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= kSizes[dataBits - 5] | CLOCAL | CREAD;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    if (parity != RS232_PARITY_NONE) t.c_cflag |= PARENB;
    if (parity == RS232_PARITY_ODD || parity == RS232_PARITY_MARK) t.c_cflag |= PARODD;
    if (parity == RS232_PARITY_MARK || parity == RS232_PARITY_SPACE) t.c_cflag |= CMSPAR;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    return true;
}

int openLocked(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == EBUSY ? RS232_ERR_IN_USE : RS232_ERR_OPEN;
    termios probe{};
    if (tcgetattr(fd, &probe) != 0) {
        close(fd);
        return RS232_ERR_OPEN;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return RS232_ERR_IN_USE;
    }
    ioctl(fd, TIOCEXCL);
    return fd;
}

}  // namespace

extern "C" int OpenComConfig(int port, const char* deviceName, long baudRate, int parity, int dataBits,
                             int stopBits, int /*inputQueueSize*/, int /*outputQueueSize*/) {
    if (port < 1 || port > RS232_MAX_PORT) return RS232_ERR_PORT;
    termios settings{};
    if (!configure(settings, baudRate, parity, dataBits, stopBits)) return RS232_ERR_PARAMETER;
    int& slot = openPorts()[static_cast<size_t>(port)];
    const bool fresh = slot < 0;
    const int fd = fresh ? openLocked(devicePath(port, deviceName)) : slot;
    if (fd < 0) return fd;
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        if (fresh) close(fd);
        return RS232_ERR_PARAMETER;
    }
    slot = fd;
    return 0;
}

extern "C" int CloseCom(int port) {
    if (port < 1 || port > RS232_MAX_PORT) return RS232_ERR_PORT;
    int& slot = openPorts()[static_cast<size_t>(port)];
    if (slot < 0) return RS232_ERR_NOT_OPEN;
    ioctl(slot, TIOCNXCL);
    close(slot);
    slot = -1;
    return 0;
}
