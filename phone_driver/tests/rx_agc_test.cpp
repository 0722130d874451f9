// AGC writers: the lists each writer dumps from its layout, where the dumps stand, and the
// record that reaches the phone (what every operation shares is in contract/rows_rx_calibration.cpp).

#include "guarded_bytes.hpp"
#include "halvar_rx_calibration.h"
#include "rx_test_support.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

class AgcWriters : public DriverFixture {};

using AgcWriter = int32_t (*)(int32_t, const AGCData*, const char*, int32_t);

struct Writer {
    const char* name;  // as the lines show it
    AgcWriter write;
    uint32_t recordSize;  // what the phone reads
    uint32_t gainPgcOff;  // bytes of GainPgcOff dumped (0: nothing dumped)
    uint32_t list;        // bytes of each further list dumped (0: none)
};

const Writer kWriters[] = {
    {"Mob_WWriteDualBandAGCDataToFlash", _Mob_WWriteDualBandAGCDataToFlash, 158, 0, 0},
    {"Mob_WWriteH73NDualBandAGCDataToFlash", _Mob_WWriteH73NDualBandAGCDataToFlash, 158, 14, 48},
    {"Mob_WWriteF84DualBandAGCDataToFlash", _Mob_WWriteF84DualBandAGCDataToFlash, 158, 14, 48},
    {"Mob_WWriteB97DualBandAGCDataToFlash", _Mob_WWriteB97DualBandAGCDataToFlash, 234, 18, 72},
    {"Mob_WWriteB96TripleBandAGCDataToFlash", _Mob_WWriteB96TripleBandAGCDataToFlash, 230, 14, 72},
    {"Mob_WWriteDR84TripleBandAGCDataToFlash", _Mob_WWriteDR84TripleBandAGCDataToFlash, 206, 14, 64},
    {"Mob_WWriteVR84DualBandAGCDataToFlash", _Mob_WWriteVR84DualBandAGCDataToFlash, 206, 14, 64},
    {"Mob_WWriteQuadroBandAGCDataToFlash", _Mob_WWriteQuadroBandAGCDataToFlash, 384, 24, 120},
    {"Mob_WWriteB97DualBandStaticAGCDataToFlash", _Mob_WWriteB97DualBandStaticAGCDataToFlash, 234, 18, 0},
    {"Mob_WWriteB96KvHitTriBandAGCDataToFlash", _Mob_WWriteB96KvHitTriBandAGCDataToFlash, 230, 14, 0},
    {"Mob_WWriteB96ZvTriBandAGCDataToFlash", _Mob_WWriteB96ZvTriBandAGCDataToFlash, 230, 14, 0},
    {"Mob_WWriteDR84JvTriBandAGCDataToFlash", _Mob_WWriteDR84JvTriBandAGCDataToFlash, 230, 14, 0},
    {"Mob_WWriteQuadroBandAGCBlock96ToFlash", _Mob_WWriteQuadroBandAGCBlock96ToFlash, 384, 24, 0},
};

// Byte n of the record is n + 1 (mod 256): a dump shows where its list starts.
std::vector<uint8_t> countingBytes(size_t size) { return counting<uint8_t>(size, 1); }

std::string hexByte(uint32_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "%#04x", byte);
    return text;
}

// The first dump line of a list: its name and its first ten bytes (or fewer).
std::string firstDumpLine(const std::string& name, uint32_t offset, uint32_t count) {
    std::string line = name + "={ ";
    for (uint32_t i = 0; i < count && i < 10; ++i) line += hexByte((offset + i + 1) & 0xFF) + " ";
    if (count <= 10) line += "}";
    return infoLine(line);
}

uint32_t linesOf(uint32_t count) { return count == 0 ? 1 : (count + 9) / 10; }

// The dump lines that a writer's record gives at level 3, by list: the first line of each and
// how many lines it takes.
struct ListDump {
    std::string firstLine;
    uint32_t lines;
};
std::vector<ListDump> expectedDumps(const Writer& w) {
    std::vector<ListDump> dumps;
    if (w.gainPgcOff == 0) return dumps;
    dumps.push_back({firstDumpLine("GainPgcOff", 0, w.gainPgcOff), linesOf(w.gainPgcOff)});
    if (w.list == 0) return dumps;
    const char* names[] = {"GainSwitchChannelList", "GainStartValueList", "GainBiasValueList"};
    for (uint32_t i = 0; i < 3; ++i) {
        dumps.push_back({firstDumpLine(names[i], w.gainPgcOff + i * w.list, w.list), linesOf(w.list)});
    }
    return dumps;
}

