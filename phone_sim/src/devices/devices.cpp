// Hardware properties, information reads, network, PCI SAPI, SUC, SIM card and exit codes
// of the simulated phone.

#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_devices.h"

#include <algorithm>
#include <cstring>

using namespace kestrun;

namespace {

// The only two network states in which startCall lets a call start.
constexpr int32_t kCheckedIn = 1;
constexpr int32_t kRoaming = 5;
constexpr size_t kLongestNumber = 40;

// A number the phone dials: 1 to 40 characters of digits, '+', '*' and '#'.
bool isDialable(const char* number) {
    // strnlen stops after kLongestNumber + 1 characters, so an overlong number is detected without
    // reading the whole text. A 41-character text gives 41 and is rejected.
    const size_t length = strnlen(number, kLongestNumber + 1);
    if (length == 0 || length > kLongestNumber) return false;
    return std::all_of(number, number + length, [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#';
    });
}

// Shared by both start-call functions, which differ only in dask. The order is reach and null
// check, then network state, then number syntax, and nothing is changed unless all pass.
int32_t startCall(CallSite& site, int32_t handle, const char* number, bool dask) {
    if (const uint32_t error = checkCall(handle, number)) return site.fail(error, kFalse);
    NetworkState& network = model().devices.network;
    if (network.state != kCheckedIn && network.state != kRoaming) {
        // Uses its own error text in place of the code's standard one.
        return site.fail(KESTRUN_ERR_NO_NETWORK, "Mobile is not checked in", kFalse);
    }
    if (!isDialable(number)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // The number is stored only once it is known to be dialable, so the last number always holds a
    // valid one.
    network.lastNumber = number;
    network.lastCallDask = dask;
    ++network.callsStarted;
    return kTrue;
}

}  // namespace

extern "C" int32_t WGet_HW_Properties(int32_t handle, uint8_t* type, char* hw_data) {
    // Only the handle is logged: type and hw_data are outputs for this function.
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, type, hw_data)) return site.fail(error, kFalse);
    const HardwareState& hardware = model().devices.hardware;
    *type = hardware.propertyType;
    // The number of bytes copied is the size of the stored property data, not a length given by
    // the caller.
    std::memcpy(hw_data, hardware.propertyData.data(), hardware.propertyData.size());
    return kTrue;
}

extern "C" int32_t WSet_HW_Properties(int32_t handle, uint8_t* type, char* hw_data) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, type, hw_data)) return site.fail(error, kFalse);
    // The inputs are logged only after checkCall has proved both pointers non-null, so the log
    // never reads through a null pointer.
    logInput(*type);
    logInput(inBytes(hw_data, KESTRUN_HW_DATA_SIZE));
    HardwareState& hardware = model().devices.hardware;
    hardware.propertyType = *type;
    std::memcpy(hardware.propertyData.data(), hw_data, hardware.propertyData.size());
    return kTrue;
}

extern "C" int32_t WReadPowerAsicProject(int32_t handle, uint8_t* pPowerAsicProject) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pPowerAsicProject)) return site.fail(error, kFalse);
    *pPowerAsicProject = model().devices.hardware.powerAsicProject;
    return kTrue;
}

extern "C" int32_t WSetPowerManagement(int32_t handle, int32_t ePowerDownMode, uint16_t wTime) {
    KESTRUN_ENTER(site, kFalse, handle, ePowerDownMode, wTime);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Power-down modes 0 to 2 are accepted; anything else fails and leaves the stored mode and
    // time unchanged.
    if (ePowerDownMode < 0 || ePowerDownMode > 2) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    HardwareState& hardware = model().devices.hardware;
    hardware.powerDownMode = ePowerDownMode;
    hardware.powerDownTime = wTime;
    return kTrue;
}

extern "C" int32_t WGetIEList(int32_t handle, uint16_t usIEListSize, uint16_t* pusIENumber,
                              uint16_t* pIEItems) {
    KESTRUN_ENTER(site, kFalse, handle, usIEListSize);
    if (const uint32_t error = checkCall(handle, pusIENumber, pIEItems)) {
        return site.fail(error, kFalse);
    }
    const std::vector<uint16_t>& items = model().devices.info.ieItems;
    // Writes at most usIEListSize items but reports the total held. With 5 items and a list size
    // of 3, three are written and *pusIENumber is 5.
    const size_t written = std::min<size_t>(items.size(), usIEListSize);
    std::copy_n(items.begin(), written, pIEItems);
    *pusIENumber = static_cast<uint16_t>(items.size());
    return kTrue;
}

