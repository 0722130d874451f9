#include "core/model.hpp"

namespace kestrun {

Phone& model() {
    static Phone* state = new Phone;  // outlives every caller, even at exit
    return *state;
}

}  // namespace kestrun

extern "C" void* KestrunSim_Model(void) { return &kestrun::model(); }
