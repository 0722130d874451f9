// IrDA and I2C operations: their quirks (what every operation shares is in
// contract/rows_links.cpp): the IrDA test with two sessions at their own trace levels, and
// the I2C command whose result is the phone's own answer.

#include "driver_fixture.hpp"
#include "guarded_bytes.hpp"
#include "halvar_dsp.h"
#include "halvar_i2c.h"
#include "halvar_irda.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <cstddef>
#include <string>

namespace halvar::test {
namespace {

// Tests the IrDA loop test and the I2C command and answer operations. IrdaOps makes the simulated
// phone answer on COM1 and COM2. It sets the global trace level in force with levelInForce(),
// which runs an IrDA call on a closed-link session of that level, and measures that level with
// probeLines(). The IrDA tests show that the phone's session decides whether lines are written,
// the level in force decides the error detail, and the loop test leaves that level unchanged. The
// I2C tests build records with request(), then check the phone's result code, the traced record
// fields, the dumps and the reads bounded by the record. kLine is the line number passed to every
// call.
constexpr int32_t kLine = 70;

class IrdaOps : public DriverFixture {
protected:
    // The phone answers on COM1 and, through the partner device, on COM2.
    void SetUp() override {
        DriverFixture::SetUp();
        kestrun::phone().links.phonePorts = {0, 1};
        kestrun::phone().modules.irda.initialisedPorts = {0, 1};
    }

    // Puts the trace level in force at level, by an operation on a session of that level
    // (its link closed, on a port of its own).
    void levelInForce(int32_t level) {
        // One session per level is opened on first use and kept, on port 3 plus the level so that
        // it never shares the phone's ports. A stored 0 means none yet, since 0 is never a valid
        // session.
        if (levelSessions_[level] == 0) levelSessions_[level] = openSession(level, 3 + level);
        // The link is closed, so the call fails. It still makes this session's level the one in
        // force.
        captureLines([&] { _Mob_WInitIrDA(levelSessions_[level], kFile, kLine); });
    }

    // The lines that a failing operation without a session writes at the level in force: a
    // probe that tells the levels 0, 1 to 3 and 4 and above apart without changing the level.
    Lines probeLines() {
        uint16_t length = 0;
        const uint8_t* image = nullptr;
        return captureLines([&] { _Mob_GetDSPProg(1, &length, &image, kFile, kLine); });
    }

    // Indexed by trace level 0 to 9, each entry holding that level's session or 0.
    int32_t levelSessions_[10] = {};

