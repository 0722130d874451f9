// Q73 ramps: unsigned values and labels of the set operations, the ZINLET read's answer and
// dump after a failure, the session-free reads' error detail, and a missing top value variable.

#include "tx_test_support.hpp"

namespace halvar::test {
namespace {

// Adds nothing to TxPower; the subclass only names the suite.
class TxQ73Ramps : public TxPower {};

// temp_class 7 is out of its table and is labelled "not supported" but still sent on. powerclass
// 200 is printed as a plain number, and topvalue 0x8001 prints unsigned as 32769.
TEST_F(TxQ73Ramps, SetShowsUnsignedValuesAndPassesAClassOutsideItsTable) {
    const int32_t s = openLinkedSession(1);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetQ73PCNRamp(s, 200, 7, 1, 0x8001, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WSetQ73PCNRamp( Handle=1(COM1), powerclass=200, temp_class=7(not supported), "
                                       "eVolt=1(NormalVoltage), topvalue=32769 ) Sess=1"),
                            failureLine("Mob_WSetQ73PCNRamp() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WSetQ73PCNRamp"), 1u);
    // The parameter error recorded on the phone shows that the refusal came from the phone, not
    // from the driver.
    EXPECT_EQ(kestrun::phone().error.code, KESTRUN_ERR_PARAMETER);
}

// Without a link the read makes no call. The answer shows the caller's top value (0xFFFF as
// 65535), and the dump that follows shows the caller's buffer: 3 lines of ten values and one of
// two, 32 in all.
TEST_F(TxQ73Ramps, ZinletReadOnClosedLinkShowsTheCallersTopValueAndBuffer) {
    const int32_t s = openSession(3);
    uint16_t top = 0xFFFF;
    std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 0xABCD);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadQ73RampFromZinlet(s, 0, 2, 0, 0, &top, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadQ73RampFromZinlet( Handle=-1(COM1), eMobileSystem=0(Gsm), cPowerClass=2, "
                                       "eTemp=0(LowTemp), eVolt=0(LowVoltage), &pwTopValue, &pwRamp ) Sess=1"),
                            failureLine("Mob_WReadQ73RampFromZinlet( *pwTopValue=65535 ) = 0xbffc19f7"),
                            infoLine("pwRamp={ 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd "),
                            infoLine("         0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd "),
                            infoLine("         0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd 0xabcd "),
                            infoLine("         0xabcd 0xabcd }")}));
    EXPECT_EQ(KestrunSim_CallCount("WReadQ73RampFromZinlet"), 0u);
}

// A ramp written to ZINLET reads back as its top value and the ramp the station computes.
TEST_F(TxQ73Ramps, ZinletRampReadsBackAsTheComputedRamp) {
    const int32_t s = openLinkedSession(0);
    // The write and the read use the same key (system 0, class 3, temp 2, volt 0), so the read
    // finds the ramp just stored.
    ASSERT_EQ(_Mob_WWriteQ73RampToZinlet(s, 0, 3, 2, 0, 5000, kFile, kTxLine), 0);
    uint16_t top = 0;
    std::vector<uint16_t> fromZinlet(MOB_WORD_RAMP_SIZE, 0);
    ASSERT_EQ(_Mob_WReadQ73RampFromZinlet(s, 0, 3, 2, 0, &top, fromZinlet.data(), kFile, kTxLine), 0);
    EXPECT_EQ(top, 5000);
    std::vector<uint16_t> computed(MOB_WORD_RAMP_SIZE, 0);
    // The session-free computation takes the same top value, class, temp and volt, and gives the
    // reference that the ZINLET read must match.
    ASSERT_EQ(_Mob_WReadQ73GSMRamp(5000, 3, 2, 0, computed.data(), kFile, kTxLine), 0);
    EXPECT_EQ(fromZinlet, computed);
    // The last value works out to 5000 - 48 + 8 - 4 = 4956.
    EXPECT_EQ(computed.back(), 5000 - 16 * 3 + 8 - 4);
}

TEST_F(TxQ73Ramps, SessionFreeReadFailureShowsItsDetailBeforeTheDump) {
    openLinkedSession(4);  // the level in force
    // Makes the phone's WReadQ73GSMRamp fail with detail text "Ramp refused" and code 0x155, which
    // the detail line expects.
    KestrunSim_FailCall("WReadQ73GSMRamp", 0, 0x155, nullptr, "Ramp refused", -1);
    std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 42);
    Lines lines;
    // The fill of 42 is 0x002a; the answer line shows only the first value, "42...", and the dump
    // after the detail shows all of them.
    EXPECT_EQ(run([&] { return _Mob_WReadQ73GSMRamp(40000, 200, 1, 2, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadQ73GSMRamp( wTopValue=40000, cPowerClass=200, eTemp=1(NormalTemp), "
                                       "eVolt=2(HighVoltage), &pwRamp )"),
                            failureLine("Mob_WReadQ73GSMRamp( *pwRamp=42... ) = 0xbffc19f7"),
                            detailLine("Ramp refused", 0x155),
                            infoLine("pwRamp={ 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a "),
                            infoLine("         0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a "),
                            infoLine("         0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a 0x002a "),
                            infoLine("         0x002a 0x002a }")}));
}

// The top value variable is read for the answer line: a null one makes no call and prints 0.
TEST_F(TxQ73Ramps, MissingTopValueVariableIsAnsweredWithoutACall) {
    const int32_t s = openLinkedSession(1);
    // A stored top value of 900 exists for this key, so a read that reached the phone could return
    // it. The answer line still printing 0 shows that no call was made.
    phone().q73TopValues[{1, 0, 1, 1}] = 900;
    std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 0);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadQ73RampFromZinlet(s, 1, 0, 1, 1, nullptr, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WReadQ73RampFromZinlet( *pwTopValue=0 ) = 0xbffc19f7"));
    EXPECT_EQ(KestrunSim_CallCount("WReadQ73RampFromZinlet"), 0u);
    // The ramp stays all zeros because the refusal happens before anything is read.
    EXPECT_EQ(ramp, std::vector<uint16_t>(MOB_WORD_RAMP_SIZE, 0));
}

}  // namespace
}  // namespace halvar::test
