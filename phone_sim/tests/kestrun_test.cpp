// The simulated phone: links and speeds, library texts, errors and the control API.

#include "kestrun.h"
#include "kestrun_control.h"
#include "kestrun_model.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// This fixture opens its own links instead of using the simulated-phone fixture. It resets before
// and after each test so handles, plans and speeds do not carry over.
class Kestrun : public ::testing::Test {
protected:
    void SetUp() override { KestrunSim_Reset(); }
    void TearDown() override { KestrunSim_Reset(); }

    // These helpers return the message text and the function name recorded for an error code.
    static std::string errorText(uint32_t code) {
        char text[KESTRUN_TEXT_SIZE] = "";
        WComGetErrorString(code, text);
        return text;
    }
    static std::string errorFunction(uint32_t code) {
        char text[KESTRUN_TEXT_SIZE] = "";
        WComGetErrorFunction(code, text);
        return text;
    }
};

TEST_F(Kestrun, LinksOpenOnThePhonesFreePortAtSupportedSpeeds) {
    struct Case {
        int32_t port;
        uint32_t baud;
        uint32_t error;
    };
    // Port 0 is COM1, where the phone is plugged in by default, and handles start at 1.
    ASSERT_EQ(WComOpen(0, 57600), 1);
    // Ports below 0 or above 15 give KESTRUN_ERR_PORT. An unsupported speed gives
    // KESTRUN_ERR_BAUDRATE. A port with no phone gives KESTRUN_ERR_NO_ANSWER. Every failure is
    // credited to WComOpen.
    for (const Case c : {Case{0, 57600, KESTRUN_ERR_PORT_IN_USE}, Case{-1, 57600, KESTRUN_ERR_PORT},
                         Case{16, 57600, KESTRUN_ERR_PORT}, Case{1, 1234, KESTRUN_ERR_BAUDRATE},
                         Case{1, 57600, KESTRUN_ERR_NO_ANSWER}, Case{15, 406000, KESTRUN_ERR_NO_ANSWER}}) {
        EXPECT_EQ(WComOpen(c.port, c.baud), -1) << c.port;
        EXPECT_EQ(WComGetLastError(), c.error) << c.port;
        EXPECT_EQ(errorFunction(c.error), "WComOpen");
    }
    // KestrunSim_ConnectPhone takes COM numbers 1 to 16, which is port + 1, so port 15 answers
    // once COM16 is connected.
    EXPECT_EQ(KestrunSim_ConnectPhone(0, 1), -1);
    EXPECT_EQ(KestrunSim_ConnectPhone(17, 1), -1);
    ASSERT_EQ(KestrunSim_ConnectPhone(16, 1), 0);  // a second way in, on COM16
    EXPECT_EQ(WComOpen(15, 406000), 2);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 2u);
    EXPECT_EQ(WComClose(1), 1);
    // A second close of the same handle fails because the first one freed it.
    EXPECT_EQ(WComClose(1), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_INVALID_HANDLE);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 1u);
    ASSERT_EQ(KestrunSim_ConnectPhone(1, 0), 0);  // unplugged from COM1
    EXPECT_EQ(WComOpen(0, 57600), -1);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NO_ANSWER);
}

TEST_F(Kestrun, PhoneAnswersOnlyWhenOnAndAtItsSpeed) {
    const int32_t h = WComOpen(0, 57600);
    EXPECT_EQ(WPingMobile(h), 1);
    KestrunSim_SetPhoneOn(0);
    EXPECT_EQ(WPingMobileFast(h), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NO_ANSWER);
    KestrunSim_SetPhoneOn(1);
    // The first speed must be the link's current speed. The second speed becomes the phone's and
    // the link's, as WGetComConfiguration then shows.
    EXPECT_EQ(WMobileComConfigure(h, 115200, 406000), 0);  // the link does not run at 115200
    EXPECT_EQ(WMobileComConfigure(h, 57600, 406000), 1);
    uint32_t baud = 0;
    EXPECT_EQ(WGetComConfiguration(h, &baud), 1);
    EXPECT_EQ(baud, 406000u);
    EXPECT_EQ(kestrun::phone().links.phoneBaudrate, 406000u);
    // Setting the link back to 57600 while the phone stays at 406000 means the phone no longer
    // answers.
    EXPECT_EQ(WComConfigure(h, 57600), 1);
    EXPECT_EQ(WPingMobile(h), 0);
    EXPECT_EQ(WPingMobile(h + 1), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_INVALID_HANDLE);
}

