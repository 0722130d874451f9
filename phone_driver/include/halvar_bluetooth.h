#ifndef HALVAR_BLUETOOTH_H
#define HALVAR_BLUETOOTH_H

/* Halvar: the phone's Bluetooth module: commands, the Bluetooth data block and device
   address in ZINLET, data and HCI commands for the module, the BD data address, the power
   line and the radio tests.

   Each operation takes the session first and the caller's file and line last, forwards to
   the Kestrun function of its name without the prefix _Mob_ and returns 0, MOB_ERR_LIBRARY
   (link closed, a null pointer the call needs, or a false answer), or the session lookup's
   status. No value is range-checked. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Size of the Bluetooth data block in ZINLET and of a device address. */
#define HALVAR_BT_DATA_SIZE 60
#define HALVAR_BT_ADDRESS_SIZE 6

/* Commands that carry only the session. */
STATION_EXPORT int32_t _Mob_WInitDevice(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WAcceptConnection(int32_t instrSession, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetBtToLowPowerMode(int32_t instrSession, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSendDefaultBDData(int32_t instrSession, const char* pszCallerFile,
                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WActivateBluetoothMapper(int32_t instrSession,
                                                     const char* pszCallerFile,
                                                     int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadDataFromBtDevice(int32_t instrSession, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteMobileInternalDataToBtDevice(int32_t instrSession,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WCopyBtDataFromBtDeviceToZinlet(int32_t instrSession,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WCopyBtDataFromZinletToBtDevice(int32_t instrSession,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);

/* The Bluetooth data block to and from ZINLET. _Mob_WWriteBtDataToZinlet refuses session 0
   and a null pData with MOB_ERR_LIBRARY before the lookup.
 *   pData: in, room HALVAR_BT_DATA_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteBtDataToZinlet(int32_t instrSession, const uint8_t* pData,
                                                 const char* pszCallerFile, int32_t iCallerLine);
/*
 *   pData: out, room HALVAR_BT_DATA_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WReadBtDataFromZinlet(int32_t instrSession, uint8_t* pData,
                                                  const char* pszCallerFile, int32_t iCallerLine);

/* Data for the module: the simulated phone takes the one byte at pbData.
 *   pbData: in, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteDataToBtDevice(int32_t instrSession, const uint8_t* pbData,
                                                 const char* pszCallerFile, int32_t iCallerLine);

/* The device address into ZINLET, in the caller's byte order.
 *   pbBtAddress: in, room HALVAR_BT_ADDRESS_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WWriteBtAddressToZinlet(int32_t instrSession,
                                                    const uint8_t* pbBtAddress,
                                                    const char* pszCallerFile,
                                                    int32_t iCallerLine);

/* The address of the BD data. */
STATION_EXPORT int32_t _Mob_WGetBdDataAddress(int32_t instrSession, uint32_t* ulBdDataAddress,
                                              const char* pszCallerFile, int32_t iCallerLine);

/* A raw HCI command of bCountOfData bytes (0 to 255).
 *   bpDataToBeSend: in, room bCountOfData bytes; may be null when bCountOfData is 0
 *   bCountOfData: in, count of bpDataToBeSend
 */
STATION_EXPORT int32_t _Mob_WSendHCICommand(int32_t instrSession, const uint8_t* bpDataToBeSend,
                                            uint8_t bCountOfData, const char* pszCallerFile,
                                            int32_t iCallerLine);

/* Power line and radio tests. */
STATION_EXPORT int32_t _Mob_WSetBtPowerLine(int32_t instrSession, int32_t bPowerLine,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTrimSingleChannel(int32_t instrSession, uint8_t Channel,
                                               uint8_t Value, const char* pszCallerFile,
                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteScanEnable(int32_t instrSession, uint8_t bPageMode,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WContinuousWave(int32_t instrSession, uint8_t bChannel,
                                            const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
