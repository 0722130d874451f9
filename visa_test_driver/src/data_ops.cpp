// Data blocks of 16-bit values, the two readings and the operations made of several exchanges.

#include "commands.hpp"
#include "station_util.h"
#include "visa.h"

#include <array>
#include <cstddef>

using q73::command;
using q73::high;
using q73::low;

namespace {

constexpr uint8_t kPowerRamp = 0xC9;
constexpr uint8_t kFilterParameters = 0xCA;
constexpr uint8_t kVoiceGains = 0xCB;
constexpr uint8_t kRmsRead = 0x5B;
constexpr uint8_t kBatteryRead = 0x72;
constexpr uint8_t kFirstTone = 0x94;

// The filter block announces a last-frame length of 20, so that only its first 18 data bytes
// (values 1 to 9) travel; the phone's side of this exchange is kept as it is.
constexpr uint8_t kFilterFrameLength = 20;

// True outside 0..65535, the range that survives packing into two bytes; 65536 would go out as
// 0x00, 0x00.
constexpr bool outsideWord(int32_t value) { return value < 0 || value > 65535; }

// The low 16 bits of each value, low byte first, in one data block whose last-frame length
// is frameLength (its data bytes plus 2).
template <std::size_t N>
int32_t sendWords(uint32_t instrSession, uint8_t code, const std::array<int32_t, N>& values, uint8_t frameLength) {
    // Each value takes two bytes, so N values fill 2N bytes; the value 0x1234 becomes the pair
    // 0x34, 0x12.
    std::array<uint8_t, 2 * N> data{};
    for (std::size_t i = 0; i < N; ++i) {
        data[2 * i] = low(values[i]);
        data[2 * i + 1] = high(values[i]);
    }
    q73::SessionLink link(instrSession);
    // The four extra parameter bytes of the announcing command are all zero for these blocks.
    const uint8_t extra[4] = {0, 0, 0, 0};
    // One block is announced, so frameLength - 2 of the data bytes go out; sendData does not check
    // that frameLength lies in 2..254.
    return q73::sendData(link, code, 1, frameLength, extra, data.data());
}

template <std::size_t N>
int32_t sendAllWords(uint32_t instrSession, uint8_t code, const std::array<int32_t, N>& values) {
    // For N = 32 this gives 66: 64 data bytes plus the start and check bytes, which fit one block
    // because 64 is under kBlockData.
    return sendWords(instrSession, code, values, static_cast<uint8_t>(2 * N + 2));
}

// A reading command, then its reply; values is written only when both succeed.
int32_t readValues(uint32_t instrSession, uint8_t code, q73::ReplyValues& values) {
    // When the reading command fails, no reply is read and values stays untouched.
    const int32_t status = command(instrSession, code);
    if (status != 0) return status;
    q73::SessionLink link(instrSession);
    return q73::readReply(link, values);
}

}  // namespace

// Sends the 32 values in argument order as one 66-byte block with no range check, so only each
// value's low 16 bits count: 70000 goes out as 4464.
extern "C" int32_t Q73_EditPowerRamp(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                     int32_t value4, int32_t value5, int32_t value6, int32_t value7, int32_t value8,
                                     int32_t value9, int32_t value10, int32_t value11, int32_t value12,
                                     int32_t value13, int32_t value14, int32_t value15, int32_t value16,
                                     int32_t value17, int32_t value18, int32_t value19, int32_t value20,
                                     int32_t value21, int32_t value22, int32_t value23, int32_t value24,
                                     int32_t value25, int32_t value26, int32_t value27, int32_t value28,
                                     int32_t value29, int32_t value30, int32_t value31, int32_t value32) {
    return sendAllWords(instrSession, kPowerRamp,
                        std::array<int32_t, 32>{value1,  value2,  value3,  value4,  value5,  value6,  value7,
                                                value8,  value9,  value10, value11, value12, value13, value14,
                                                value15, value16, value17, value18, value19, value20, value21,
                                                value22, value23, value24, value25, value26, value27, value28,
                                                value29, value30, value31, value32});
}

// Reads 16 values from each array, first and then second, so each array must hold at least 16; a
// null array returns its argument's code before anything is sent.
extern "C" int32_t Q73_SetPowerRamp(uint32_t instrSession, const int32_t* first, const int32_t* second) {
    if (first == nullptr) return Q73_ERROR_PARAMETER2;
    if (second == nullptr) return Q73_ERROR_PARAMETER3;
    std::array<int32_t, 32> values{};
    for (std::size_t i = 0; i < 16; ++i) {
        values[i] = first[i];
        values[16 + i] = second[i];
    }
    return sendAllWords(instrSession, kPowerRamp, values);
}

