// Device functions of the simulated phone: link checks, buffer limits, the security
// handshake and the boot-core check's signature file.

#include "sim_fixture.hpp"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using kestrun::phone;

// Gets the message text for the current last error code, read into a buffer of the library's text
// size.
std::string lastErrorText() {
    char text[KESTRUN_TEXT_SIZE];
    WComGetErrorString(WComGetLastError(), text);
    return text;
}

class SimDevices : public SimulatedPhone {};

// Each function is checked four ways. It succeeds on the open handle. An unopened handle (handle +
// 1) gives KESTRUN_ERR_INVALID_HANDLE. A null output pointer gives KESTRUN_ERR_NULL_POINTER. A
// switched-off phone gives KESTRUN_ERR_NO_ANSWER.
TEST_F(SimDevices, FunctionsNeedALinkAnAnsweringPhoneAndTheirPointers) {
    uint8_t byte = 0;
    int32_t value = 0;
    struct Case {
        const char* name;
        std::function<int32_t(int32_t)> call;   // on a link handle, with valid pointers
        std::function<int32_t(int32_t)> nullCall;  // the same with a null pointer
    };
    const Case cases[] = {
        {"WReadPowerAsicProject", [&](int32_t h) { return WReadPowerAsicProject(h, &byte); },
         [](int32_t h) { return WReadPowerAsicProject(h, nullptr); }},
        {"WGetNetworkState", [&](int32_t h) { return WGetNetworkState(h, &value); },
         [](int32_t h) { return WGetNetworkState(h, nullptr); }},
        {"WGetChipCardState", [&](int32_t h) { return WGetChipCardState(h, &value); },
         [](int32_t h) { return WGetChipCardState(h, nullptr); }},
        {"WTestVUDSecurityMode", [&](int32_t h) { return WTestVUDSecurityMode(h, &value); },
         [](int32_t h) { return WTestVUDSecurityMode(h, nullptr); }},
        {"WSUCSetReq", [&](int32_t h) { return WSUCSetReq(h, &value); },
         [](int32_t h) { return WSUCSetReq(h, nullptr); }},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.call(handle), 0) << c.name;
        EXPECT_EQ(c.call(handle + 1), 0) << c.name;
        EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_INVALID_HANDLE) << c.name;
        EXPECT_EQ(c.nullCall(handle), 0) << c.name;
        EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NULL_POINTER) << c.name;
        // The phone is switched back on at the end of each pass so the next case starts with a
        // phone that answers.
        KestrunSim_SetPhoneOn(0);
        EXPECT_EQ(c.call(handle), 0) << c.name;
        EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NO_ANSWER) << c.name;
        KestrunSim_SetPhoneOn(1);
    }
}

// The 10-byte file is read into a buffer that says it holds 4 bytes. Only 4 bytes are written,
// bytes 4 and 5 keep their 0xEE fill, and read still reports 10.
TEST_F(SimDevices, MmcFileIsCutToTheBufferButItsWholeSizeIsReported) {
    phone().devices.info.mmcVersionFile = "0123456789";
    std::array<uint8_t, 6> memory{};
    memory.fill(0xEE);
    uint32_t read = 0;
    ASSERT_NE(WGetMMCVersionFileViaObex(handle, memory.data(), &read, 4), 0);
    EXPECT_EQ(read, 10u);
    EXPECT_EQ(memory, (std::array<uint8_t, 6>{'0', '1', '2', '3', 0xEE, 0xEE}));
    // A null buffer with size 0 succeeds and only reports the file size. A null buffer with a
    // nonzero size fails.
    EXPECT_NE(WGetMMCVersionFileViaObex(handle, nullptr, &read, 0), 0);
    EXPECT_EQ(WGetMMCVersionFileViaObex(handle, nullptr, &read, 4), 0);
}

// The list is written up to the caller's size. With room for 2, items 0x0101 and 0x0102 are
// written, the third slot stays 0, and number reports all 6 items.
TEST_F(SimDevices, ListsAreWrittenUpToTheCallersSize) {
    std::array<uint16_t, 3> items{};
    uint16_t number = 0;
    ASSERT_NE(WGetIEList(handle, 2, &number, items.data()), 0);
    EXPECT_EQ(number, 6);
    EXPECT_EQ(items, (std::array<uint16_t, 3>{0x0101, 0x0102, 0}));

    std::array<KestrunExitListEntry, 2> entries{};
    uint16_t read = 0;
    // For the exit list, read counts the entries written, 2 here. A null buffer with size 0
    // succeeds and reports 0.
    ASSERT_NE(WGetExitList_B96ff(handle, entries.data(), 2, &read), 0);
    EXPECT_EQ(read, 2);
    ASSERT_NE(WGetExitList_B96ff(handle, nullptr, 0, &read), 0);
    EXPECT_EQ(read, 0);
}

