#ifndef HALVAR_LINK_SETUP_H
#define HALVAR_LINK_SETUP_H

/* Halvar: the phone's CPU speed and protocol mode, AT commands, the outside driver's link
   debugging, its serial-port registry and its supported mobiles. Each operation forwards to
   the Kestrun function of its name without the prefix _Mob_ (SetCpuSpeed for
   _Mob_SetCpuSpeed). Results: 0, MOB_ERR_LIBRARY (also for a null pointer argument), or the
   session lookup's status. COM ports count from 0. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The outside driver's descriptor of the mobiles that it supports. The text belongs to the
   outside driver. */
typedef struct MobileTypeDescriptor {
    const char* pszMobiles;
    int32_t iCount;
} MobileTypeDescriptor;

/* CpuSpeed: enCSpeed. */
STATION_EXPORT int32_t _Mob_SetCpuSpeed(int32_t instrSession, int32_t CpuSpeed,
                                        const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetVUDMode(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetComVUDMode(int32_t instrSession, const char* pszCallerFile,
                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WInitAutoBauding(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine);
/* Hands an AT command to the outside driver; a size above 0 bounds the characters read.
 *   atCommand: in, text, reads at most size chars */
STATION_EXPORT int32_t _Mob_WExecATCommand(int32_t instrSession, const char* atCommand, int32_t size,
                                           int32_t echo, const char* pszCallerFile,
                                           int32_t iCallerLine);
/* The outside driver writes its link debugging under the last part of pszFileName, in a
   folder of its own. */
STATION_EXPORT int32_t _Mob_WComStartDebugging(int32_t instrSession, const char* pszFileName,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComSopDebugging(int32_t instrSession, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEnableDebugEvents(int32_t instrSession, int32_t bEnableEvents,
                                               const char* pszCallerFile, int32_t iCallerLine);

/* Serial-port registry of the outside driver, without a session. eCardType: eCardType.
 *   pComPort: out */
STATION_EXPORT int32_t _Mob_WComWriteRegistry(uint8_t ComPort, uint32_t Baudrate,
                                              const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComWriteRegistryEx(uint8_t ComPort, uint32_t Baudrate,
                                                int32_t eCardType, const char* pszCallerFile,
                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComReadRegistry(uint8_t* pComPort, uint32_t* pdwBaudrate,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComReadRegistryEx(uint8_t* pComPort, uint32_t* pdwBaudrate,
                                               int32_t* eCardType, const char* pszCallerFile,
                                               int32_t iCallerLine);
/* Copies the outside driver's descriptor into the caller's record; MOB_ERR_LIBRARY when the
   outside driver gives none (the record is then untouched). */
STATION_EXPORT int32_t _Mob_WGetSupportedMobiles(MobileTypeDescriptor* tMobileTypeDescriptor,
                                                 const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
