// Service mode, power and mode switches, RCCP, test and manufacture modes.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_modes.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

using namespace halvar;

namespace {

// A service-mode start: the outside function takes the boot flag and the delay.
template <class Outside>
int32_t startServiceMode(const char* name, Outside outside, int32_t instrSession, int32_t eBootflag,
                         uint16_t wDelayTime, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), eBootflag=%d(%s), wDelayTime=%d ) Sess=%d", name,
                 op.handle(), op.com(), eBootflag, Get_cEBootDSP_m(eBootflag), wDelayTime, instrSession);
    op.run([&](int32_t handle) { return outside(handle, eBootflag, uint32_t{wDelayTime}); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WInitServiceMode(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitServiceMode", WInitServiceMode, instrSession, eBootflag, wDelayTime,
                            pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WRestartSMI(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                    const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WRestartSMI", WRestartSMI, instrSession, eBootflag, wDelayTime,
                            pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WInitTdmaServiceMode(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitTdmaServiceMode", WInitTdmaServiceMode, instrSession, eBootflag,
                            wDelayTime, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WInitServiceModeFast(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitServiceModeFast", WInitServiceModeFast, instrSession, eBootflag,
                            wDelayTime, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestServiceMode(int32_t instrSession, int32_t* peMode, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(peMode != nullptr);
    OP_CALL_LINE(op, "Mob_WTestServiceMode( Handle=%d(COM%d), &peMode, ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WTestServiceMode(handle, peMode); });
    OP_ANSWER_LINE(op, "Mob_WTestServiceMode( *peMode=%d(%s) ) = %#0x", valueAt(peMode),
                   Get_cEServiceMode_m(valueAt(peMode)), op.status());
    return op.status();
}

HALVAR_LINK_ONLY_OP(_Mob_WMobileOn, WMobileOn,
                    "Mob_WMobileOn( Handle=%d(COM%d)) Sess=%d", "Mob_WMobileOn() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WMobileOnTDMA, WMobileOnTDMA,
                    "Mob_WMobileOnTDMA( Handle=%d(COM%d)) Sess=%d", "Mob_WMobileOnTDMA() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WMobOn, WMobOn,
                    "Mob_WMobOn( Handle=%d(COM%d)) Sess=%d", "Mob_WMobOn() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WMobileOff, WMobileOff,
                    "Mob_WMobileOff( Handle=%d(COM%d) ) Sess=%d", "Mob_WMobileOff() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WKillMobile, WKillMobile,
                    "Mob_WKillMobile( Handle=%d(COM%d) ) Sess=%d", "Mob_WKillMobile() = %#0x")

extern "C" int32_t _Mob_WControlIgnition(int32_t instrSession, int32_t eIgnition, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WControlIgnition( Handle=%d(COM%d), eIgnition=%d (%s), ) Sess=%d",
                 op.handle(), op.com(), eIgnition, Get_cEIgnition(eIgnition), instrSession);
    op.run([&](int32_t handle) { return WControlIgnition(handle, eIgnition); });
    OP_ANSWER_LINE(op, "Mob_WControlIgnition(  ) = %#0x", op.status());
    return op.status();
}

HALVAR_LINK_ONLY_OP(_Mob_WSwitchSMI, WSwitchSMI,
                    "Mob_WSwitchSMI( Handle=%d(COM%d) ) Sess=%d", "Mob_WSwitchSMI() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WSwitchFromSMIToNormalMode, WSwitchFromSMIToNormalMode,
                    "Mob_WSwitchFromSMIToNormalMode( Handle=%d(COM%d) ) Sess=%d",
                    "Mob_WSwitchFromSMIToNormalMode() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WSwitchFromSMIToGsmMode, WSwitchFromSMIToGsmMode,
                    "Mob_WSwitchFromSMIToGsmMode( Handle=%d(COM%d) ) Sess=%d",
                    "Mob_WSwitchFromSMIToGsmMode() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WSwitchFromSMIToTdmaMode, WSwitchFromSMIToTdmaMode,
                    "Mob_WSwitchFromSMIToTdmaMode( Handle=%d(COM%d) ) Sess=%d",
                    "Mob_WSwitchFromSMIToTdmaMode() = %#0x")

HALVAR_LINK_ONLY_OP(_Mob_WTestRCCPMode, WTestRCCPMode,
                    "Mob_WTestRCCPMode( Handle=%d(COM%d) ) Sess=%d", "Mob_WTestRCCPMode() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WSetRCCPMode, WSetRccpMode,
                    "Mob_WSetRCCPMode( Handle=%d(COM%d) ) Sess=%d", "Mob_WSetRCCPMode() = %#0x")
HALVAR_LINK_ONLY_OP(_Mob_WEnableTestMode, WEnableTestMode,
                    "Mob_WEnableTestMode( Handle=%d(COM%d) ) Sess=%d",
                    "Mob_WEnableTestMode() = %#0x")

extern "C" int32_t _Mob_WSetManufactureMode(int32_t instrSession, int32_t bMode, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSetManufactureMode( Handle=%d(COM%d), bMode=%d ) Sess=%d", op.handle(),
                 op.com(), bMode, instrSession);
    op.run([&](int32_t handle) { return WSetManufactureMode(handle, bMode); });
    OP_ANSWER_LINE(op, "Mob_WSetManufactureMode() = %#0x", op.status());
    return op.status();
}
