// Link operations: what they pass on and their special cases (what every operation shares
// is in contract/rows_link.cpp).

#include "driver_fixture.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <functional>
#include <string>

namespace halvar::test {
namespace {

// No members; setup and helpers come from DriverFixture.
class LinkOps : public DriverFixture {};

// A session without a link has handle -1, shown as "Handle=-1(COM1)"; each operation writes its
// call and failure lines, returns MOB_ERR_LIBRARY, skips the outside call and leaves baud at 4711.
TEST_F(LinkOps, ClosedLinkGivesLibraryErrorWithBothLinesAndNoCall) {
    const int32_t s = openSession(1);
    uint32_t baud = 4711;
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetComConfiguration(s, &baud, "main", 20), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WComClose(s, "main", 21), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WGetComConfiguration( Handle=-1(COM1), &pdwBaudrate ) Sess=1", 20),
                            failureLine("Mob_WGetComConfiguration( *pdwBaudrate=4711 ) = 0xbffc19f7"),
                            callLineAt("Mob_WComClose( Handle=-1(COM1) ) Sess=1", 21),
                            failureLine("Mob_WComClose() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WGetComConfiguration") + KestrunSim_CallCount("WComClose"), 0u);
    EXPECT_EQ(baud, 4711u);
}

TEST_F(LinkOps, OpenWritesTheHandleAndSecondOpenIsRefusedWithoutAnswerLine) {
    ASSERT_EQ(KestrunSim_ConnectPhone(3, 1), 0);
    // openSession(1, 3) uses COM3, which the trace shows as ComPort=2(COM3), counting ports from
    // 0.
    const int32_t s = openSession(1, 3);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WComOpen( ComPort=2(COM3), dwBaudrate=57600 ) Sess=1", 20),
                            successLine("Mob_WComOpen( Handle=1 ) = 0")}));
    // The second open is refused before the outside call, so only the call line appears, WComOpen
    // counts one call and the first handle stays.
    lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WComOpen( ComPort=2(COM3), dwBaudrate=57600 ) Sess=1", 20)}));
    EXPECT_EQ(KestrunSim_CallCount("WComOpen"), 1u);
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), 1);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 1u);
}

TEST_F(LinkOps, FailedOpenLeavesTheLinkClosed) {
    // Port 17 is traced as 16; the failure line shows the handle still -1 and a third "E" line
    // carries the outside text with its code 258.
    const int32_t s = openSession(4, 17);  // COM17 does not exist in the simulated phone
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WComOpen( ComPort=16(COM17), dwBaudrate=57600 ) Sess=1", 20),
                            failureLine("Mob_WComOpen( Handle=-1 ) = 0xbffc19f7"),
                            "(3A)E   VUD-Error: COM port cannot be opened (258)"}));
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), -1);
}

// The next outside handle is set to 0; the driver must treat 0 as an open link, since only -1
// marks it closed, so ping and close both go through.
TEST_F(LinkOps, HandleZeroIsAValidHandle) {
    KestrunSim_SetNextHandle(0);
    const int32_t s = openSession(1);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), 0); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WComOpen( Handle=0 ) = 0"));
    lines = captureLines([&] { EXPECT_EQ(_Mob_WPingMobile(s, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WPingMobile( Handle=0(COM1) ) Sess=1", 20),
                            successLine("Mob_WPingMobile() = 0")}));
    EXPECT_EQ(_Mob_WComClose(s, "main", 20), 0);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
}

// The injected failure hits the first close only: handle 1 stays, the second close clears it to
// -1, and reopening yields the simulator's next handle, 2.
TEST_F(LinkOps, FailedCloseKeepsTheLinkAndALaterCloseSucceeds) {
    const int32_t s = openLinkedSession(0);
    KestrunSim_FailCall("WComClose", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(_Mob_WComClose(s, "main", 20), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), 1);
    EXPECT_EQ(_Mob_WComClose(s, "main", 20), 0);
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), -1);
    EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), 0);  // reopens with a new handle
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), 2);
}

// Session 1 is entered in the session table directly; both open and close leave
// GetSessFromSession_m(1) at -1, whatever value was written before each.
TEST_F(LinkOps, OpenAndCloseResetTheAuxiliarySession) {
    ASSERT_EQ(Mob_AddToGlSesHdl_m(1, 1, 0, -1, 55, 0), 0);
    EXPECT_EQ(_Mob_WComOpen(1, 57600, "main", 20), 0);
    EXPECT_EQ(GetSessFromSession_m(1), -1);
    ASSERT_EQ(WriteToGlSesHdl_m(1, 1, 0, 1, 56, 0), 0);
    EXPECT_EQ(_Mob_WComClose(1, "main", 20), 0);
    EXPECT_EQ(GetSessFromSession_m(1), -1);
}

