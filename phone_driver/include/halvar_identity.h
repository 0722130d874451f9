#ifndef HALVAR_IDENTITY_H
#define HALVAR_IDENTITY_H

/* Halvar: hardware identification and information, mobile information and software
   versions, IMEI, IMSI, serial numbers and SIM card id. Each operation forwards to the
   Kestrun function of its name without the prefix _Mob_. Results: 0, MOB_ERR_LIBRARY (also
   for a null pointer argument), or the session lookup's status; outputs count only with 0.
   Text buffers hold a terminated text on entry (an empty one will do) and room for 84
   characters.
 *   pPciResult, szVersion, szLabel, szImei, szSerialNumber, szImsi, szSimCardId: in/out, text, room 84 chars */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The mobile-information record, 36 bytes: the software version byte (its two hexadecimal
   digits read as a decimal version), the language group and the product name. */
typedef struct MobileInfo {
    uint8_t bMobileSWVersion;
    char szLanguageGroup[16];
    char szProductName[19];
} MobileInfo;

/* The flash identifiers; trace lines show the first. */
typedef struct FlashIds {
    uint16_t wManufacturerId;
    uint16_t wDeviceId;
    uint16_t wExtendedId1;
    uint16_t wExtendedId2;
} FlashIds;

/* Hardware. *peHwProject: EHwProject; eHwInfoType: EHwInfoType; eHwDataType: EHwDataType,
   pHWIResult with room for 255 bytes; ePciInfoType: EPciInfoType.
 *   pbLength: out
 *   pHWIResult: out, room 255 bytes */
STATION_EXPORT int32_t _Mob_WGetHardwareIdentification(int32_t instrSession, int32_t* peHwProject,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetHardwareInfo(int32_t instrSession, int32_t eHwInfoType,
                                             uint8_t* pHWIResult, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetHardwareData(int32_t instrSession, int32_t eHwDataType,
                                             uint8_t* pbLength, uint8_t* pHWIResult,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetPciVersion(int32_t instrSession, int32_t ePciInfoType,
                                           char* pPciResult, const char* pszCallerFile,
                                           int32_t iCallerLine);

/* Mobile information and software versions. *peZelmVersion: EZelmVersion. */
STATION_EXPORT int32_t _Mob_WGetMobileInformation(int32_t instrSession, MobileInfo* psMobileInfo,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetH73NMobileInformation(int32_t instrSession, MobileInfo* psMobileInfo,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadSWVersion(int32_t instrSession, char* szVersion,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadH73NSWVersion(int32_t instrSession, char* szVersion,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetZelmVersion(int32_t instrSession, int32_t* peZelmVersion,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadIntSWVersionLabel(int32_t instrSession, char* szLabel,
                                                   const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadFlashIDs(int32_t instrSession, FlashIds* pFlashIds,
                                          const char* pszCallerFile, int32_t iCallerLine);

/* Numbers. bCustomerIMEI: 15 bytes; bCustomerIMEIMode: bCustomerIMEIMode, passed in and
   answered; pucCode: 4 bytes.
 *   bCustomerIMEI: out, room 15 bytes
 *   bCustomerIMEIMode: in/out; one byte
 *   pucCode: out, room 4 bytes */
STATION_EXPORT int32_t _Mob_WReadIMEI(int32_t instrSession, char* szImei, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadSerialNumber(int32_t instrSession, char* szSerialNumber,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadCustomerIMEI(int32_t instrSession, uint8_t* bCustomerIMEI,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetCustomerIMEIMode(int32_t instrSession, uint8_t* bCustomerIMEIMode,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetCustomerIMEIMode(int32_t instrSession, uint8_t* bCustomerIMEIMode,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadIMSI(int32_t instrSession, char* szImsi, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadSimCardId(int32_t instrSession, char* szSimCardId,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetFlashSerialNumber(int32_t instrSession, uint32_t* pulCode,
                                                  uint8_t* pucCode, const char* pszCallerFile,
                                                  int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
