/*
 * Applies the reach rule against the shared phone model and the current Timer(). The site-taking
 * helpers record the error on the call site and return null. reachError only returns the code and
 * records nothing.
 */
#include "core/reach.hpp"

#include "core/model.hpp"
#include "kestrun_control.h"
#include "station_util.h"

namespace kestrun {

bool phoneAnswers(const Link& link) {
    const Phone& p = model();
    // Both conditions must hold: the phone answers at this time, and the link's baud rate equals
    // the phone's current speed.
    return p.mode.answersAt(Timer()) && link.baudrate == p.links.phoneBaudrate;
}

uint32_t reachError(int32_t handle) {
    const Link* link = model().links.find(handle);
    if (link == nullptr) return KESTRUN_ERR_INVALID_HANDLE;
    if (!phoneAnswers(*link)) return KESTRUN_ERR_NO_ANSWER;
    return KESTRUN_ERR_NONE;
}

Link* openLink(CallSite& site, int32_t handle) {
    Link* link = model().links.find(handle);
    // The failure value fail returns is dropped; only the recorded error matters here, and the
    // caller sees null.
    if (link == nullptr) site.fail(KESTRUN_ERR_INVALID_HANDLE, kFalse);
    return link;
}

Link* answeringLink(CallSite& site, int32_t handle) {
    Link* link = openLink(site, handle);
    if (link == nullptr) return nullptr;
    if (!phoneAnswers(*link)) {
        site.fail(KESTRUN_ERR_NO_ANSWER, kFalse);
        return nullptr;
    }
    return link;
}

}  // namespace kestrun
