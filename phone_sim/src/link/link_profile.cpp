// Profile keys of the serial link: section [Link].

#include "profile/profile_reader.hpp"

#include <vector>

namespace kestrun {
namespace {

// ComPort: the COM ports the phone is connected to, counted from 1 as the station shows
// them; usually one.
void loadLink(const ProfileReader& profile, Phone& phone) {
    LinkState& links = phone.links;
    std::vector<uint8_t> comNumbers;
    if (!profile.readBytes("Link", "ComPort", comNumbers, static_cast<size_t>(links.portCount))) return;
    if (comNumbers.empty()) profile.fail("Link", "ComPort", "needs a COM port");
    links.phonePorts.clear();
    for (const uint8_t comNumber : comNumbers) {
        if (comNumber < 1 || comNumber > links.portCount)
            profile.fail("Link", "ComPort", "needs COM ports from 1 to " + numberText(links.portCount));
        links.phonePorts.push_back(comNumber - 1);
    }
}

const ProfileArea linkArea("Link", loadLink);

}  // namespace
}  // namespace kestrun
