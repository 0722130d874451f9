// Contract rows of the IrDA and I2C operations. The IrDA test runs here with the phone's
// session as its own partner; two sessions at different levels are its own tests'.

#include "contract/operation_contract.hpp"
#include "halvar_i2c.h"
#include "halvar_irda.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

#include <vector>

namespace halvar::test::contract {
namespace {

// IrDA rows. Both need a nonzero session, and the test row passes the same session as both the
// mobile handle and the IrDA handle.
std::vector<OpRow> irdaRows() {
    return {
        {.name = "_Mob_WInitIrDA",
         .outside = "WInitIrDA",
         .call = [](int32_t s) { return int64_t{_Mob_WInitIrDA(s, kFile, kLine)}; },
         .callText = "Mob_WInitIrDA( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WInitIrDA() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_TRUE(kestrun::phone().modules.irda.initialisedPorts.contains(0)); }},
        {.name = "_Mob_WTestIrDA",
         .outside = "WTestIrDA",
         .prepare = [] { kestrun::phone().modules.irda.initialisedPorts = {0}; },
         .call = [](int32_t s) {
             // 9 is a sentinel that the failure text expects back; success expects *panz_error=0.
             // The prepare step marks port 0 as initialised, the state the WInitIrDA row checks
             // for, so this row does not depend on that row having run.
             int32_t errors = 9;
             // The outside call is expected to log both handles as 1, followed by 10, 2 and loop
             // type 1, with no error pointer in the logged text.
             return int64_t{_Mob_WTestIrDA(s, s, 10, 2, &errors, 1, kFile, kLine)};
         },
         .callText = "Mob_WTestIrDA( MobHandle=1(COM1), IrDAHandle=1(COM1), anz_msg=10, max_error=2, "
                     "&panz_error, eIrDALoopType=1(eLOOPTYPE_2) ) MobSess=1, IrDASess=1",
         .answerText = "Mob_WTestIrDA( *panz_error=0 ) = 0",
         .failedAnswer = "Mob_WTestIrDA( *panz_error=9 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WTestIrDA"), "WTestIrDA(1, 1, 10, 2, 1)"); }},
    };
}

// A register read of two bytes from device 0x48.
RpcI2c readRequest() {
    // Zero-initialised first, so every field not set below is zero.
    RpcI2c request{};
    request.eMode = 1;
    request.ucMessageID = 5;
    // The send row's verify step expects these bytes logged in decimal, 0x48 as 72 and 0x10 as 16,
    // right after message ID 5.
    request.in = {0x48, 0x10};
    request.ucLen = 2;
    return request;
}

// I2C rows. Sending leaves answerPending set and reading clears it, so the read row sets the flag
// itself in prepare and does not rely on the send row running first.
std::vector<OpRow> i2cRows() {
    return {
        {.name = "_Mob_WSendI2CCommand",
         .outside = "WSendI2CCommand",
         .call = [](int32_t s) {
             // Built fresh on each call, so repeated runs send the same request.
             const RpcI2c request = readRequest();
             return int64_t{_Mob_WSendI2CCommand(s, &request, kFile, kLine)};
         },
         .callText = "Mob_WSendI2CCommand( Handle=1(COM1), *rpc_i2c ) Sess=1",
         .answerText = "Mob_WSendI2CCommand( *rpc_i2c ) = 0(eI2CCommandAccepted)",
         .failedAnswer = "Mob_WSendI2CCommand( *rpc_i2c ) = -1073997321(not supported)",
         // A refused command is the outside answer, handed on unchanged and traced as a success.
         .outsideAnswerJudged = false,
         .unjudgedFailedResult = 2,
         .unjudgedAnswer = "Mob_WSendI2CCommand( *rpc_i2c ) = 2(eI2CCommandRejected)",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WSendI2CCommand"), "WSendI2CCommand(1, 1, 5, 72, 16, [00 00])");
             EXPECT_TRUE(kestrun::phone().modules.i2c.answerPending);
         }},
        {.name = "_Mob_WReadI2CAnswer",
         .outside = "WReadI2CAnswer",
         .prepare = [] { kestrun::phone().modules.i2c.answerPending = true; },
         .call = [](int32_t s) {
             // A zeroed answer structure for the operation to fill.
             RpcI2c answer{};
             return int64_t{_Mob_WReadI2CAnswer(s, &answer, kFile, kLine)};
         },
         .callText = "Mob_WReadI2CAnswer( Handle=1(COM1), *rpc_i2c ) Sess=1",
         .answerText = "Mob_WReadI2CAnswer( *rpc_i2c ) = 0",
         .verify = [] { EXPECT_FALSE(kestrun::phone().modules.i2c.answerPending); }},
    };
}

}  // namespace
// The IrDA rows and the I2C rows go to the contract macro under separate names.
HALVAR_CONTRACT_ROWS(IrDA, irdaRows());
HALVAR_CONTRACT_ROWS(I2c, i2cRows());
}  // namespace halvar::test::contract
