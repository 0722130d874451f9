#ifndef PERLUND_FRAME_HPP
#define PERLUND_FRAME_HPP

#include "store_frame.hpp"

namespace station::store {

// The one frame of this library: module name "Perlund", revision "1.00".
StoreFrame& perlund();

}  // namespace station::store

#endif