// A 100-character exit text is cut to KESTRUN_EXIT_TEXT_SIZE - 1 characters, and a terminator goes
// in the buffer's last byte.
TEST_F(SimDevices, ExitTextIsCutAndTerminated) {
    phone().devices.exits.text = std::string(100, 'E');
    std::array<uint8_t, 4> code{};
    std::array<uint8_t, KESTRUN_EXIT_TEXT_SIZE> text{};
    ASSERT_NE(WGetExitCode(handle, code.data(), text.data()), 0);
    EXPECT_EQ(text.back(), 0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(text.data())), KESTRUN_EXIT_TEXT_SIZE - 1u);
    // After WDeleteExitCode, the next read still succeeds, with an all-zero code and an empty
    // text.
    ASSERT_NE(WDeleteExitCode(handle), 0);
    ASSERT_NE(WGetExitCode(handle, code.data(), text.data()), 0);
    EXPECT_EQ(code, (std::array<uint8_t, 4>{}));
    EXPECT_EQ(text[0], 0);
}

TEST_F(SimDevices, CallsNeedTheNetworkAndADialableNumber) {
    // The number with a space is refused as a parameter error.
    EXPECT_EQ(WStartCall(handle, "+49 30"), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_PARAMETER);
    // 41 digits are refused and 40 are accepted, so 40 is the longest number that can be dialled.
    EXPECT_EQ(WStartCall(handle, std::string(41, '1').c_str()), 0);
    EXPECT_NE(WStartCall(handle, std::string(40, '1').c_str()), 0);
    // With network state 0, the _Dask variant also fails, with KESTRUN_ERR_NO_NETWORK and its
    // message text.
    phone().devices.network.state = 0;
    EXPECT_EQ(WStartCall_Dask(handle, "112"), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NO_NETWORK);
    EXPECT_EQ(lastErrorText(), "Mobile is not checked in");
}

// ---- Security handshake ----

const std::vector<uint8_t> kOpen{'o', 'p', 'e', 'n', '-', 's', 'e', 'c', 'r', 'e', 't', '-', '0', '0', '0', '1'};
// Both test strings are 16 bytes long.
const std::vector<uint8_t> kClose{'c', 'l', 'o', 's', 'e', '-', 's', 'e', 'c', 'r', 'e', 't', '-', '0', '0', '2'};

TEST_F(SimDevices, SecurityStringsOpenAndCloseAccessAndAreNeverEchoed) {
    auto& security = phone().devices.security;
    // wrong differs from kOpen only in its last byte, so a refusal shows the whole string is
    // compared.
    std::vector<uint8_t> wrong = kOpen;
    wrong.back() = '9';

    // A phone without strings of its own takes none.
    EXPECT_EQ(WSendOpenSecurityString(handle, kOpen.data()), 0);
    // The previous call failed because the phone had no strings of its own. Only from here on can
    // a string match.
    security.openString = kOpen;
    security.closeString = kClose;

    EXPECT_EQ(WSendOpenSecurityString(handle, wrong.data()), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_ACCESS_DENIED);
    EXPECT_EQ(lastErrorText(), "Security string refused");
    EXPECT_FALSE(security.accessOpen);

    EXPECT_NE(WSendOpenSecurityString(handle, kOpen.data()), 0);
    EXPECT_TRUE(security.accessOpen);
    // The open string is refused as a close string, and access stays open.
    EXPECT_EQ(WSendCloseSecurityString(handle, kOpen.data()), 0);
    EXPECT_TRUE(security.accessOpen);
    EXPECT_NE(WSendCloseSecurityString(handle, kClose.data()), 0);
    EXPECT_FALSE(security.accessOpen);

    const std::string text = lastErrorText();
    char function[KESTRUN_TEXT_SIZE];
    WComGetErrorFunction(WComGetLastError(), function);
    // The last error here comes from the refused close, and neither its text nor its function name
    // contains any of the string bytes that were sent.
    for (const std::string& shown : {text, std::string(function)}) {
        EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
    }
}

TEST_F(SimDevices, DelayRequestAnswersWithItsClasses) {
    auto& security = phone().devices.security;
    security.openString = kOpen;
    std::vector<uint8_t> wrong(16, 'x');
    // The return codes are -2 for a refused string, 5 when the string is accepted, -1 for an
    // unopened handle or a null string, and 0 when delaySupported is false.
    EXPECT_EQ(WSendOpenSecurityStringwithDelayValue(handle, wrong.data()), -2);
    EXPECT_FALSE(security.accessOpen);
    EXPECT_EQ(WSendOpenSecurityStringwithDelayValue(handle, kOpen.data()), 5);
    EXPECT_TRUE(security.accessOpen);
    EXPECT_EQ(WSendOpenSecurityStringwithDelayValue(handle + 1, kOpen.data()), -1);
    EXPECT_EQ(WSendOpenSecurityStringwithDelayValue(handle, nullptr), -1);
    security.delaySupported = false;
    EXPECT_EQ(WSendOpenSecurityStringwithDelayValue(handle, kOpen.data()), 0);
}

