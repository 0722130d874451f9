/*
 * Drives the VISA functions against a pseudo-terminal pair from PtyPair. Its device is opened as a
 * serial port through its resource name, while the test plays the far end with send, receive,
 * settings and hangUp. Each test gets a fresh resource manager in SetUp, and TearDown closes it,
 * which closes every port session opened on it. The tests cover session numbering and closing,
 * exclusive use of a port, refused opens and attributes, and how attributes reach the terminal and
 * read back. They also cover reads that end on the count, the time-out or a termination character,
 * writes, flushes, a far end that hangs up, and status texts.
 */
#include "port_speed.h"
#include "pty_pair.hpp"
#include "visa.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <sys/file.h>
#include <thread>
#include <utility>
#include <vector>

using station::visa::testing::PtyPair;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Elapsed milliseconds on the steady clock, which changes to the system clock cannot move, for the
// timing checks.
long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class VisaPort : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a pseudo-terminal device there is nothing to test, and a failed assertion in
        // SetUp stops the test before its body runs.
        ASSERT_FALSE(pty_.device().empty());
        ASSERT_EQ(viOpenDefaultRM(&rm_), VI_SUCCESS);
    }
    void TearDown() override { viClose(rm_); }  // closes every port session opened on it

    ViSession openPort() {
        ViSession vi = VI_NULL;
        // EXPECT rather than ASSERT lets the helper return a value; after a failed open it returns
        // VI_NULL.
        EXPECT_EQ(viOpen(rm_, pty_.resourceName().c_str(), VI_NO_LOCK, 0, &vi), VI_SUCCESS);
        return vi;
    }

    // A port that ends reads only on the count or the time-out, as a binary protocol needs.
    ViSession openBinaryPort(ViUInt32 timeoutMs) {
        const ViSession vi = openPort();
        EXPECT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE), VI_SUCCESS);
        // timeoutMs is passed through unchanged, so VI_TMO_INFINITE and VI_TMO_IMMEDIATE can be
        // given here too.
        EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, timeoutMs), VI_SUCCESS);
        return vi;
    }

    // Built before SetUp and destroyed after TearDown, so the far end outlives every session
    // opened on it.
    PtyPair pty_;
    // Tests that close or replace the manager reassign this, so TearDown closes the right one.
    ViSession rm_ = VI_NULL;
};

// The vector is sized to count for viRead and then cut to the count viRead reports, so after a
// time-out it holds just the bytes that arrived. got starts at a value no read in these tests
// reports, so the resize depends on viRead setting it.
ViStatus readInto(ViSession vi, Bytes& bytes, ViUInt32 count) {
    bytes.assign(count, 0);
    ViUInt32 got = 0xFFFFFFFFu;
    const ViStatus status = viRead(vi, bytes.data(), count, &got);
    bytes.resize(got);
    return status;
}

// Holds every byte value once, 0 to 255 in order, so any translated or dropped byte shows up in a
// comparison.
Bytes allByteValues() {
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

}  // namespace

TEST_F(VisaPort, OpenCloseAndSessionsThatAreNeverReused) {
    // A second resource manager gets a number of its own, distinct from both sessions already
    // open.
    const ViSession vi = openPort();
    ViSession other = VI_NULL;
    ASSERT_EQ(viOpenDefaultRM(&other), VI_SUCCESS);
    EXPECT_NE(other, rm_);
    EXPECT_NE(other, vi);

    EXPECT_EQ(viClose(vi), VI_SUCCESS);
    // Every operation on a closed session fails with VI_ERROR_INV_OBJECT, not only a second close.
    EXPECT_EQ(viClose(vi), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, 10), VI_ERROR_INV_OBJECT);
    ViUInt32 count = 0;
    EXPECT_EQ(viWrite(vi, reinterpret_cast<ViConstBuf>("x"), 1, &count), VI_ERROR_INV_OBJECT);

    // A new session never takes the number of a closed one.
    const ViSession again = openPort();
    EXPECT_NE(again, vi);
    // Numbers only grow, so the new port is above other, the last number handed out before it.
    EXPECT_GT(again, other);
    EXPECT_EQ(viClose(other), VI_SUCCESS);
    // Closing VI_NULL is only a warning, while closing an unknown number is VI_ERROR_INV_OBJECT.
    EXPECT_EQ(viClose(VI_NULL), VI_WARN_NULL_OBJECT);
    EXPECT_EQ(viClose(0xFFFFFFF0u), VI_ERROR_INV_OBJECT);
}

