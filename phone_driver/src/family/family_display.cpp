// The display pattern of the Y73 family. The H73N shows the three labelled patterns as contrast
// images of its own, written raw to the H73N display; every other pattern, and every other
// type's pattern, goes to the model's pattern operation unchanged.

#include "halvar_family_peripherals.h"
#include "family/family_frame.hpp"

#include <array>
#include <cstddef>

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// The arguments carried through the dispatch table to whichever route the current type selects.
struct PatternArgs {
    int32_t session;
    // The caller's DisplayPattern, passed unchanged to the model writers; only H73N checks it
    // against the three labelled values.
    int32_t pattern;
};

// A contrast image: 25 rows of 96 pixels, a row after the other from row 0, 12 bytes a row,
// bit 7 of a byte its leftmost pixel.
constexpr std::size_t kImageRows = 25;
constexpr std::size_t kImageColumns = 96;
// Bytes per image row on the H73N display, taken from the display header so the image layout
// follows it.
constexpr std::size_t kRowBytes = MOB_H73N_DISPLAY_ROW_BYTES;
// The 96 drawn columns must fill exactly kRowBytes bytes, so the build fails unless
// MOB_H73N_DISPLAY_ROW_BYTES is 12.
static_assert(kImageColumns == kRowBytes * 8);
using ContrastImage = std::array<uint8_t, kImageRows * kRowBytes>;

// The bytes of an image drawn row by row: 'X' a set pixel, '.' a clear one.
consteval ContrastImage drawn(const char* const (&rows)[kImageRows]) {
    // Starts all zero, so clear pixels need no write and only set pixels are ORed in.
    ContrastImage bytes{};
    for (std::size_t row = 0; row < kImageRows; ++row) {
        for (std::size_t column = 0; column < kImageColumns; ++column) {
            // A row shorter than 96 characters reaches its terminating '\0' here, and the check
            // below rejects it before any read past the literal.
            const char pixel = rows[row][column];
            // A throw inside a consteval function cannot be evaluated at compile time, so a
            // malformed row stops the build rather than producing a wrong image.
            if (pixel != 'X' && pixel != '.') throw "an image row holds 96 pixels of 'X' and '.'";
            // The pixel's byte is its row's start plus column/8, and its bit counts down from
            // 0x80; e.g. row 3, column 10 sets byte 3*12+1 = 37 with mask 0x80>>2 = 0x20.
            if (pixel == 'X') bytes[row * kRowBytes + column / 8] |= static_cast<uint8_t>(0x80u >> (column % 8));
        }
        // After 96 pixels the terminator must follow, so a row longer than 96 characters is
        // rejected as well.
        if (rows[row][kImageColumns] != '\0') throw "an image row holds 96 pixels of 'X' and '.'";
    }
    // Each image is 25*12 = 300 bytes, in the row order the H73N write receives.
    return bytes;
}

// Contrast F1, F5 and F9: the label in set pixels on a clear box, and below it in clear pixels
// on a set box.
constexpr ContrastImage kContrastF1 = drawn({
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX.............X................X.......XXXX..X.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X............X................X.......X....XX.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X.....XX..X.X..XXX.X.X..X.X..XX.XXX......X.....X.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.XX.X..X..XX..X.XX.X....X.......XXX...X.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.X..X..X..X...X..X..X...X.......X.....X.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X.X..X.X..X..X..X...X..X...X..X.......X.....X.....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX...XX..X..X...X.X....XXX.XX....X......X....XXX....XXXXXXXXXXXXXXXXXX.",
    "................................................................................................",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX....XX.XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.XXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX.XXXX..XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXXX..XX.X.XX...X.X.XX.X.XX..X...XXXXXX.XXXXX.XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X..X.XX.XX..XX.X..X.XXXX.XXXXXXX...XXX.XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X.XX.XX.XX.XXX.XX.XX.XXX.XXXXXXX.XXXXX.XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.X.XX.X.XX.XX.XX.XXX.XX.XXX.XX.XXXXXXX.XXXXX.XXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXX..XX.XX.XXX.X.XXXX...X..XXXX.XXXXXX.XXXX...XXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
});

// Same frame as kContrastF1 (columns 0 and 95 clear in rows 0 to 23, row 11 fully clear, row 24
// fully set); only the rows inside the two boxes differ.
constexpr ContrastImage kContrastF5 = drawn({
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX.............X................X.......XXXX.XXXX...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X............X................X.......X....X......XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X.....XX..X.X..XXX.X.X..X.X..XX.XXX......X....X......XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.XX.X..X..XX..X.XX.X....X.......XXX..XXXX...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.X..X..X..X...X..X..X...X.......X.......X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X.X..X.X..X..X..X...X..X...X..X.......X.......X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX...XX..X..X...X.X....XXX.XX....X......X....XXX....XXXXXXXXXXXXXXXXXX.",
    "................................................................................................",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX....X....XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.XXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX.XXXX.XXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXXX..XX.X.XX...X.X.XX.X.XX..X...XXXXXX.XXXX.XXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X..X.XX.XX..XX.X..X.XXXX.XXXXXXX...XX....XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X.XX.XX.XX.XXX.XX.XX.XXX.XXXXXXX.XXXXXXX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.X.XX.X.XX.XX.XX.XXX.XX.XXX.XX.XXXXXXX.XXXXXXX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXX..XX.XX.XXX.X.XXXX...X..XXXX.XXXXXX.XXXX...XXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
});

