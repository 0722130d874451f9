// Parameter range checks for station programs.

#include "halvar_frame.h"

namespace {

// Gives 1 when value lies outside the closed range [minimum, maximum], else 0: outside(5, 1, 5)
// gives 0 and outside(6, 1, 5) gives 1. A minimum above maximum makes every value outside, and
// since every comparison with a NaN is false, a NaN value or bound also counts as outside.
template <class T>
uint16_t outside(T value, T minimum, T maximum) {
    return value >= minimum && value <= maximum ? 0 : 1;  // a NaN is outside
}

}  // namespace

// Only 0 and 1 are valid booleans, so 2 gives 1.
extern "C" uint16_t Mob_invalidViBooleanRange(uint16_t value) { return value > 1 ? 1 : 0; }

extern "C" uint16_t Mob_invalidViInt16Range(int16_t value, int16_t minimum, int16_t maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViInt32Range(int32_t value, int32_t minimum, int32_t maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViUInt8Range(uint8_t value, uint8_t minimum, uint8_t maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViUInt16Range(uint16_t value, uint16_t minimum, uint16_t maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViUInt32Range(uint32_t value, uint32_t minimum, uint32_t maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViReal32Range(float value, float minimum, float maximum) {
    return outside(value, minimum, maximum);
}

extern "C" uint16_t Mob_invalidViReal64Range(double value, double minimum, double maximum) {
    return outside(value, minimum, maximum);
}
