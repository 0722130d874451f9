#ifndef KESTRUN_MODEL_SETUP_STATE_HPP
#define KESTRUN_MODEL_SETUP_STATE_HPP

// The phone's CPU speed and protocol settings, the outside driver's link debugging and its
// serial-port registry (kept in memory only).

#include <cstdint>
#include <string>

namespace kestrun {

struct RegistryState {
    uint8_t comPort = 0;          // counted from 0
    uint32_t baudrate = 57600;
    int32_t cardType = 0;         // eCardStandard

    bool operator==(const RegistryState&) const = default;
};

struct DebuggingState {
    // Folder that the link debugging writes its files into; nothing is written elsewhere.
    std::string folder = "kestrun_debug";
    bool active = false;
    std::string file;             // full path of the file being written
    bool events = false;

    bool operator==(const DebuggingState&) const = default;
};

struct SetupState {
    int32_t cpuSpeed = 2;         // CpuSpeed_13
    bool vudMode = true;
    std::string lastAtCommand;
    int32_t lastAtEcho = 0;
    RegistryState registry;
    DebuggingState debugging;

    bool operator==(const SetupState&) const = default;
};

}  // namespace kestrun

#endif
