#ifndef KESTRUN_CALL_LOG_HPP
#define KESTRUN_CALL_LOG_HPP

// The simulated phone's call log (kestrun_control.h) as C++ strings, for tests:
//
//   EXPECT_EQ(kestrun::lastCall("WSetPowerManagement"), "WSetPowerManagement(1, 2, 300)");

#include "kestrun_control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrun {

namespace detail {
template <class Read>
std::string logLine(Read read) {
    const int32_t length = read(nullptr, 0);
    if (length < 0) return {};
    std::string line(static_cast<size_t>(length) + 1, '\0');
    read(line.data(), static_cast<uint32_t>(line.size()));
    line.resize(static_cast<size_t>(length));
    return line;
}
}  // namespace detail

// The line of the last call of function; empty when it was not called.
inline std::string lastCall(const char* function) {
    return detail::logLine([&](char* text, uint32_t size) { return KestrunSim_LastCall(function, text, size); });
}

// Every line of the log, and those of one function, in order.
inline std::vector<std::string> loggedCalls(const char* function = nullptr) {
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < KestrunSim_CallLogSize(); ++i) {
        std::string line =
            detail::logLine([&](char* text, uint32_t size) { return KestrunSim_CallLogLine(i, text, size); });
        if (function == nullptr || line.starts_with(std::string(function) + "(")) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kestrun

#endif
