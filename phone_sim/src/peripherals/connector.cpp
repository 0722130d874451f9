// System connector, charge pin and SYNC line of the simulated phone.

#include "peripherals/peripheral_call.hpp"

using namespace kestrun;
using namespace kestrun::peripherals;

namespace {

// Shared by the seven connectors whose state is 16-bit; each model's state comes from
// connector.stateOf, and nothing is written when the check fails.
int32_t readConnector(CallSite& site, int32_t handle, ConnectorModel model, uint16_t* state) {
    KESTRUN_PERIPHERAL_CHECK(site, handle, state);
    *state = unit().connector.stateOf(model);
    return kTrue;
}

// bOn is stored as given, not reduced to 0 or 1, in the SYNC line that syncOf picks for the model.
int32_t driveSync(CallSite& site, int32_t handle, SyncModel model, int32_t bOn) {
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    unit().connector.syncOf(model) = bOn;
    return kTrue;
}

}  // namespace

extern "C" int32_t WTestQ73Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Each entry point only picks the model; KESTRUN_ENTER supplies the site the helper reports
    // its errors through.
    return readConnector(site, handle, ConnectorModel::Q73, connectorstate);
}
extern "C" int32_t WTestT75Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::T75, connectorstate);
}
extern "C" int32_t WTestWB84Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::WB84, connectorstate);
}
extern "C" int32_t WTestGR73Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::GR73, connectorstate);
}
extern "C" int32_t WTestDR73Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::DR73, connectorstate);
}
extern "C" int32_t WTestDR84Lumberg(int32_t handle, uint16_t* connectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::DR84, connectorstate);
}
extern "C" int32_t WTestB96Lumberg(int32_t handle, uint16_t* pconnectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    return readConnector(site, handle, ConnectorModel::B96, pconnectorstate);
}

// The F84 connector state is one byte: exactly one byte is written.
extern "C" int32_t WTestF84Lumberg(int32_t handle, uint8_t* pconnectorstate) {
    KESTRUN_ENTER(site, kFalse, handle);
    // F84 has its own one-byte field and does not go through stateOf.
    KESTRUN_PERIPHERAL_CHECK(site, handle, pconnectorstate);
    *pconnectorstate = unit().connector.f84State;
    return kTrue;
}

// ChargePinLow, ChargePinHigh or ChargePinReConfig.
extern "C" int32_t WTestDR84ChargePin(int32_t handle, int32_t cmd) {
    KESTRUN_ENTER(site, kFalse, handle, cmd);
    KESTRUN_PERIPHERAL_CHECK(site, handle);
    // Commands 0 to 2 are taken; 3 or a negative command is refused and the pin keeps its setting.
    KESTRUN_PERIPHERAL_RANGE(site, cmd, 0, 2);
    unit().connector.chargePin = cmd;
    return kTrue;
}

extern "C" int32_t WTestGR73_Sync(int32_t handle, int32_t bOn) {
    KESTRUN_ENTER(site, kFalse, handle, bOn);
    // GR73 and DR73 each keep their own SYNC line, so driving one leaves the other unchanged.
    return driveSync(site, handle, SyncModel::GR73, bOn);
}
extern "C" int32_t WTestDR73_Sync(int32_t handle, int32_t bOn) {
    KESTRUN_ENTER(site, kFalse, handle, bOn);
    return driveSync(site, handle, SyncModel::DR73, bOn);
}