extern "C" int32_t WGetSingleIE(int32_t handle, uint16_t* pIEItems) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pIEItems)) return site.fail(error, kFalse);
    const std::vector<uint16_t>& items = model().devices.info.ieItems;
    // An empty list fails with its own text rather than returning an undefined item.
    if (items.empty()) return site.fail(KESTRUN_ERR_NOT_AVAILABLE, "Mobile holds no IE", kFalse);
    *pIEItems = items.front();
    return kTrue;
}

extern "C" int32_t WGetMMCVersionFileViaObex(int32_t handle, uint8_t* pabMemory,
                                             uint32_t* pulytesRead, uint32_t ulSizeOfBuffer) {
    KESTRUN_ENTER(site, kFalse, handle, ulSizeOfBuffer);
    if (const uint32_t error = checkCall(handle, pulytesRead)) return site.fail(error, kFalse);
    // The buffer may be null only when its size is 0, which reads just the file's length.
    if (pabMemory == nullptr && ulSizeOfBuffer > 0) {
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    }
    const std::string& file = model().devices.info.mmcVersionFile;
    // Copies as much of the file as fits; the count below still gives the whole file size, so the
    // caller can tell it was cut.
    std::copy_n(file.begin(), std::min<size_t>(file.size(), ulSizeOfBuffer), pabMemory);
    *pulytesRead = static_cast<uint32_t>(file.size());  // the whole file, also when cut
    return kTrue;
}

extern "C" int32_t WGetDallasSerialNumber(int32_t handle, uint8_t* ucCode) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, ucCode)) return site.fail(error, kFalse);
    const auto& code = model().devices.info.dallasCode;
    // Writes the whole stored code; the caller's buffer must hold that many bytes.
    std::copy(code.begin(), code.end(), ucCode);
    return kTrue;
}

extern "C" int32_t WReadFirmware(int32_t handle, uint8_t* pbFirmwareData) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pbFirmwareData)) return site.fail(error, kFalse);
    const auto& firmware = model().devices.info.firmware;
    std::copy(firmware.begin(), firmware.end(), pbFirmwareData);
    return kTrue;
}

extern "C" int32_t WReadOperateAndTalkTime(int32_t handle, int32_t* pOperTime,
                                           int32_t* pTalkTime) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pOperTime, pTalkTime)) {
        return site.fail(error, kFalse);
    }
    const InfoState& info = model().devices.info;
    *pOperTime = info.operateMinutes;
    *pTalkTime = info.talkMinutes;
    return kTrue;
}

extern "C" int32_t WGetNetworkState(int32_t handle, int32_t* peNetworkState) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, peNetworkState)) return site.fail(error, kFalse);
    *peNetworkState = model().devices.network.state;
    return kTrue;
}

extern "C" int32_t WGetNormalModeRXLevel(int32_t handle, uint16_t* pmeasurement) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pmeasurement)) return site.fail(error, kFalse);
    *pmeasurement = model().devices.network.rxLevel;
    return kTrue;
}

extern "C" int32_t WStartCall(int32_t handle, const char* szNummer) {
    // The number is logged as a text of at most 40 characters before any check; a null pointer is
    // logged as null and then fails in checkCall.
    KESTRUN_ENTER(site, kFalse, handle, inText(szNummer, kLongestNumber));
    return startCall(site, handle, szNummer, false);
}

extern "C" int32_t WStartCall_Dask(int32_t handle, const char* szNummer) {
    KESTRUN_ENTER(site, kFalse, handle, inText(szNummer, kLongestNumber));
    return startCall(site, handle, szNummer, true);
}

extern "C" int32_t WCallToTester(int32_t handle, uint16_t Timeout) {
    KESTRUN_ENTER(site, kFalse, handle, Timeout);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    NetworkState& network = model().devices.network;
    network.testerTimeout = Timeout;
    ++network.testerCalls;
    return kTrue;
}

