#ifndef KESTRUN_DEVICES_H
#define KESTRUN_DEVICES_H

/* Kestrun: hardware properties, power management, information reads, network and calls,
   PCI SAPI and SUC requests, SIM card, the service-security handshake, exit codes and the
   boot-core check. Every function takes the link handle first and returns nonzero for
   success unless its comment says otherwise. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Sizes of the caller buffers that these functions read or fill. */
#define KESTRUN_HW_DATA_SIZE          16 /* hardware property data */
#define KESTRUN_DALLAS_CODE_SIZE       8 /* Dallas serial-number code */
#define KESTRUN_FIRMWARE_DATA_SIZE    12 /* firmware data */
#define KESTRUN_SECURITY_STRING_SIZE  16 /* open or close security string */
#define KESTRUN_IMEI_SIZE             15 /* IMEI of the freeze request: 15 ASCII digits */
#define KESTRUN_EXIT_CODE_SIZE         4 /* exit code bytes */
#define KESTRUN_EXIT_TEXT_SIZE         4 /* exit text, terminating zero included */

/* Error codes of this area, as WComGetLastError reports them. */
#define KESTRUN_ERR_NO_NETWORK      0x110u /* the phone is not checked in */
#define KESTRUN_ERR_ACCESS_DENIED   0x111u /* the security string was refused */
#define KESTRUN_ERR_NOT_AVAILABLE   0x112u /* the phone holds no such data */

/* Exit-block record of the B96 and later phones. */
typedef struct {
    uint16_t exitCode;   /* code of the last exit */
    uint16_t exitCount;  /* exits recorded since the last delete */
    uint32_t lastExitTime;
} KestrunExitBlockInfo;

/* One entry of the exit list of the B96 and later phones. */
typedef struct {
    uint16_t exitCode;
    uint16_t reason;
    uint32_t time;
} KestrunExitListEntry;

/* Result of the boot-core check: status, error, update core and signature, each an
   enumeration value of the phone driver's boot-core record. */
typedef struct {
    int32_t status;
    int32_t error;
    int32_t uc;
    int32_t signature;
} KestrunBootcoreState;

/* Hardware properties and power. type: one byte; hw_data: KESTRUN_HW_DATA_SIZE bytes. */
STATION_EXPORT int32_t WGet_HW_Properties(int32_t handle, uint8_t* type, char* hw_data);
STATION_EXPORT int32_t WSet_HW_Properties(int32_t handle, uint8_t* type, char* hw_data);
STATION_EXPORT int32_t WReadPowerAsicProject(int32_t handle, uint8_t* pPowerAsicProject);
STATION_EXPORT int32_t WSetPowerManagement(int32_t handle, int32_t ePowerDownMode,
                                           uint16_t wTime);

/* Information reads. WGetIEList writes at most usIEListSize items and sets *pusIENumber to
   the number of IEs the phone holds. WGetMMCVersionFileViaObex writes at most
   ulSizeOfBuffer bytes and sets *pulytesRead to the size of the whole file. Times are in
   minutes. */
STATION_EXPORT int32_t WGetIEList(int32_t handle, uint16_t usIEListSize, uint16_t* pusIENumber,
                                  uint16_t* pIEItems);
STATION_EXPORT int32_t WGetSingleIE(int32_t handle, uint16_t* pIEItems);
STATION_EXPORT int32_t WGetMMCVersionFileViaObex(int32_t handle, uint8_t* pabMemory,
                                                 uint32_t* pulytesRead,
                                                 uint32_t ulSizeOfBuffer);
STATION_EXPORT int32_t WGetDallasSerialNumber(int32_t handle, uint8_t* ucCode);
STATION_EXPORT int32_t WReadFirmware(int32_t handle, uint8_t* pbFirmwareData);
STATION_EXPORT int32_t WReadOperateAndTalkTime(int32_t handle, int32_t* pOperTime,
                                               int32_t* pTalkTime);

