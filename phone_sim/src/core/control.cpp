// Control API of the simulated phone, for tests.

#include "kestrun_control.h"

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "modes/power.hpp"
#include "profile/profile_reader.hpp"

#include <string>
#include <vector>

using namespace kestrun;

extern "C" void KestrunSim_Reset(void) {
    model() = startupPhone();
    resetCallSites();
}

extern "C" int32_t KestrunSim_FailCall(const char* function, uint32_t nthCall,
                                       uint32_t errorCode, const char* errorFunction,
                                       const char* errorText, int32_t storageError) {
    if (function == nullptr) return -1;
    CallPlan plan;
    plan.nthCall = nthCall;
    plan.fail = true;
    plan.errorCode = errorCode;
    plan.errorFunction = errorFunction ? errorFunction : "";
    plan.errorText = errorText ? errorText : "";
    plan.storageError = storageError;
    callSite(function).addPlan(std::move(plan));
    return 0;
}

extern "C" int32_t KestrunSim_ForceResult(const char* function, uint32_t nthCall, int64_t value) {
    if (function == nullptr) return -1;
    CallPlan plan;
    plan.nthCall = nthCall;
    plan.fail = false;
    plan.value = value;
    callSite(function).addPlan(std::move(plan));
    return 0;
}

extern "C" uint32_t KestrunSim_CallCount(const char* function) {
    return function == nullptr ? 0 : callSite(function).count();
}

extern "C" uint32_t KestrunSim_OpenLinkCount(void) {
    return static_cast<uint32_t>(model().links.open.size());
}

extern "C" int32_t KestrunSim_ConnectPhone(int32_t comNumber, int32_t connected) {
    LinkState& links = model().links;
    if (comNumber < 1 || comNumber > links.portCount) return -1;
    const int32_t port = comNumber - 1;
    std::erase(links.phonePorts, port);
    if (connected != 0) links.phonePorts.push_back(port);
    return 0;
}

extern "C" void KestrunSim_SetNextHandle(int32_t handle) { model().links.nextHandle = handle; }

extern "C" int32_t KestrunSim_SetLibraryText(int32_t which, const char* text) {
    if (which < KESTRUN_LIB_VERSION || which > KESTRUN_LIB_COMPILE_TIME || text == nullptr) return -1;
    model().library.texts[static_cast<size_t>(which)] = text;
    return 0;
}

extern "C" void KestrunSim_SetPhoneOn(int32_t on) {
    if (on != 0) {
        enterServiceMode(model(), false);
    } else {
        switchOff(model());
    }
}
