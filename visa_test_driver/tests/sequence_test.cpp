// The VISA calls the driver makes, in order, recorded by the recording stand-in that the
// driver loads in place of the VISA library.

#include "q73.h"
#include "visa_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Before the driver's first VISA call: the driver binds VISA once per process.
const bool recorderChosen = [] { return setenv("STATION_VISA_LIBRARY", Q73_TEST_RECORDER_LIBRARY, 1) == 0; }();

// Calls made by Q73_init("ASRL3::INSTR", 0, 0, 57600, 2, -1, ...) for session 2 on resource
// manager 1, in order. The time-out -1 reaches VISA as the unsigned 32-bit value 4294967295.
const std::string kInitRecord =
    "viOpenDefaultRM()\n"
    "viOpen(1,\"ASRL3::INSTR\",0,0)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_DATA_BITS,8)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_STOP_BITS,10)\n"
    "viSetBuf(2,0x30,512)\n"
    "viSetBuf(2,0x3,4000)\n"
    "viSetAttribute(2,VI_ATTR_WR_BUF_OPER_MODE,1)\n"
    "viSetAttribute(2,VI_ATTR_RD_BUF_OPER_MODE,1)\n"
    "viSetAttribute(2,VI_ATTR_TERMCHAR,10)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_END_IN,0)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_END_OUT,0)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_BAUD,57600)\n"
    "viSetAttribute(2,VI_ATTR_ASRL_PARITY,2)\n"
    "viSetAttribute(2,VI_ATTR_TMO_VALUE,4294967295)\n";
// What init adds after the set-up when the reset flag is 0: it reads the session's user data, then
// sets it to an address.
const std::string kAttachRecord =
    "viGetAttribute(2,VI_ATTR_USER_DATA)\n"
    "viSetAttribute(2,VI_ATTR_USER_DATA,address)\n";
// Close fetches the resource manager and the user data first, then closes the session and, after
// it, the manager.
const std::string kCloseRecord =
    "viGetAttribute(2,VI_ATTR_RM_SESSION)\n"
    "viGetAttribute(2,VI_ATTR_USER_DATA)\n"
    "viClose(2)\n"
    "viClose(1)\n";

// Statuses the recorder is told to return. The driver hands them back in this form, as the tests
// compare.
constexpr int32_t kVisaIo = Q73_ERROR_CODE(0x3FFF003E);
constexpr int32_t kVisaNsupState = Q73_ERROR_CODE(0x3FFF001E);
constexpr int32_t kVisaInvalidObject = Q73_ERROR_CODE(0x3FFF000E);

// All VISA calls since the last reset, one line per call.
std::string record() { return visarec_record(); }

// Queues bytes for the driver's VISA reads to deliver. The tests queue one call per write they
// expect to be answered.
void reply(std::vector<ViByte> bytes) { visarec_reply(bytes.data(), static_cast<ViUInt32>(bytes.size())); }

// Nine bytes: 01, the seven values, then the XOR of those seven, inverted when goodCheck is false.
// For 1..7 the XOR is 0, so a bad frame ends in FF.
std::vector<ViByte> replyFrame(std::array<ViByte, 7> values, bool goodCheck) {
    std::vector<ViByte> frame{0x01};
    ViByte check = 0;
    for (ViByte v : values) {
        frame.push_back(v);
        check ^= v;
    }
    frame.push_back(goodCheck ? check : static_cast<ViByte>(check ^ 0xFF));
    return frame;
}

// The recorder is reset before and after each test, so record() holds only the calls of the
// running test.
class Sequence : public ::testing::Test {
protected:
    void SetUp() override {
        // The setenv ran at static initialisation, before any test's first VISA call.
        ASSERT_TRUE(recorderChosen);
        visarec_reset();
    }
    void TearDown() override { visarec_reset(); }

    // Opens session 2 on resource manager 1; since() then gives the calls made after it.
    uint32_t open() {
        uint32_t session = 0;
        // The recorder's handles are 1 for the resource manager and 2 for the session, which the
        // expected records assume.
        EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57600, 2, -1, &session), 0);
        EXPECT_EQ(session, 2u);
        // Everything recorded so far belongs to the open. since() skips it.
        mark_ = record().size();
        return session;
    }
    std::string since() const { return record().substr(mark_); }

private:
    std::size_t mark_ = 0;
};

}  // namespace

TEST_F(Sequence, InitSetsThePortUpInOrderAttachesItsRecordAndCloseUndoesIt) {
    const uint32_t session = open();
    // Init makes the whole set-up sequence, then attaches its record.
    EXPECT_EQ(record(), kInitRecord + kAttachRecord);
    EXPECT_EQ(Q73_close(session), 0);
    EXPECT_EQ(since(), kCloseRecord);
}

