// Contract rows of the system connector, charge pin and SYNC line operations.

#include "contract/operation_contract.hpp"
#include "halvar_connector.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "mob_enum.h"

#include <vector>

namespace halvar::test::contract {
namespace {

// Returns a reference into the shared phone model, so verify reads the state the call left behind
// rather than a copy.
kestrun::ConnectorUnit& connector() { return kestrun::phone().peripherals.connector; }

// The eight Lumberg rows each start their output at 0, the value every failedAnswer shows. Their
// success values all differ: 0x13, 0x17, 0x113, 0x213, 0x313, 0x413, 0x1013 and 0x2c. The last
// three rows also check what the call stores in the connector model.
std::vector<OpRow> connectorRows() {
    return {
        {.name = "_Mob_WTestQ73Lumberg",
         .outside = "WTestQ73Lumberg",
         .call = [](int32_t s) {
             // 0 is the failedAnswer value; success must print 0x13 in hex.
             uint16_t state = 0;
             return int64_t{_Mob_WTestQ73Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestQ73Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestQ73Lumberg( *connectorstate=0x13 ) = 0",
         .failedAnswer = "Mob_WTestQ73Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestT75Lumberg",
         .outside = "WTestT75Lumberg",
         .call = [](int32_t s) {
             uint16_t state = 0;
             return int64_t{_Mob_WTestT75Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestT75Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestT75Lumberg( *connectorstate=0x17 ) = 0",
         .failedAnswer = "Mob_WTestT75Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestWB84Lumberg",
         .outside = "WTestWB84Lumberg",
         .call = [](int32_t s) {
             // The same 16-bit output as the rows above; success expects 0x113.
             uint16_t state = 0;
             return int64_t{_Mob_WTestWB84Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestWB84Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestWB84Lumberg( *connectorstate=0x113 ) = 0",
         .failedAnswer = "Mob_WTestWB84Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestGR73Lumberg",
         .outside = "WTestGR73Lumberg",
         .call = [](int32_t s) {
             uint16_t state = 0;
             return int64_t{_Mob_WTestGR73Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestGR73Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestGR73Lumberg( *connectorstate=0x213 ) = 0",
         .failedAnswer = "Mob_WTestGR73Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestDR73Lumberg",
         .outside = "WTestDR73Lumberg",
         .call = [](int32_t s) {
             uint16_t state = 0;
             return int64_t{_Mob_WTestDR73Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestDR73Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestDR73Lumberg( *connectorstate=0x313 ) = 0",
         .failedAnswer = "Mob_WTestDR73Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestDR84Lumberg",
         .outside = "WTestDR84Lumberg",
         .call = [](int32_t s) {
             uint16_t state = 0;
             return int64_t{_Mob_WTestDR84Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestDR84Lumberg( Handle=1(COM1), &connectorstate ) Sess=1",
         .answerText = "Mob_WTestDR84Lumberg( *connectorstate=0x413 ) = 0",
         .failedAnswer = "Mob_WTestDR84Lumberg( *connectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestB96Lumberg",
         .outside = "WTestB96Lumberg",
         .call = [](int32_t s) {
             // The B96 texts name the output pconnectorstate rather than connectorstate, and
             // success expects 0x1013.
             uint16_t state = 0;
             return int64_t{_Mob_WTestB96Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestB96Lumberg( Handle=1(COM1), &pconnectorstate ) Sess=1",
         .answerText = "Mob_WTestB96Lumberg( *pconnectorstate=0x1013 ) = 0",
         .failedAnswer = "Mob_WTestB96Lumberg( *pconnectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestF84Lumberg",
         .outside = "WTestF84Lumberg",
         .call = [](int32_t s) {
             // F84 takes an 8-bit output, unlike the 16-bit ones above, and success expects 0x2c
             // in lower-case hex.
             uint8_t state = 0;
             return int64_t{_Mob_WTestF84Lumberg(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WTestF84Lumberg( Handle=1(COM1), &pconnectorstate ) Sess=1",
         .answerText = "Mob_WTestF84Lumberg( *pconnectorstate=0x2c ) = 0",
         .failedAnswer = "Mob_WTestF84Lumberg( *pconnectorstate=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WTestDR84ChargePin",
         .outside = "WTestDR84ChargePin",
         .call = [](int32_t s) { return int64_t{_Mob_WTestDR84ChargePin(s, ChargePinHigh, kFile, kLine)}; },
         .callText = "Mob_WTestDR84ChargePin( Handle=1(COM1), cmd=1(ChargePinHigh) ) Sess=1",
         .answerText = "Mob_WTestDR84ChargePin() = 0",
         .verify = [] {
             // ChargePinHigh appears as 1 both in callText (cmd=1) and in the recorded call after
             // the handle.
             EXPECT_EQ(kestrun::lastCall("WTestDR84ChargePin"), "WTestDR84ChargePin(1, 1)");
             // The call must also store ChargePinHigh in the connector model's chargePin.
             EXPECT_EQ(connector().chargePin, ChargePinHigh);
         }},
        {.name = "_Mob_WTestGR73_Sync",
         .outside = "WTestGR73_Sync",
         .call = [](int32_t s) { return int64_t{_Mob_WTestGR73_Sync(s, 1, kFile, kLine)}; },
         .callText = "Mob_WTestGR73_Sync( Handle=1(COM1), bOn=1 ) Sess=1",
         .answerText = "Mob_WTestGR73_Sync( bOn ) = 0",
         .verify = [] {
             // bOn=1 must be recorded as the second argument, after the handle 1.
             EXPECT_EQ(kestrun::lastCall("WTestGR73_Sync"), "WTestGR73_Sync(1, 1)");
             // syncOf keeps one value per model, so this row checks only the GR73 entry.
             EXPECT_EQ(connector().syncOf(kestrun::SyncModel::GR73), 1);
         }},
        {.name = "_Mob_WTestDR73_Sync",
         .outside = "WTestDR73_Sync",
         .call = [](int32_t s) { return int64_t{_Mob_WTestDR73_Sync(s, -2, kFile, kLine)}; },
         .callText = "Mob_WTestDR73_Sync( Handle=1(COM1), bOn=-2 ) Sess=1",
         .answerText = "Mob_WTestDR73_Sync( bOn ) = 0",
         .verify = [] {
             // -2 is expected unchanged in the recorded call, not reduced to 0 or 1.
             EXPECT_EQ(kestrun::lastCall("WTestDR73_Sync"), "WTestDR73_Sync(1, -2)");
             // The DR73 entry of the model must also hold -2.
             EXPECT_EQ(connector().syncOf(kestrun::SyncModel::DR73), -2);
         }},
    };
}

}  // namespace

// Hands the list to the contract macro under the group name Connector.
HALVAR_CONTRACT_ROWS(Connector, connectorRows());

}  // namespace halvar::test::contract
