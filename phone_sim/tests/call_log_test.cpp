// The call log and the preloadable tables of the control API.

#include "kestrun_call_log.hpp"
#include "kestrun_storage_control.h"
#include "sim_fixture.hpp"

#include <string>
#include <vector>

namespace {

using kestrun::lastCall;
using kestrun::loggedCalls;

// Fixture for the call-log tests. TearDown switches logging back on because tests turn it off and
// KestrunSim_Reset leaves the switch as it is, so skipping this step would leave later tests with
// an empty log.
class CallLog : public SimulatedPhone {
protected:
    void SetUp() override {
        SimulatedPhone::SetUp();
        // Clearing after the base SetUp means the log holds only calls made by the test body. The
        // tests compare the whole log, so anything logged during setup would break them.
        KestrunSim_ClearCallLog();
    }
    void TearDown() override {
        KestrunSim_SetCallLogOn(1);
        SimulatedPhone::TearDown();
    }
};

// Each case makes one call and names the line it must log. Integers are written in decimal, byte
// buffers as hex in brackets, a null buffer as null, and text in quotes. A refused call logs its
// arguments only up to the point where it stopped reading.
TEST_F(CallLog, EachCallIsOneLineWithWhatReachedThePhone) {
    const uint8_t block[4] = {0x01, 0x02, 0xAB, 0xFF};
    const uint8_t crc[3] = {0, 0, 0};
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // Only two bytes of the WWriteZamber block are logged, so it reads two of the four bytes in
    // block. The refused WWriteZinletBlock with size 2 and a null buffer ends its line before the
    // buffer, while size 0 with null still logs null.
    const Case cases[] = {
        {[&] { WWriteZinletBlock(handle, 152, 4, 1, block); }, "WWriteZinletBlock(1, 152, 4, 1, [01 02 AB FF])"},
        {[&] { WWriteZamber(handle, 5005, 14, 2, block); }, "WWriteZamber(1, 5005, 14, 2, [01 02])"},
        {[&] { WWriteZinletBlock(handle, 153, 0, 1, nullptr); }, "WWriteZinletBlock(1, 153, 0, 1, null)"},
        {[&] { WWriteZinletBlock(handle, 154, 2, 1, nullptr); }, "WWriteZinletBlock(1, 154, 2, 1)"},  // refused
        {[&] { WTestCRC(3, crc); }, "WTestCRC(3, [00 00 00])"},
        {[&] { WTestCRC(2, nullptr); }, "WTestCRC(2, null)"},
        {[&] { WStartCall(handle, "+4989123"); }, "WStartCall(1, \"+4989123\")"},
        {[&] { WSetPowerManagement(handle, 2, 300); }, "WSetPowerManagement(1, 2, 300)"},
        {[&] { WInitServiceMode(handle, 1, 250); }, "WInitServiceMode(1, 1, 250)"},
        {[&] { WComSetTimeOut(handle, 4000000000u); }, "WComSetTimeOut(1, 4000000000)"},
        {[&] { WPingMobile(handle); }, "WPingMobile(1)"},
        {[] { GiveLastEeError(); }, "GiveLastEeError()"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        c.call();
        expected.push_back(c.line);
        // lastCall takes the function name, which is the line's text before '('. For example,
        // "WPingMobile(1)" gives "WPingMobile", so each line can be looked up per function as soon
        // as it is logged.
        EXPECT_EQ(lastCall(c.line.substr(0, c.line.find('(')).c_str()), c.line);
    }
    // The full log holds one line per call, in call order, and includes the refused call.
    EXPECT_EQ(loggedCalls(), expected);
}

TEST_F(CallLog, InputsAreLoggedOnlyAsFarAsTheFunctionReadsThem) {
    const uint8_t small[2] = {1, 2};
    // 0x10000 is logged as 65536. The block never appears in the line because the size check fails
    // before the buffer is read.
    EXPECT_EQ(WWriteZinletBlock(handle, 7, 0x10000, 1, small), 0);  // size refused before any read
    EXPECT_EQ(lastCall("WWriteZinletBlock"), "WWriteZinletBlock(1, 7, 65536, 1)");
    // The command has no terminator. The length argument of 2 bounds the read, and the logged line
    // puts the text last, after the length and echo flag.
    const char unterminated[2] = {'A', 'T'};
    EXPECT_EQ(WExecATCommand(handle, unterminated, 2, 0), 1);
    EXPECT_EQ(lastCall("WExecATCommand"), "WExecATCommand(1, 2, 0, \"AT\")");
    // Only the handle is logged, so the security string's bytes never reach the log.
    uint8_t secret[KESTRUN_SECURITY_STRING_SIZE] = {'s', 'e', 'c', 'r', 'e', 't'};
    WSendOpenSecurityString(handle, secret);
    EXPECT_EQ(lastCall("WSendOpenSecurityString"), "WSendOpenSecurityString(1)");  // never the string
}

TEST_F(CallLog, PlannedFailuresAreLoggedAndResetOrClearEmptiesTheLog) {
    // The arguments are: function name, which call fails (the first here), error code, no custom
    // function or text, and -1 to leave the storage error unchanged.
    KestrunSim_FailCall("WComConfigure", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(WComConfigure(handle, 115200), 0);
    // A call that fails by plan is still logged.
    EXPECT_EQ(loggedCalls(), (std::vector<std::string>{"WComConfigure(1, 115200)"}));
    char line[8] = "";
    // The line "WComConfigure(1, 115200)" is 24 characters long, so 24 is returned. Only 7
    // characters and a terminator fit the 8-byte buffer.
    EXPECT_EQ(KestrunSim_CallLogLine(0, line, sizeof line), 24);  // the whole length, the text cut
    EXPECT_STREQ(line, "WComCon");
    // Index 1 is past the only line, and a name with no logged call also gives -1.
    EXPECT_EQ(KestrunSim_CallLogLine(1, line, sizeof line), -1);
    EXPECT_EQ(KestrunSim_LastCall("WPingMobile", line, sizeof line), -1);
    KestrunSim_ClearCallLog();
    EXPECT_EQ(KestrunSim_CallLogSize(), 0u);
    WPingMobile(handle);
    // KestrunSim_Reset also empties the log, just as KestrunSim_ClearCallLog does.
    KestrunSim_Reset();
    EXPECT_EQ(KestrunSim_CallLogSize(), 0u);
}

TEST_F(CallLog, SwitchedOffLogsNothingUntilSwitchedOnAgain) {
    WPingMobile(handle);  // on from the start
    KestrunSim_SetCallLogOn(0);
    const uint8_t block[2] = {1, 2};
    // With logging off, the call still does its work and its call count still rises. Only the log
    // line is skipped.
    EXPECT_EQ(WWriteZinletBlock(handle, 152, 2, 1, block), 1);  // still done, and counted
    EXPECT_EQ(WExecATCommand(handle, "AT", 2, 0), 1);            // an input logged after its check
    KestrunSim_FailCall("WComConfigure", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(WComConfigure(handle, 115200), 0);
    EXPECT_EQ(KestrunSim_CallCount("WWriteZinletBlock"), 1u);
    // The lastCall helper gives an empty string when nothing is logged for the name.
    EXPECT_EQ(lastCall("WWriteZinletBlock"), "");
    EXPECT_EQ(loggedCalls(), (std::vector<std::string>{"WPingMobile(1)"}));  // what was logged before stays

    // After the reset the log is empty and stays empty while the switch is off, so the ping after
    // the reset is not recorded.
    KestrunSim_Reset();  // leaves the switch off
    WPingMobile(handle);
    EXPECT_EQ(KestrunSim_CallLogSize(), 0u);

    // Once logging is switched back on, only calls made from then on appear.
    KestrunSim_SetCallLogOn(1);
    WStartCall(handle, "+4989123");
    EXPECT_EQ(loggedCalls(), (std::vector<std::string>{"WStartCall(1, \"+4989123\")"}));
}

TEST_F(CallLog, PreloadedTablesAnswerUntilTheNextReset) {
    const int32_t cpuId[] = {0xDE, 0xAD, 0xBE, 0xEF};
    // PreloadTable returns 0 on success. WGetHardwareData kind 1 then reports the four preloaded
    // values as bytes, with length 4.
    ASSERT_EQ(KestrunSim_PreloadTable("CpuId", cpuId, 4), 0);
    uint8_t length = 0;
    uint8_t data[255] = {};
    ASSERT_EQ(WGetHardwareData(handle, 1, &length, data), 1);
    EXPECT_EQ(std::vector<uint8_t>(data, data + length), (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
    int32_t back[8] = {};
    // ReadTable returns the table's entry count, 4 here, even though the buffer has room for 8.
    EXPECT_EQ(KestrunSim_ReadTable("CpuId", back, 8), 4);
    EXPECT_EQ(back[3], 0xEF);

    const int32_t flashIds[] = {1, 2, 3, 0xFFFF};
    const int32_t tooBig[] = {0x100};
    struct Case {
        const char* name;
        const int32_t* values;
        uint32_t count;
        int32_t result;
    };
    // These are the refusal codes. -2 is a wrong count: FlashIds takes exactly four entries and
    // CpuId refuses 256. -3 is a value that does not fit a byte, such as 0x100. -1 is a null
    // values pointer with a nonzero count, or an unknown table name.
    for (const Case& c : {Case{"FlashIds", flashIds, 3, -2},  // a fixed table takes exactly its size
                          Case{"CpuId", tooBig, 1, -3}, Case{"CpuId", nullptr, 1, -1},
                          Case{"NoSuchTable", flashIds, 1, -1}, Case{"CpuId", cpuId, 256, -2}}) {
        EXPECT_EQ(KestrunSim_PreloadTable(c.name, c.values, c.count), c.result) << c.name << " " << c.count;
    }
    // A null buffer with capacity 0 only asks for the count. It is still 4, so none of the refused
    // preloads changed the table.
    EXPECT_EQ(KestrunSim_ReadTable("CpuId", nullptr, 0), 4);  // a refused preload changes nothing
    ASSERT_EQ(KestrunSim_PreloadTable("FlashIds", flashIds, 4), 0);
    // A FlashIds preload writes straight into the phone model's identity.
    EXPECT_EQ(phone().identity.flashIds[3], 0xFFFF);
    // A null pointer with count 0 is accepted and empties the table.
    ASSERT_EQ(KestrunSim_PreloadTable("CpuId", nullptr, 0), 0);
    EXPECT_EQ(KestrunSim_ReadTable("CpuId", nullptr, 0), 0);
    KestrunSim_Reset();
    // Reset restores the default table of six entries, the same length that identity_test reads
    // from WGetHardwareData.
    EXPECT_EQ(KestrunSim_ReadTable("CpuId", nullptr, 0), 6);
    EXPECT_EQ(KestrunSim_ReadTable("NoSuchTable", nullptr, 0), -1);
}

}  // namespace