TEST_F(Sequence, WithTheResetFlagNoRecordIsAttachedAndCloseFreesNothing) {
    uint32_t session = 0;
    // Reset flag 1 gives the warning and a session, but skips the attach. Close still makes its
    // two reads and both viClose calls.
    EXPECT_EQ(Q73_init("ASRL3::INSTR", 1, 1, 57600, 2, -1, &session), Q73_WARN_NSUP_RESET);
    EXPECT_EQ(record(), kInitRecord);
    EXPECT_EQ(Q73_close(session), 0);
    EXPECT_EQ(record(), kInitRecord + kCloseRecord);
}

TEST_F(Sequence, RefusedArgumentsReachNoVisaCall) {
    uint32_t session = 0;
    // Each call below is refused from its arguments alone, so none may leave a line in the record.
    EXPECT_EQ(Q73_init(nullptr, 0, 0, 57600, 0, 10, &session), Q73_ERROR_PARAMETER1);
    EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57601, 0, 10, &session), Q73_ERROR_PARAMETER4);
    EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57600, 0, 10, nullptr), Q73_ERROR_PARAMETER7);
    EXPECT_EQ(Q73_reconfigInterface(2, 9600, 0, -2), Q73_ERROR_PARAMETER4);
    EXPECT_EQ(Q73_SetARFCN(2, 1450, 0, 0), Q73_ERROR_PARAMETER2);
    // Length 1 is refused at argument four before the null data at argument nine is considered.
    EXPECT_EQ(Q73_SendData(2, 0xC9, 1, 1, 0, 0, 0, 0, nullptr), Q73_ERROR_PARAMETER4);
    EXPECT_EQ(Q73_VoiceGain(2, 0, 0, 0, 0, 0, 0, 0, 65536, 0), Q73_ERROR_VOICE_GAIN8);
    // A ping of zero tries fails without a single VISA call.
    EXPECT_EQ(Q73_BatteryMeasurement(2, 2), 0);
    EXPECT_EQ(Q73_PingMobile(2, 0), Q73_EXCHANGE_FAILED);
    EXPECT_EQ(record(), "");
}

TEST_F(Sequence, AFailingSetupStepClosesSessionAndResourceManagerAndZeroesTheOutput) {
    // Each step of the set-up, failed in turn: the steps before it ran, none after it.
    const std::string setup = kInitRecord + kAttachRecord;
    const char* steps[] = {
        "viSetAttribute(2,VI_ATTR_ASRL_DATA_BITS,", "viSetAttribute(2,VI_ATTR_ASRL_STOP_BITS,",
        "viSetBuf(2,0x30,",                         "viSetBuf(2,0x3,",
        "viSetAttribute(2,VI_ATTR_WR_BUF_OPER_MODE,", "viSetAttribute(2,VI_ATTR_RD_BUF_OPER_MODE,",
        "viSetAttribute(2,VI_ATTR_TERMCHAR,",       "viSetAttribute(2,VI_ATTR_ASRL_END_IN,",
        "viSetAttribute(2,VI_ATTR_ASRL_END_OUT,",   "viSetAttribute(2,VI_ATTR_ASRL_BAUD,",
        "viSetAttribute(2,VI_ATTR_ASRL_PARITY,",    "viSetAttribute(2,VI_ATTR_TMO_VALUE,",
        "viGetAttribute(2,VI_ATTR_USER_DATA)",      "viSetAttribute(2,VI_ATTR_USER_DATA,",
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        visarec_reset();
        // Makes the first call whose line starts with this prefix return the given status.
        visarec_answer(step, kVisaNsupState);
        // Starts at 77 so that the zeroing of the output on failure is visible.
        uint32_t session = 77;
        EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57600, 2, -1, &session), kVisaNsupState);
        EXPECT_EQ(session, 0u);
        const std::size_t failed = setup.find(step);
        ASSERT_NE(failed, std::string::npos);
        const std::size_t lineEnd = setup.find('\n', failed);
        // The record runs up to and including the failed line, then closes both handles. For
        // example, failing STOP_BITS leaves viOpenDefaultRM, viOpen, DATA_BITS and STOP_BITS, then
        // viClose(2) and viClose(1).
        EXPECT_EQ(record(), setup.substr(0, lineEnd + 1) + "viClose(2)\nviClose(1)\n");
    }
}

