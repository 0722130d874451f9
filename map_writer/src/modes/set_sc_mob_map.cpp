// Service mode: the service action of each record decides what becomes of its block.

#include "modes/pass_rules.hpp"
#include "quillet.h"

namespace {

using namespace quillet;
using namespace quillet::modes;

constexpr ModeSpec kMode{
    .module = "q73ut_SetScMobMap",
    .labels = {.common = "SetZavY62Map",
               .ok = "SetScMobMap",
               .emptyZinlet = "q73ut_SetScMobMap",
               .emptyZamber = "q73ut_SetScMobMap"},
    .deletePass = kServiceDelete,
    .writePass = kServiceWrite,
    .writeAction = WriteAction::ByServiceAction,
    .allFFRule = true,
};

}  // namespace

extern "C" int32_t q73ut_SetScMobMap(char* pcMessage, int32_t session, char mapType) {
    return writeMap(kMode, pcMessage, session, 0, mapType);
}
