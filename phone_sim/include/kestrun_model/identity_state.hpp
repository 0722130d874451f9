#ifndef KESTRUN_MODEL_IDENTITY_STATE_HPP
#define KESTRUN_MODEL_IDENTITY_STATE_HPP

// What the simulated phone reports about itself. The defaults are the default phone
// profile (examples/phone_profiles/default.ini): a phone that the map program accepts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrun {

struct IdentityState {
    int32_t hwProject = 66;  // HW_KENNUNG_F84_OXULAN
    // Hardware-information bytes by kind: unused, RF chip set, language group, Tegic group,
    // PA type, LED type, layout type.
    std::array<uint8_t, 7> hwInfo{0, 1, 2, 1, 1, 1, 2};
    std::vector<uint8_t> cpuId{0x4B, 0x53, 0x54, 0x52, 0x00, 0x01};
    // PCI version texts by kind: unused, SW major, SW minor, HW version, release, author.
    std::array<std::string, 6> pciVersions{"", "37", "12", "HW 2.1", "R2004-03", "kestrun"};
    uint8_t mobileSWVersion = 0x37;
    std::string languageGroup = "EUROPE";   // at most 15 characters
    std::string productName = "F84 OXULAN";    // at most 18 characters
    std::string swVersion = "37.12";
    int32_t zelmVersion = 7;                // ZELMEX_PLUS_V3_1
    std::string intSWVersionLabel = "F84_37_12_INT";
    std::array<uint16_t, 4> flashIds{0x0089, 0x8891, 0x0000, 0x0000};
    std::string imei = "350000000000014";
    std::string serialNumber = "KST0000001";
    std::array<uint8_t, 15> customerImei{3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
    uint8_t customerImeiMode = 1;           // enCustomerIMEI_notActive
    std::string imsi = "262019876543210";
    std::string simCardId = "8949019876543210987";
    uint32_t flashSerialNumber = 20040312;
    std::array<uint8_t, 4> flashSerialCode{0x4B, 0x53, 0x54, 0x01};

    bool operator==(const IdentityState&) const = default;
};

}  // namespace kestrun

#endif
