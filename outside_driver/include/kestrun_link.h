#ifndef KESTRUN_LINK_H
#define KESTRUN_LINK_H

/* Kestrun: serial link, library information and error queries. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Longest text that a Kestrun text function writes, terminating zero included. */
#define KESTRUN_TEXT_SIZE 84

/* Link. WComOpen takes the COM port counted from 0 and returns the new link handle, or -1
   when the port cannot be opened. */
STATION_EXPORT int32_t WConfigLibrary(int32_t zelmType);
STATION_EXPORT int32_t WComOpen(int32_t comPort, uint32_t baudrate);
STATION_EXPORT int32_t WComClose(int32_t handle);
STATION_EXPORT int32_t WComSetTimeOut(int32_t handle, uint32_t timeOutMs);
STATION_EXPORT int32_t WComConfigure(int32_t handle, uint32_t baudrate);
STATION_EXPORT int32_t WGetComConfiguration(int32_t handle, uint32_t* baudrate);
STATION_EXPORT int32_t WComParity(int32_t handle, uint32_t parity);
/* Nonzero exactly when the phone answers. */
STATION_EXPORT int32_t WPingMobile(int32_t handle);
STATION_EXPORT int32_t WPingMobileFast(int32_t handle);
/* Switches the phone and the PC side from currentBaudrate to newBaudrate. */
STATION_EXPORT int32_t WMobileComConfigure(int32_t handle, uint32_t currentBaudrate,
                                           uint32_t newBaudrate);
/* Nonzero when the last two of the length bytes hold the CRC-16 (CCITT, high byte first)
   of the bytes before them. */
STATION_EXPORT int32_t WTestCRC(uint32_t length, const uint8_t* buffer);
/* The library's preferred baud rate and, in rateIndex[0], its index in the rate table. */
STATION_EXPORT int32_t WGetBaudRate(uint8_t* rateIndex, uint32_t* baudrate);

/* Library texts, each at most KESTRUN_TEXT_SIZE characters with the terminating zero. */
STATION_EXPORT int32_t WLibraryVersion(char* text);
STATION_EXPORT int32_t WLibraryCopyright(char* text);
STATION_EXPORT int32_t WLibraryCompileDate(char* text);
STATION_EXPORT int32_t WLibraryCompileTime(char* text);

/* Last error: its code (0 when none), and for a code its text and the name of the
   function that raised it (each at most KESTRUN_TEXT_SIZE characters). */
STATION_EXPORT uint32_t WComGetLastError(void);
STATION_EXPORT int32_t WComGetErrorString(uint32_t code, char* text);
STATION_EXPORT int32_t WComGetErrorFunction(uint32_t code, char* text);

/* Last storage error number and the text of a storage error number (never null). */
STATION_EXPORT int32_t GiveLastEeError(void);
STATION_EXPORT const char* GiveEeErrorStringToErrorNum(int32_t number);

STATION_EXTERN_C_END

#endif
