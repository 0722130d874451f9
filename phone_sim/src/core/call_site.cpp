/*
 * Keeps one call site per function name in a process-wide map, created on first lookup and never
 * removed. Functions keep a reference to their site in a function-local static, so resetting only
 * clears counts and plans. A planned failure writes the shared error state of the phone model, the
 * same place an ordinary failure writes.
 */
#include "core/call_site.hpp"

#include "core/errors.hpp"
#include "core/model.hpp"

#include <map>

namespace kestrun {
namespace {

using Registry = std::map<std::string, CallSite, std::less<>>;

Registry& registry() {
    // Node-based std::map keeps each CallSite at a fixed address across later insertions, so
    // references held by callers stay valid.
    static Registry* sites = new Registry;  // outlives every caller, even at exit
    return *sites;
}

}  // namespace

const CallPlan* CallSite::planFor(uint32_t call) const {
    for (const CallPlan& plan : plans_) {
        // Plans are tried in the order they were added and the first match wins. A plan for every
        // call (nthCall 0) added earlier hides any later plan for a single call.
        if (plan.nthCall == 0 || plan.nthCall == call) return &plan;
    }
    return nullptr;
}

void CallSite::recordPlannedError(const CallPlan& plan) const {
    ErrorState& error = model().error;
    error.code = plan.errorCode;
    // An empty planned function name or text falls back to this site's name or the code's standard
    // text.
    error.function = plan.errorFunction.empty() ? name_ : plan.errorFunction;
    error.text = plan.errorText.empty() ? errorText(plan.errorCode) : plan.errorText;
    if (plan.storageError >= 0) error.storageError = plan.storageError;
}

void CallSite::recordError(uint32_t code, const char* text) const {
    ErrorState& error = model().error;
    error.code = code;
    error.function = name_;
    error.text = text != nullptr ? text : errorText(code);
}

CallSite& callSite(std::string_view function) {
    Registry& sites = registry();
    // The transparent comparator lets a string_view be looked up without building a std::string.
    auto it = sites.find(function);
    if (it == sites.end()) {
        it = sites.emplace(std::string(function), CallSite(std::string(function))).first;
    }
    return it->second;
}

void resetCallSites() {
    for (auto& entry : registry()) entry.second.reset();
    callLog().clear();
}

}  // namespace kestrun
