// Index ramps in ZINLET: each operation's own dump count and place, the entries that reach the
// caller's array and the phone, the late-tracing readers, and values passed on unchanged (what
// every operation shares is in contract/rows_tx_power.cpp).

#include "guarded_bytes.hpp"
#include "tx_test_support.hpp"

#include <algorithm>
#include <array>

namespace halvar::test {
namespace {

using kestrun::IndexRampModel;

constexpr int32_t kBand = 3;    // DCS_1800
constexpr int32_t kSystem = 1;  // Pcn

class TxIndexRamps : public TxPower {};

// One operation, called with the key of its model, power class 200, NormalTemp, HighVoltage.
struct RampCase {
    const char* name;
    IndexRampModel store;
    bool writer;
    size_t entries;       // what it dumps and moves
    size_t dumpLines;
    const char* arrayName;
    std::function<int32_t(int32_t, uint8_t*)> call;
};

int32_t keyOf(IndexRampModel model) {
    switch (model) {
        case IndexRampModel::H73N:
        case IndexRampModel::F84:
        case IndexRampModel::F84Gves:
        case IndexRampModel::F84GvZv:
            return kSystem;
        default:
            return kBand;
    }
}

kestrun::RampKey storedKey(IndexRampModel model) {
    return {keyOf(model), 200, 1, 2, model == IndexRampModel::B96ZvSar ? 2 : 0};
}

std::vector<RampCase> rampCases() {
    const auto w = [](auto f, IndexRampModel m) {
        return [f, m](int32_t s, uint8_t* r) { return f(s, keyOf(m), 200, 1, 2, r, kFile, kTxLine); };
    };
    return {
        {"H73N writer", IndexRampModel::H73N, true, 32, 4, "pbIndexRamp",
         w(_Mob_WWriteH73NIndexRampToZinlet, IndexRampModel::H73N)},
        {"F84 writer", IndexRampModel::F84, true, 64, 7, "pbIndexRamp",
         w(_Mob_WWriteF84IndexRampToZinlet, IndexRampModel::F84)},
        {"F84Gves writer", IndexRampModel::F84Gves, true, 32, 4, "pbIndexRamp",
         w(_Mob_WWriteF84GvesIndexRampToZinlet, IndexRampModel::F84Gves)},
        {"B96Zv writer", IndexRampModel::B96Zv, true, 32, 4, "pbIndexRamp",
         w(_Mob_WWriteB96ZvIndexRampToZinlet, IndexRampModel::B96Zv)},
        {"B96Dz writer", IndexRampModel::B96Dz, true, 32, 4, "pbIndexRamp",
         w(_Mob_WWriteB96DzIndexRampToZinlet, IndexRampModel::B96Dz)},
        {"B96Kv writer", IndexRampModel::B96Kv, true, 64, 7, "pbIndexRamp",
         w(_Mob_WWriteB96KvIndexRampToZinlet, IndexRampModel::B96Kv)},
        {"DR84 writer", IndexRampModel::DR84, true, 64, 7, "pbIndexRamp",
         w(_Mob_WWriteDR84IndexRampToZinlet, IndexRampModel::DR84)},
        {"B96Zv Sar writer", IndexRampModel::B96ZvSar, true, 32, 4, "pbIndexRamp",
         [](int32_t s, uint8_t* r) { return _Mob_WWriteB96ZvIndexRampToZinletSar(s, kBand, 200, 1, 2, 2, r, kFile, kTxLine); }},
        {"B96Zv Sar reader", IndexRampModel::B96ZvSar, false, 32, 4, "pbIndexRamp",
         [](int32_t s, uint8_t* r) { return _Mob_WReadB96ZvIndexRampFromZinletSar(s, kBand, 200, 1, 2, 2, r, kFile, kTxLine); }},
        {"B96Dz reader", IndexRampModel::B96Dz, false, 32, 4, "pbIndexRamp",
         w(_Mob_WReadB96DzIndexRampFromZinlet, IndexRampModel::B96Dz)},
        {"H73N reader", IndexRampModel::H73N, false, 32, 4, "pbRamp",
         w(_Mob_WReadH73NIndexRampFromZinlet, IndexRampModel::H73N)},
        {"F84 reader", IndexRampModel::F84, false, 64, 7, "pbRamp",
         w(_Mob_WReadF84IndexRampFromZinlet, IndexRampModel::F84)},
        {"F84Gves reader", IndexRampModel::F84Gves, false, 32, 4, "pbRamp",
         w(_Mob_WReadF84GvesIndexRampFromZinlet, IndexRampModel::F84Gves)},
        {"DR84 reader", IndexRampModel::DR84, false, 32, 4, "pbRamp",
         w(_Mob_WReadDR84IndexRampFromZinlet, IndexRampModel::DR84)},
        {"B96Zv reader", IndexRampModel::B96Zv, false, 64, 7, "pbRamp",
         w(_Mob_WReadB96ZvIndexRampFromZinlet, IndexRampModel::B96Zv)},
        {"B96Kv reader", IndexRampModel::B96Kv, false, 64, 7, "pbRamp",
         w(_Mob_WReadB96KvIndexRampFromZinlet, IndexRampModel::B96Kv)},
        {"F84GvZv reader", IndexRampModel::F84GvZv, false, 32, 4, "pbRamp",
         w(_Mob_WReadF84GvZvIndexRampFromZinlet, IndexRampModel::F84GvZv)},
    };
}

// The caller's array ends where readable memory ends, so an entry beyond the operation's count
// cannot be read or written unnoticed: writers store exactly their entries and leave the rest
// of the phone's ramp alone, readers fill exactly theirs. The dump has the operation's count,
// before the answer line for writers and after it for readers.
TEST_F(TxIndexRamps, EachOperationMovesAndDumpsExactlyItsOwnEntries) {
    const int32_t s = openLinkedSession(3);
    for (const RampCase& c : rampCases()) {
        SCOPED_TRACE(c.name);
        kestrun::IndexRamp stored{};
        std::fill(stored.begin(), stored.end(), uint8_t{0xEE});
        phone().indexRamps[c.store][storedKey(c.store)] = stored;
        const std::vector<uint8_t> given = counting<uint8_t>(c.entries, 10);
        GuardedBytes ramp(given.data(), given.size());
        uint8_t* entries = reinterpret_cast<uint8_t*>(ramp.data());

        Lines lines;
        ASSERT_EQ(run([&] { return c.call(s, entries); }, lines), 0);

        ASSERT_EQ(lines.size(), 2 + c.dumpLines);
        const size_t firstDump = c.writer ? 1 : 2;
        EXPECT_EQ(lines[firstDump].rfind(infoLine(std::string(c.arrayName) + "={ 0x"), 0), 0u) << lines[firstDump];
        EXPECT_NE(lines[firstDump + c.dumpLines - 1].find("}"), std::string::npos);
        EXPECT_EQ(lines[c.writer ? 1 + c.dumpLines : 1].rfind("(3A)    ", 0), 0u);

        const kestrun::IndexRamp& after = phone().indexRamps[c.store][storedKey(c.store)];
        for (size_t i = 0; i < after.size(); ++i) {
            const uint8_t expected = c.writer && i < c.entries ? static_cast<uint8_t>(10 + i) : 0xEE;
            ASSERT_EQ(after[i], expected) << "stored entry " << i;
        }
        const std::vector<uint8_t> read(entries, entries + c.entries);
        EXPECT_EQ(read, c.writer ? given : std::vector<uint8_t>(c.entries, 0xEE));
    }
}

TEST_F(TxIndexRamps, WriterOnClosedLinkDumpsItsHalfRampBeforeTheErrorAnswer) {
    const int32_t s = openSession(3);
    std::vector<uint8_t> ramp = counting<uint8_t>(64, 1);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteB96ZvIndexRampToZinlet(s, 4, 5, 0, 1, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WWriteB96ZvIndexRampToZinlet( Handle=-1(COM1), eBandInfo=4(PCS_1900), "
                                       "cPowerClass=5, eTemp=0(LowTemp), eVolt=1(NormalVoltage), &pbIndexRamp ) Sess=1"),
                            infoLine("pbIndexRamp={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                            infoLine("              0x0b 0x0c 0x0d 0x0e 0x0f 0x10 0x11 0x12 0x13 0x14 "),
                            infoLine("              0x15 0x16 0x17 0x18 0x19 0x1a 0x1b 0x1c 0x1d 0x1e "),
                            infoLine("              0x1f 0x20 }"),
                            failureLine("Mob_WWriteB96ZvIndexRampToZinlet() = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WWriteB96ZvIndexRampToZinlet"), 0u);
}

// A ramp that was never stored: the phone refuses, the array keeps the caller's contents and
// is dumped after the error answer.
TEST_F(TxIndexRamps, ReaderWhoseCallFailsDumpsTheUnchangedArrayAfterTheErrorAnswer) {
    const int32_t s = openLinkedSession(3);
    std::vector<uint8_t> ramp(32, 0x5A);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadDR84IndexRampFromZinlet(s, 7, 0, 2, 0, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadDR84IndexRampFromZinlet( Handle=1(COM1), eBandInfo=7(GSM_850), "
                                       "cPowerClass=0, eTemp=2(HighTemp), eVolt=0(LowVoltage), &pbRamp ) Sess=1"),
                            failureLine("Mob_WReadDR84IndexRampFromZinlet() = 0xbffc19f7"),
                            infoLine("pbRamp={ 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a "),
                            infoLine("         0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a "),
                            infoLine("         0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a 0x5a "),
                            infoLine("         0x5a 0x5a }")}));
    EXPECT_EQ(ramp, std::vector<uint8_t>(32, 0x5A));
}

// The late-tracing readers: no selector in the call line (which lacks its closing bracket),
// every selector in the answer line, success or not. A temperature class outside its table
// is passed on, printed "not supported", and refused by the phone.
TEST_F(TxIndexRamps, LateTracingReadersShowTheirSelectorsInTheAnswerLineOnly) {
    const int32_t s = openLinkedSession(1);
    std::vector<uint8_t> ramp(32, 0);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadB96DzIndexRampFromZinlet(s, 3, 200, 7, 1, ramp.data(), kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1) Sess=1"),
                            failureLine("Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1), eBandInfo=3(DCS_1800), "
                                        "cPowerClass=200, eTemp=7(not supported), eVolt=1(NormalVoltage),  "
                                        "&pbIndexRamp ) = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WReadB96DzIndexRampFromZinlet"), 1u);
    EXPECT_EQ(kestrun::phone().error.code, KESTRUN_ERR_PARAMETER);

