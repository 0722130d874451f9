/*
 * Implements the C serial port calls over a process-wide table of descriptors indexed by COM
 * number. OpenComConfig checks the port number, then builds the terminal settings before any
 * device is touched, so an unsupported parameter never opens anything. A port without a descriptor
 * is opened locked, and one already open only gets the new settings. CloseCom releases the lock
 * and frees the slot.
 */
#include "rs232.h"

#include "com_port.hpp"

#include <array>
#include <string>
#include <termios.h>

namespace {

// One more slot than ports, so the port number indexes directly and slot 0 stays unused. -1 marks
// a closed port.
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
    return station::serial::comDevicePath(port);
}

// Builds the terminal settings; false when a parameter is not supported.
bool configure(termios& t, long baud, int parity, int dataBits, int stopBits) {
    speed_t speed{};
    if (!station::serial::standardSpeed(baud, speed)) return false;
    if (!station::serial::setRawFraming(t, dataBits, parity, stopBits)) return false;
    // With VMIN and VTIME both 0, a read returns at once with whatever has arrived, possibly
    // nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    return true;
}

// Returns the descriptor, or a negative RS232_ERR_ code, so callers only need to test for a
// negative result.
int openLocked(const std::string& path) {
    station::serial::OpenFailure failure{};
    const int fd = station::serial::openLocked(path, failure);
    if (fd >= 0) return fd;
    return failure == station::serial::OpenFailure::InUse ? RS232_ERR_IN_USE : RS232_ERR_OPEN;
}

}  // namespace

extern "C" int OpenComConfig(int port, const char* deviceName, long baudRate, int parity, int dataBits,
                             int stopBits, int /*inputQueueSize*/, int /*outputQueueSize*/) {
    if (port < 1 || port > RS232_MAX_PORT) return RS232_ERR_PORT;
    termios settings{};
    if (!configure(settings, baudRate, parity, dataBits, stopBits)) return RS232_ERR_PARAMETER;
    int& slot = openPorts()[static_cast<size_t>(port)];
    const bool fresh = slot < 0;
    // For a port that is already open, deviceName is not looked at and the existing descriptor is
    // reused.
    const int fd = fresh ? openLocked(devicePath(port, deviceName)) : slot;
    if (fd < 0) return fd;
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        // Only a descriptor opened by this call is closed. A reused one stays open with its
        // earlier settings.
        if (fresh) station::serial::closeLocked(fd);
        return RS232_ERR_PARAMETER;
    }
    slot = fd;
    return 0;
}

extern "C" int CloseCom(int port) {
    if (port < 1 || port > RS232_MAX_PORT) return RS232_ERR_PORT;
    int& slot = openPorts()[static_cast<size_t>(port)];
    if (slot < 0) return RS232_ERR_NOT_OPEN;
    station::serial::closeLocked(slot);
    slot = -1;
    return 0;
}
