/*
 * Drives the driver's wire protocol against the phone emulator. Commands travel as nine-byte
 * frames ending in an XOR check, and a single acknowledge byte decides each exchange. Data
 * transfers follow their command with blocks, each acknowledged in turn, and seven-value replies
 * are checked, answered with ACK or NAK, and retried. Each test scripts the emulator's answers,
 * calls a Q73 function, and compares the bytes the phone received with commandFrame and
 * blockFrame. Tests that loop call settle and clearLog before each case, so bytes left over from
 * the previous case never reach the next comparison.
 */
#include "q73_test_support.hpp"

#include <array>
#include <chrono>
#include <numeric>

using namespace q73test;

namespace {

using Clock = std::chrono::steady_clock;

// Command code the tests give a scripted reply with setReply. Sending a command with this code
// lets ReadCommand fetch that reply.
constexpr uint8_t kReplyCode = 0x5B;
// The acknowledge bytes the station writes, used to build the expected wire contents.
const Bytes kAck{0x06};
const Bytes kNak{0x15};

struct Outputs {
    // Every output starts at 0xEE, so a read that hands out nothing leaves the array equal to
    // kUntouched.
    std::array<uint8_t, 7> v{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    int32_t read(uint32_t session) {
        return Q73_ReadCommand(session, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    }
};

const std::array<uint8_t, 7> kUntouched{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};

}  // namespace

TEST_F(PhoneSession, ACommandFrameCarriesItsCheckAndTheAcknowledgeDecidesTheResult) {
    struct Case {
        const char* what;
        Answer answer;
        int32_t expected;
    };
    const Case cases[] = {
        {"ACK", Answer::ack(), 0},
        {"NAK", Answer::nak(), Q73_EXCHANGE_FAILED},
        {"another byte", Answer::byte_(0x07), Q73_EXCHANGE_FAILED},
        {"silence", Answer::silence(), Q73_READ_FAILED},
    };
    // The silence case waits out the whole time-out, so it is shortened here.
    shortTimeout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Waits for the phone to take in the previous case's bytes before clearing, so they cannot
        // appear in this case's log.
        phone.settle();
        phone.clearLog();
        phone.scriptAnswers({c.answer});
        EXPECT_EQ(Q73_SendCommand(session, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00), c.expected);
        // The check byte is the XOR of the first eight bytes: 01^0A^A9^05^AB^CD^00^00 = C1.
        EXPECT_SENT((Bytes{0x01, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00, 0xC1}));
    }
}

TEST_F(PhoneSession, ControlAndLineEndBytesTravelUnchangedBothWays) {
    // Newline, carriage return, XON, XOFF and ETX inside the frames.
    EXPECT_EQ(Q73_SendCommand(session, 0x0A, 0x0A, 0x0D, 0x11, 0x13, 0x03, 0x0A), 0);
    EXPECT_SENT(commandFrame(0x0A, {0x0A, 0x0D, 0x11, 0x13, 0x03, 0x0A}));

    phone.setReply(kReplyCode, {0x0A, 0x0D, 0x11, 0x13, 0x03, 0x0A, 0x00});
    // Puts a carriage return into the reply's leading byte as well, which the driver does not
    // check.
    phone.setReplyFirstByte(0x0D);
    ASSERT_EQ(Q73_SendCommand(session, kReplyCode, 0, 0, 0, 0, 0, 0), 0);
    Outputs out;
    EXPECT_EQ(out.read(session), 0);
    EXPECT_EQ(out.v, (std::array<uint8_t, 7>{0x0A, 0x0D, 0x11, 0x13, 0x03, 0x0A, 0x00}));
}

TEST_F(PhoneSession, StrayBytesWaitingBeforeAnExchangeAreDiscarded) {
    // Without the discard the station would take the first stray byte for the acknowledge.
    phone.sendStray({0x15, 0x01, 0x06, 0x15});
    EXPECT_EQ(Q73_SetLnaLow(session), 0);
    phone.sendStray({0x15});
    EXPECT_EQ(Q73_SetLnaHigh(session), 0);
    EXPECT_SENT(commandFrame(0x33) + commandFrame(0x34));
}

TEST_F(PhoneSession, AReplySentByteByByteIsGatheredWithinTheTimeOut) {
    phone.setReply(kReplyCode, {1, 2, 3, 4, 5, 6, 7});
    // With 15 ms between bytes the nine-byte reply takes about 135 ms, well inside the 1000 ms
    // session time-out.
    phone.setByteDelay(std::chrono::milliseconds(15));
    ASSERT_EQ(Q73_SendCommand(session, kReplyCode, 0, 0, 0, 0, 0, 0), 0);
    Outputs out;
    EXPECT_EQ(out.read(session), 0);
    EXPECT_EQ(out.v, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    // Nine command bytes plus the ACK the station writes for the good reply.
    ASSERT_TRUE(phone.waitForStationBytes(9 + 1));
    EXPECT_SENT(commandFrame(kReplyCode) + kAck);
}

TEST_F(PhoneSession, DataBlocksFollowTheCommandEachWithItsAcknowledge) {
    constexpr uint8_t kCode = 0xD0;
    phone.addDataCommand(kCode);
    // 260 bytes fill one full block of 252 data bytes and a last block of 8.
    Bytes data(260);
    std::iota(data.begin(), data.end(), uint8_t{0});  // 0 to 255, then 0 to 3
    const Bytes first(data.begin(), data.begin() + 252);
    const Bytes last(data.begin() + 252, data.end());
    // The length parameter 10 counts the last block's whole frame, the 02 and the check included.
    // So the 8 data bytes plus 2 make 10, and a full block of 252 bytes has length 254.
    const Bytes wire = commandFrame(kCode, {2, 10, 0xA1, 0xA2, 0xA3, 0xA4}) + blockFrame(first) + blockFrame(last);

    EXPECT_EQ(Q73_SendData(session, kCode, 2, 10, 0xA1, 0xA2, 0xA3, 0xA4, data.data()), 0);
    EXPECT_SENT(wire);
    // One ACK from the phone for the command and one for each of the two blocks.
    EXPECT_EQ(phone.toStation(), (Bytes{0x06, 0x06, 0x06}));
    // The emulator stored all 260 bytes under the command code.
    EXPECT_EQ(phone.state().data.at(kCode), data);

    // A block answered with NAK fails the transfer, but the blocks after it still go out.
    phone.clearLog();
    // Once the two scripted answers are used up, the phone acknowledges again, as the third byte
    // shows.
    phone.scriptAnswers({Answer::ack(), Answer::nak()});
    EXPECT_EQ(Q73_SendData(session, kCode, 2, 10, 0xA1, 0xA2, 0xA3, 0xA4, data.data()), Q73_EXCHANGE_FAILED);
    EXPECT_SENT(wire);
    EXPECT_EQ(phone.toStation(), (Bytes{0x06, 0x15, 0x06}));

    // A refused command sends no block.
    phone.clearLog();
    phone.scriptAnswers({Answer::nak()});
    EXPECT_EQ(Q73_SendData(session, kCode, 2, 10, 0, 0, 0, 0, data.data()), Q73_EXCHANGE_FAILED);
    // The zero parameters are left out, since commandFrame fills the rest of the frame with zeros.
    EXPECT_SENT(commandFrame(kCode, {2, 10}));

    // Without blocks only the command travels; no data is needed.
    phone.clearLog();
    // With zero blocks, the null data pointer is accepted.
    EXPECT_EQ(Q73_SendData(session, kCode, 0, 0, 1, 2, 3, 4, nullptr), 0);
    EXPECT_SENT(commandFrame(kCode, {0, 0, 1, 2, 3, 4}));

    // The shortest and the longest last block.
    phone.clearLog();
    EXPECT_EQ(Q73_SendData(session, kCode, 1, 2, 0, 0, 0, 0, data.data()), 0);
    EXPECT_EQ(Q73_SendData(session, kCode, 1, 254, 0, 0, 0, 0, data.data()), 0);
    // Length 2 sends a block with no data. Length 254 sends the first 252 bytes.
    EXPECT_SENT(commandFrame(kCode, {1, 2}) + blockFrame({}) + commandFrame(kCode, {1, 254}) + blockFrame(first));
}

TEST_F(PhoneSession, ADataTransferWithAnImpossibleLastBlockOrNoDataIsRefusedBeforeSending) {
    const Bytes data(600, 0x55);
    // Lengths 0 and 1 leave no room for the 02 and check bytes, and 255 exceeds the 254 of a full
    // block. These are refused for one block and for three.
    for (uint8_t length : {0, 1, 255}) {
        SCOPED_TRACE(static_cast<int>(length));
        // The last-block length is the fourth argument, counting the session as the first.
        EXPECT_EQ(Q73_SendData(session, 0xC9, 1, length, 0, 0, 0, 0, data.data()), Q73_ERROR_PARAMETER4);
        EXPECT_EQ(Q73_SendData(session, 0xC9, 3, length, 0, 0, 0, 0, data.data()), Q73_ERROR_PARAMETER4);
    }
    // A valid length with a null data pointer is refused at the ninth argument.
    EXPECT_EQ(Q73_SendData(session, 0xC9, 1, 66, 0, 0, 0, 0, nullptr), Q73_ERROR_PARAMETER9);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PhoneSession, ABadReplyIsAnsweredWithNakAndReadAgainUpToFiveTimes) {
    struct Case {
        int badReplies;
        int32_t expected;
        Bytes answers;  // what the station writes after the command frame
    };
    // After the fifth bad frame the station still writes an ACK, but the read reports failure and
    // hands nothing out.
    const Case cases[] = {
        {0, 0, kAck},
        {1, 0, kNak + kAck},
        {4, 0, kNak + kNak + kNak + kNak + kAck},
        // Five bad frames: the phone is told to stop and nothing is handed out.
        {5, Q73_EXCHANGE_FAILED, kNak + kNak + kNak + kNak + kNak + kAck},
    };
    const std::array<uint8_t, 7> good{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70};
    phone.setReply(kReplyCode, good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badReplies);
        phone.settle();
        phone.clearLog();
        // The next c.badReplies reply frames reach the station damaged, so each one is answered
        // with a NAK.
        phone.corruptNextReplies(c.badReplies);
        ASSERT_EQ(Q73_SendCommand(session, kReplyCode, 0, 0, 0, 0, 0, 0), 0);
        Outputs out;
        const auto start = Clock::now();
        EXPECT_EQ(out.read(session), c.expected);
        // A sixth read would have waited for the whole time-out.
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kSessionTimeoutMs));
        EXPECT_EQ(out.v, c.expected == 0 ? good : kUntouched);
        // The command's nine bytes plus every NAK and the ACK. In the last case that is 9 + 6 =
        // 15.
        ASSERT_TRUE(phone.waitForStationBytes(9 + c.answers.size()));
        EXPECT_SENT(commandFrame(kReplyCode) + c.answers);
    }
}

