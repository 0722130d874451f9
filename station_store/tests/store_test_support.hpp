#ifndef STORE_TEST_SUPPORT_HPP
#define STORE_TEST_SUPPORT_HPP

#include "store_test_common.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace storvik_test {

using station::ui::RecordedPopup;
using store_test::arrayInitError;
using store_test::endCheckProcess;
using store_test::expectInFreshStore;
using store_test::varInit;
using store_test::varInitError;

// A value with one flag, its Put and its Get.
struct Scalar {
    const char* name;
    void (*put)(int32_t);
    int32_t (*get)();
};

// The last-error text with its line number replaced by '#', which the tests do not fix.
std::string lastError();
// "[Storvik,  Line:#]:" + tail
std::string refusal(const std::string& tail);

// Storvik's four switch setters.
extern const store_test::StoreSwitches kStorvikSwitches;

// Every test starts with Storvik's switches as they are at load and records the message
// boxes; each test uses values, indexes and devices of its own where it needs them unset.
class StoreTest : public store_test::SwitchesAsLoaded {
protected:
    StoreTest() : SwitchesAsLoaded(kStorvikSwitches) {}
};

}  // namespace storvik_test

#endif
