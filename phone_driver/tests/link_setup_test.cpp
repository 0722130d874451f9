// CPU speed, protocol mode, AT commands, link debugging, registry and supported mobiles: their
// quirks (what every operation shares is in contract/rows_link_setup.cpp).

#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace halvar::test {
namespace {

// No members; setup and helpers come from DriverFixture.
class LinkSetupOps : public DriverFixture {};

// The speed's name only changes the trace: 0 and 4 read "undefined!", 9 and -1 "not supported",
// yet each speed reaches the outside driver, four calls in all.
TEST_F(LinkSetupOps, CpuSpeedIsPassedUnchangedWhateverItsText) {
    const int32_t s = openLinkedSession(1);
    const struct {
        int32_t speed;
        const char* text;
    } cases[] = {{0, "undefined!"}, {4, "undefined!"}, {9, "not supported"}, {-1, "not supported"}};
    for (const auto& c : cases) {
        const Lines lines = captureLines([&] { _Mob_SetCpuSpeed(s, c.speed, "main", 3); });
        // Checked first so lines[0] is in range.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], callLineAt("Mob_SetCpuSpeed( Handle=1(COM1), CpuSpeed=" +
                                           std::to_string(c.speed) + "(" + c.text + ") ) Sess=1", 3));
    }
    EXPECT_EQ(KestrunSim_CallCount("SetCpuSpeed"), 4u);
}

// At level 4 a refused call adds a detail line with the outside text and code 0x106, and
// _Mob_errorMessage then gives that text prefixed with the outside function's name.
TEST_F(LinkSetupOps, RefusedSettingShowsTheOutsideError) {
    const int32_t s = openLinkedSession(4);
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_SetCpuSpeed(s, 9, "main", 3), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_SetCpuSpeed( Handle=1(COM1), CpuSpeed=9(not supported) ) Sess=1", 3),
                            failureLine("Mob_SetCpuSpeed( ) = 0xbffc19f7"),
                            detailLine("Parameter out of range", 0x106)}));
    char message[MOB_MESSAGE_SIZE] = "";
    ASSERT_EQ(_Mob_errorMessage(s, MOB_ERR_LIBRARY, message), 0);
    EXPECT_STREQ(message, "SetCpuSpeed: Parameter out of range");
}

// A null AT command is traced as an empty atCommand and refused, a null debug file name is refused
// too, and neither reaches the outside driver.
TEST_F(LinkSetupOps, NullTextsAreNotPassedOn) {
    const int32_t s = openLinkedSession(1);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WExecATCommand(s, nullptr, 0, 0, "main", 4), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WExecATCommand( Handle=1(COM1), atCommand=, size=0, echo=0 ) Sess=1", 4),
                            failureLine("Mob_WExecATCommand() = 0xbffc19f7")}));
    captureLines([&] { EXPECT_EQ(_Mob_WComStartDebugging(s, nullptr, "main", 4), MOB_ERR_LIBRARY); });
    EXPECT_EQ(KestrunSim_CallCount("WExecATCommand"), 0u);
    EXPECT_EQ(KestrunSim_CallCount("WComStartDebugging"), 0u);
}

TEST_F(LinkSetupOps, LongAtCommandReachesThePhoneWholeWhileItsLineIsCut) {
    const int32_t s = openLinkedSession(1);
    // 403 characters: "AT+" followed by 400 'Q'.
    const std::string command = "AT+" + std::string(400, 'Q');
    Lines lines;
    // An immediately called lambda keeps the captured lines outside while its status is checked
    // against 0.
    EXPECT_EQ(0, [&] {
        int32_t status = -1;
        lines = captureLines([&] { status = _Mob_WExecATCommand(s, command.c_str(), 0, 0, "main", 5); });
        return status;
    }());
    // The phone receives all 403 characters even though the call line is cut to 249.
    EXPECT_EQ(kestrun::phone().setup.lastAtCommand, command);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 249u);
    EXPECT_EQ(lines[0].rfind("(3C)    Mob_WExecATCommand( Handle=1(COM1), atCommand=AT+QQQ", 0), 0u);
}

