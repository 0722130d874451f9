/* Deletion of the customer data of a phone before its maps are written: the phone's user
   data is invalidated and the phone is power-cycled back into service mode. */

#include "phone_steps.h"

#include <stdio.h>

#include "halvar.h"
#include "station_ui.h"
#include "station_util.h"

static const char* const kInstanceNames[] = {"enVoiceMemo", "enVoiceDialing", "enBrowserCache",
                                             "enFileSystem", "enTegic", "enAddressbook"};

/* Storage error numbers of the invalidation beyond the driver's named ones. */
enum { kEeWrongMobile = 11, kEeUnexpectedId = 12 };

/* Bounds of the power cycle: pings of the waits, calls of the switch retries, pauses. */
enum { kMaxPingsUntilSilent = 141, kMaxPingsUntilAnswer = 31, kMaxSwitchCalls = 11 };

static void setErrorText(const char* text) { snprintf(cErrMsg, sizeof cErrMsg, "%s", text); }

/* What a failed invalidation means, by the storage error number; NULL when the instance
   counts as done. */
static const char* invalidationFailureText(int32_t eeError) {
    switch (eeError) {
        case enEeVudChkErrorMobToPc: return "Transmission error !!";
        case enEeWriteNotPossible: return "Vu-bus is closed !!";
        case enEeInternal_NotSameId: return NULL;
        case kEeWrongMobile: return "Wrong mobile type or old sw!!";
        case kEeUnexpectedId: return "Mobile responded with unexpected ID !!";
        default: return "Unknown Error while deleting Customer Data !!";
    }
}

static int invalidateUserData(void) {
    for (int32_t instance = enVoiceMemo; instance <= enAddressbook; ++instance) {
        if (_Mob_WInvalidateUserDataInstance(sesMobile1, instance, KELVANE_CALLER) == 0) continue;
        const char* failure = invalidationFailureText(_Mob_GiveLastEeError(KELVANE_CALLER));
        if (failure == NULL) continue;
        MessagePopup(kInstanceNames[instance], failure);
        return 0;
    }
    return 1;
}

/* Pings until the phone answers (untilAnswering 1) or no longer answers (0), at most
   maxPings pings with pause seconds between two of them. */
static void waitForPing(int untilAnswering, int maxPings, double pause) {
    for (int ping = 1;; ++ping) {
        const int answers = _Mob_WPingMobileFast(sesMobile1, KELVANE_CALLER) == 0;
        if (answers == untilAnswering || ping == maxPings) return;
        Delay(pause);
    }
}

typedef int32_t (*PowerSwitch)(int32_t session, const char* callerFile, int32_t callerLine);

/* Calls the switch until it succeeds, at most kMaxSwitchCalls times; a last failure is let
   pass. */
static void switchWithRetries(PowerSwitch powerSwitch) {
    for (int call = 1;; ++call) {
        if (powerSwitch(sesMobile1, KELVANE_CALLER) == 0 || call == kMaxSwitchCalls) return;
        Delay(0.1);
    }
}

static int driverFailure(int32_t status) {
    _Mob_errorMessage(sesMobile1, status, cErrMsg);
    return 0;
}

/* Power-cycles the phone and brings it back into service mode, answering. */
static int restartInServiceMode(void) {
    const int32_t offStatus = _Mob_WMobileOff(sesMobile1, KELVANE_CALLER);
    if (offStatus != 0) return driverFailure(offStatus);
    waitForPing(0, kMaxPingsUntilSilent, 0.1);
    Delay(1.0);
    switchWithRetries(_Mob_WMobileOn);
    Delay(5.0);
    waitForPing(1, kMaxPingsUntilAnswer, 0.3);
    Delay(1.0);
    switchWithRetries(_Mob_WMobileOff);
    Delay(1.0);
    waitForPing(0, kMaxPingsUntilSilent, 0.25);

    int normalMode = 0;
    const int32_t serviceStatus = Kelvane_EnterServiceMode(&normalMode);
    if (serviceStatus != 0) return driverFailure(serviceStatus);
    if (normalMode) return 0;
    Delay(1.25);
    const int32_t pingStatus = _Mob_WPingMobile(sesMobile1, KELVANE_CALLER);
    if (pingStatus != 0) return driverFailure(pingStatus);
    return 1;
}

int del_f84_customer(void) {
    if (invalidateUserData() && restartInServiceMode()) return 1;
    iErrStatus = 0;
    setErrorText("Deleting CustomerData failed!!");
    return 0;
}

/* What the deletion does with a hardware project. */
typedef enum { kDeleteCustomerData, kNothingToDelete, kSwitchNotDefined } DeletionKind;

static int inRange(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

static DeletionKind deletionKind(int32_t id) {
    if (inRange(id, 65, 79) || inRange(id, 82, 85) || inRange(id, 128, 130) || id == 192)
        return kDeleteCustomerData;
    if (inRange(id, 21, 28) || id == 30 || id == 31 || id == 33 || id == 34 || id == 131 ||
        inRange(id, 258, 260))
        return kNothingToDelete;
    return kSwitchNotDefined;
}

int delete(void) {
    int32_t hwProject = 0;
    const int32_t status = Kelvane_IdentifyHwProject(&hwProject);
    if (status != 0) {
        iErrStatus = 0;
        return driverFailure(status);
    }
    switch (deletionKind(hwProject)) {
        case kDeleteCustomerData: return del_f84_customer();
        case kNothingToDelete: return 1;
        case kSwitchNotDefined: break;
    }
    iErrStatus = 0;
    MessagePopup("Error", "Mobile Type Switch not defined !!");
    return 0;
}
