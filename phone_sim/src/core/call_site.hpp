#ifndef KESTRUN_CORE_CALL_SITE_HPP
#define KESTRUN_CORE_CALL_SITE_HPP

// Call accounting of the simulated phone: every outside-driver function owns one call site
// that counts its calls, logs them with their arguments (core/call_log.hpp) and carries the
// failures and forced results that tests plan.
//
//   int32_t WWriteThing(int32_t handle, uint32_t id, uint32_t size, const uint8_t* data) {
//       // kFalse: the function's failure value; then the arguments that reach the phone
//       KESTRUN_ENTER(site, kFalse, handle, id, size, inBytes(data, size));
//       KESTRUN_REACH(site, handle, kFalse);
//       ...
//       if (!fits) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
//       return kTrue;
//   }

#include "core/call_log.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

// The outside driver's false and true: most functions answer one of them.
inline constexpr int32_t kFalse = 0;
inline constexpr int32_t kTrue = 1;

struct CallPlan {
    uint32_t nthCall = 0;  // 0: every call
    bool fail = true;      // fail with the error below, or return value
    int64_t value = 0;
    uint32_t errorCode = 0;
    std::string errorFunction;
    std::string errorText;
    int32_t storageError = -1;  // below 0: leave the storage error number alone
};

class CallSite {
public:
    explicit CallSite(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    uint32_t count() const { return count_; }

    // Counts and logs the call. When a plan takes it, gives the value to return at once: the
    // function's failure value (after recording the planned error) or the forced value.
    template <class T, class... Args>
    std::optional<T> enter(T failureValue, const Args&... args) {
        CallLog& log = callLog();
        log.begin(name_);
        (logArgument(log, args), ...);
        ++count_;
        if (plans_.empty()) return std::nullopt;
        const CallPlan* plan = planFor(count_);
        if (plan == nullptr) return std::nullopt;
        if (!plan->fail) return static_cast<T>(plan->value);
        recordPlannedError(*plan);
        return failureValue;
    }

    // Records code as the last error, raised by this function, and gives failureValue.
    template <class T>
    T fail(uint32_t code, T failureValue) {
        recordError(code, nullptr);
        return failureValue;
    }
    // ... with a text of the function's own in place of the code's.
    template <class T>
    T fail(uint32_t code, const char* text, T failureValue) const {
        recordError(code, text);
        return failureValue;
    }

    void addPlan(CallPlan plan) { plans_.push_back(std::move(plan)); }
    void reset() {
        count_ = 0;
        plans_.clear();
    }

private:
    const CallPlan* planFor(uint32_t call) const;
    void recordPlannedError(const CallPlan& plan) const;
    void recordError(uint32_t code, const char* text) const;

    std::string name_;
    uint32_t count_ = 0;
    std::vector<CallPlan> plans_;
};

// The call site of a function, made on first use; it lives until the process ends.
CallSite& callSite(std::string_view function);
// Clears every call count and plan, and the call log.
void resetCallSites();

// Argument ranges the phone accepts: value in [low, high], or in [0, last].
inline constexpr bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
inline constexpr bool inRange(int32_t value, int32_t last) { return inRange(value, 0, last); }

}  // namespace kestrun

// Opens an outside-driver function, as its first statement: the call site of the function's
// own name (__func__, so the log names the function as it is declared), the call counted and
// logged with the arguments listed after the failure value, and a planned failure or forced
// result.
#define KESTRUN_ENTER(site, failureValue, ...)                                   \
    static ::kestrun::CallSite& site = ::kestrun::callSite(__func__);            \
    if (auto planned_ = site.enter(failureValue __VA_OPT__(, ) __VA_ARGS__)) return *planned_

#endif
