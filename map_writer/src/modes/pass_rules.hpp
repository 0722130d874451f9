#ifndef QUILLET_MODES_PASS_RULES_HPP
#define QUILLET_MODES_PASS_RULES_HPP

// How the write modes pick records, by the values 0, 2, 4, 8, 16, 32, 64 of a field.

#include "engine.hpp"

namespace quillet::modes {

constexpr Pick H = Pick::Handle;
constexpr Pick S = Pick::Skip;
constexpr Pick N = Pick::Nothing;
constexpr Pick R = Pick::Refuse;

// Service modes: the delete pass by service action (64 is not one), the write pass by
// test stage before the service action decides.
constexpr PassRule kServiceDelete{Field::ServiceAction, picks(N, H, H, H, H, H, R)};
constexpr PassRule kServiceWrite{Field::TestStage, picks(N, H, H, H, H, H, H)};

// Stage modes: the stage argument adds its own stage to both passes.
constexpr PassRule kStageArgument{Field::TestStage, picks(S, S, S, S, S, S, S)};

// New and all modes: stages 2 to 16.
constexpr PassRule kNewWrite{Field::TestStage, picks(N, H, H, H, H, S, S)};
constexpr PassRule kAllStages{Field::TestStage, picks(R, H, H, H, H, S, S)};

}  // namespace quillet::modes

#endif
