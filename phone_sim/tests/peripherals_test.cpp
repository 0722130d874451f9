// Peripheral functions of the simulated phone: the reachability rule, the rows that the raw
// display writes read, values the phone does not know, and per-model state.

#include "sim_fixture.hpp"
#include "kestrun_devices.h"
#include "kestrun_peripherals.h"

#include <functional>
#include <numeric>
#include <vector>

namespace {

// SimPeripherals adds nothing to SimulatedPhone; each test starts with one open link at 57600 baud
// on a phone that answers.
class SimPeripherals : public SimulatedPhone {};

TEST_F(SimPeripherals, FunctionsNeedALinkAnAnsweringPhoneAndTheirPointers) {
    // These locals outlive every lambda below, which capture them by reference.
    uint16_t word = 0;
    int32_t value = 0;
    char code = 0;
    const uint8_t row[KESTRUN_DISPLAY_ROW_BYTES] = {};
    struct Case {
        const char* name;
        // std::function lets lambdas with different captures share one table.
        std::function<int32_t(int32_t)> call;      // valid pointers
        std::function<int32_t(int32_t)> nullCall;  // a null pointer
    };
    const Case cases[] = {
        {"WTestQ73Lumberg", [&](int32_t h) { return WTestQ73Lumberg(h, &word); },
         [](int32_t h) { return WTestQ73Lumberg(h, nullptr); }},
        {"WGetB96Keypad", [&](int32_t h) { return WGetB96Keypad(h, &code, &value); },
         [&](int32_t h) { return WGetB96Keypad(h, &code, nullptr); }},
        {"WIsH73VibraAssembled", [&](int32_t h) { return WIsH73VibraAssembled(h, &value); },
         [](int32_t h) { return WIsH73VibraAssembled(h, nullptr); }},
        {"WWriteDisplay", [&](int32_t h) { return WWriteDisplay(h, 0, 1, row); },
         [](int32_t h) { return WWriteDisplay(h, 0, 1, nullptr); }},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the function name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(handle), 1);
        // On an open link a null pointer gives NULL_POINTER, while valid pointers on handle + 40,
        // which is not open, give INVALID_HANDLE.
        EXPECT_EQ(c.nullCall(handle), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_NULL_POINTER);
        EXPECT_EQ(c.call(handle + 40), 0);
        EXPECT_EQ(lastError(), KESTRUN_ERR_INVALID_HANDLE);
    }
    // This switches the phone off while the link stays open, so the call reaches the link but gets
    // no answer.
    KestrunSim_SetPhoneOn(0);
    EXPECT_EQ(WStopTone(handle), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER);
}

TEST_F(SimPeripherals, RawWritesTakeTheRowsOfTheirWidthAndNoMore) {
    // Three display rows of bytes; iota fills them 0, 1, 2 and so on, wrapping at 256 because the
    // type is uint8_t.
    std::vector<uint8_t> bytes(3 * KESTRUN_DISPLAY_ROW_BYTES);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    // The two numbers act as first row and end row: 5 - 2 = 3 rows, so the whole vector is stored.
    ASSERT_EQ(WWriteDisplay(handle, 2, 5, bytes.data()), 1);
    EXPECT_EQ(phone().peripherals.display.lastWrite.bytes, bytes);
    // H73N rows have their own width: rows 0 to 3 store 3 * KESTRUN_H73N_DISPLAY_ROW_BYTES bytes.
    ASSERT_EQ(WWriteH73NDisplay(handle, 0, 3, bytes.data()), 1);
    EXPECT_EQ(phone().peripherals.display.lastH73NWrite.bytes.size(), 3u * KESTRUN_H73N_DISPLAY_ROW_BYTES);
    // The generic write takes its width as an argument: rows 1 to 4 at 7 columns store 3 * 7 = 21
    // bytes.
    ASSERT_EQ(WWriteDisplayGeneric(handle, 1, 4, 7, bytes.data()), 1);
    EXPECT_EQ(phone().peripherals.display.lastGenericWrite.bytes.size(), 3u * 7u);
    // A start row of 9 past the end row 4 is accepted but writes no rows.
    ASSERT_EQ(WWriteDisplay(handle, 9, 4, bytes.data()), 1);
    EXPECT_TRUE(phone().peripherals.display.lastWrite.bytes.empty());

    // Rows past the display or a row wider than it: refused before a byte is read.
    EXPECT_EQ(WWriteDisplay(handle, 0, KESTRUN_DISPLAY_ROWS + 1, bytes.data()), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    EXPECT_EQ(WWriteDisplayGeneric(handle, 0, 1, KESTRUN_DISPLAY_COLUMNS + 1, bytes.data()), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
    // cols is still 7 from the earlier write, so the refused generic write left lastGenericWrite
    // untouched.
    EXPECT_EQ(phone().peripherals.display.lastGenericWrite.cols, 7u);
}

TEST_F(SimPeripherals, PatternOfAHardwareProjectNeedsNoLink) {
    // The link is closed first; the pattern call takes no handle and still works.
    EXPECT_EQ(WComClose(handle), 1);
    EXPECT_EQ(WGPWriteDisplayPattern(267), 1);
    EXPECT_EQ(phone().peripherals.display.gpHwProject, 267);
    EXPECT_EQ(WGPWriteDisplayPattern(268), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

TEST_F(SimPeripherals, H73NFlagIsNotInZinletBeforeItIsWritten) {
    int32_t flag = 0;
    // Before any write, ZINLET holds no flag, so the read returns NOT_AVAILABLE and leaves flag at
    // 0.
    EXPECT_EQ(WReadH73NIsVibraAssembledFromZinlet(handle, &flag), 0);
    EXPECT_EQ(lastError(), KESTRUN_ERR_NOT_AVAILABLE);
    EXPECT_EQ(flag, 0);
    // The flag comes back as written, 2, and is not turned into 1.
    ASSERT_EQ(WWriteH73NIsVibraAssembledToZinlet(handle, 2), 1);
    EXPECT_EQ(WReadH73NIsVibraAssembledFromZinlet(handle, &flag), 1);
    EXPECT_EQ(flag, 2);
}

TEST_F(SimPeripherals, KeysArriveWidenedWithTheirSign) {
    // -28 has the byte 0xE4 (256 - 28 = 228), which is what the keypad read returns as the code.
    EXPECT_EQ(WPressH73NKeypad(handle, -28, 0), 1);
    char code = 0;
    int32_t state = -1;
    EXPECT_EQ(WGetH73NKeypad(handle, &code, &state), 1);
    EXPECT_EQ(code, static_cast<char>(0xE4));
    EXPECT_EQ(state, 0);
    // 228 has the same low byte but lies outside what a signed char widens to, so it is refused.
    EXPECT_EQ(WPressH73NKeypad(handle, 228, 0), 0);  // not a widened char
    EXPECT_EQ(lastError(), KESTRUN_ERR_PARAMETER);
}

}  // namespace
