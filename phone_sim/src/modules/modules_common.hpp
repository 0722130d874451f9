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

}  // namespace kestrun::modules

#endif