TEST_F(PhoneSession, TheFirstByteOfAReplyIsNeitherCheckedNorHandedOut) {
    // The values include 0x01, the leading byte of an undamaged frame, 0x06 (ACK) and 0xFF. None
    // of them may change the outcome.
    for (uint8_t first : {0x00, 0x01, 0x06, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(first));
        phone.setReplyFirstByte(first);
        phone.setReply(kReplyCode, {first, 0, 0, 0, 0, 0, 9});
        ASSERT_EQ(Q73_SendCommand(session, kReplyCode, 0, 0, 0, 0, 0, 0), 0);
        Outputs out;
        EXPECT_EQ(out.read(session), 0);
        EXPECT_EQ(out.v, (std::array<uint8_t, 7>{first, 0, 0, 0, 0, 0, 9}));
    }
}

TEST_F(PhoneSession, AMissingOrCutReplyFailsTheReadAndLeavesTheOutputs) {
    // Each of the three failing reads below then waits only 500 ms.
    shortTimeout();
    for (std::size_t cut : {0u, 1u, 8u}) {
        SCOPED_TRACE(cut);
        phone.settle();
        phone.clearLog();
        phone.cutNextReply(cut);
        ASSERT_EQ(Q73_SendCommand(session, kReplyCode, 0, 0, 0, 0, 0, 0), 0);
        Outputs out;
        EXPECT_EQ(out.read(session), Q73_READ_FAILED);
        EXPECT_EQ(out.v, kUntouched);
        EXPECT_SENT(commandFrame(kReplyCode));  // neither ACK nor NAK
    }
}

TEST_F(PhoneSession, ReadCommandRefusesANullOutputByPositionBeforeReading) {
    // The session is argument one, so the output at index missing is argument missing + 2. For
    // example, missing = 3 expects Q73_ERROR_PARAMETER2 + 3.
    uint8_t v[7] = {};
    uint8_t* outputs[7];
    for (int missing = 0; missing < 7; ++missing) {
        for (int i = 0; i < 7; ++i) outputs[i] = i == missing ? nullptr : &v[i];
        EXPECT_EQ(Q73_ReadCommand(session, outputs[0], outputs[1], outputs[2], outputs[3], outputs[4], outputs[5],
                                  outputs[6]),
                  Q73_ERROR_PARAMETER2 + missing);
    }
    // No reply was waiting and none was read or answered.
    EXPECT_TRUE(sent().empty());
}
