/*
 * Table-driven tests of the single-frame command functions, run against the phone emulator held by
 * the PhoneSession fixture. Each FrameCase pairs a call with the exact bytes it must put on the
 * wire, and each RefusalCase holds an out-of-range argument that must be answered with
 * Q73_ERROR_PARAMETER2 before anything is sent. Further tests check that a failed exchange comes
 * back unchanged from a command, and that the emulator keeps the values the commands set. The log
 * is cleared before each frame case, so each expectation covers one call only.
 */
#include "q73_test_support.hpp"

#include <climits>
#include <functional>
#include <string>

using namespace q73test;

namespace {

// The table shows the packing rules by example. Flags count when nonzero: GPIO 0,-1,0,256,0,0 sets
// bits 1 and 3, giving 0x0A. Word values go low byte first and keep only their low 16 bits: AFC
// 0x12345678 gives 78 56. IF gain is sign and magnitude: -5 gives 0x80|5 = 0x85, and INT32_MIN
// gives 0x80. Normal burst puts the low bits of its second and third values in bits 0 and 1: 7,9
// gives 3. PGC sends (v+22)/2 truncated toward zero: -1 gives 21/2 = 10, -23 gives -1/2 = 0, and
// -25 gives -1, which is 0xFF.
struct FrameCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    // Takes the open session and returns the driver's status.
    std::function<int32_t(uint32_t)> call;
    // Expected wire bytes, empty for calls that must send nothing.
    Bytes frame;
};

using S = uint32_t;

