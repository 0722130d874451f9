#include "devices_common.hpp"

#include "core/errors.hpp"
#include "modes/power.hpp"

namespace kestrun::devices {

int32_t failWith(const CallSite& site, uint32_t code, const char* text) {
    ErrorState& error = model().error;
    error.code = code;
    error.function = site.name();
    error.text = text;
    return kFalse;
}

uint32_t linkError(int32_t handle) {
    const Link* link = model().links.find(handle);
    if (link == nullptr) return KESTRUN_ERR_INVALID_HANDLE;
    if (!phoneAnswers(*link)) return KESTRUN_ERR_NO_ANSWER;
    return 0;
}

}  // namespace kestrun::devices
