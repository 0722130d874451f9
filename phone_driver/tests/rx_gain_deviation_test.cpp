// Gain deviation versus PGC: the readers without a session, the hardware-project readers
// without a link test and the calculation's link test (what every operation shares is in
// contract/rows_rx_calibration.cpp).

#include "halvar_rx_calibration.h"
#include "rx_test_support.hpp"

#include <array>
#include <string>

namespace halvar::test {
namespace {

class GainDeviation : public DriverFixture {};

using Table = std::array<double, MOB_GAIN_DEV_TABLE_SIZE>;

// 0.5, 1.5, ... 40.5: each value shows where it stands.
Table countingTable() {
    Table table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<double>(i) + 0.5;
    return table;
}

// The five dump lines of the counting table under name.
Lines countingTableDump(const std::string& name) {
    // The name plus "={ " is three characters longer than the name, so continuation lines line up
    // under the first value: "pdData" gives nine spaces.
    const std::string indent(3 + name.size(), ' ');
    // There are ten values per line, so the 41 values take four full lines and a fifth holding
    // 40.50 and the closing brace.
    return {infoLine(name + "={ 0000.50 0001.50 0002.50 0003.50 0004.50 0005.50 0006.50 0007.50 0008.50 0009.50 "),
            infoLine(indent + "0010.50 0011.50 0012.50 0013.50 0014.50 0015.50 0016.50 0017.50 0018.50 0019.50 "),
            infoLine(indent + "0020.50 0021.50 0022.50 0023.50 0024.50 0025.50 0026.50 0027.50 0028.50 0029.50 "),
            infoLine(indent + "0030.50 0031.50 0032.50 0033.50 0034.50 0035.50 0036.50 0037.50 0038.50 0039.50 "),
            infoLine(indent + "0040.50 }")};
}

// a is taken by copy, so the caller's list stays as it was and the joined list is returned.
Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GainDeviation, AFailingTableReaderShowsTheCallersTableInItsAnswerAndItsDump) {
    openSession(3);  // the readers trace at the level the last lookup left
    // outside is the name the simulated phone logs calls under. The two readers' call and answer
    // texts differ in spacing, so each is written out in full.
    struct Case {
        int32_t (*read)(double*, int32_t, const char*, int32_t);
        const char* outside;
        std::string call;
        std::string answer;
        const char* dumpName;
    };
    const Case cases[] = {
        {_Mob_WReadH73NGainDevPgcIndex, "WReadH73NGainDevPgcIndex", "Mob_WReadH73NGainDevPgcIndex( &pdData, temp_index_a=3 )",
         "Mob_WReadH73NGainDevPgcIndex( *pdData=0.50... ) = 0xbffc19f7", "pdData"},
        {_Mob_WReadDR84GainDevPgcIndex, "WReadDR84GainDevPgcIndex", "Mob_WReadDR84GainDevPgcIndex( &pwData, temp_index_a=3)",
         "Mob_WReadDR84GainDevPgcIndex(*pwData=0.50... ) = 0xbffc19f7", "pwData"},
    };
    for (const Case& c : cases) {
        // Makes the simulated phone's function of this name fail with KESTRUN_ERR_PARAMETER, so
        // the reader takes its failure path.
        KestrunSim_FailCall(c.outside, 1, KESTRUN_ERR_PARAMETER, nullptr, nullptr, -1);
        Table table = countingTable();
        int32_t status = 0;
        const Lines lines = captureLines([&] { status = c.read(table.data(), 3, kFile, kLine); });
        EXPECT_EQ(status, MOB_ERR_LIBRARY);
        // The answer shows 0.50 and the dump that follows shows all of the counting table, so the
        // failed read left the caller's table unchanged.
        EXPECT_EQ(lines, concat({callLine(c.call), failureLine(c.answer)}, countingTableDump(c.dumpName)));
        // The temperature index 3 is the only argument that reaches the phone.
        EXPECT_EQ(kestrun::lastCall(c.outside), std::string(c.outside) + "(3)");
    }
}

TEST_F(GainDeviation, ReadersWithoutASessionTraceAtTheLevelInForce) {
    // At level 0 the session-less readers write no lines.
    openSession(0);
    Table table{};
    double value = 0;
    int32_t status = -1;
    Lines lines = captureLines([&] {
        // The statuses are joined with a bitwise OR, so the result is 0 only when both readers
        // return 0.
        status = _Mob_WReadQ73BrightGainDevPgcIndex(table.data(), 4, kFile, kLine) |
                 _Mob_WReadF84DurvixGainDevPgcValue(&value, 0, 40, kFile, kLine);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines, Lines{});
    // The sum works out to -0.5, the first entry of the table the simulated phone returns.
    EXPECT_EQ(table[0], 1.0 - 2.5 + 1.0);   // Q73 Bright: base 1, temperature index 4
    EXPECT_EQ(value, 4.0 + 2.5 - 1.0);      // F84 Durvix: base 4, PGC index 40, temperature index 0

    openSession(1, 2);
    // At level 1 the same kind of reader traces one call line and one answer line, with the value
    // to six decimals and "dB".
    lines = captureLines([&] { _Mob_WReadB96ZvGainDevPgcValue(&value, 1, 0, kFile, kLine); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadB96ZvGainDevPgcValue( &pgc_value, temp_index_a=1, pgc_index_a=0 )"),
                            successLine("Mob_WReadB96ZvGainDevPgcValue( *pgc_value=2.000000 dB ) = 0")}));
}

TEST_F(GainDeviation, NullTablesAndValuesAreRefusedUntraced) {
    openSession(9);
    Lines lines = captureLines([&] {
        // Both nulls are refused before any line is written and before the phone is called.
        EXPECT_EQ(_Mob_WReadF84BrightGainDevPgcIndex(nullptr, 0, kFile, kLine), MOB_ERR_LIBRARY);
        EXPECT_EQ(_Mob_WReadDR84GainDevPgcValue(nullptr, 0, 0, kFile, kLine), MOB_ERR_LIBRARY);
    });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WReadF84BrightGainDevPgcIndex") + KestrunSim_CallCount("WReadDR84GainDevPgcValue"), 0u);
}

TEST_F(GainDeviation, HardwareProjectReadersCallOutWithTheClosedLinksHandle) {
    // The session has no link, so the handle the phone receives is -1 and not 1.
    const int32_t s = openSession(3);
    Table table = countingTable();
    int32_t status = -1;
    Lines lines = captureLines([&] { status = _Mob_WReadGainDevPgcIndex(s, 32, table.data(), 2, kFile, kLine); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kestrun::lastCall("WReadGainDevPgcIndex"), "WReadGainDevPgcIndex(-1, 32, 2)");
    // The seven lines are the call line, the answer line and five dump lines for 41 values at ten
    // per line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], successLine("Mob_WReadGainDevPgcIndex(*pgc_value=-0.50... ) = 0"));  // 32 / 16 - 2.5
    // rfind at position 0 returns 0 only when the line starts with this prefix.
    EXPECT_EQ(lines[2].rfind(infoLine("pgc_value={ -000.50 "), 0), 0u);

    double value = 7;
    // Project 16 with temperature index 2 and PGC index 20 reaches the phone unchanged; the answer
    // shows 1.00.
    lines = captureLines([&] { status = _Mob_WReadGainDevPgcValue(s, 16, &value, 2, 20, kFile, kLine); });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kestrun::lastCall("WReadGainDevPgcValue"), "WReadGainDevPgcValue(-1, 16, 2, 20)");
    EXPECT_EQ(lines.back(), successLine("Mob_WReadGainDevPgcValue(*pgc_value=1.00... ) = 0"));
}

TEST_F(GainDeviation, AProjectOutsideTheTableReadsNotSupportedAndReachesThePhoneUnchanged) {
    const int32_t s = openLinkedSession(1);
    double value = 7;
    int32_t status = 0;
    // The driver labels project 300 "(not supported)" but still passes it on. The phone has no
    // table for it and fails, and the answer shows the caller's 7 unchanged.
    const Lines lines = captureLines([&] { status = _Mob_WReadGainDevPgcValue(s, 300, &value, 2, 20, kFile, kLine); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);  // the phone has no table for it
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadGainDevPgcValue(Handle=1(COM1), EHwProject=300(not supported) "
                                       "&pgc_value, temp_index_a=2, pgc_index_a=20)"),
                            failureLine("Mob_WReadGainDevPgcValue(*pgc_value=7.00... ) = 0xbffc19f7")}));
    EXPECT_EQ(kestrun::lastCall("WReadGainDevPgcValue"), "WReadGainDevPgcValue(1, 300, 2, 20)");
}

