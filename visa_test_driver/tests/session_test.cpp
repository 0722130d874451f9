/*
 * Checks session handling on the phone emulator and on VISA directly. Q73_init and
 * Q73_reconfigInterface refuse each bad argument with an error that names its position, leaving
 * the session output untouched. Every listed rate with parities 0 to 4 opens and reconfigures a
 * session that still reaches the phone, a reset request gives its warning, and two sessions stay
 * independent. The fixed answers of unsupported operations and the order of status-text lookups
 * are checked too. After opening, tests read rate and parity back with viGetAttribute and compare
 * the phone's received bytes with commandFrame.
 */
#include "q73_test_support.hpp"
#include "visa.h"

#include <cstring>
#include <string>

using namespace q73test;

namespace {

// Sentinel that shows whether a call wrote the session output.
constexpr uint32_t kUntouched = 0xDEADBEEF;

// The seventeen rates that init and reconfiguration accept. 57601 and 0 serve as refused values.
constexpr uint32_t kRates[] = {110u,   150u,   300u,   600u,   1200u,  2400u,   4800u,   9600u,  14400u,
                               19200u, 28800u, 38400u, 56000u, 57600u, 115200u, 128000u, 256000u};

// The rate and parity that VISA holds for a session.
void expectLineSettings(uint32_t session, uint32_t rate, int16_t parity) {
    // Start values that no expected rate or parity uses, so a get that writes nothing cannot pass.
    ViUInt32 baud = 0;
    ViUInt16 visaParity = 0xFFFF;
    EXPECT_EQ(viGetAttribute(session, VI_ATTR_ASRL_BAUD, &baud), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(session, VI_ATTR_ASRL_PARITY, &visaParity), VI_SUCCESS);
    EXPECT_EQ(baud, rate);
    EXPECT_EQ(visaParity, static_cast<ViUInt16>(parity));
}

struct InitCase {
    const char* what;
    bool nullName;
    uint16_t idQuery;
    uint16_t reset;
    uint32_t baud;
    int16_t parity;
    int32_t timeout;
    bool nullOutput;
    int32_t expected;
};

}  // namespace

TEST(Q73Session, InitRefusesEachBadArgumentWithItsPositionAndLeavesTheOutput) {
    PhoneEmulator phone;
    const InitCase cases[] = {
        {"null resource name", true, 0, 0, 115200, 0, 100, false, Q73_ERROR_PARAMETER1},
        {"id query flag 2", false, 2, 0, 115200, 0, 100, false, Q73_ERROR_PARAMETER2},
        {"reset flag 2", false, 0, 2, 115200, 0, 100, false, Q73_ERROR_PARAMETER3},
        {"baud rate 57601", false, 0, 0, 57601, 0, 100, false, Q73_ERROR_PARAMETER4},
        {"baud rate 0", false, 0, 0, 0, 0, 100, false, Q73_ERROR_PARAMETER4},
        {"parity 5", false, 0, 0, 115200, 5, 100, false, Q73_ERROR_PARAMETER5},
        {"parity -1", false, 0, 0, 115200, -1, 100, false, Q73_ERROR_PARAMETER5},
        {"time-out -2", false, 0, 0, 115200, 0, -2, false, Q73_ERROR_PARAMETER6},
        {"time-out INT32_MIN", false, 0, 0, 115200, 0, INT32_MIN, false, Q73_ERROR_PARAMETER6},
        {"null session output", false, 0, 0, 115200, 0, 100, true, Q73_ERROR_PARAMETER7},
    };
    // Every case is refused before the port opens, and the output keeps kUntouched.
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t session = kUntouched;
        EXPECT_EQ(Q73_init(c.nullName ? nullptr : phone.resource().c_str(), c.idQuery, c.reset, c.baud, c.parity,
                           c.timeout, c.nullOutput ? nullptr : &session),
                  c.expected);
        EXPECT_EQ(session, kUntouched);
    }
    // The port was never opened: it opens now.
    uint32_t session = 0;
    // The earlier refusals left the port free, and id query 1 with time-out -1 is accepted.
    ASSERT_EQ(Q73_init(phone.resource().c_str(), 1, 0, 9600, 0, -1, &session), 0);
    EXPECT_EQ(Q73_close(session), 0);
}

TEST(Q73Session, AMissingPortGivesVisasStatusAndLeavesTheOutput) {
    uint32_t session = kUntouched;
    // A port that does not exist and a malformed name both give a negative VISA status.
    EXPECT_LT(Q73_init("ASRL/dev/q73-no-such-port::INSTR", 0, 0, 9600, 0, 100, &session), 0);
    EXPECT_EQ(session, kUntouched);
    EXPECT_LT(Q73_init("not a resource", 0, 0, 9600, 0, 100, &session), 0);
    EXPECT_EQ(session, kUntouched);
}

