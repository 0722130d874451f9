#ifndef KESTRUN_MODEL_LINK_STATE_HPP
#define KESTRUN_MODEL_LINK_STATE_HPP

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kestrun {

// Baud rates that the PC side and the phone accept, in the order of WGetBaudRate's index.
inline constexpr std::array<uint32_t, 8> kBaudrates{9600,   19200,  38400,  57600,
                                                   115200, 230400, 406000, 460800};

inline bool isSupportedBaudrate(uint32_t baudrate) {
    return std::find(kBaudrates.begin(), kBaudrates.end(), baudrate) != kBaudrates.end();
}

struct Link {
    int32_t handle = -1;
    int32_t comPort = 0;  // counted from 0
    uint32_t baudrate = 57600;
    uint32_t timeOutMs = 1000;
    uint32_t parity = 0;
    bool operator==(const Link&) const = default;
};

struct LinkState {
    int32_t portCount = 16;            // COM ports 0 .. portCount-1 exist
    // Ports the phone is connected to: its cable, and maybe a second way in such as IrDA.
    std::vector<int32_t> phonePorts{0};
    int32_t nextHandle = 1;            // handle of the next opened link
    uint32_t phoneBaudrate = 57600;    // the phone's side of the serial line
    std::vector<Link> open;

    Link* find(int32_t handle) {
        auto it = std::find_if(open.begin(), open.end(),
                               [handle](const Link& l) { return l.handle == handle; });
        return it == open.end() ? nullptr : &*it;
    }
    bool phoneOnPort(int32_t comPort) const {
        return std::find(phonePorts.begin(), phonePorts.end(), comPort) != phonePorts.end();
    }
    bool portInUse(int32_t comPort) const {
        return std::any_of(open.begin(), open.end(),
                           [comPort](const Link& l) { return l.comPort == comPort; });
    }
    bool operator==(const LinkState&) const = default;
};

}  // namespace kestrun

#endif