TEST_F(VisaPort, ClosingTheResourceManagerClosesItsPortsAndFreesThem) {
    const ViSession vi = openPort();
    ViSession manager = VI_NULL;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RM_SESSION, &manager), VI_SUCCESS);
    EXPECT_EQ(manager, rm_);
    // The resource manager's own VI_ATTR_RM_SESSION is itself.
    ASSERT_EQ(viGetAttribute(rm_, VI_ATTR_RM_SESSION, &manager), VI_SUCCESS);
    EXPECT_EQ(manager, rm_);

    EXPECT_EQ(viClose(rm_), VI_SUCCESS);
    // Closing the manager closed its port session along with it.
    EXPECT_EQ(viClose(vi), VI_ERROR_INV_OBJECT);
    ViSession refused = 12345;
    // A closed manager cannot open anything, and it leaves the output as it was.
    EXPECT_EQ(viOpen(rm_, pty_.resourceName().c_str(), VI_NO_LOCK, 0, &refused), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(refused, 12345u);

    ASSERT_EQ(viOpenDefaultRM(&rm_), VI_SUCCESS);
    // This open succeeds only because closing the manager released the port; the new rm_ is the
    // one TearDown closes.
    openPort();  // the port is free again
}

TEST_F(VisaPort, APortIsHeldExclusively) {
    const ViSession vi = openPort();
    ViSession second = 777;
    // A second open of the same port is busy, even from the same manager.
    EXPECT_EQ(viOpen(rm_, pty_.resourceName().c_str(), VI_NO_LOCK, 0, &second), VI_ERROR_RSRC_BUSY);
    EXPECT_EQ(second, 777u);  // untouched on a failure
    ASSERT_EQ(viClose(vi), VI_SUCCESS);

    // Another program holding the port the same way.
    const int holder = open(pty_.device().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    // While another descriptor holds an exclusive flock on the device, the open is busy as well.
    EXPECT_EQ(viOpen(rm_, pty_.resourceName().c_str(), VI_NO_LOCK, 0, &second), VI_ERROR_RSRC_BUSY);
    close(holder);
    // Closing that descriptor releases its lock, so the port can be opened again.
    openPort();
}

TEST_F(VisaPort, OpenRefusalsLeaveNothingOpen) {
    // The process id in the name keeps separate runs of the test from sharing the file.
    const std::string plain = std::filesystem::temp_directory_path() / ("visa_plain_" + std::to_string(getpid()));
    // A regular file, so its path names something that exists but is not a terminal.
    std::ofstream(plain) << "not a terminal";
    const std::string plainName = "ASRL" + plain + "::INSTR";
    const std::string longName(100000, 'A');
    // Opened and then closed, so port is a session number that is known to be closed.
    const ViSession port = openPort();
    ASSERT_EQ(viClose(port), VI_SUCCESS);

    // Port 9 leads to the pseudo-terminal and port 8 to a path that does not exist. That way each
    // refusal below fails for its own reason and not because a device is missing.
    setenv("STATION_COM9", pty_.device().c_str(), 1);
    setenv("STATION_COM8", "/dev/no-such-serial-device", 1);
    struct Refusal {
        ViSession sesn;
        const char* name;
        ViAccessMode mode;
        bool nullOutput;
        ViStatus status;
    };
    // The rows cover three malformed names (null, over-long, and a suffix other than INSTR) and
    // two names that are not found (a missing device and a file that is not a terminal). They also
    // cover a refused access mode, a null output, and two invalid objects (a closed session and
    // VI_NULL).
    const Refusal refusals[] = {
        {rm_, nullptr, VI_NO_LOCK, false, VI_ERROR_INV_RSRC_NAME},
        {rm_, longName.c_str(), VI_NO_LOCK, false, VI_ERROR_INV_RSRC_NAME},
        {rm_, "ASRL9::SOCKET", VI_NO_LOCK, false, VI_ERROR_INV_RSRC_NAME},
        {rm_, "ASRL8::INSTR", VI_NO_LOCK, false, VI_ERROR_RSRC_NFOUND},
        {rm_, plainName.c_str(), VI_NO_LOCK, false, VI_ERROR_RSRC_NFOUND},
        {rm_, "ASRL9::INSTR", 2, false, VI_ERROR_INV_ACC_MODE},
        {rm_, "ASRL9::INSTR", VI_NO_LOCK, true, VI_ERROR_INV_PARAMETER},
        {port, "ASRL9::INSTR", VI_NO_LOCK, false, VI_ERROR_INV_OBJECT},
        {VI_NULL, "ASRL9::INSTR", VI_NO_LOCK, false, VI_ERROR_INV_OBJECT},
    };
    for (const Refusal& r : refusals) {
        ViSession vi = 4242;
        // Each refusal must leave vi at 4242. The failure message is cut to 40 characters so the
        // 100000-character name does not flood the output.
        EXPECT_EQ(viOpen(r.sesn, r.name, r.mode, 0, r.nullOutput ? nullptr : &vi), r.status)
            << (r.name != nullptr ? std::string(r.name).substr(0, 40) : "(null)");
        EXPECT_EQ(vi, 4242u);
    }

    ViSession vi = VI_NULL;
    // The lock and load-config flags are accepted, and the lower-case name reaches the same port
    // 9.
    EXPECT_EQ(viOpen(rm_, "asrl9::instr", VI_EXCLUSIVE_LOCK | VI_LOAD_CONFIG, 0, &vi), VI_SUCCESS);
    // A live session that is a port rather than a manager gives VI_ERROR_NSUP_OPER, unlike the
    // closed session above.
    EXPECT_EQ(viOpen(vi, "ASRL9::INSTR", VI_NO_LOCK, 0, &vi), VI_ERROR_NSUP_OPER);  // not a resource manager
    unsetenv("STATION_COM9");
    unsetenv("STATION_COM8");
    std::filesystem::remove(plain);
}

TEST_F(VisaPort, StartsRawWithTheDefaultLineSettings) {
    const ViSession vi = openPort();
    // Read from the far end, the open has put the terminal at 9600 baud in raw mode. There is no
    // line editing, echo or signals, no input or output translation, no software or hardware flow
    // control, and one stop bit. The receiver is on, and the modem lines are ignored.
    const termios t = pty_.settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);

    struct Initial {
        ViAttr id;
        std::uint64_t value;
    };
    // These are the attribute values that go with those settings, read back through VISA: newline
    // as the termination character, reads ending on it, and user data starting null.
    for (const Initial& i : {Initial{VI_ATTR_ASRL_BAUD, 9600}, Initial{VI_ATTR_ASRL_DATA_BITS, 8},
                             Initial{VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_NONE}, Initial{VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE},
                             Initial{VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_NONE}, Initial{VI_ATTR_TMO_VALUE, 2000},
                             Initial{VI_ATTR_TERMCHAR, 0x0A}, Initial{VI_ATTR_TERMCHAR_EN, VI_FALSE},
                             Initial{VI_ATTR_ASRL_END_IN, VI_ASRL_END_TERMCHAR}, Initial{VI_ATTR_ASRL_END_OUT, VI_ASRL_END_NONE},
                             Initial{VI_ATTR_USER_DATA, 0}}) {
        std::uint64_t value = 0;
        EXPECT_EQ(viGetAttribute(vi, i.id, &value), VI_SUCCESS) << std::hex << i.id;
        EXPECT_EQ(value, i.value) << std::hex << i.id;
    }
}

