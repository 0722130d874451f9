#ifndef KESTRUN_MODEL_PERIPHERALS_STATE_HPP
#define KESTRUN_MODEL_PERIPHERALS_STATE_HPP

// Display, keypad, light, tones, vibration motor, system connector, charge pin and SYNC line
// of the simulated phone. Per-model parts are kept apart: what one model's function changes,
// another model's function does not see.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrun {

// Phone models that have a keypad, vibration motor or system connector of their own.
enum class KeypadModel : uint8_t { Q73, H73N, J73, T75, F84, F84Gvestra, B96, B96Slider, Count };
enum class VibraModel : uint8_t { Q73, H73, J73, J73PWM, F84, B96, Count };
enum class ConnectorModel : uint8_t { Q73, T75, WB84, GR73, DR73, DR84, B96, Count };
enum class SyncModel : uint8_t { GR73, DR73, Count };

// The last rows a raw display write took: where they go and the bytes read.
struct DisplayWrite {
    uint32_t y = 0;
    uint32_t height = 0;
    uint32_t cols = 0;  // bytes a row
    std::vector<uint8_t> bytes;
    bool operator==(const DisplayWrite&) const = default;
};

struct DisplayUnit {
    uint32_t bufferAddress = 0x00200000;
    uint8_t startX = 0;
    uint8_t startY = 0;
    uint8_t endX = 0x5F;
    uint8_t endY = 0x3F;
    uint8_t q73DisplayType = 29;  // PHILIPS_PCF8813
    bool redirected = false;
    bool on = true;
    int32_t state = 0;  // the last EDisplayState set
    uint32_t contrast = 0x40;
    uint32_t storedContrast = 0x40;  // in ZAMBER
    uint32_t storedVRef = 1800;      // in ZAMBER
    // Patterns as the last call of each writer left them; -1 before the first.
    int32_t w73Pattern = -1;
    int32_t r73Pattern = -1;
    int32_t h73Pattern = -1;
    int32_t genericPattern = -1;
    uint32_t genericRows = 0;
    uint32_t genericCols = 0;
    int32_t generatedPattern = -1;
    int32_t gpHwProject = -1;
    DisplayWrite lastWrite;          // WWriteDisplay
    DisplayWrite lastH73NWrite;      // WWriteH73NDisplay
    DisplayWrite lastGenericWrite;   // WWriteDisplayGeneric
    bool operator==(const DisplayUnit&) const = default;
};

// A key as a model's presser last reported it: the code as it arrived, widened.
struct KeyEvent {
    int32_t code = '0';
    int32_t state = 1;  // KeyReleased
    bool operator==(const KeyEvent&) const = default;
};

struct KeypadUnit {
    bool redirected = false;
    std::array<KeyEvent, static_cast<size_t>(KeypadModel::Count)> keys{};
    int32_t hallDown = 1;
    int32_t hallUp = 0;
    // The last key click: pulse width, bursts and ASIC volume as they arrived.
    uint32_t clickPulseWidth = 0;
    uint32_t clickBursts = 0;
    uint32_t clickVolume = 0;
    uint32_t clicks = 0;

    KeyEvent& key(KeypadModel model) { return keys[static_cast<size_t>(model)]; }
    bool operator==(const KeypadUnit&) const = default;
};

struct SignalUnit {
    bool lightOn = true;
    uint32_t brightness = 128;
    int32_t lightControl = 0;  // the last ELightControl, 0 before the first
    bool tonePlaying = false;
    int32_t toneKind = 0;
    int32_t toneSequence = 0;
    int32_t toneVolume = 0;
    uint32_t toneFrequency = 0;  // 0 for a built-in tone
    // Vibration motor per model: the last EPower set, 1 (Off) at the start.
    std::array<int32_t, static_cast<size_t>(VibraModel::Count)> vibra{1, 1, 1, 1, 1, 1};
    int32_t h73Assembled = 1;  // VibraIsAssembled
    // The H73N flag in ZINLET: none before the first write.
    std::optional<int32_t> h73nZinletAssembled;

    int32_t& vibraOf(VibraModel model) { return vibra[static_cast<size_t>(model)]; }
    bool operator==(const SignalUnit&) const = default;
};

struct ConnectorUnit {
    std::array<uint16_t, static_cast<size_t>(ConnectorModel::Count)> state{
        0x0013, 0x0017, 0x0113, 0x0213, 0x0313, 0x0413, 0x1013};
    uint8_t f84State = 0x2C;  // one byte on this model
    int32_t chargePin = -1;   // the last EnumChargePin, -1 before the first
    std::array<int32_t, static_cast<size_t>(SyncModel::Count)> sync{0, 0};  // bOn as it arrived

    uint16_t& stateOf(ConnectorModel model) { return state[static_cast<size_t>(model)]; }
    int32_t& syncOf(SyncModel model) { return sync[static_cast<size_t>(model)]; }
    bool operator==(const ConnectorUnit&) const = default;
};

struct PeripheralsState {
    DisplayUnit display;
    KeypadUnit keypad;
    SignalUnit signals;
    ConnectorUnit connector;
    bool operator==(const PeripheralsState&) const = default;
};

}  // namespace kestrun

#endif
