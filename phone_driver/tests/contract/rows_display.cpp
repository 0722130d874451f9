// Contract rows of the display operations: control and contrast, test patterns and raw
// display rows.

#include "contract/operation_contract.hpp"
#include "halvar_display.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "mob_enum.h"

#include <array>
#include <vector>

namespace halvar::test::contract {
namespace {

// Gives every row one short path to the model's display unit, which the prepare and verify steps
// read and set directly.
kestrun::DisplayUnit& display() { return kestrun::phone().peripherals.display; }

// Rows of bytes that tell their place: row r, byte b holds r * 16 + b.
template <size_t N>
std::array<uint8_t, N> numberedRows(uint32_t bytesPerRow) {
    // Value-initialised, so every byte starts at zero before the loop fills the whole array.
    std::array<uint8_t, N> rows{};
    // Index i falls in row i / bytesPerRow at byte i % bytesPerRow. With bytesPerRow 4, index 5 is
    // row 1, byte 1, giving 1 * 16 + 1 = 17 (0x11). The cast keeps only the low eight bits, so row
    // 16, byte 0 gives 256, stored as 0. bytesPerRow must not be zero, or the division fails.
    for (size_t i = 0; i < N; ++i) rows[i] = static_cast<uint8_t>((i / bytesPerRow) * 16 + i % bytesPerRow);
    return rows;
}

// Rows for display control, contrast and the stored contrast values. Each row pairs the driver
// call with its expected log lines. Most rows also check the model state that the call should
// leave behind.
std::vector<OpRow> displayRows() {
    return {
        {.name = "_Mob_WGetDisplayBufferAddress",
         .outside = "WGetDisplayBufferAddress",
         .call = [](int32_t s) {
             // The preset 0x11 reappears in failedAnswer, so a failed call must leave the
             // out-parameter as it was. A successful call must replace it with the model's
             // address.
             uint32_t address = 0x11;
             return int64_t{_Mob_WGetDisplayBufferAddress(s, &address, kFile, kLine)};
         },
         .callText = "Mob_WGetDisplayBufferAddress( Handle=1(COM1), &pdwAddress ) Sess=1",
         .answerText = "Mob_WGetDisplayBufferAddress( *pdwAddress=0x200000(hex) ) = 0",
         .failedAnswer = "Mob_WGetDisplayBufferAddress( *pdwAddress=0x11(hex) ) = 0xbffc19f7"},
        {.name = "_Mob_WRedirectDisplay",
         .outside = "WRedirectDisplay",
         .call = [](int32_t s) { return int64_t{_Mob_WRedirectDisplay(s, kFile, kLine)}; },
         .callText = "Mob_WRedirectDisplay( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WRedirectDisplay() = 0",
         .verify = [] {
             // The call log writes the session handle as its only argument, matching Handle=1 in
             // callText.
             EXPECT_EQ(kestrun::lastCall("WRedirectDisplay"), "WRedirectDisplay(1)");
             // The model starts with the display not redirected, so true here can only come from
             // the call.
             EXPECT_TRUE(display().redirected);
         }},
        {.name = "_Mob_WRestoreDisplay",
         .outside = "WRestoreDisplay",
         .prepare = [] { display().redirected = true; },
         .call = [](int32_t s) { return int64_t{_Mob_WRestoreDisplay(s, kFile, kLine)}; },
         .callText = "Mob_WRestoreDisplay( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WRestoreDisplay() = 0",
         .verify = [] {
             // prepare set redirected to true first. Without that, the false check below would
             // pass even if the call did nothing.
             EXPECT_EQ(kestrun::lastCall("WRestoreDisplay"), "WRestoreDisplay(1)");
             EXPECT_FALSE(display().redirected);
         }},
        {.name = "_Mob_WGetDisplay",
         .outside = "WGetDisplay",
         .call = [](int32_t s) {
             // All four coordinates start at 9, so failedAnswer shows 0x9 for each. The success
             // line shows the bounds the model reports instead.
             uint8_t startX = 9, startY = 9, endX = 9, endY = 9;
             return int64_t{_Mob_WGetDisplay(s, &startX, &startY, &endX, &endY, kFile, kLine)};
         },
         .callText = "Mob_WGetDisplay( Handle=1(COM1), &pbStartX, &pbStartY, &pbEndX, &pbEndY ) Sess=1",
         .answerText = "Mob_WGetDisplay( *pbStartX=0, *pbStartY=0, *pbEndX=0x5f, *pbEndY=0x3f ) = 0",
         .failedAnswer = "Mob_WGetDisplay( *pbStartX=0x9, *pbStartY=0x9, *pbEndX=0x9, *pbEndY=0x9 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGetQ73DisplayType",
         .outside = "WGetQ73DisplayType",
         .call = [](int32_t s) {
             // Starting at 0 means a failed call logs 0(UNKNOWN). The success answer shows the
             // model's type number with its name.
             uint8_t type = 0;
             return int64_t{_Mob_WGetQ73DisplayType(s, &type, kFile, kLine)};
         },
         .callText = "Mob_WGetQ73DisplayType( Handle=1(COM1), &pbDisplayType ) Sess=1",
         .answerText = "Mob_WGetQ73DisplayType( pbDisplayType=29(PHILIPS_PCF8813) = 0",
         .failedAnswer = "Mob_WGetQ73DisplayType( pbDisplayType=0(UNKNOWN) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WSwitchOffDisplay",
         .outside = "WSwitchOffDisplay",
         .call = [](int32_t s) { return int64_t{_Mob_WSwitchOffDisplay(s, kFile, kLine)}; },
         .callText = "Mob_WSwitchOffDisplay( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WSwitchOffDisplay() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WSwitchOffDisplay"), "WSwitchOffDisplay(1)");
             // Only the on flag is checked. Other display state left by earlier rows is not looked
             // at.
             EXPECT_FALSE(display().on);
         }},
        {.name = "_Mob_WSetDisplayContrast",
         .outside = "WSetDisplayContrast",
         .call = [](int32_t s) { return int64_t{_Mob_WSetDisplayContrast(s, 255, kFile, kLine)}; },
         .callText = "Mob_WSetDisplayContrast( Handle=1(COM1), bContrast=255, ) Sess=1",
         .answerText = "Mob_WSetDisplayContrast() = 0",
         .verify = [] {
             // The logged argument is the plain decimal value passed to the call.
             EXPECT_EQ(kestrun::lastCall("WSetDisplayContrast"), "WSetDisplayContrast(1, 255)");
             EXPECT_EQ(display().contrast, 255u);
         }},
        {.name = "_Mob_WDisplayState",
         .outside = "WDisplayState",
         .call = [](int32_t s) { return int64_t{_Mob_WDisplayState(s, DisplayOff, kFile, kLine)}; },
         .callText = "Mob_WDisplayState( Handle=1(COM1), DisplayState=1(DisplayOff) ) Sess=1",
         .answerText = "Mob_WDisplayState() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // The enum reaches the call log as its number, 1, while callText names it as
             // 1(DisplayOff).
             EXPECT_EQ(kestrun::lastCall("WDisplayState"), "WDisplayState(1, 1)");
             EXPECT_EQ(display().state, DisplayOff);
         }},
        {.name = "_Mob_WWriteDisplayContrastToZamber",
         .outside = "WWriteDisplayContrastToZamber",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteDisplayContrastToZamber(s, 16, kFile, kLine)}; },
         .callText = "Mob_WWriteDisplayContrastToZamber( Handle=1(COM1), bDisplayContrast=0x10 ) Sess=1",
         .answerText = "Mob_WWriteDisplayContrastToZamber() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // The same 16 appears as 0x10 in callText but in decimal in the call log. The two
             // logs format this argument differently.
             EXPECT_EQ(kestrun::lastCall("WWriteDisplayContrastToZamber"), "WWriteDisplayContrastToZamber(1, 16)");
             EXPECT_EQ(display().storedContrast, 16u);
         }},
        {.name = "_Mob_WWriteVRefForDisplayContrastToZamber",
         .outside = "WWriteVRefForDisplayContrastToZamber",
         .call = [](int32_t s) {
             // 65535 is the largest 16-bit value, so the model must hold the full width of the
             // argument.
             return int64_t{_Mob_WWriteVRefForDisplayContrastToZamber(s, 65535, kFile, kLine)};
         },
         .callText = "Mob_WWriteVRefForDisplayContrastToZamber( Handle=1(COM1), wVRef=65535 ) Sess=1",
         .answerText = "Mob_WWriteVRefForDisplayContrastToZamber() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteVRefForDisplayContrastToZamber"), "WWriteVRefForDisplayContrastToZamber(1, 65535)");
             // storedVRef is a field separate from storedContrast, so this row does not touch the
             // value the previous row stored.
             EXPECT_EQ(display().storedVRef, 65535u);
         }},
    };
}