// Checks the lines between the call line and the answer line against the writer's lists.
void expectDumps(const Writer& w, const Lines& lines) {
    const std::vector<ListDump> dumps = expectedDumps(w);
    uint32_t total = 0;
    for (const ListDump& d : dumps) total += d.lines;
    ASSERT_EQ(lines.size(), total + 2) << w.name;
    size_t at = 1;
    for (const ListDump& d : dumps) {
        EXPECT_EQ(lines[at], d.firstLine) << w.name;
        at += d.lines;
    }
}

TEST_F(AgcWriters, EachWriterDumpsTheListsOfItsLayoutBeforeCallingAndHandsTheWholeRecordOn) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        startOver();
        const int32_t s = openLinkedSession(3);
        // The record ends where the writer's layout ends: nothing past it is readable.
        const std::vector<uint8_t> bytes = countingBytes(w.recordSize);
        GuardedBytes record(bytes.data(), bytes.size());
        int32_t status = -1;
        const Lines lines = captureLines([&] {
            status = w.write(s, reinterpret_cast<const AGCData*>(record.data()), kFile, kLine);
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(lines.front(), callLine(std::string(w.name) + "( Handle=1(COM1), &pAGCData ) Sess=1"));
        EXPECT_EQ(lines.back(), successLine(std::string(w.name) + "() = 0"));
        expectDumps(w, lines);
        const std::string outside = std::string(w.name).substr(4);
        EXPECT_EQ(phoneRx().agcRecords.at(outside), bytes);
        std::string logged = outside + "(1, [";
        for (size_t n = 0; n < bytes.size(); ++n) {
            char hex[4];
            std::snprintf(hex, sizeof hex, n == 0 ? "%02X" : " %02X", bytes[n]);
            logged += hex;
        }
        EXPECT_EQ(kestrun::lastCall(outside.c_str()), logged + "])");
    }
}

TEST_F(AgcWriters, AWriterThatTracesGainPgcOffOnlyShowsItsFirstBytesWhole) {
    const int32_t s = openLinkedSession(3);
    const std::vector<uint8_t> bytes = countingBytes(sizeof(AGCData));
    const Lines lines = captureLines([&] {
        _Mob_WWriteB96ZvTriBandAGCDataToFlash(s, reinterpret_cast<const AGCData*>(bytes.data()), kFile, kLine);
    });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteB96ZvTriBandAGCDataToFlash( Handle=1(COM1), &pAGCData ) Sess=1"),
                            infoLine("GainPgcOff={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                            infoLine("             0x0b 0x0c 0x0d 0x0e }"),
                            successLine("Mob_WWriteB96ZvTriBandAGCDataToFlash() = 0")}));
}

TEST_F(AgcWriters, WithTheLinkClosedTheDumpsStillComeBeforeTheErrorAnswer) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        startOver();
        const int32_t s = openSession(3);
        const std::vector<uint8_t> bytes = countingBytes(sizeof(AGCData));
        int32_t status = 0;
        const Lines lines = captureLines([&] {
            status = w.write(s, reinterpret_cast<const AGCData*>(bytes.data()), kFile, kLine);
        });
        EXPECT_EQ(status, MOB_ERR_LIBRARY);
        EXPECT_EQ(lines.front(), callLine(std::string(w.name) + "( Handle=-1(COM1), &pAGCData ) Sess=1"));
        EXPECT_EQ(lines.back(), failureLine(std::string(w.name) + "() = 0xbffc19f7"));
        expectDumps(w, lines);
        EXPECT_EQ(KestrunSim_CallCount(std::string(w.name).substr(4).c_str()), 0u);
    }
}

TEST_F(AgcWriters, ANullRecordIsRefusedUntracedWithoutOutsideCall) {
    const int32_t s = openLinkedSession(9);
    int32_t status = 0;
    const Lines lines = captureLines([&] { status = _Mob_WWriteQuadroBandAGCDataToFlash(s, nullptr, kFile, kLine); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(KestrunSim_CallCount("WWriteQuadroBandAGCDataToFlash"), 0u);
}

}  // namespace
}  // namespace halvar::test
