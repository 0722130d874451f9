/*
 * Tests the driver calls that carry many values, send several frames or read replies. A block
 * operation is expected to send a command frame that announces the block, followed by blockFrame
 * of the data as little-endian 16-bit words. A range or null check that fails returns the code of
 * the failing parameter and sends nothing. Readings must leave their outputs untouched when the
 * exchange fails. Ping and MobileOn are driven through scripted answers, and the virtual clock
 * makes MobileOn's wait exactly measurable.
 */
#include "q73_test_support.hpp"
#include "station_util.h"

#include <array>
#include <functional>

using namespace q73test;

namespace {

using S = uint32_t;

// Low byte first, the low 16 bits of each value.
Bytes words(std::initializer_list<int32_t> values) {
    // Only the low 16 bits of each value survive. For example, 0x1234 gives 34 12, -1 gives FF FF,
    // and 0x12345 gives 45 23.
    Bytes bytes;
    for (int32_t v : values) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return bytes;
}

// A ramp of 1, 0x0102, 0x0203, ... with -1 and 0x12345 in the last two places.
std::array<int32_t, 32> rampValues() {
    std::array<int32_t, 32> values{};
    // For k = 2 the value is (1<<8)|2 = 0x0102.
    for (int k = 1; k <= 32; ++k) values[k - 1] = ((k - 1) << 8) | k;
    // These last two values test sign and overflow: -1 must travel as FF FF, and 0x12345 must lose
    // its bit 16.
    values[30] = -1;
    values[31] = 0x12345;
    return values;
}

// Builds by hand the 64 bytes that words() would give for rampValues(), so the packing is checked
// against an independent spelling.
Bytes rampData() {
    Bytes data;
    for (int k = 1; k <= 30; ++k) {
        data.push_back(static_cast<uint8_t>(k));
        data.push_back(static_cast<uint8_t>(k - 1));
    }
    // The tail bytes come from -1 and 0x12345, each low byte first.
    return data + Bytes{0xFF, 0xFF, 0x45, 0x23};
}

// Spreads the array over the 32 separate arguments of the driver call, in order.
int32_t editRamp(uint32_t s, const std::array<int32_t, 32>& v) {
    return Q73_EditPowerRamp(s, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                             v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24],
                             v[25], v[26], v[27], v[28], v[29], v[30], v[31]);
}

// Passes the nine gains in array order, so index i is parameter i+2 after the session.
int32_t voiceGains(uint32_t s, const std::array<int32_t, 9>& g) {
    return Q73_VoiceGain(s, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8]);
}

// Passes the twenty values in array order.
int32_t filter(uint32_t s, const std::array<int32_t, 20>& v) {
    return Q73_FilterParameter(s, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                               v[13], v[14], v[15], v[16], v[17], v[18], v[19]);
}

}  // namespace