// Rows for pattern and raw-row writes. The pattern rows pass enum values and check that each model
// pattern field received them. The raw-row rows build numbered byte arrays and compare the bytes
// the model recorded.
std::vector<OpRow> patternRows() {
    return {
        {.name = "_Mob_WWriteW73DisplayPattern",
         .outside = "WWriteW73DisplayPattern",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteW73DisplayPattern(s, Chess, kFile, kLine)}; },
         .callText = "Mob_WWriteW73DisplayPattern( Handle=1(COM1), DisplayPattern=3(Chess) ) Sess=1",
         .answerText = "Mob_WWriteW73DisplayPattern() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // Chess is logged as 3, the number callText shows beside its name.
             EXPECT_EQ(kestrun::lastCall("WWriteW73DisplayPattern"), "WWriteW73DisplayPattern(1, 3)");
             EXPECT_EQ(display().w73Pattern, Chess);
         }},
        {.name = "_Mob_WWriteR73DisplayPattern",
         .outside = "WWriteR73DisplayPattern",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteR73DisplayPattern(s, FillLeft, kFile, kLine)}; },
         .callText = "Mob_WWriteR73DisplayPattern( Handle=1(COM1), DisplayPattern=5(FillLeft) ) Sess=1",
         .answerText = "Mob_WWriteR73DisplayPattern() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteR73DisplayPattern"), "WWriteR73DisplayPattern(1, 5)");
             // Each display variant has its own pattern field in the model, so r73Pattern must
             // hold FillLeft independently of w73Pattern.
             EXPECT_EQ(display().r73Pattern, FillLeft);
         }},
        {.name = "_Mob_WWriteH73DisplayPattern",
         .outside = "WWriteH73DisplayPattern",
         .call = [](int32_t s) {
             return int64_t{_Mob_WWriteH73DisplayPattern(s, TextAndCross_F9, kFile, kLine)};
         },
         .callText = "Mob_WWriteH73DisplayPattern( Handle=1(COM1), DisplayPattern=10(TextAndCross_F9) ) Sess=1",
         .answerText = "Mob_WWriteH73DisplayPattern() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteH73DisplayPattern"), "WWriteH73DisplayPattern(1, 10)");
             EXPECT_EQ(display().h73Pattern, TextAndCross_F9);
         }},
        {.name = "_Mob_WWriteGenericDisplayPattern",
         .outside = "WWriteGenericDisplayPattern",
         .call = [](int32_t s) {
             // Rows 64 and cols 101 are passed through unchanged. The verify step reads them back
             // from genericRows and genericCols.
             return int64_t{_Mob_WWriteGenericDisplayPattern(s, Grid, 64, 101, kFile, kLine)};
         },
         .callText = "Mob_WWriteGenericDisplayPattern( Handle=1(COM1), DisplayPattern=2(Grid), rows=64, cols=101 ) Sess=1",
         .answerText = "Mob_WWriteGenericDisplayPattern() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteGenericDisplayPattern"), "WWriteGenericDisplayPattern(1, 2, 64, 101)");
             EXPECT_EQ(display().genericPattern, Grid);
             EXPECT_EQ(display().genericRows, 64u);
             EXPECT_EQ(display().genericCols, 101u);
         }},
        {.name = "_Mob_WGenerateDisplayPattern",
         .outside = "WGenerateDisplayPattern",
         .call = [](int32_t s) { return int64_t{_Mob_WGenerateDisplayPattern(s, 6, kFile, kLine)}; },
         .callText = "Mob_WGenerateDisplayPattern( Handle=1(COM1), Pattern=6 ) Sess=1",
         .answerText = "Mob_WGenerateDisplayPattern() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WGenerateDisplayPattern"), "WGenerateDisplayPattern(1, 6)");
             // The pattern is a plain number here, with no enum name in callText, and it is
             // compared as an int.
             EXPECT_EQ(display().generatedPattern, 6);
         }},
        {.name = "_Mob_WGPWriteDisplayPattern",
         .outside = "WGPWriteDisplayPattern",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WGPWriteDisplayPattern(5, kFile, kLine)}; },
         .callText = "Mob_WGPWriteDisplayPattern( eHwProject=5(HW_KENNUNG_W5) )",
         .answerText = "Mob_WGPWriteDisplayPattern() = 0",
         .outsideAnswerJudged = false,
         .verify = [] {
             // This row has no session frame, so the call ignores its argument. The call log holds
             // only the project number.
             EXPECT_EQ(kestrun::lastCall("WGPWriteDisplayPattern"), "WGPWriteDisplayPattern(5)");
             EXPECT_EQ(display().gpHwProject, 5);
         }},
        {.name = "_Mob_WWriteDisplay",
         .outside = "WWriteDisplay",
         .call = [](int32_t s) {
             // Two full rows of MOB_DISPLAY_ROW_BYTES each. Row 1 starts at 16, so a shift between
             // the rows would show as a mismatch.
             const auto rows = numberedRows<2 * MOB_DISPLAY_ROW_BYTES>(MOB_DISPLAY_ROW_BYTES);
             return int64_t{_Mob_WWriteDisplay(s, 3, 5, rows.data(), kFile, kLine)};
         },
         .callText = "Mob_WWriteDisplay( Handle=1(COM1), wY=3, wHeight=5, &pbData ) Sess=1",
         .answerText = "Mob_WWriteDisplay() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // The array in the call is local to that lambda and gone by now, so the same
             // generator rebuilds the expected bytes.
             const auto rows = numberedRows<2 * MOB_DISPLAY_ROW_BYTES>(MOB_DISPLAY_ROW_BYTES);
             EXPECT_EQ(display().lastWrite.y, 3u);
             EXPECT_EQ(display().lastWrite.height, 5u);
             // The recorded bytes must match the two rows passed, byte for byte and in order.
             EXPECT_EQ(display().lastWrite.bytes, std::vector<uint8_t>(rows.begin(), rows.end()));
         }},
        {.name = "_Mob_WWriteH73NDisplay",
         .outside = "WWriteH73NDisplay",
         .call = [](int32_t s) {
             // Twenty-five rows starting at y 0. Row values past 15 wrap modulo 256 in
             // numberedRows, so later rows may repeat earlier byte values.
             const auto rows = numberedRows<25 * MOB_H73N_DISPLAY_ROW_BYTES>(MOB_H73N_DISPLAY_ROW_BYTES);
             return int64_t{_Mob_WWriteH73NDisplay(s, 0, 25, rows.data(), kFile, kLine)};
         },
         .callText = "Mob_WWriteH73NDisplay( Handle=1(COM1), wY=0, wHeight=25, &pbData ) Sess=1",
         .answerText = "Mob_WWriteH73NDisplay() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             const auto rows = numberedRows<25 * MOB_H73N_DISPLAY_ROW_BYTES>(MOB_H73N_DISPLAY_ROW_BYTES);
             // Only the recorded bytes are checked here, not y or height.
             EXPECT_EQ(display().lastH73NWrite.bytes, std::vector<uint8_t>(rows.begin(), rows.end()));
         }},
        {.name = "_Mob_WWriteDisplayGeneric",
         .outside = "WWriteDisplayGeneric",
         .call = [](int32_t s) {
             // Three rows of four bytes each, so the call log shows 00 to 03, 10 to 13 and 20 to
             // 23.
             const auto rows = numberedRows<3 * 4>(4);
             return int64_t{_Mob_WWriteDisplayGeneric(s, 1, 4, 4, rows.data(), kFile, kLine)};
         },
         .callText = "Mob_WWriteDisplayGeneric( Handle=1(COM1), wY=1, wHeight=4, cols=4, &pbData ) Sess=1",
         .answerText = "Mob_WWriteDisplayGeneric() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // The call log lists the data in hex after the four numeric arguments.
             EXPECT_EQ(kestrun::lastCall("WWriteDisplayGeneric"), "WWriteDisplayGeneric(1, 1, 4, 4, [00 01 02 03 10 11 12 13 20 21 22 23])");
             const auto rows = numberedRows<3 * 4>(4);
             // cols is passed as 4 and stored separately from the bytes, so both are compared.
             EXPECT_EQ(display().lastGenericWrite.cols, 4u);
             EXPECT_EQ(display().lastGenericWrite.bytes, std::vector<uint8_t>(rows.begin(), rows.end()));
         }},
    };
}

}  // namespace

// Hands each row list to HALVAR_CONTRACT_ROWS under its own group name, Display and
// DisplayPatterns.
HALVAR_CONTRACT_ROWS(Display, displayRows());
HALVAR_CONTRACT_ROWS(DisplayPatterns, patternRows());

}  // namespace halvar::test::contract
