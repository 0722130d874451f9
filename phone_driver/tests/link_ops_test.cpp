// Link operations: their trace texts, what they pass on and their special cases.

#include "driver_fixture.hpp"
#include "kestrun_model.hpp"

#include <functional>
#include <string>

namespace halvar::test {
namespace {

class LinkOps : public DriverFixture {};

std::string callLine(const std::string& text, int line = 20) {
    return "(3C)    " + text + " in File \"main\" Line " + std::to_string(line);
}
std::string okLine(const std::string& text) { return "(3A)    " + text + " (SUCCESS)"; }
std::string errorLine(const std::string& text) { return "(3A)E   " + text + " (ERROR)"; }

TEST_F(LinkOps, SessionOperationsTraceTheirArgumentsAndForwardThem) {
    struct Case {
        const char* outside;
        std::function<int32_t(int32_t)> run;
        std::string call;
        std::string answer;
    };
    uint32_t baud = 0;
    const Case cases[] = {
        {"WComSetTimeOut", [](int32_t s) { return _Mob_WComSetTimeOut(s, 2500, "main", 20); },
         "Mob_WComSetTimeOut( Handle=1(COM3), dwTimeOutConstant=2500ms ) Sess=1",
         "Mob_WComSetTimeOut() = 0"},
        {"WComConfigure", [](int32_t s) { return _Mob_WComConfigure(s, 115200, "main", 20); },
         "Mob_WComConfigure( Handle=1(COM3), dwBaudrate=115200 ) Sess=1", "Mob_WComConfigure() = 0"},
        {"WGetComConfiguration",
         [&](int32_t s) { return _Mob_WGetComConfiguration(s, &baud, "main", 20); },
         "Mob_WGetComConfiguration( Handle=1(COM3), &pdwBaudrate ) Sess=1",
         "Mob_WGetComConfiguration( *pdwBaudrate=115200 ) = 0"},
        {"WComParity", [](int32_t s) { return _Mob_WComParity(s, 2, "main", 20); },
         "Mob_WComParity( Handle=1(COM3), bParity=2(even) ) Sess=1", "Mob_WComParity() = 0"},
        {"WMobileComConfigure",
         [](int32_t s) { return _Mob_WMobileComConfigure(s, 115200, 406000, "main", 20); },
         "Mob_WMobileComConfigure( Handle=1(COM3), 115200, 406000 ) Sess=1",
         "Mob_WMobileComConfigure() = 0"},
        {"WPingMobileFast", [](int32_t s) { return _Mob_WPingMobileFast(s, "main", 20); },
         "Mob_WPingMobileFast( Handle=1(COM3) ) Sess=1", "Mob_WPingMobileFast() = 0"},
    };
    ASSERT_EQ(KestrunSim_SetPhonePort(3), 0);
    const int32_t s = openLinkedSession(1, 3);
    kestrun::phone().links.phoneBaudrate = 115200;  // the phone follows the PC's new speed
    for (const Case& c : cases) {
        int32_t status = -1;
        const Lines lines = captureLines([&] { status = c.run(s); });
        EXPECT_EQ(status, 0) << c.outside;
        EXPECT_EQ(lines, (Lines{callLine(c.call), okLine(c.answer)}));
        EXPECT_EQ(KestrunSim_CallCount(c.outside), 1u) << c.outside;
    }
    EXPECT_EQ(baud, 115200u);
    EXPECT_EQ(kestrun::phone().links.open.at(0).baudrate, 406000u);
    EXPECT_EQ(kestrun::phone().links.open.at(0).parity, 2u);
    EXPECT_EQ(kestrun::phone().links.open.at(0).timeOutMs, 2500u);
}

TEST_F(LinkOps, ClosedLinkGivesLibraryErrorWithBothLinesAndNoCall) {
    const int32_t s = openSession(1);
    uint32_t baud = 4711;
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetComConfiguration(s, &baud, "main", 20), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WComClose(s, "main", 21), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGetComConfiguration( Handle=-1(COM1), &pdwBaudrate ) Sess=1"),
                            errorLine("Mob_WGetComConfiguration( *pdwBaudrate=4711 ) = 0xbffc19f7"),
                            callLine("Mob_WComClose( Handle=-1(COM1) ) Sess=1", 21),
                            errorLine("Mob_WComClose() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WGetComConfiguration") + KestrunSim_CallCount("WComClose"), 0u);
    EXPECT_EQ(baud, 4711u);
}

TEST_F(LinkOps, OpenWritesTheHandleAndSecondOpenIsRefusedWithoutAnswerLine) {
    ASSERT_EQ(KestrunSim_SetPhonePort(3), 0);
    const int32_t s = openSession(1, 3);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WComOpen( ComPort=2(COM3), dwBaudrate=57600 ) Sess=1"),
                            okLine("Mob_WComOpen( Handle=1 ) = 0")}));
    lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WComOpen( ComPort=2(COM3), dwBaudrate=57600 ) Sess=1")}));
    EXPECT_EQ(KestrunSim_CallCount("WComOpen"), 1u);
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), 1);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 1u);
}

