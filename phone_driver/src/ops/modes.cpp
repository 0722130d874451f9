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
    // Shared body of the four service-mode starts. Only the name and the outside function differ
    // between them; the boot flag is traced together with its text.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), eBootflag=%d(%s), wDelayTime=%d ) Sess=%d", name,
                 op.handle(), op.com(), eBootflag, Get_cEBootDSP_m(eBootflag), wDelayTime, instrSession);
    // op.run hands the outside function the link handle found for instrSession. The 16-bit delay
    // is widened by brace initialisation, so it cannot narrow: a wDelayTime of 65535 arrives as
    // 65535.
    op.run([&](int32_t handle) { return outside(handle, eBootflag, uint32_t{wDelayTime}); });
    // The answer line repeats the name with the status in hex, for example "Mob_WRestartSMI() =
    // 0".
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

}  // namespace

// Passes the boot flag and delay to WInitServiceMode unchanged, through startServiceMode.
extern "C" int32_t _Mob_WInitServiceMode(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitServiceMode", WInitServiceMode, instrSession, eBootflag, wDelayTime,
                            pszCallerFile, iCallerLine);
}

// Same body as the other starts, with WRestartSMI as the outside function.
extern "C" int32_t _Mob_WRestartSMI(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                    const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WRestartSMI", WRestartSMI, instrSession, eBootflag, wDelayTime,
                            pszCallerFile, iCallerLine);
}

// Same body, TDMA variant: WInitTdmaServiceMode gets the same boot flag and delay.
extern "C" int32_t _Mob_WInitTdmaServiceMode(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitTdmaServiceMode", WInitTdmaServiceMode, instrSession, eBootflag,
                            wDelayTime, pszCallerFile, iCallerLine);
}

// Same body, with WInitServiceModeFast as the outside function.
extern "C" int32_t _Mob_WInitServiceModeFast(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return startServiceMode("Mob_WInitServiceModeFast", WInitServiceModeFast, instrSession, eBootflag,
                            wDelayTime, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestServiceMode(int32_t instrSession, int32_t* peMode, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The non-null rule is registered with op before the call line and the run, since the outside
    // function writes the mode through peMode.
    op.require(peMode != nullptr);
    OP_CALL_LINE(op, "Mob_WTestServiceMode( Handle=%d(COM%d), &peMode, ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // WTestServiceMode writes the current mode into *peMode, and the answer line shows it as a
    // number and as text.
    op.run([&](int32_t handle) { return WTestServiceMode(handle, peMode); });
    OP_ANSWER_LINE(op, "Mob_WTestServiceMode( *peMode=%d(%s) ) = %#0x", valueAt(peMode),
                   Get_cEServiceMode_m(valueAt(peMode)), op.status());
    return op.status();
}

// TightCall leaves out the blank before the call line's closing bracket, for example
// "Mob_WMobileOn( Handle=3(COM1)) Sess=5". The answer line keeps the standard form.
extern "C" int32_t _Mob_WMobileOn(int32_t instrSession, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WMobileOn", WMobileOn, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::TightCall);
}

// Same tight call line as Mob_WMobileOn.
extern "C" int32_t _Mob_WMobileOnTDMA(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WMobileOnTDMA", WMobileOnTDMA, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::TightCall);
}

// Tight call line as well, like the two mobile-on operations above.
extern "C" int32_t _Mob_WMobOn(int32_t instrSession, const char* pszCallerFile,
                               int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WMobOn", WMobOn, instrSession, pszCallerFile, iCallerLine,
                             LinkOnlyLines::TightCall);
}

// Default lines and SessionRule::LookedUp, so session 0 is not refused before the lookup.
extern "C" int32_t _Mob_WMobileOff(int32_t instrSession, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WMobileOff", WMobileOff, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WKillMobile(int32_t instrSession, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WKillMobile", WKillMobile, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WControlIgnition(int32_t instrSession, int32_t eIgnition, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    // The ignition value is passed on unchanged and traced with its text from Get_cEIgnition.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WControlIgnition( Handle=%d(COM%d), eIgnition=%d (%s), ) Sess=%d",
                 op.handle(), op.com(), eIgnition, Get_cEIgnition(eIgnition), instrSession);
    // The answer line below has two blanks between its brackets, unlike the link-only form.
    op.run([&](int32_t handle) { return WControlIgnition(handle, eIgnition); });
    OP_ANSWER_LINE(op, "Mob_WControlIgnition(  ) = %#0x", op.status());
    return op.status();
}

// Standard link-only operation: the handle alone, with both lines in their default form.
extern "C" int32_t _Mob_WSwitchSMI(int32_t instrSession, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSwitchSMI", WSwitchSMI, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSwitchFromSMIToNormalMode(int32_t instrSession, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSwitchFromSMIToNormalMode", WSwitchFromSMIToNormalMode,
                             instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSwitchFromSMIToGsmMode(int32_t instrSession, const char* pszCallerFile,
                                                int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSwitchFromSMIToGsmMode", WSwitchFromSMIToGsmMode, instrSession,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSwitchFromSMIToTdmaMode(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSwitchFromSMIToTdmaMode", WSwitchFromSMIToTdmaMode, instrSession,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTestRCCPMode(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WTestRCCPMode", WTestRCCPMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSetRCCPMode(int32_t instrSession, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    // The outside function's name is spelled WSetRccpMode, unlike the operation's own name.
    return linkOnlyOperation("Mob_WSetRCCPMode", WSetRccpMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WEnableTestMode(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WEnableTestMode", WEnableTestMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSetManufactureMode(int32_t instrSession, int32_t bMode, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    // bMode is traced as %d under the name "bMode" and handed on with its own type.
    return oneValueOperation("Mob_WSetManufactureMode", "bMode", WSetManufactureMode, instrSession,
                             bMode, pszCallerFile, iCallerLine);
}