TEST_F(Sequence, AFailedOpenClosesTheResourceManagerAndLeavesTheOutput) {
    // With the session never opened, only the resource manager is closed and the output keeps its
    // 77.
    visarec_answer("viOpen(", Q73_ERROR_CODE(0x3FFF0011));
    uint32_t session = 77;
    EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57600, 2, -1, &session), Q73_ERROR_CODE(0x3FFF0011));
    EXPECT_EQ(session, 77u);
    EXPECT_EQ(record(), "viOpenDefaultRM()\nviOpen(1,\"ASRL3::INSTR\",0,0)\nviClose(1)\n");

    visarec_reset();
    // Without a resource manager there is nothing to close.
    visarec_answer("viOpenDefaultRM(", Q73_ERROR_CODE(0x3FFF0000));
    EXPECT_EQ(Q73_init("ASRL3::INSTR", 0, 0, 57600, 2, -1, &session), Q73_ERROR_CODE(0x3FFF0000));
    EXPECT_EQ(record(), "viOpenDefaultRM()\n");
}

TEST_F(Sequence, CloseClosesNothingWhenItCannotFetchWhatItNeeds) {
    for (const char* step : {"viGetAttribute(2,VI_ATTR_RM_SESSION)", "viGetAttribute(2,VI_ATTR_USER_DATA)"}) {
        SCOPED_TRACE(step);
        visarec_reset();
        const uint32_t session = open();
        // The failed read makes close return that status before any viClose.
        visarec_answer(step, kVisaIo);
        EXPECT_EQ(Q73_close(session), kVisaIo);
        EXPECT_EQ(since().find("viClose"), std::string::npos);
        // The first close left the session open, so a second close still succeeds.
        EXPECT_EQ(Q73_close(session), 0);
    }
}

TEST_F(Sequence, ACommandFlushesBothWaysThenWritesItsFrameAndReadsOneByte) {
    const uint32_t session = open();
    reply({0x06});
    // Flush results do not count.
    visarec_answer("viFlush(2,0x20)", kVisaIo);
    EXPECT_EQ(Q73_SendCommand(session, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00), 0);
    // Both flushes come before the write, and exactly one byte, the acknowledge, is read after it.
    EXPECT_EQ(since(),
              "viFlush(2,0x20)\n"
              "viFlush(2,0x10)\n"
              "viWrite(2,01 0A A9 05 AB CD 00 00 C1)\n"
              "viRead(2,1)\n");
    EXPECT_EQ(Q73_close(session), 0);
}

TEST_F(Sequence, AFailedWriteEndsTheExchangeWithItsStatus) {
    const uint32_t session = open();
    // The prefix matches the SetLnaLow frame, code 0x33. After the failed write nothing is read.
    visarec_answer("viWrite(2,01 33", kVisaIo);
    EXPECT_EQ(Q73_SetLnaLow(session), kVisaIo);
    EXPECT_EQ(since().find("viRead"), std::string::npos);

    // A failed block write: the transfer ends there.
    const std::vector<ViByte> data(300, 0x11);
    reply({0x06});
    visarec_answer("viWrite(2,02 11", kVisaIo);
    EXPECT_EQ(Q73_SendData(session, 0xC9, 2, 50, 0, 0, 0, 0, data.data()), kVisaIo);
    const std::string afterBlock = since().substr(since().find("viWrite(2,02 11"));
    EXPECT_EQ(afterBlock.find("viRead"), std::string::npos);
    EXPECT_EQ(Q73_close(session), 0);
}

TEST_F(Sequence, FiveBadRepliesGiveNakFiveTimesThenAckAndNoSixthRead) {
    const uint32_t session = open();
    const auto bad = replyFrame({1, 2, 3, 4, 5, 6, 7}, false);
    std::vector<ViByte> ackAndFrame{0x06};
    ackAndFrame.insert(ackAndFrame.end(), bad.begin(), bad.end());
    // The ACK answers the command, and the bad frame that follows it is the first reply read.
    reply(ackAndFrame);                              // to the command
    for (int i = 0; i < 4; ++i) reply(bad);          // to the first four NAKs
    reply({});                                       // to the fifth NAK
    reply({});                                       // to the ACK
    ASSERT_EQ(Q73_SendCommand(session, 0x5B, 0, 0, 0, 0, 0, 0), 0);
    std::array<uint8_t, 7> v{9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Q73_ReadCommand(session, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), Q73_EXCHANGE_FAILED);
    EXPECT_EQ(v, (std::array<uint8_t, 7>{9, 9, 9, 9, 9, 9, 9}));
    std::string expected =
        "viFlush(2,0x20)\nviFlush(2,0x10)\nviWrite(2,01 5B 00 00 00 00 00 00 5A)\nviRead(2,1)\n";
    // Each of the five bad frames is read as nine bytes and answered with a NAK (15).
    for (int i = 0; i < 5; ++i) expected += "viRead(2,9)\nviWrite(2,15)\n";
    // The closing ACK (06) is written, and no sixth frame is read.
    expected += "viWrite(2,06)\n";
    EXPECT_EQ(since(), expected);
    EXPECT_EQ(Q73_close(session), 0);
}

