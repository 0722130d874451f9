// Bluetooth module operations: their quirks (what every operation shares is in
// contract/rows_bluetooth.cpp): dumps, the data byte, the address's letter l, preconditions.

#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "halvar_bluetooth.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <array>
#include <numeric>
#include <string>

namespace halvar::test {
namespace {

// Checks, against a simulated phone, how the Bluetooth operations trace their buffers and where
// they refuse input. Each test opens a session through the fixture and sets fields of
// kestrun::phone().modules.bluetooth as preconditions. It then runs the operation inside
// captureLines and compares the captured trace lines with lines built by the form helpers. Last,
// it checks what reached the simulator through KestrunSim_CallCount, kestrun::lastCall or the
// module fields. kLine is passed as the caller's line so that callLineAt can match it in each call
// line.
constexpr int32_t kLine = 80;

class BluetoothOps : public DriverFixture {};

// The 60 bytes are dumped after the answer, ten a line, after a failure as the caller left
// them; the read stays within the block.
TEST_F(BluetoothOps, TheDataBlockIsDumpedAfterTheAnswerAlsoAfterAFailure) {
    // The session is linked, but the simulated ZINLET holds no data yet, so the first read is
    // refused and its dump shows the bytes exactly as the caller left them.
    const int32_t s = openLinkedSession(3);
    std::array<uint8_t, HALVAR_BT_DATA_SIZE> block{};
    // Fills the block with 0, 1, ..., 59, so each byte prints as its own index: the first dump
    // line begins with 0000 0x01 and the sixth ends with 0x3b, which is 59.
    std::iota(block.begin(), block.end(), uint8_t{0});
    GuardedBytes buffer(block.data(), block.size());
    auto* data = reinterpret_cast<uint8_t*>(buffer.data());
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WReadBtDataFromZinlet(s, data, kFile, kLine), MOB_ERR_LIBRARY); });
    // There are eight lines: the call line, the failure line, then six dump lines of ten bytes for
    // the 60 bytes. The zero byte appears as 0000, not 0x00.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], failureLine("Mob_WReadBtDataFromZinlet() = 0xbffc19f7"));
    EXPECT_EQ(lines[2], infoLine("pData={ 0000 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 "));
    EXPECT_EQ(lines[7], infoLine("        0x32 0x33 0x34 0x35 0x36 0x37 0x38 0x39 0x3a 0x3b }"));

    // emplace gives the empty ZINLET field a block, filled with 0xC3, so the second read succeeds
    // and writes over the caller's buffer.
    kestrun::phone().modules.bluetooth.zinletData.emplace().fill(0xC3);
    const Lines read = captureLines([&] { EXPECT_EQ(_Mob_WReadBtDataFromZinlet(s, data, kFile, kLine), 0); });
    EXPECT_EQ(read.size(), 8u);
    // Checking the last byte shows that the copy reached the end of the block.
    EXPECT_EQ(data[HALVAR_BT_DATA_SIZE - 1], 0xC3);
}

TEST_F(BluetoothOps, TheAddressIsDumpedBeforeTheLinkTest) {
    const int32_t s = openSession(3);  // link closed
    const uint8_t address[HALVAR_BT_ADDRESS_SIZE] = {0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
    GuardedBytes guarded(address, sizeof address);
    const Lines lines = captureLines([&] {
        _Mob_WWriteBtAddressToZinlet(s, reinterpret_cast<uint8_t*>(guarded.data()), kFile, kLine);
    });
    // The dump sits between the call line and the failure line, so the address is traced even
    // though the closed link (Handle=-1) stops the call. The leading 0x00 again prints as 0000.
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WWriteBtAddressToZinlet( Handle=-1(COM1), &pbBtAddress ) Sess=1", kLine),
                            infoLine("pbBtAddress={ 0000 0x1a 0x7d 0xda 0x71 0x13 }"),
                            failureLine("Mob_WWriteBtAddressToZinlet() = 0xbffc19f7")}));
    // A count of zero shows that the refusal came before the simulator was reached.
    EXPECT_EQ(KestrunSim_CallCount("WWriteBtAddressToZinlet"), 0u);
}

TEST_F(BluetoothOps, AnHciCommandOfNoBytesIsDumpedEmptyAndStillSent) {
    const int32_t s = openLinkedSession(3);
    // Marks the module initialised so that the only question left is the empty command.
    kestrun::phone().modules.bluetooth.initialised = true;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WSendHCICommand(s, nullptr, 0, kFile, kLine), 0); });
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WSendHCICommand( Handle=1(COM1), *bpDataToBeSend, bCountOfData=0  ) Sess=1", kLine),
                            infoLine("bpDataToBeSend={ }"), successLine("Mob_WSendHCICommand() = 0")}));
    // The simulator receives the null pointer and the zero count as they were given.
    EXPECT_EQ(kestrun::lastCall("WSendHCICommand"), "WSendHCICommand(1, null, 0)");
    captureLines([&] {
        EXPECT_EQ(_Mob_WSendHCICommand(s, nullptr, 1, kFile, kLine), MOB_ERR_LIBRARY) << "a byte announced, none given";
    });
}

