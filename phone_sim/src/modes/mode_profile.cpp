// Profile keys of the phone's power and mode: section [Power].

#include "profile/profile_reader.hpp"

#include <strings.h>

#include <array>
#include <utility>

namespace kestrun {
namespace {

// Upper bound, in seconds, for BootTime.
constexpr double kLongestBoot = 600.0;

// Start is compared with these names in any case, so "Service" or "SERVICE" both select
// Mode::Service.
constexpr std::array<std::pair<const char*, Mode>, 6> kModeNames{{
    {"off", Mode::Off},
    {"normal", Mode::Normal},
    {"service", Mode::Service},
    {"test", Mode::Test},
    {"rccp", Mode::Rccp},
    {"manufacture", Mode::Manufacture},
}};

void loadPower(const ProfileReader& profile, Phone& phone) {
    std::string start;
    if (profile.readText("Power", "Start", start, 16)) {
        bool known = false;
        for (const auto& [name, mode] : kModeNames) {
            if (::strcasecmp(start.c_str(), name) == 0) {
                phone.mode.mode = mode;
                known = true;
            }
        }
        // A value that matches no name leaves the mode unchanged and is reported through fail.
        if (!known) {
            profile.fail("Power", "Start",
                         "\"" + start + "\" is none of off, normal, service, test, rccp, manufacture");
        }
    }
    // BootTime is read whether or not Start was given.
    profile.readSeconds("Power", "BootTime", phone.mode.bootSeconds, kLongestBoot);
}

const ProfileArea powerArea("Power", loadPower);

}  // namespace
}  // namespace kestrun