extern "C" int32_t WMobileEnablePciSapi(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    model().devices.pciSuc.pciSapiEnabled = true;
    return kTrue;
}

extern "C" int32_t WMobileDisablePciSapi(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    model().devices.pciSuc.pciSapiEnabled = false;
    return kTrue;
}

extern "C" int32_t WSUCSetReq(int32_t handle, void* psMobileInfo) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, psMobileInfo)) return site.fail(error, kFalse);
    ++model().devices.pciSuc.sucRequests;
    return kTrue;
}

extern "C" int32_t WSUCCheckAbort(int32_t handle, void* psMobileInfo) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, psMobileInfo)) return site.fail(error, kFalse);
    ++model().devices.pciSuc.sucAbortChecks;
    return kTrue;
}

extern "C" int32_t WSimulateChipCard(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    model().devices.simCard.simulated = true;
    return kTrue;
}

extern "C" int32_t WCheckChipCardSwitch(int32_t handle, int32_t* piChipCardSwitchState) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, piChipCardSwitchState)) {
        return site.fail(error, kFalse);
    }
    *piChipCardSwitchState = model().devices.simCard.switchState;
    return kTrue;
}

extern "C" int32_t WGetChipCardState(int32_t handle, int32_t* peChipCardState) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, peChipCardState)) return site.fail(error, kFalse);
    *peChipCardState = model().devices.simCard.cardState;
    return kTrue;
}

extern "C" int32_t WGetExitCode(int32_t handle, uint8_t* pucCode, uint8_t* pucString) {
    KESTRUN_ENTER(site, kFalse);
    if (const uint32_t error = checkCall(handle, pucCode, pucString)) {
        return site.fail(error, kFalse);
    }
    const ExitState& exits = model().devices.exits;
    std::copy(exits.code.begin(), exits.code.end(), pucCode);
    // The text is cut to leave room for a terminating zero.
    const size_t length = std::min<size_t>(exits.text.size(), KESTRUN_EXIT_TEXT_SIZE - 1);
    std::memcpy(pucString, exits.text.data(), length);
    // Zero-fills from the end of the text to the end of the buffer, so every byte is defined and
    // the text is always terminated.
    std::memset(pucString + length, 0, KESTRUN_EXIT_TEXT_SIZE - length);
    return kTrue;
}

extern "C" int32_t WGetExitCode_B96ff(int32_t handle, KestrunExitBlockInfo* pExitBlockInfo) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pExitBlockInfo)) return site.fail(error, kFalse);
    *pExitBlockInfo = model().devices.exits.block;
    return kTrue;
}

extern "C" int32_t WGetExitList_B96ff(int32_t handle, KestrunExitListEntry* pExitListInfo,
                                      uint16_t wMaxAmount, uint16_t* wAmountRead) {
    KESTRUN_ENTER(site, kFalse, handle, wMaxAmount);
    if (const uint32_t error = checkCall(handle, wAmountRead)) return site.fail(error, kFalse);
    // The list may be null only when wMaxAmount is 0, which reads nothing and reports 0.
    if (pExitListInfo == nullptr && wMaxAmount > 0) {
        return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    }
    const std::vector<KestrunExitListEntry>& list = model().devices.exits.list;
    const size_t read = std::min<size_t>(list.size(), wMaxAmount);
    std::copy_n(list.begin(), read, pExitListInfo);
    *wAmountRead = static_cast<uint16_t>(read);
    return kTrue;
}

extern "C" int32_t WDeleteExitCode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    ExitState& exits = model().devices.exits;
    // Clears the code bytes and the text; the block and the list are cleared by their own delete
    // functions.
    exits.code.fill(0);
    exits.text.clear();
    return kTrue;
}

extern "C" int32_t WDeleteExitCode_B96ff(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // A value-initialised block sets every field of the block info to zero.
    model().devices.exits.block = KestrunExitBlockInfo{};
    return kTrue;
}

extern "C" int32_t WDeleteExitList_B96ff(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    model().devices.exits.list.clear();
    return kTrue;
}
