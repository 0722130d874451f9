// Q73 ramps: computed from a top value and the class keys, set in the running phone and kept
// in ZINLET as their top value.

#include "tx_power/tx_call.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::tx;

namespace {

// The system number enters the level formula as 32 * system. For the same other inputs, a PCN
// ramp's level is 32 below the GSM one before clamping.
constexpr int32_t kGsm = 0;
constexpr int32_t kPcn = 1;

// Power class is not checked here. Only temperature and voltage classes must pass their range
// checks.
bool validClasses(int32_t temp, int32_t volt) { return validTemp(temp) && validVolt(volt); }

// The ramp of a mobile system: value i is level * (i + 1) / 32, where the level is the top
// value less 16 per power class and 32 per mobile system number, plus 8 per temperature and 4
// per voltage class above the normal one, kept within 0 to 65535.
WordRamp q73Ramp(int32_t system, uint16_t top, uint8_t powerClass, int32_t temp, int32_t volt) {
    // The sum is done in 64 bits and then clamped, so a negative result becomes 0 instead of
    // wrapping. For example, top 1000, power class 2, system 1, temp 1 and volt 1 give 1000 - 32 -
    // 32 + 0 + 0 = 936. With top 10 and power class 5 the sum is -70, so the level is 0 and the
    // whole ramp is zero.
    const int64_t level = std::clamp<int64_t>(int64_t{top} - 16 * powerClass - 32 * system + 8 * (temp - 1) +
                                                  4 * (volt - 1),
                                              0, 0xFFFF);
    WordRamp ramp{};
    for (size_t i = 0; i < ramp.size(); ++i) {
        // Using i + 1 makes the last value equal the level and the first one level / 32, with
        // division truncating. With level 936, value 0 is 29 and value 31 is 936.
        ramp[i] = static_cast<uint16_t>(level * static_cast<int64_t>(i + 1) / KESTRUN_WORD_RAMP_SIZE);
    }
    return ramp;
}

// Replaces the running ramp whole. The system is not validated because each caller passes a fixed
// kGsm or kPcn.
int32_t setRamp(CallSite& site, std::optional<WordRamp>& running, int32_t system, int32_t handle,
                uint8_t powerClass, int32_t temp, int32_t volt, uint16_t top) {
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!validClasses(temp, volt)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    running = q73Ramp(system, top, powerClass, temp, volt);
    return kTrue;
}

// Needs no phone or handle. It only checks the output pointer and the classes, then writes
// KESTRUN_WORD_RAMP_SIZE values.
int32_t computeRamp(CallSite& site, int32_t system, uint16_t top, uint8_t powerClass, int32_t temp,
                    int32_t volt, uint16_t* ramp) {
    if (ramp == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    if (!validClasses(temp, volt)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    const WordRamp computed = q73Ramp(system, top, powerClass, temp, volt);
    std::copy(computed.begin(), computed.end(), ramp);
    return kTrue;
}

}  // namespace

extern "C" int32_t WSetQ73GSMRamp(int32_t handle, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                  uint16_t topvalue) {
    KESTRUN_ENTER(site, kFalse, handle, powerclass, temp_class, eVolt, topvalue);
    return setRamp(site, state().q73GsmRamp, kGsm, handle, powerclass, temp_class, eVolt, topvalue);
}

extern "C" int32_t WSetQ73PCNRamp(int32_t handle, uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                  uint16_t topvalue) {
    KESTRUN_ENTER(site, kFalse, handle, powerclass, temp_class, eVolt, topvalue);
    return setRamp(site, state().q73PcnRamp, kPcn, handle, powerclass, temp_class, eVolt, topvalue);
}

// Keeps a single word for the phone, separate from the Q73 ramp state.
extern "C" int32_t WSetKeyValueRamp(int32_t handle, uint16_t wKeyValue) {
    KESTRUN_ENTER(site, kFalse, handle, wKeyValue);
    return keep(site, handle, state().keyValueRamp, wKeyValue);
}

// Only the top value is stored, keyed by system, power class, temperature and voltage. The ramp is
// rebuilt on each read, and writing the same four selectors again overwrites it. The power class
// is not range-checked.
extern "C" int32_t WWriteQ73RampToZinlet(int32_t handle, int32_t eMobileSystem, uint8_t cPowerClass,
                                         int32_t eTemp, int32_t eVolt, uint16_t wTopValue) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt, wTopValue);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!validSystem(eMobileSystem) || !validClasses(eTemp, eVolt)) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    state().q73TopValues[Q73Key{eMobileSystem, cPowerClass, eTemp, eVolt}] = wTopValue;
    return kTrue;
}

// Both output pointers are checked before the selectors. The ramp is recomputed from the stored
// top with q73Ramp, so it always matches what WReadQ73GSMRamp or WReadQ73PCNRamp give for that top
// value.
extern "C" int32_t WReadQ73RampFromZinlet(int32_t handle, int32_t eMobileSystem, uint8_t cPowerClass,
                                          int32_t eTemp, int32_t eVolt, uint16_t* pwTopValue,
                                          uint16_t* pwRamp) {
    KESTRUN_ENTER(site, kFalse, handle, eMobileSystem, cPowerClass, eTemp, eVolt);
    if (const uint32_t error = checkCall(handle, pwTopValue, pwRamp)) return site.fail(error, kFalse);
    if (!validSystem(eMobileSystem) || !validClasses(eTemp, eVolt)) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    const auto& stored = state().q73TopValues;
    const auto found = stored.find(Q73Key{eMobileSystem, cPowerClass, eTemp, eVolt});
    if (found == stored.end()) return storageFail(site, kEeIdNotUsed, kFalse);
    *pwTopValue = found->second;
    const WordRamp ramp = q73Ramp(eMobileSystem, found->second, cPowerClass, eTemp, eVolt);
    std::copy(ramp.begin(), ramp.end(), pwRamp);
    return kTrue;
}

// Pure computation with no handle: for a system number of 0, this gives the same ramp a stored GSM
// top value would read back.
extern "C" int32_t WReadQ73GSMRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                   uint16_t* pwRamp) {
    KESTRUN_ENTER(site, kFalse, wTopValue, cPowerClass, eTemp, eVolt);
    return computeRamp(site, kGsm, wTopValue, cPowerClass, eTemp, eVolt, pwRamp);
}

extern "C" int32_t WReadQ73PCNRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                   uint16_t* pwRamp) {
    KESTRUN_ENTER(site, kFalse, wTopValue, cPowerClass, eTemp, eVolt);
    return computeRamp(site, kPcn, wTopValue, cPowerClass, eTemp, eVolt, pwRamp);
}
