// Speed and framing on a device: the framing a serial port gets, what a port that does not
// take a value leaves in force, and what a pseudo-terminal, which has no line, keeps.

#include "com_port.hpp"
#include "pty_pair.hpp"
#include "serial_port.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using station::visa::applyLineSettings;
using station::visa::changeLineSettings;
using station::visa::Framing;
using station::visa::framingOf;
using station::visa::LineSettings;
using station::visa::testing::PtyPair;

namespace {

constexpr tcflag_t kFramingBits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;

LineSettings line(ViUInt32 baud, int dataBits, int parity, int stopBits) {
    LineSettings settings;
    settings.baud = baud;
    settings.dataBits = dataBits;
    settings.parity = parity;
    settings.stopBits = stopBits;
    return settings;
}

// The device end of a pseudo-terminal, opened as the VISA layer opens a port.
class PtyDevice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pty_.device().empty());
        fd_ = open(pty_.device().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override {
        if (fd_ >= 0) close(fd_);
    }
    termios terminal() const {
        termios t{};
        tcgetattr(fd_, &t);
        return t;
    }

    PtyPair pty_;
    int fd_ = -1;
};

}  // namespace

TEST_F(PtyDevice, APseudoTerminalHasNoLineFramingAndOtherDevicesAreTakenForSerialPorts) {
    EXPECT_EQ(framingOf(fd_), Framing::None);
    EXPECT_EQ(framingOf(pty_.master()), Framing::None);
    const int other = open("/dev/null", O_RDWR | O_CLOEXEC);  // a character device of another kind
    ASSERT_GE(other, 0);
    EXPECT_EQ(framingOf(other), Framing::Line);
    close(other);
    EXPECT_EQ(framingOf(-1), Framing::Line);
}

TEST(SerialPortFraming, DataBitsParityAndStopBitsBecomeTheTerminalsFramingBits) {
    using namespace station::serial;
    struct Case {
        int dataBits, parity, stopBits;
        tcflag_t expected;
    };
    const Case cases[] = {
        {8, kParityNone, 1, CS8},
        {8, kParityOdd, 1, CS8 | PARENB | PARODD},
        {8, kParityEven, 1, CS8 | PARENB},
        {7, kParityMark, 1, CS7 | PARENB | PARODD | CMSPAR},
        {6, kParitySpace, 2, CS6 | PARENB | CMSPAR | CSTOPB},
        {5, kParityNone, 2, CS5 | CSTOPB},
    };
    for (const Case& c : cases) {
        termios t{};
        t.c_cflag = kFramingBits;  // whatever was set before goes
        ASSERT_TRUE(setRawFraming(t, c.dataBits, c.parity, c.stopBits)) << c.dataBits << c.parity << c.stopBits;
        EXPECT_EQ(t.c_cflag & kFramingBits, c.expected) << c.dataBits << c.parity << c.stopBits;
    }
}

// A pseudo-terminal treated as a serial port stands in for a port that cannot do parity or
// another character size: it takes the call but drops those bits.
TEST_F(PtyDevice, AsASerialPortWhatTheDeviceDropsIsRefusedAndTheSettingsInForceStay) {
    const LineSettings current = line(57600, 8, station::serial::kParityNone, 2);
    ASSERT_EQ(applyLineSettings(fd_, Framing::Line, current), VI_SUCCESS);
    EXPECT_EQ(terminal().c_cflag & kFramingBits, tcflag_t{CS8 | CSTOPB});

    for (const LineSettings& changed : {line(115200, 8, station::serial::kParityEven, 2),
                                        line(115200, 8, station::serial::kParityOdd, 1),
                                        line(115200, 8, station::serial::kParityMark, 2),
                                        line(115200, 8, station::serial::kParitySpace, 2),
                                        line(115200, 7, station::serial::kParityNone, 2)}) {
        SCOPED_TRACE(testing::Message() << changed.dataBits << " bits, parity " << changed.parity);
        EXPECT_EQ(changeLineSettings(fd_, Framing::Line, current, changed), VI_ERROR_NSUP_ATTR_STATE);
        const termios t = terminal();
        EXPECT_EQ(t.c_cflag & kFramingBits, tcflag_t{CS8 | CSTOPB});
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B57600));
    }
    // What the device takes is taken.
    EXPECT_EQ(changeLineSettings(fd_, Framing::Line, current, line(115200, 8, station::serial::kParityNone, 1)),
              VI_SUCCESS);
    const termios t = terminal();
    EXPECT_EQ(t.c_cflag & kFramingBits, tcflag_t{CS8});
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B115200));
}

TEST_F(PtyDevice, WithoutLineFramingEveryFramingIsTakenAgainAndAgainAndTheTerminalStaysEightBitsNoParity) {
    for (int dataBits = 5; dataBits <= 8; ++dataBits) {
        for (int parity = station::serial::kParityNone; parity <= station::serial::kParitySpace; ++parity) {
            for (int stopBits : {1, 2}) {
                SCOPED_TRACE(testing::Message() << dataBits << " bits, parity " << parity << ", " << stopBits);
                const LineSettings settings = line(19200, dataBits, parity, stopBits);
                EXPECT_EQ(applyLineSettings(fd_, Framing::None, settings), VI_SUCCESS);
                EXPECT_EQ(applyLineSettings(fd_, Framing::None, settings), VI_SUCCESS);  // already in force
                const termios t = terminal();
                EXPECT_EQ(t.c_cflag & kFramingBits, tcflag_t{CS8});
                EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200));
            }
        }
    }
    // Values that no device has are refused all the same.
    EXPECT_EQ(applyLineSettings(fd_, Framing::None, line(19200, 9, station::serial::kParityNone, 1)),
              VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(applyLineSettings(fd_, Framing::None, line(19200, 8, 5, 1)), VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(applyLineSettings(fd_, Framing::None, line(19200, 8, station::serial::kParityNone, 3)),
              VI_ERROR_NSUP_ATTR_STATE);
}