// GuardedBytes holds "AT" with no terminator, so size 2 must bound every read of it, both while
// tracing at level 1 and while forwarding at level 0.
TEST_F(LinkSetupOps, APositiveSizeBoundsTheCommandAtEveryLevel) {
    GuardedBytes command("AT", 2);  // no terminator: one character more would crash
    const int32_t traced = openLinkedSession(1, 1);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WExecATCommand(traced, command.data(), 2, 1, "main", 8), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WExecATCommand( Handle=1(COM1), atCommand=AT, size=2, echo=1 ) Sess=1", 8),
                            successLine("Mob_WExecATCommand() = 0")}));
    // The phone takes one link at a time, so the traced session's link is closed before a second
    // session opens on the same port.
    captureLines([&] { ASSERT_EQ(_Mob_WComClose(traced, "main", 8), 0); });  // one phone, one link
    const int32_t silent = openLinkedSession(0, 1);
    lines = captureLines([&] { EXPECT_EQ(_Mob_WExecATCommand(silent, command.data(), 2, 1, "main", 8), 0); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(kestrun::phone().setup.lastAtCommand, "AT");
}

// Only the file name of "../../escape.log" is kept, and it lands in kestrun_debug; a name ending
// in "/" has no file part and is refused.
TEST_F(LinkSetupOps, LinkDebuggingStaysInsideTheSimulatorFolder) {
    const int32_t s = openLinkedSession(0);
    ASSERT_EQ(_Mob_WComStartDebugging(s, "../../escape.log", "main", 6), 0);
    ASSERT_EQ(_Mob_WComSopDebugging(s, "main", 6), 0);
    EXPECT_TRUE(std::filesystem::exists("kestrun_debug/escape.log"));
    EXPECT_FALSE(std::filesystem::exists("../../escape.log"));
    EXPECT_FALSE(std::filesystem::exists("../escape.log"));
    EXPECT_EQ(_Mob_WComStartDebugging(s, "logs/", "main", 6), MOB_ERR_LIBRARY);
}

// Stopping without a prior start is still forwarded once and succeeds.
TEST_F(LinkSetupOps, StopWithoutStartStillCallsTheOutsideDriver) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WComSopDebugging(s, "main", 8), 0);
    EXPECT_EQ(KestrunSim_CallCount("WComSopDebugging"), 1u);
}

// No members; groups the session-less registry tests.
class RegistryOps : public DriverFixture {};

// Registry operations take no session, so no line carries "Sess="; the reads return the last
// write, 255 and 115200, with port 255 shown as COM256 and card 2 as eCardFastboot.
TEST_F(RegistryOps, WritesAndReadsAreTracedWithoutSession) {
    openSession(1);  // loads trace level 1
    uint8_t port = 0;
    uint32_t baud = 0;
    int32_t card = 0;
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WComWriteRegistry(0, 57600, "main", 1), 0);
        // The Ex write is traced with eCardType before Baudrate, though the baud comes second in
        // the arguments.
        EXPECT_EQ(_Mob_WComWriteRegistryEx(255, 115200, eCardFastboot, "main", 2), 0);
        EXPECT_EQ(_Mob_WComReadRegistry(&port, &baud, "main", 3), 0);
        EXPECT_EQ(_Mob_WComReadRegistryEx(&port, &baud, &card, "main", 4), 0);
    });
    EXPECT_EQ(lines, (Lines{
        callLineAt("Mob_WComWriteRegistry( ComPort=0(COM1), 57600 )", 1),
        successLine("Mob_WComWriteRegistry() = 0"),
        callLineAt("Mob_WComWriteRegistryEx( ComPort=255(COM256), eCardType=2(eCardFastboot), Baudrate=115200 )", 2),
        successLine("Mob_WComWriteRegistryEx() = 0"),
        callLineAt("Mob_WComReadRegistry( &pComPort, &pdwBaudrate )", 3),
        successLine("Mob_WComReadRegistry( *pComPort=255(COM256), *pdwBaudrate=115200 ) = 0"),
        callLineAt("Mob_WComReadRegistryEx( &ComPort, &eCardType, &Baudrate)", 4),
        successLine("Mob_WComReadRegistryEx( *pComPort=255(COM256), *eCardType=2(eCardFastboot), *pdwBaudrate=115200 ) = 0"),
    }));
}