// The parities are followed through VISA in the call-order tests, and on the emulator below.
TEST_F(PhoneSession, ReconfigureAcceptsEveryRateAndTheSpecialTimeOutsAndRefusesByPosition) {
    for (uint32_t rate : kRates) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(Q73_reconfigInterface(session, rate, 0, 500), 0);
    }
    EXPECT_EQ(Q73_reconfigInterface(session, 9600, 0, -1), 0);
    EXPECT_EQ(Q73_reconfigInterface(session, 9600, 0, 0), 0);
    EXPECT_EQ(Q73_reconfigInterface(session, 9600, 0, INT32_MAX), 0);

    // The session is argument one here, so rate, parity and time-out are refused as arguments 2, 3
    // and 4 rather than 4, 5 and 6 as in init.
    EXPECT_EQ(Q73_reconfigInterface(session, 57601, 0, 500), Q73_ERROR_PARAMETER2);
    EXPECT_EQ(Q73_reconfigInterface(session, 9600, 5, 500), Q73_ERROR_PARAMETER3);
    EXPECT_EQ(Q73_reconfigInterface(session, 9600, 0, -2), Q73_ERROR_PARAMETER4);
    // Still a working session.
    EXPECT_EQ(Q73_reconfigInterface(session, 115200, 0, kSessionTimeoutMs), 0);
    EXPECT_EQ(Q73_SetLnaLow(session), 0);
    EXPECT_SENT(commandFrame(0x33));
}

// A pseudo-terminal has no line framing: VISA keeps the parity as the session's setting, and
// the phone answers at every rate and parity, also when the settings are already in force.
TEST(Q73Session, EveryRateAndParityOpensAndReconfiguresASessionThatWorks) {
    PhoneEmulator phone;
    // Counts the nine-byte frames sent: 17 rates by 5 parities makes 85 for each half, 170 in all.
    std::size_t frames = 0;
    for (uint32_t rate : kRates) {
        for (int16_t parity = 0; parity <= 4; ++parity) {
            SCOPED_TRACE(testing::Message() << "init at " << rate << " baud, parity " << parity);
            uint32_t session = 0;
            ASSERT_EQ(Q73_init(phone.resource().c_str(), 0, 0, rate, parity, kSessionTimeoutMs, &session), 0);
            expectLineSettings(session, rate, parity);
            EXPECT_EQ(Q73_SetLnaHigh(session), 0);
            ++frames;
            EXPECT_EQ(Q73_close(session), 0);
        }
    }

    uint32_t session = 0;
    ASSERT_EQ(Q73_init(phone.resource().c_str(), 0, 0, 9600, 0, kSessionTimeoutMs, &session), 0);
    for (uint32_t rate : kRates) {
        for (int16_t parity = 0; parity <= 4; ++parity) {
            SCOPED_TRACE(testing::Message() << "reconfigured to " << rate << " baud, parity " << parity);
            // Applied twice, so the second call sets values that are already in force.
            for (int time = 0; time < 2; ++time) {
                ASSERT_EQ(Q73_reconfigInterface(session, rate, parity, kSessionTimeoutMs), 0);
            }
            expectLineSettings(session, rate, parity);
            EXPECT_EQ(Q73_SetLnaLow(session), 0);
            ++frames;
        }
    }
    EXPECT_EQ(Q73_close(session), 0);
    phone.waitForStationBytes(9 * frames);
    phone.settle();
    // Every frame of both halves reached the phone, none lost to a rate or parity change.
    EXPECT_EQ(phone.fromStation().size(), 9 * frames);
}

TEST(Q73Session, AResetRequestGivesItsWarningAndAWorkingSessionWithoutTheRecord) {
    PhoneEmulator phone;
    for (uint16_t idQuery : {0, 1}) {
        uint32_t session = 0;
        // With reset flag 1, each id query value gives the warning together with a usable session.
        ASSERT_EQ(Q73_init(phone.resource().c_str(), idQuery, 1, 115200, 0, 1000, &session), Q73_WARN_NSUP_RESET);
        ASSERT_NE(session, 0u);
        EXPECT_EQ(Q73_SetLnaHigh(session), 0);
        // Nothing was attached, so nothing is freed; the sanitizer tree sees a wrong free.
        EXPECT_EQ(Q73_close(session), 0);
    }
}

TEST(Q73Session, SessionsAreIndependentAndAClosedOneIsRefusedByVisa) {
    PhoneEmulator first;
    PhoneEmulator second;
    uint32_t a = 0;
    uint32_t b = 0;
    ASSERT_EQ(Q73_init(first.resource().c_str(), 0, 0, 115200, 0, 1000, &a), 0);
    ASSERT_EQ(Q73_init(second.resource().c_str(), 0, 0, 115200, 0, 1000, &b), 0);
    EXPECT_NE(a, b);
    // SetAFC(v) sends code 0x14 with v as the first parameter, as the frames below show.
    EXPECT_EQ(Q73_SetAFC(a, 1), 0);
    EXPECT_EQ(Q73_SetAFC(b, 2), 0);
    EXPECT_EQ(Q73_close(a), 0);
    EXPECT_EQ(Q73_SetAFC(b, 3), 0);
    first.waitForStationBytes(9);
    // By then the second phone has had two frames, 18 bytes, including the one sent after the
    // first session closed.
    second.waitForStationBytes(18);
    first.settle();
    second.settle();
    EXPECT_EQ(first.fromStation(), commandFrame(0x14, {1, 0}));
    EXPECT_EQ(second.fromStation(), commandFrame(0x14, {2, 0}) + commandFrame(0x14, {3, 0}));

    EXPECT_LT(Q73_close(a), 0);  // closed before: VISA refuses it and nothing is freed twice
    EXPECT_LT(Q73_SetAFC(a, 4), 0);
    EXPECT_EQ(Q73_close(b), 0);
    // The port is free again.
    ASSERT_EQ(Q73_init(first.resource().c_str(), 0, 0, 115200, 0, 1000, &a), 0);
    EXPECT_EQ(Q73_close(a), 0);
}