TEST_F(PhoneSession, ThePowerRampTravelsAsOneBlockOf32Words) {
    const Bytes wire = commandFrame(0xC9, {1, 66}) + blockFrame(rampData());
    // This fixes the command frame at 9 bytes and the block frame at 66, two more than its 64 data
    // bytes.
    ASSERT_EQ(wire.size(), 9u + 66u);
    EXPECT_EQ(editRamp(session, rampValues()), 0);
    EXPECT_SENT(wire);

    // The same block from two arrays of 16; 0x771100 travels as 00 11.
    phone.clearLog();
    // SetPowerRamp takes the same 32 values split into two arrays of 16, and must produce the same
    // wire bytes.
    std::array<int32_t, 16> first{};
    std::array<int32_t, 16> second{};
    const auto values = rampValues();
    for (int i = 0; i < 16; ++i) {
        first[i] = values[i];
        second[i] = values[16 + i];
    }
    EXPECT_EQ(Q73_SetPowerRamp(session, first.data(), second.data()), 0);
    EXPECT_SENT(wire);
    // second[0] is value 17 overall, so its two bytes land at offsets 32 and 33 of the block the
    // emulator stores under code 0xC9.
    second[0] = 0x771100;
    EXPECT_EQ(Q73_SetPowerRamp(session, first.data(), second.data()), 0);
    phone.settle();
    EXPECT_EQ(phone.state().data.at(0xC9)[32], 0x00);
    EXPECT_EQ(phone.state().data.at(0xC9)[33], 0x11);

    phone.clearLog();
    // A null array is refused with the code of its position, and nothing is sent.
    EXPECT_EQ(Q73_SetPowerRamp(session, nullptr, second.data()), Q73_ERROR_PARAMETER2);
    EXPECT_EQ(Q73_SetPowerRamp(session, first.data(), nullptr), Q73_ERROR_PARAMETER3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PhoneSession, VoiceGainsAreCheckedInOrderThenSentAsNineWords) {
    // 0xFFFF is the largest gain accepted, so it sets the top of the range.
    EXPECT_EQ(voiceGains(session, {0, 1, 2, 3, 4, 5, 6, 0xFFFF, 0x1234}), 0);
    EXPECT_SENT(commandFrame(0xCB, {1, 20}) + blockFrame(words({0, 1, 2, 3, 4, 5, 6, 0xFFFF, 0x1234})));

    phone.clearLog();
    // Gains 1 to 7 fail with PARAMETER(position+1); gains 8 and 9 have their own codes.
    struct Case {
        int position;  // 1 to 9
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {
        {1, -1, Q73_ERROR_PARAMETER2},        {2, 65536, Q73_ERROR_PARAMETER3},
        {7, 70000, Q73_ERROR_PARAMETER8},     {8, 65536, Q73_ERROR_VOICE_GAIN8},
        {9, INT32_MIN, Q73_ERROR_VOICE_GAIN9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // All the other gains hold a valid 1, so only the position under test can fail.
        std::array<int32_t, 9> gains{1, 1, 1, 1, 1, 1, 1, 1, 1};
        gains[c.position - 1] = c.value;
        EXPECT_EQ(voiceGains(session, gains), c.expected);
    }
    // The first bad value decides.
    EXPECT_EQ(voiceGains(session, {1, 1, -5, 1, 1, 1, 1, -5, 1}), Q73_ERROR_PARAMETER4);
    // No refused call may send anything, even when other gains were valid.
    EXPECT_TRUE(sent().empty());
}

TEST_F(PhoneSession, FilterParametersAreAllCheckedButOnlyTheFirstNineTravel) {
    std::array<int32_t, 20> values{};
    // Value i is 0x100*(i+1)+i, from 0x100 up to 0x1413, so every value is valid and each byte
    // pair is distinct.
    for (int i = 0; i < 20; ++i) values[i] = 0x100 * (i + 1) + i;
    EXPECT_EQ(filter(session, values), 0);
    // The block announces a last-frame length of 20: 18 data bytes, values 1 to 9.
    EXPECT_SENT(commandFrame(0xCA, {1, 20}) +
                          blockFrame(words({values[0], values[1], values[2], values[3], values[4], values[5],
                                            values[6], values[7], values[8]})));

    phone.clearLog();
    struct Case {
        int position;  // 1 to 20
        int32_t expected;
    };
    // The error code repeats every five positions: PARAMETER(2 + (position-1) % 5). Position 13
    // gives 12 % 5 = 2, so PARAMETER4.
    const Case cases[] = {{1, Q73_ERROR_PARAMETER2},  {5, Q73_ERROR_PARAMETER6},  {6, Q73_ERROR_PARAMETER2},
                          {7, Q73_ERROR_PARAMETER3},  {10, Q73_ERROR_PARAMETER6}, {13, Q73_ERROR_PARAMETER4},
                          {16, Q73_ERROR_PARAMETER2}, {20, Q73_ERROR_PARAMETER6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        std::array<int32_t, 20> bad = values;
        // Both 65536 and -1 must fail, so the accepted range is 0 to 65535.
        bad[c.position - 1] = 65536;
        EXPECT_EQ(filter(session, bad), c.expected);
        bad[c.position - 1] = -1;
        EXPECT_EQ(filter(session, bad), c.expected);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(PhoneSession, ToneChangeSendsSixCommandsAndStopsAtTheFirstFailure) {
    // Each of the six values goes to its own command, 0x94 to 0x99, as two bytes low first: 0x102
    // gives 02 01, -1 gives FF FF, and 0x10000 gives 00 00.
    EXPECT_EQ(Q73_ToneChange(session, 1, 0x102, -1, 0x10000, 5, 6), 0);
    EXPECT_SENT(commandFrame(0x94, {1, 0}) + commandFrame(0x95, {2, 1}) + commandFrame(0x96, {0xFF, 0xFF}) +
                          commandFrame(0x97, {0, 0}) + commandFrame(0x98, {5, 0}) + commandFrame(0x99, {6, 0}));
    EXPECT_EQ(phone.state().tones[1], 0x102);
    EXPECT_EQ(phone.state().tones[5], 6);

    // Failing on the first command and on the fourth shows that nothing follows the refused frame.
    for (int failing : {1, 4}) {
        SCOPED_TRACE(failing);
        phone.clearLog();
        // failing-1 commands are accepted, then the next is refused.
        std::vector<Answer> answers(static_cast<std::size_t>(failing - 1), Answer::ack());
        answers.push_back(Answer::nak());
        phone.scriptAnswers(answers);
        EXPECT_EQ(Q73_ToneChange(session, 1, 2, 3, 4, 5, 6), Q73_EXCHANGE_FAILED);
        // Nine bytes per command frame, so exactly the refused command and those before it were
        // sent.
        EXPECT_EQ(sent().size(), 9u * static_cast<std::size_t>(failing));
    }
}

TEST_F(PhoneSession, ReadingsComeFromTheirReplyBytes) {
    // The reply's bytes 1 and 2, 0xA2 and 0xA3, form the RMS value low byte first, which gives
    // 0xA3A2.
    phone.setReply(0x5B, {0x11, 0xA2, 0xA3, 0x44, 0x55, 0x66, 0x77});
    uint16_t rms = 0;
    EXPECT_EQ(Q73_GetRMSValue(session, &rms), 0);
    EXPECT_EQ(rms, 0xA3A2);

    // Each battery value is one reply byte, from bytes 1, 2 and 3.
    phone.setReply(0x72, {0x11, 0xB4, 0x5A, 0xFF, 0x55, 0x66, 0x77});
    uint16_t b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(Q73_GetBatteryValue(session, &b1, &b2, &b3), 0);
    EXPECT_EQ(b1, 0xB4);
    EXPECT_EQ(b2, 0x5A);
    EXPECT_EQ(b3, 0xFF);
    // Each reading sends its 9-byte command and later one 0x06 byte after the reply; this waits
    // for both readings' 20 bytes before comparing.
    ASSERT_TRUE(phone.waitForStationBytes(2 * (9 + 1)));
    EXPECT_SENT(commandFrame(0x5B) + Bytes{0x06} + commandFrame(0x72) + Bytes{0x06});

    // A null output is refused with the code of its position.
    EXPECT_EQ(Q73_GetRMSValue(session, nullptr), Q73_ERROR_PARAMETER2);
    EXPECT_EQ(Q73_GetBatteryValue(session, nullptr, &b2, &b3), Q73_ERROR_PARAMETER2);
    EXPECT_EQ(Q73_GetBatteryValue(session, &b1, nullptr, &b3), Q73_ERROR_PARAMETER3);
    EXPECT_EQ(Q73_GetBatteryValue(session, &b1, &b2, nullptr), Q73_ERROR_PARAMETER4);
}

TEST_F(PhoneSession, AFailedReadingLeavesItsOutputs) {
    shortTimeout();
    struct Case {
        const char* what;
        std::function<void(PhoneEmulator&)> fault;
        int32_t expected;
    };
    // A refusal, or bad replies repeated five times, fails the exchange; a missing or cut reply
    // fails the read.
    const Case cases[] = {
        {"command refused", [](PhoneEmulator& p) { p.scriptAnswers({Answer::nak()}); }, Q73_EXCHANGE_FAILED},
        {"no reply", [](PhoneEmulator& p) { p.cutNextReply(0); }, Q73_READ_FAILED},
        {"half a reply", [](PhoneEmulator& p) { p.cutNextReply(4); }, Q73_READ_FAILED},
        {"five bad replies", [](PhoneEmulator& p) { p.corruptNextReplies(5); }, Q73_EXCHANGE_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault is set up again before each call, since each call is its own exchange.
        phone.settle();
        c.fault(phone);
        // The output starts at a sentinel that no reply here would produce, so any write to it
        // shows up.
        uint16_t rms = 0x5A5A;
        EXPECT_EQ(Q73_GetRMSValue(session, &rms), c.expected);
        EXPECT_EQ(rms, 0x5A5A);
        phone.settle();
        c.fault(phone);
        uint16_t b[3] = {1, 2, 3};
        EXPECT_EQ(Q73_GetBatteryValue(session, &b[0], &b[1], &b[2]), c.expected);
        EXPECT_EQ(b[0], 1);
        EXPECT_EQ(b[1], 2);
        EXPECT_EQ(b[2], 3);
    }
}

TEST_F(PhoneSession, PingStartsTheMeasurementUntilItAnswersThenStopsIt) {
    shortTimeout();
    struct Case {
        const char* what;
        int32_t tries;
        std::vector<Answer> answers;
        int32_t expected;
        Bytes wire;
    };
    const Bytes start = commandFrame(0x71);
    const Bytes stop = commandFrame(0x73);
    // The start command 0x71 is repeated until the phone answers, and only then is the stop
    // command 0x73 sent; a refusal also counts as a failed try. With zero or negative tries
    // nothing is sent, and the result is Q73_EXCHANGE_FAILED.
    const Case cases[] = {
        {"first try", 3, {}, 0, start + stop},
        {"second try", 3, {Answer::silence()}, 0, start + start + stop},
        {"silent phone", 3, {Answer::silence(), Answer::silence(), Answer::silence()}, Q73_READ_FAILED,
         start + start + start},
        {"refused, then the stop refused", 2, {Answer::nak(), Answer::ack(), Answer::nak()}, Q73_EXCHANGE_FAILED,
         start + start + stop},
        {"no tries", 0, {}, Q73_EXCHANGE_FAILED, {}},
        {"negative tries", -4, {}, Q73_EXCHANGE_FAILED, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phone.settle();
        phone.clearLog();
        phone.scriptAnswers(c.answers);
        EXPECT_EQ(Q73_PingMobile(session, c.tries), c.expected);
        EXPECT_SENT(c.wire);
    }
}

TEST_F(PhoneSession, MobileOnSelectsTheModeOnceMoreOnFailureAndAlwaysWaits) {
    shortTimeout();
    // With the virtual clock on, Timer() moves only by the waits, so the waited time can be
    // compared exactly.
    Util_SetVirtualClock(1);
    struct Case {
        const char* what;
        int16_t seconds;
        std::vector<Answer> answers;
        int32_t expected;
        std::size_t frames;
        double waited;
    };
    // The mode selection 0x3C 0,1 is sent once, and once more only if it fails; the second result
    // is returned. The wait runs even after a failure, and a negative wait counts as none.
    const Case cases[] = {
        {"at once", 2, {}, 0, 1, 2.0},
        {"second time", 1, {Answer::nak()}, 0, 2, 1.0},
        {"both fail", 2, {Answer::nak(), Answer::silence()}, Q73_READ_FAILED, 2, 2.0},
        {"no wait", 0, {}, 0, 1, 0.0},
        {"negative wait", -3, {Answer::nak(), Answer::nak()}, Q73_EXCHANGE_FAILED, 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phone.settle();
        phone.clearLog();
        phone.scriptAnswers(c.answers);
        const double before = Timer();
        EXPECT_EQ(Q73_MobileOn(session, c.seconds), c.expected);
        EXPECT_DOUBLE_EQ(Timer() - before, c.waited);
        Bytes wire;
        for (std::size_t i = 0; i < c.frames; ++i) wire = wire + commandFrame(0x3C, {0, 1});
        EXPECT_SENT(wire);
    }
    // The clock is reset after the loop; the loop uses only EXPECT checks, which do not abort, so
    // this line is always reached.
    Util_SetVirtualClock(0);
}
