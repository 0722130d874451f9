// Commands of one frame each: the code and how the arguments fill the six parameter bytes.

#include "commands.hpp"

#include <cstdint>

using q73::command;
using q73::flagBit;
using q73::high;
using q73::low;
using q73::outside;

namespace {

// The session is argument 1, so the first value argument is argument 2. Every range check in this
// file guards that first value argument, so this one code serves each refusal, and a refused call
// sends nothing.
constexpr int32_t kBadValue = Q73_ERROR_PARAMETER2;  // the first argument after the session
// For example, user function 10 gets code 0x63 + 10 = 0x6D, and user function 1 gets 0x64.
constexpr uint8_t kUserFunctionBase = 0x63;          // user function n has code 0x63 + n

// Each of the six values is cut to its low 8 bits, with no range check, so 256 travels as 0x00 and
// -1 as 0xFF. n is only ever 1 to 10 here, which keeps the code in 0x64 to 0x6D.
int32_t userFunction(uint32_t instrSession, int n, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                     int32_t v6) {
    return command(instrSession, static_cast<uint8_t>(kUserFunctionBase + n),
                   {low(v1), low(v2), low(v3), low(v4), low(v5), low(v6)});
}

}  // namespace

// The range is checked before the frame is built. Channel 1449 (0x05A9) travels as 0xA9 then 0x05,
// low byte first. value2 and value3 follow as one byte each.
extern "C" int32_t Q73_SetARFCN(uint32_t instrSession, int32_t channel, int32_t value2, int32_t value3) {
    if (outside(channel, 0, 1449)) return kBadValue;
    return command(instrSession, 0x0A, {low(channel), high(channel), low(value2), low(value3)});
}

// There is no range check: a negative value travels as its low 16 bits, so -1 gives 0xFF, 0xFF and
// -256 gives 0x00, 0xFF.
extern "C" int32_t Q73_SetAFC(uint32_t instrSession, int32_t value) {
    return command(instrSession, 0x14, {low(value), high(value)});
}

extern "C" int32_t Q73_SetLo2Switch(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3) {
    return command(instrSession, 0x1E, {low(value1), low(value2), low(value3)});
}

// Flag n lands in bit n - 1 of the only parameter byte. For example, flags 1 and 3 set and the
// rest 0 gives 0x05. Bits 6 and 7 stay clear.
extern "C" int32_t Q73_SetGPIO(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3, int32_t flag4,
                               int32_t flag5, int32_t flag6) {
    return command(instrSession, 0x28,
                   {static_cast<uint8_t>(flagBit(flag1, 0) | flagBit(flag2, 1) | flagBit(flag3, 2) |
                                         flagBit(flag4, 3) | flagBit(flag5, 4) | flagBit(flag6, 5))});
}

// Only bits 0 to 2 can be set: flags 1, 2 and 3 all set gives 0x07.
extern "C" int32_t Q73_SetLna(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3) {
    return command(instrSession, 0x32, {static_cast<uint8_t>(flagBit(flag1, 0) | flagBit(flag2, 1) | flagBit(flag3, 2))});
}

// No parameter list is passed; only the code identifies the command.
extern "C" int32_t Q73_SetLnaLow(uint32_t instrSession) { return command(instrSession, 0x33); }

extern "C" int32_t Q73_SetLnaHigh(uint32_t instrSession) { return command(instrSession, 0x34); }

// The byte is sign and magnitude. Gain -5 gives 0x05 | 0x80 = 0x85. Gain 300 keeps only 300 & 0xFF
// = 0x2C, and -300 gives 0xAC.
extern "C" int32_t Q73_SetIfPGCGain(uint32_t instrSession, int32_t gain) {
    // The magnitude in 64 bits: the most negative gain has no 32-bit magnitude.
    const int64_t magnitude = gain < 0 ? -static_cast<int64_t>(gain) : gain;
    const uint8_t sign = gain < 0 ? 0x80 : 0x00;
    return command(instrSession, 0x35, {static_cast<uint8_t>((magnitude & 0xFF) | sign)});
}

// The gain is cut to its low 8 bits with no range check.
extern "C" int32_t Q73_SetBBPGCGain(uint32_t instrSession, int32_t gain) {
    return command(instrSession, 0x36, {low(gain)});
}

// The two values become the first two parameter bytes, in argument order.
extern "C" int32_t Q73_SetModeSelection(uint32_t instrSession, int32_t value1, int32_t value2) {
    return command(instrSession, 0x3C, {low(value1), low(value2)});
}

extern "C" int32_t Q73_SetPAComp(uint32_t instrSession, int32_t value) {
    return command(instrSession, 0x3D, {low(value)});
}

// The bit order is not sequential: flag 3 goes to bit 4 and flag 4 to bit 3. In the second byte,
// flag 11 goes to bit 6 and flag 12 to bit 5. With every flag 0 the bytes are 0x00 and 0x80,
// because bit 7 of byte 2 is forced.
extern "C" int32_t Q73_TEVKARTestReg(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3, int32_t flag4,
                                     int32_t flag5, int32_t flag6, int32_t flag7, int32_t flag8, int32_t flag9,
                                     int32_t flag10, int32_t flag11, int32_t flag12) {
    const auto byte1 = static_cast<uint8_t>(flagBit(flag1, 1) | flagBit(flag2, 2) | flagBit(flag3, 4) |
                                            flagBit(flag4, 3) | flagBit(flag5, 7) | flagBit(flag6, 6));
    const auto byte2 = static_cast<uint8_t>(0x80 | flagBit(flag7, 0) | flagBit(flag8, 1) | flagBit(flag9, 3) |
                                            flagBit(flag10, 4) | flagBit(flag11, 6) | flagBit(flag12, 5));
    return command(instrSession, 0x47, {byte1, byte2});
}

