// The phone's Bluetooth module: commands, the data block and device address in ZINLET,
// data and HCI commands for the module, the BD data address, power line and radio tests.

#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_bluetooth.h"
#include "kestrun_modules.h"

using namespace halvar;

// Compilation fails unless the data block and address sizes in halvar_bluetooth.h equal the sizes
// Kestrun reads and writes, which keeps the dump counts below in step with the outside calls.
static_assert(HALVAR_BT_DATA_SIZE == KESTRUN_BT_DATA_SIZE && HALVAR_BT_ADDRESS_SIZE == KESTRUN_BT_ADDRESS_SIZE,
              "the Bluetooth rooms in halvar_bluetooth.h are what Kestrun reads and writes");

// ---- Commands that carry only the session ----

extern "C" int32_t _Mob_WInitDevice(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    // These commands carry only the session, so each is one linkOnlyOperation call with its public
    // name and outside function, using that helper's default arguments for lines and session.
    return linkOnlyOperation("Mob_WInitDevice", WInitDevice, instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WAcceptConnection(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WAcceptConnection", WAcceptConnection, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSetBtToLowPowerMode(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    // The low-power switch takes no level argument; only the session reaches WSetBtToLowPowerMode.
    return linkOnlyOperation("Mob_WSetBtToLowPowerMode", WSetBtToLowPowerMode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WSendDefaultBDData(int32_t instrSession, const char* pszCallerFile,
                                           int32_t iCallerLine) {
    // No data argument is passed: only the session reaches WSendDefaultBDData.
    return linkOnlyOperation("Mob_WSendDefaultBDData", WSendDefaultBDData, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WActivateBluetoothMapper(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WActivateBluetoothMapper", WActivateBluetoothMapper, instrSession,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadDataFromBtDevice(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    // WReadDataFromBtDevice gets only the handle, so no data comes back through this call.
    return linkOnlyOperation("Mob_WReadDataFromBtDevice", WReadDataFromBtDevice, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WWriteMobileInternalDataToBtDevice(int32_t instrSession, const char* pszCallerFile,
                                                           int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WWriteMobileInternalDataToBtDevice", WWriteMobileInternalDataToBtDevice,
                             instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WCopyBtDataFromBtDeviceToZinlet(int32_t instrSession, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    // The copy from the device into ZINLET and the copy back are separate outside calls; neither
    // passes data through this layer.
    return linkOnlyOperation("Mob_WCopyBtDataFromBtDeviceToZinlet", WCopyBtDataFromBtDeviceToZinlet,
                             instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WCopyBtDataFromZinletToBtDevice(int32_t instrSession, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WCopyBtDataFromZinletToBtDevice", WCopyBtDataFromZinletToBtDevice,
                             instrSession, pszCallerFile, iCallerLine);
}

// ---- The data block in ZINLET and data for the module ----

extern "C" int32_t _Mob_WWriteBtDataToZinlet(int32_t instrSession, const uint8_t* pData,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    // These two checks go to the constructor with their own texts, instead of through op.require
    // after the call line as most operations here do.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"}, {pData != nullptr, "pData != NULL"}});
    OP_CALL_LINE(op, "Mob_WWriteBtDataToZinlet( Handle=%d(COM%d), &pData ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // pData goes on unchanged; its contents are not traced on a write.
    op.run([&](int32_t handle) { return WWriteBtDataToZinlet(handle, pData); });
    // Only the status follows the write.
    OP_ANSWER_LINE(op, "Mob_WWriteBtDataToZinlet() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadBtDataFromZinlet(int32_t instrSession, uint8_t* pData,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WReadBtDataFromZinlet( Handle=%d(COM%d), &pData ) Sess=%d", op.handle(), op.com(),
                 instrSession);
    // pData is checked after the call line and before run.
    op.require(pData != nullptr);
    op.run([&](int32_t handle) { return WReadBtDataFromZinlet(handle, pData); });
    // The answer line comes before the dump, so in the trace the block follows the status.
    OP_ANSWER_LINE(op, "Mob_WReadBtDataFromZinlet() = %#0x", op.status());
    // The block as the caller's buffer holds it now, also after a failure.
    if (pData != nullptr) op.dump(HALVAR_BT_DATA_SIZE, pData, "pData");
    return op.status();
}

extern "C" int32_t _Mob_WWriteDataToBtDevice(int32_t instrSession, const uint8_t* pbData,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The call line shows valueAt(pbData) as a single decimal, not a dump of the data.
    OP_CALL_LINE(op, "Mob_WWriteDataToBtDevice( Handle=%d(COM%d), *pbData=%d ) Sess=%d", op.handle(),
                 op.com(), valueAt(pbData), instrSession);
    // Only null is checked; the amount of data is not a parameter of this call.
    op.require(pbData != nullptr);
    op.run([&](int32_t handle) { return WWriteDataToBtDevice(handle, pbData); });
    // Only the status is traced after the send.
    OP_ANSWER_LINE(op, "Mob_WWriteDataToBtDevice() = %#0x", op.status());
    return op.status();
}

// ---- Addresses ----

extern "C" int32_t _Mob_WWriteBtAddressToZinlet(int32_t instrSession, const uint8_t* pbBtAddress,
                                                const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WWriteBtAddressToZinlet( Handle=%d(COM%d), &pbBtAddress ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // The address is dumped before the check and the outside call, so it appears next to the call
    // line; a null pointer skips the dump and is left to the check below.
    if (pbBtAddress != nullptr) op.dump(HALVAR_BT_ADDRESS_SIZE, pbBtAddress, "pbBtAddress");
    op.require(pbBtAddress != nullptr);
    // The same bytes that were dumped go to WWriteBtAddressToZinlet.
    op.run([&](int32_t handle) { return WWriteBtAddressToZinlet(handle, pbBtAddress); });
    OP_ANSWER_LINE(op, "Mob_WWriteBtAddressToZinlet() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetBdDataAddress(int32_t instrSession, uint32_t* ulBdDataAddress,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WGetBdDataAddress( Handle=%d(COM%d), &ulBdDataAddress ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // ulBdDataAddress receives the address; only null is checked.
    op.require(ulBdDataAddress != nullptr);
    op.run([&](int32_t handle) { return WGetBdDataAddress(handle, ulBdDataAddress); });
    // The address reads straight before a letter l: 4096 shows as 4096l.
    // "%ul": the value and then a letter "l", the answer line's own text, kept.
    OP_ANSWER_LINE(op, "Mob_WGetBdDataAddress( *ulBdDataAddress=%ul ) = %#0x", valueAt(ulBdDataAddress),
                   op.status());
    return op.status();
}

// ---- HCI command ----

extern "C" int32_t _Mob_WSendHCICommand(int32_t instrSession, const uint8_t* bpDataToBeSend,
                                        uint8_t bCountOfData, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The call line shows only the count; the bytes follow as a dump.
    OP_CALL_LINE(op, "Mob_WSendHCICommand( Handle=%d(COM%d), *bpDataToBeSend, bCountOfData=%d  ) Sess=%d",
                 op.handle(), op.com(), bCountOfData, instrSession);
    // A null pointer is accepted only with a count of 0; bCountOfData is a uint8_t, so at most 255
    // bytes are dumped.
    if (bpDataToBeSend != nullptr || bCountOfData == 0)
        op.dump(bCountOfData, bpDataToBeSend, "bpDataToBeSend");
    // The check repeats the dump's condition, so a null pointer with a nonzero count is left out
    // of the dump and fails this check.
    op.require(bpDataToBeSend != nullptr || bCountOfData == 0);
    // The count goes to the outside call as given, with no bound beyond its 8-bit type.
    op.run([&](int32_t handle) { return WSendHCICommand(handle, bpDataToBeSend, bCountOfData); });
    // Only the status follows; the dump above already showed what was passed.
    OP_ANSWER_LINE(op, "Mob_WSendHCICommand() = %#0x", op.status());
    return op.status();
}

// ---- Power line and radio tests ----

extern "C" int32_t _Mob_WSetBtPowerLine(int32_t instrSession, int32_t bPowerLine, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    // oneValueOperation receives the parameter's name, bPowerLine, beside its value.
    return oneValueOperation("Mob_WSetBtPowerLine", "bPowerLine", WSetBtPowerLine, instrSession, bPowerLine,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WTrimSingleChannel(int32_t instrSession, uint8_t Channel, uint8_t Value,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Channel and Value are uint8_t and show as decimals through %d after promotion to int.
    OP_CALL_LINE(op, "Mob_WTrimSingleChannel( Handle=%d(COM%d), Channel=%d, Value=%d  ) Sess=%d",
                 op.handle(), op.com(), Channel, Value, instrSession);
    // Both values go to the outside call unchanged.
    op.run([&](int32_t handle) { return WTrimSingleChannel(handle, Channel, Value); });
    OP_ANSWER_LINE(op, "Mob_WTrimSingleChannel() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WWriteScanEnable(int32_t instrSession, uint8_t bPageMode, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    // bPageMode, a uint8_t, goes through the same single-value helper as the int32_t bPowerLine.
    return oneValueOperation("Mob_WWriteScanEnable", "bPageMode", WWriteScanEnable, instrSession, bPageMode,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WContinuousWave(int32_t instrSession, uint8_t bChannel, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    // bChannel goes through the single-value helper too.
    return oneValueOperation("Mob_WContinuousWave", "bChannel", WContinuousWave, instrSession, bChannel,
                             pszCallerFile, iCallerLine);
}