TEST_F(VisaPort, LineAttributesReachTheTerminalAndReadBack) {
    const ViSession vi = openPort();
    struct Setting {
        ViAttr id;
        ViAttrState value;
        tcflag_t cflagMask;  // the control flags that must show the setting
        tcflag_t cflag;
        tcflag_t iflagMask;
        tcflag_t iflag;
    };
    // A pseudo-terminal takes speed and flow control; it has no line framing, so data bits,
    // parity and stop bits are the session's alone and the terminal stays at 8 bits, no
    // parity, one stop bit (the framing bits of a serial port: line_framing_test.cpp).
    constexpr tcflag_t kFraming = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;
    // Each row sets one attribute and names the termios bits that must show it; a zero mask, as
    // for the rates, checks nothing there. XON/XOFF turns on IXON and IXOFF with RTS/CTS off,
    // RTS/CTS does the reverse, and no flow control clears both.
    const Setting settings[] = {
        {VI_ATTR_ASRL_BAUD, 57600, 0, 0, 0, 0},
        {VI_ATTR_ASRL_BAUD, 115200, 0, 0, 0, 0},
        {VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_TWO, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_ODD, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_EVEN, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_MARK, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_SPACE, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_NONE, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_DATA_BITS, 7, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_DATA_BITS, 5, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_DATA_BITS, 8, kFraming, CS8, 0, 0},
        {VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_XON_XOFF, CRTSCTS, 0, IXON | IXOFF, IXON | IXOFF},
        {VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_RTS_CTS, CRTSCTS, CRTSCTS, IXON | IXOFF, 0},
        {VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_NONE, CRTSCTS, 0, IXON | IXOFF, 0},
    };
    for (const Setting& s : settings) {
        ASSERT_EQ(viSetAttribute(vi, s.id, s.value), VI_SUCCESS) << std::hex << s.id << " " << s.value;
        const termios t = pty_.settings();
        EXPECT_EQ(t.c_cflag & s.cflagMask, s.cflag) << std::hex << s.id << " " << s.value;
        EXPECT_EQ(t.c_iflag & s.iflagMask, s.iflag) << std::hex << s.id << " " << s.value;
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);  // still raw
        std::uint64_t back = 0;
        ASSERT_EQ(viGetAttribute(vi, s.id, &back), VI_SUCCESS);
        // The session reports back what was set, even where the terminal shows nothing of it.
        EXPECT_EQ(back, s.value);
    }
    // The last settings stay together: 115200 baud, one stop bit, no flow control.
    std::uint32_t speed = 0;
    // Read from the master, so the rate is checked on the terminal itself rather than through
    // VISA.
    ASSERT_EQ(station_visa_get_speed(pty_.master(), &speed), 0);
    EXPECT_EQ(speed, 115200u);
}