// Type 2, named ZM_V1x, succeeds; 3 ("undefined!") and 4 ("not supported") are still forwarded and
// fail, so all three reach WConfigLibrary.
TEST_F(LinkOps, ConfigLibraryTracesTheChipTypeAndCallsForAnyValue) {
    openSession(1);
    struct Case {
        int32_t type;
        const char* text;
        int32_t status;
    };
    for (const Case c : {Case{2, "ZM_V1x", 0}, Case{3, "undefined!", MOB_ERR_LIBRARY},
                         Case{4, "not supported", MOB_ERR_LIBRARY}}) {
        int32_t status = -1;
        const Lines lines = captureLines([&] { status = _Mob_WConfigLibrary(c.type, "main", 20); });
        EXPECT_EQ(status, c.status);
        const std::string answer = c.status == 0 ? successLine("Mob_WConfigLibrary() = 0")
                                                 : failureLine("Mob_WConfigLibrary() = 0xbffc19f7");
        EXPECT_EQ(lines, (Lines{callLineAt("Mob_WConfigLibrary( ZelmType=" + std::to_string(c.type) +
                                         "(" + c.text + ") )", 20),
                                answer}));
    }
    EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary"), 3u);
}

// At level 3 the buffer is dumped ten bytes to a line, so 11 bytes take two info lines; the
// outside result is returned as is and traced as 1(TRUE), 0(FALSE) or, for any other value, "not
// supported".
TEST_F(LinkOps, TestCrcReturnsTheOutsideValueAndDumpsTheBufferAtLevel3) {
    openSession(3);
    const uint8_t good[] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x29, 0xB1};
    int32_t result = -1;
    Lines lines = captureLines([&] { result = _Mob_WTestCRC(sizeof good, good, "main", 20); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WTestCRC( bLendth=11, &pbBuffer )", 20),
                            "(3I)      pbBuffer={ 0x31 0x32 0x33 0x34 0x35 0x36 0x37 0x38 0x39 0x29 ",
                            "(3I)                 0xb1 }",
                            successLine("Mob_WTestCRC( =1(TRUE) ) = 0")}));

    // With the outside answer forced to 5, the status stays 0; length 0 is still forwarded and
    // dumps empty braces.
    KestrunSim_ForceResult("WTestCRC", 2, 5);
    lines = captureLines([&] { result = _Mob_WTestCRC(0, good, "main", 20); });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WTestCRC( bLendth=0, &pbBuffer )", 20), "(3I)      pbBuffer={ }",
                            successLine("Mob_WTestCRC( =5(not supported) ) = 0")}));

    const uint8_t bad[] = {1, 2, 3, 4};
    lines = captureLines([&] { result = _Mob_WTestCRC(sizeof bad, bad, "main", 20); });
    // A CRC result of 0 is returned while the answer line reports failure; the 4-byte dump fits
    // one line, so the answer sits at index 2.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(lines.at(2), failureLine("Mob_WTestCRC( =0(FALSE) ) = 0xbffc19f7"));
}

// The first byte 3 of pbString is traced as an unsigned number next to the baud 57600; a null
// pbString is refused without a second outside call.
TEST_F(LinkOps, GetBaudRateShowsTheFirstByteUnsigned) {
    openSession(1);
    uint8_t rate[2] = {0, 0};
    uint32_t baud = 0;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetBaudRate(rate, &baud, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WGetBaudReate( &pbString, &pdwBaudrate )", 20),
                            successLine("Mob_WGetBaudRate( *pbString=3, *pdwBaudrate=57600 ) = 0")}));
    EXPECT_EQ(_Mob_WGetBaudRate(nullptr, &baud, "main", 20), MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallCount("WGetBaudRate"), 1u);
}

// Mob_WMobileComConfigure moves both sides from 57600 to 115200; Mob_WComConfigure moves only the
// PC side, so setting it to 57600 loses the phone until it is set back to 115200.
TEST_F(LinkOps, SpeedSwitchKeepsThePhoneAnsweringAtTheNewSpeed) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WMobileComConfigure(s, 57600, 115200, "main", 1), 0);
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 1), 0);
    EXPECT_EQ(_Mob_WComConfigure(s, 57600, "main", 1), 0);  // the PC alone: the phone is lost
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WComConfigure(s, 115200, "main", 1), 0);
    uint32_t baud = 0;
    EXPECT_EQ(_Mob_WGetComConfiguration(s, &baud, "main", 1), 0);
    EXPECT_EQ(baud, 115200u);
    // Switching both sides back to 57600 leaves the fast ping answering.
    EXPECT_EQ(_Mob_WMobileComConfigure(s, 115200, 57600, "main", 1), 0);
    EXPECT_EQ(_Mob_WPingMobileFast(s, "main", 1), 0);
}

}  // namespace
}  // namespace halvar::test
