// Service mode, power and mode switches, RCCP, test and manufacture modes of the simulated
// phone.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "kestrun.h"
#include "kestrun_control.h"
#include "core/reach.hpp"
#include "core/power.hpp"

namespace kestrun {
namespace {


// Only 0 and 1 are boot flags. Flag 0 leaves the phone with dspBooted set, and flag 1 leaves it
// cleared.
bool isBootFlag(int32_t flag) { return flag == 0 || flag == 1; }

// Starts the service mode: from off, or again in the service family. A phone in normal or
// RCCP mode does not take it; it has to be switched off first.
int32_t startServiceMode(CallSite& site, int32_t handle, int32_t bootFlag) {
    Link* link = openLink(site, handle);
    if (link == nullptr) return kFalse;
    if (!isBootFlag(bootFlag)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    Phone& p = model();
    // A switched-on phone must answer and already be in the service family. A switched-off phone
    // only needs the link to run at the phone's current speed, which switchOff resets to
    // kPowerOnBaudrate.
    if (p.mode.isOn()) {
        if (!phoneAnswers(*link)) return site.fail(KESTRUN_ERR_NO_ANSWER, kFalse);
        if (!p.mode.inServiceFamily()) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    } else if (link->baudrate != p.links.phoneBaudrate) {
        return site.fail(KESTRUN_ERR_NO_ANSWER, kFalse);
    }
    // Entering service mode resets readyAt to now, so the phone answers at once even if it was
    // still booting.
    enterServiceMode(p, bootFlag == 0);
    return kTrue;
}

// switchOn leaves a phone that is already on unchanged, so repeated calls succeed without
// restarting the boot time.
int32_t powerOn(CallSite& site, int32_t handle) {
    if (openLink(site, handle) == nullptr) return kFalse;
    switchOn(model());
    return kTrue;
}

// No answer is needed: any open link can switch the phone off.
int32_t powerOff(CallSite& site, int32_t handle) {
    if (openLink(site, handle) == nullptr) return kFalse;
    switchOff(model());
    return kTrue;
}

// Leaves the service family for normal operation (GSM or TDMA alike).
int32_t leaveServiceMode(CallSite& site, int32_t handle) {
    if (answeringLink(site, handle) == nullptr) return kFalse;
    Phone& p = model();
    if (!p.mode.inServiceFamily()) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    // Manufacture mode is cleared together with the mode.
    p.mode.mode = Mode::Normal;
    p.mode.manufactureMode = 0;
    return kTrue;
}

}  // namespace
}  // namespace kestrun

using namespace kestrun;

// The three service-mode starts behave alike, and delayTime goes only to KESTRUN_ENTER.
extern "C" int32_t WInitServiceMode(int32_t handle, int32_t bootFlag, uint32_t delayTime) {
    KESTRUN_ENTER(site, kFalse, handle, bootFlag, delayTime);
    return startServiceMode(site, handle, bootFlag);
}

extern "C" int32_t WInitTdmaServiceMode(int32_t handle, int32_t bootFlag, uint32_t delayTime) {
    KESTRUN_ENTER(site, kFalse, handle, bootFlag, delayTime);
    return startServiceMode(site, handle, bootFlag);
}

extern "C" int32_t WInitServiceModeFast(int32_t handle, int32_t bootFlag, uint32_t delayTime) {
    KESTRUN_ENTER(site, kFalse, handle, bootFlag, delayTime);
    return startServiceMode(site, handle, bootFlag);
}

// Unlike the start calls, a restart needs an answering phone already in the service family, so it
// cannot start a phone that is off.
extern "C" int32_t WRestartSMI(int32_t handle, int32_t bootFlag, uint32_t delayTime) {
    KESTRUN_ENTER(site, kFalse, handle, bootFlag, delayTime);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (!isBootFlag(bootFlag)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    Phone& p = model();
    if (!p.mode.inServiceFamily()) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    enterServiceMode(p, bootFlag == 0);
    return kTrue;
}

extern "C" int32_t WTestServiceMode(int32_t handle, int32_t* mode) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (mode == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    *mode = model().mode.mode == Mode::Normal ? 1 : 0;  // NormalMode : ServiceMode
    return kTrue;
}

// The three power-on names share powerOn and need only an open link.
extern "C" int32_t WMobileOn(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return powerOn(site, handle);
}

extern "C" int32_t WMobileOnTDMA(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return powerOn(site, handle);
}

extern "C" int32_t WMobOn(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return powerOn(site, handle);
}

// WMobileOff and WKillMobile switch the phone off in the same way.
extern "C" int32_t WMobileOff(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return powerOff(site, handle);
}

extern "C" int32_t WKillMobile(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return powerOff(site, handle);
}

// Only 0 and 1 are taken. Value 0 switches a switched-off phone on, while 1 is only stored and
// leaves the power as it is.
extern "C" int32_t WControlIgnition(int32_t handle, int32_t ignition) {
    KESTRUN_ENTER(site, kFalse, handle, ignition);
    if (openLink(site, handle) == nullptr) return kFalse;
    if (ignition != 0 && ignition != 1) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    Phone& p = model();
    p.mode.ignition = ignition;
    if (ignition == 0) switchOn(p);
    return kTrue;
}

// RCCP is refused. Normal moves to Service, and any other answering mode stays as it is while the
// call still succeeds.
extern "C" int32_t WSwitchSMI(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    Phone& p = model();
    if (p.mode.mode == Mode::Rccp) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    if (p.mode.mode == Mode::Normal) p.mode.mode = Mode::Service;
    return kTrue;
}

// The three exits share leaveServiceMode, and all of them end in Normal.
extern "C" int32_t WSwitchFromSMIToNormalMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return leaveServiceMode(site, handle);
}

extern "C" int32_t WSwitchFromSMIToGsmMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return leaveServiceMode(site, handle);
}

extern "C" int32_t WSwitchFromSMIToTdmaMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return leaveServiceMode(site, handle);
}

// Only checks the mode; nothing changes.
extern "C" int32_t WTestRCCPMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (model().mode.mode != Mode::Rccp) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    return kTrue;
}

extern "C" int32_t WSetRccpMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Any answering phone enters RCCP, whatever its current mode.
    if (answeringLink(site, handle) == nullptr) return kFalse;
    model().mode.mode = Mode::Rccp;
    return kTrue;
}

extern "C" int32_t WEnableTestMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    Phone& p = model();
    // Test can be entered only from Service. Asking again while in Test succeeds without any
    // change.
    if (p.mode.mode != Mode::Service && p.mode.mode != Mode::Test) {
        return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    }
    p.mode.mode = Mode::Test;
    return kTrue;
}

extern "C" int32_t WSetManufactureMode(int32_t handle, int32_t mode) {
    KESTRUN_ENTER(site, kFalse, handle, mode);
    if (answeringLink(site, handle) == nullptr) return kFalse;
    if (mode != 0 && mode != 1) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    Phone& p = model();
    if (!p.mode.inServiceFamily()) return site.fail(KESTRUN_ERR_WRONG_MODE, kFalse);
    // 1 selects Manufacture and 0 returns to Service. manufactureMode mirrors the flag, so 1 goes
    // with Mode::Manufacture.
    p.mode.mode = mode == 1 ? Mode::Manufacture : Mode::Service;
    p.mode.manufactureMode = mode;
    return kTrue;
}