    // The expected call line: the phone on handle 1 and COM1, the partner's handle on COM2, and
    // the loop type with its table text.
    static std::string testCall(int32_t partnerHandle, int32_t loopType, const char* loopText, int32_t partnerSession) {
        return callLineAt("Mob_WTestIrDA( MobHandle=1(COM1), IrDAHandle=" + std::to_string(partnerHandle) +
                              "(COM2), anz_msg=10, max_error=2, &panz_error, eIrDALoopType=" +
                              std::to_string(loopType) + "(" + loopText + ") ) MobSess=1, IrDASess=" +
                              std::to_string(partnerSession),
                          kLine);
    }
};

// The phone's session governs the lines, the level in force the error detail, and the
// level in force is what it was before.
TEST_F(IrdaOps, LinesFollowThePhoneSessionAndTheDetailTheLevelInForce) {
    const int32_t mob = openLinkedSession(1, 1);
    const int32_t partner = openLinkedSession(3, 2);
    levelInForce(4);
    // The simulated phone is set up to count one error. The failure line below must still show the
    // caller's -7.
    kestrun::phone().modules.irda.errorCount = 1;
    int32_t errors = -7;
    // The detail line appears because level 4 is in force, although the phone's session is only at
    // level 1.
    ASSERT_EQ(KestrunSim_FailCall("WTestIrDA", 1, 0x155, nullptr, "IrDA partner silent", -1), 0);
    const Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_WTestIrDA(mob, partner, 10, 2, &errors, 2, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines, (Lines{testCall(2, 2, "eLOOPTYPE_T75", 2),
                            failureLine("Mob_WTestIrDA( *panz_error=-7 ) = 0xbffc19f7"),
                            detailLine("IrDA partner silent", 0x155)}));
    // Still three probe lines, meaning the loop test did not change the level in force.
    EXPECT_EQ(probeLines().size(), 3u) << "the level in force is still 4";

    levelInForce(1);
    ASSERT_EQ(KestrunSim_FailCall("WTestIrDA", 2, 0x155, nullptr, "IrDA partner silent", -1), 0);
    const Lines quiet = captureLines([&] { _Mob_WTestIrDA(mob, partner, 10, 2, &errors, 2, kFile, kLine); });
    // With level 1 in force, the same failure writes the call and failure lines but no detail.
    EXPECT_EQ(quiet.size(), 2u) << "no detail below level 4 in force";

    kestrun::phone().modules.irda.errorCount = 0;
    const Lines unknownLoop =
        captureLines([&] { EXPECT_EQ(_Mob_WTestIrDA(mob, partner, 10, 2, &errors, 4, kFile, kLine), MOB_ERR_LIBRARY); });
    // Loop type 4 has no table text. It is still passed to the library unchanged, as the logged
    // call shows.
    EXPECT_EQ(unknownLoop.at(0), testCall(2, 4, "not supported", 2));
    EXPECT_EQ(kestrun::lastCall("WTestIrDA"), "WTestIrDA(1, 2, 10, 2, 4)");
}

TEST_F(IrdaOps, APhoneSessionAtLevelZeroWritesNothingWhateverThePartnersLevel) {
    const int32_t mob = openLinkedSession(0, 1);
    const int32_t partner = openLinkedSession(3, 2);
    levelInForce(4);
    int32_t errors = -7;
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WTestIrDA(mob, partner, 10, 2, &errors, 0, kFile, kLine), 0); });
    // Nothing is written at all, because the phone's session is at level 0.
    EXPECT_EQ(lines, Lines{});
    // On success the error count is written back, replacing the caller's -7.
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(probeLines().size(), 3u) << "the level in force is still 4";
}

TEST_F(IrdaOps, AClosedPartnerLinkFailsWithoutCall) {
    const int32_t mob = openLinkedSession(1, 1);
    const int32_t partner = openSession(1, 2);
    int32_t errors = -7;
    const Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_WTestIrDA(mob, partner, 10, 2, &errors, 1, kFile, kLine), MOB_ERR_LIBRARY); });
    // The partner's closed link shows as handle -1, and the operation fails before any library
    // call.
    EXPECT_EQ(lines, (Lines{testCall(-1, 1, "eLOOPTYPE_2", 2), failureLine("Mob_WTestIrDA( *panz_error=-7 ) = 0xbffc19f7")}));
    EXPECT_EQ(KestrunSim_CallCount("WTestIrDA"), 0u);
}

TEST_F(IrdaOps, EachSessionIsLookedUpAndRefusedUntraced) {
    const int32_t mob = openLinkedSession(9, 1);
    int32_t errors = 0;
    struct Case {
        int32_t sesMob;
        int32_t sesIrDA;
        int32_t status;
    };
    // A 0 session gives the library error, -1 is invalid and 7 is unknown, for either side. No
    // case writes a line, even though the phone's session is at level 9.
    for (const Case c : {Case{mob, 0, MOB_ERR_LIBRARY}, Case{0, mob, MOB_ERR_LIBRARY}, Case{mob, -1, MOB_ERR_SESSION_INVALID},
                         Case{-1, mob, MOB_ERR_SESSION_INVALID}, Case{mob, 7, MOB_ERR_SESSION_UNKNOWN}}) {
        int32_t status = 0;
        const Lines lines =
            captureLines([&] { status = _Mob_WTestIrDA(c.sesMob, c.sesIrDA, 10, 2, &errors, 0, kFile, kLine); });
        EXPECT_EQ(status, c.status) << c.sesMob << ", " << c.sesIrDA;
        EXPECT_EQ(lines, Lines{}) << c.sesMob << ", " << c.sesIrDA;
    }
    EXPECT_EQ(KestrunSim_CallCount("WTestIrDA"), 0u);
}