TEST_F(Sequence, AShortReplyOrAFailedAcknowledgeHandsOutNothing) {
    struct Case {
        const char* what;
        const char* prefix;
        int32_t answer;
        int32_t expected;
    };
    const Case cases[] = {
        // VISA reports success but delivers fewer than nine bytes.
        {"short frame", "viRead(2,9)", 0, Q73_EXCHANGE_FAILED},
        {"ACK write failed", "viWrite(2,06)", kVisaIo, kVisaIo},
        // VISA reports success but writes nothing.
        {"ACK write short", "viWrite(2,06)", 0, Q73_EXCHANGE_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        visarec_reset();
        const uint32_t session = open();
        // Places a good frame directly for the driver to read, with no command sent first.
        visarec_receive(replyFrame({1, 2, 3, 4, 5, 6, 7}, true).data(), 9);
        visarec_answer(c.prefix, c.answer);
        std::array<uint8_t, 7> v{9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(Q73_ReadCommand(session, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), c.expected);
        EXPECT_EQ(v, (std::array<uint8_t, 7>{9, 9, 9, 9, 9, 9, 9}));
        EXPECT_EQ(Q73_close(session), 0);
    }
}

TEST_F(Sequence, ReconfigureSetsRateParityAndTimeOutInOrder) {
    const uint32_t session = open();
    struct Case {
        int16_t parity;
        int32_t timeout;
        const char* shown;  // the time-out as VISA receives it
    };
    // Parities 0 to 4 pass through as given. The time-out -1 becomes 4294967295, while 0, 1, 250
    // and INT32_MAX are unchanged.
    const Case cases[] = {{0, 0, "0"}, {1, -1, "4294967295"}, {2, 1, "1"}, {3, 2147483647, "2147483647"},
                          {4, 250, "250"}};
    std::string expected;
    for (const Case& c : cases) {
        EXPECT_EQ(Q73_reconfigInterface(session, 128000, c.parity, c.timeout), 0);
        expected += "viSetAttribute(2,VI_ATTR_ASRL_BAUD,128000)\n"
                    "viSetAttribute(2,VI_ATTR_ASRL_PARITY," + std::to_string(c.parity) + ")\n"
                    "viSetAttribute(2,VI_ATTR_TMO_VALUE," + c.shown + ")\n";
    }
    EXPECT_EQ(since(), expected);
    EXPECT_EQ(Q73_close(session), 0);
}

TEST_F(Sequence, PingTriesAgainAfterAPassingVisaErrorAndStopsOnlyForAnUnknownSession) {
    const uint32_t session = open();
    // The check of start is 01 XOR 71 = 70, and the check of stop is 01 XOR 73 = 72.
    const std::string start = "viFlush(2,0x20)\nviFlush(2,0x10)\nviWrite(2,01 71 00 00 00 00 00 00 70)\n";
    const std::string stop = "viFlush(2,0x20)\nviFlush(2,0x10)\nviWrite(2,01 73 00 00 00 00 00 00 72)\n";
    const std::string ackRead = "viRead(2,1)\n";

    // The first write fails, the phone answers the second try: the ping succeeds.
    visarec_answer("viWrite(2,01 71", kVisaIo);
    reply({0x06});  // to the second start
    reply({0x06});  // to the stop
    EXPECT_EQ(Q73_PingMobile(session, 3), 0);
    // The failed first write is followed by no read. The second try reads its ACK, then the stop
    // frame goes out and its ACK is read.
    EXPECT_EQ(since(), start + start + ackRead + stop + ackRead);
    EXPECT_EQ(Q73_close(session), 0);

    // Every try fails to write: all of them are made, the last one's status is the result.
    visarec_reset();
    const uint32_t second = open();
    // Three failing writes for three tries: no ACK is read and no stop frame is sent.
    for (int i = 0; i < 3; ++i) visarec_answer("viWrite(2,01 71", kVisaIo);
    EXPECT_EQ(Q73_PingMobile(second, 3), kVisaIo);
    EXPECT_EQ(since(), start + start + start);
    EXPECT_EQ(Q73_close(second), 0);

    // VISA does not know the session: the first try ends the ping.
    visarec_reset();
    const uint32_t third = open();
    visarec_answer("viWrite(2,01 71", kVisaInvalidObject);
    // An unknown session ends the ping after its first write, however many tries are asked for.
    EXPECT_EQ(Q73_PingMobile(third, 1000000), kVisaInvalidObject);
    EXPECT_EQ(since(), start);
    EXPECT_EQ(Q73_close(third), 0);
    // The same for a session that is closed.
    EXPECT_EQ(Q73_PingMobile(third, INT32_MAX), kVisaInvalidObject);
}
