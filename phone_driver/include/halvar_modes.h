#ifndef HALVAR_MODES_H
#define HALVAR_MODES_H

/* Halvar: the phone's service mode, power and mode switches, RCCP, test and manufacture
   modes. Each operation forwards to the Kestrun function of its name without the prefix
   _Mob_ (_Mob_WSetRCCPMode to WSetRccpMode). Results: 0, MOB_ERR_LIBRARY (also for a null
   pointer argument), or the session lookup's status. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Service mode. eBootflag: EBootDSP; *peMode: EServiceMode as the phone reports it. */
STATION_EXPORT int32_t _Mob_WInitServiceMode(int32_t instrSession, int32_t eBootflag,
                                             uint16_t wDelayTime, const char* pszCallerFile,
                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WRestartSMI(int32_t instrSession, int32_t eBootflag, uint16_t wDelayTime,
                                        const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WInitTdmaServiceMode(int32_t instrSession, int32_t eBootflag,
                                                 uint16_t wDelayTime, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WInitServiceModeFast(int32_t instrSession, int32_t eBootflag,
                                                 uint16_t wDelayTime, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WTestServiceMode(int32_t instrSession, int32_t* peMode,
                                             const char* pszCallerFile, int32_t iCallerLine);

/* Power and mode switches. eIgnition: EIgnition. */
STATION_EXPORT int32_t _Mob_WMobileOn(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WMobileOnTDMA(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WMobOn(int32_t instrSession, const char* pszCallerFile,
                                   int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WMobileOff(int32_t instrSession, const char* pszCallerFile,
                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WKillMobile(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WControlIgnition(int32_t instrSession, int32_t eIgnition,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSwitchSMI(int32_t instrSession, const char* pszCallerFile,
                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSwitchFromSMIToNormalMode(int32_t instrSession, const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSwitchFromSMIToGsmMode(int32_t instrSession, const char* pszCallerFile,
                                                    int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSwitchFromSMIToTdmaMode(int32_t instrSession, const char* pszCallerFile,
                                                     int32_t iCallerLine);

/* RCCP, test and manufacture modes. _Mob_WTestRCCPMode returns 0 when the phone is in RCCP
   mode. */
STATION_EXPORT int32_t _Mob_WTestRCCPMode(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetRCCPMode(int32_t instrSession, const char* pszCallerFile,
                                         int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WEnableTestMode(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetManufactureMode(int32_t instrSession, int32_t bMode,
                                                const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
