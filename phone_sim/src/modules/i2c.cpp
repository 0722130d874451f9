// The I2C bus of the simulated phone: devices with 256 registers each, one answer kept per
// phone until it is read.

#include "modules/modules_common.hpp"

#include <algorithm>
#include <cstring>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

// EI2CCommand answers of WSendI2CCommand: 0 means accepted, so failures are never 0.
constexpr int32_t kAccepted = 0;
// Distinct nonzero codes let the caller tell a missing device (kNoAck) from a failed call check
// (kRejected) and a bad request (kParamError).
constexpr int32_t kNoAck = 1;
constexpr int32_t kRejected = 2;
constexpr int32_t kParamError = 3;

// Modes start at 1, so a mode of 0 or above 4 falls to carryOut's default and is answered with
// kParamError.
enum Mode : int32_t { kRead = 1, kWrite = 2, kSetBits = 3, kClearBits = 4 };

// The record's bytes up to its data, at their offsets.
struct Header {
    int32_t mode;
    uint8_t messageId;
    uint8_t device;
    uint8_t reg;
    uint8_t resultHigh;
    uint8_t resultLow;
    uint8_t length;
};

// The record needs at least ten readable bytes: the mode in bytes 0 to 3, then one byte for each
// of the six fields that follow.
Header readHeader(const void* record) {
    const auto* bytes = static_cast<const uint8_t*>(record);
    Header h{};
    // memcpy reads the mode without an aligned int32 access; it is taken in host byte order.
    std::memcpy(&h.mode, bytes, sizeof h.mode);
    h.messageId = bytes[4];
    h.device = bytes[5];
    h.reg = bytes[6];
    h.resultHigh = bytes[7];
    h.resultLow = bytes[8];
    h.length = bytes[9];
    return h;
}

// Carries out the request on the device's registers; the answer's data bytes go to data.
bool carryOut(const Header& request, const uint8_t* requestData, std::array<uint8_t, 256>& registers,
              uint8_t* answerData, uint8_t& answerLength) {
    const size_t first = request.reg;
    answerLength = 0;
    switch (request.mode) {
    case kRead:
        // The range must stay inside the 256 registers: register 250 with length 6 ends at 256 and
        // passes, length 7 ends at 257 and is refused.
        if (first + request.length > registers.size()) return false;
        std::copy_n(registers.begin() + static_cast<ptrdiff_t>(first), request.length, answerData);
        answerLength = request.length;
        return true;
    case kWrite:
        if (first + request.length > registers.size()) return false;
        // A write returns no data bytes; answerLength stays 0 from above.
        std::copy_n(requestData, request.length, registers.begin() + static_cast<ptrdiff_t>(first));
        return true;
    case kSetBits:
    case kClearBits:
        // Set and clear take exactly one data byte: register 0x0F with 0x30 set gives 0x3F, with
        // 0x03 cleared gives 0x0C.
        if (request.length != 1) return false;
        registers[first] = request.mode == kSetBits ? (registers[first] | requestData[0])
                                                    : (registers[first] & static_cast<uint8_t>(~requestData[0]));
        return true;
    default:
        return false;
    }
}

}  // namespace

extern "C" int32_t WSendI2CCommand(int32_t handle, const void* rpc_i2c) {
    KESTRUN_ENTER(site, kRejected, handle);
    // This function answers with EI2CCommand codes, so site.fail only records the error and its
    // return value is dropped.
    if (const uint32_t error = checkCall(handle, rpc_i2c)) {
        site.fail(error, kFalse);
        // A null record maps to kParamError, any other check error to kRejected.
        return error == KESTRUN_ERR_NULL_POINTER ? kParamError : kRejected;
    }
    const Header request = readHeader(rpc_i2c);
    const auto* data = static_cast<const uint8_t*>(rpc_i2c) + KESTRUN_I2C_HEADER_SIZE;
    logInput(request.mode);
    logInput(request.messageId);
    logInput(request.device);
    logInput(request.reg);
    // The data bytes are logged using the request's own length field, before the device or mode is
    // checked.
    logInput(inBytes(data, request.length));
    I2cState& bus = board().i2c;
    const auto device = bus.devices.find(request.device);
    // Only devices present in the bus map acknowledge; an unknown address builds no answer and
    // leaves any pending one untouched.
    if (device == bus.devices.end()) {
        site.fail(KESTRUN_ERR_PARAMETER, "I2C device does not acknowledge", kFalse);
        return kNoAck;
    }
    std::array<uint8_t, KESTRUN_I2C_DATA_SIZE> answerData{};
    uint8_t answerLength = 0;
    if (!carryOut(request, data, device->second, answerData.data(), answerLength)) {
        site.fail(KESTRUN_ERR_PARAMETER, kFalse);
        return kParamError;
    }
    // A new answer overwrites an unread earlier one, so only the latest accepted request's answer
    // can be read.
    uint8_t* answer = bus.answer.data();
    std::memcpy(answer, &request.mode, sizeof request.mode);
    answer[4] = request.messageId;
    answer[5] = request.device;
    answer[6] = request.reg;
    answer[7] = 0;                                 // result high: no bus error
    // Read after the operation, so after a write or bit change this is the new value of the first
    // register.
    answer[8] = device->second[request.reg];       // result low: the register now
    answer[9] = answerLength;
    std::copy_n(answerData.begin(), answerLength, answer + KESTRUN_I2C_HEADER_SIZE);
    bus.answerPending = true;
    return kAccepted;
}

extern "C" int32_t WReadI2CAnswer(int32_t handle, void* rpc_i2c) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, rpc_i2c)) return site.fail(error, kFalse);
    I2cState& bus = board().i2c;
    if (!bus.answerPending) return site.fail(KESTRUN_ERR_NOT_READY, "No I2C answer pending", kFalse);
    // Copies the header plus the answer's data length, so the caller's buffer must hold that many
    // bytes; clearing the flag makes a second read fail with KESTRUN_ERR_NOT_READY.
    const size_t length = KESTRUN_I2C_HEADER_SIZE + bus.answer[9];
    std::memcpy(rpc_i2c, bus.answer.data(), length);
    bus.answerPending = false;
    return kTrue;
}