/* Network and calls. The time-out is in seconds. */
STATION_EXPORT int32_t WGetNetworkState(int32_t handle, int32_t* peNetworkState);
STATION_EXPORT int32_t WGetNormalModeRXLevel(int32_t handle, uint16_t* pmeasurement);
STATION_EXPORT int32_t WStartCall(int32_t handle, const char* szNummer);
STATION_EXPORT int32_t WStartCall_Dask(int32_t handle, const char* szNummer);
STATION_EXPORT int32_t WCallToTester(int32_t handle, uint16_t Timeout);

/* PCI SAPI and SUC requests. The SUC record is neither read nor written. */
STATION_EXPORT int32_t WMobileEnablePciSapi(int32_t handle);
STATION_EXPORT int32_t WMobileDisablePciSapi(int32_t handle);
STATION_EXPORT int32_t WSUCSetReq(int32_t handle, void* psMobileInfo);
STATION_EXPORT int32_t WSUCCheckAbort(int32_t handle, void* psMobileInfo);

/* SIM card. */
STATION_EXPORT int32_t WSimulateChipCard(int32_t handle);
STATION_EXPORT int32_t WCheckChipCardSwitch(int32_t handle, int32_t* piChipCardSwitchState);
STATION_EXPORT int32_t WGetChipCardState(int32_t handle, int32_t* peChipCardState);

/* Service-security handshake. Security strings are KESTRUN_SECURITY_STRING_SIZE bytes.
   WRequestBootPINSetting reads the flag; WFreezeSecurityData reads KESTRUN_IMEI_SIZE
   bytes of IMEI. WSendOpenSecurityStringwithDelayValue returns the delay value instead of
   a success flag: above 0 the seconds to wait before access is evaluable, 0 not supported,
   -1 an error while sending or receiving, below -1 an error the phone reports. */
STATION_EXPORT int32_t WTestVUDSecurityMode(int32_t handle, int32_t* eMode);
STATION_EXPORT int32_t WSendOpenSecurityString(int32_t handle, const uint8_t* bSecurityString);
STATION_EXPORT int32_t WSendCloseSecurityString(int32_t handle, const uint8_t* bSecurityString);
STATION_EXPORT int32_t WSendTriggerAndWaitForAck(int32_t handle);
STATION_EXPORT int32_t WRequestBootPINSetting(int32_t handle, int32_t* pResult,
                                              uint8_t* pbBootEnablePIN);
STATION_EXPORT int32_t WFreezeSecurityData(int32_t handle, uint8_t* pIMEI,
                                           int32_t* pFreezeResult);
STATION_EXPORT int32_t WSendOpenSecurityStringwithDelayValue(int32_t handle,
                                                             const uint8_t* bSecurityBuffer);

/* Exit codes and lists. pucCode: KESTRUN_EXIT_CODE_SIZE bytes; pucString:
   KESTRUN_EXIT_TEXT_SIZE bytes, a text of at most 3 characters and its terminating zero. WGetExitList_B96ff writes at most wMaxAmount
   entries and sets *wAmountRead to the number written. */
STATION_EXPORT int32_t WGetExitCode(int32_t handle, uint8_t* pucCode, uint8_t* pucString);
STATION_EXPORT int32_t WGetExitCode_B96ff(int32_t handle, KestrunExitBlockInfo* pExitBlockInfo);
STATION_EXPORT int32_t WGetExitList_B96ff(int32_t handle, KestrunExitListEntry* pExitListInfo,
                                          uint16_t wMaxAmount, uint16_t* wAmountRead);
STATION_EXPORT int32_t WDeleteExitCode(int32_t handle);
STATION_EXPORT int32_t WDeleteExitCode_B96ff(int32_t handle);
STATION_EXPORT int32_t WDeleteExitList_B96ff(int32_t handle);

/* Boot-core check with the signature file that the caller names; the file is only read.
   A signature file begins with "OXA1" and holds at least 36 bytes. The outcome is in
   *pState; the result is nonzero when the check ran to its end. */
STATION_EXPORT int32_t CheckBootcoreStatus(int32_t handle, const char* file,
                                           KestrunBootcoreState* pState);

STATION_EXTERN_C_END

#endif