TEST_F(Kestrun, PlannedFailuresTakeTheNthCallAndRecordTheirError) {
    const int32_t h = WComOpen(0, 57600);
    // Only the second call fails. It records the given function name, text and storage error 6.
    KestrunSim_FailCall("WPingMobile", 2, 0x77, "VudSend", "Frame lost", 6);
    EXPECT_EQ(WPingMobile(h), 1);
    EXPECT_EQ(WPingMobile(h), 0);
    EXPECT_EQ(WPingMobile(h), 1);
    EXPECT_EQ(WComGetLastError(), 0x77u);  // a success leaves the last error
    EXPECT_EQ(errorText(0x77), "Frame lost");
    EXPECT_EQ(errorFunction(0x77), "VudSend");
    EXPECT_EQ(GiveLastEeError(), 6);
    EXPECT_STREQ(GiveEeErrorStringToErrorNum(6), "EE: block in use");
    // The failed call counts like the others, for 3 calls in all.
    EXPECT_EQ(KestrunSim_CallCount("WPingMobile"), 3u);

    // A call number of 0 makes every call fail. With null function and text, the defaults are the
    // called function's name and "Simulated failure".
    KestrunSim_FailCall("WComOpen", 0, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(WComOpen(1, 57600), -1);
    EXPECT_EQ(WComOpen(1, 57600), -1);
    EXPECT_EQ(errorText(KESTRUN_ERR_INJECTED), "Simulated failure");
    EXPECT_EQ(errorFunction(KESTRUN_ERR_INJECTED), "WComOpen");
    EXPECT_EQ(GiveLastEeError(), 6);  // a storage error below 0 leaves it alone
}

TEST_F(Kestrun, ForcedResultsAndResetClearTheCountsAndPlans) {
    // The first call is forced to return 5. The second returns to real behaviour, and since null
    // data fails the check it gives KESTRUN_ERR_CRC.
    KestrunSim_ForceResult("WTestCRC", 1, 5);
    EXPECT_EQ(WTestCRC(0, nullptr), 5);
    EXPECT_EQ(WTestCRC(0, nullptr), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_CRC);
    KestrunSim_ForceResult("WTestCRC", 0, 9);
    // Reset drops the pending forced result, the call counts and the last error, so the valid
    // buffer below gets the real result of 1.
    KestrunSim_Reset();
    EXPECT_EQ(KestrunSim_CallCount("WTestCRC"), 0u);
    EXPECT_EQ(WComGetLastError(), 0u);
    const uint8_t good[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 0x29, 0xB1};
    EXPECT_EQ(WTestCRC(sizeof good, good), 1);
    EXPECT_EQ(KestrunSim_CallCount("WTestCRC"), 1u);
    EXPECT_EQ(KestrunSim_CallCount("NoSuchFunction"), 0u);
    // A planned failure needs a function name.
    EXPECT_EQ(KestrunSim_FailCall(nullptr, 1, 1, nullptr, nullptr, -1), -1);
}

TEST_F(Kestrun, HandlesCountUpFromTheChosenOneAndSkipHandlesInUse) {
    KestrunSim_SetNextHandle(0);
    EXPECT_EQ(WComOpen(0, 57600), 0);
    KestrunSim_SetNextHandle(-1);
    for (int32_t com : {2, 3}) ASSERT_EQ(KestrunSim_ConnectPhone(com, 1), 0);  // a link needs the phone
    // After next handle -1, the next open gets 1, because -1 would be read as a failure and 0 is
    // still in use. Handles then count up.
    EXPECT_EQ(WComOpen(1, 57600), 1);  // -1 would read as a failure; 0 is in use
    EXPECT_EQ(WComOpen(2, 57600), 2);
}

TEST_F(Kestrun, LibraryTextsFitTheOutsideTextSize) {
    char text[KESTRUN_TEXT_SIZE + 16];
    EXPECT_EQ(WLibraryVersion(text), 1);
    EXPECT_STREQ(text, "VUD 95 Library V3.97 Zelmex");
    // A 200-character compile-time text is accepted but read back cut to KESTRUN_TEXT_SIZE - 1
    // characters. Text kind 4 is refused.
    EXPECT_EQ(KestrunSim_SetLibraryText(KESTRUN_LIB_COMPILE_TIME, std::string(200, 'x').c_str()), 0);
    EXPECT_EQ(WLibraryCompileTime(text), 1);
    EXPECT_EQ(std::string(text), std::string(KESTRUN_TEXT_SIZE - 1, 'x'));
    EXPECT_EQ(KestrunSim_SetLibraryText(4, "x"), -1);
    EXPECT_EQ(WLibraryCopyright(nullptr), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NULL_POINTER);
}

TEST_F(Kestrun, BaudRateQueryGivesThePreferredRateAndItsIndex) {
    uint8_t index = 99;
    uint32_t baud = 0;
    // Index 3 goes with the preferred rate of 57600.
    EXPECT_EQ(WGetBaudRate(&index, &baud), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(baud, 57600u);
}

}  // namespace