TEST_F(VisaPort, EveryRateOfTheSerialTestDriverIsTaken) {
    const ViSession vi = openPort();
    // Besides the usual rates, the list includes 14400, 28800, 56000, 128000 and 256000. Each must
    // reach the terminal exactly and read back unchanged.
    for (const ViUInt32 rate : {110u, 150u, 300u, 600u, 1200u, 2400u, 4800u, 9600u, 14400u, 19200u, 28800u, 38400u,
                                56000u, 57600u, 115200u, 128000u, 256000u}) {
        ASSERT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_BAUD, rate), VI_SUCCESS) << rate;
        std::uint32_t speed = 0;
        ASSERT_EQ(station_visa_get_speed(pty_.master(), &speed), 0);
        EXPECT_EQ(speed, rate);
        ViUInt32 back = 0;
        ASSERT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_BAUD, &back), VI_SUCCESS);
        EXPECT_EQ(back, rate);
    }
}

TEST_F(VisaPort, AttributeValuesKeepTheirWidth) {
    const ViSession vi = openPort();
    struct Width {
        ViAttr id;
        ViAttrState value;
        std::size_t bytes;
    };
    // The fixture's PtyPair address serves as a pointer-sized value to store.
    const auto pointer = reinterpret_cast<ViAttrState>(&pty_);
    // Each row gives the attribute's width: one byte for the termination character, two for the
    // 16-bit attributes, four for the time-out and the rate, and the size of a pointer for the
    // user data.
    for (const Width& w : {Width{VI_ATTR_TERMCHAR, 0x0D, 1}, Width{VI_ATTR_TERMCHAR_EN, VI_TRUE, 2},
                           Width{VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_ODD, 2}, Width{VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS, 2},
                           Width{VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS, 2}, Width{VI_ATTR_ASRL_END_OUT, 0, 2},
                           Width{VI_ATTR_TMO_VALUE, 1, 4}, Width{VI_ATTR_ASRL_BAUD, 19200, 4},
                           Width{VI_ATTR_USER_DATA, pointer, sizeof(void*)}}) {
        ASSERT_EQ(viSetAttribute(vi, w.id, w.value), VI_SUCCESS) << std::hex << w.id;
        std::array<std::uint8_t, 16> out{};
        // Filled with 0xEE so any byte written past the attribute's width shows up.
        out.fill(0xEE);
        ASSERT_EQ(viGetAttribute(vi, w.id, out.data()), VI_SUCCESS);
        std::uint64_t value = 0;
        // Only the attribute's width is copied into the zeroed value for the comparison.
        std::memcpy(&value, out.data(), w.bytes);
        EXPECT_EQ(value, w.value) << std::hex << w.id;
        // Every byte past the width must still hold 0xEE, because viGetAttribute writes exactly
        // the attribute's size.
        for (std::size_t i = w.bytes; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << std::hex << w.id << " byte " << i;
    }
    // The 32-bit view of the user data is its low half; the resource manager keeps its own.
    ViUInt32 low = 0;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA_32, &low), VI_SUCCESS);
    EXPECT_EQ(low, static_cast<ViUInt32>(pointer));
    // Setting the manager's user data must not change the port's user data.
    ASSERT_EQ(viSetAttribute(rm_, VI_ATTR_USER_DATA, 5), VI_SUCCESS);
    void* data = nullptr;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_SUCCESS);
    EXPECT_EQ(data, &pty_);
    // A null output pointer gives VI_ERROR_USER_BUF.
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, nullptr), VI_ERROR_USER_BUF);
}

TEST_F(VisaPort, TimeOutsAsCallersPassThem) {
    const ViSession vi = openPort();
    // VI_TMO_INFINITE as a 32-bit -1 that was widened with its sign, and as itself.
    for (const ViAttrState given : {static_cast<ViAttrState>(static_cast<std::int64_t>(-1)),
                                    static_cast<ViAttrState>(VI_TMO_INFINITE)}) {
        // Both forms read back as the 32-bit VI_TMO_INFINITE, so a -1 widened with its sign is
        // taken as infinite and not refused as too wide.
        ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, given), VI_SUCCESS);
        ViUInt32 back = 0;
        ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TMO_VALUE, &back), VI_SUCCESS);
        EXPECT_EQ(back, VI_TMO_INFINITE);
    }
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, VI_TMO_IMMEDIATE), VI_SUCCESS);
    // 0x100000000 is one past the 32-bit range and is refused.
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, 0x100000000ull), VI_ERROR_NSUP_ATTR_STATE);
}

