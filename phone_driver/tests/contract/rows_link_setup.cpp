// Contract rows of CPU speed, protocol mode, AT commands, link debugging, registry and
// supported mobiles.

#include "contract/operation_contract.hpp"
#include "halvar_link_setup.h"
#include "kestrun_model.hpp"

#include <filesystem>

namespace halvar::test::contract {
namespace {

// A read-only view of the simulated phone's setup state, which the verify steps read after the
// call has run.
const kestrun::SetupState& setup() { return kestrun::phone().setup; }

// Rows of the setup operations. Each call passes fixed arguments whose values reappear in the
// expected call text, for example CpuSpeed_13 traced as CpuSpeed=2(CpuSpeed_13).
std::vector<OpRow> linkSetupRows() {
    // Rows without .frame get the session argument and expect Handle=1(COM1) and Sess=1 in their
    // texts. The registry and supported-mobiles rows are Frame::NoSession, ignore the argument and
    // trace neither. The debugging row expects its named log to appear under kestrun_debug/.
    return {
        {.name = "_Mob_SetCpuSpeed",
         .outside = "SetCpuSpeed",
         .call = [](int32_t s) { return int64_t{_Mob_SetCpuSpeed(s, CpuSpeed_13, kFile, kLine)}; },
         .callText = "Mob_SetCpuSpeed( Handle=1(COM1), CpuSpeed=2(CpuSpeed_13) ) Sess=1",
         .answerText = "Mob_SetCpuSpeed( ) = 0",
         .verify = [] { EXPECT_EQ(setup().cpuSpeed, CpuSpeed_13); }},
        {.name = "_Mob_WSetVUDMode",
         .outside = "WSetVUDMode",
         .call = [](int32_t s) { return int64_t{_Mob_WSetVUDMode(s, kFile, kLine)}; },
         .callText = "Mob_WSetVUDMode( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WSetVUDMode() = 0"},
        {.name = "_Mob_WSetComVUDMode",
         .outside = "WSetComVUDMode",
         .call = [](int32_t s) { return int64_t{_Mob_WSetComVUDMode(s, kFile, kLine)}; },
         .callText = "Mob_WSetComVUDMode( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WSetComVUDMode() = 0"},
        {.name = "_Mob_WInitAutoBauding",
         .outside = "WInitAutoBauding",
         .call = [](int32_t s) { return int64_t{_Mob_WInitAutoBauding(s, kFile, kLine)}; },
         .callText = "Mob_WInitAutoBauding( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WInitAutoBauding() = 0"},
        {.name = "_Mob_WExecATCommand",
         .outside = "WExecATCommand",
         .call = [](int32_t s) { return int64_t{_Mob_WExecATCommand(s, "AT+CGSN", 7, 1, kFile, kLine)}; },
         .callText = "Mob_WExecATCommand( Handle=1(COM1), atCommand=AT+CGSN, size=7, echo=1 ) Sess=1",
         .answerText = "Mob_WExecATCommand() = 0",
         .verify = [] {
             // The size 7 passed in the call is the length of "AT+CGSN". The simulated phone keeps
             // the last command text and echo flag it received, and these two checks read them
             // back.
             EXPECT_EQ(setup().lastAtCommand, "AT+CGSN");
             EXPECT_EQ(setup().lastAtEcho, 1);
         }},
        {.name = "_Mob_WComStartDebugging",
         .outside = "WComStartDebugging",
         .call = [](int32_t s) { return int64_t{_Mob_WComStartDebugging(s, "vud.log", kFile, kLine)}; },
         .callText = "Mob_WComStartDebugging(Handle=1(COM1), pszFileName=vud.log ) Sess=1",
         .answerText = "Mob_WComStartDebugging( ) = 0",
         .verify = [] { EXPECT_TRUE(std::filesystem::exists("kestrun_debug/vud.log")); }},
        {.name = "_Mob_WComSopDebugging",
         .outside = "WComSopDebugging",
         .call = [](int32_t s) { return int64_t{_Mob_WComSopDebugging(s, kFile, kLine)}; },
         .callText = "Mob_WComSopDebugging( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WComSopDebugging( ) = 0"},
        {.name = "_Mob_WEnableDebugEvents",
         .outside = "WEnableDebugEvents",
         .call = [](int32_t s) { return int64_t{_Mob_WEnableDebugEvents(s, 1, kFile, kLine)}; },
         .callText = "Mob_WEnableDebugEvents( Handle=1(COM1), bEnableEvents=1 ) Sess=1",
         .answerText = "Mob_WEnableDebugEvents() = 0",
         .verify = [] { EXPECT_TRUE(setup().debugging.events); }},
        {.name = "_Mob_WComWriteRegistry",
         .outside = "WComWriteRegistry",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WComWriteRegistry(0, 57600, kFile, kLine)}; },
         .callText = "Mob_WComWriteRegistry( ComPort=0(COM1), 57600 )",
         .answerText = "Mob_WComWriteRegistry() = 0"},
        {.name = "_Mob_WComWriteRegistryEx",
         .outside = "WComWriteRegistryEx",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WComWriteRegistryEx(255, 115200, eCardFastboot, kFile, kLine)}; },
         .callText = "Mob_WComWriteRegistryEx( ComPort=255(COM256), eCardType=2(eCardFastboot), Baudrate=115200 )",
         .answerText = "Mob_WComWriteRegistryEx() = 0"},
        {.name = "_Mob_WComReadRegistry",
         .outside = "WComReadRegistry",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // Port 3 and 9600 are sentinels that the failure text expects unchanged. Ports print
             // one above their index, so 3 is COM4, just as 0 is COM1 and 255 is COM256 in the
             // rows above.
             uint8_t port = 3;
             uint32_t baud = 9600;
             return int64_t{_Mob_WComReadRegistry(&port, &baud, kFile, kLine)};
         },
         .callText = "Mob_WComReadRegistry( &pComPort, &pdwBaudrate )",
         .answerText = "Mob_WComReadRegistry( *pComPort=0(COM1), *pdwBaudrate=57600 ) = 0",
         .failedAnswer = "Mob_WComReadRegistry( *pComPort=3(COM4), *pdwBaudrate=9600 ) = 0xbffc19f7"},
        {.name = "_Mob_WComReadRegistryEx",
         .outside = "WComReadRegistryEx",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // These are the same sentinels plus card 4, which the failure trace prints as not
             // supported; success expects port 0, eCardStandard and 57600.
             uint8_t port = 3;
             uint32_t baud = 9600;
             int32_t card = 4;
             return int64_t{_Mob_WComReadRegistryEx(&port, &baud, &card, kFile, kLine)};
         },
         .callText = "Mob_WComReadRegistryEx( &ComPort, &eCardType, &Baudrate)",
         .answerText = "Mob_WComReadRegistryEx( *pComPort=0(COM1), *eCardType=0(eCardStandard), *pdwBaudrate=57600 ) = 0",
         .failedAnswer = "Mob_WComReadRegistryEx( *pComPort=3(COM4), *eCardType=4(not supported), *pdwBaudrate=9600 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetSupportedMobiles",
         .outside = "WGetSupportedMobiles",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // The descriptor is preset to "mine" and 3 before the call, and success expects the
             // trace to list eight model names.
             MobileTypeDescriptor record{"mine", 3};
             return int64_t{_Mob_WGetSupportedMobiles(&record, kFile, kLine)};
         },
         .callText = "Mob_WGetSupportedMobiles( &tMobileTypeDescriptor )",
         .answerText = "Mob_WGetSupportedMobiles( *tMobileTypeDescriptor=R73 W73 H73N J73 GR73 T75 F84PE_YBX F84PE_HIT ) = 0",
         .failedAnswer = "Mob_WGetSupportedMobiles( *tMobileTypeDescriptor= ) = 0xbffc19f7"},
    };
}

}  // namespace

// Hands the rows to the contract macro under the name LinkSetup.
HALVAR_CONTRACT_ROWS(LinkSetup, linkSetupRows());

}  // namespace halvar::test::contract
