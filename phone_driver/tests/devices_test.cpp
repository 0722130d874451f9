// Hardware, information, network, SIM card, security, exit-code and boot-core operations:
// their quirks (what every operation shares is in contract/rows_devices.cpp).

#include "devices_test_support.hpp"
#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "halvar_devices.h"
#include "kestrun_model.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace halvar::test {
namespace {

// Name of the signature file SetUp writes into the working directory before each test.
constexpr const char kSignatureFile[] = "boot.oxa";

// The open and close strings the simulated phone accepts, installed again after every reset.
const std::vector<uint8_t> kOpenString(16, 0x5A);   // 'Z' sixteen times
const std::vector<uint8_t> kCloseString(16, 0x51);  // 'Q' sixteen times

class DeviceOps : public DriverFixture {
protected:
    // Writes boot.oxa with the four-byte header and 40 filler bytes, then installs both phone
    // strings.
    void SetUp() override {
        DriverFixture::SetUp();
        std::ofstream(kSignatureFile) << "OXA1" << std::string(40, '#');
        setPhoneStrings();
    }

    // Writes both strings into the simulated phone's security record. SetUp calls it, and
    // freshLinkedSession calls it again after each startOver.
    static void setPhoneStrings() {
        phoneDevices().security.openString = kOpenString;
        phoneDevices().security.closeString = kCloseString;
    }

