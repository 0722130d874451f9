/*
 * Changes the power fields of the phone mode and, on switch-off, the link speed. The phone answers
 * only once readyAt is reached, so these functions decide when it becomes reachable.
 */
#include "core/power.hpp"

#include "core/model.hpp"
#include "kestrun_control.h"
#include "station_util.h"

namespace kestrun {

void switchOn(Phone& phone) {
    // Leaving a phone that is on untouched keeps its readyAt, so a second switch-on does not
    // restart the boot time.
    if (phone.mode.isOn()) return;
    phone.mode.mode = Mode::Normal;
    phone.mode.readyAt = Timer() + phone.mode.bootSeconds;
    phone.mode.dspBooted = true;
}

void switchOff(Phone& phone) {
    phone.mode.mode = Mode::Off;
    phone.mode.dspBooted = false;
    phone.mode.manufactureMode = 0;
    // The phone falls back to its power-on speed, so a link left at another baud rate no longer
    // reaches it.
    phone.links.phoneBaudrate = kPowerOnBaudrate;
}

void enterServiceMode(Phone& phone, bool bootDsp) {
    phone.mode.readyAt = Timer();  // answers at once, also when it was still booting
    phone.mode.mode = Mode::Service;
    phone.mode.dspBooted = bootDsp;
    phone.mode.manufactureMode = 0;
}

}  // namespace kestrun
