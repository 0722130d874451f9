#ifndef KESTRUN_MODULES_COMMON_HPP
#define KESTRUN_MODULES_COMMON_HPP

// Shared steps of the on-board module functions of the simulated phone.

#include "core/call_site.hpp"
#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_control.h"
#include "kestrun_modules.h"

namespace kestrun::modules {

inline ModulesState& board() { return model().modules; }

// True when value lies in [low, high].
inline bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace kestrun::modules

#endif
