#ifndef QUILLET_ENGINE_HPP
#define QUILLET_ENGINE_HPP

// The one engine behind the write modes. A mode is a ModeSpec: which table it writes,
// whether it merges the delta map first, how its delete pass and write pass pick records,
// which options the write step takes, and the labels of its texts. The engine runs
//   [stage argument test] [merge] [delete pass] space check, write pass, map sign, ok text
// and ends at the first failure with -1 and its text.

#include <array>
#include <cstdint>
#include <optional>

namespace quillet {

// What a pass does with a record, by the value of the field it looks at.
enum class Pick : uint8_t {
    Handle,   // hand the record to the step
    Skip,     // pass it over without a text
    Nothing,  // a "nothing to do" text, and go on
    Refuse,   // end the call: the value is not defined
};

// Picks for the values 0, 2, 4, 8, 16, 32 and 64, in this order; any other value is refused.
using Picks = std::array<Pick, 7>;

enum class Field : uint8_t { TestStage, ServiceAction };

struct PassRule {
    Field field;
    Picks picks;
};

// What the write pass does with a record it handles.
enum class WriteAction : uint8_t {
    WriteStep,        // the write step
    ByServiceAction,  // the service action decides (service modes)
};

// The label after "<module>: " for each kind of text; null takes the common label.
struct Labels {
    const char* common;
    const char* ok = nullptr;
    const char* memoryInDelete = nullptr;  // "Block %d ucMemory not defined!" in the delete pass
    const char* emptyZinlet = nullptr;     // "generate empty block %d faild Err:%d!"
    const char* emptyZamber = nullptr;
    const char* writeZinlet = nullptr;     // "write block %d faild Err:%d!"
    const char* writeZamber = nullptr;
};

struct ModeSpec {
    const char* module;
    Labels labels;
    // Merge the delta map into the standard map, write the standard map, write the full sign.
    bool full = false;
    // The stage argument picks the records of its stage in both passes (others are skipped).
    bool stageArgument = false;
    std::optional<PassRule> deletePass = std::nullopt;
    PassRule writePass;
    WriteAction writeAction = WriteAction::WriteStep;
    bool allFFRule = false;           // an all-0xFF whole block is created empty
    bool skipServiceAction32 = false; // whole blocks of service action 32 are not written
    const char* fullSignName = "StdiMapSign";
};

constexpr Picks picks(Pick s0, Pick s2, Pick s4, Pick s8, Pick s16, Pick s32, Pick s64) {
    return {s0, s2, s4, s8, s16, s32, s64};
}

// Runs a write mode. stage is the stage argument (used when mode.stageArgument), mapType the
// map selector (ignored by the full modes).
int32_t writeMap(const ModeSpec& mode, char* message, int32_t session, int32_t stage, char mapType);

}  // namespace quillet

#endif
