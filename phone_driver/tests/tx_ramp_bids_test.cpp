// Ramp bids and conversions: the bids' dump ahead of the call line, the J73 bid's ramps or its
// note about a missing one (the null still reaching the phone), and the conversions, which
// report success whatever the phone's answer.

#include "tx_test_support.hpp"

namespace halvar::test {
namespace {

class TxRampBids : public TxPower {};

TEST_F(TxRampBids, WordBidDumpsItsRampBeforeTheCallLine) {
    const int32_t s = openLinkedSession(3);
    const std::vector<uint16_t> ramp = counting<uint16_t>(MOB_WORD_RAMP_SIZE, 0x9c40);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetRampBid(s, ramp.data(), kFile, kTxLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{infoLine("pwRamp={ 0x9c40 0x9c41 0x9c42 0x9c43 0x9c44 0x9c45 0x9c46 0x9c47 0x9c48 0x9c49 "),
                            infoLine("         0x9c4a 0x9c4b 0x9c4c 0x9c4d 0x9c4e 0x9c4f 0x9c50 0x9c51 0x9c52 0x9c53 "),
                            infoLine("         0x9c54 0x9c55 0x9c56 0x9c57 0x9c58 0x9c59 0x9c5a 0x9c5b 0x9c5c 0x9c5d "),
                            infoLine("         0x9c5e 0x9c5f }"),
                            txCallLine("Mob_WSetRampBid( Handle=1(COM1), &pwRamp ) Sess=1"),
                            successLine("Mob_WSetRampBid() = 0")}));
    ASSERT_TRUE(phone().wordBid.has_value());
    EXPECT_EQ(std::vector<uint16_t>(phone().wordBid->begin(), phone().wordBid->end()), ramp);
}

// An index-ramp window is dumped as bytes, under the name "pwRamp", also on a closed link.
TEST_F(TxRampBids, IndexBidOnClosedLinkDumpsItsBytesThenAnswersTheError) {
    const int32_t s = openSession(3);
    const std::vector<uint8_t> ramp = counting<uint8_t>(MOB_INDEX_BID_SIZE, 0x1e);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetB96IndexRampBid(s, ramp.data(), kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{infoLine("pwRamp={ 0x1e 0x1f 0x20 0x21 0x22 0x23 0x24 0x25 0x26 0x27 "),
                            infoLine("         0x28 0x29 0x2a 0x2b 0x2c 0x2d 0x2e 0x2f 0x30 0x31 "),
                            infoLine("         0x32 0x33 0x34 0x35 0x36 0x37 0x38 0x39 0x3a 0x3b "),
                            infoLine("         0x3c 0x3d }"),
                            txCallLine("Mob_WSetB96IndexRampBid( Handle=-1(COM1), &pwRamp ) Sess=1"),
                            failureLine("WSetB96IndexRampBid() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WSetB96IndexRampBid"), 0u);
}

TEST_F(TxRampBids, J73BidDumpsBothRampsAfterTheCallLine) {
    const int32_t s = openLinkedSession(3);
    const std::vector<uint16_t> up = counting<uint16_t>(MOB_J73_RAMP_SIZE, 100);
    const std::vector<uint16_t> down = counting<uint16_t>(MOB_J73_RAMP_SIZE, 200);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetJ73RampBid(s, 0, 3, 16, 700, up.data(), down.data(), kFile, kTxLine); }, lines),
              0);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WSetJ73RampBid( Handle=1(COM1), eRampType=0(KEY_VALUES), prechargeSize=3, "
                                       "shapeSize=16, prechargeValue=700, &upRamp, &downRamp ) Sess=1"),
                            infoLine("upRamp={ 0x0064 0x0065 0x0066 0x0067 0x0068 0x0069 0x006a 0x006b 0x006c 0x006d "),
                            infoLine("         0x006e 0x006f 0x0070 0x0071 0x0072 0x0073 }"),
                            infoLine("downRamp={ 0x00c8 0x00c9 0x00ca 0x00cb 0x00cc 0x00cd 0x00ce 0x00cf 0x00d0 0x00d1 "),
                            infoLine("           0x00d2 0x00d3 0x00d4 0x00d5 0x00d6 0x00d7 }"),
                            successLine("Mob_WSetJ73RampBid() = 0")}));
}

