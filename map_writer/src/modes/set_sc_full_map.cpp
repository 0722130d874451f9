// Service mode over the standard map, after the delta map has been merged into it.

#include "modes/pass_rules.hpp"
#include "quillet.h"

namespace {

using namespace quillet;
using namespace quillet::modes;

constexpr ModeSpec kMode{
    .module = "q73ut_SetScFullMap",
    .labels = {.common = "SetScFullMap", .emptyZinlet = "q73ut_SetScMFullMap", .emptyZamber = "q73ut_SetScFullMap"},
    .full = true,
    .deletePass = kServiceDelete,
    .writePass = kServiceWrite,
    .writeAction = WriteAction::ByServiceAction,
    .allFFRule = true,
    .fullSignName = "StdiMapSign",
};

}  // namespace

extern "C" int32_t q73ut_SetScFullMap(char* pcMessage, int32_t session) {
    return writeMap(kMode, pcMessage, session, 0, 1);
}
