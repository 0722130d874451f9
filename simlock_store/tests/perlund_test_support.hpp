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

// The four switches of one store, in the order VarInit, VarCheck, ArrayInit, ArrayCheck.
struct Switches {
    char varInit, varCheck, arrayInit, arrayCheck;
};
inline constexpr Switches kAsLoaded{0, 1, 0, 1};
void setSwitches(Switches s);

// Every test starts with Perlund's switches as they are at load and records the message
// boxes. The values live as long as the process, so a test that needs a value unset uses an
// index of its own or runs its check in a fresh store.
class PerlundTest : public ::testing::Test {
protected:
    void SetUp() override { setSwitches(kAsLoaded); }
    void TearDown() override { setSwitches(kAsLoaded); }
    const std::vector<RecordedPopup>& shown() const { return popups.shown(); }
    station::ui::PopupRecorder popups;
};

}  // namespace perlund_test

#endif