    phone().indexRamps[IndexRampModel::B96ZvSar][{3, 200, 1, 1, 4}] = kestrun::IndexRamp{};
    EXPECT_EQ(run([&] { return _Mob_WReadB96ZvIndexRampFromZinletSar(s, 3, 200, 1, 1, 4, ramp.data(), kFile, kTxLine); },
                  lines),
              0);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadB96ZvIndexRampFromZinletSar( Handle=1(COM1) Sess=1"),
                            successLine("Mob_WReadB96ZvIndexRampFromZinletSar( Handle=1(COM1), eBandInfo=3(DCS_1800), "
                                        "cPowerClass=200, eTemp=1(NormalTemp), eVolt=1(NormalVoltage), "
                                        "eFreq=4(Freq3), &pbIndexRamp ) = 0")}));
}

// The power class reaches the phone as 0 to 255: 200 selects the ramp stored under 200.
TEST_F(TxIndexRamps, PowerClassReachesThePhoneUnsigned) {
    const int32_t s = openLinkedSession(1);
    const std::vector<uint8_t> ramp = counting<uint8_t>(32, 1);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteH73NIndexRampToZinlet(s, 0, 200, 0, 0, ramp.data(), kFile, kTxLine); }, lines), 0);
    EXPECT_EQ(lines.front(), txCallLine("Mob_WWriteH73NIndexRampToZinlet( Handle=1(COM1), eMobileSystem=0(Gsm), "
                                        "cPowerClass=200, eTemp=0(LowTemp), eVolt=0(LowVoltage), &pbIndexRamp ) Sess=1"));
    const auto& stored = phone().indexRamps[IndexRampModel::H73N];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin()->first, (kestrun::RampKey{0, 200, 0, 0, 0}));
}