TEST_F(VisaPort, RefusedAttributesChangeNothing) {
    const ViSession vi = openPort();
    // Values other than the defaults are set first, so the checks after the refusals show they
    // were kept and not reset.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_BAUD, 57600), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_TWO), VI_SUCCESS);
    struct Refusal {
        ViObject session;
        ViAttr id;
        ViAttrState value;
        ViStatus status;
    };
    // Each row is a value that is out of range or not supported, or an attribute that cannot be
    // set here. The cases are rates 0 and 4000001, data bits 4 and 9, an unknown parity, one and a
    // half stop bits, and DTR/DSR flow. They also cover ending input on the last bit, ending
    // output on the termination character, a termination character above one byte, and an enable
    // that is not boolean. The rest are buffer modes 0 and 3, a read-only attribute, an unknown
    // id, and port attributes set on the manager.
    const Refusal refusals[] = {
        {vi, VI_ATTR_ASRL_BAUD, 0, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_BAUD, 4000001, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_DATA_BITS, 4, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_DATA_BITS, 9, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_PARITY, 5, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE5, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_STOP_BITS, 0x1000A, VI_ERROR_NSUP_ATTR_STATE},  // too wide for 16 bits
        {vi, VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_DTR_DSR, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_END_IN, VI_ASRL_END_LAST_BIT, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_ASRL_END_OUT, VI_ASRL_END_TERMCHAR, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_TERMCHAR, 256, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_TERMCHAR_EN, 2, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_RD_BUF_OPER_MODE, 0, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_WR_BUF_OPER_MODE, 3, VI_ERROR_NSUP_ATTR_STATE},
        {vi, VI_ATTR_RM_SESSION, 1, VI_ERROR_ATTR_READONLY},
        {vi, 0x3FFF00FF, 1, VI_ERROR_NSUP_ATTR},
        {rm_, VI_ATTR_ASRL_BAUD, 9600, VI_ERROR_NSUP_ATTR},
        {rm_, VI_ATTR_TMO_VALUE, 10, VI_ERROR_NSUP_ATTR},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(viSetAttribute(r.session, r.id, r.value), r.status) << std::hex << r.id << " " << r.value;
    }
    // What a serial port itself refuses is refused the same way and puts the settings in
    // force back: line_framing_test.cpp.
    ViUInt16 dataBits = 0;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_DATA_BITS, &dataBits), VI_SUCCESS);
    EXPECT_EQ(dataBits, 8);
    ViUInt32 baud = 0;
    ViUInt16 stopBits = 0;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_BAUD, &baud), VI_SUCCESS);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_ASRL_STOP_BITS, &stopBits), VI_SUCCESS);
    EXPECT_EQ(baud, 57600u);
    EXPECT_EQ(stopBits, VI_ASRL_STOP_TWO);
    const termios t = pty_.settings();
    // The terminal is still at 57600 too.
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B57600));
    ViUInt32 unused = 0;
    // Reading is refused the same way as setting, both for an unknown id and for port attributes
    // on the manager.
    EXPECT_EQ(viGetAttribute(vi, 0x3FFF00FF, &unused), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viGetAttribute(rm_, VI_ATTR_ASRL_BAUD, &unused), VI_ERROR_NSUP_ATTR);
}

