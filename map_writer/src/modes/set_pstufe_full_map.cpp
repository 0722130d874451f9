// Test-stage mode over the standard map, after the delta map has been merged into it;
// whole blocks are written whatever their service action.

#include "modes/pass_rules.hpp"
#include "quillet.h"

namespace {

using namespace quillet;
using namespace quillet::modes;

constexpr ModeSpec kMode{
    .module = "q73ut_SetPStufeFullMap",
    .labels = {.common = "q73ut_SetFullMap",
               .memoryInDelete = "q73ut_FullMap",
               .emptyZinlet = "q73ut_SetPStufeFullMap",
               .emptyZamber = "q73ut_SetPStufeFullMap"},
    .full = true,
    .stageArgument = true,
    .deletePass = kStageArgument,
    .writePass = kStageArgument,
    .allFFRule = true,
    .fullSignName = "FullMapSign",
};

}  // namespace

extern "C" int32_t q73ut_SetPStufeFullMap(char* pcMessage, int32_t session, int32_t iPStufe) {
    return writeMap(kMode, pcMessage, session, iPStufe, 1);
}