TEST(Q73Session, UnsupportedOperationsReturnTheirWarningsAndLeaveTheOutputs) {
    int16_t result = 77;
    int32_t code = 77;
    char text[Q73_TEXT_SIZE] = "untouched";
    char instrument[Q73_TEXT_SIZE] = "untouched";
    // Session 1 was never opened, and these calls answer with their warnings without it.
    EXPECT_EQ(Q73_reset(1), Q73_WARN_NSUP_RESET);
    EXPECT_EQ(Q73_selfTest(1, &result, text), Q73_WARN_NSUP_SELF_TEST);
    EXPECT_EQ(Q73_errorQuery(1, &code, text), Q73_WARN_NSUP_ERROR_QUERY);
    EXPECT_EQ(Q73_selfTest(1, nullptr, nullptr), Q73_WARN_NSUP_SELF_TEST);
    EXPECT_EQ(Q73_errorQuery(1, nullptr, nullptr), Q73_WARN_NSUP_ERROR_QUERY);
    EXPECT_EQ(result, 77);
    EXPECT_EQ(code, 77);
    EXPECT_STREQ(text, "untouched");

    char driver[Q73_TEXT_SIZE] = "";
    // The driver's version is written, while the instrument's text stays unchanged.
    EXPECT_EQ(Q73_revisionQuery(1, driver, instrument), Q73_WARN_NSUP_REV_QUERY);
    EXPECT_STREQ(driver, "1.3");
    EXPECT_STREQ(instrument, "untouched");
    EXPECT_EQ(Q73_revisionQuery(1, driver, nullptr), Q73_WARN_NSUP_REV_QUERY);
    // A null driver buffer is refused, but a null instrument buffer is not.
    EXPECT_EQ(Q73_revisionQuery(1, nullptr, instrument), Q73_ERROR_PARAMETER2);

    char version[Q73_TEXT_SIZE] = "";
    EXPECT_EQ(Q73_LibraryVersion(version), 0);
    EXPECT_STREQ(version, "1.3");
    EXPECT_EQ(Q73_LibraryVersion(nullptr), Q73_ERROR_PARAMETER1);
}

TEST(Q73Session, StatusTextsComeFromVisaThenTheTableThenAsAnUnsignedCode) {
    struct Case {
        int32_t code;
        const char* text;  // nullptr: VISA's own text, not ours
        int32_t result;
    };
    const Case cases[] = {
        {Q73_ERROR_PARAMETER3, "ERROR: Parameter 3 out of range", 0},
        {Q73_WARN_NSUP_ID_QUERY, "WARNING: ID Query not supported", 0},
        {Q73_ERROR_INTERPRETING_RESPONSE, "ERROR: Interpreting the instrument's response", 0},
        {Q73_ERROR_INSTR_CONFIG, "ERROR: Instrument configuration error", 0},
        {Q73_ERROR_VOICE_GAIN8, "Unknown Error 0xBFFC0804", Q73_VISA_WARN_UNKNOWN_STATUS},
        {Q73_ERROR_VOICE_GAIN9, "Unknown Error 0xBFFC0805", Q73_VISA_WARN_UNKNOWN_STATUS},
        {Q73_ERROR_PARAMETER9, "Unknown Error 0xBFFC0009", Q73_VISA_WARN_UNKNOWN_STATUS},
        {0x3FFC0999, "Unknown Error 0x3FFC0999", Q73_VISA_WARN_UNKNOWN_STATUS},
        {Q73_ERROR_CODE(0x3FFF0015), nullptr, 0},  // VISA's time-out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        char text[Q73_TEXT_SIZE];
        // Filling the buffer with 'x' lets the next check prove that a terminator was written
        // inside it.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(Q73_errorMessage(0, c.code, text), c.result);
        ASSERT_NE(std::memchr(text, '\0', sizeof text), nullptr);
        if (c.text != nullptr) {
            EXPECT_STREQ(text, c.text);
        } else {
            EXPECT_GT(std::strlen(text), 0u);
            EXPECT_EQ(std::string(text).find("Unknown Error"), std::string::npos);
        }
    }
    // A null text buffer is refused as argument three.
    EXPECT_EQ(Q73_errorMessage(0, 0, nullptr), Q73_ERROR_PARAMETER3);
}