TEST_F(VisaPort, BinaryReadsEndOnTheFullCount) {
    const ViSession vi = openBinaryPort(2000);
    const Bytes all = allByteValues();  // 0x0A, 0x0D, 0x11, 0x13 and 0x00 among them
    pty_.send(all);
    Bytes got;
    // With VI_ATTR_ASRL_END_IN off, none of these bytes ends the read early or is changed on the
    // way, so all 256 come back in one read that ends on the count.
    EXPECT_EQ(readInto(vi, got, 256), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got, all);

    // Bytes arriving in pieces while the read waits.
    std::thread farEnd([this] {
        pty_.send({1, 2, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        pty_.send({4, 5, 6, 7, 8, 9, 10});
    });
    // The far end sends three bytes, pauses 60 ms, then sends seven more, so the read must keep
    // waiting across the gap until it has nine.
    const ViStatus status = readInto(vi, got, 9);
    farEnd.join();
    EXPECT_EQ(status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(readInto(vi, got, 1), VI_SUCCESS_MAX_CNT);  // the tenth byte waits for the next read
    EXPECT_EQ(got, Bytes{10});
}

TEST_F(VisaPort, AReadThatTimesOutReportsWhatArrived) {
    const ViSession vi = openBinaryPort(150);
    pty_.send({0x11, 0x22, 0x33});
    Bytes got;
    const auto start = Clock::now();
    // Three of the nine bytes arrive, and the 150 ms time-out ends the read with those three and
    // VI_ERROR_TMO. The lower bound allows 10 ms of clock slack, and the upper bound allows for a
    // busy host.
    EXPECT_EQ(readInto(vi, got, 9), VI_ERROR_TMO);
    EXPECT_GE(msSince(start), 140);
    EXPECT_LT(msSince(start), 1500);
    EXPECT_EQ(got, (Bytes{0x11, 0x22, 0x33}));

    // Immediate: what is there now, and nothing to wait for.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, VI_TMO_IMMEDIATE), VI_SUCCESS);
    pty_.send({0x44});
    // The pause lets the byte reach the terminal before the immediate read looks for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(readInto(vi, got, 2), VI_ERROR_TMO);
    EXPECT_EQ(got, Bytes{0x44});
    // A read of zero bytes succeeds at once on the count.
    EXPECT_EQ(readInto(vi, got, 0), VI_SUCCESS_MAX_CNT);
    // A null buffer gives VI_ERROR_USER_BUF.
    EXPECT_EQ(viRead(vi, nullptr, 1, nullptr), VI_ERROR_USER_BUF);
}

TEST_F(VisaPort, TheTerminationCharacterEndsAReadWhenAsked) {
    const ViSession vi = openPort();  // ends on the termination character by default
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TMO_VALUE, 500), VI_SUCCESS);
    pty_.send({'O', 'K', '\n', 'N', 'O', '\r'});
    Bytes got;
    // Ending on the termination character through VI_ATTR_ASRL_END_IN gives plain VI_SUCCESS, and
    // 'N', 'O', '\r' stay queued for the next read.
    EXPECT_EQ(readInto(vi, got, 20), VI_SUCCESS);
    EXPECT_EQ(got, (Bytes{'O', 'K', '\n'}));

    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR, '\r'), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // With that end switched off, VI_ATTR_TERMCHAR_EN ends the read on '\r' and reports
    // VI_SUCCESS_TERM_CHAR instead.
    EXPECT_EQ(readInto(vi, got, 20), VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got, (Bytes{'N', 'O', '\r'}));
}

TEST_F(VisaPort, WritesReachTheFarEndUnchanged) {
    const ViSession vi = openBinaryPort(1000);
    const Bytes all = allByteValues();
    ViUInt32 written = 0;
    EXPECT_EQ(viWrite(vi, all.data(), static_cast<ViUInt32>(all.size()), &written), VI_SUCCESS);
    EXPECT_EQ(written, 256u);
    // Asking the far end for one byte more than was written means any byte added on the way would
    // show up.
    EXPECT_EQ(pty_.receive(257, 200), all);
    // A zero-length write succeeds even with a null count pointer.
    EXPECT_EQ(viWrite(vi, all.data(), 0, nullptr), VI_SUCCESS);
    EXPECT_EQ(viWrite(vi, nullptr, 1, &written), VI_ERROR_USER_BUF);
}

TEST_F(VisaPort, AWriteThatTheFarEndDoesNotTakeTimesOut) {
    const ViSession vi = openBinaryPort(200);
    // 4 MiB is more than the far end holds while nothing reads it. The write must stop on the 200
    // ms time-out and report the part that went out, which is more than none and less than all.
    const Bytes lots(4 * 1024 * 1024, 0x55);
    ViUInt32 written = 0;
    const auto start = Clock::now();
    EXPECT_EQ(viWrite(vi, lots.data(), static_cast<ViUInt32>(lots.size()), &written), VI_ERROR_TMO);
    EXPECT_GE(msSince(start), 190);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, lots.size());
}

