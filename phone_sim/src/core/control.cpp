// Control API of the simulated phone, for tests. The profile reader only reads profiles:
// choosing one and resetting the phone to it happen here.

#include "kestrun_control.h"
#include "kestrun_profile.h"

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/power.hpp"
#include "profile/profile_reader.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace kestrun;

// The sites themselves survive; only their counts and plans are cleared, together with the log.
extern "C" void KestrunSim_Reset(void) {
    model() = startupPhone();
    resetCallSites();
}

extern "C" int32_t KestrunSim_UseProfile(const char* path, char* message, uint32_t messageSize) {
    try {
        // On a profile error the phone is left as it was and not reset; only a successful choice
        // leads to the reset below.
        chooseProfile(path);
    } catch (const ProfileError& e) {
        // snprintf cuts the message to messageSize, terminator included.
        if (message != nullptr && messageSize > 0) std::snprintf(message, messageSize, "%s", e.what());
        return -1;
    }
    // On success an empty message tells the caller there is nothing to report.
    if (message != nullptr && messageSize > 0) message[0] = '\0';
    KestrunSim_Reset();
    return 0;
}

// Each call adds one more plan to the site, and earlier plans take precedence. Null error function
// or text become empty, meaning the site's name and the code's own text.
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
    // An unknown name gets a new site here, so it reads as zero calls.
    return function == nullptr ? 0 : callSite(function).count();
}

namespace {

int32_t giveLine(size_t index, char* text, uint32_t size) {
    const std::string line = callLog().line(index);
    if (text != nullptr && size > 0) std::snprintf(text, size, "%s", line.c_str());
    // Gives the full length of the line even when the buffer cut it, so a result of at least size
    // means truncation. For example, a 40-character line with size 16 copies 15 characters and
    // returns 40.
    return static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
}

}  // namespace

extern "C" uint32_t KestrunSim_CallLogSize(void) { return static_cast<uint32_t>(callLog().size()); }

extern "C" int32_t KestrunSim_CallLogLine(uint32_t index, char* text, uint32_t size) {
    if (index >= callLog().size()) return -1;
    return giveLine(index, text, size);
}

extern "C" int32_t KestrunSim_LastCall(const char* function, char* text, uint32_t size) {
    const CallLog& log = callLog();
    // The search runs from the newest entry back, so the most recent call of the function is
    // found. A null function skips the loop and gives -1.
    for (size_t i = log.size(); function != nullptr && i-- > 0;) {
        if (log.function(i) == function) return giveLine(i, text, size);
    }
    return -1;
}

extern "C" void KestrunSim_ClearCallLog(void) { callLog().clear(); }

extern "C" void KestrunSim_SetCallLogOn(int32_t on) { callLog().switchOn(on != 0); }

extern "C" uint32_t KestrunSim_OpenLinkCount(void) {
    return static_cast<uint32_t>(model().links.open.size());
}

extern "C" int32_t KestrunSim_ConnectPhone(int32_t comNumber, int32_t connected) {
    LinkState& links = model().links;
    // comNumber counts from 1; ports are stored from 0.
    if (comNumber < 1 || comNumber > links.portCount) return -1;
    const int32_t port = comNumber - 1;
    // Erasing first keeps each port in the list at most once, whether it is being connected or
    // disconnected.
    std::erase(links.phonePorts, port);
    if (connected != 0) links.phonePorts.push_back(port);
    return 0;
}

extern "C" void KestrunSim_SetNextHandle(int32_t handle) { model().links.nextHandle = handle; }

extern "C" int32_t KestrunSim_SetLibraryText(int32_t which, const char* text) {
    // which is used directly as the index into texts, so only the range between the two constants
    // is accepted.
    if (which < KESTRUN_LIB_VERSION || which > KESTRUN_LIB_COMPILE_TIME || text == nullptr) return -1;
    model().library.texts[static_cast<size_t>(which)] = text;
    return 0;
}

extern "C" void KestrunSim_SetPhoneOn(int32_t on) {
    if (on != 0) {
        // Switching on goes straight to service mode, with the DSP not booted and the phone
        // answering at once.
        enterServiceMode(model(), false);
    } else {
        switchOff(model());
    }
}
