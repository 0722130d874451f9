// Display pattern family operation: the dispatch of every mobile type and, for H73N, of the
// pattern; the three contrast images that H73N gets byte for byte, built here from the rule
// of their layout (frame, boxes, the label twice, the second inverted).

#include "family_test_support.hpp"
#include "halvar_family_peripherals.h"
#include "peripherals_test_support.hpp"

#include <array>
#include <string>

namespace halvar::test {
namespace {

constexpr int kRows = 25;
constexpr int kColumns = 96;
constexpr int kRowBytes = 12;

// The label, pixel columns 20 to 75 of its seven rows: "Contrast" (columns 20 to 64) and the
// pattern's suffix (columns 65 to 75).
constexpr std::array<const char*, 7> kContrast = {
    ".....XX.............X................X.......", "....X..X............X................X.......",
    "....X.....XX..X.X..XXX.X.X..X.X..XX.XXX......", "....X....X..X.XX.X..X..XX..X.XX.X....X.......",
    "....X....X..X.X..X..X..X...X..X..X...X.......", "....X..X.X..X.X..X..X..X...X..X...X..X.......",
    ".....XX...XX..X..X...X.X....XXX.XX....X......",
};
using Suffix = std::array<const char*, 7>;
constexpr Suffix kF1 = {"XXXX..X....", "X....XX....", "X.....X....", "XXX...X....",
                        "X.....X....", "X.....X....", "X....XXX..."};
constexpr Suffix kF5 = {"XXXX.XXXX..", "X....X.....", "X....X.....", "XXX..XXXX..",
                        "X.......X..", "X.......X..", "X....XXX..."};
constexpr Suffix kF9 = {"XXXX..XX...", "X....X..X..", "X....X..X..", "XXX...XXX..",
                        "X.......X..", "X....X..X..", "X.....XX..."};

struct Image {
    std::array<std::array<bool, kColumns>, kRows> set{};

    void fill(int row, int from, int to, bool value) {
        for (int column = from; column <= to; ++column) set[row][column] = value;
    }
    // The label with its top row at top, its pixels set (or, inverted, clear) in columns 20 to 75.
    void label(int top, const Suffix& suffix, bool inverted) {
        for (int r = 0; r < 7; ++r) {
            const std::string pixels = std::string(kContrast[r]) + suffix[r];
            for (int c = 0; c < static_cast<int>(pixels.size()); ++c) set[top + r][20 + c] = (pixels[c] == 'X') != inverted;
        }
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out(kRows * kRowBytes, 0);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                if (set[row][column]) out[row * kRowBytes + column / 8] |= static_cast<uint8_t>(0x80 >> (column % 8));
        return out;
    }
};

// The layout of a contrast image: a frame, the label on a clear box, the clear row, the label
// inverted on a set box. shift 1 moves the boxes and the clear row one row up (F5).
std::vector<uint8_t> contrastImage(const Suffix& suffix, int shift) {
    Image image;
    for (const int row : {0, 1, 22, 23}) {
        image.fill(row, 1, 94, true);
        image.set[row][48] = false;
    }
    image.fill(24, 0, 95, true);
    const int clearRow = 11 - shift;
    for (int row = 2; row <= 21; ++row) {
        if (row == clearRow) continue;
        image.fill(row, 1, 18, true);
        image.fill(row, 77, 94, true);
    }
    for (int row = clearRow + 1; row <= 20 - shift; ++row) image.fill(row, 20, 75, true);
    image.label(4 - shift, suffix, false);
    image.label(13 - shift, suffix, true);
    return image.bytes();
}

class FamilyDisplay : public FamilyFixture {
protected:
    void SetUp() override {
        FamilyFixture::SetUp();
        s = openLinkedSession(1);
    }
    int32_t s = 0;

    Call family(int32_t pattern) const {
        const int32_t session = s;
        return [=] { return Outcome{_Mob_ZavWriteY73DisplayPattern(session, pattern, "main", 7), {}}; };
    }
    Call pattern(int32_t (*op)(int32_t, int32_t, const char*, int32_t), int32_t value) const {
        const int32_t session = s;
        return [=] { return Outcome{op(session, value, kY73, 3), {}}; };
    }
    Call image(std::vector<uint8_t> bytes) const {
        const int32_t session = s;
        return [=] { return Outcome{_Mob_WWriteH73NDisplay(session, 0, kRows, bytes.data(), kY73, 3), {}}; };
    }
};

TEST_F(FamilyDisplay, EveryTypeReachesItsModelsPatternWithTheLabelledPatternsAsTheyAre) {
    for (const int32_t value : {TextAndCross_F5, Fill}) {
        SCOPED_TRACE(value);
        const Call type3 = value == TextAndCross_F5 ? image(contrastImage(kF5, 1))
                                                    : pattern(_Mob_WWriteH73DisplayPattern, value);
        expectDispatch(family(value),
                       {{{R73, D73}, pattern(_Mob_WWriteR73DisplayPattern, value)},
                        {{W73, J73, Z73, T75}, pattern(_Mob_WWriteW73DisplayPattern, value)},
                        {H73N, type3}},
                       kRefused, kRefused);
    }
}

TEST_F(FamilyDisplay, H73NSendsAnImageForTheLabelledPatternsOnly) {
    presetMobileType(H73N);
    struct Case {
        int32_t value;
        Call direct;
    };
    const std::vector<Case> cases{
        {TextAndCross_F1, image(contrastImage(kF1, 0))},
        {TextAndCross_F5, image(contrastImage(kF5, 1))},
        {TextAndCross_F9, image(contrastImage(kF9, 0))},
        {TextAndCross, pattern(_Mob_WWriteH73DisplayPattern, TextAndCross)},
        {11, pattern(_Mob_WWriteH73DisplayPattern, 11)},
        {-1, pattern(_Mob_WWriteH73DisplayPattern, -1)},
    };
    for (const Case& c : cases) {
        const Observed want = observe(c.direct);
        const Observed got = observe(family(c.value));
        EXPECT_EQ(got.outcome, want.outcome) << "pattern " << c.value;
        EXPECT_EQ(got.lines, want.lines) << "pattern " << c.value;
        EXPECT_EQ(got.calls, want.calls) << "pattern " << c.value;
    }
}

TEST_F(FamilyDisplay, ContrastImagesReachThePhoneByteForByte) {
    presetMobileType(H73N);
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{TextAndCross_F1, contrastImage(kF1, 0)}, Case{TextAndCross_F5, contrastImage(kF5, 1)},
                          Case{TextAndCross_F9, contrastImage(kF9, 0)}}) {
        peripherals().display.lastH73NWrite = {};
        int32_t status = -1;
        captureLines([&] { status = _Mob_ZavWriteY73DisplayPattern(s, c.value, "main", 7); });
        EXPECT_EQ(status, 0);
        const kestrun::DisplayWrite& sent = peripherals().display.lastH73NWrite;
        EXPECT_EQ(sent.y, 0u);
        EXPECT_EQ(sent.height, static_cast<uint32_t>(kRows));
        EXPECT_EQ(sent.bytes, c.bytes) << "pattern " << c.value;
    }
    // A second run sends the same bytes: the images are not changed by a call.
    captureLines([&] { _Mob_ZavWriteY73DisplayPattern(s, TextAndCross_F1, "main", 7); });
    EXPECT_EQ(peripherals().display.lastH73NWrite.bytes, contrastImage(kF1, 0));
}

}  // namespace
}  // namespace halvar::test