TEST_F(VisaPort, FlushDiscardsStrayInputAndSendsPendingOutput) {
    const ViSession vi = openBinaryPort(300);
    pty_.send({0x15, 0x15, 0x99});  // stray bytes from before
    // The pause lets the stray bytes arrive, so the input flush has something to drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Output is flushed first and then input, the same order the driver session below uses.
    EXPECT_EQ(viFlush(vi, VI_IO_OUT_BUF), VI_SUCCESS);
    EXPECT_EQ(viFlush(vi, VI_IO_IN_BUF), VI_SUCCESS);
    pty_.send({0x06});
    Bytes got;
    EXPECT_EQ(readInto(vi, got, 1), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got, Bytes{0x06});

    pty_.send({0x01, 0x02});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Discarding the input buffer together with the read and write buffers drops the two pending
    // bytes, so the next read times out with nothing.
    EXPECT_EQ(viFlush(vi, VI_IO_IN_BUF_DISCARD | VI_READ_BUF | VI_WRITE_BUF), VI_SUCCESS);
    EXPECT_EQ(readInto(vi, got, 1), VI_ERROR_TMO);
    EXPECT_TRUE(got.empty());

    // A zero mask, 0x100, and masks that ask to both flush and discard the same buffer are all
    // VI_ERROR_INV_MASK.
    for (const ViUInt16 bad : {ViUInt16{0}, ViUInt16{0x100}, ViUInt16{VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD},
                               ViUInt16{VI_IO_OUT_BUF | VI_IO_OUT_BUF_DISCARD}, ViUInt16{VI_READ_BUF | VI_READ_BUF_DISCARD}}) {
        EXPECT_EQ(viFlush(vi, bad), VI_ERROR_INV_MASK) << bad;
    }
    // Flushing is a port operation, so it is not supported on the manager.
    EXPECT_EQ(viFlush(rm_, VI_IO_IN_BUF), VI_ERROR_NSUP_OPER);
}

TEST_F(VisaPort, BufferSizesAreAcceptedForTheirMasks) {
    const ViSession vi = openPort();
    // Sizes are accepted for the serial buffers and for the read and write buffers; a zero mask or
    // a discard flag gives VI_ERROR_INV_MASK.
    EXPECT_EQ(viSetBuf(vi, VI_IO_IN_BUF | VI_IO_OUT_BUF, 512), VI_SUCCESS);
    EXPECT_EQ(viSetBuf(vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_SUCCESS);
    EXPECT_EQ(viSetBuf(vi, 0, 512), VI_ERROR_INV_MASK);
    EXPECT_EQ(viSetBuf(vi, VI_IO_IN_BUF_DISCARD, 512), VI_ERROR_INV_MASK);
    EXPECT_EQ(viSetBuf(rm_, VI_IO_IN_BUF, 512), VI_ERROR_NSUP_OPER);
    EXPECT_EQ(viSetBuf(0xFFFFFFF0u, VI_IO_IN_BUF, 512), VI_ERROR_INV_OBJECT);
}

TEST_F(VisaPort, APortWhoseFarEndIsGoneFailsInsteadOfWaiting) {
    // With an infinite time-out only the hang-up can end the read. Finishing within a second shows
    // the hang-up is reported as VI_ERROR_IO instead of being waited out.
    const ViSession vi = openBinaryPort(VI_TMO_INFINITE);
    pty_.hangUp();
    Bytes got;
    const auto start = Clock::now();
    EXPECT_EQ(readInto(vi, got, 1), VI_ERROR_IO);
    EXPECT_LT(msSince(start), 1000);
    // The session still closes normally after the failure.
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
}

// The serial test driver's whole use of a session: its settings, one framed exchange whose
// bytes include the termination and flow-control characters, and its close.
TEST_F(VisaPort, TheSerialTestDriversSessionFromSettingsToClose) {
    const ViSession vi = openPort();
    // The settings come in the driver's order: framing, then buffer sizes, buffer modes, end
    // modes, rate, parity and time-out.
    for (const auto& [id, value] :
         {std::pair<ViAttr, ViAttrState>{VI_ATTR_ASRL_DATA_BITS, 8}, {VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE}}) {
        EXPECT_EQ(viSetAttribute(vi, id, value), VI_SUCCESS);
    }
    EXPECT_EQ(viSetBuf(vi, VI_IO_IN_BUF | VI_IO_OUT_BUF, 512), VI_SUCCESS);
    EXPECT_EQ(viSetBuf(vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_SUCCESS);
    for (const auto& [id, value] : {std::pair<ViAttr, ViAttrState>{VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS},
                                    {VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS},
                                    {VI_ATTR_TERMCHAR, 0x0A},
                                    {VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE},
                                    {VI_ATTR_ASRL_END_OUT, VI_ASRL_END_NONE},
                                    {VI_ATTR_ASRL_BAUD, 256000},
                                    {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_NONE},
                                    {VI_ATTR_TMO_VALUE, 1000}}) {
        EXPECT_EQ(viSetAttribute(vi, id, value), VI_SUCCESS) << std::hex << id;
    }
    // data is preset to a non-null value, so reading null shows that user data starts null.
    void* data = &pty_;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_SUCCESS);
    EXPECT_EQ(data, nullptr);
    int instrumentRecord = 0;
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_USER_DATA, reinterpret_cast<ViAttrState>(&instrumentRecord)), VI_SUCCESS);

    const Bytes frame{0x01, 0x0A, 0x11, 0x13, 0x0D, 0x03, 0x00, 0x0A, 0x31};
    const Bytes reply{0x0A, 0x0A, 0x11, 0x13, 0x0D, 0x0A, 0x00, 0xFF, 0xE2};
    EXPECT_EQ(viFlush(vi, VI_IO_OUT_BUF), VI_SUCCESS);
    EXPECT_EQ(viFlush(vi, VI_IO_IN_BUF), VI_SUCCESS);
    ViUInt32 written = 0;
    ASSERT_EQ(viWrite(vi, frame.data(), 9, &written), VI_SUCCESS);
    EXPECT_EQ(written, 9u);
    // The far end receives the frame byte for byte, with no translation of its control bytes.
    EXPECT_EQ(pty_.receive(9), frame);
    pty_.send({0x06});
    pty_.send(reply);
    Bytes got;
    // The ack and the reply are read separately, and with VI_ATTR_ASRL_END_IN off, the 0x0A bytes
    // in the reply do not end the read early.
    EXPECT_EQ(readInto(vi, got, 1), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got, Bytes{0x06});
    EXPECT_EQ(readInto(vi, got, 9), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got, reply);

    ViSession manager = VI_NULL;
    // The manager is taken from the session and closed after the port, as the driver does it.
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RM_SESSION, &manager), VI_SUCCESS);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_USER_DATA, &data), VI_SUCCESS);
    EXPECT_EQ(data, &instrumentRecord);
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
    EXPECT_EQ(viClose(manager), VI_SUCCESS);
    // Once closed, the manager number is gone.
    EXPECT_EQ(viClose(manager), VI_ERROR_INV_OBJECT);
    // With rm_ at VI_NULL, the close in TearDown is only a warning rather than a close of a number
    // that is no longer valid.
    rm_ = VI_NULL;
}

