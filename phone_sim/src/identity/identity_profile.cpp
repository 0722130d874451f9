// Profile keys of the phone's identity: section [Identity].

#include "kestrun_link.h"
#include "profile/profile_reader.hpp"

#include <algorithm>

namespace kestrun {
namespace {

constexpr const char* kSection = "Identity";
// Texts are limited to one byte under KESTRUN_TEXT_SIZE, leaving room for a terminating zero in a
// buffer of that size.
constexpr size_t kLongestText = KESTRUN_TEXT_SIZE - 1;
constexpr size_t kLongestLanguageGroup = 15;
constexpr size_t kLongestProductName = 18;
// Matches the 255-byte cap that WGetHardwareData applies so that the length fits in one byte.
constexpr size_t kLongestHardwareData = 255;

// Index 0 is null so that each key's index equals the kind number WGetHardwareInfo takes; the
// loops below start at 1.
constexpr std::array<const char*, 7> kHwInfoKeys{
    nullptr,        "HwInfoRFChipSet", "HwInfoLanguageGroup", "HwInfoTegicGroup",
    "HwInfoPAType", "HwInfoLEDType",   "HwInfoLayoutType"};
constexpr std::array<const char*, 6> kPciKeys{
    nullptr, "PciSWVMajor", "PciSWVMinor", "PciHWVersion", "PciRelease", "PciAuthor"};

void readCustomerImei(const ProfileReader& profile, IdentityState& id) {
    std::string digits;
    // If readText reports false, the function returns here and customerImei keeps its earlier
    // bytes.
    if (!profile.readText(kSection, "CustomerIMEI", digits, id.customerImei.size())) return;
    if (digits.size() != id.customerImei.size() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        profile.fail(kSection, "CustomerIMEI", "needs 15 digits");
    }
    // Each character becomes its digit value, so '7' is stored as 7.
    for (size_t i = 0; i < digits.size(); ++i) id.customerImei[i] = static_cast<uint8_t>(digits[i] - '0');
}

// Fills phone.identity from the section with one key per field; the hardware-info and PCI keys go
// to the index of their kind.
void loadIdentity(const ProfileReader& profile, Phone& phone) {
    IdentityState& id = phone.identity;
    profile.readNumber(kSection, "HwProject", id.hwProject);
    for (size_t kind = 1; kind < kHwInfoKeys.size(); ++kind) {
        profile.readNumber(kSection, kHwInfoKeys[kind], id.hwInfo[kind]);
    }
    profile.readBytes(kSection, "CpuId", id.cpuId, kLongestHardwareData);
    for (size_t kind = 1; kind < kPciKeys.size(); ++kind) {
        profile.readText(kSection, kPciKeys[kind], id.pciVersions[kind], kLongestText);
    }
    profile.readNumber(kSection, "MobileSWVersion", id.mobileSWVersion);
    profile.readText(kSection, "LanguageGroup", id.languageGroup, kLongestLanguageGroup);
    profile.readText(kSection, "ProductName", id.productName, kLongestProductName);
    profile.readText(kSection, "SWVersion", id.swVersion, kLongestText);
    profile.readNumber(kSection, "ZelmVersion", id.zelmVersion);
    profile.readText(kSection, "IntSWVersionLabel", id.intSWVersionLabel, kLongestText);
    profile.readArray(kSection, "FlashIds", id.flashIds);
    profile.readText(kSection, "IMEI", id.imei, kLongestText);
    profile.readText(kSection, "SerialNumber", id.serialNumber, kLongestText);
    readCustomerImei(profile, id);
    profile.readNumber(kSection, "CustomerIMEIMode", id.customerImeiMode);
    profile.readText(kSection, "IMSI", id.imsi, kLongestText);
    profile.readText(kSection, "SimCardId", id.simCardId, kLongestText);
    profile.readNumber(kSection, "FlashSerialNumber", id.flashSerialNumber);
    profile.readArray(kSection, "FlashSerialCode", id.flashSerialCode);
}

// identityArea is built during static initialisation from the section name and loadIdentity.
const ProfileArea identityArea(kSection, loadIdentity);

}  // namespace
}  // namespace kestrun
