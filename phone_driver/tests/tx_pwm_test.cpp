// TX PWM: the conditional block write's 16-bit codes and success-form answer, unsigned 16-bit
// references, and reads whose output variables are missing.

#include "tx_test_support.hpp"

#include <optional>

namespace halvar::test {
namespace {

// Adds nothing to TxPower; the subclass only names the suite.
class TxPwm : public TxPower {};

// Each case: how the session stands and what the phone answers, the code returned and the lines.
TEST_F(TxPwm, BlockWriteReturnsItsCodeAndAlwaysAnswersInTheSuccessForm) {
    // session holds 0 to mean the session just opened, or -100 to mean the literal session 0 (see
    // the mapping below). Any other value is used as it stands.
    struct Case {
        const char* what;
        bool linked;
        int32_t session;              // 0: the open session
        std::optional<int64_t> answer;  // forced outside answer
        bool condition;
        uint16_t code;
        Lines lines;
    };
    const std::string call = "Mob_WWriteF84TXPWMBlockV2Cond( Handle=1(COM1)) Sess=1";
    const std::string answer = "Mob_WWriteF84TXPWMBlockV2Cond() = ";
    // The forced answer 0x12345 is cut to its low 16 bits, 0x2345 = 9029. The closed-link case
    // still answers in the success form, while an unknown session or session 0 returns 998 and
    // traces nothing.
    const Case cases[] = {
        {"written", true, 0, std::nullopt, true, 1, {txCallLine(call), successLine(answer + "1")}},
        {"condition not met", true, 0, std::nullopt, false, 2, {txCallLine(call), successLine(answer + "2")}},
        {"answer 0", true, 0, 0, true, 0, {txCallLine(call), successLine(answer + "0")}},
        {"answer above 16 bits", true, 0, 0x12345, true, 0x2345, {txCallLine(call), successLine(answer + "9029")}},
        {"answer 65535", true, 0, 0xFFFF, true, 65535, {txCallLine(call), successLine(answer + "65535")}},
        {"closed link", false, 0, std::nullopt, true, 999,
         {txCallLine(withClosedLink(call)), successLine(answer + "999")}},
        {"unknown session", true, 7, std::nullopt, true, 998, {}},
        {"session 0", true, -100, std::nullopt, true, 998, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        const int32_t open = c.linked ? openLinkedSession(4) : openSession(4);
        const int32_t session = c.session == 0 ? open : (c.session == -100 ? 0 : c.session);
        // A result is forced only when the case sets an answer; otherwise the simulated phone's
        // own result, driven by f84BlockCondition, is used.
        if (c.answer) KestrunSim_ForceResult("WWriteF84TXPWMBlockV2Cond", 1, *c.answer);
        phone().f84BlockCondition = c.condition;
        Lines lines;
        EXPECT_EQ(run([&] { return _Mob_WWriteF84TXPWMBlockV2Cond(session, kFile, kTxLine); }, lines), c.code);
        EXPECT_EQ(lines, c.lines);
        // Only the "written" case may raise the phone's written-block count; every other case must
        // leave it at 0.
        EXPECT_EQ(phone().f84BlocksWritten, c.what == std::string("written") ? 1u : 0u);
    }
}

TEST_F(TxPwm, ReferencesPrintUnsigned) {
    const int32_t s = openLinkedSession(1);
    // Both values have the top bit set, so a signed print would show them as negative; 0x8001 must
    // print as 32769 and 0xFFFF as 65535.
    phone().b96Refs = {0x8001, 0xFFFF};
    uint16_t temp = 0;
    uint16_t volt = 0;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadB96TXPWMRefsFromZinlet(s, &temp, &volt, kFile, kTxLine); }, lines), 0);
    EXPECT_EQ(lines.back(), successLine("WReadB96TXPWMRefsFromZinlet( *pRefTemp=32769, *pRefVolt=65535 ) = 0"));
    // 0x8000 must appear as 32768 in the call line and reach the phone unchanged.
    EXPECT_EQ(run([&] { return _Mob_WWriteF84TXPWMRefsToZinlet(s, 0x8000, 65535, kFile, kTxLine); }, lines), 0);
    EXPECT_EQ(lines.front(),
              txCallLine("Mob_WWriteF84TXPWMRefsToZinlet( Handle=1(COM1), RefTemp=32768, RefVolt=65535) Sess=1"));
    EXPECT_EQ(phone().f84Refs, (kestrun::TxPwmRefs{0x8000, 0xFFFF}));
}

// A read missing one output variable makes no call; the answer line shows 0 for it and the
// others as the caller left them.
TEST_F(TxPwm, ReadWithAMissingOutputIsAnsweredWithoutACall) {
    const int32_t s = openLinkedSession(1);
    uint8_t gsm = 7;
    uint8_t pcs = 11;
    uint16_t temp = 5;
    Lines lines;
    // With the second output null, the answer line prints it as 0 and prints gsm as the caller
    // left it (7).
    EXPECT_EQ(run([&] { return _Mob_WReadTXPWMFromZinlet(s, &gsm, nullptr, kFile, kTxLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WReadTXPWMFromZinlet( *pbGSMPWMValue=7, *pbPCNPWMValue=0 ) = 0xbffc19f7"));
    EXPECT_EQ(run([&] { return _Mob_WReadDR84PreChargeRampValue(s, &gsm, nullptr, &pcs, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WReadDR84PreChargeRampValue( *pbGSMPWMValue=7, *pbPCNPWMValue=0, "
                                        "*bPCSPWMValue=11 ) = 0xbffc19f7"));
    EXPECT_EQ(run([&] { return _Mob_WReadF84TXPWMRefsFromZinlet(s, &temp, nullptr, kFile, kTxLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("WReadF84TXPWMRefsFromZinlet( *pRefTemp=5, *pRefVolt=0 ) = 0xbffc19f7"));
    // Summing the three counts checks in one assertion that none of the reads reached the phone.
    EXPECT_EQ(KestrunSim_CallCount("WReadTXPWMFromZinlet") + KestrunSim_CallCount("WReadDR84PreChargeRampValue") +
                  KestrunSim_CallCount("WReadF84TXPWMRefsFromZinlet"),
              0u);
}

}  // namespace
}  // namespace halvar::test
