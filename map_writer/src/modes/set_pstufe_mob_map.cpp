// Test-stage mode: the records of one test stage; whole blocks of service action 32 are
// deleted and not written again.

#include "modes/pass_rules.hpp"
#include "quillet.h"

namespace {

using namespace quillet;
using namespace quillet::modes;

constexpr ModeSpec kMode{
    .module = "q73ut_SetPStufeMobMap",
    .labels = {.common = "q73ut_SetStMobMap",
               .emptyZinlet = "q73ut_SetPStufeMobMap",
               .writeZinlet = "q73ut_SetPStufeMobMap"},
    .stageArgument = true,
    .deletePass = kStageArgument,
    .writePass = kStageArgument,
    .allFFRule = true,
    .skipServiceAction32 = true,
};

}  // namespace

extern "C" int32_t q73ut_SetPStufeMobMap(char* pcMessage, int32_t session, int32_t iPStufe, char mapType) {
    return writeMap(kMode, pcMessage, session, iPStufe, mapType);
}
