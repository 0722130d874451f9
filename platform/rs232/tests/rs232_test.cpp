/*
 * Exercises OpenComConfig and CloseCom on pseudo-terminals that STATION_COM<n> maps to COM
 * numbers. It covers configuring and reconfiguring, a lock held elsewhere, and devices that are
 * missing or are not terminals. It also checks that bad settings and out-of-range ports are
 * refused without leaving a port open.
 */
#include "rs232.h"
#include "rs232_pseudo_port.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

using station::rs232::PseudoPort;

namespace {

// Opens the device separately from the port under test, so it can read the settings the
// pseudo-terminal keeps after CloseCom.
termios settingsOf(const std::string& device) {
    termios t{};
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    tcgetattr(fd, &t);
    close(fd);
    return t;
}

}  // namespace

TEST(Rs232, OpensTheMappedPortWithItsConfigurationAndClosesIt) {
    PseudoPort com3(3);
    ASSERT_FALSE(com3.device().empty());
    ASSERT_EQ(OpenComConfig(3, "", 57600, RS232_PARITY_NONE, 7, 1, 512, 512), 0);
    termios t{};
    {
        // Root may open an exclusive terminal; read the settings through the master's view.
        const int fd = open(com3.device().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // When exclusive mode refuses this second open, these checks are skipped.
        if (fd >= 0) {
            tcgetattr(fd, &t);
            close(fd);
            // A pseudo-terminal keeps the speed and stop bits; it forces 8 bits without parity.
            EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B57600));
            EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
        }
    }
    EXPECT_EQ(OpenComConfig(3, "", 115200, RS232_PARITY_EVEN, 8, 2, 512, 512), 0);  // open: configured anew
    EXPECT_EQ(CloseCom(3), 0);
    // After CloseCom the exclusive mode is released, so a plain open succeeds and shows the last
    // settings: 115200 baud and two stop bits.
    t = settingsOf(com3.device());
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(CloseCom(3), RS232_ERR_NOT_OPEN);
}

TEST(Rs232, APortThatAnotherProgramHoldsIsInUse) {
    PseudoPort com7(7);
    const int holder = open(com7.device().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    // OpenComConfig's non-blocking flock on the same device then fails, which it reports as in
    // use. Closing the holder releases the lock.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(OpenComConfig(7, "", 57600, 0, 7, 1, 512, 512), RS232_ERR_IN_USE);
    close(holder);
    EXPECT_EQ(OpenComConfig(7, "", 57600, 0, 7, 1, 512, 512), 0);
    EXPECT_EQ(CloseCom(7), 0);
}

TEST(Rs232, RefusesMissingDevicesBadPortsAndBadSettings) {
    const std::string plain = std::filesystem::temp_directory_path() / ("rs232_plain_" + std::to_string(getpid()));
    std::ofstream(plain) << "not a terminal";
    setenv("STATION_COM4", "/dev/no-such-serial-device", 1);
    setenv("STATION_COM5", plain.c_str(), 1);
    // A device that does not exist cannot be opened.
    EXPECT_EQ(OpenComConfig(4, nullptr, 57600, 0, 7, 1, 512, 512), RS232_ERR_OPEN);
    // A regular file opens, but reading terminal settings from it fails, so it also counts as not
    // a serial device.
    EXPECT_EQ(OpenComConfig(5, nullptr, 57600, 0, 7, 1, 512, 512), RS232_ERR_OPEN);
    EXPECT_EQ(OpenComConfig(5, "/dev/no-such-serial-device", 57600, 0, 7, 1, 512, 512), RS232_ERR_OPEN);
    unsetenv("STATION_COM4");
    unsetenv("STATION_COM5");
    std::filesystem::remove(plain);

    PseudoPort com6(6);
    struct Bad {
        long baud;
        int parity, dataBits, stopBits;
    };
    // Each row breaks one rule: 12345 is not a standard rate, parity 5 is above space, 9 and 4
    // data bits are outside 5 to 8, and 3 stop bits is neither 1 nor 2.
    for (const Bad& b : {Bad{12345, 0, 8, 1}, Bad{57600, 5, 8, 1}, Bad{57600, 0, 9, 1}, Bad{57600, 0, 4, 1},
                         Bad{57600, 0, 8, 3}}) {
        EXPECT_EQ(OpenComConfig(6, "", b.baud, b.parity, b.dataBits, b.stopBits, 512, 512), RS232_ERR_PARAMETER)
            << b.baud << " " << b.parity << " " << b.dataBits << " " << b.stopBits;
    }
    EXPECT_EQ(CloseCom(6), RS232_ERR_NOT_OPEN);  // nothing stays open after a refusal

    // 0 and RS232_MAX_PORT + 1 lie just outside 1 to RS232_MAX_PORT.
    EXPECT_EQ(OpenComConfig(0, "", 57600, 0, 7, 1, 512, 512), RS232_ERR_PORT);
    EXPECT_EQ(OpenComConfig(RS232_MAX_PORT + 1, "", 57600, 0, 7, 1, 512, 512), RS232_ERR_PORT);
    EXPECT_EQ(CloseCom(0), RS232_ERR_PORT);
}
