#ifndef KESTRUN_CORE_POWER_HPP
#define KESTRUN_CORE_POWER_HPP

// Power of the simulated phone: switching on and off, entering the service mode. The
// phone's modes and the control API both switch it.

#include "kestrun_model.hpp"

namespace kestrun {

// Switches a switched-off phone on: it boots in normal mode for its boot time. A phone
// that is on stays as it is.
void switchOn(Phone& phone);

// Switches the phone off; it forgets its serial speed and its modes.
void switchOff(Phone& phone);

// Puts the phone into service mode, answering at once: a start from off, or a restart.
void enterServiceMode(Phone& phone, bool bootDsp);

}  // namespace kestrun

#endif
