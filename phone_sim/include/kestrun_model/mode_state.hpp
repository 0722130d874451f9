#ifndef KESTRUN_MODEL_MODE_STATE_HPP
#define KESTRUN_MODEL_MODE_STATE_HPP

namespace kestrun {

enum class Mode { Off, Normal, Service, Test };

struct ModeState {
    Mode mode = Mode::Service;

    bool isOn() const { return mode != Mode::Off; }
};

}  // namespace kestrun

#endif
