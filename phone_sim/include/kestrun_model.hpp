#ifndef KESTRUN_MODEL_HPP
#define KESTRUN_MODEL_HPP

// The state of the simulated phone: one object per process, one member per area. Tests may
// read and change it directly; KestrunSim_Reset gives back a default-constructed one.
// A new area adds its own header under kestrun_model/ and one member here (phone_sim/README.md,
// "How to add an area").

#include "kestrun_model/devices_state.hpp"
#include "kestrun_model/error_state.hpp"
#include "kestrun_model/identity_state.hpp"
#include "kestrun_model/library_state.hpp"
#include "kestrun_model/link_state.hpp"
#include "kestrun_model/mode_state.hpp"
#include "kestrun_model/modules_state.hpp"
#include "kestrun_model/peripherals_state.hpp"
#include "kestrun_model/rx_calibration_state.hpp"
#include "kestrun_model/storage_state.hpp"
#include "kestrun_model/setup_state.hpp"
#include "kestrun_model/tx_power_state.hpp"
#include "kestrun_control.h"

namespace kestrun {

struct Phone {
    ModeState mode;
    IdentityState identity;
    SetupState setup;
    LinkState links;
    LibraryState library;
    ErrorState error;
    DevicesState devices;
    StorageState storage;
    ModulesState modules;
    PeripheralsState peripherals;
    RxCalibrationState rxCalibration;
    TxPowerState txPower;
    bool operator==(const Phone&) const = default;
};

// The simulated phone of this process.
inline Phone& phone() { return *static_cast<Phone*>(KestrunSim_Model()); }

}  // namespace kestrun

#endif
