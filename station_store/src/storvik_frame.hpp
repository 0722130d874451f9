#ifndef STORVIK_FRAME_HPP
#define STORVIK_FRAME_HPP

#include "store_frame.hpp"

namespace station::store {

// The one frame of this library: module name "Storvik", revision "1.33".
StoreFrame& storvik();

}  // namespace station::store

#endif
