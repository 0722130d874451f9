// Contract rows of service mode, power and mode switches, RCCP, test and manufacture modes:
// each starts from the mode it needs and leaves the phone in the mode it switches to.

#include "contract/operation_contract.hpp"
#include "halvar_modes.h"
#include "kestrun_model.hpp"

namespace halvar::test::contract {
namespace {

using kestrun::Mode;

// The phone booted in the mode.
std::function<void()> startIn(Mode mode) {
    // Replaces the whole mode state with its defaults before setting the mode, so nothing from an
    // earlier row carries over into this one.
    return [mode] {
        kestrun::phone().mode = kestrun::ModeState{};
        kestrun::phone().mode.mode = mode;
    };
}

// Checked after the call: the simulated phone must have switched to this mode, or stayed in it
// when the row also starts there.
std::function<void()> endsIn(Mode mode) {
    return [mode] { EXPECT_EQ(kestrun::phone().mode.mode, mode); };
}

// An operation that hands on the link handle alone and answers with its status.
OpRow switchRow(const std::string& name, const std::string& outside, Mode from,
                int32_t (*operation)(int32_t, const char*, int32_t), Mode to,
                const std::string& callBlank = " ") {
    // Traced name without the leading underscore, so "_Mob_WMobileOff" becomes "Mob_WMobileOff".
    const std::string shown = name.substr(1);
    // callBlank sets the space before the closing bracket. The default gives "( Handle=1(COM1) )
    // Sess=1", while the mobile-on rows pass "" for "( Handle=1(COM1)) Sess=1". outside is passed
    // in separately because it is not always the name without its prefix: WSetRCCPMode reaches
    // WSetRccpMode.
    return {.name = name,
            .outside = outside,
            .prepare = startIn(from),
            .call = [operation](int32_t s) { return int64_t{operation(s, kFile, kLine)}; },
            .callText = shown + "( Handle=1(COM1)" + callBlank + ") Sess=1",
            .answerText = shown + "() = 0",
            .verify = endsIn(to)};
}

// Each row starts in the mode its operation needs. The inits start Off, WRestartSMI starts in
// Test, and the switches start in Normal or Service. Rows that start and end in the same mode,
// such as WInitServiceModeFast and WTestRCCPMode, check that the mode is kept.
std::vector<OpRow> modeRows() {
    // The boot flags and delays passed reappear in the call texts, with BootDSP traced as 0,
    // DoNotBootDSP as 1 and delays ranging from 0 to 65535.
    return {
        {.name = "_Mob_WInitServiceMode",
         .outside = "WInitServiceMode",
         .prepare = startIn(Mode::Off),
         .call = [](int32_t s) { return int64_t{_Mob_WInitServiceMode(s, DoNotBootDSP, 0, kFile, kLine)}; },
         .callText = "Mob_WInitServiceMode( Handle=1(COM1), eBootflag=1(DoNotBootDSP), wDelayTime=0 ) Sess=1",
         .answerText = "Mob_WInitServiceMode() = 0",
         .verify = endsIn(Mode::Service)},
        {.name = "_Mob_WRestartSMI",
         .outside = "WRestartSMI",
         .prepare = startIn(Mode::Test),
         .call = [](int32_t s) { return int64_t{_Mob_WRestartSMI(s, BootDSP, 300, kFile, kLine)}; },
         .callText = "Mob_WRestartSMI( Handle=1(COM1), eBootflag=0(BootDSP), wDelayTime=300 ) Sess=1",
         .answerText = "Mob_WRestartSMI() = 0",
         .verify = endsIn(Mode::Service)},
        {.name = "_Mob_WInitTdmaServiceMode",
         .outside = "WInitTdmaServiceMode",
         .prepare = startIn(Mode::Off),
         .call = [](int32_t s) { return int64_t{_Mob_WInitTdmaServiceMode(s, BootDSP, 65535, kFile, kLine)}; },
         .callText = "Mob_WInitTdmaServiceMode( Handle=1(COM1), eBootflag=0(BootDSP), wDelayTime=65535 ) Sess=1",
         .answerText = "Mob_WInitTdmaServiceMode() = 0",
         .verify = endsIn(Mode::Service)},
        {.name = "_Mob_WInitServiceModeFast",
         .outside = "WInitServiceModeFast",
         .prepare = startIn(Mode::Service),
         .call = [](int32_t s) { return int64_t{_Mob_WInitServiceModeFast(s, DoNotBootDSP, 1, kFile, kLine)}; },
         .callText = "Mob_WInitServiceModeFast( Handle=1(COM1), eBootflag=1(DoNotBootDSP), wDelayTime=1 ) Sess=1",
         .answerText = "Mob_WInitServiceModeFast() = 0",
         .verify = endsIn(Mode::Service)},
        {.name = "_Mob_WTestServiceMode",
         .outside = "WTestServiceMode",
         .prepare = startIn(Mode::Service),
         .call = [](int32_t s) {
             // 1 is a sentinel that the failure text expects unchanged, as 1(NormalMode). Success
             // expects 0(ServiceMode), the mode the prepare step started in.
             int32_t mode = 1;
             return int64_t{_Mob_WTestServiceMode(s, &mode, kFile, kLine)};
         },
         .callText = "Mob_WTestServiceMode( Handle=1(COM1), &peMode, ) Sess=1",
         .answerText = "Mob_WTestServiceMode( *peMode=0(ServiceMode) ) = 0",
         .failedAnswer = "Mob_WTestServiceMode( *peMode=1(NormalMode) ) = 0xbffc19f7"},
        switchRow("_Mob_WMobileOn", "WMobileOn", Mode::Off, _Mob_WMobileOn, Mode::Normal, ""),
        switchRow("_Mob_WMobileOnTDMA", "WMobileOnTDMA", Mode::Off, _Mob_WMobileOnTDMA, Mode::Normal, ""),
        switchRow("_Mob_WMobOn", "WMobOn", Mode::Off, _Mob_WMobOn, Mode::Normal, ""),
        switchRow("_Mob_WMobileOff", "WMobileOff", Mode::Service, _Mob_WMobileOff, Mode::Off),
        switchRow("_Mob_WKillMobile", "WKillMobile", Mode::Normal, _Mob_WKillMobile, Mode::Off),
        {.name = "_Mob_WControlIgnition",
         .outside = "WControlIgnition",
         .prepare = startIn(Mode::Off),
         .call = [](int32_t s) { return int64_t{_Mob_WControlIgnition(s, IgnitionHigh, kFile, kLine)}; },
         .callText = "Mob_WControlIgnition( Handle=1(COM1), eIgnition=0 (IgnitionHigh), ) Sess=1",
         .answerText = "Mob_WControlIgnition(  ) = 0",
         .verify = endsIn(Mode::Normal)},
        switchRow("_Mob_WSwitchSMI", "WSwitchSMI", Mode::Normal, _Mob_WSwitchSMI, Mode::Service),
        switchRow("_Mob_WSwitchFromSMIToNormalMode", "WSwitchFromSMIToNormalMode", Mode::Service,
                  _Mob_WSwitchFromSMIToNormalMode, Mode::Normal),
        switchRow("_Mob_WSwitchFromSMIToGsmMode", "WSwitchFromSMIToGsmMode", Mode::Service,
                  _Mob_WSwitchFromSMIToGsmMode, Mode::Normal),
        switchRow("_Mob_WSwitchFromSMIToTdmaMode", "WSwitchFromSMIToTdmaMode", Mode::Service,
                  _Mob_WSwitchFromSMIToTdmaMode, Mode::Normal),
        switchRow("_Mob_WSetRCCPMode", "WSetRccpMode", Mode::Service, _Mob_WSetRCCPMode, Mode::Rccp),
        switchRow("_Mob_WTestRCCPMode", "WTestRCCPMode", Mode::Rccp, _Mob_WTestRCCPMode, Mode::Rccp),
        switchRow("_Mob_WEnableTestMode", "WEnableTestMode", Mode::Service, _Mob_WEnableTestMode, Mode::Test),
        {.name = "_Mob_WSetManufactureMode",
         .outside = "WSetManufactureMode",
         .prepare = startIn(Mode::Service),
         .call = [](int32_t s) { return int64_t{_Mob_WSetManufactureMode(s, 1, kFile, kLine)}; },
         .callText = "Mob_WSetManufactureMode( Handle=1(COM1), bMode=1 ) Sess=1",
         .answerText = "Mob_WSetManufactureMode() = 0",
         .verify = endsIn(Mode::Manufacture)},
    };
}

}  // namespace

// Hands the rows to the contract macro under the name Modes.
HALVAR_CONTRACT_ROWS(Modes, modeRows());

}  // namespace halvar::test::contract
