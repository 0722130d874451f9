// Contract rows of the serial link operations and the outside library's texts.

#include "contract/operation_contract.hpp"
#include "halvar_link.h"
#include "kestrun_model.hpp"

namespace halvar::test::contract {
namespace {

// A library text read into a buffer of the caller's.
OpRow libraryTextRow(const std::string& name, int32_t (*operation)(char*, const char*, int32_t),
                     const std::string& text) {
    // Drops the leading underscore for the traced name, so "_Mob_WLibraryVersion" becomes
    // "Mob_WLibraryVersion", which begins each of the three expected texts.
    const std::string shown = name.substr(1);  // the name without its leading "_"
    // The outside name drops the first five characters, "_Mob_", so "_Mob_WLibraryCopyright" is
    // expected to reach "WLibraryCopyright"; every name passed in must carry that prefix. These
    // rows run without a session, and outsideAnswerJudged is false.
    return {.name = name,
            .outside = name.substr(5),
            .frame = Frame::NoSession,
            .call = [operation](int32_t) {
                // The buffer starts empty, so the failure text expects string="" and the success
                // text can only come from the operation writing the library's text into it. The
                // operation takes no length, so the buffer is MOB_MESSAGE_SIZE long.
                char string[MOB_MESSAGE_SIZE] = "";
                // The session argument is ignored because the frame has none; the int32 status is
                // widened to the int64 that every row's call returns.
                return int64_t{operation(string, kFile, kLine)};
            },
            .callText = shown + "( &string )",
            .answerText = shown + "( string=\"" + text + "\" )",
            .failedAnswer = shown + "( string=\"\" )",
            .outsideAnswerJudged = false};
}

// Rows of the serial link. Each names the exported operation and the outside name it reaches,
// gives a call that runs it, and gives the texts its trace must show on success and on failure.
std::vector<OpRow> linkRows() {
    // Rows without .frame receive the session argument and expect Handle=1(COM1) and Sess=1 in
    // their call texts. Only WComOpen is marked as opening the link. Later rows check the first
    // open link through kestrun::phone().links.open.at(0), which throws if no link is open.
    return {
        {.name = "_Mob_WComOpen",
         .outside = "WComOpen",
         .call = [](int32_t s) { return int64_t{_Mob_WComOpen(s, 57600, kFile, kLine)}; },
         .callText = "Mob_WComOpen( ComPort=0(COM1), dwBaudrate=57600 ) Sess=1",
         .answerText = "Mob_WComOpen( Handle=1 ) = 0",
         .failedAnswer = "Mob_WComOpen( Handle=-1 ) = 0xbffc19f7",
         .opensTheLink = true},
        {.name = "_Mob_WComClose",
         .outside = "WComClose",
         .call = [](int32_t s) { return int64_t{_Mob_WComClose(s, kFile, kLine)}; },
         .callText = "Mob_WComClose( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WComClose() = 0",
         .verify = [] { EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u); }},
        {.name = "_Mob_WComSetTimeOut",
         .outside = "WComSetTimeOut",
         .call = [](int32_t s) { return int64_t{_Mob_WComSetTimeOut(s, 2500, kFile, kLine)}; },
         .callText = "Mob_WComSetTimeOut( Handle=1(COM1), dwTimeOutConstant=2500ms ) Sess=1",
         .answerText = "Mob_WComSetTimeOut() = 0",
         .verify = [] { EXPECT_EQ(kestrun::phone().links.open.at(0).timeOutMs, 2500u); }},
        {.name = "_Mob_WComConfigure",
         .outside = "WComConfigure",
         .call = [](int32_t s) { return int64_t{_Mob_WComConfigure(s, 115200, kFile, kLine)}; },
         .callText = "Mob_WComConfigure( Handle=1(COM1), dwBaudrate=115200 ) Sess=1",
         .answerText = "Mob_WComConfigure() = 0",
         .verify = [] { EXPECT_EQ(kestrun::phone().links.open.at(0).baudrate, 115200u); }},
        {.name = "_Mob_WGetComConfiguration",
         .outside = "WGetComConfiguration",
         .call = [](int32_t s) {
             // 4711 is a sentinel. The failure text expects *pdwBaudrate=4711, so a failed read
             // must leave the output untouched. Success expects 57600, the rate that the WComOpen
             // row passes.
             uint32_t baud = 4711;
             return int64_t{_Mob_WGetComConfiguration(s, &baud, kFile, kLine)};
         },
         .callText = "Mob_WGetComConfiguration( Handle=1(COM1), &pdwBaudrate ) Sess=1",
         .answerText = "Mob_WGetComConfiguration( *pdwBaudrate=57600 ) = 0",
         .failedAnswer = "Mob_WGetComConfiguration( *pdwBaudrate=4711 ) = 0xbffc19f7"},
        {.name = "_Mob_WComParity",
         .outside = "WComParity",
         .call = [](int32_t s) { return int64_t{_Mob_WComParity(s, 2, kFile, kLine)}; },
         .callText = "Mob_WComParity( Handle=1(COM1), bParity=2(even) ) Sess=1",
         .answerText = "Mob_WComParity() = 0",
         .verify = [] { EXPECT_EQ(kestrun::phone().links.open.at(0).parity, 2u); }},
        {.name = "_Mob_WPingMobile",
         .outside = "WPingMobile",
         .call = [](int32_t s) { return int64_t{_Mob_WPingMobile(s, kFile, kLine)}; },
         .callText = "Mob_WPingMobile( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WPingMobile() = 0"},
        {.name = "_Mob_WPingMobileFast",
         .outside = "WPingMobileFast",
         .call = [](int32_t s) { return int64_t{_Mob_WPingMobileFast(s, kFile, kLine)}; },
         .callText = "Mob_WPingMobileFast( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WPingMobileFast() = 0"},
        {.name = "_Mob_WMobileComConfigure",
         .outside = "WMobileComConfigure",
         .call = [](int32_t s) { return int64_t{_Mob_WMobileComConfigure(s, 57600, 406000, kFile, kLine)}; },
         .callText = "Mob_WMobileComConfigure( Handle=1(COM1), 57600, 406000 ) Sess=1",
         .answerText = "Mob_WMobileComConfigure() = 0",
         .verify = [] { EXPECT_EQ(kestrun::phone().links.open.at(0).baudrate, 406000u); }},
        {.name = "_Mob_WConfigLibrary",
         .outside = "WConfigLibrary",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WConfigLibrary(2, kFile, kLine)}; },
         .callText = "Mob_WConfigLibrary( ZelmType=2(ZM_V1x) )",
         .answerText = "Mob_WConfigLibrary() = 0"},
        {.name = "_Mob_WTestCRC",
         .outside = "WTestCRC",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // sizeof good is 11, the bLendth=11 of the expected call text. The row expects a
             // result of 1, traced as TRUE, on success and 0, traced as FALSE, on failure, in
             // place of a status.
             const uint8_t good[] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x29, 0xB1};
             return int64_t{_Mob_WTestCRC(sizeof good, good, kFile, kLine)};
         },
         .callText = "Mob_WTestCRC( bLendth=11, &pbBuffer )",
         .answerText = "Mob_WTestCRC( =1(TRUE) ) = 0",
         .failedAnswer = "Mob_WTestCRC( =0(FALSE) ) = 0xbffc19f7",
         .result = 1,
         .failedResult = 0},
        {.name = "_Mob_WGetBaudRate",
         .outside = "WGetBaudRate",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // The first byte starts at 9 and baud at 0. Success expects them to read 3 and 57600,
             // while failure expects both unchanged, as *pbString=9 and *pdwBaudrate=0.
             uint8_t rate[2] = {9, 0};
             uint32_t baud = 0;
             return int64_t{_Mob_WGetBaudRate(rate, &baud, kFile, kLine)};
         },
         .callText = "Mob_WGetBaudReate( &pbString, &pdwBaudrate )",
         .answerText = "Mob_WGetBaudRate( *pbString=3, *pdwBaudrate=57600 ) = 0",
         .failedAnswer = "Mob_WGetBaudRate( *pbString=9, *pdwBaudrate=0 ) = 0xbffc19f7"},
        libraryTextRow("_Mob_WLibraryVersion", _Mob_WLibraryVersion, "VUD 95 Library V3.97 Zelmex"),
        libraryTextRow("_Mob_WLibraryCopyright", _Mob_WLibraryCopyright,
                       "(c) Kestrun simulated phone, all rights reserved"),
        libraryTextRow("_Mob_WLibraryCompileDate", _Mob_WLibraryCompileDate, "Mar 12 2004"),
        libraryTextRow("_Mob_WLibraryCompileTime", _Mob_WLibraryCompileTime, "10:42:17"),
    };
}

}  // namespace

// Hands the rows to the contract macro under the name Link; the four library text rows come last
// and are built by libraryTextRow.
HALVAR_CONTRACT_ROWS(Link, linkRows());

}  // namespace halvar::test::contract
