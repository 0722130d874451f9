#include "core/model.hpp"
#include "profile/profile_reader.hpp"

namespace kestrun {

Phone& model() {
    static Phone* state = new Phone(startupPhone());  // outlives every caller, even at exit
    return *state;
}

}  // namespace kestrun

extern "C" void* KestrunSim_Model(void) { return &kestrun::model(); }
