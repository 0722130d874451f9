// Precharge block and transmitter settings: the precharge dump (always nine words of each
// system, the write's before the link test, the read's after the answer), exactly 38 bytes
// moved, and enumeration values passed on unchanged.

#include "guarded_bytes.hpp"
#include "tx_test_support.hpp"

#include <cstring>
#include <map>

namespace halvar::test {
namespace {

// Tests of the driver's precharge-block write, read and J73 correction and two transmitter
// settings, run through sessions at several trace levels. Each test compares the trace lines a
// call gives, the simulated phone's call counts, or the block the phone stores in
// kestrun::phone().txPower. Closed-link calls answer MOB_ERR_LIBRARY without reaching the phone,
// while linked calls store or return the block. The fixture adds nothing to TxPower, whose phone()
// gives that transmit power state.
class TxSettings : public TxPower {};

// Size 40, far more steps than the nine values of a system.
PrechargeBlock block40() {
    // Each PCN value lies above ten bits and each GSM value below, so the J73 test can tell
    // bounded values from kept ones.
    return PrechargeBlock{40, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0xF001, 0xF002, 0xF003, 0xF004, 0xF005, 0xF006, 0xF007,
                                                           0xF008, 0xF009}};
}

const Lines& dumpOf40() {
    // Built once and shared by every test, in the order the trace prints them: the size at the
    // caller's line, then both arrays as four-digit lower-case hex.
    static const Lines lines{
        txInfoAtLine("pPrechargeBlock.wPrechargeSize = 40"),
        infoLine("waGSM={ 0x0001 0x0002 0x0003 0x0004 0x0005 0x0006 0x0007 0x0008 0x0009 }"),
        infoLine("waPCN={ 0xf001 0xf002 0xf003 0xf004 0xf005 0xf006 0xf007 0xf008 0xf009 }")};
    return lines;
}

TEST_F(TxSettings, WriteOnClosedLinkDumpsTheBlockBeforeTheErrorAnswer) {
    const int32_t s = openSession(3);
    const PrechargeBlock block = block40();
    Lines lines;
    // openSession gives no link (Handle=-1), so the write fails inside the driver and the phone is
    // never called.
    EXPECT_EQ(run([&] { return _Mob_WWritePrechargeBlockToZinlet(s, &block, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    Lines expected{txCallLine("Mob_WWritePrechargeBlockToZinlet(Handle=-1(COM1), &pPrechargeBlock ) Sess=1")};
    expected.insert(expected.end(), dumpOf40().begin(), dumpOf40().end());
    expected.push_back(failureLine("Mob_WWritePrechargeBlockToZinlet( *pPrechargeBlock ) = 0xbffc19f7"));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(KestrunSim_CallCount("WWritePrechargeBlockToZinlet"), 0u);
}

TEST_F(TxSettings, ReadOnClosedLinkDumpsTheUnchangedBlockAfterTheErrorAnswer) {
    const int32_t s = openSession(3);
    PrechargeBlock block = block40();
    Lines lines;
    // For a read the dump follows the failure line, and because nothing was read it still shows
    // block40's values.
    EXPECT_EQ(run([&] { return _Mob_WReadPrechargeBlockFromZinlet(s, &block, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    Lines expected{txCallLine("Mob_WReadPrechargeBlockFromZinlet(Handle=-1(COM1), &pPrechargeBlock ) Sess=1"),
                   failureLine("Mob_WReadPrechargeBlockFromZinlet( *pPrechargeBlock ) = 0xbffc19f7")};
    expected.insert(expected.end(), dumpOf40().begin(), dumpOf40().end());
    EXPECT_EQ(lines, expected);

    // Below the dump level only the call and answer lines.
    const int32_t level2 = openSession(2, 2);
    // run replaces the contents of lines, so only this call's two lines are compared.
    EXPECT_EQ(run([&] { return _Mob_WReadPrechargeBlockFromZinlet(level2, &block, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadPrechargeBlockFromZinlet(Handle=-1(COM2), &pPrechargeBlock ) Sess=2"),
                            failureLine("Mob_WReadPrechargeBlockFromZinlet( *pPrechargeBlock ) = 0xbffc19f7")}));
}

// The block lies at the end of readable memory: the write reads and the read fills 38 bytes.
TEST_F(TxSettings, PrechargeBlockMovesExactly38Bytes) {
    const int32_t s = openLinkedSession(3);
    const PrechargeBlock given = block40();
    // sizeof given is 38: the size word plus nine words in each of the two arrays, 2 + 18 + 18.
    GuardedBytes written(&given, sizeof given);
    Lines lines;
    EXPECT_EQ(run([&] {
                  return _Mob_WWritePrechargeBlockToZinlet(s, reinterpret_cast<const PrechargeBlock*>(written.data()),
                                                           kFile, kTxLine);
              },
                  lines),
              0);
    ASSERT_TRUE(phone().prechargeBlock.has_value());
    // The stored block still has size 40, so a write stores the block without bounding it.
    EXPECT_EQ(std::memcmp(&*phone().prechargeBlock, &given, sizeof given), 0);

    // Starting from a zeroed buffer, a match with given after the read shows that all 38 bytes
    // came from the phone.
    const PrechargeBlock zero{};
    GuardedBytes read(&zero, sizeof zero);
    EXPECT_EQ(run([&] {
                  return _Mob_WReadPrechargeBlockFromZinlet(s, reinterpret_cast<PrechargeBlock*>(read.data()), kFile,
                                                            kTxLine);
              },
                  lines),
              0);
    EXPECT_EQ(std::memcmp(read.data(), &given, sizeof given), 0);
    // Handle=1 here, against -1 on a closed link, because openLinkedSession opened the link.
    Lines expected{txCallLine("Mob_WReadPrechargeBlockFromZinlet(Handle=1(COM1), &pPrechargeBlock ) Sess=1"),
                   successLine("Mob_WReadPrechargeBlockFromZinlet( *pPrechargeBlock ) = 0")};
    expected.insert(expected.end(), dumpOf40().begin(), dumpOf40().end());
    EXPECT_EQ(lines, expected);
}

// The J73 correction bounds the stored size to nine steps and each value to ten bits; with no
// block stored the phone refuses it.
TEST_F(TxSettings, J73CorrectionWorksOnTheStoredBlock) {
    const int32_t s = openLinkedSession(0);
    // With no block stored, the correction fails and the phone records storage error 2, the number
    // BlockArea uses for an id not in use.
    EXPECT_EQ(_Mob_WCorrectJ73PrechargeBlock(s, kFile, kTxLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(kestrun::phone().error.storageError, 2);
    const PrechargeBlock block = block40();
    ASSERT_EQ(_Mob_WWritePrechargeBlockToZinlet(s, &block, kFile, kTxLine), 0);
    EXPECT_EQ(_Mob_WCorrectJ73PrechargeBlock(s, kFile, kTxLine), 0);
    const KestrunPrechargeBlock& corrected = *phone().prechargeBlock;
    // Size 40 becomes 9, waGSM[8] keeps 9, and waPCN[0] goes from 0xF001 to 0x3FF, so values over
    // ten bits are capped at 0x3FF rather than masked.
    EXPECT_EQ(corrected.wPrechargeSize, 9);
    EXPECT_EQ(corrected.waGSM[8], 9);
    EXPECT_EQ(corrected.waPCN[0], 0x3FF);
}

TEST_F(TxSettings, NullBlockIsRefusedUntraced) {
    const int32_t s = openLinkedSession(9);
    Lines lines;
    // The null pointer is refused before any trace line or phone call, even at level 9.
    EXPECT_EQ(run([&] { return _Mob_WReadPrechargeBlockFromZinlet(s, nullptr, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WReadPrechargeBlockFromZinlet"), 0u);
}

// Values outside their tables reach the phone unchanged and print "not supported".
TEST_F(TxSettings, EnumerationValuesArePassedOnUnchanged) {
    const int32_t s = openLinkedSession(1);
    Lines lines;
    // The driver forwards 5 unchanged and the phone is called once; only the trace marks the value
    // as not supported.
    EXPECT_EQ(run([&] { return _Mob_WSetPaComp(s, 5, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WSetPaComp( Handle=1(COM1), eState=5(not supported) ) Sess=1"),
                            failureLine("Mob_WSetPaComp() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WSetPaComp"), 1u);
    EXPECT_EQ(run([&] { return _Mob_WPowerSwitch(s, 11, -1, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    // An out-of-range eservModeStates prints "undefined!", while eState prints "not supported".
    EXPECT_EQ(lines.front(), txCallLine("Mob_WPowerSwitch( Handle=1(COM1), eservModeStates=11(undefined!), "
                                        "eState=-1(not supported) ) Sess=1"));
    EXPECT_EQ(KestrunSim_CallCount("WPowerSwitch"), 1u);
    // After the failed call the phone's power-switch map is still empty.
    EXPECT_EQ(phone().powerSwitch, (std::map<int32_t, int32_t>{}));
}

}  // namespace
}  // namespace halvar::test
