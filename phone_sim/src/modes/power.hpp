#ifndef KESTRUN_MODES_POWER_HPP
#define KESTRUN_MODES_POWER_HPP

// Power and answering of the simulated phone, shared by every function that talks to it.

#include "core/call_site.hpp"
#include "kestrun_model.hpp"

namespace kestrun {

// True when the phone answers on link now: switched on, booted, same speed as the link.
bool phoneAnswers(const Link& link);

// The open link of handle; null after recording KESTRUN_ERR_INVALID_HANDLE.
Link* openLink(CallSite& site, int32_t handle);

// The open link of handle when the phone answers on it; null after recording the error.
Link* answeringLink(CallSite& site, int32_t handle);

// Switches a switched-off phone on: it boots in normal mode for its boot time. A phone
// that is on stays as it is.
void switchOn(Phone& phone);

// Switches the phone off; it forgets its serial speed and its modes.
void switchOff(Phone& phone);

// Puts the phone into service mode, answering at once: a start from off, or a restart.
void enterServiceMode(Phone& phone, bool bootDsp);

}  // namespace kestrun

#endif
