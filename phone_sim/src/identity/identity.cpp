// What the simulated phone reports about itself: hardware, software, numbers.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/tables.hpp"
#include "core/text.hpp"
#include "kestrun.h"
#include "kestrun_control.h"
#include "core/reach.hpp"

#include <algorithm>
#include <cstring>

namespace kestrun {
namespace {

constexpr uint8_t kCustomerImeiDone = 0;
constexpr uint8_t kCustomerImeiNotValid = 2;
constexpr uint8_t kLastCustomerImeiMode = 6;

// The identity of an answering phone, or null after recording why there is none. An output
// that is null is refused.
template <class... Out>
const IdentityState* identityFor(CallSite& site, int32_t handle, const Out*... outputs) {
    // answeringLink records its own error when the phone is not reachable, so a bad handle is
    // reported before any null output.
    if (answeringLink(site, handle) == nullptr) return nullptr;
    // Folds over all outputs: a single null among them refuses the call with
    // KESTRUN_ERR_NULL_POINTER.
    if ((... || !outputs)) {
        site.fail(KESTRUN_ERR_NULL_POINTER, 0);
        return nullptr;
    }
    return &model().identity;
}

// Copies a text of the identity into a caller's text buffer.
int32_t giveText(CallSite& site, int32_t handle, char* out, const std::string IdentityState::*text) {
    // text points to a std::string member of IdentityState, so one helper serves the IMEI, IMSI,
    // serial number, SIM card id and version texts.
    const IdentityState* id = identityFor(site, handle, out);
    if (id == nullptr) return kFalse;
    copyOut(out, id->*text);
    return kTrue;
}

// Copies text into a fixed field, cut to the field and always terminated.
template <size_t N>
void copyField(char (&field)[N], const std::string& text) {
    // With N of 16, a 20-character text copies 15 bytes and zeroes 1, and a 5-character text
    // copies 5 and zeroes the other 11, so no old bytes remain.
    const size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, N - n);
}

int32_t giveMobileInfo(CallSite& site, int32_t handle, KestrunMobileInfo* info) {
    const IdentityState* id = identityFor(site, handle, info);
    if (id == nullptr) return kFalse;
    info->bMobileSWVersion = id->mobileSWVersion;
    copyField(info->szLanguageGroup, id->languageGroup);
    copyField(info->szProductName, id->productName);
    return kTrue;
}

// Each lambda hands the table a reference to one identity field of the given Phone.
const PhoneTable cpuIdTable("CpuId", [](Phone& p) -> auto& { return p.identity.cpuId; }, 0, 0xFF, 255);
const PhoneTable flashIdsTable("FlashIds", [](Phone& p) -> auto& { return p.identity.flashIds; }, 0, 0xFFFF);

}  // namespace
}  // namespace kestrun

using namespace kestrun;

extern "C" int32_t WGetHardwareIdentification(int32_t handle, int32_t* hwProject) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, hwProject);
    if (id == nullptr) return kFalse;
    *hwProject = id->hwProject;
    return kTrue;
}

extern "C" int32_t WGetHardwareInfo(int32_t handle, int32_t kind, uint8_t* result) {
    KESTRUN_ENTER(site, kFalse, handle, kind);
    const IdentityState* id = identityFor(site, handle, result);
    if (id == nullptr) return kFalse;
    // Kind 0 is refused, as is any kind at or past hwInfo's size. The profile fills kinds from 1
    // on and leaves index 0 unused.
    if (kind < 1 || kind >= static_cast<int32_t>(id->hwInfo.size())) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    *result = id->hwInfo[static_cast<size_t>(kind)];
    return kTrue;
}

extern "C" int32_t WGetHardwareData(int32_t handle, int32_t kind, uint8_t* length, uint8_t* data) {
    KESTRUN_ENTER(site, kFalse, handle, kind);
    const IdentityState* id = identityFor(site, handle, length, data);
    if (id == nullptr) return kFalse;
    if (kind != 1) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);  // HWD_CpuId only
    // The cap keeps count within what the one-byte length can hold; the profile already limits
    // CpuId to 255 bytes, so data must hold up to 255 bytes.
    const size_t count = std::min<size_t>(id->cpuId.size(), 255);
    std::memcpy(data, id->cpuId.data(), count);
    *length = static_cast<uint8_t>(count);
    return kTrue;
}

