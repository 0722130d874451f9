#ifndef KESTRUN_MODEL_DEVICES_STATE_HPP
#define KESTRUN_MODEL_DEVICES_STATE_HPP

// Hardware properties, information, network, SIM card, security, exit codes and boot core
// of the simulated phone.

#include "kestrun_devices.h"
#include "kestrun_model/outside_records.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrun {

struct HardwareState {
    uint8_t propertyType = 1;
    std::array<uint8_t, KESTRUN_HW_DATA_SIZE> propertyData{0x12, 0x03, 0x00, 0x47, 0x01, 0x00,
                                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                          0x00, 0x00, 0x00, 0x00};
    uint8_t powerAsicProject = 7;
    int32_t powerDownMode = 0;  // as the last WSetPowerManagement set it
    uint16_t powerDownTime = 0;
    bool operator==(const HardwareState&) const = default;
};

struct InfoState {
    std::vector<uint16_t> ieItems{0x0101, 0x0102, 0x0110, 0x0203, 0x0301, 0x0402};
    std::string mmcVersionFile =
        "[MMC]\r\nVersion=02.31\r\nBuild=0412\r\nObex=1.2\r\nCapacity=32MB\r\n";
    std::array<uint8_t, KESTRUN_DALLAS_CODE_SIZE> dallasCode{0x01, 0x5C, 0x2E, 0x91,
                                                             0x0A, 0x00, 0x00, 0xA7};
    std::array<uint8_t, KESTRUN_FIRMWARE_DATA_SIZE> firmware{0x03, 0x97, 0x01, 0x00, 0x20, 0x04,
                                                             0x03, 0x12, 0x4B, 0x45, 0x53, 0x54};
    int32_t operateMinutes = 12480;
    int32_t talkMinutes = 735;
    bool operator==(const InfoState&) const = default;
};

struct NetworkState {
    int32_t state = 1;      // ENetworkState: checked in
    uint16_t rxLevel = 47;  // receive level in normal mode
    std::string lastNumber;  // number of the last call started
    bool lastCallDask = false;
    uint32_t callsStarted = 0;
    uint16_t testerTimeout = 0;  // time-out of the last call to the tester
    uint32_t testerCalls = 0;
    bool operator==(const NetworkState&) const = default;
};

struct PciSucState {
    bool pciSapiEnabled = false;
    uint32_t sucRequests = 0;
    uint32_t sucAbortChecks = 0;
    bool operator==(const PciSucState&) const = default;
};

struct SimCardState {
    bool simulated = false;  // WSimulateChipCard makes the phone act as if a card were in
    int32_t switchState = 1;  // 1: a card sits in the holder
    int32_t cardState = 5;    // EChipCardState: card initialised
    bool operator==(const SimCardState&) const = default;
};

struct SecurityState {
    int32_t mode = 1;  // ESecurityMode: customer mode
    // The phone's open and close strings; empty: none set, every string is refused.
    std::vector<uint8_t> openString;
    std::vector<uint8_t> closeString;
    bool accessOpen = false;
    bool delaySupported = true;
    int32_t delaySeconds = 5;  // what an accepted delay-value request answers
    uint8_t bootPinEnabled = 0;
    bool frozen = false;
    std::array<uint8_t, KESTRUN_IMEI_SIZE> frozenImei{};
    bool operator==(const SecurityState&) const = default;
};

struct ExitState {
    std::array<uint8_t, KESTRUN_EXIT_CODE_SIZE> code{0x00, 0x00, 0x01, 0x2C};
    std::string text = "WDT";  // watchdog reset; cut to 3 characters when given out
    KestrunExitBlockInfo block{0x012C, 3, 86400};
    std::vector<KestrunExitListEntry> list{{0x012C, 1, 3600}, {0x0031, 2, 43200},
                                           {0x012C, 1, 86400}};
    bool operator==(const ExitState&) const = default;
};

struct BootcoreStateSim {
    int32_t status = 3;  // EnumpStateStatus: BSL closed
    bool updateCoreActive = true;
    uint32_t signatureChecks = 0;
    bool operator==(const BootcoreStateSim&) const = default;
};

struct DevicesState {
    HardwareState hardware;
    InfoState info;
    NetworkState network;
    PciSucState pciSuc;
    SimCardState simCard;
    SecurityState security;
    ExitState exits;
    BootcoreStateSim bootcore;
    bool operator==(const DevicesState&) const = default;
};

}  // namespace kestrun

#endif