// 0 to 255 is exactly one byte, so an accepted value travels unchanged.
extern "C" int32_t Q73_TxModulationLoop(uint32_t instrSession, int32_t value) {
    if (outside(value, 0, 255)) return kBadValue;
    return command(instrSession, 0x48, {low(value)});
}

extern "C" int32_t Q73_RfChargePump(uint32_t instrSession, int32_t value) {
    if (outside(value, 0, 255)) return kBadValue;
    return command(instrSession, 0x49, {low(value)});
}

// Negative offsets travel in two's complement over 16 bits. -1023 gives 0x01, 0xFC and 1023 gives
// 0xFF, 0x03.
extern "C" int32_t Q73_ZELMEX_IOffset(uint32_t instrSession, int32_t offset) {
    if (outside(offset, -1023, 1023)) return kBadValue;
    return command(instrSession, 0x4A, {low(offset), high(offset)});
}

extern "C" int32_t Q73_ZELMEX_QOffset(uint32_t instrSession, int32_t offset) {
    if (outside(offset, -1023, 1023)) return kBadValue;
    return command(instrSession, 0x4B, {low(offset), high(offset)});
}

// The limit of 127 keeps bit 7 of the byte clear.
extern "C" int32_t Q73_ZELMEX_IAmplitude(uint32_t instrSession, int32_t amplitude) {
    if (outside(amplitude, 0, 127)) return kBadValue;
    return command(instrSession, 0x4C, {low(amplitude)});
}

extern "C" int32_t Q73_ZELMEX_QAmplitude(uint32_t instrSession, int32_t amplitude) {
    if (outside(amplitude, 0, 127)) return kBadValue;
    return command(instrSession, 0x4D, {low(amplitude)});
}

// The range is wider than the offsets above, but the encoding is the same. -2047 gives 0x01, 0xF8.
extern "C" int32_t Q73_ZELMEX_Freq_precorrection(uint32_t instrSession, int32_t correction) {
    if (outside(correction, -2047, 2047)) return kBadValue;
    return command(instrSession, 0x4E, {low(correction), high(correction)});
}

extern "C" int32_t Q73_SetTxContents(uint32_t instrSession, int32_t value) {
    return command(instrSession, 0x50, {low(value)});
}

// Only bit 0 of value2 and of value3 counts. value2 = 3 and value3 = 2 give (1) | (0 << 1) = 0x01,
// while value3 = 1 alone gives 0x02.
extern "C" int32_t Q73_SetNormalBurst(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3) {
    return command(instrSession, 0x51, {low(value1), static_cast<uint8_t>((value2 & 1) | (value3 & 1) << 1)});
}

extern "C" int32_t Q73_SetVoiceBand(uint32_t instrSession, int32_t value1, int32_t value2) {
    return command(instrSession, 0x5A, {low(value1), low(value2)});
}

// Each of the ten user functions differs only in the n it passes on. The code comes from
// kUserFunctionBase + n.
extern "C" int32_t Q73_UserFunction1(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 1, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction2(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 2, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction3(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 3, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction4(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 4, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction5(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 5, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction6(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 6, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction7(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 7, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction8(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 8, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction9(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 9, value1, value2, value3, value4, value5, value6);
}

extern "C" int32_t Q73_UserFunction10(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                      int32_t value4, int32_t value5, int32_t value6) {
    return userFunction(instrSession, 10, value1, value2, value3, value4, value5, value6);
}

// The division truncates toward zero before the byte is cut. Gain 10 gives 16 = 0x10. Gain -23
// gives -1 / 2 = 0, so 0x00. Gain -25 gives -3 / 2 = -1, so 0xFF.
extern "C" int32_t Q73_PGC_Bright(uint32_t instrSession, int32_t gain, int32_t value2) {
    // In 64 bits, so that the largest gains do not overflow; the division truncates toward 0.
    const int64_t step = (static_cast<int64_t>(gain) + 22) / 2;
    return command(instrSession, 0x6E, {static_cast<uint8_t>(step & 0xFF), low(value2)});
}

// The arguments are swapped on the wire: value2 fills the first parameter byte and value1 the
// second.
extern "C" int32_t Q73_Mixer1_Bright(uint32_t instrSession, int32_t value1, int32_t value2) {
    return command(instrSession, 0x6F, {low(value2), low(value1)});
}

// The same swapped order as Q73_Mixer1_Bright, under code 0x70.
extern "C" int32_t Q73_Mixer2_Bright(uint32_t instrSession, int32_t value1, int32_t value2) {
    return command(instrSession, 0x70, {low(value2), low(value1)});
}

extern "C" int32_t Q73_SetTxPWM(uint32_t instrSession, int32_t value) {
    return command(instrSession, 0x76, {low(value)});
}

// The range check comes first, so mode 3 is refused before the shortcut for 2. Mode 2 then returns
// 0 without touching the port, even for a session that is not open.
extern "C" int32_t Q73_BatteryMeasurement(uint32_t instrSession, int32_t mode) {
    if (outside(mode, 0, 2)) return kBadValue;
    if (mode == 2) return 0;
    // Mode 1 starts the measurement with 0x71. Mode 0 stops it with 0x73, a code distinct from the
    // reading code 0x72.
    return command(instrSession, mode == 1 ? 0x71 : 0x73);
}

// Both arguments are ignored, the session is not even looked at, and nothing is sent, so every
// call returns 0.
extern "C" int32_t Q73_SetPowerRampLevel(uint32_t, int32_t) { return 0; }
