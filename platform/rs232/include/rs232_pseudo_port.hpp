#ifndef RS232_PSEUDO_PORT_HPP
#define RS232_PSEUDO_PORT_HPP

// Test helper: a pseudo-terminal in place of a COM port. While it lives, STATION_COM<n> names
// its device, so OpenComConfig(n, ...) opens it.

#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace station::rs232 {

class PseudoPort {
public:
    explicit PseudoPort(int port) : variable_("STATION_COM" + std::to_string(port)) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
        setenv(variable_.c_str(), device_.c_str(), 1);
    }
    ~PseudoPort() {
        unsetenv(variable_.c_str());
        if (master_ >= 0) close(master_);
    }
    PseudoPort(const PseudoPort&) = delete;
    PseudoPort& operator=(const PseudoPort&) = delete;

    // The device path; empty when no pseudo-terminal could be made.
    const std::string& device() const { return device_; }

private:
    std::string variable_;
    std::string device_;
    int master_ = -1;
};

}  // namespace station::rs232

#endif
