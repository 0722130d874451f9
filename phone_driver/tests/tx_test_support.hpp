#pragma once

// Shared by the transmit power tests: the fixture with its run helper, the caller's line every
// call passes, and counting arrays.

#include "driver_fixture.hpp"
#include "frame/driver_op.hpp"
#include "halvar_tx_power.h"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace halvar::test {

inline constexpr int32_t kTxLine = 5;

inline std::string txCallLine(const std::string& text) { return callLineAt(text, kTxLine); }
inline std::string txInfoAtLine(const std::string& text) { return infoLineAt(text, kTxLine); }

template <class T>
std::vector<T> counting(size_t size, T first) {
    std::vector<T> values(size);
    std::iota(values.begin(), values.end(), first);
    return values;
}

class TxPower : public DriverFixture {
protected:
    static kestrun::TxPowerState& phone() { return kestrun::phone().txPower; }

    // Runs operation, keeping its trace lines in lines; gives its result.
    template <class Operation>
    static auto run(Operation&& operation, Lines& lines) {
        decltype(operation()) result{};
        lines = captureLines([&] { result = operation(); });
        return result;
    }
};

}  // namespace halvar::test
