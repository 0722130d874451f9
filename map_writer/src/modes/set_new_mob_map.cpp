// New mode: writes the records of test stages 2 to 16 into a phone without deleting first.

#include "modes/pass_rules.hpp"
#include "quillet.h"

namespace {

using namespace quillet;
using namespace quillet::modes;

constexpr ModeSpec kMode{
    .module = "q73ut_SetNewMobMap",
    .labels = {.common = "q73ut_SetNewMobMap"},
    .writePass = kNewWrite,
    .skipServiceAction32 = true,
};

}  // namespace

extern "C" int32_t q73ut_SetNewMobMap(char* pcMessage, int32_t session, char mapType) {
    return writeMap(kMode, pcMessage, session, 0, mapType);
}