// Every single-frame command with arguments that show how it packs them.
const FrameCase kFrameCases[] = {
    {"ARFCN 1449", [](S s) { return Q73_SetARFCN(s, 1449, 0x1AB, -2); }, commandFrame(0x0A, {0xA9, 0x05, 0xAB, 0xFE})},
    {"ARFCN 0", [](S s) { return Q73_SetARFCN(s, 0, 0, 0); }, commandFrame(0x0A)},
    {"AFC 0x12345678", [](S s) { return Q73_SetAFC(s, 0x12345678); }, commandFrame(0x14, {0x78, 0x56})},
    {"AFC -1", [](S s) { return Q73_SetAFC(s, -1); }, commandFrame(0x14, {0xFF, 0xFF})},
    {"Lo2 switch", [](S s) { return Q73_SetLo2Switch(s, 1, 0x102, -1); }, commandFrame(0x1E, {0x01, 0x02, 0xFF})},
    {"GPIO 17,0,0,0,0,1", [](S s) { return Q73_SetGPIO(s, 17, 0, 0, 0, 0, 1); }, commandFrame(0x28, {0x21})},
    {"GPIO one flag each", [](S s) { return Q73_SetGPIO(s, 0, -1, 0, 256, 0, 0); }, commandFrame(0x28, {0x0A})},
    {"GPIO all", [](S s) { return Q73_SetGPIO(s, 1, 1, 1, 1, 1, 1); }, commandFrame(0x28, {0x3F})},
    {"LNA 1,0,1", [](S s) { return Q73_SetLna(s, 1, 0, 9); }, commandFrame(0x32, {0x05})},
    {"LNA 0,1,0", [](S s) { return Q73_SetLna(s, 0, 1, 0); }, commandFrame(0x32, {0x02})},
    {"LNA low", [](S s) { return Q73_SetLnaLow(s); }, commandFrame(0x33)},
    {"LNA high", [](S s) { return Q73_SetLnaHigh(s); }, commandFrame(0x34)},
    {"IF gain -5", [](S s) { return Q73_SetIfPGCGain(s, -5); }, commandFrame(0x35, {0x85})},
    {"IF gain 5", [](S s) { return Q73_SetIfPGCGain(s, 5); }, commandFrame(0x35, {0x05})},
    {"IF gain 200", [](S s) { return Q73_SetIfPGCGain(s, 200); }, commandFrame(0x35, {0xC8})},
    {"IF gain -200", [](S s) { return Q73_SetIfPGCGain(s, -200); }, commandFrame(0x35, {0xC8})},
    {"IF gain most negative", [](S s) { return Q73_SetIfPGCGain(s, INT32_MIN); }, commandFrame(0x35, {0x80})},
    {"IF gain largest", [](S s) { return Q73_SetIfPGCGain(s, INT32_MAX); }, commandFrame(0x35, {0xFF})},
    {"BB gain", [](S s) { return Q73_SetBBPGCGain(s, 0x1F7); }, commandFrame(0x36, {0xF7})},
    {"mode selection", [](S s) { return Q73_SetModeSelection(s, 0, 1); }, commandFrame(0x3C, {0x00, 0x01})},
    {"PA compensation", [](S s) { return Q73_SetPAComp(s, 3); }, commandFrame(0x3D, {0x03})},
    {"TEVKAR none", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); },
     commandFrame(0x47, {0x00, 0x80})},
    {"TEVKAR all", [](S s) { return Q73_TEVKARTestReg(s, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); },
     commandFrame(0x47, {0xDE, 0xFB})},
    // One flag at a time: 3/4, 5/6 and 11/12 sit in the opposite order of their bits.
    {"TEVKAR flag 1", [](S s) { return Q73_TEVKARTestReg(s, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x02, 0x80})},
    {"TEVKAR flag 2", [](S s) { return Q73_TEVKARTestReg(s, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x04, 0x80})},
    {"TEVKAR flag 3", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x10, 0x80})},
    {"TEVKAR flag 4", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x08, 0x80})},
    {"TEVKAR flag 5", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x80, 0x80})},
    {"TEVKAR flag 6", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x40, 0x80})},
    {"TEVKAR flag 7", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0); }, commandFrame(0x47, {0x00, 0x81})},
    {"TEVKAR flag 8", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0); }, commandFrame(0x47, {0x00, 0x82})},
    {"TEVKAR flag 9", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0); }, commandFrame(0x47, {0x00, 0x88})},
    {"TEVKAR flag 10", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0); }, commandFrame(0x47, {0x00, 0x90})},
    {"TEVKAR flag 11", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0); }, commandFrame(0x47, {0x00, 0xC0})},
    {"TEVKAR flag 12", [](S s) { return Q73_TEVKARTestReg(s, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1); }, commandFrame(0x47, {0x00, 0xA0})},
    {"modulation loop 255", [](S s) { return Q73_TxModulationLoop(s, 255); }, commandFrame(0x48, {0xFF})},
    {"charge pump 0", [](S s) { return Q73_RfChargePump(s, 0); }, commandFrame(0x49, {0x00})},
    {"charge pump 255", [](S s) { return Q73_RfChargePump(s, 255); }, commandFrame(0x49, {0xFF})},
    {"I offset -1023", [](S s) { return Q73_ZELMEX_IOffset(s, -1023); }, commandFrame(0x4A, {0x01, 0xFC})},
    {"I offset 1023", [](S s) { return Q73_ZELMEX_IOffset(s, 1023); }, commandFrame(0x4A, {0xFF, 0x03})},
    {"Q offset -1", [](S s) { return Q73_ZELMEX_QOffset(s, -1); }, commandFrame(0x4B, {0xFF, 0xFF})},
    {"I amplitude 127", [](S s) { return Q73_ZELMEX_IAmplitude(s, 127); }, commandFrame(0x4C, {0x7F})},
    {"Q amplitude 0", [](S s) { return Q73_ZELMEX_QAmplitude(s, 0); }, commandFrame(0x4D, {0x00})},
    {"precorrection -2047", [](S s) { return Q73_ZELMEX_Freq_precorrection(s, -2047); }, commandFrame(0x4E, {0x01, 0xF8})},
    {"precorrection 2047", [](S s) { return Q73_ZELMEX_Freq_precorrection(s, 2047); }, commandFrame(0x4E, {0xFF, 0x07})},
    {"Tx contents", [](S s) { return Q73_SetTxContents(s, 0x302); }, commandFrame(0x50, {0x02})},
    {"normal burst 51,7,9", [](S s) { return Q73_SetNormalBurst(s, 51, 7, 9); }, commandFrame(0x51, {51, 3})},
    {"normal burst 51,2,4", [](S s) { return Q73_SetNormalBurst(s, 51, 2, 4); }, commandFrame(0x51, {51, 0})},
    {"normal burst 0,0,1", [](S s) { return Q73_SetNormalBurst(s, 0, 0, 1); }, commandFrame(0x51, {0, 2})},
    {"voice band", [](S s) { return Q73_SetVoiceBand(s, 4, 260); }, commandFrame(0x5A, {0x04, 0x04})},
    {"user function 1", [](S s) { return Q73_UserFunction1(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x64, {1, 2, 3, 4, 5, 6})},
    {"user function 2", [](S s) { return Q73_UserFunction2(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x65, {1, 2, 3, 4, 5, 6})},
    {"user function 3", [](S s) { return Q73_UserFunction3(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x66, {1, 2, 3, 4, 5, 6})},
    {"user function 4", [](S s) { return Q73_UserFunction4(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x67, {1, 2, 3, 4, 5, 6})},
    {"user function 5", [](S s) { return Q73_UserFunction5(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x68, {1, 2, 3, 4, 5, 6})},
    {"user function 6", [](S s) { return Q73_UserFunction6(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x69, {1, 2, 3, 4, 5, 6})},
    {"user function 7", [](S s) { return Q73_UserFunction7(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x6A, {1, 2, 3, 4, 5, 6})},
    {"user function 8", [](S s) { return Q73_UserFunction8(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x6B, {1, 2, 3, 4, 5, 6})},
    {"user function 9", [](S s) { return Q73_UserFunction9(s, 1, 2, 3, 4, 5, 6); }, commandFrame(0x6C, {1, 2, 3, 4, 5, 6})},
    {"user function 10", [](S s) { return Q73_UserFunction10(s, -1, 256, 0x1FF, 0, 0, 7); },
     commandFrame(0x6D, {0xFF, 0x00, 0xFF, 0, 0, 7})},
    {"PGC -1", [](S s) { return Q73_PGC_Bright(s, -1, 5); }, commandFrame(0x6E, {10, 5})},
    {"PGC 0", [](S s) { return Q73_PGC_Bright(s, 0, 0); }, commandFrame(0x6E, {11, 0})},
    {"PGC 1", [](S s) { return Q73_PGC_Bright(s, 1, 0); }, commandFrame(0x6E, {11, 0})},
    {"PGC 10", [](S s) { return Q73_PGC_Bright(s, 10, 0); }, commandFrame(0x6E, {16, 0})},
    {"PGC 11", [](S s) { return Q73_PGC_Bright(s, 11, 0); }, commandFrame(0x6E, {16, 0})},
    {"PGC -22", [](S s) { return Q73_PGC_Bright(s, -22, 0); }, commandFrame(0x6E, {0, 0})},
    {"PGC -23", [](S s) { return Q73_PGC_Bright(s, -23, 0); }, commandFrame(0x6E, {0, 0})},
    {"PGC -25", [](S s) { return Q73_PGC_Bright(s, -25, 0); }, commandFrame(0x6E, {0xFF, 0})},
    // (2^31 - 1 + 22) / 2 = 0x4000000A; (-2^31 + 22) / 2 = -0x3FFFFFF5.
    {"PGC largest", [](S s) { return Q73_PGC_Bright(s, INT32_MAX, 0); }, commandFrame(0x6E, {0x0A, 0})},
    {"PGC most negative", [](S s) { return Q73_PGC_Bright(s, INT32_MIN, 0); }, commandFrame(0x6E, {0x0B, 0})},
    {"mixer 1 17,34", [](S s) { return Q73_Mixer1_Bright(s, 17, 34); }, commandFrame(0x6F, {34, 17})},
    {"mixer 2 17,34", [](S s) { return Q73_Mixer2_Bright(s, 17, 34); }, commandFrame(0x70, {34, 17})},
    {"Tx PWM", [](S s) { return Q73_SetTxPWM(s, 0x1234); }, commandFrame(0x76, {0x34})},
    {"battery start", [](S s) { return Q73_BatteryMeasurement(s, 1); }, commandFrame(0x71)},
    {"battery stop", [](S s) { return Q73_BatteryMeasurement(s, 0); }, commandFrame(0x73)},
    // These two send nothing.
    {"battery mode 2", [](S s) { return Q73_BatteryMeasurement(s, 2); }, {}},
    {"power ramp level", [](S s) { return Q73_SetPowerRampLevel(s, 5); }, {}},
};

// A call whose argument lies outside the range its function accepts.
struct RefusalCase {
    const char* what;
    std::function<int32_t(uint32_t)> call;
};

const RefusalCase kRefusals[] = {
    {"ARFCN 1450", [](S s) { return Q73_SetARFCN(s, 1450, 0, 0); }},
    {"ARFCN -1", [](S s) { return Q73_SetARFCN(s, -1, 0, 0); }},
    {"modulation loop 256", [](S s) { return Q73_TxModulationLoop(s, 256); }},
    {"modulation loop -1", [](S s) { return Q73_TxModulationLoop(s, -1); }},
    {"charge pump 256", [](S s) { return Q73_RfChargePump(s, 256); }},
    {"charge pump -1", [](S s) { return Q73_RfChargePump(s, -1); }},
    {"I offset 1024", [](S s) { return Q73_ZELMEX_IOffset(s, 1024); }},
    {"I offset -1024", [](S s) { return Q73_ZELMEX_IOffset(s, -1024); }},
    {"Q offset 1024", [](S s) { return Q73_ZELMEX_QOffset(s, 1024); }},
    {"Q offset -1024", [](S s) { return Q73_ZELMEX_QOffset(s, -1024); }},
    {"I amplitude 128", [](S s) { return Q73_ZELMEX_IAmplitude(s, 128); }},
    {"I amplitude -1", [](S s) { return Q73_ZELMEX_IAmplitude(s, -1); }},
    {"Q amplitude 128", [](S s) { return Q73_ZELMEX_QAmplitude(s, 128); }},
    {"Q amplitude -1", [](S s) { return Q73_ZELMEX_QAmplitude(s, -1); }},
    {"precorrection 2048", [](S s) { return Q73_ZELMEX_Freq_precorrection(s, 2048); }},
    {"precorrection -2048", [](S s) { return Q73_ZELMEX_Freq_precorrection(s, -2048); }},
    {"battery mode 3", [](S s) { return Q73_BatteryMeasurement(s, 3); }},
    {"battery mode -1", [](S s) { return Q73_BatteryMeasurement(s, -1); }},
};

}  // namespace

TEST_F(PhoneSession, EachCommandSendsItsCodeAndPackedParameters) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(c.what);
        // Clearing the log first makes EXPECT_SENT compare this call's bytes alone.
        phone.clearLog();
        // Every frame case must succeed, including the two that send nothing.
        EXPECT_EQ(c.call(session), 0);
        EXPECT_SENT(c.frame);
    }
}

// All the bad arguments are the first value after the session, which is why each refusal names
// parameter two.
TEST_F(PhoneSession, AValueOutsideItsRangeIsRefusedWithParameterTwoAndNothingIsSent) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(session), Q73_ERROR_PARAMETER2);
    }
    // The log is not cleared inside the loop, so this one check covers all eighteen refused calls.
    EXPECT_TRUE(sent().empty());
}

// The scripted answers are used one per command, in order.
TEST_F(PhoneSession, ACommandReturnsTheExchangeResultUnchanged) {
    // The short timeout keeps the silent answer from stalling the test.
    shortTimeout();
    phone.scriptAnswers({Answer::nak(), Answer::byte_(0x00), Answer::silence()});
    // A refusal answer fails the exchange; the next command receives the 0x00 byte, which also
    // fails it, and the third gets silence, which fails the read.
    EXPECT_EQ(Q73_SetAFC(session, 1), Q73_EXCHANGE_FAILED);
    EXPECT_EQ(Q73_SetTxPWM(session, 1), Q73_EXCHANGE_FAILED);
    // Each command's result is expected to be the same code the exchange gave.
    EXPECT_EQ(Q73_UserFunction3(session, 1, 2, 3, 4, 5, 6), Q73_READ_FAILED);
    // A session that VISA does not know: VISA's status comes back.
    EXPECT_LT(Q73_SetLnaLow(0x7FFFFFF0u), 0);
}

// Checks values of different widths: a channel above 255 (975), a negative AFC, a two-byte mode
// selection and the battery flag.
TEST_F(PhoneSession, ThePhoneKeepsWhatTheCommandsSet) {
    ASSERT_EQ(Q73_SetARFCN(session, 975, 3, 4), 0);
    ASSERT_EQ(Q73_SetAFC(session, -300), 0);
    ASSERT_EQ(Q73_SetModeSelection(session, 2, 7), 0);
    ASSERT_EQ(Q73_BatteryMeasurement(session, 1), 0);
    // The emulator's state is read only after settle.
    phone.settle();
    q73emu::PhoneState state = phone.state();
    EXPECT_EQ(state.channel, 975);
    EXPECT_EQ(state.channelValue2, 3);
    EXPECT_EQ(state.channelValue3, 4);
    EXPECT_EQ(state.afc, -300);
    EXPECT_EQ(state.modeSelection, (std::array<uint8_t, 2>{2, 7}));
    EXPECT_TRUE(state.batteryMeasuring);

    // Stopping sends 0x73 and must clear the flag that starting with 0x71 set.
    ASSERT_EQ(Q73_BatteryMeasurement(session, 0), 0);
    phone.settle();
    EXPECT_FALSE(phone.state().batteryMeasuring);
}