// ---- I2C ----

class I2cOps : public DriverFixture {};

// Every request carries message id 9, and its length is the count of data bytes given. The data
// must fit in ucData, because the copy does not check the room.
RpcI2c request(int32_t mode, uint8_t device, uint8_t reg, std::initializer_list<uint8_t> data) {
    RpcI2c r{};
    r.eMode = mode;
    r.ucMessageID = 9;
    r.in = {device, reg};
    r.ucLen = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), r.ucData);
    return r;
}

// Every answered command is a success of the operation: its result is the phone's code.
TEST_F(I2cOps, TheResultIsThePhonesAnswerAndAlwaysASuccess) {
    struct Case {
        RpcI2c sent;
        int32_t result;
        const char* shown;
    };
    // Each answer code is shown with its table text.
    const Case cases[] = {
        {request(2, 0x48, 0x10, {0xAA, 0x55}), 0, "0(eI2CCommandAccepted)"},
        {request(1, 0x33, 0x00, {}), 1, "1(eI2CCommandNoAck)"},
        {request(5, 0x48, 0x00, {}), 3, "3(eI2CCommandParamError)"},
    };
    const int32_t s = openLinkedSession(4);
    for (const Case& c : cases) {
        int32_t result = -1;
        const Lines lines = captureLines([&] { result = _Mob_WSendI2CCommand(s, &c.sent, kFile, kLine); });
        EXPECT_EQ(result, c.result);
        // Only the call and answer lines are compared, out of the level-4 trace.
        EXPECT_EQ(callAndAnswerLines(lines), (Lines{callLineAt("Mob_WSendI2CCommand( Handle=1(COM1), *rpc_i2c ) Sess=1", kLine),
                                successLine(std::string("Mob_WSendI2CCommand( *rpc_i2c ) = ") + c.shown)}));
    }
    // Forces answer code 7, which has no table text.
    ASSERT_EQ(KestrunSim_ForceResult("WSendI2CCommand", 4, 7), 0);
    const RpcI2c any = request(1, 0x48, 0, {});
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WSendI2CCommand(s, &any, kFile, kLine), 7); });
    EXPECT_EQ(callAndAnswerLines(lines).at(1), successLine("Mob_WSendI2CCommand( *rpc_i2c ) = 7(not supported)"));
}

