#pragma once

// Shared by the transmit power tests: the fixture with the phone's transmit power state, and
// the caller's line every call passes.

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

class TxPower : public DriverFixture {
protected:
    static kestrun::TxPowerState& phone() { return kestrun::phone().txPower; }
};

}  // namespace halvar::test
