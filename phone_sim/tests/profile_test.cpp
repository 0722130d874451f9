// Phone profiles: the default profile file, profile keys, errors and the environment variable.

#include "sim_fixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The path is built from __FILE__, so the example profiles are found beside the source tree
// whatever the working directory.
const fs::path kProfiles = fs::path(__FILE__).parent_path() / ".." / ".." / "examples" / "phone_profiles";

class PhoneProfile : public SimulatedPhone {
protected:
    // The base SetUp loads the built-in phone and opens the link first; then the folder name
    // carries the process id so concurrent runs do not share it.
    void SetUp() override {
        SimulatedPhone::SetUp();
        folder = fs::temp_directory_path() / ("kestrun_profile_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    // The folder is removed before the base TearDown resets the phone.
    void TearDown() override {
        fs::remove_all(folder);
        SimulatedPhone::TearDown();
    }
    std::string write(const std::string& text) {
        const fs::path file = folder / "profile.ini";
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before use() reads it.
        std::ofstream(file) << text;
        return file.string();
    }
    int32_t use(const std::string& path) {
        // A non-empty message before the call lets a test see that a successful load clears it.
        message[0] = 'x';
        return KestrunSim_UseProfile(path.c_str(), message, sizeof message);
    }

    fs::path folder;
    char message[256] = "";
};

TEST_F(PhoneProfile, DefaultProfileFileEqualsTheBuiltInPhone) {
    // A copy is needed, because phone() refers to the live phone, which the profile replaces.
    const kestrun::Phone builtIn = phone();
    ASSERT_EQ(use((kProfiles / "default.ini").string()), 0) << message;
    EXPECT_STREQ(message, "");
    EXPECT_EQ(phone().mode, builtIn.mode);
    EXPECT_EQ(phone().identity, builtIn.identity);
    EXPECT_EQ(phone().setup, builtIn.setup);
    EXPECT_EQ(phone().links.phonePorts, builtIn.links.phonePorts);
}

TEST_F(PhoneProfile, KeysOverrideTheBuiltInValuesAndResetsKeepTheChoice) {
    const std::string path = write(
        "[Power]\nStart = OFF\nBootTime = 2.5\n"
        "[Identity]\nHwProject = 34\nHwInfoRFChipSet = 0x05\nMobileSWVersion = 0x25\n"
        "ProductName = F84 Gvestra\nCpuId = 1, 2,3\nFlashIds = 1 2 3 0xFFFF\n"
        "CustomerIMEI = 123456789012345\nIMEI = 490154203237518\n"
        "[Link]\nComPort = 5, 7\n");
    ASSERT_EQ(use(path), 0) << message;
    // A reset after the load keeps the profile's values rather than returning to the built-in
    // phone.
    KestrunSim_Reset();
    const kestrun::Phone& p = phone();
    EXPECT_EQ(p.mode.mode, kestrun::Mode::Off);
    EXPECT_EQ(p.mode.bootSeconds, 2.5);
    EXPECT_EQ(p.identity.hwProject, 34);
    // HwInfoRFChipSet = 0x05 lands in hwInfo[1].
    EXPECT_EQ(p.identity.hwInfo[1], 5);
    EXPECT_EQ(p.identity.mobileSWVersion, 0x25);
    EXPECT_EQ(p.identity.productName, "F84 Gvestra");
    EXPECT_EQ(p.identity.cpuId, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(p.identity.flashIds, (std::array<uint16_t, 4>{1, 2, 3, 0xFFFF}));
    // The 15-digit string is stored digit by digit: the first '1' becomes 1 and the last '5'
    // becomes 5.
    EXPECT_EQ(p.identity.customerImei[0], 1);
    EXPECT_EQ(p.identity.customerImei[14], 5);
    EXPECT_EQ(p.identity.imei, "490154203237518");
    EXPECT_EQ(p.identity.languageGroup, "EUROPE");  // not in the file: built-in value
    // ComPort = 5, 7 names COM5 and COM7; WComOpen counts from 0, so ports 4 and 6 open while 0
    // (COM1) finds no phone.
    EXPECT_EQ(WComOpen(0, 57600), -1);  // no phone on COM1
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
    EXPECT_GT(WComOpen(4, 57600), 0);
    EXPECT_GT(WComOpen(6, 57600), 0);
}

TEST_F(PhoneProfile, BadValuesFailTheProfileAndKeepThePhone) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"[Identity]\nHwProject = twenty\n", "[Identity] HwProject: \"twenty\" is not a number"},
        {"[Identity]\nMobileSWVersion = 256\n", "[Identity] MobileSWVersion: 256 lies outside 0 to 255"},
        {"[Identity]\nProductName = 1234567890123456789\n", "[Identity] ProductName: longer than 18 characters"},
        {"[Identity]\nFlashIds = 1 2 3\n", "[Identity] FlashIds: needs 4 values"},
        {"[Identity]\nFlashSerialCode = 1 2 3 0x100\n", "[Identity] FlashSerialCode: \"0x100\" is not a value from 0 to 255"},
        {"[Identity]\nCustomerIMEI = 12345678901234X\n", "[Identity] CustomerIMEI: needs 15 digits"},
        {"[Power]\nStart = sleeping\n", "[Power] Start: \"sleeping\" is none of off, normal, service, test, rccp, manufacture"},
        {"[Power]\nBootTime = -1\n", "[Power] BootTime: -1 lies outside 0 to 600"},
        {"[Link]\nComPort = 1, 0\n", "[Link] ComPort: needs COM ports from 1 to 16"},
        {"[Link]\nComPort = 17\n", "[Link] ComPort: needs COM ports from 1 to 16"},
        {"[Link]\nComPort =\n", "[Link] ComPort: needs a COM port"},
        {"no ini file\n", "not an ini file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = write(c.text);
        // The live value 77 shows that a failed load leaves the phone as it was.
        phone().identity.hwProject = 77;
        EXPECT_EQ(use(path), -1);
        // Every message has the form "phone profile <path>: <reason>".
        EXPECT_EQ(std::string(message), "phone profile " + path + ": " + c.why);
        EXPECT_EQ(phone().identity.hwProject, 77);
        KestrunSim_Reset();
        // The reset gives the built-in 66, because the failed profile never replaced the choice
        // made in SetUp.
        EXPECT_EQ(phone().identity.hwProject, 66);  // the earlier choice stays
    }
}

TEST_F(PhoneProfile, MissingFileIsReported) {
    const std::string path = (folder / "missing.ini").string();
    EXPECT_EQ(use(path), -1);
    EXPECT_EQ(std::string(message), "phone profile " + path + ": cannot be opened");
    // With no message buffer the call still reports the failure through its -1.
    EXPECT_EQ(KestrunSim_UseProfile(path.c_str(), nullptr, 0), -1);
}

TEST_F(PhoneProfile, ProfileStartingOffNeedsTheServiceModeStart) {
    ASSERT_EQ(use(write("[Power]\nStart = off\n")), 0) << message;
    // The link is opened again on COM1 after the load.
    handle = WComOpen(0, 57600);
    int32_t mode = 0;
    EXPECT_EQ(WTestServiceMode(handle, &mode), 0);
    // WTestServiceMode fails on the phone that starts off, while WInitServiceMode returns nonzero
    // and the ping after it answers.
    EXPECT_NE(WInitServiceMode(handle, 1, 0), 0);
    EXPECT_NE(WPingMobile(handle), 0);
}

// Runs only with KESTRUN_PROFILE set (its own CTest entry sets it to the test profile).
TEST(ProfileFromEnvironment, StartsWithTheNamedProfile) {
    // This test has no fixture, so nothing reloads the profile that was chosen through the
    // environment variable.
    const char* path = std::getenv(KESTRUN_PROFILE_VARIABLE);
    if (path == nullptr) GTEST_SKIP() << KESTRUN_PROFILE_VARIABLE << " is not set";
    EXPECT_EQ(kestrun::phone().identity.hwProject, 30);
    EXPECT_EQ(kestrun::phone().identity.productName, "Environment");
    KestrunSim_Reset();
    // A reset keeps the profile named in the environment.
    EXPECT_EQ(kestrun::phone().identity.hwProject, 30);
}

}  // namespace
