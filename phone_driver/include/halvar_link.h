#ifndef HALVAR_LINK_H
#define HALVAR_LINK_H

/* Halvar: serial link, outside-driver library information and error queries. COM ports
   count from 0. Each operation forwards to the Kestrun function of its name without the
   prefix _Mob_. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Link. Results: 0, MOB_ERR_LIBRARY, or the session lookup's status. */
STATION_EXPORT int32_t _Mob_WConfigLibrary(int32_t ZelmType, const char* pszCallerFile,
                                           int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComOpen(int32_t instrSession, uint32_t dwBaudrate,
                                     const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComClose(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComSetTimeOut(int32_t instrSession, uint32_t dwTimeOutConstant,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComConfigure(int32_t instrSession, uint32_t dwBaudrate,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WGetComConfiguration(int32_t instrSession, uint32_t* pdwBaudrate,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComParity(int32_t instrSession, uint8_t bParity,
                                       const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPingMobile(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPingMobileFast(int32_t instrSession, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WMobileComConfigure(int32_t instrSession, uint32_t dwCurrentBaudrate,
                                                uint32_t dwNewBaudrate,
                                                const char* pszCallerFile, int32_t iCallerLine);
/* Returns the value that WTestCRC returned (nonzero: the check passed).
 *   pbBuffer: in, room bLength bytes */
STATION_EXPORT int32_t _Mob_WTestCRC(uint8_t bLength, const uint8_t* pbBuffer,
                                     const char* pszCallerFile, int32_t iCallerLine);
/* The outside driver's preferred baud rate and its index in the driver's rate table.
 *   pbString: out; one byte, the index */
STATION_EXPORT int32_t _Mob_WGetBaudRate(uint8_t* pbString, uint32_t* pdwBaudrate,
                                         const char* pszCallerFile, int32_t iCallerLine);

/* Library texts into a caller's buffer of at least 84 characters; they return 0.
 *   string: out, text, room 84 chars */
STATION_EXPORT int32_t _Mob_WLibraryVersion(char* string, const char* pszCallerFile,
                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WLibraryCopyright(char* string, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WLibraryCompileDate(char* string, const char* pszCallerFile,
                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WLibraryCompileTime(char* string, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* Error queries, never traced: the last error code, and a code's text or failing function
   (at most 84 characters).
 *   string: out, text, room 84 chars */
STATION_EXPORT uint32_t _Mob_WComGetLastError(const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComGetErrorString(uint32_t dwError, char* string,
                                               const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WComGetErrorFunction(uint32_t dwError, char* string,
                                                 const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