TEST_F(SimDevices, BootPinAndFreezeNeedServiceAccess) {
    auto& security = phone().devices.security;
    int32_t result = -1;
    uint8_t enable = 1;
    uint8_t imei[] = "350000000000001";
    // Without service access, both calls still return nonzero. The refusal is reported through
    // result, which is 3, and nothing is frozen.
    ASSERT_NE(WRequestBootPINSetting(handle, &result, &enable), 0);
    EXPECT_EQ(result, 3);  // access failure
    ASSERT_NE(WFreezeSecurityData(handle, imei, &result), 0);
    EXPECT_EQ(result, 3);  // access denied
    EXPECT_FALSE(security.frozen);

    security.accessOpen = true;
    // With accessOpen set, result is 0, bootPinEnabled takes the value of enable, and the first
    // KESTRUN_IMEI_SIZE bytes of imei are stored.
    ASSERT_NE(WRequestBootPINSetting(handle, &result, &enable), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(security.bootPinEnabled, 1);
    ASSERT_NE(WFreezeSecurityData(handle, imei, &result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(security.frozen);
    EXPECT_EQ(std::memcmp(security.frozenImei.data(), imei, KESTRUN_IMEI_SIZE), 0);
}

// ---- Boot-core check ----

class SimBootcore : public SimDevices {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    void SetUp() override {
        SimDevices::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("kestrun_bootcore_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // This overload of remove_all reports errors through the error_code instead of throwing,
        // so a failed cleanup cannot throw from TearDown.
        std::filesystem::remove_all(dir_, ignored);
        SimDevices::TearDown();
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(SimBootcore, TheSignatureFileDecidesTheNegotiation) {
    // A good file is "OXA1" followed by 32 bytes. The other files either lack one byte or have a
    // different header.
    std::ofstream(path("good.oxa")) << "OXA1" << std::string(32, 'h');
    std::ofstream(path("short.oxa")) << "OXA1" << std::string(31, 'h');
    std::ofstream(path("other.oxa")) << "OXB1" << std::string(32, 'h');
    // Opening a FIFO for reading would wait for a writer. The case below expects error 9 and a
    // return, so the check must not wait.
    ASSERT_EQ(::mkfifo(path("pipe.oxa").c_str(), 0600), 0);  // must not block the phone

    struct Case {
        std::string file;
        int32_t error;
    };
    // The expected errors are 0 for the good file, 10 for a short body or wrong header, and 9 for
    // anything that cannot be read as a regular file: a missing file, the FIFO, or the folder
    // itself.
    const Case cases[] = {{path("good.oxa"), 0},        {path("short.oxa"), 10},
                          {path("other.oxa"), 10},      {path("missing.oxa"), 9},
                          {path("pipe.oxa"), 9},        {dir_.string(), 9}};
    for (const Case& c : cases) {
        // Every field starts at -1, so each expectation below proves the call wrote that field.
        KestrunBootcoreState state{-1, -1, -1, -1};
        ASSERT_NE(CheckBootcoreStatus(handle, c.file.c_str(), &state), 0) << c.file;
        EXPECT_EQ(state.status, 3) << c.file;
        EXPECT_EQ(state.error, c.error) << c.file;
        EXPECT_EQ(state.uc, 1) << c.file;
        // signature is 1 only when the file passed. status 3 and uc 1 are the same for every file.
        EXPECT_EQ(state.signature, c.error == 0 ? 1 : 0) << c.file;
    }
    KestrunBootcoreState state{};
    // A null path is treated like an unreadable file, giving error 9.
    ASSERT_NE(CheckBootcoreStatus(handle, nullptr, &state), 0);
    EXPECT_EQ(state.error, 9);
    // Checking a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(path("missing.oxa")));
}

TEST_F(SimBootcore, LinkAndUpdateCoreFailuresAreInTheRecord) {
    KestrunBootcoreState state{};
    // On an unopened handle the call returns 0 but still fills the record, with error 1 and status
    // 0.
    EXPECT_EQ(CheckBootcoreStatus(handle + 1, path("x").c_str(), &state), 0);
    EXPECT_EQ(state.error, 1);  // connection error
    EXPECT_EQ(state.status, 0);

    // With the update core inactive, the call succeeds but reports error 7 and uc 0.
    phone().devices.bootcore.updateCoreActive = false;
    ASSERT_NE(CheckBootcoreStatus(handle, path("x").c_str(), &state), 0);
    EXPECT_EQ(state.error, 7);  // update core not alive
    EXPECT_EQ(state.uc, 0);

    // Only a null record pointer fails without a record to write, so the error goes to
    // KESTRUN_ERR_NULL_POINTER.
    EXPECT_EQ(CheckBootcoreStatus(handle, path("x").c_str(), nullptr), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_NULL_POINTER);
}

}  // namespace
