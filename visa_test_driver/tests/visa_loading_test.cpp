// Which VISA library the driver loads. Each case runs in a fresh process, because the driver
// binds VISA once per process.

#include "phone_emulator.hpp"
#include "q73.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Exits 0 when Q73_init fails with VISA's system error, leaves its output and opens nothing,
// and the status texts still come from the driver's table.
[[noreturn]] void initWithVisaLibrary(const char* library, const std::string& resource) {
    setenv("STATION_VISA_LIBRARY", library, 1);
    const std::size_t before = openDescriptors();
    uint32_t session = 0xDEAD;
    const int32_t status = Q73_init(resource.c_str(), 0, 0, 9600, 0, 100, &session);
    char text[Q73_TEXT_SIZE] = "";
    const int32_t described = Q73_errorMessage(0, Q73_ERROR_PARAMETER3, text);
    const bool ok = status == Q73_VISA_SYSTEM_ERROR && session == 0xDEAD && openDescriptors() == before &&
                    described == 0 && std::strcmp(text, "ERROR: Parameter 3 out of range") == 0 &&
                    Q73_SetAFC(1, 0) == Q73_VISA_SYSTEM_ERROR;
    std::exit(ok ? 0 : 1);
}

}  // namespace

TEST(Q73VisaLoading, WithoutAUsableVisaLibraryInitFailsWithTheSystemErrorAndOpensNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    q73emu::PhoneEmulator phone;
    ASSERT_FALSE(phone.device().empty());
    EXPECT_EXIT(initWithVisaLibrary("/nonexistent/libvisa.so", phone.resource()), ::testing::ExitedWithCode(0), "");
    // A library that loads but lacks the VISA functions.
    EXPECT_EXIT(initWithVisaLibrary(Q73_TEST_NOT_VISA_LIBRARY, phone.resource()), ::testing::ExitedWithCode(0), "");
}

TEST(Q73VisaLoading, TheVariableNamesTheVisaLibraryToLoad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    q73emu::PhoneEmulator phone;
    const auto open = [&] {
        setenv("STATION_VISA_LIBRARY", Q73_TEST_VISA_LIBRARY, 1);
        uint32_t session = 0;
        const bool ok = Q73_init(phone.resource().c_str(), 0, 0, 9600, 0, 100, &session) == 0 &&
                        Q73_close(session) == 0;
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(open(), ::testing::ExitedWithCode(0), "");
}