TEST_F(BluetoothOps, ValuesReachThePhoneUnchangedAndItsRefusalIsTheFailure) {
    const int32_t s = openLinkedSession(1);
    kestrun::phone().modules.bluetooth.initialised = true;
    // Channel 255 and value 0 pass through unchanged. The MOB_ERR_LIBRARY is the simulator's
    // answer, and lastCall confirms that it received those values.
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTrimSingleChannel(s, 255, 0, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines.at(0), callLineAt("Mob_WTrimSingleChannel( Handle=1(COM1), Channel=255, Value=0  ) Sess=1", kLine));
    EXPECT_EQ(kestrun::lastCall("WTrimSingleChannel"), "WTrimSingleChannel(1, 255, 0)");
    const uint8_t first = 0xFF;
    lines = captureLines([&] { EXPECT_EQ(_Mob_WWriteDataToBtDevice(s, &first, kFile, kLine), 0); });
    // The byte 0xFF appears in decimal, as 255, in the call line and reaches the module field
    // unchanged.
    EXPECT_EQ(lines.at(0), callLineAt("Mob_WWriteDataToBtDevice( Handle=1(COM1), *pbData=255 ) Sess=1", kLine));
    EXPECT_EQ(kestrun::phone().modules.bluetooth.lastByteToModule, 0xFF);
}

TEST_F(BluetoothOps, TheBdDataAddressReadsWithATrailingLetter) {
    const int32_t s = openLinkedSession(1);
    // The largest 32-bit value shows that the address prints unsigned, as 4294967295, followed by
    // the letter l.
    kestrun::phone().modules.bluetooth.bdDataAddress = 0xFFFFFFFF;
    uint32_t address = 0;
    const Lines lines = captureLines([&] { _Mob_WGetBdDataAddress(s, &address, kFile, kLine); });
    EXPECT_EQ(lines.at(1), successLine("Mob_WGetBdDataAddress( *ulBdDataAddress=4294967295l ) = 0"));
}

// The write of the block asserts its session and its data; the read asserts nothing and
// refuses a null buffer like a closed link.
TEST_F(BluetoothOps, OnlyTheBlockWriteRefusesBeforeTheLookup) {
    const int32_t s = openLinkedSession(9);
    // Neither the linked session nor session 0 produces a trace line, because the null data is
    // refused before any lookup or logging.
    Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WWriteBtDataToZinlet(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WWriteBtDataToZinlet(0, nullptr, kFile, kLine), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, Lines{});
    // The read with a null buffer is traced as a failed call, without a dump.
    lines = captureLines([&] { EXPECT_EQ(_Mob_WReadBtDataFromZinlet(s, nullptr, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines.size(), 3u) << "call line, failure line, error detail; no dump of nothing";
    // A sum of zero shows that neither operation reached the simulator.
    EXPECT_EQ(KestrunSim_CallCount("WWriteBtDataToZinlet") + KestrunSim_CallCount("WReadBtDataFromZinlet"), 0u);
}

// The phone's module: the data moves between ZINLET and the module by the copy commands.
TEST_F(BluetoothOps, TheBlockTravelsFromZinletToTheModuleAndBack) {
    const int32_t s = openLinkedSession(0);
    std::array<uint8_t, HALVAR_BT_DATA_SIZE> block{};
    block.fill(0x42);
    // Copying needs two things, in order: an initialised module, then data in ZINLET. A missing
    // one is refused with MOB_ERR_LIBRARY.
    ASSERT_EQ(_Mob_WCopyBtDataFromZinletToBtDevice(s, kFile, kLine), MOB_ERR_LIBRARY) << "module not initialised";
    ASSERT_EQ(_Mob_WInitDevice(s, kFile, kLine), 0);
    ASSERT_EQ(_Mob_WCopyBtDataFromZinletToBtDevice(s, kFile, kLine), MOB_ERR_LIBRARY) << "nothing in ZINLET";
    // Writing the block fills ZINLET, which is the last precondition for the copy.
    ASSERT_EQ(_Mob_WWriteBtDataToZinlet(s, block.data(), kFile, kLine), 0);
    ASSERT_EQ(_Mob_WCopyBtDataFromZinletToBtDevice(s, kFile, kLine), 0);
    // The module now holds the same 0x42 bytes that were written to ZINLET.
    EXPECT_EQ(kestrun::phone().modules.bluetooth.moduleData, block);
}

}  // namespace
}  // namespace halvar::test
