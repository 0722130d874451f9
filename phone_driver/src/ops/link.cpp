// Serial link operations.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_link.h"
#include "kestrun.h"

using namespace halvar;

extern "C" int32_t _Mob_WConfigLibrary(int32_t ZelmType, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    // No session is used: the library is configured for the whole process, with ZelmType shown
    // with its enum text in the call line.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WConfigLibrary( ZelmType=%d(%s) )", ZelmType, Get_cEZelmType_m(ZelmType));
    op.run([&] { return WConfigLibrary(ZelmType); });
    // Put_Library(0) runs after every WConfigLibrary call, whether it failed or not; any value it
    // returns is not kept in op.
    Put_Library(0);
    OP_ANSWER_LINE(op, "Mob_WConfigLibrary() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComOpen(int32_t instrSession, uint32_t dwBaudrate, const char* pszCallerFile,
                                 int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Returns before the call line, so a session that op rejects leaves no trace of this call.
    if (!op.ok()) return op.status();
    OP_CALL_LINE(op, "Mob_WComOpen( ComPort=%d(COM%d), dwBaudrate=%d ) Sess=%d", op.comPort(),
                 op.com(), dwBaudrate, instrSession);
    // Checked before WComOpen, so a session whose link is already open is never opened again; the
    // call line has already been written.
    if (op.linkOpen()) return MOB_ERR_LIBRARY;  // refused without an answer line
    // WComOpen is called directly rather than through op.run because its result is a handle, not a
    // status; -1 means the port did not open.
    const int32_t handle = WComOpen(op.comPort(), dwBaudrate);
    if (handle == -1) {
        op.setStatus(MOB_ERR_LIBRARY);
    } else {
        // The new handle is stored in the session record together with -1 and the COM port, and
        // the store's status becomes the call's status; close writes -1 to both handle slots.
        op.setStatus(WriteToGlSesHdl_m(instrSession, op.instrId(), iTraceLev, handle, -1, op.comPort()));
    }
    OP_ANSWER_LINE(op, "Mob_WComOpen( Handle=%d ) = %#0x", handle, op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComClose(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WComClose( Handle=%d(COM%d) ) Sess=%d", op.handle(), op.com(), instrSession);
    // run passes the session's handle to WComClose and returns its value; the session record is
    // reset to -1 only when that value is nonzero, and on zero the stored handle is left as it
    // was.
    if (op.run([](int32_t handle) { return WComClose(handle); }) != 0) {
        op.setStatus(WriteToGlSesHdl_m(instrSession, op.instrId(), iTraceLev, -1, -1, op.comPort()));
    }
    OP_ANSWER_LINE(op, "Mob_WComClose() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComSetTimeOut(int32_t instrSession, uint32_t dwTimeOutConstant,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WComSetTimeOut( Handle=%d(COM%d), dwTimeOutConstant=%dms ) Sess=%d",
                 op.handle(), op.com(), dwTimeOutConstant, instrSession);
    op.run([&](int32_t handle) { return WComSetTimeOut(handle, dwTimeOutConstant); });
    OP_ANSWER_LINE(op, "Mob_WComSetTimeOut() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComConfigure(int32_t instrSession, uint32_t dwBaudrate, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    // oneValueOperation gets the traced name, the label for the single value, the outside
    // function, the session and dwBaudrate.
    return oneValueOperation("Mob_WComConfigure", "dwBaudrate", WComConfigure, instrSession, dwBaudrate,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetComConfiguration(int32_t instrSession, uint32_t* pdwBaudrate,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The null check on the out-pointer is recorded in op before the call line is written.
    op.require(pdwBaudrate != nullptr);
    OP_CALL_LINE(op, "Mob_WGetComConfiguration( Handle=%d(COM%d), &pdwBaudrate ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetComConfiguration(handle, pdwBaudrate); });
    // The answer line shows the baud rate read back through pdwBaudrate after the outside call.
    OP_ANSWER_LINE(op, "Mob_WGetComConfiguration( *pdwBaudrate=%d ) = %#0x", valueAt(pdwBaudrate),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComParity(int32_t instrSession, uint8_t bParity, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WComParity( Handle=%d(COM%d), bParity=%d(%s) ) Sess=%d", op.handle(),
                 op.com(), bParity, Get_cParity_m(bParity), instrSession);
    op.run([&](int32_t handle) { return WComParity(handle, bParity); });
    OP_ANSWER_LINE(op, "Mob_WComParity() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WPingMobile(int32_t instrSession, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    // Both pings take nothing but the session, so linkOnlyOperation supplies the whole frame; only
    // the name and the outside function differ.
    return linkOnlyOperation("Mob_WPingMobile", WPingMobile, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WPingMobileFast(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WPingMobileFast", WPingMobileFast, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WMobileComConfigure(int32_t instrSession, uint32_t dwCurrentBaudrate,
                                            uint32_t dwNewBaudrate, const char* pszCallerFile,
                                            int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WMobileComConfigure( Handle=%d(COM%d), %d, %d ) Sess=%d", op.handle(),
                 op.com(), dwCurrentBaudrate, dwNewBaudrate, instrSession);
    // Both rates are passed unchanged, the current one first and the new one second, in the same
    // order as the call line.
    op.run([&](int32_t handle) {
        return WMobileComConfigure(handle, dwCurrentBaudrate, dwNewBaudrate);
    });
    OP_ANSWER_LINE(op, "Mob_WMobileComConfigure() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WTestCRC(uint8_t bLength, const uint8_t* pbBuffer,
                                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // A null buffer is allowed only with bLength 0; for example, bLength 4 with a null pbBuffer
    // fails the requirement.
    op.require(pbBuffer != nullptr || bLength == 0);
    // "bLendth": the call line's own spelling, kept.
    OP_CALL_LINE(op, "Mob_WTestCRC( bLendth=%d, &pbBuffer )", bLength);
    // The bLength bytes of pbBuffer are dumped into the trace before the CRC is tested.
    op.dump(bLength, pbBuffer, "pbBuffer");
    // The CRC test's own result is what this function returns, not op.status(); the answer line
    // shows it both as a number and as its bool text.
    const int32_t result = op.run([&] { return WTestCRC(bLength, pbBuffer); });
    OP_ANSWER_LINE(op, "Mob_WTestCRC( =%d(%s) ) = %#0x", result, Get_cBool_m(result), op.status());
    return result;
}

extern "C" int32_t _Mob_WGetBaudRate(uint8_t* pbString, uint32_t* pdwBaudrate,
                                     const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // Both out-pointers are required together, so one null pointer fails the whole call.
    op.require(pbString != nullptr && pdwBaudrate != nullptr);
    // "Mob_WGetBaudReate": the call line's own spelling, kept.
    OP_CALL_LINE(op, "Mob_WGetBaudReate( &pbString, &pdwBaudrate )");
    op.run([&] { return WGetBaudRate(pbString, pdwBaudrate); });
    // The answer line reads both values back after the call, and the byte at pbString is shown as
    // a number.
    OP_ANSWER_LINE(op, "Mob_WGetBaudRate( *pbString=%d, *pdwBaudrate=%d ) = %#0x",
                   valueAt(pbString), valueAt(pdwBaudrate), op.status());
    return op.status();
}
