// Array dumps, the traced wait and the range checks.

#include "driver_fixture.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace halvar::test {
namespace {

// Adds nothing to DriverFixture; its session and line-capture helpers are used as they stand.
class TraceHelpers : public DriverFixture {};

TEST_F(TraceHelpers, DumpsWriteTenItemsALineAlignedUnderTheFirst) {
    openSession(3);
    std::vector<uint8_t> bytes(25);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    struct Case {
        uint32_t count;
        Lines lines;
    };
    // Continuation lines indent by the width of "pucWas={ " (nine spaces), so items line up under
    // the first. Item 0 prints as "0000", not "0x00": like printf's "%#04x", zero gets no prefix
    // and is padded to width four. At count 10 the brace closes on the first line, so no empty
    // continuation appears.
    const Case cases[] = {
        {0, {"(3I)      pucWas={ }"}},
        {10, {"(3I)      pucWas={ 0000 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 }"}},
        {11, {"(3I)      pucWas={ 0000 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 ",
              "(3I)               0x0a }"}},
        {25, {"(3I)      pucWas={ 0000 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 ",
              "(3I)               0x0a 0x0b 0x0c 0x0d 0x0e 0x0f 0x10 0x11 0x12 0x13 ",
              "(3I)               0x14 0x15 0x16 0x17 0x18 }"}},
    };
    for (const Case& c : cases) {
        // The inner check requires a return of 0. The streamed count labels whichever case fails.
        EXPECT_EQ(captureLines([&] { EXPECT_EQ(Mob_TraceByteArray(c.count, bytes.data(), "pucWas"), 0); }),
                  c.lines)
            << c.count;
    }
}

TEST_F(TraceHelpers, EachDumpHasItsItemFormat) {
    openSession(0);  // hands the trace session to the driver; dumps make no level test
    const uint8_t bytes[] = {0x1F, 0};
    const uint16_t words[] = {0x1234, 0};
    const int32_t ints[] = {-1, 0x10};
    const double reals[] = {3.14159, -2.5};
    const Lines lines = captureLines([&] {
        Mob_TraceUnsignedCharArray(2, bytes, "b");
        Mob_TraceWordArray(2, words, "w");
        Mob_TraceIntArray(2, ints, "i");
        Mob_TraceDoubleArray(2, reals, "d");
        Mob_TraceByteArray(3, nullptr, "n");
    });
    // -1 dumps as its full 32-bit pattern 0xffffffff. A null array dumps as "{ }" whatever its
    // count, here 3.
    EXPECT_EQ(lines, (Lines{"(3I)      b={ 0x1f 0000 }", "(3I)      w={ 0x1234 000000 }",
                            "(3I)      i={ 0xffffffff 0x000010 }", "(3I)      d={ 0003.14 -002.50 }",
                            "(3I)      n={ }"}));
}

// The dump items are built from tables; printf's "%#04x " and "%#06x " are the reference.
TEST_F(TraceHelpers, DumpItemsMatchPrintfForEveryByteAndWord) {
    openSession(0);
    // Builds the dump layout independently of the driver. A line breaks after every tenth item
    // unless that item is the last. Continuation lines indent by 3 plus the name's length. For 256
    // bytes this gives 25 full lines and a 26th holding items 250 to 255 and the brace.
    auto expectedLines = [](const char* name, uint32_t count, auto formatItem) {
        Lines lines;
        std::string line = std::string("(3I)      ") + name + "={ ";
        const std::string indent = "(3I)      " + std::string(3 + std::strlen(name), ' ');
        for (uint32_t i = 0; i < count; ++i) {
            // Sixteen chars hold the widest item, "0xffff " plus its terminator.
            char text[16];
            formatItem(text, sizeof text, i);
            line += text;
            if ((i + 1) % 10 == 0 && i + 1 < count) {
                lines.push_back(line);
                line = indent;
            }
        }
        lines.push_back(line + "}");
        return lines;
    };
    std::vector<uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    EXPECT_EQ(captureLines([&] { Mob_TraceByteArray(256, bytes.data(), "b"); }),
              expectedLines("b", 256, [](char* text, size_t size, uint32_t i) {
                  std::snprintf(text, size, "%#04x ", i);
              }));
    // 65536 words cover every uint16 value, with 0 expected as "000000".
    std::vector<uint16_t> words(65536);
    std::iota(words.begin(), words.end(), uint16_t{0});
    EXPECT_EQ(captureLines([&] { Mob_TraceWordArray(65536, words.data(), "w"); }),
              expectedLines("w", 65536, [](char* text, size_t size, uint32_t i) {
                  std::snprintf(text, size, "%#06x ", i);
              }));
}

TEST_F(TraceHelpers, TraceDelayWaitsAndTracesAtTheLevelInForce) {
    openSession(1);
    const double before = Timer();
    const Lines lines = captureLines([] { EXPECT_EQ(_Mob_TraceDelay(1500, "main", 4), 0); });
    // Exact equality means Timer() must advance by precisely the requested 1500 ms.
    EXPECT_DOUBLE_EQ(Timer() - before, 1.5);
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_TraceDelay ( iMilliSec=1500 ) in File \"main\" Line 4",
                            "(3A)    Mob_TraceDelay() = 0 (SUCCESS)"}));
    // A negative delay still returns 0 but adds no time; its lines are discarded.
    captureLines([] { EXPECT_EQ(_Mob_TraceDelay(-20, "main", 4), 0); });
    EXPECT_DOUBLE_EQ(Timer() - before, 1.5);
}

TEST(RangeChecks, ValuesOutsideTheClosedRangeInTheirOwnSignedness) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Mob_invalidViBooleanRange(0), 0);
    EXPECT_EQ(Mob_invalidViBooleanRange(1), 0);
    // Only 0 and 1 pass the boolean check.
    EXPECT_EQ(Mob_invalidViBooleanRange(2), 1);
    EXPECT_EQ(Mob_invalidViInt16Range(-1, -5, 10), 0);
    EXPECT_EQ(Mob_invalidViInt16Range(-6, -5, 10), 1);
    // Bounds are inclusive: 10 passes with an upper bound of 10, and 11 fails.
    EXPECT_EQ(Mob_invalidViInt32Range(11, -5, 10), 1);
    EXPECT_EQ(Mob_invalidViInt32Range(10, -5, 10), 0);
    // Unsigned values compare as unsigned, so 255 is above 10 rather than wrapping to a small
    // negative number.
    EXPECT_EQ(Mob_invalidViUInt8Range(255, 0, 10), 1);
    EXPECT_EQ(Mob_invalidViUInt16Range(65535, 0, 10), 1);
    EXPECT_EQ(Mob_invalidViUInt16Range(0, 0, 10), 0);
    EXPECT_EQ(Mob_invalidViUInt32Range(0xFFFFFFFFu, 0, 10), 1);
    EXPECT_EQ(Mob_invalidViReal32Range(0.5f, 0.0f, 1.0f), 0);
    // NaN fails every comparison, so it counts as out of range.
    EXPECT_EQ(Mob_invalidViReal32Range(std::nanf(""), 0.0f, 1.0f), 1);
    EXPECT_EQ(Mob_invalidViReal64Range(nan, 0.0, 1.0), 1);
    // There is no tolerance: a value a hair above the upper bound is rejected.
    EXPECT_EQ(Mob_invalidViReal64Range(1.0000001, 0.0, 1.0), 1);
}

}  // namespace
}  // namespace halvar::test
