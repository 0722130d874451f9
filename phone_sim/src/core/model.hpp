#ifndef KESTRUN_CORE_MODEL_HPP
#define KESTRUN_CORE_MODEL_HPP

#include "kestrun_model.hpp"

namespace kestrun {

// The simulated phone, as the library's own functions reach it.
Phone& model();

}  // namespace kestrun

#endif
