/*
 * Decides whether a handle's link may talk to the phone, and moves the phone between off, booting
 * and service mode. openLink looks the handle up, and answeringLink adds the answer check; each
 * records the error on the call site before returning null. switchOn, switchOff and
 * enterServiceMode change the mode fields of the one model. switchOff also resets the phone's
 * serial speed, which phoneAnswers compares with the link's speed.
 */
#include "modes/power.hpp"

#include "core/model.hpp"
#include "kestrun_control.h"
#include "station_util.h"

namespace kestrun {

bool phoneAnswers(const Link& link) {
    const Phone& p = model();
    return p.mode.answersAt(Timer()) && link.baudrate == p.links.phoneBaudrate;
}

Link* openLink(CallSite& site, int32_t handle) {
    Link* link = model().links.find(handle);
    if (link == nullptr) site.fail(KESTRUN_ERR_INVALID_HANDLE, 0);
    return link;
}

Link* answeringLink(CallSite& site, int32_t handle) {
    Link* link = openLink(site, handle);
    if (link == nullptr) return nullptr;
    if (!phoneAnswers(*link)) {
        site.fail(KESTRUN_ERR_NO_ANSWER, 0);
        return nullptr;
    }
    return link;
}

void switchOn(Phone& phone) {
    if (phone.mode.isOn()) return;
    phone.mode.mode = Mode::Normal;
    // With a boot time of 5 seconds, the phone answers 5 seconds after this call.
    phone.mode.readyAt = Timer() + phone.mode.bootSeconds;
    phone.mode.dspBooted = true;
}

void switchOff(Phone& phone) {
    phone.mode.mode = Mode::Off;
    phone.mode.dspBooted = false;
    phone.mode.manufactureMode = 0;
    phone.links.phoneBaudrate = kPowerOnBaudrate;
}

void enterServiceMode(Phone& phone, bool bootDsp) {
    phone.mode.readyAt = Timer();  // answers at once, also when it was still booting
    phone.mode.mode = Mode::Service;
    phone.mode.dspBooted = bootDsp;
    phone.mode.manufactureMode = 0;
}

}  // namespace kestrun
