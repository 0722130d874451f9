// Profile keys of the serial link: section [Link].

#include "profile/profile_reader.hpp"

namespace kestrun {
namespace {

// ComPort: the COM port the phone is connected to, counted from 1 as the station shows it.
void loadLink(const ProfileReader& profile, Phone& phone) {
    LinkState& links = phone.links;
    int64_t comNumber = 0;
    if (profile.readInteger("Link", "ComPort", comNumber, 1, links.portCount)) {
        links.phonePort = static_cast<int32_t>(comNumber - 1);
    }
}

const ProfileArea linkArea("Link", loadLink);

}  // namespace
}  // namespace kestrun