TEST_F(GainDeviation, AHardwareProjectReaderWithoutATableMakesNoCallAndReadsNothing) {
    const int32_t s = openLinkedSession(3);
    int32_t status = 0;
    const Lines lines = captureLines([&] {
        // With a null output, each reader refuses without an outside call; its answer shows 0.00
        // and no dump follows, giving 2 call lines + 2 answer lines.
        status = _Mob_WReadGainDevPgcIndex(s, 16, nullptr, 2, kFile, kLine) |
                 _Mob_WReadGainDevPgcValue(s, 16, nullptr, 2, 20, kFile, kLine);
    });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.at(1), failureLine("Mob_WReadGainDevPgcIndex(*pgc_value=0.00... ) = 0xbffc19f7"));
    EXPECT_EQ(lines.back(), failureLine("Mob_WReadGainDevPgcValue(*pgc_value=0.00... ) = 0xbffc19f7"));
    EXPECT_EQ(lines.size(), 4u);  // no dump of a table that is not there
    EXPECT_EQ(KestrunSim_CallCount("WReadGainDevPgcIndex") + KestrunSim_CallCount("WReadGainDevPgcValue"), 0u);
}

TEST_F(GainDeviation, TheCalculationPassesTheRecordWithoutTheHandleAndNeedsAnOpenLink) {
    AGCData record{};
    // Only the 14 GainPgcOff bytes are set. The phone's log shows exactly these bytes in hex,
    // followed by the temperature and PGC indexes, with no handle.
    for (uint8_t i = 0; i < 14; ++i) record.dualBand.GainPgcOff[i] = static_cast<uint8_t>(0xA0 + i);
    int32_t s = openLinkedSession(1);
    EXPECT_EQ(_Mob_WCalculateQ73BrghtGainDevPgc(s, &record, 1, 40, kFile, kLine), 0);
    EXPECT_EQ(kestrun::lastCall("WCalculateQ73BrghtGainDevPgc"),
              "WCalculateQ73BrghtGainDevPgc([A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD], 1, 40)");

    // A session without a link: the calculation is refused with MOB_ERR_LIBRARY and the phone
    // records no call.
    startOver();
    s = openSession(1);
    EXPECT_EQ(_Mob_WCalculateQ73BrghtGainDevPgc(s, &record, 1, 40, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(KestrunSim_CallCount("WCalculateQ73BrghtGainDevPgc"), 0u);
}

TEST_F(GainDeviation, TheListWritersHandTheListOnWhole) {
    const int32_t s = openLinkedSession(1);
    GainDependenceList list{};
    // The 41 values run 0, -1, ... -40, so the last stored value shows that the list arrived
    // whole.
    for (int16_t i = 0; i < 41; ++i) list.values[i] = static_cast<int16_t>(-i);
    EXPECT_EQ(_Mob_WWriteF84GainDevPgcDataToFlash(s, &list, kFile, kLine), 0);
    const KestrunGainDependenceList& stored = phoneRx().gain.dependenceLists.at("WWriteF84GainDevPgcDataToFlash");
    EXPECT_EQ(stored.values[40], -40);
    // 41 int16 values are 82 bytes, each logged as two hex digits with a space between bytes: 82 *
    // 3 - 1 characters, plus "])" to close.
    EXPECT_EQ(kestrun::lastCall("WWriteF84GainDevPgcDataToFlash").size(),
              std::string("WWriteF84GainDevPgcDataToFlash(1, [").size() + 82 * 3 - 1 + 2);
}

}  // namespace
}  // namespace halvar::test
