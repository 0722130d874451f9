#pragma once

// The six write modes behind one call form, for tables of cases.

#include "quillet.h"

#include <cstdint>
#include <functional>

namespace quillet::test {

enum class Mode { Sc, ScFull, PStufe, PStufeFull, New, All };

// (message, session, map selector) -> result; the full modes ignore the selector.
using ModeCall = std::function<int32_t(char*, int32_t, char)>;

inline ModeCall modeCall(Mode mode, int32_t stage = 16) {
    switch (mode) {
        case Mode::Sc: return q73ut_SetScMobMap;
        case Mode::ScFull: return [](char* m, int32_t s, char) { return q73ut_SetScFullMap(m, s); };
        case Mode::PStufe: return [stage](char* m, int32_t s, char map) { return q73ut_SetPStufeMobMap(m, s, stage, map); };
        case Mode::PStufeFull: return [stage](char* m, int32_t s, char) { return q73ut_SetPStufeFullMap(m, s, stage); };
        case Mode::New: return q73ut_SetNewMobMap;
        case Mode::All: return q73ut_SetAllMobMap;
    }
    return {};
}

}  // namespace quillet::test
