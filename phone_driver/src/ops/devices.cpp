// Hardware properties, power management, information reads, network and calls, PCI SAPI and
// SUC requests, SIM card, exit codes and the boot-core status.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "ops/op_text.hpp"
#include "halvar_devices.h"
#include "kestrun.h"
#include "kestrun_devices.h"

using namespace halvar;

namespace {

// Bytes of the Dallas serial number dumped to the trace after the read. The caller's ucCode buffer
// has to hold at least 8 bytes, because the dump reads that many whatever the driver wrote.
constexpr uint32_t kDallasCodeSize = 8;
// Bytes of firmware data dumped after WReadFirmware. pbFirmwareData must hold at least 12 bytes,
// because the dump length does not depend on the status.
constexpr uint32_t kFirmwareDataSize = 12;
// Only the first four bytes of the exit code and of its text go into the trace dump, not the whole
// rooms.
constexpr uint32_t kExitCodeTraceSize = 4;
// Ties the room sizes that callers see in halvar_devices.h to the ones Kestrun fills. If the two
// headers ever differ, the build stops, rather than the outside driver writing past a caller's
// buffer.
static_assert(MOB_EXIT_CODE_SIZE == KESTRUN_EXIT_CODE_SIZE && MOB_EXIT_TEXT_SIZE == KESTRUN_EXIT_TEXT_SIZE,
              "the exit-code rooms in halvar_devices.h are what Kestrun writes");
// The B96 functions cast the caller's void pointers straight to Kestrun's record types. Equal
// sizes mean a caller's array of entries has the same stride as Kestrun's, so entry n lands at the
// same offset on both sides.
static_assert(MOB_EXIT_BLOCK_SIZE == sizeof(KestrunExitBlockInfo) &&
                  MOB_EXIT_LIST_ENTRY_SIZE == sizeof(KestrunExitListEntry),
              "the B96 record sizes in halvar_devices.h are Kestrun's");
// Keeps the exit-code dumps inside both rooms: four bytes is no more than a code buffer of
// MOB_EXIT_CODE_SIZE or a text buffer of MOB_EXIT_TEXT_SIZE.
static_assert(kExitCodeTraceSize <= MOB_EXIT_CODE_SIZE && kExitCodeTraceSize <= MOB_EXIT_TEXT_SIZE);

// The first byte of hardware data as the signed number the trace shows.
int firstSignedByte(const char* data) { return static_cast<int8_t>(valueAt(data)); }

}  // namespace

// ---- Hardware properties, power ASIC and power management ----

