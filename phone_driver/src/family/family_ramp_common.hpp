#pragma once

// What the ramp operations of the phone families share: the band a model keeps its tables
// under, the shape of the models' index-ramp and key-value readers, and the entry line of the
// operations that name the ramp's classes.

#include "enums/enum_texts.hpp"
#include "halvar_tx_power.h"
#include "family/family_frame.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvar::family {

// Some models keep the tables of GSM 850 under E-GSM 900, some those of PCS 1900 under
// DCS 1800 as well.
using BandFixUp = int32_t (*)(int32_t band);
constexpr int32_t asIs(int32_t band) { return band; }
constexpr int32_t gsm850AsEgsm(int32_t band) { return band == GSM_850 ? E_GSM_900 : band; }
constexpr int32_t gsm850AndPcsRemapped(int32_t band) {
    const int32_t remapped = gsm850AsEgsm(band);
    return remapped == PCS_1900 ? DCS_1800 : remapped;
}

// A model's reader of one stored index ramp (by system or band, power class, temperature and
// voltage class) and of the key values of a system or band.
using IndexRampReader = int32_t (*)(int32_t instrSession, int32_t systemOrBand, uint8_t cPowerClass,
                                    int32_t eTemp, int32_t eVolt, uint8_t* pbRamp, const char* file,
                                    int32_t line);
using KeyValueReader = int32_t (*)(int32_t instrSession, int32_t systemOrBand, uint16_t* pwKeyValues,
                                   const char* file, int32_t line);

// The ramp a caller names: session, system or band, power class, temperature and voltage class.
struct RampClasses {
    int32_t session;
    int32_t systemOrBand;
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
};

// Reads the stored index ramp of the classes under key into indexRamp, which has room for
// the longest ramp the reader fills.
template <std::size_t Entries>
int32_t readIndexRamp(IndexRampReader reader, const RampClasses& c, int32_t key,
                      std::array<uint8_t, Entries>& indexRamp, const char* module) {
    return reader(c.session, key, c.powerClass, c.temp, c.volt, indexRamp.data(), module, __LINE__);
}

// "<name>( eMobileSystem=%d(%s), powerclass=%d, temp_class=%d(%s), eVolt=%d(%s), ) sess=%d" at
// the calls level.
inline void classesEntryLine(const FamilyFrame& frame, const char* name, const RampClasses& c) {
    OP_CALL_LINE(frame.op, "%s( eMobileSystem=%d(%s), powerclass=%d, temp_class=%d(%s), eVolt=%d(%s), ) sess=%d",
                 name, c.systemOrBand, Get_cEMobileSystem_m(c.systemOrBand), c.powerClass, c.temp,
                 Get_ceTemp_m(c.temp), c.volt, Get_ct_eVolt_m(c.volt), c.session);
}

// A session other than 0, tested before any line.
inline constexpr const char* kSessionGiven = "instrSession > 0";

}  // namespace halvar::family