extern "C" int32_t Q73_VoiceGain(uint32_t instrSession, int32_t gain1, int32_t gain2, int32_t gain3, int32_t gain4,
                                 int32_t gain5, int32_t gain6, int32_t gain7, int32_t gain8, int32_t gain9) {
    const std::array<int32_t, 9> gains{gain1, gain2, gain3, gain4, gain5, gain6, gain7, gain8, gain9};
    // Error codes by index: gains 1 to 7 map to the codes of arguments 2 to 8, and gains 8 and 9
    // have their own codes.
    constexpr int32_t kCodes[9] = {Q73_ERROR_PARAMETER2, Q73_ERROR_PARAMETER3, Q73_ERROR_PARAMETER4,
                                   Q73_ERROR_PARAMETER5, Q73_ERROR_PARAMETER6, Q73_ERROR_PARAMETER7,
                                   Q73_ERROR_PARAMETER8, Q73_ERROR_VOICE_GAIN8, Q73_ERROR_VOICE_GAIN9};
    // The first gain out of range decides the result, and nothing is sent.
    for (std::size_t i = 0; i < gains.size(); ++i)
        if (outsideWord(gains[i])) return kCodes[i];
    return sendAllWords(instrSession, kVoiceGains, gains);
}

extern "C" int32_t Q73_FilterParameter(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                       int32_t value4, int32_t value5, int32_t value6, int32_t value7,
                                       int32_t value8, int32_t value9, int32_t value10, int32_t value11,
                                       int32_t value12, int32_t value13, int32_t value14, int32_t value15,
                                       int32_t value16, int32_t value17, int32_t value18, int32_t value19,
                                       int32_t value20) {
    // An out-of-range value7 (index 6) reports argument 3's code, because 6 % 5 is 1.
    const std::array<int32_t, 20> values{value1,  value2,  value3,  value4,  value5,  value6,  value7,
                                         value8,  value9,  value10, value11, value12, value13, value14,
                                         value15, value16, value17, value18, value19, value20};
    // The codes run from argument 2 to argument 6 for each group of five values.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (outsideWord(values[i])) return q73::parameterError(2 + static_cast<int>(i % 5));
    return sendWords(instrSession, kFilterParameters, values, kFilterFrameLength);
}

extern "C" int32_t Q73_ToneChange(uint32_t instrSession, int32_t tone1, int32_t tone2, int32_t tone3, int32_t tone4,
                                  int32_t tone5, int32_t tone6) {
    const int32_t tones[6] = {tone1, tone2, tone3, tone4, tone5, tone6};
    for (int k = 0; k < 6; ++k) {
        // Each tone gets its own command, with codes rising by one from kFirstTone; its low and
        // high bytes go in the first two parameters and the other four stay zero.
        const int32_t status = command(instrSession, static_cast<uint8_t>(kFirstTone + k), {low(tones[k]), high(tones[k])});
        // The first failure stops the loop, so tones already sent stay applied.
        if (status != 0) return status;
    }
    return 0;
}

extern "C" int32_t Q73_GetRMSValue(uint32_t instrSession, uint16_t* rmsValue) {
    if (rmsValue == nullptr) return Q73_ERROR_PARAMETER2;
    q73::ReplyValues values{};
    const int32_t status = readValues(instrSession, kRmsRead, values);
    // Reply bytes 1 and 2 form the value, with byte 2 as the high byte: 0x34 then 0x12 gives
    // 0x1234; byte 0 is not used.
    if (status == 0) *rmsValue = static_cast<uint16_t>(values[2] * 256 + values[1]);
    return status;
}

extern "C" int32_t Q73_GetBatteryValue(uint32_t instrSession, uint16_t* battery1, uint16_t* battery2,
                                       uint16_t* battery3) {
    if (battery1 == nullptr) return Q73_ERROR_PARAMETER2;
    if (battery2 == nullptr) return Q73_ERROR_PARAMETER3;
    if (battery3 == nullptr) return Q73_ERROR_PARAMETER4;
    q73::ReplyValues values{};
    const int32_t status = readValues(instrSession, kBatteryRead, values);
    // The three batteries are reply bytes 1 to 3, one byte each, so each result lies in 0..255.
    if (status == 0) {
        *battery1 = values[1];
        *battery2 = values[2];
        *battery3 = values[3];
    }
    return status;
}

extern "C" int32_t Q73_PingMobile(uint32_t instrSession, int32_t tries) {
    // With tries 0 or less, no exchange is made and this status is returned.
    int32_t status = Q73_EXCHANGE_FAILED;
    for (int32_t attempt = 0; attempt < tries; ++attempt) {
        status = Q73_BatteryMeasurement(instrSession, 1);
        // After a successful request, a second call with 0 follows, and that call's status becomes
        // the result.
        if (status == 0) return Q73_BatteryMeasurement(instrSession, 0);
        // Only a session that VISA does not know fails every further try the same way.
        if (status == VI_ERROR_INV_OBJECT) return status;
    }
    // Once every try has failed, the last failure's status is returned.
    return status;
}

extern "C" int32_t Q73_MobileOn(uint32_t instrSession, int16_t seconds) {
    int32_t status = Q73_SetModeSelection(instrSession, 0, 1);
    // The mode selection is retried once after a failure, and the retry's status is the one
    // returned.
    if (status != 0) status = Q73_SetModeSelection(instrSession, 0, 1);
    // The wait happens whatever the outcome; zero or a negative count skips it.
    if (seconds > 0) Delay(seconds);
    return status;
}