    // A fresh simulated phone and one session with an open link at the level.
    int32_t freshLinkedSession(int32_t level) {
        startOver();
        setPhoneStrings();
        return openLinkedSession(level);
    }
};

// ---- Hardware properties and power management ----

TEST_F(DeviceOps, HardwareDataIsTracedAsASignedFirstByteAndTheTypeUnsigned) {
    const int32_t s = openLinkedSession(1);
    // 0xFF goes in both places: the type is traced unsigned as 255, and the data's first byte is
    // traced signed as -1.
    uint8_t type = 0xFF;
    char data[16] = {static_cast<char>(0xFF)};
    Lines lines = captureLines([&] { _Mob_WSet_HW_Properties(s, &type, data, kFile, kLine); });
    // No separator stands between "hw_data" and its value, so -1 reads as "hw_data-1".
    EXPECT_EQ(lines.at(0), callLine("Mob_WSet_HW_Properties( Handle=1(COM1), *type=255, *hw_data-1  ) Sess=1"));

    // Zeroing both before the get shows that the 255 and -1 in the answer line came back from the
    // phone.
    type = 0;
    data[0] = 0;
    lines = captureLines([&] { _Mob_WGet_HW_Properties(s, &type, data, kFile, kLine); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WGet_HW_Properties( *type=255, *hw_data-1  ) = 0"));
}

TEST_F(DeviceOps, PowerDownModeOutsideTheTableIsHandedOnAndReadsNotSupported) {
    const int32_t s = openLinkedSession(1);
    const Lines lines =
        captureLines([&] { _Mob_WSetPowerManagement(s, 5, 12, kFile, kLine); });
    EXPECT_EQ(lines.at(0), callLine("Mob_WSetPowerManagement( Handle=1(COM1), ePowerDownMode=5(not supported), wTime=12 ) Sess=1"));
    EXPECT_EQ(KestrunSim_CallCount("WSetPowerManagement"), 1u);
}

// ---- MMC version file ----

std::string mmcCallLine(uint32_t size) {
    // Expected call line for a buffer of the given size, printed with a trailing "l".
    return callLine("Mob_WGetMMCVersionFileViaObex(Handle=1(COM1), &pabMemory, &pulytesRead, ulSizeOfBuffer=" +
                    std::to_string(size) + "l ) Sess=1");
}
std::string mmcAnswerLine(uint32_t count) {
    // Answer line for the count the phone reports, which may exceed the buffer.
    return "Mob_WGetMMCVersionFileViaObex( *pabMemory, *pulytesRead=" + std::to_string(count) +
           " ) = 0";
}
// Warning line the MMC read writes whenever the reported count is greater than the buffer size.
const std::string kMmcWarning = infoAtLine("WARNING: pulytesRead > ulSizeOfBuffer !");

TEST_F(DeviceOps, MmcReadWarnsAtEveryLevelWhenTheCountExceedsTheBufferAndNeverDumpsPastIt) {
    struct Case {
        int32_t level;
        uint32_t fileSize;  // the count Kestrun reports
        Lines expected;
    };
    // At level 3 the buffer is dumped, limited to its four bytes even when the count is 5.
    const std::string firstFour = infoLine("pabMemory={ 0x5b 0x4d 0x4d 0x43 }");
    // Covers levels 0 to 3 with a count one above the four-byte buffer, a count equal to it, and
    // zero. At level 0 only the warning appears, so the warning does not depend on level.
    const Case cases[] = {
        {0, 5, {kMmcWarning}},
        {0, 4, {}},
        {1, 5, {mmcCallLine(4), successLine(mmcAnswerLine(5)), kMmcWarning}},
        {2, 4, {mmcCallLine(4), successLine(mmcAnswerLine(4))}},
        {3, 5, {mmcCallLine(4), successLine(mmcAnswerLine(5)), kMmcWarning, firstFour}},
        {3, 4, {mmcCallLine(4), successLine(mmcAnswerLine(4)), firstFour}},
        {3, 0, {mmcCallLine(4), successLine(mmcAnswerLine(0)), infoLine("pabMemory={ }")}},
    };
    for (const Case& c : cases) {
        const int32_t s = freshLinkedSession(c.level);
        // Cuts the seven-character file to c.fileSize bytes, so the phone reports exactly that
        // count.
        phoneDevices().info.mmcVersionFile = std::string("[MMC]\r\n").substr(0, c.fileSize);
        uint8_t memory[6] = {0, 0, 0, 0, 0xEE, 0xEE};  // the last two lie beyond the buffer
        uint32_t read = 0;
        int32_t status = -1;
        const Lines lines = captureLines([&] {
            // The size passed is 4 while memory holds 6 bytes, so any copy past the stated size
            // would change memory[4].
            status = _Mob_WGetMMCVersionFileViaObex(s, memory, &read, 4, kFile, kLine);
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(lines, c.expected) << "level " << c.level << " file size " << c.fileSize;
        // read holds the phone's count unchanged, even when it exceeds the 4 bytes.
        EXPECT_EQ(read, c.fileSize);
        EXPECT_EQ(memory[4], 0xEE);
    }
}

TEST_F(DeviceOps, MmcReadWithTheLinkClosedChecksTheCallersOwnCount) {
    // At level 0 with no link the call fails before reaching the phone. It still compares the
    // caller's stale count, 1000, with the 4-byte buffer and warns.
    const int32_t s = openSession(0);
    uint8_t memory[4] = {};
    uint32_t read = 1000;  // the caller's stale value
    int32_t status = 0;
    const Lines lines = captureLines([&] {
        status = _Mob_WGetMMCVersionFileViaObex(s, memory, &read, sizeof memory, kFile, kLine);
    });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{kMmcWarning});
    EXPECT_EQ(read, 1000u);
}

// ---- Byte dumps of the information reads and the exit code ----

TEST_F(DeviceOps, ReadsDumpTheirBuffersAtLevel3AlsoAfterAFailure) {
    struct Case {
        const char* function;
        std::function<int32_t(int32_t)> call;
        Lines dumps;
    };
    // Three reads, each with its own buffer and expected dump. The phone is made to fail each one,
    // so the dumps show the caller's initial bytes.
    const Case cases[] = {
        {"WGetDallasSerialNumber",
         [](int32_t s) {
             uint8_t code[8] = {1, 2, 3, 4, 5, 6, 7, 8};
             return _Mob_WGetDallasSerialNumber(s, code, kFile, kLine);
         },
         {infoLine("ucCode={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 }")}},
        {"WReadFirmware",
         [](int32_t s) {
             uint8_t data[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
             // The firmware dump wraps after ten bytes onto an indented second line, and a zero
             // byte prints as 0000 rather than 0x00.
             return _Mob_WReadFirmware(s, data, kFile, kLine);
         },
         {infoLine("pbFirmwareData={ 0000 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 "),
          infoLine("                 0x0a 0x0b }")}},
        {"WGetExitCode",
         [](int32_t s) {
             uint8_t code[4] = {0xC0, 0xDE, 0, 1};
             uint8_t text[32] = "ABCDEFG";
             // The code dump covers all four bytes; the text dump covers only the first four of
             // the 32-byte buffer.
             return _Mob_WGetExitCode(s, code, text, kFile, kLine);
         },
         {infoLine("pucCode={ 0xc0 0xde 0000 0x01 }"),
          infoLine("pucString={ 0x41 0x42 0x43 0x44 }")}},
    };
    for (const Case& c : cases) {
        for (const int32_t level : {2, 3}) {
            const int32_t s = freshLinkedSession(level);
            // Makes the phone's next call to c.function fail, so each read returns
            // MOB_ERR_LIBRARY.
            KestrunSim_FailCall(c.function, 1, 0x105, nullptr, nullptr, -1);
            int32_t status = 0;
            const Lines lines = captureLines([&] { status = c.call(s); });
            EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.function;
            // Drops the call and answer lines so only the dumps remain. min guards against a
            // capture shorter than two lines.
            Lines dumps(lines.begin() + std::min<size_t>(2, lines.size()), lines.end());
            // Dumps appear only at level 3, whether or not the call failed.
            EXPECT_EQ(dumps, level == 3 ? c.dumps : Lines{}) << c.function << " level " << level;
        }
    }
}

TEST_F(DeviceOps, ReadsDumpWhatThePhoneAnswered) {
    const int32_t s = openLinkedSession(3);
    uint8_t code[8] = {};
    const Lines lines =
        captureLines([&] { EXPECT_EQ(_Mob_WGetDallasSerialNumber(s, code, kFile, kLine), 0); });
    // Without a forced failure, the dump shows the serial number the simulated phone wrote over
    // the zeros.
    EXPECT_EQ(lines.back(), infoLine("ucCode={ 0x01 0x5c 0x2e 0x91 0x0a 0000 0000 0xa7 }"));
}

// ---- IE list ----

TEST_F(DeviceOps, IeListHandsTheSizeOnAndShowsOnlyTheFirstItem) {
    const int32_t s = openLinkedSession(1);
    // The phone holds three items while the caller gives room for two.
    phoneDevices().info.ieItems = {0x0A0B, 0x0C0D, 0x0E0F};
    uint16_t number = 0;
    std::array<uint16_t, 4> items{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const Lines lines =
        captureLines([&] { _Mob_WGetIEList(s, 2, &number, items.data(), kFile, kLine); });
    // The answer line shows the size 2, the phone's full count 3, and only the first item, in
    // decimal: 0x0A0B is 2571.
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetIEList ( usIEListSize = 2     *pusIENumber = 3    *pIEItems = 2571) = 0    "));
    // Only as many items as the size passed in are written; the last two slots keep 0xFFFF.
    EXPECT_EQ(items, (std::array<uint16_t, 4>{0x0A0B, 0x0C0D, 0xFFFF, 0xFFFF}));
}

// ---- Network and calls ----

TEST_F(DeviceOps, NetworkStatesOutsideTheTableReadNotSupportedAndAreKept) {
    // Values past the table read "not supported" (9 and -1) or "undefined!" (6), while 5 is a
    // named state.
    for (const auto& [value, text] : {std::pair{9, "not supported"}, std::pair{-1, "not supported"},
                                      std::pair{6, "undefined!"},
                                      std::pair{5, "REGISTERED_ROAMING"}}) {
        const int32_t s = freshLinkedSession(1);
        phoneDevices().network.state = value;
        int32_t state = 0;
        const Lines lines = captureLines([&] { _Mob_WGetNetworkState(s, &state, kFile, kLine); });
        EXPECT_EQ(lines.at(1), successLine("Mob_WGetNetworkState( *peNetworkState=" +
                                           std::to_string(value) + "(" + text + ") ) = 0"));
        // The out-value is the phone's raw state, whatever its text.
        EXPECT_EQ(state, value);
    }
}

TEST_F(DeviceOps, CallStartsReachTheirOwnOutsideFunctionWithTheNumberUnchanged) {
    const int32_t s = openLinkedSession(1);
    // The Dask start and the plain start each reach their own phone function. That function
    // records the number exactly and whether the Dask variant was used.
    EXPECT_EQ(_Mob_WStartCall_Dask(s, "0301234", kFile, kLine), 0);
    EXPECT_EQ(phoneDevices().network.lastNumber, "0301234");
    EXPECT_TRUE(phoneDevices().network.lastCallDask);
    EXPECT_EQ(_Mob_WStartCall(s, "*100#", kFile, kLine), 0);
    EXPECT_EQ(phoneDevices().network.lastNumber, "*100#");
    EXPECT_FALSE(phoneDevices().network.lastCallDask);

    // An empty number goes to the phone as given, which refuses it.
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WStartCall(s, "", kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines.at(0), callLine("Mob_WStartCall( Handle=1(COM1), szNummer=\"\" ) Sess=1"));
    // Two calls are counted, so the empty number did reach the phone. A null number, in the later
    // test, is refused before the phone.
    EXPECT_EQ(KestrunSim_CallCount("WStartCall"), 2u);
}

// ---- PCI SAPI ----

TEST_F(DeviceOps, PciSapiSwitchesKeepNoFlagOfTheirOwn) {
    const int32_t s = openLinkedSession(1);
    EXPECT_EQ(_Mob_WMobileEnablePciSapi(s, kFile, kLine), 0);
    // Enabling twice reaches the phone both times, so a repeat is not skipped; the state lives
    // only in the phone's pciSapiEnabled.
    EXPECT_EQ(_Mob_WMobileEnablePciSapi(s, kFile, kLine), 0);
    EXPECT_EQ(KestrunSim_CallCount("WMobileEnablePciSapi"), 2u);
    EXPECT_TRUE(phoneDevices().pciSuc.pciSapiEnabled);
    EXPECT_EQ(_Mob_WMobileDisablePciSapi(s, kFile, kLine), 0);
    EXPECT_FALSE(phoneDevices().pciSuc.pciSapiEnabled);
}

// ---- SIM card ----

TEST_F(DeviceOps, ChipCardStatesAreOutValuesNeverFailures) {
    // Card states 12 and 15 have names, while 20 and 21 fall outside them and take the two texts.
    for (const auto& [value, text] : {std::pair{12, "CARD_BLOCKED"}, std::pair{15, "CARD_FATAL_ERROR"},
                                      std::pair{20, "undefined!"}, std::pair{21, "not supported"}}) {
        const int32_t s = freshLinkedSession(1);
        phoneDevices().simCard.cardState = value;
        int32_t state = 0;
        int32_t status = -1;
        const Lines lines =
            captureLines([&] { status = _Mob_WGetChipCardState(s, &state, kFile, kLine); });
        // The status is 0 even for a blocked or fatal card state.
        EXPECT_EQ(status, 0);
        EXPECT_EQ(lines.at(1), successLine("Mob_WGetChipCardState( *peChipcardState=" +
                                           std::to_string(value) + "(" + text + ") ) = 0"));
    }
}

// ---- Exit lists ----

TEST_F(DeviceOps, ExitListShowsTheNumberOfEntriesRead) {
    const int32_t s = openLinkedSession(1);
    std::array<KestrunExitListEntry, 10> entries{};
    uint16_t read = 0;
    const Lines lines = captureLines(
        [&] { _Mob_WGetExitList_B96ff(s, entries.data(), 10, &read, kFile, kLine); });
    // The simulated phone holds three entries, and the second carries exit code 0x0031.
    EXPECT_EQ(read, 3);
    // The answer line names the maximum without its value and shows the count read.
    EXPECT_EQ(lines.at(1), successLine("WGetExitList_B96ff( *pExitListInfo, *wMaxAmount, wAmountRead=3) = 0"));
    EXPECT_EQ(entries[1].exitCode, 0x0031);

    // After the delete, a second read returns zero entries.
    EXPECT_EQ(_Mob_WDeleteExitList_B96ff(s, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WGetExitList_B96ff(s, entries.data(), 10, &read, kFile, kLine), 0);
    EXPECT_EQ(read, 0);
}

// ---- Null pointers ----

TEST_F(DeviceOps, ANullPointerTheCallNeedsIsRefusedLikeAClosedLink) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        const char* function;
        std::function<int32_t()> call;
        Lines expected;
    };
    uint8_t byte = 0;
    // Each case passes null for one pointer the operation needs. The call and failure lines still
    // appear, with the null shown as empty text or as a zero value, and the phone is never called.
    const Case cases[] = {
        {"WGet_HW_Properties", [&] { return _Mob_WGet_HW_Properties(s, &byte, nullptr, kFile, kLine); },
         {callLine("Mob_WGet_HW_Properties( Handle=1(COM1), &type, &hw_data  ) Sess=1"),
          failureLine("Mob_WGet_HW_Properties( *type=0, *hw_data0  ) = 0xbffc19f7")}},
        {"WStartCall", [&] { return _Mob_WStartCall(s, nullptr, kFile, kLine); },
         {callLine("Mob_WStartCall( Handle=1(COM1), szNummer=\"\" ) Sess=1"),
          failureLine("Mob_WStartCall() = 0xbffc19f7")}},
        {"WGetNetworkState", [&] { return _Mob_WGetNetworkState(s, nullptr, kFile, kLine); },
         {callLine("Mob_WGetNetworkState( Handle=1(COM1), &peNetworkState ) Sess=1"),
          failureLine("Mob_WGetNetworkState( *peNetworkState=0(NOT_CHECKED_IN_NOT_SEEKING) ) = 0xbffc19f7")}},
        {"WSUCSetReq", [&] { return _Mob_WSUCSetReq(s, nullptr, kFile, kLine); },
         {callLine("Mob_WSUCSetReq( Handle=1(COM1), &psMobileInfo, ) Sess=1"),
          failureLine("Mob_WSUCSetReq( ) = 0xbffc19f7")}},
        {"WReadFirmware", [&] { return _Mob_WReadFirmware(s, nullptr, kFile, kLine); },
         {callLine("Mob_WReadFirmware( Handle=1(COM1), &pFirmwareData ) Sess=1"),
          failureLine("Mob_WReadFirmware( ) = 0xbffc19f7")}},
        {"CheckBootcoreStatus", [&] {
             BootcoreState state{};
             // A null file name appears as an empty name in the call line.
             return _Mob_CheckBootcoreStatus(s, nullptr, &state, kFile, kLine);
         },
         {callLine("Mob_CheckBootcoreStatus(Handle=1(COM1), file=, &pState ) Sess=1"),
          failureLine("Mob_CheckBootcoreStatus( *pState ) = 0xbffc19f7")}},
        {"WSendOpenSecurityStringwithDelayValue",
         [&] { return _Mob_WSendOpenSecurityStringwithDelayValue(s, kOpenString.data(), nullptr, kFile, kLine); },
         {callLine("Mob_WSendOpenSecurityStringwithDelayValue( Handle=1(COM1), bSecurityBuffer, &pDelay ) Sess=1"),
          failureLine("Mob_WSendOpenSecurityStringwithDelayValue() = 0xbffc19f7")}},
    };
    for (const Case& c : cases) {
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = c.call(); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY) << c.function;
        EXPECT_EQ(lines, c.expected) << c.function;
        // No case reaches the phone function named by c.function.
        EXPECT_EQ(KestrunSim_CallCount(c.function), 0u) << c.function;
    }
}

TEST_F(DeviceOps, AnUnterminatedCallerTextIsReadOnlyAsFarAsALineCanShow) {
    const int32_t s = openLinkedSession(1);
    // The number fills the end of a readable page without a terminator.
    GuardedBytes number(std::string(MOB_MESSAGE_SIZE - 1, '5').data(), MOB_MESSAGE_SIZE - 1);
    KestrunSim_ForceResult("WStartCall", 0, 1);  // the phone would read the number too
    const Lines lines = captureLines([&] { _Mob_WStartCall(s, number.data(), kFile, kLine); });
    // Exactly two lines, call and answer, show the trace finished without reading past the digits.
    ASSERT_EQ(lines.size(), 2u);
    // rfind at position 0 checks only that the call line starts with the quoted digits.
    EXPECT_EQ(lines[0].rfind("(3C)    Mob_WStartCall( Handle=1(COM1), szNummer=\"5555", 0), 0u);
}

TEST_F(DeviceOps, AnEmptyIeListIsNotReadForItsAnswerLine) {
    const int32_t s = openLinkedSession(1);
    const char none = 0;
    // A zero-length guarded region, so any read of a first item crashes.
    GuardedBytes noRoom(&none, 0);  // reading a first item would crash
    uint16_t count = 99;
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WGetIEList(s, 0, &count, reinterpret_cast<uint16_t*>(noRoom.data()), kFile, kLine), 0);
    });
    ASSERT_EQ(lines.size(), 2u);
    // With size 0 the item field reads 0 instead of a value taken from the buffer.
    EXPECT_EQ(lines[1], successLine("Mob_WGetIEList ( usIEListSize = 0     *pusIENumber = " + std::to_string(count) +
                                    "    *pIEItems = 0) = 0    "));
}

// A station program gives the exit code and its text 4 bytes each, and the simulated phone
// writes no more: the default text, and a long one cut to fit.
TEST_F(DeviceOps, ExitCodeStaysInsideTheRoomsTheHeaderStates) {
    // The test relies on both rooms being four bytes; the static_assert stops the build if the
    // header changes them.
    static_assert(MOB_EXIT_CODE_SIZE == 4 && MOB_EXIT_TEXT_SIZE == 4);
    const int32_t s = openLinkedSession(3);
    const uint8_t zeros[4] = {};
    // Each buffer is exactly its room, so a fifth byte written would cross the guard.
    GuardedBytes exactCode(zeros, MOB_EXIT_CODE_SIZE);  // one byte more would crash
    GuardedBytes exactText(zeros, MOB_EXIT_TEXT_SIZE);
    Lines lines;
    EXPECT_EQ(run([&] {
                  return _Mob_WGetExitCode(s, reinterpret_cast<uint8_t*>(exactCode.data()),
                                           reinterpret_cast<uint8_t*>(exactText.data()), kFile, kLine);
              }, lines),
              0);
    // The default code's four bytes and the text "WDT" with its terminator exactly fill the two
    // rooms.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WGetExitCode(Handle=1(COM1), &pucCode, &pucString ) Sess=1"),
                            successLine("Mob_WGetExitCode( *pucCode, *pucString ) = 0"),
                            infoLine("pucCode={ 0000 0000 0x01 0x2c }"),
                            infoLine("pucString={ 0x57 0x44 0x54 0000 }")}));
    EXPECT_STREQ(exactText.data(), "WDT");

    // A 100-character text would overrun any four-byte room.
    kestrun::phone().devices.exits.text = std::string(100, 'W');  // longer than any room
    constexpr uint8_t kUntouched = 0xEE;
    // Eight spare bytes past each room, filled with 0xEE, expose any write beyond the room.
    std::array<uint8_t, MOB_EXIT_CODE_SIZE + 8> code;
    std::array<uint8_t, MOB_EXIT_TEXT_SIZE + 8> text;
    code.fill(kUntouched);
    text.fill(kUntouched);
    captureLines([&] { EXPECT_EQ(_Mob_WGetExitCode(s, code.data(), text.data(), kFile, kLine), 0); });
    for (size_t i = MOB_EXIT_CODE_SIZE; i < code.size(); ++i) EXPECT_EQ(code[i], kUntouched) << i;
    for (size_t i = MOB_EXIT_TEXT_SIZE; i < text.size(); ++i) EXPECT_EQ(text[i], kUntouched) << i;
    // The long text is cut to three characters plus a terminating zero.
    EXPECT_EQ(text[MOB_EXIT_TEXT_SIZE - 1], 0);  // the text ends inside its room
}

}  // namespace
}  // namespace halvar::test