extern "C" int32_t WGetPciVersion(int32_t handle, int32_t kind, char* text) {
    KESTRUN_ENTER(site, kFalse, handle, kind);
    const IdentityState* id = identityFor(site, handle, text);
    if (id == nullptr) return kFalse;
    // Follows the same range rule as hardware info: the profile never fills pciVersions index 0,
    // and this call refuses it.
    if (kind < 1 || kind >= static_cast<int32_t>(id->pciVersions.size())) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    copyOut(text, id->pciVersions[static_cast<size_t>(kind)]);
    return kTrue;
}

extern "C" int32_t WGetMobileInformation(int32_t handle, KestrunMobileInfo* info) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveMobileInfo(site, handle, info);
}

// Gives exactly what WGetMobileInformation gives, from the same fields.
extern "C" int32_t WGetH73NMobileInformation(int32_t handle, KestrunMobileInfo* info) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveMobileInfo(site, handle, info);
}

extern "C" int32_t WReadSWVersion(int32_t handle, char* version) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, version, &IdentityState::swVersion);
}

// Gives the same swVersion text as WReadSWVersion.
extern "C" int32_t WReadH73NSWVersion(int32_t handle, char* version) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, version, &IdentityState::swVersion);
}

extern "C" int32_t WGetZelmVersion(int32_t handle, int32_t* zelmVersion) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, zelmVersion);
    if (id == nullptr) return kFalse;
    *zelmVersion = id->zelmVersion;
    return kTrue;
}

extern "C" int32_t WReadIntSWVersionLabel(int32_t handle, char* label) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, label, &IdentityState::intSWVersionLabel);
}

extern "C" int32_t WReadFlashIDs(int32_t handle, KestrunFlashIds* flashIds) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, flashIds);
    if (id == nullptr) return kFalse;
    *flashIds = KestrunFlashIds{id->flashIds[0], id->flashIds[1], id->flashIds[2], id->flashIds[3]};
    return kTrue;
}

extern "C" int32_t WReadIMEI(int32_t handle, char* imei) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, imei, &IdentityState::imei);
}

extern "C" int32_t WReadSerialNumber(int32_t handle, char* serialNumber) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, serialNumber, &IdentityState::serialNumber);
}

extern "C" int32_t WReadCustomerIMEI(int32_t handle, uint8_t* customerImei) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, customerImei);
    if (id == nullptr) return kFalse;
    // Copies the stored bytes as they are. The profile stores each digit as its value 0 to 9, not
    // as a character.
    std::memcpy(customerImei, id->customerImei.data(), id->customerImei.size());
    return kTrue;
}

extern "C" int32_t WSetCustomerIMEIMode(int32_t handle, uint8_t* mode) {
    KESTRUN_ENTER(site, kFalse, handle);
    // mode is both input and output: the requested mode goes in, and a result code comes back.
    if (identityFor(site, handle, mode) == nullptr) return kFalse;
    // The input is logged here, before the result code overwrites it.
    logInput(*mode);
    // A mode above 6 is answered with 2 and kTrue and leaves the stored mode unchanged. For
    // example, 7 in gives 2 out, while 4 in is stored and gives 0 out.
    if (*mode > kLastCustomerImeiMode) {
        *mode = kCustomerImeiNotValid;
        return kTrue;
    }
    // identityFor returns a const view, so the write goes through model() directly.
    model().identity.customerImeiMode = *mode;
    *mode = kCustomerImeiDone;
    return kTrue;
}

extern "C" int32_t WGetCustomerIMEIMode(int32_t handle, uint8_t* mode) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, mode);
    if (id == nullptr) return kFalse;
    *mode = id->customerImeiMode;
    return kTrue;
}

extern "C" int32_t WReadIMSI(int32_t handle, char* imsi) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, imsi, &IdentityState::imsi);
}

extern "C" int32_t WReadSimCardId(int32_t handle, char* simCardId) {
    KESTRUN_ENTER(site, kFalse, handle);
    return giveText(site, handle, simCardId, &IdentityState::simCardId);
}

extern "C" int32_t WGetFlashSerialNumber(int32_t handle, uint32_t* code, uint8_t* codeBytes) {
    KESTRUN_ENTER(site, kFalse, handle);
    const IdentityState* id = identityFor(site, handle, code, codeBytes);
    if (id == nullptr) return kFalse;
    *code = id->flashSerialNumber;
    // codeBytes must hold as many bytes as flashSerialCode has.
    std::memcpy(codeBytes, id->flashSerialCode.data(), id->flashSerialCode.size());
    return kTrue;
}