TEST_F(LinkOps, FailedOpenLeavesTheLinkClosed) {
    const int32_t s = openSession(4, 17);  // COM17 does not exist in the simulated phone
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WComOpen( ComPort=16(COM17), dwBaudrate=57600 ) Sess=1"),
                            errorLine("Mob_WComOpen( Handle=-1 ) = 0xbffc19f7"),
                            "(3A)E   VUD-Error: COM port cannot be opened (258)"}));
    EXPECT_EQ(_Mob_GetHandle(s, "main", 1), -1);
}

TEST_F(LinkOps, HandleZeroIsAValidHandle) {
    KestrunSim_SetNextHandle(0);
    const int32_t s = openSession(1);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComOpen(s, 57600, "main", 20), 0); });
    EXPECT_EQ(lines.at(1), okLine("Mob_WComOpen( Handle=0 ) = 0"));
    lines = captureLines([&] { EXPECT_EQ(_Mob_WPingMobile(s, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WPingMobile( Handle=0(COM1) ) Sess=1"),
                            okLine("Mob_WPingMobile() = 0")}));
    EXPECT_EQ(_Mob_WComClose(s, "main", 20), 0);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
}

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

TEST_F(LinkOps, OpenAndCloseResetTheAuxiliarySession) {
    ASSERT_EQ(Mob_AddToGlSesHdl_m(1, 1, 0, -1, 55, 0), 0);
    EXPECT_EQ(_Mob_WComOpen(1, 57600, "main", 20), 0);
    EXPECT_EQ(GetSessFromSession_m(1), -1);
    ASSERT_EQ(WriteToGlSesHdl_m(1, 1, 0, 1, 56, 0), 0);
    EXPECT_EQ(_Mob_WComClose(1, "main", 20), 0);
    EXPECT_EQ(GetSessFromSession_m(1), -1);
}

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
        const std::string answer = c.status == 0 ? okLine("Mob_WConfigLibrary() = 0")
                                                 : errorLine("Mob_WConfigLibrary() = 0xbffc19f7");
        EXPECT_EQ(lines, (Lines{callLine("Mob_WConfigLibrary( ZelmType=" + std::to_string(c.type) +
                                         "(" + c.text + ") )"),
                                answer}));
    }
    EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary"), 3u);
}

TEST_F(LinkOps, TestCrcReturnsTheOutsideValueAndDumpsTheBufferAtLevel3) {
    openSession(3);
    const uint8_t good[] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x29, 0xB1};
    int32_t result = -1;
    Lines lines = captureLines([&] { result = _Mob_WTestCRC(sizeof good, good, "main", 20); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WTestCRC( bLendth=11, &pbBuffer )"),
                            "(3I)      pbBuffer={ 0x31 0x32 0x33 0x34 0x35 0x36 0x37 0x38 0x39 0x29 ",
                            "(3I)                 0xb1 }",
                            okLine("Mob_WTestCRC( =1(TRUE) ) = 0")}));

    KestrunSim_ForceResult("WTestCRC", 2, 5);
    lines = captureLines([&] { result = _Mob_WTestCRC(0, good, "main", 20); });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WTestCRC( bLendth=0, &pbBuffer )"), "(3I)      pbBuffer={ }",
                            okLine("Mob_WTestCRC( =5(not supported) ) = 0")}));

    const uint8_t bad[] = {1, 2, 3, 4};
    lines = captureLines([&] { result = _Mob_WTestCRC(sizeof bad, bad, "main", 20); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(lines.at(2), errorLine("Mob_WTestCRC( =0(FALSE) ) = 0xbffc19f7"));
}

TEST_F(LinkOps, GetBaudRateShowsTheFirstByteUnsigned) {
    openSession(1);
    uint8_t rate[2] = {0, 0};
    uint32_t baud = 0;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetBaudRate(rate, &baud, "main", 20), 0); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGetBaudReate( &pbString, &pdwBaudrate )"),
                            okLine("Mob_WGetBaudRate( *pbString=3, *pdwBaudrate=57600 ) = 0")}));
    EXPECT_EQ(_Mob_WGetBaudRate(nullptr, &baud, "main", 20), MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallCount("WGetBaudRate"), 1u);
}

TEST_F(LinkOps, SpeedSwitchKeepsThePhoneAnsweringAtTheNewSpeed) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WMobileComConfigure(s, 57600, 115200, "main", 1), 0);
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 1), 0);
    EXPECT_EQ(_Mob_WComConfigure(s, 57600, "main", 1), 0);  // the PC alone: the phone is lost
    EXPECT_EQ(_Mob_WPingMobile(s, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WComConfigure(s, 115200, "main", 1), 0);
    EXPECT_EQ(_Mob_WMobileComConfigure(s, 115200, 57600, "main", 1), 0);
    EXPECT_EQ(_Mob_WPingMobileFast(s, "main", 1), 0);
}

}  // namespace
}  // namespace halvar::test