// Card type 4 has no name and is traced "not supported", yet it is forwarded and the outside
// driver refuses it.
TEST_F(RegistryOps, CardTypeOutsideTheTableIsPassedOn) {
    openSession(1);
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComWriteRegistryEx(1, 57600, 4, "main", 9), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{
        callLineAt("Mob_WComWriteRegistryEx( ComPort=1(COM2), eCardType=4(not supported), Baudrate=57600 )", 9),
        failureLine("Mob_WComWriteRegistryEx() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WComWriteRegistryEx"), 1u);
}

// After an injected failure the answer line shows the caller's untouched 3 (COM4) and 9600.
TEST_F(RegistryOps, FailedReadShowsTheCallersVariables) {
    openSession(1);
    KestrunSim_FailCall("WComReadRegistry", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    uint8_t port = 3;
    uint32_t baud = 9600;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WComReadRegistry(&port, &baud, "main", 2), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WComReadRegistry( &pComPort, &pdwBaudrate )", 2),
                            failureLine("Mob_WComReadRegistry( *pComPort=3(COM4), *pdwBaudrate=9600 ) = 0xbffc19f7")}));
}

// Level 0 writes no lines but still reaches the outside driver, so 2 and 406000 read back; a null
// port for the plain read and a null card for the Ex read are refused before any outside call, so
// the Ex count stays at the one earlier call.
TEST_F(RegistryOps, TraceLevelZeroStillCallsTheOutsideDriver) {
    openSession(0);
    uint8_t port = 9;
    uint32_t baud = 0;
    int32_t card = 0;
    EXPECT_TRUE(captureLines([&] {
        EXPECT_EQ(_Mob_WComWriteRegistry(2, 406000, "main", 1), 0);
        EXPECT_EQ(_Mob_WComReadRegistryEx(&port, &baud, &card, "main", 1), 0);
    }).empty());
    EXPECT_EQ(port, 2);
    EXPECT_EQ(baud, 406000u);
    EXPECT_EQ(_Mob_WComReadRegistry(nullptr, &baud, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_WComReadRegistryEx(&port, &baud, nullptr, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallCount("WComReadRegistry"), 0u);
    EXPECT_EQ(KestrunSim_CallCount("WComReadRegistryEx"), 1u);
}

// The record receives the outside descriptor's pointer itself, not a copy of its text, so the
// addresses compare equal.
TEST_F(RegistryOps, SupportedMobilesCopyTheOutsideDescriptor) {
    openSession(1);
    MobileTypeDescriptor record{nullptr, -1};
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetSupportedMobiles(&record, "main", 5), 0); });
    const KestrunMobileTypeDescriptor* outside = WGetSupportedMobiles();
    EXPECT_EQ(record.pszMobiles, outside->pszMobiles);
    EXPECT_EQ(record.iCount, outside->iCount);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WGetSupportedMobiles( &tMobileTypeDescriptor )", 5),
                            successLine(std::string("Mob_WGetSupportedMobiles( *tMobileTypeDescriptor=") +
                                        outside->pszMobiles + " ) = 0")}));
}

// A failed fetch leaves "mine" and 3 in place and traces an empty descriptor; a null record is
// refused without a second outside call.
TEST_F(RegistryOps, MissingDescriptorLeavesTheRecordAndFails) {
    openSession(1);
    KestrunSim_FailCall("WGetSupportedMobiles", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    MobileTypeDescriptor record{"mine", 3};
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WGetSupportedMobiles(&record, "main", 5), MOB_ERR_LIBRARY); });
    EXPECT_STREQ(record.pszMobiles, "mine");
    EXPECT_EQ(record.iCount, 3);
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WGetSupportedMobiles( &tMobileTypeDescriptor )", 5),
                            failureLine("Mob_WGetSupportedMobiles( *tMobileTypeDescriptor= ) = 0xbffc19f7")}));
    captureLines([&] { EXPECT_EQ(_Mob_WGetSupportedMobiles(nullptr, "main", 6), MOB_ERR_LIBRARY); });
    EXPECT_EQ(KestrunSim_CallCount("WGetSupportedMobiles"), 1u);
}

}  // namespace
}  // namespace halvar::test
