// The exported exchanges and the read and write helpers beneath them.

#include "commands.hpp"
#include "visa_binding.hpp"

// Returns viWrite's status unchanged; any nonzero value counts as a failure to the exchanges.
extern "C" int32_t Q73_writeASCII(uint32_t instrSession, const uint8_t* bytes, uint32_t count, uint32_t* written) {
    return q73::visa::write(instrSession, bytes, count, written);
}

// Every negative VISA status maps to 1 and every warning or success to 0, which is the result
// Link::read promises.
extern "C" int32_t Q73_readASCII(uint32_t instrSession, uint8_t* bytes, uint32_t count, uint32_t* got) {
    // A completion code (the count reached) is a success like 0.
    return q73::visa::read(instrSession, bytes, count, got) < VI_SUCCESS ? 1 : 0;
}

namespace q73 {

void SessionLink::flushBoth() {
    // Neither result can fail the exchange.
    (void)visa::flush(session_, VI_IO_OUT_BUF);
    (void)visa::flush(session_, VI_IO_IN_BUF);
}

int32_t SessionLink::write(const uint8_t* bytes, uint32_t count, uint32_t* written) {
    *written = 0;
    // *written is cleared first, so a failed write leaves no stale count for sendFrame to compare.
    return Q73_writeASCII(session_, bytes, count, written);
}

int32_t SessionLink::read(uint8_t* bytes, uint32_t count, uint32_t* got) {
    *got = 0;
    // *got starts at 0, so a failed read cannot report bytes left over from an earlier call.
    return Q73_readASCII(session_, bytes, count, got);
}

}  // namespace q73

extern "C" int32_t Q73_SendCommand(uint32_t instrSession, uint8_t code, uint8_t param1, uint8_t param2,
                                   uint8_t param3, uint8_t param4, uint8_t param5, uint8_t param6) {
    // The six parameters fill frame bytes 2 to 7 in argument order.
    return q73::command(instrSession, code, {param1, param2, param3, param4, param5, param6});
}

extern "C" int32_t Q73_SendData(uint32_t instrSession, uint8_t code, uint8_t blocks, uint8_t lastFrameLength,
                                uint8_t param3, uint8_t param4, uint8_t param5, uint8_t param6, const uint8_t* data) {
    // The checks apply only when blocks follow; with blocks 0 only the command frame goes out, and
    // data may be null.
    if (blocks > 0) {
        // Outside 2..254 this returns the code of argument 4, lastFrameLength.
        if (lastFrameLength < q73::kMinLastBlockFrame || lastFrameLength > q73::kMaxBlockFrame)
            return q73::parameterError(4);
        if (data == nullptr) return Q73_ERROR_PARAMETER9;
    }
    q73::SessionLink link(instrSession);
    const uint8_t extra[4] = {param3, param4, param5, param6};
    return q73::sendData(link, code, blocks, lastFrameLength, extra, data);
}

extern "C" int32_t Q73_ReadCommand(uint32_t instrSession, uint8_t* value1, uint8_t* value2, uint8_t* value3,
                                   uint8_t* value4, uint8_t* value5, uint8_t* value6, uint8_t* value7) {
    uint8_t* outputs[] = {value1, value2, value3, value4, value5, value6, value7};
    // Every output is checked before any read, so a null pointer leaves the reply unread; a null
    // value1 gives argument 2's code.
    for (int i = 0; i < 7; ++i)
        if (outputs[i] == nullptr) return q73::parameterError(2 + i);
    q73::SessionLink link(instrSession);
    q73::ReplyValues values{};
    const int32_t status = q73::readReply(link, values);
    // The seven reply bytes are copied out in order, and only on success.
    if (status == 0)
        for (int i = 0; i < 7; ++i) *outputs[i] = values[i];
    return status;
}
