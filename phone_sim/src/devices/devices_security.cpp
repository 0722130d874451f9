// Service-security handshake of the simulated phone. The phone's strings stay in its state:
// no error text or other output ever holds a character of a string it was sent.

#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_devices.h"

#include <algorithm>

using namespace kestrun;

namespace {

constexpr int32_t kFactoryServiceMode = 0;
constexpr int32_t kDelayNotSupported = 0;
constexpr int32_t kDelayLinkError = -1;
constexpr int32_t kDelayRefused = -2;

enum BootPinResult : int32_t { SettingDone = 0, AccessFailure = 3 };
enum FreezeResult : int32_t { FreezeDone = 0, AccessDenied = 3, ImeiNotValid = 4 };

// Compares the sent string with the phone's own in a time that does not depend on where they
// differ. A phone without a string of its own accepts none.
bool matches(const uint8_t* sent, const std::vector<uint8_t>& expected) {
    // A length other than KESTRUN_SECURITY_STRING_SIZE fails at once; sent must point to at least
    // that many bytes.
    if (expected.size() != KESTRUN_SECURITY_STRING_SIZE) return false;
    uint8_t difference = 0;
    // Every byte is folded in as the OR of its XOR, with no early exit. If only the last byte
    // differs, difference turns nonzero only in the last pass, but every pass still runs.
    for (size_t i = 0; i < KESTRUN_SECURITY_STRING_SIZE; ++i) {
        difference = static_cast<uint8_t>(difference | (sent[i] ^ expected[i]));
    }
    return difference == 0;
}

bool accessGranted(const SecurityState& security) {
    // Factory service mode (mode 0) grants access whether or not the open string was sent.
    return security.mode == kFactoryServiceMode || security.accessOpen;
}

// Needs exactly KESTRUN_IMEI_SIZE ASCII digit characters; a digit value such as 7, rather than
// '7', fails.
bool isImei(const uint8_t* imei) {
    return std::all_of(imei, imei + KESTRUN_IMEI_SIZE,
                       [](uint8_t c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int32_t WTestVUDSecurityMode(int32_t handle, int32_t* eMode) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, eMode)) return site.fail(error, kFalse);
    *eMode = model().devices.security.mode;
    return kTrue;
}

extern "C" int32_t WSendOpenSecurityString(int32_t handle, const uint8_t* bSecurityString) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, bSecurityString)) return site.fail(error, kFalse);
    SecurityState& security = model().devices.security;
    // A mismatch leaves accessOpen as it was and records only the fixed text, never the sent
    // bytes.
    if (!matches(bSecurityString, security.openString)) {
        return site.fail(KESTRUN_ERR_ACCESS_DENIED, "Security string refused", kFalse);
    }
    security.accessOpen = true;
    return kTrue;
}

extern "C" int32_t WSendCloseSecurityString(int32_t handle, const uint8_t* bSecurityString) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, bSecurityString)) return site.fail(error, kFalse);
    SecurityState& security = model().devices.security;
    if (!matches(bSecurityString, security.closeString)) {
        return site.fail(KESTRUN_ERR_ACCESS_DENIED, "Security string refused", kFalse);
    }
    // Clearing accessOpen does not end access in factory service mode, because accessGranted also
    // accepts mode 0.
    security.accessOpen = false;
    return kTrue;
}

extern "C" int32_t WSendTriggerAndWaitForAck(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Only the handle and its reachability are checked; no state changes.
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    return kTrue;
}

extern "C" int32_t WRequestBootPINSetting(int32_t handle, int32_t* pResult,
                                          uint8_t* pbBootEnablePIN) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pResult, pbBootEnablePIN)) {
        return site.fail(error, kFalse);
    }
    SecurityState& security = model().devices.security;
    // Lack of access is answered in *pResult, not as a failed call, so the return stays kTrue.
    if (!accessGranted(security)) {
        *pResult = AccessFailure;
        return kTrue;
    }
    // Any nonzero byte enables the boot PIN, which is stored as 1.
    security.bootPinEnabled = *pbBootEnablePIN != 0 ? 1 : 0;
    *pResult = SettingDone;
    return kTrue;
}

extern "C" int32_t WFreezeSecurityData(int32_t handle, uint8_t* pIMEI, int32_t* pFreezeResult) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pIMEI, pFreezeResult)) {
        return site.fail(error, kFalse);
    }
    SecurityState& security = model().devices.security;
    // Access is checked before the IMEI, so a caller without access gets AccessDenied even with a
    // bad IMEI. Each successful call overwrites the frozen IMEI.
    if (!accessGranted(security)) {
        *pFreezeResult = AccessDenied;
    } else if (!isImei(pIMEI)) {
        *pFreezeResult = ImeiNotValid;
    } else {
        std::copy_n(pIMEI, KESTRUN_IMEI_SIZE, security.frozenImei.begin());
        security.frozen = true;
        *pFreezeResult = FreezeDone;
    }
    return kTrue;
}

extern "C" int32_t WSendOpenSecurityStringwithDelayValue(int32_t handle,
                                                         const uint8_t* bSecurityBuffer) {
    // Returns a count of seconds or a code, not kTrue or kFalse: -1 when the link or argument
    // check fails, 0 when delay is not supported, and -2 for a refused string.
    KESTRUN_ENTER(site, kDelayLinkError, handle);
    if (const uint32_t error = checkCall(handle, bSecurityBuffer)) {
        return site.fail(error, kDelayLinkError);
    }
    SecurityState& security = model().devices.security;
    // Without delay support the string is not compared and access is left unchanged.
    if (!security.delaySupported) return kDelayNotSupported;
    if (!matches(bSecurityBuffer, security.openString)) {
        // The error is recorded, but the call returns its own code -2 instead of fail's value.
        site.fail(KESTRUN_ERR_ACCESS_DENIED, "Security string refused", kFalse);
        return kDelayRefused;
    }
    security.accessOpen = true;
    return security.delaySeconds;
}