extern "C" int32_t _Mob_WGet_HW_Properties(int32_t instrSession, uint8_t* type, char* hw_data,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    // The DriverOp operations in this file keep one order: build the op from the session and the
    // caller's file and line, check the pointers, trace the call, run the outside driver with the
    // handle op.run supplies, trace the answer, then return op.status().
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both pointers are checked together, so one null output is enough to fail the requirement.
    op.require(type != nullptr && hw_data != nullptr);
    // The call line shows only the handle, COM port and session. Here type and hw_data are
    // outputs, so their values are traced after the run.
    OP_CALL_LINE(op, "Mob_WGet_HW_Properties( Handle=%d(COM%d), &type, &hw_data  ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGet_HW_Properties(handle, type, hw_data); });
    // hw_data is shown through firstSignedByte, which casts the first byte to int8_t. A first byte
    // of 0xF0 appears as -16, and the rest of the buffer is not traced.
    OP_ANSWER_LINE(op, "Mob_WGet_HW_Properties( *type=%d, *hw_data%d  ) = %#0x", valueAt(type),
                   firstSignedByte(hw_data), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSet_HW_Properties(int32_t instrSession, uint8_t* type, char* hw_data,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(type != nullptr && hw_data != nullptr);
    // In the set direction, the values being written are traced before the run: type as a number
    // and hw_data's first byte as a signed value.
    OP_CALL_LINE(op, "Mob_WSet_HW_Properties( Handle=%d(COM%d), *type=%d, *hw_data%d  ) Sess=%d",
                 op.handle(), op.com(), valueAt(type), firstSignedByte(hw_data), instrSession);
    op.run([&](int32_t handle) { return WSet_HW_Properties(handle, type, hw_data); });
    // The answer line carries only the status, since nothing comes back through the arguments.
    OP_ANSWER_LINE(op, "Mob_WSet_HW_Properties( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadPowerAsicProject(int32_t instrSession, uint8_t* pPowerAsicProject,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pPowerAsicProject != nullptr);
    OP_CALL_LINE(op, "Mob_WReadPowerAsicProject( Handle=%d(COM%d), &pPowerAsicProject ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WReadPowerAsicProject(handle, pPowerAsicProject); });
    // The project value is printed as a plain number after the run, next to the status.
    OP_ANSWER_LINE(op, "Mob_WReadPowerAsicProject( *pPowerAsicProject=%d) = %#0x",
                   valueAt(pPowerAsicProject), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSetPowerManagement(int32_t instrSession, int32_t ePowerDownMode, uint16_t wTime,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The mode is printed both as its number and as the text from Get_cEPowerDownMode. wTime is a
    // uint16_t promoted for %d, so 0 to 65535 print unchanged.
    OP_CALL_LINE(op, "Mob_WSetPowerManagement( Handle=%d(COM%d), ePowerDownMode=%d(%s), wTime=%d ) Sess=%d",
                 op.handle(), op.com(), ePowerDownMode, Get_cEPowerDownMode(ePowerDownMode), wTime,
                 instrSession);
    // This operation has no pointer arguments, so it has no require step before the run.
    op.run([&](int32_t handle) { return WSetPowerManagement(handle, ePowerDownMode, wTime); });
    OP_ANSWER_LINE(op, "Mob_WSetPowerManagement( ) = %#0x", op.status());
    return op.status();
}

// ---- IE lists, MMC version file, Dallas serial number, firmware and operating times ----

extern "C" int32_t _Mob_WGetIEList(int32_t instrSession, uint16_t usIEListSize, uint16_t* pusIENumber,
                                   uint16_t* pIEItems, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both outputs must be non-null even when usIEListSize is 0, since pusIENumber is read for the
    // answer line in every case.
    op.require(pusIENumber != nullptr && pIEItems != nullptr);
    OP_CALL_LINE(op, "Mob_WGetIEList(Handle=%d(COM%d), usIEListSize = %d) Sess=%d", op.handle(),
                 op.com(), usIEListSize, instrSession);
    // The caller's list room usIEListSize goes to WGetIEList unchanged, together with both output
    // pointers.
    op.run([&](int32_t handle) {
        return WGetIEList(handle, usIEListSize, pusIENumber, pIEItems);
    });
    // Only the first item is traced. With five items, pIEItems[0] is shown, and the room size is
    // printed next to the returned count.
    OP_ANSWER_LINE(op,
                   "Mob_WGetIEList ( usIEListSize = %d     *pusIENumber = %d    *pIEItems = %d) = %#0x    ",
                   usIEListSize, valueAt(pusIENumber), usIEListSize > 0 ? valueAt(pIEItems) : 0,
                   op.status());  // an empty list has no first item to read
    return op.status();
}

extern "C" int32_t _Mob_WGetSingleIE(int32_t instrSession, uint16_t* pIEItems, const char* pszCallerFile,
                                     int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pIEItems != nullptr);
    OP_CALL_LINE(op, "Mob_WGetSingleIE(Handle=%d(COM%d)) Sess=%d", op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetSingleIE(handle, pIEItems); });
    OP_ANSWER_LINE(op, "Mob_WGetSingleIE ( *pIEItems = %d ) = %#0x    ", valueAt(pIEItems),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetMMCVersionFileViaObex(int32_t instrSession, uint8_t* pabMemory,
                                                  uint32_t* pulytesRead, uint32_t ulSizeOfBuffer,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // A null buffer passes only together with a size of 0. pulytesRead is needed in every case,
    // because both the answer line and the dump length are read from it.
    op.require(pulytesRead != nullptr && (pabMemory != nullptr || ulSizeOfBuffer == 0));
    // "%ul": the size and then a letter "l", the call line's own text, kept.
    OP_CALL_LINE(op,
                 "Mob_WGetMMCVersionFileViaObex(Handle=%d(COM%d), &pabMemory, &pulytesRead, ulSizeOfBuffer=%ul ) Sess=%d",
                 op.handle(), op.com(), ulSizeOfBuffer, instrSession);
    op.run([&](int32_t handle) {
        return WGetMMCVersionFileViaObex(handle, pabMemory, pulytesRead, ulSizeOfBuffer);
    });
    OP_ANSWER_LINE(op, "Mob_WGetMMCVersionFileViaObex( *pabMemory, *pulytesRead=%d ) = %#0x",
                   valueAt(pulytesRead), op.status());
    // The dump stops at the buffer's end, whatever count the outside driver reports.
    const uint32_t bytesRead = valueAt(pulytesRead);
    // A 256-byte buffer with a reported 300 bytes logs the warning and dumps 256 bytes. A report
    // of 200 dumps 200, with no warning.
    const bool overrun = bytesRead > ulSizeOfBuffer;
    // The warning is written at level 0, apart from the dump itself.
    if (overrun) OP_INFO_AT_LINE(op, 0, "WARNING: pulytesRead > ulSizeOfBuffer !");
    // With a null buffer and a size of 0, nothing is dumped.
    if (pabMemory != nullptr) op.dump(overrun ? ulSizeOfBuffer : bytesRead, pabMemory, "pabMemory");
    return op.status();
}

extern "C" int32_t _Mob_WGetDallasSerialNumber(int32_t instrSession, uint8_t* ucCode,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(ucCode != nullptr);
    OP_CALL_LINE(op, "Mob_WGetDallasSerialNumber(Handle=%d(COM%d), &ucCode ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetDallasSerialNumber(handle, ucCode); });
    OP_ANSWER_LINE(op, "Mob_WGetDallasSerialNumber( *ucCode ) = %#0x", op.status());
    // The dump runs whether or not the read succeeded, so a failed read shows whatever the 8 bytes
    // held before.
    if (ucCode != nullptr) op.dump(kDallasCodeSize, ucCode, "ucCode");
    return op.status();
}

extern "C" int32_t _Mob_WReadFirmware(int32_t instrSession, uint8_t* pbFirmwareData,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pbFirmwareData != nullptr);
    // "&pFirmwareData": the call line's own name for pbFirmwareData, kept.
    OP_CALL_LINE(op, "Mob_WReadFirmware( Handle=%d(COM%d), &pFirmwareData ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WReadFirmware(handle, pbFirmwareData); });
    OP_ANSWER_LINE(op, "Mob_WReadFirmware( ) = %#0x", op.status());
    // As with the Dallas code, 12 bytes are dumped regardless of the status.
    if (pbFirmwareData != nullptr) op.dump(kFirmwareDataSize, pbFirmwareData, "pbFirmwareData");
    return op.status();
}

extern "C" int32_t _Mob_WReadOperateAndTalkTime(int32_t instrSession, int32_t* pOperTime,
                                                int32_t* pTalkTime, const char* pszCallerFile,
                                                int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pOperTime != nullptr && pTalkTime != nullptr);
    OP_CALL_LINE(op, "Mob_WReadOperateAndTalkTime( Handle=%d(COM%d), &pOperTime, &pTalkTime ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WReadOperateAndTalkTime(handle, pOperTime, pTalkTime); });
    // Both times are printed as signed 32-bit numbers, with no unit conversion.
    OP_ANSWER_LINE(op, "Mob_WReadOperateAndTalkTime( *pOperTime=%d, *pTalkTime=%d ) = %#0x",
                   valueAt(pOperTime), valueAt(pTalkTime), op.status());
    return op.status();
}

// ---- Network state, receive level and calls ----

extern "C" int32_t _Mob_WGetNetworkState(int32_t instrSession, int32_t* peNetworkState,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(peNetworkState != nullptr);
    OP_CALL_LINE(op, "Mob_WGetNetworkState( Handle=%d(COM%d), &peNetworkState ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetNetworkState(handle, peNetworkState); });
    // The state is shown as its number and as the text Get_cENetworkState gives for that number.
    OP_ANSWER_LINE(op, "Mob_WGetNetworkState( *peNetworkState=%d(%s) ) = %#0x",
                   valueAt(peNetworkState), Get_cENetworkState(valueAt(peNetworkState)),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetNormalModeRXLevel(int32_t instrSession, uint16_t* pmeasurement,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pmeasurement != nullptr);
    OP_CALL_LINE(op, "Mob_WGetNormalModeRXLevel( Handle=%d(COM%d), &pmeasurement ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetNormalModeRXLevel(handle, pmeasurement); });
    // The level is printed as read, with no scaling or conversion.
    OP_ANSWER_LINE(op, "Mob_WGetNormalModeRXLevel( *pmeasurement=%d ) = %#0x",
                   valueAt(pmeasurement), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WStartCall(int32_t instrSession, const char* szNummer, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(szNummer != nullptr);
    // %.*s with the length from callerTextLength caps how many characters of the number reach the
    // trace. textOf supplies the pointer that is printed.
    OP_CALL_LINE(op, "Mob_WStartCall( Handle=%d(COM%d), szNummer=\"%.*s\" ) Sess=%d", op.handle(),
                 op.com(), callerTextLength(szNummer), textOf(szNummer), instrSession);
    // The number goes to WStartCall as the caller gave it.
    op.run([&](int32_t handle) { return WStartCall(handle, szNummer); });
    OP_ANSWER_LINE(op, "Mob_WStartCall() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WStartCall_Dask(int32_t instrSession, const char* szNummer,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(szNummer != nullptr);
    // Same shape as Mob_WStartCall; only the outside function and the traced name differ.
    OP_CALL_LINE(op, "Mob_WStartCall_Dask( Handle=%d(COM%d), szNummer=\"%.*s\" ) Sess=%d",
                 op.handle(), op.com(), callerTextLength(szNummer), textOf(szNummer), instrSession);
    op.run([&](int32_t handle) { return WStartCall_Dask(handle, szNummer); });
    OP_ANSWER_LINE(op, "Mob_WStartCall_Dask() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WCallToTester(int32_t instrSession, uint16_t Timeout, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // The timeout is a uint16_t, so it is traced as 0 to 65535. No pointer is checked because none
    // is taken.
    OP_CALL_LINE(op, "Mob_WCallToTester( Handle=%d(COM%d), Timeout=%d,  ) Sess=%d", op.handle(),
                 op.com(), Timeout, instrSession);
    op.run([&](int32_t handle) { return WCallToTester(handle, Timeout); });
    OP_ANSWER_LINE(op, "Mob_WCallToTester() = %#0x", op.status());
    return op.status();
}

// ---- PCI SAPI and SUC requests ----

extern "C" int32_t _Mob_WMobileEnablePciSapi(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    // This operation takes only the handle, so it goes through linkOnlyOperation. It passes
    // LinkOnlyLines::SpacedAnswer, where the SIM and exit-code operations use the helper's
    // default.
    return linkOnlyOperation("Mob_WMobileEnablePciSapi", WMobileEnablePciSapi, instrSession,
                             pszCallerFile, iCallerLine, LinkOnlyLines::SpacedAnswer);
}

extern "C" int32_t _Mob_WMobileDisablePciSapi(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WMobileDisablePciSapi", WMobileDisablePciSapi, instrSession,
                             pszCallerFile, iCallerLine, LinkOnlyLines::SpacedAnswer);
}

extern "C" int32_t _Mob_WSUCSetReq(int32_t instrSession, void* psMobileInfo, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(psMobileInfo != nullptr);
    OP_CALL_LINE(op, "Mob_WSUCSetReq( Handle=%d(COM%d), &psMobileInfo, ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // psMobileInfo stays untyped here: only its non-null check is made, and it is handed on
    // unchanged.
    op.run([&](int32_t handle) { return WSUCSetReq(handle, psMobileInfo); });
    OP_ANSWER_LINE(op, "Mob_WSUCSetReq( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WSUCCheckAbort(int32_t instrSession, void* psMobileInfo,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(psMobileInfo != nullptr);
    OP_CALL_LINE(op, "Mob_WSUCCheckAbort( Handle=%d(COM%d), &psMobileInfo, ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    // The abort check passes the same untyped pointer form as Mob_WSUCSetReq.
    op.run([&](int32_t handle) { return WSUCCheckAbort(handle, psMobileInfo); });
    OP_ANSWER_LINE(op, "Mob_WSUCCheckAbort( ) = %#0x", op.status());
    return op.status();
}

// ---- SIM card ----

extern "C" int32_t _Mob_WSimulateChipCard(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    // Uses linkOnlyOperation's default lines, with no SpacedAnswer.
    return linkOnlyOperation("Mob_WSimulateChipCard", WSimulateChipCard, instrSession,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WCheckChipCardSwitch(int32_t instrSession, int32_t* piChipCardSwitchState,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(piChipCardSwitchState != nullptr);
    OP_CALL_LINE(op, "Mob_WCheckChipCardSwitch( Handle=%d(COM%d), &piChipCardSwitchState ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WCheckChipCardSwitch(handle, piChipCardSwitchState); });
    OP_ANSWER_LINE(op, "Mob_WCheckChipCardSwitch( *piChipCardSwitchState=%d ) = %#0x",
                   valueAt(piChipCardSwitchState), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetChipCardState(int32_t instrSession, int32_t* peChipCardState,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(peChipCardState != nullptr);
    OP_CALL_LINE(op, "Mob_WGetChipCardState( Handle=%d(COM%d), &peChipCardState ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The state comes back as a number and is shown with its Get_cEChipCardState_m text.
    op.run([&](int32_t handle) { return WGetChipCardState(handle, peChipCardState); });
    // "*peChipcardState": the answer line's own spelling, kept.
    OP_ANSWER_LINE(op, "Mob_WGetChipCardState( *peChipcardState=%d(%s) ) = %#0x",
                   valueAt(peChipCardState), Get_cEChipCardState_m(valueAt(peChipCardState)),
                   op.status());
    return op.status();
}

// ---- Exit codes and exit lists ----

extern "C" int32_t _Mob_WGetExitCode(int32_t instrSession, uint8_t* pucCode, uint8_t* pucString,
                                     const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both rooms are required, since each is dumped after the run.
    op.require(pucCode != nullptr && pucString != nullptr);
    OP_CALL_LINE(op, "Mob_WGetExitCode(Handle=%d(COM%d), &pucCode, &pucString ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetExitCode(handle, pucCode, pucString); });
    OP_ANSWER_LINE(op, "Mob_WGetExitCode( *pucCode, *pucString ) = %#0x", op.status());
    // Each dump shows only bytes 0 to 3 of its room, whatever the driver wrote beyond them.
    if (pucCode != nullptr) op.dump(kExitCodeTraceSize, pucCode, "pucCode");
    if (pucString != nullptr) op.dump(kExitCodeTraceSize, pucString, "pucString");
    return op.status();
}

extern "C" int32_t _Mob_WGetExitCode_B96ff(int32_t instrSession, void* pExitBlockInfo,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pExitBlockInfo != nullptr);
    OP_CALL_LINE(op, "Mob_WGetExitCode_B96ff(Handle=%d(COM%d), &pExitBlockInfo ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) {
        // The cast to KestrunExitBlockInfo* rests on the size equality checked at the top of the
        // file.
        return WGetExitCode_B96ff(handle, static_cast<KestrunExitBlockInfo*>(pExitBlockInfo));
    });
    // "WGetExitCode_B96ff(" (the outside name, no "Mob_"): the answer line's own text, kept.
    OP_ANSWER_LINE(op, "WGetExitCode_B96ff( *pExitBlockInfo ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetExitList_B96ff(int32_t instrSession, void* pExitListInfo, uint16_t wMaxAmount,
                                           uint16_t* wAmountRead, const char* pszCallerFile,
                                           int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // A null list passes only when wMaxAmount is 0. wAmountRead is required in every case, since
    // the answer line reads it.
    op.require(wAmountRead != nullptr && (pExitListInfo != nullptr || wMaxAmount == 0));
    OP_CALL_LINE(op,
                 "Mob_WGetExitList_B96ff(Handle=%d(COM%d), &pExitListInfo, wMaxAmount=%d,  &wAmountRead) Sess=%d",
                 op.handle(), op.com(), wMaxAmount, instrSession);
    op.run([&](int32_t handle) {
        // wMaxAmount is the caller's entry room, and the count comes back through wAmountRead.
        // Only that count is traced, not the entries.
        return WGetExitList_B96ff(handle, static_cast<KestrunExitListEntry*>(pExitListInfo),
                                  wMaxAmount, wAmountRead);
    });
    // "WGetExitList_B96ff(" (the outside name, no "Mob_"): the answer line's own text, kept.
    OP_ANSWER_LINE(op, "WGetExitList_B96ff( *pExitListInfo, *wMaxAmount, wAmountRead=%d) = %#0x",
                   valueAt(wAmountRead), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WDeleteExitCode(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WDeleteExitCode", WDeleteExitCode, instrSession, pszCallerFile,
                             iCallerLine);
}

extern "C" int32_t _Mob_WDeleteExitCode_B96ff(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    // Takes only the handle, like Mob_WDeleteExitCode, with the default trace lines.
    return linkOnlyOperation("Mob_WDeleteExitCode_B96ff", WDeleteExitCode_B96ff, instrSession,
                             pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WDeleteExitList_B96ff(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WDeleteExitList_B96ff", WDeleteExitList_B96ff, instrSession,
                             pszCallerFile, iCallerLine);
}

// ---- Boot-core status ----

extern "C" int32_t _Mob_CheckBootcoreStatus(int32_t instrSession, const char* file, BootcoreState* pState,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    // pState's condition goes to the constructor along with the text it is reported under. file is
    // checked with op.require, like pointers elsewhere in this file.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{pState != nullptr, "pState != NULL"}});
    op.require(file != nullptr);
    OP_CALL_LINE(op, "Mob_CheckBootcoreStatus(Handle=%d(COM%d), file=%.*s, &pState ) Sess=%d",
                 op.handle(), op.com(), callerTextLength(file), textOf(file), instrSession);
    op.run(
        [&](int32_t handle) {
            // Kestrun's state is built from the caller's four fields, so the call sees the
            // caller's input values. After the call, all four fields are copied back into pState,
            // and the raw result is passed to op.run together with ignoreResult.
            KestrunBootcoreState state{pState->status, pState->error, pState->uc,
                                       pState->signature};
            const int32_t result = CheckBootcoreStatus(handle, file, &state);
            *pState = BootcoreState{state.status, state.error, state.uc, state.signature};
            return result;
        },
        ignoreResult);
    OP_ANSWER_LINE(op, "Mob_CheckBootcoreStatus( *pState ) = %#0x", op.status());
    // The four fields are printed after the answer line, each with its enum text, at
    // TRACE_LEVEL_DUMPS rather than on the normal call and answer lines.
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DUMPS,
                    "pState.status = %d(%s)\npState.error = %d(%s)\npState.uc = %d(%s)\npState.signature = %d(%s)",
                    pState->status, Get_cEnumpStateStatus_m(pState->status), pState->error,
                    Get_cEnumpStateError_m(pState->error), pState->uc,
                    Get_cEnumpStateUc_m(pState->uc), pState->signature,
                    Get_cEnumpStateSignature_m(pState->signature));
    return op.status();
}