// A null ramp is refused before the lookup, untraced (as is session 0); the B96Dz
// reader instead answers it after its call line, without an outside call and with an empty dump.
TEST_F(TxIndexRamps, NullRampIsNeverHandedToThePhone) {
    const int32_t s = openLinkedSession(3);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadF84IndexRampFromZinlet(s, 0, 1, 1, 1, nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(run([&] { return _Mob_WWriteF84IndexRampToZinlet(0, 0, 1, 1, 1, nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);

    EXPECT_EQ(run([&] { return _Mob_WReadB96DzIndexRampFromZinlet(s, 3, 1, 1, 1, nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{txCallLine("Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1) Sess=1"),
                            failureLine("Mob_WReadB96DzIndexRampFromZinlet( Handle=1(COM1), eBandInfo=3(DCS_1800), "
                                        "cPowerClass=1, eTemp=1(NormalTemp), eVolt=1(NormalVoltage),  "
                                        "&pbIndexRamp ) = 0xbffc19f7"),
                            infoLine("pbIndexRamp={ }")}));
    EXPECT_EQ(KestrunSim_CallCount("WReadF84IndexRampFromZinlet") + KestrunSim_CallCount("WWriteF84IndexRampToZinlet") +
                  KestrunSim_CallCount("WReadB96DzIndexRampFromZinlet"),
              0u);
}

}  // namespace
}  // namespace halvar::test
