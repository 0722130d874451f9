#ifndef KESTRUN_MODES_H
#define KESTRUN_MODES_H

/* Kestrun: power and operating modes of the phone, its CPU speed and protocol mode, the
   link debugging, and the serial-port registry. Each function returns nonzero for success
   and 0 for failure unless said otherwise. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The descriptor of the mobiles that this library supports: a text naming them, separated
   by blanks, and their number. The library owns it. */
typedef struct {
    const char* pszMobiles;
    int32_t iCount;
} KestrunMobileTypeDescriptor;

/* CPU speed (enCSpeed 1 to 3) and protocol mode. */
STATION_EXPORT int32_t SetCpuSpeed(int32_t handle, int32_t cpuSpeed);
STATION_EXPORT int32_t WSetVUDMode(int32_t handle);
STATION_EXPORT int32_t WSetComVUDMode(int32_t handle);
/* Makes the phone take over the link's speed. */
STATION_EXPORT int32_t WInitAutoBauding(int32_t handle);
/* Sends an AT command (a text beginning "AT"); size > 0 limits the characters read. */
STATION_EXPORT int32_t WExecATCommand(int32_t handle, const char* atCommand, int32_t size,
                                      int32_t echo);

/* Link debugging: the file name's last part names a file in the library's own debugging
   folder; a name that leaves no file name ("", ".", "..", a trailing separator) is refused. */
STATION_EXPORT int32_t WComStartDebugging(int32_t handle, const char* fileName);
STATION_EXPORT int32_t WComSopDebugging(int32_t handle);
STATION_EXPORT int32_t WEnableDebugEvents(int32_t handle, int32_t enableEvents);

/* Serial-port registry: COM port counted from 0, baud rate and card type (eCardType). */
STATION_EXPORT int32_t WComWriteRegistry(uint32_t comPort, uint32_t baudrate);
STATION_EXPORT int32_t WComWriteRegistryEx(uint32_t comPort, uint32_t baudrate, int32_t cardType);
STATION_EXPORT int32_t WComReadRegistry(uint8_t* comPort, uint32_t* baudrate);
STATION_EXPORT int32_t WComReadRegistryEx(uint8_t* comPort, uint32_t* baudrate, int32_t* cardType);
/* Never null. */
STATION_EXPORT const KestrunMobileTypeDescriptor* WGetSupportedMobiles(void);

/* Service mode. bootFlag: EBootDSP (0 boot the DSP, 1 do not). A switched-off phone is
   started in service mode; a phone in normal mode must be switched off first. */
STATION_EXPORT int32_t WInitServiceMode(int32_t handle, int32_t bootFlag, uint32_t delayTime);
STATION_EXPORT int32_t WRestartSMI(int32_t handle, int32_t bootFlag, uint32_t delayTime);
STATION_EXPORT int32_t WInitTdmaServiceMode(int32_t handle, int32_t bootFlag, uint32_t delayTime);
STATION_EXPORT int32_t WInitServiceModeFast(int32_t handle, int32_t bootFlag, uint32_t delayTime);
/* Writes EServiceMode: 0 service mode, 1 normal mode. Fails when the phone does not answer. */
STATION_EXPORT int32_t WTestServiceMode(int32_t handle, int32_t* mode);

/* Power and mode switches. A phone switched on boots in normal mode and answers after its
   boot time; a phone switched off stops answering at once. */
STATION_EXPORT int32_t WMobileOn(int32_t handle);
STATION_EXPORT int32_t WMobileOnTDMA(int32_t handle);
STATION_EXPORT int32_t WMobOn(int32_t handle);
STATION_EXPORT int32_t WMobileOff(int32_t handle);
STATION_EXPORT int32_t WKillMobile(int32_t handle);
/* ignition: EIgnition (0 high switches a switched-off phone on, 1 low). */
STATION_EXPORT int32_t WControlIgnition(int32_t handle, int32_t ignition);
STATION_EXPORT int32_t WSwitchSMI(int32_t handle);
STATION_EXPORT int32_t WSwitchFromSMIToNormalMode(int32_t handle);
STATION_EXPORT int32_t WSwitchFromSMIToGsmMode(int32_t handle);
STATION_EXPORT int32_t WSwitchFromSMIToTdmaMode(int32_t handle);

/* RCCP, test and manufacture modes. WTestRCCPMode succeeds when the phone is in RCCP mode.
   Manufacture mode: 1 enters it, 0 leaves it (from the service mode). */
STATION_EXPORT int32_t WTestRCCPMode(int32_t handle);
STATION_EXPORT int32_t WSetRccpMode(int32_t handle);
STATION_EXPORT int32_t WEnableTestMode(int32_t handle);
STATION_EXPORT int32_t WSetManufactureMode(int32_t handle, int32_t mode);

STATION_EXTERN_C_END

#endif