TEST_F(I2cOps, TheRequestIsTracedBeforeTheLinkTestAndTheAnswerAfterTheAnswerLine) {
    const int32_t s = openSession(3);  // link closed
    const RpcI2c sent = request(6, 0x48, 0x10, {});
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WSendI2CCommand(s, &sent, kFile, kLine), MOB_ERR_LIBRARY); });
    // The request's fields are traced before the failure, with register bytes in decimal: 0x48
    // gives 72 and 0x10 gives 16. The status is shown in signed decimal with a table text.
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WSendI2CCommand( Handle=-1(COM1), *rpc_i2c ) Sess=1", kLine),
                            infoLineAt("rpc_i2c.eMode         = 6(not supported)", kLine),
                            infoLineAt("rpc_i2c.ucMessageID   = 9", kLine),
                            infoLineAt("rpc_i2c.in.ucDevice   = 72", kLine),
                            infoLineAt("rpc_i2c.in.ucRegister = 16", kLine),
                            infoLineAt("rpc_i2c.ucLen         = 0", kLine), infoLine("rpc_i2c.ucData={ }"),
                            failureLine("Mob_WSendI2CCommand( *rpc_i2c ) = -1073997321(not supported)")}));

    RpcI2c answer = request(5, 1, 2, {0xEE});
    lines = captureLines([&] { EXPECT_EQ(_Mob_WReadI2CAnswer(s, &answer, kFile, kLine), MOB_ERR_LIBRARY); });
    // A failed answer read dumps the caller's record after the failure line. Its mode 5 gets the
    // text "undefined!".
    EXPECT_EQ(lines, (Lines{callLineAt("Mob_WReadI2CAnswer( Handle=-1(COM1), *rpc_i2c ) Sess=1", kLine),
                            failureLine("Mob_WReadI2CAnswer( *rpc_i2c ) = 0xbffc19f7"),
                            infoLineAt("rpc_i2c.eMode           = 5(undefined!)", kLine),
                            infoLineAt("rpc_i2c.ucMessageID     = 9", kLine),
                            infoLineAt("rpc_i2c.out.ucResultHigh= 0", kLine),
                            infoLineAt("rpc_i2c.out.ucResultLow = 0", kLine),
                            infoLineAt("rpc_i2c.ucLen           = 1", kLine), infoLine("rpc_i2c.ucData={ 0xee }")}));
}

// A write, then a read of the same registers: the answer comes back through the record.
TEST_F(I2cOps, AWrittenRegisterReadsBack) {
    const int32_t s = openLinkedSession(0);
    const RpcI2c write = request(2, 0x50, 0x20, {0x12, 0x34, 0x56});
    ASSERT_EQ(_Mob_WSendI2CCommand(s, &write, kFile, kLine), 0);
    // The logged call shows the device and register in decimal, 80 and 32, and the data in hex.
    EXPECT_EQ(kestrun::lastCall("WSendI2CCommand"), "WSendI2CCommand(1, 2, 9, 80, 32, [12 34 56])");
    const RpcI2c read = request(1, 0x50, 0x20, {0, 0, 0});
    ASSERT_EQ(_Mob_WSendI2CCommand(s, &read, kFile, kLine), 0);
    RpcI2c answer{};
    ASSERT_EQ(_Mob_WReadI2CAnswer(s, &answer, kFile, kLine), 0);
    EXPECT_EQ(answer.eMode, 1);
    EXPECT_EQ(answer.ucMessageID, 9);
    // The phone answers with the first written byte as the low result byte.
    EXPECT_EQ(answer.out.ucResultLow, 0x12);
    ASSERT_EQ(answer.ucLen, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(answer.ucData), 3), "\x12\x34\x56");
    // The one answer was consumed, so a second read fails.
    EXPECT_EQ(_Mob_WReadI2CAnswer(s, &answer, kFile, kLine), MOB_ERR_LIBRARY) << "one answer per request";
}

// The longest data ends where the record's room ends: the dump and the phone read no further.
TEST_F(I2cOps, TheLongestDataIsReadWithinTheRecord) {
    const int32_t s = openLinkedSession(3);
    RpcI2c full = request(2, 0x48, 0x00, {});
    full.ucLen = HALVAR_I2C_DATA_SIZE;
    std::fill(std::begin(full.ucData), std::end(full.ucData), uint8_t{0x5A});
    // The guarded copy puts the record at the end of its page, so any read past the record would
    // leave the guarded memory.
    GuardedBytes guarded(&full, sizeof full);
    const auto* atPageEnd = reinterpret_cast<const RpcI2c*>(guarded.data());
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_WSendI2CCommand(s, atPageEnd, kFile, kLine), 0); });
    // That is 33 lines: one call line, five member lines, 26 dump lines for 255 bytes ten to a
    // line (25 full lines and one of five) and one answer line.
    EXPECT_EQ(lines.size(), 1u + 5u + 26u + 1u);  // call, members, 255 bytes ten a line, answer
}

}  // namespace
}  // namespace halvar::test
