#ifndef PERLUND_TEST_SUPPORT_HPP
#define PERLUND_TEST_SUPPORT_HPP

#include "store_test_common.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace perlund_test {

using station::ui::RecordedPopup;
using store_test::arrayInitError;
using store_test::expectInFreshStore;
using store_test::varInit;
using store_test::varInitError;

// Perlund's last-error text with its line number replaced by '#'.
std::string lastError();
// "[Perlund,  Line:#]:" + tail
std::string refusal(const std::string& tail);

using store_test::kAsLoaded;
using store_test::Switches;

// Perlund's four switch setters, and setting them.
extern const store_test::StoreSwitches kPerlundSwitches;
void setSwitches(Switches s);

// Every test starts with Perlund's switches as they are at load and records the message
// boxes; a test that needs a value unset uses an index of its own or a fresh store.
class PerlundTest : public store_test::SwitchesAsLoaded {
protected:
    PerlundTest() : SwitchesAsLoaded(kPerlundSwitches) {}
};

}  // namespace perlund_test

#endif
