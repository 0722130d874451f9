/*
 * Records a failed call's code, its function's name and a text as the phone model's last error,
 * and returns kFalse.
 */
#include "devices_common.hpp"

#include "core/errors.hpp"

namespace kestrun::devices {

int32_t failWith(const CallSite& site, uint32_t code, const char* text) {
    ErrorState& error = model().error;
    error.code = code;
    error.function = site.name();
    error.text = text;
    return kFalse;
}

}  // namespace kestrun::devices
