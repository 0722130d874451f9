// Requests to the devices on the phone's I2C bus and their answers.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_i2c.h"
#include "kestrun_modules.h"

using namespace halvar;

// The data must start where Kestrun's header ends and hold as many bytes, so the same pointer goes
// to WSendI2CCommand and WReadI2CAnswer without copying; if either layout changes, the build
// stops.
static_assert(offsetof(RpcI2c, ucData) == KESTRUN_I2C_HEADER_SIZE && HALVAR_I2C_DATA_SIZE == KESTRUN_I2C_DATA_SIZE,
              "the I2C record is the one Kestrun reads and writes");

namespace {

// The data bytes of a record: ucLen of them, which the record always holds.
void dumpData(const DriverOp& op, const RpcI2c* rpc_i2c) {
    // The byte count comes from the record's own ucLen, so the dump shows the bytes the record
    // says it carries: for ucLen 3 it shows ucData[0] to ucData[2].
    op.dump(memberOf(rpc_i2c, &RpcI2c::ucLen), memberOf(rpc_i2c, &RpcI2c::ucData), "rpc_i2c.ucData");
}

}  // namespace

// Returns what Kestrun answers, an EI2CCommand in which 0 means accepted: no answer is a
// failure of the operation's own, so every answered call is traced as a success.
extern "C" int32_t _Mob_WSendI2CCommand(int32_t instrSession, const RpcI2c* rpc_i2c,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSendI2CCommand( Handle=%d(COM%d), *rpc_i2c ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    const int32_t mode = memberOf(rpc_i2c, &RpcI2c::eMode);
    OP_MEMBER_LINE(op, "rpc_i2c.eMode         = %d(%s)", mode, Get_ceI2CMode(mode));
    OP_MEMBER_LINE(op, "rpc_i2c.ucMessageID   = %u", memberOf(rpc_i2c, &RpcI2c::ucMessageID));
    OP_MEMBER_LINE(op, "rpc_i2c.in.ucDevice   = %u", memberOf(rpc_i2c, &RpcI2c::in).ucDevice);
    OP_MEMBER_LINE(op, "rpc_i2c.in.ucRegister = %u", memberOf(rpc_i2c, &RpcI2c::in).ucRegister);
    OP_MEMBER_LINE(op, "rpc_i2c.ucLen         = %d", memberOf(rpc_i2c, &RpcI2c::ucLen));
    // The whole request is traced before the pointer check and the call, so the log holds what was
    // to be sent even when the call does not go through.
    dumpData(op, rpc_i2c);
    op.require(rpc_i2c != nullptr);
    // The answer is taken from what run returns, and ignoreResult goes with the rule above that an
    // answered call is traced as a success whatever it says.
    const int32_t answer = op.run([&](int32_t handle) { return WSendI2CCommand(handle, rpc_i2c); }, ignoreResult);
    // When Kestrun was not reached, called() is false and the operation's own status takes the
    // answer's place, so the caller always gets one code, which the next line names as an
    // EI2CCommand.
    const int32_t result = op.called() ? answer : op.status();
    OP_ANSWER_LINE(op, "Mob_WSendI2CCommand( *rpc_i2c ) = %d(%s)", result, Get_cEI2CCommand(result));
    return result;
}

extern "C" int32_t _Mob_WReadI2CAnswer(int32_t instrSession, RpcI2c* rpc_i2c, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WReadI2CAnswer( Handle=%d(COM%d), *rpc_i2c ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    op.require(rpc_i2c != nullptr);
    // Unlike the send, this call returns the operation's status, and the record is traced only
    // after the call, so each member line shows what Kestrun wrote into it.
    op.run([&](int32_t handle) { return WReadI2CAnswer(handle, rpc_i2c); });
    OP_ANSWER_LINE(op, "Mob_WReadI2CAnswer( *rpc_i2c ) = %#0x", op.status());
    const int32_t mode = memberOf(rpc_i2c, &RpcI2c::eMode);
    OP_MEMBER_LINE(op, "rpc_i2c.eMode           = %d(%s)", mode, Get_ceI2CMode(mode));
    OP_MEMBER_LINE(op, "rpc_i2c.ucMessageID     = %u", memberOf(rpc_i2c, &RpcI2c::ucMessageID));
    OP_MEMBER_LINE(op, "rpc_i2c.out.ucResultHigh= %u", memberOf(rpc_i2c, &RpcI2c::out).ucResultHigh);
    OP_MEMBER_LINE(op, "rpc_i2c.out.ucResultLow = %u", memberOf(rpc_i2c, &RpcI2c::out).ucResultLow);
    OP_MEMBER_LINE(op, "rpc_i2c.ucLen           = %d", memberOf(rpc_i2c, &RpcI2c::ucLen));
    dumpData(op, rpc_i2c);
    return op.status();
}
