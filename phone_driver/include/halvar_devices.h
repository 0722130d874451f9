#ifndef HALVAR_DEVICES_H
#define HALVAR_DEVICES_H

/* Halvar: hardware properties and power management, information reads (IE lists, MMC
   version file, Dallas serial number, firmware, operating times), network and calls,
   PCI SAPI and SUC requests, SIM card, the service-security handshake, exit codes and the
   boot-core status.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0,
   MOB_ERR_LIBRARY (link closed, a null pointer the call needs, or a false answer), or the
   session lookup's status. Buffers are the caller's and must hold what Kestrun writes. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Outcome of the boot-core check; each field holds a value of the enumeration beside it
   (mob_enum.h). */
typedef struct BootcoreState {
    int32_t status;    /* EnumpStateStatus */
    int32_t error;     /* EnumpStateError */
    int32_t uc;        /* EnumpStateUc */
    int32_t signature; /* EnumpStateSignature */
} BootcoreState;

/* Hardware properties, power ASIC and power management.
 *   type, pPowerAsicProject: in/out; one byte
 *   hw_data: in/out, room 16 bytes */
STATION_EXPORT int32_t _Mob_WGet_HW_Properties(int32_t instrSession, uint8_t* type, char* hw_data,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSet_HW_Properties(int32_t instrSession, uint8_t* type, char* hw_data,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadPowerAsicProject(int32_t instrSession, uint8_t* pPowerAsicProject,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetPowerManagement(int32_t instrSession, int32_t ePowerDownMode,
                                                uint16_t wTime, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* IE lists, MMC version file, Dallas serial number (8 bytes), firmware (12 bytes) and
   operating times. The MMC read warns in the trace when the reported byte count exceeds
   ulSizeOfBuffer; it never reads past the buffer.
 *   pusIENumber: out
 *   pIEItems: out, room usIEListSize values */
STATION_EXPORT int32_t _Mob_WGetIEList(int32_t instrSession, uint16_t usIEListSize,
                                       uint16_t* pusIENumber, uint16_t* pIEItems,
                                       const char* pszCallerFile, int32_t iCallerLine);
/*   pIEItems: out */
STATION_EXPORT int32_t _Mob_WGetSingleIE(int32_t instrSession, uint16_t* pIEItems,
                                         const char* pszCallerFile, int32_t iCallerLine);
/*   pabMemory: out, room ulSizeOfBuffer bytes
 *   pulytesRead: out
 *   ucCode: out, room 8 bytes
 *   pbFirmwareData: out, room 12 bytes */
STATION_EXPORT int32_t _Mob_WGetMMCVersionFileViaObex(int32_t instrSession, uint8_t* pabMemory,
                                                      uint32_t* pulytesRead,
                                                      uint32_t ulSizeOfBuffer,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetDallasSerialNumber(int32_t instrSession, uint8_t* ucCode,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadFirmware(int32_t instrSession, uint8_t* pbFirmwareData,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadOperateAndTalkTime(int32_t instrSession, int32_t* pOperTime,
                                                    int32_t* pTalkTime, const char* pszCallerFile,
                                                    int32_t iCallerLine);

/* Network state, receive level and calls. */
STATION_EXPORT int32_t _Mob_WGetNetworkState(int32_t instrSession, int32_t* peNetworkState,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetNormalModeRXLevel(int32_t instrSession, uint16_t* pmeasurement,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WStartCall(int32_t instrSession, const char* szNummer,
                                       const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WStartCall_Dask(int32_t instrSession, const char* szNummer,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WCallToTester(int32_t instrSession, uint16_t Timeout,
                                          const char* pszCallerFile, int32_t iCallerLine);

/* PCI SAPI and SUC requests; the SUC record is handed to Kestrun unchanged.
 *   psMobileInfo: in, room sizeof(MobileInfo) bytes */
STATION_EXPORT int32_t _Mob_WMobileEnablePciSapi(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WMobileDisablePciSapi(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSUCSetReq(int32_t instrSession, void* psMobileInfo,
                                       const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSUCCheckAbort(int32_t instrSession, void* psMobileInfo,
                                           const char* pszCallerFile, int32_t iCallerLine);

/* SIM card. */
STATION_EXPORT int32_t _Mob_WSimulateChipCard(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WCheckChipCardSwitch(int32_t instrSession, int32_t* piChipCardSwitchState,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetChipCardState(int32_t instrSession, int32_t* peChipCardState,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* Service-security handshake. The security strings are never written to a trace line.
   _Mob_WSendOpenSecurityStringwithDelayValue returns 0 whenever Kestrun was called and
   hands its delay value back through pDelay.
 *   bSecurityString, bSecurityBuffer: in, room 16 bytes
 *   pbBootEnablePIN: out
 *   pIMEI: in, room 15 bytes; 15 ASCII digits */
STATION_EXPORT int32_t _Mob_WTestVUDSecurityMode(int32_t instrSession, int32_t* eMode,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSendOpenSecurityString(int32_t instrSession,
                                                    const uint8_t* bSecurityString,
                                                    const char* pszCallerFile,
                                                    int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSendCloseSecurityString(int32_t instrSession,
                                                     const uint8_t* bSecurityString,
                                                     const char* pszCallerFile,
                                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSendTriggerAndWaitForAck(int32_t instrSession, const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRequestBootPINSetting(int32_t instrSession, int32_t* pResult,
                                                   uint8_t* pbBootEnablePIN,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WFreezeSecurityData(int32_t instrSession, uint8_t* pIMEI,
                                                int32_t* pFreezeResult, const char* pszCallerFile,
                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSendOpenSecurityStringwithDelayValue(int32_t instrSession,
                                                                  const uint8_t* bSecurityBuffer,
                                                                  int32_t* pDelay,
                                                                  const char* pszCallerFile,
                                                                  int32_t iCallerLine);

/* Room of the two exit-code buffers: the code, and the text that Kestrun writes with its
   terminating zero (at most 3 characters). The level-3 trace dumps the 4 bytes of each. */
#define MOB_EXIT_CODE_SIZE 4
#define MOB_EXIT_TEXT_SIZE 4
/* Bytes of the B96 exit-block record and of one entry of the exit list. */
#define MOB_EXIT_BLOCK_SIZE 8
#define MOB_EXIT_LIST_ENTRY_SIZE 8

/* Exit codes and exit lists. pucCode holds at least MOB_EXIT_CODE_SIZE bytes, pucString at
   least MOB_EXIT_TEXT_SIZE; the B96 records are in Kestrun's layout.
 *   pucCode: out, room MOB_EXIT_CODE_SIZE bytes
 *   pucString: out, room MOB_EXIT_TEXT_SIZE bytes
 *   pExitBlockInfo: out, room MOB_EXIT_BLOCK_SIZE bytes
 *   pExitListInfo: out, room wMaxAmount * MOB_EXIT_LIST_ENTRY_SIZE bytes
 *   wAmountRead: out */
STATION_EXPORT int32_t _Mob_WGetExitCode(int32_t instrSession, uint8_t* pucCode, uint8_t* pucString,
                                         const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetExitCode_B96ff(int32_t instrSession, void* pExitBlockInfo,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetExitList_B96ff(int32_t instrSession, void* pExitListInfo,
                                               uint16_t wMaxAmount, uint16_t* wAmountRead,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDeleteExitCode(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDeleteExitCode_B96ff(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WDeleteExitList_B96ff(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine);

/* Boot-core status with the signature file that the caller names. Returns 0 whenever
   Kestrun was called; the outcome is in *pState. A null pState: MOB_ERR_LIBRARY, nothing
   traced.
 *   file: in, text; the signature file's name */
STATION_EXPORT int32_t _Mob_CheckBootcoreStatus(int32_t instrSession, const char* file,
                                                BootcoreState* pState, const char* pszCallerFile,
                                                int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
