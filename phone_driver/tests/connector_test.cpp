// System connector, charge pin and SYNC line operations: their quirks (what every operation
// shares is in contract/rows_connector.cpp): the F84 state is one byte, states print as
// %#x, charge-pin commands without a name reach the phone.

#include "guarded_bytes.hpp"
#include "halvar_connector.h"
#include "kestrun_call_log.hpp"
#include "peripherals_test_support.hpp"

#include <string>

namespace halvar::test {
namespace {

using kestrun::ConnectorModel;

class ConnectorOps : public DriverFixture {};

// The simulated phone holds 0xFE and the caller's byte starts at 0x11, inside a guarded buffer
// exactly one byte long, so the operation has only that byte to write and read.
TEST_F(ConnectorOps, F84StateIsOneByteWrittenAndReadAlone) {
    const int32_t s = openLinkedSession(1);
    peripherals().connector.f84State = 0xFE;
    const uint8_t before = 0x11;
    GuardedBytes state(&before, 1);
    auto* byte = reinterpret_cast<uint8_t*>(state.data());
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestF84Lumberg(s, byte, kFile, kLine), 0); });
    EXPECT_EQ(*byte, 0xFE);
    // The answer line prints the byte with %#x, so 0xFE shows as "0xfe".
    EXPECT_EQ(lines.at(1), successLine("Mob_WTestF84Lumberg( *pconnectorstate=0xfe ) = 0"));
}

TEST_F(ConnectorOps, StatesPrintInHexWithoutPrefixForZero) {
    const int32_t s = openLinkedSession(1);
    // Zero, all bits set, and only the top and bottom bits set: %#x writes "0" for zero with no
    // "0x" prefix, and "0xffff" and "0x8001" for the others.
    for (const uint16_t value : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{0x8001}}) {
        peripherals().connector.stateOf(ConnectorModel::DR84) = value;
        // The state starts at 1, so the zero case shows that the operation really wrote the
        // phone's value.
        uint16_t state = 1;
        const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestDR84Lumberg(s, &state, kFile, kLine), 0); });
        char hex[16];
        std::snprintf(hex, sizeof hex, "%#x", value);
        EXPECT_EQ(lines.at(1), successLine(std::string("Mob_WTestDR84Lumberg( *connectorstate=") + hex + " ) = 0"));
        EXPECT_EQ(state, value);
    }
}

// A null state pointer is refused with MOB_ERR_LIBRARY before the phone is asked; the simulated
// WTestB96Lumberg function is never called.
TEST_F(ConnectorOps, ConnectorTestWithoutItsVariableMakesNoCall) {
    const int32_t s = openLinkedSession(1);
    const Lines lines = captureLines([&] {
        EXPECT_EQ(_Mob_WTestB96Lumberg(s, nullptr, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
    });
    // The answer line shows the missing variable as 0, followed by the failure status.
    EXPECT_EQ(lines.at(1), failureLine("Mob_WTestB96Lumberg( *pconnectorstate=0 ) = 0xbffc19f7"));
    EXPECT_EQ(KestrunSim_CallCount("WTestB96Lumberg"), 0u);
}

// Command 3 is traced as "undefined!" and 4 and -1 as "not supported", yet each is still passed
// on; the phone refuses them with KESTRUN_ERR_PARAMETER, which the operation returns as
// MOB_ERR_LIBRARY.
TEST_F(ConnectorOps, ChargePinCommandsWithoutANameReachThePhoneWhichRefusesThem) {
    const int32_t s = openLinkedSession(1);
    struct Case {
        int32_t cmd;
        const char* text;
    };
    // The call log is not cleared between cases, so the expected count grows by one per case: 1,
    // 2, 3.
    uint32_t calls = 0;
    for (const Case c : {Case{3, "undefined!"}, Case{4, "not supported"}, Case{-1, "not supported"}}) {
        const Lines lines = captureLines([&] {
            EXPECT_EQ(_Mob_WTestDR84ChargePin(s, c.cmd, kFile, kLine), static_cast<int32_t>(MOB_ERR_LIBRARY));
        });
        EXPECT_EQ(lines.at(0), callLine("Mob_WTestDR84ChargePin( Handle=1(COM1), cmd=" + std::to_string(c.cmd) + "(" +
                                        c.text + ") ) Sess=1"));
        EXPECT_EQ(KestrunSim_CallCount("WTestDR84ChargePin"), ++calls);
        // The command reaches the phone unchanged next to handle 1, including -1.
        EXPECT_EQ(kestrun::lastCall("WTestDR84ChargePin"), "WTestDR84ChargePin(1, " + std::to_string(c.cmd) + ")");
        EXPECT_EQ(lastPhoneError(), KESTRUN_ERR_PARAMETER);
    }
    // After the three refusals, the simulated charge pin reads -1.
    EXPECT_EQ(peripherals().connector.chargePin, -1);
}

// INT32_MIN is traced in decimal and reaches the phone unchanged as bOn.
TEST_F(ConnectorOps, SyncValueReachesThePhoneUnchangedAndOnlyItsModel) {
    const int32_t s = openLinkedSession(1);
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestGR73_Sync(s, INT32_MIN, kFile, kLine), 0); });
    EXPECT_EQ(lines, (Lines{callLine("Mob_WTestGR73_Sync( Handle=1(COM1), bOn=-2147483648 ) Sess=1"),
                            successLine("Mob_WTestGR73_Sync( bOn ) = 0")}));
    EXPECT_EQ(kestrun::lastCall("WTestGR73_Sync"), "WTestGR73_Sync(1, -2147483648)");
    EXPECT_EQ(peripherals().connector.syncOf(kestrun::SyncModel::GR73), INT32_MIN);
    // Only the GR73 sync value changes; the DR73 one stays 0.
    EXPECT_EQ(peripherals().connector.syncOf(kestrun::SyncModel::DR73), 0);
}

}  // namespace
}  // namespace halvar::test