// Needs no resource manager: VI_NULL and an unknown number give the same results, so the session
// is not checked.
TEST(VisaStatusDesc, TextsOfKnownAndUnknownCodes) {
    struct Code {
        ViStatus status;
        ViStatus answer;
        const char* start;
    };
    // A known code's text starts with its name and ': '. Any other code, whether error, warning or
    // success, gives VI_WARN_UNKNOWN_STATUS and a text with the code as eight upper-case hex
    // digits, so -1 shows as 0xFFFFFFFF and 1 as 0x00000001.
    const Code codes[] = {
        {VI_SUCCESS, VI_SUCCESS, "VI_SUCCESS: "},
        {VI_SUCCESS_MAX_CNT, VI_SUCCESS, "VI_SUCCESS_MAX_CNT: "},
        {VI_ERROR_TMO, VI_SUCCESS, "VI_ERROR_TMO: "},
        {VI_ERROR_RSRC_BUSY, VI_SUCCESS, "VI_ERROR_RSRC_BUSY: "},
        {VI_ERROR_INV_RSRC_NAME, VI_SUCCESS, "VI_ERROR_INV_RSRC_NAME: "},
        {VI_ERROR_SYSTEM_ERROR, VI_SUCCESS, "VI_ERROR_SYSTEM_ERROR: "},
        {static_cast<ViStatus>(0xBFFC0804u), VI_WARN_UNKNOWN_STATUS, "Unknown status code 0xBFFC0804."},
        {static_cast<ViStatus>(0xBFFC0003u), VI_WARN_UNKNOWN_STATUS, "Unknown status code 0xBFFC0003."},
        {static_cast<ViStatus>(0x3FFC0102), VI_WARN_UNKNOWN_STATUS, "Unknown status code 0x3FFC0102."},
        {-1, VI_WARN_UNKNOWN_STATUS, "Unknown status code 0xFFFFFFFF."},
        {1, VI_WARN_UNKNOWN_STATUS, "Unknown status code 0x00000001."},
    };
    for (const ViObject session : {ViObject{VI_NULL}, ViObject{0xFFFFFFF0u}}) {
        for (const Code& c : codes) {
            std::array<ViChar, 256> desc{};
            // Filled with '#', so nothing but what the call writes can end the string.
            desc.fill('#');
            EXPECT_EQ(viStatusDesc(session, c.status, desc.data()), c.answer) << std::hex << c.status;
            const std::string text(desc.data());  // terminated within the 256 characters
            // rfind from position 0 checks for a prefix.
            EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
            EXPECT_LT(text.size(), 256u);
        }
    }
    // A null buffer gives VI_ERROR_USER_BUF.
    EXPECT_EQ(viStatusDesc(VI_NULL, VI_ERROR_TMO, nullptr), VI_ERROR_USER_BUF);
}
