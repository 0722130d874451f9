#ifndef KESTRUN_IDENTITY_H
#define KESTRUN_IDENTITY_H

/* Kestrun: what the phone reports about its hardware, software and numbers. Each function
   returns nonzero for success and 0 for failure; it fails when the phone does not answer.
   Texts are at most KESTRUN_TEXT_SIZE characters with the terminating zero. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The mobile-information record, 36 bytes. */
typedef struct {
    uint8_t bMobileSWVersion;
    char szLanguageGroup[16];
    char szProductName[19];
} KestrunMobileInfo;

/* The flash identifiers: manufacturer id, device id and two extended device ids. */
typedef struct {
    uint16_t wManufacturerId;
    uint16_t wDeviceId;
    uint16_t wExtendedId1;
    uint16_t wExtendedId2;
} KestrunFlashIds;

/* Hardware identification (EHwProject), hardware information of a kind (EHwInfoType 1 to
   6), hardware data of a kind (EHwDataType 1: up to 255 bytes and their count) and PCI
   version texts (EPciInfoType 1 to 5). */
STATION_EXPORT int32_t WGetHardwareIdentification(int32_t handle, int32_t* hwProject);
STATION_EXPORT int32_t WGetHardwareInfo(int32_t handle, int32_t kind, uint8_t* result);
STATION_EXPORT int32_t WGetHardwareData(int32_t handle, int32_t kind, uint8_t* length,
                                        uint8_t* data);
STATION_EXPORT int32_t WGetPciVersion(int32_t handle, int32_t kind, char* text);

/* Mobile information, software versions and flash identifiers. */
STATION_EXPORT int32_t WGetMobileInformation(int32_t handle, KestrunMobileInfo* info);
STATION_EXPORT int32_t WGetH73NMobileInformation(int32_t handle, KestrunMobileInfo* info);
STATION_EXPORT int32_t WReadSWVersion(int32_t handle, char* version);
STATION_EXPORT int32_t WReadH73NSWVersion(int32_t handle, char* version);
STATION_EXPORT int32_t WGetZelmVersion(int32_t handle, int32_t* zelmVersion);
STATION_EXPORT int32_t WReadIntSWVersionLabel(int32_t handle, char* label);
STATION_EXPORT int32_t WReadFlashIDs(int32_t handle, KestrunFlashIds* flashIds);

/* IMEI, serial number, customer IMEI (15 digit values 0 to 9), customer IMEI mode
   (bCustomerIMEIMode 0 to 6; the set call writes back 0 when the mode was taken and 2 when
   it is not a mode), IMSI, SIM card id and the flash serial number (number and 4 bytes). */
STATION_EXPORT int32_t WReadIMEI(int32_t handle, char* imei);
STATION_EXPORT int32_t WReadSerialNumber(int32_t handle, char* serialNumber);
STATION_EXPORT int32_t WReadCustomerIMEI(int32_t handle, uint8_t* customerImei);
STATION_EXPORT int32_t WSetCustomerIMEIMode(int32_t handle, uint8_t* mode);
STATION_EXPORT int32_t WGetCustomerIMEIMode(int32_t handle, uint8_t* mode);
STATION_EXPORT int32_t WReadIMSI(int32_t handle, char* imsi);
STATION_EXPORT int32_t WReadSimCardId(int32_t handle, char* simCardId);
STATION_EXPORT int32_t WGetFlashSerialNumber(int32_t handle, uint32_t* code, uint8_t* codeBytes);

STATION_EXTERN_C_END

#endif