// Same frame again; the label rows inside both boxes are what set it apart from F1 and F5.
constexpr ContrastImage kContrastF9 = drawn({
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX.............X................X.......XXXX..XX....XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X............X................X.......X....X..X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X.....XX..X.X..XXX.X.X..X.X..XX.XXX......X....X..X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.XX.X..X..XX..X.XX.X....X.......XXX...XXX...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X....X..X.X..X..X..X...X..X..X...X.......X.......X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.....X..X.X..X.X..X..X..X...X..X...X..X.......X....X..X...XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX......XX...XX..X..X...X.X....XXX.XX....X......X.....XX....XXXXXXXXXXXXXXXXXX.",
    "................................................................................................",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX....XX..XXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.XXXXXXXXXXXX.XXXXXXXXXXXXXXXX.XXXXXXX.XXXX.XX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXXX..XX.X.XX...X.X.XX.X.XX..X...XXXXXX.XXXX.XX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X..X.XX.XX..XX.X..X.XXXX.XXXXXXX...XXX...XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XXXX.XX.X.XX.XX.XX.XXX.XX.XX.XXX.XXXXXXX.XXXXXXX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXX.XX.X.XX.X.XX.XX.XX.XXX.XX.XXX.XX.XXXXXXX.XXXX.XX.XX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXX..XXX..XX.XX.XXX.X.XXXX...X..XXXX.XXXXXX.XXXXX..XXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXX..........................................................XXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
});

// The image of a labelled pattern, or null for any other pattern.
const ContrastImage* contrastImage(int32_t pattern) {
    // Only these three pattern values have an image of their own; the mapping is used for H73N
    // alone.
    switch (pattern) {
        // The images are namespace-scope constants, so the returned pointer stays valid after the
        // call.
        case TextAndCross_F1: return &kContrastF1;
        case TextAndCross_F5: return &kContrastF5;
        case TextAndCross_F9: return &kContrastF9;
        // A null result sends h73Pattern to the H73 pattern writer.
        default: return nullptr;
    }
}

// The H73N route; m is the family module name, which every model call receives as its caller file.
int32_t h73Pattern(const PatternArgs& a, const char* m) {
    // The initializer and the test are combined, so image is in scope and non-null only inside the
    // branch.
    if (const ContrastImage* image = contrastImage(a.pattern)) {
        // Sends the whole image, 25 rows of 12 bytes, through the H73N display write, with 0 as
        // the second argument; its status becomes the operation's status.
        return _Mob_WWriteH73NDisplay(a.session, 0, static_cast<uint16_t>(kImageRows), image->data(), m, __LINE__);
    }
    // Every other pattern value reaches the H73 pattern writer as the caller gave it.
    return _Mob_WWriteH73DisplayPattern(a.session, a.pattern, m, __LINE__);
}

// Each type appears in exactly one row, and a type listed twice or a row without types fails the
// build. Types in no row, such as GR73, take notSupported: a not-supported line and
// MOB_ERR_LIBRARY. The lambdas capture nothing, so they convert to the ModelCall function pointers
// the table stores.
constexpr auto kY73Pattern = modelCalls<PatternArgs>({
    {{R73, D73}, [](const PatternArgs& a, const char* m) {
         // R73 and D73 share the R73 writer; __LINE__ gives this line in this file as the caller
         // line for the model call's trace.
         return _Mob_WWriteR73DisplayPattern(a.session, a.pattern, m, __LINE__); }},
    {{W73, J73, Z73, T75}, [](const PatternArgs& a, const char* m) {
         // Four types share the W73 writer, which receives the pattern value unchanged.
         return _Mob_WWriteW73DisplayPattern(a.session, a.pattern, m, __LINE__); }},
    {H73N, h73Pattern},
});

}  // namespace

// Exported entry point. The frame writes the entry line, asks the current type and runs its route,
// then writes the answer line with the status and returns it. If the type query fails, its status
// is returned and no route runs.
extern "C" int32_t _Mob_ZavWriteY73DisplayPattern(int32_t instrSession, int32_t DisplayPattern,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    // The entry and answer lines use the same text; kY73Module is passed as the module to the type
    // query and to every model call.
    return familyOperation({"Mob_ZavWriteY73DisplayPattern(...)"}, kY73Module, kY73Pattern,
                           PatternArgs{instrSession, DisplayPattern}, pszCallerFile, iCallerLine);
}