// A missing ramp is noted in place of the dumps and passed on: the phone keeps that side of its
// ramp and takes the other.
TEST_F(TxRampBids, J73BidWithMissingRampNotesItAndStillCallsThePhone) {
    const int32_t s = openLinkedSession(3);
    kestrun::J73Bid before;
    before.up.fill(1);
    before.down.fill(2);
    phone().j73Bid = before;
    const std::vector<uint16_t> down(MOB_J73_RAMP_SIZE, 9);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetJ73RampBid(s, 2, 1, 2, 3, nullptr, down.data(), kFile, kTxLine); }, lines), 0);
    const Lines expected{txCallLine("Mob_WSetJ73RampBid( Handle=1(COM1), eRampType=2(TEST_VALUE), prechargeSize=1, "
                                    "shapeSize=2, prechargeValue=3, &upRamp, &downRamp ) Sess=1"),
                         txInfoAtLine("upRamp=NULL OR downRamp=NULL"), successLine("Mob_WSetJ73RampBid() = 0")};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(KestrunSim_CallCount("WSetJ73RampBid"), 1u);
    EXPECT_EQ(phone().j73Bid->up, before.up);
    EXPECT_EQ(std::vector<uint16_t>(phone().j73Bid->down.begin(), phone().j73Bid->down.end()), down);

    EXPECT_EQ(run([&] { return _Mob_WSetJ73RampBid(s, 2, 1, 2, 3, nullptr, nullptr, kFile, kTxLine); }, lines), 0);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(KestrunSim_CallCount("WSetJ73RampBid"), 2u);
}

TEST_F(TxRampBids, RampTypeOutsideItsTableIsPassedOn) {
    const int32_t s = openLinkedSession(1);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WSetJ73RampBid(s, 5, 255, 0, 65535, nullptr, nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.front(), txCallLine("Mob_WSetJ73RampBid( Handle=1(COM1), eRampType=5(not supported), "
                                        "prechargeSize=255, shapeSize=0, prechargeValue=65535, &upRamp, &downRamp ) Sess=1"));
    EXPECT_EQ(KestrunSim_CallCount("WSetJ73RampBid"), 1u);
    EXPECT_EQ(kestrun::phone().error.code, KESTRUN_ERR_PARAMETER);
}

// The phone refuses a top value of 0 and writes nothing; the conversion still reports success,
// showing the output as it was (0 prints without a prefix), between its two dumps.
TEST_F(TxRampBids, ConversionReportsSuccessWhateverThePhoneAnswers) {
    openLinkedSession(3);  // the level in force
    const std::vector<uint16_t> block(MOB_WORD_RAMP_SIZE, 0x0100);
    std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 0);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WCalculateNormalizedRamp(0, block.data(), ramp.data(), kFile, kTxLine); }, lines), 0);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], txCallLine("Mob_WCalculateNormalizedRamp( wTopValue=0, &pwBlockRamp, &pwRamp )"));
    EXPECT_EQ(lines[1], infoLine("pwBlockRamp={ 0x0100 0x0100 0x0100 0x0100 0x0100 0x0100 0x0100 0x0100 0x0100 0x0100 "));
    EXPECT_EQ(lines[5], successLine("Mob_WCalculateNormalizedRamp( pwRamp=0 ...) = 0"));
    // "%#06x" gives no prefix to 0 either.
    EXPECT_EQ(lines[6], infoLine("pwRamp={ 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 "));
    EXPECT_EQ(kestrun::phone().error.code, KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(ramp, std::vector<uint16_t>(MOB_WORD_RAMP_SIZE, 0));

    // At top value 1024 a normalised ramp equals its block ramp, both ways.
    EXPECT_EQ(_Mob_WCalculateNormalizedRamp(1024, block.data(), ramp.data(), kFile, kTxLine), 0);
    EXPECT_EQ(ramp, block);
    std::vector<uint16_t> back(MOB_WORD_RAMP_SIZE, 0);
    EXPECT_EQ(_Mob_WCalculateBlockRamp(4096, ramp.data(), back.data(), kFile, kTxLine), 0);
    EXPECT_EQ(back, std::vector<uint16_t>(MOB_WORD_RAMP_SIZE, 0x0400));
}

// The conversions test their ramps before anything else: a null one is refused untraced.
TEST_F(TxRampBids, ConversionRefusesNullRampsUntraced) {
    openLinkedSession(9);
    std::vector<uint16_t> ramp(MOB_WORD_RAMP_SIZE, 0);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WCalculateBlockRamp(1, nullptr, nullptr, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(run([&] { return _Mob_WCalculateNormalizedRamp(1, ramp.data(), nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WCalculateBlockRamp") + KestrunSim_CallCount("WCalculateNormalizedRamp"), 0u);
}

}  // namespace
}  // namespace halvar::test
