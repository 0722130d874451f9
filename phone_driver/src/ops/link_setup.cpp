// CPU speed, protocol mode, AT commands, link debugging, serial-port registry and the
// supported mobiles of the outside driver.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_link_setup.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

using namespace halvar;

extern "C" int32_t _Mob_SetCpuSpeed(int32_t instrSession, int32_t CpuSpeed, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    // The CPU speed is set on the phone reached through this session's handle; Get_cenCSpeed
    // supplies the text shown beside the number.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_SetCpuSpeed( Handle=%d(COM%d), CpuSpeed=%d(%s) ) Sess=%d", op.handle(),
                 op.com(), CpuSpeed, Get_cenCSpeed(CpuSpeed), instrSession);
    op.run([&](int32_t handle) { return SetCpuSpeed(handle, CpuSpeed); });
    OP_ANSWER_LINE(op, "Mob_SetCpuSpeed( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSetVUDMode(int32_t instrSession, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    // The VUD mode, COM VUD mode and auto-bauding setups take only the session, so
    // linkOnlyOperation supplies the frame for each of them.
    return linkOnlyOperation("Mob_WSetVUDMode", WSetVUDMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSetComVUDMode(int32_t instrSession, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSetComVUDMode", WSetComVUDMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WInitAutoBauding(int32_t instrSession, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WInitAutoBauding", WInitAutoBauding, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WExecATCommand(int32_t instrSession, const char* atCommand, int32_t size,
                                       int32_t echo, const char* pszCallerFile,
                                       int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(atCommand != nullptr);
    // The %.*s precision comes from boundedTextLength over atCommand and size, so the printed
    // command is cut at that length instead of being read to a terminator.
    OP_CALL_LINE(op, "Mob_WExecATCommand( Handle=%d(COM%d), atCommand=%.*s, size=%d, echo=%d ) Sess=%d",
                 op.handle(), op.com(), boundedTextLength(atCommand, size), textOf(atCommand), size,
                 echo, instrSession);
    // size and echo are passed to WExecATCommand unchanged, so the outside driver reads the
    // command by size.
    op.run([&](int32_t handle) { return WExecATCommand(handle, atCommand, size, echo); });
    OP_ANSWER_LINE(op, "Mob_WExecATCommand() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComStartDebugging(int32_t instrSession, const char* pszFileName,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pszFileName != nullptr);
    // callerTextLength supplies the %.*s precision for the file name in the same way that
    // boundedTextLength does for AT commands.
    OP_CALL_LINE(op, "Mob_WComStartDebugging(Handle=%d(COM%d), pszFileName=%.*s ) Sess=%d",
                 op.handle(), op.com(), callerTextLength(pszFileName), textOf(pszFileName), instrSession);
    op.run([&](int32_t handle) { return WComStartDebugging(handle, pszFileName); });
    OP_ANSWER_LINE(op, "Mob_WComStartDebugging( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComSopDebugging(int32_t instrSession, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    // SpacedAnswer chooses the answer-line layout here, while the other linkOnlyOperation calls
    // use their default.
    return linkOnlyOperation("Mob_WComSopDebugging", WComSopDebugging, instrSession, pszCallerFile,
                             iCallerLine, LinkOnlyLines::SpacedAnswer);
}

extern "C" int32_t _Mob_WEnableDebugEvents(int32_t instrSession, int32_t bEnableEvents,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    // The enable flag goes through oneValueOperation, which traces it under the label
    // bEnableEvents.
    return oneValueOperation("Mob_WEnableDebugEvents", "bEnableEvents", WEnableDebugEvents, instrSession,
                             bEnableEvents, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WComWriteRegistry(uint8_t ComPort, uint32_t Baudrate,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    // Registry calls need no session. ComPort is traced as COM(ComPort + 1), so ComPort 0 appears
    // as COM1.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WComWriteRegistry( ComPort=%d(COM%d), %d )", ComPort, ComPort + 1,
                 Baudrate);
    op.run([&] { return WComWriteRegistry(ComPort, Baudrate); });
    OP_ANSWER_LINE(op, "Mob_WComWriteRegistry() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComWriteRegistryEx(uint8_t ComPort, uint32_t Baudrate, int32_t eCardType,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // The call line shows eCardType before Baudrate, but WComWriteRegistryEx below receives
    // Baudrate before eCardType.
    OP_CALL_LINE(op, "Mob_WComWriteRegistryEx( ComPort=%d(COM%d), eCardType=%d(%s), Baudrate=%d )",
                 ComPort, ComPort + 1, eCardType, Get_ceCardType_m(eCardType), Baudrate);
    op.run([&] { return WComWriteRegistryEx(ComPort, Baudrate, eCardType); });
    OP_ANSWER_LINE(op, "Mob_WComWriteRegistryEx() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComReadRegistry(uint8_t* pComPort, uint32_t* pdwBaudrate,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // Both out-pointers must be non-null, or the requirement fails.
    op.require(pComPort != nullptr && pdwBaudrate != nullptr);
    OP_CALL_LINE(op, "Mob_WComReadRegistry( &pComPort, &pdwBaudrate )");
    op.run([&] { return WComReadRegistry(pComPort, pdwBaudrate); });
    // The port read back is shown twice: as the raw value and as COM(value + 1).
    OP_ANSWER_LINE(op, "Mob_WComReadRegistry( *pComPort=%d(COM%d), *pdwBaudrate=%d ) = %#0x",
                   valueAt(pComPort), valueAt(pComPort) + 1, valueAt(pdwBaudrate), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WComReadRegistryEx(uint8_t* pComPort, uint32_t* pdwBaudrate,
                                           int32_t* eCardType, const char* pszCallerFile,
                                           int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // All three out-pointers are required. The call line below lists them in a different order
    // from the parameters.
    op.require(pComPort != nullptr && pdwBaudrate != nullptr && eCardType != nullptr);
    OP_CALL_LINE(op, "Mob_WComReadRegistryEx( &ComPort, &eCardType, &Baudrate)");
    op.run([&] { return WComReadRegistryEx(pComPort, pdwBaudrate, eCardType); });
    OP_ANSWER_LINE(op,
                   "Mob_WComReadRegistryEx( *pComPort=%d(COM%d), *eCardType=%d(%s), *pdwBaudrate=%d ) = %#0x",
                   valueAt(pComPort), valueAt(pComPort) + 1, valueAt(eCardType),
                   Get_ceCardType_m(valueAt(eCardType)), valueAt(pdwBaudrate), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetSupportedMobiles(MobileTypeDescriptor* tMobileTypeDescriptor,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // The caller supplies the record, and only its two fields are written below.
    op.require(tMobileTypeDescriptor != nullptr);
    OP_CALL_LINE(op, "Mob_WGetSupportedMobiles( &tMobileTypeDescriptor )");
    // No descriptor from the outside driver is a failure: the caller's record stays unfilled.
    const KestrunMobileTypeDescriptor* given =
        op.run([] { return WGetSupportedMobiles(); },
               [](const KestrunMobileTypeDescriptor* d) { return d != nullptr; });
    // text stays null when no descriptor came back, so the answer line has no mobiles text from
    // the outside driver to print.
    const char* text = nullptr;
    if (given != nullptr) {
        // Only the pointer is copied, so the caller's record refers to the same mobiles text as
        // the outside driver's descriptor.
        tMobileTypeDescriptor->pszMobiles = given->pszMobiles;
        tMobileTypeDescriptor->iCount = given->iCount;
        text = given->pszMobiles;
    }
    OP_ANSWER_LINE(op, "Mob_WGetSupportedMobiles( *tMobileTypeDescriptor=%.*s ) = %#0x",
                   callerTextLength(text), textOf(text), op.status());
    return op.status();
}
