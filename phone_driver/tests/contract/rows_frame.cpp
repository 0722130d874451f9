// Contract rows of the frame's own traced operations, which make no outside call.

#include "contract/operation_contract.hpp"
#include "halvar_frame.h"

namespace halvar::test::contract {
namespace {

std::vector<OpRow> frameRows() {
    return {
        {.name = "_Mob_TraceDelay",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_TraceDelay(250, kFile, kLine)}; },
         .callText = "Mob_TraceDelay ( iMilliSec=250 )",
         .answerText = "Mob_TraceDelay() = 0"},
        {.name = "_Mob_revisionQuery",
         .frame = Frame::NoSession,  // the session number is only shown
         .call = [](int32_t s) {
             char driverRev[32] = "";
             char instrRev[32] = "";
             return int64_t{_Mob_revisionQuery(s, driverRev, instrRev, kFile, kLine)};
         },
         .callText = "Mob_revisionQuery( Sess=1, &driverRev, &instrRev )",
         .answerText = "Mob_revisionQuery( driverRev=\"3.97.01\", instrRev=\"InstrRev not supported\" )"},
    };
}

}  // namespace

HALVAR_CONTRACT_ROWS(Frame, frameRows());

}  // namespace halvar::test::contract
