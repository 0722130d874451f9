#ifndef HALVAR_DSP_H
#define HALVAR_DSP_H

/* Halvar: the phone's DSP and co-processor: co-processor test, DSP initialisation, boot
   and firmware version, factory mode, and the DSP program image that Kestrun holds.

   Each session-bound operation takes the session first and the caller's file and line
   last, forwards to the Kestrun function of its name without the prefix _Mob_ and returns
   0, MOB_ERR_LIBRARY (link closed, a null pointer the call needs, or a false answer), or
   the session lookup's status. Enumeration arguments (EDSPMode, EIQState, EWhichDSPProg;
   mob_enum.h) pass unchanged. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Versions of DSP1 and DSP2, the co-processor's type (EDSP1Version, EDSP2Version,
   ECoProType) and its version. Session 0 or a null pointer is refused with MOB_ERR_LIBRARY
   before the lookup.
 *   pbCoProVer: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_WTestCoPro(int32_t instrSession, int32_t* peDsp1Version,
                                       int32_t* peDsp2Version, int32_t* peCoproType,
                                       uint8_t* pbCoProVer, const char* pszCallerFile,
                                       int32_t iCallerLine);

/* Session 0 is refused with MOB_ERR_LIBRARY before the lookup. */
STATION_EXPORT int32_t _Mob_WInitDSP(int32_t instrSession, int32_t eDSPMode, int32_t eIQSwitch,
                                     uint16_t wTrainingSequence, uint8_t bDummyBits,
                                     uint8_t bIAmplitude, uint8_t bQAmplitude, int16_t sIOffset,
                                     int16_t sQOffset, const char* pszCallerFile,
                                     int32_t iCallerLine);

/* Boots the DSP with the wProgLen bytes at dWProgPtr (from _Mob_GetDSPProg).
 *   dWProgPtr: in, room wProgLen bytes
 */
STATION_EXPORT int32_t _Mob_WBootDSP(int32_t instrSession, uint16_t wProgLen,
                                     const uint8_t* dWProgPtr, const char* pszCallerFile,
                                     int32_t iCallerLine);

/* The address and length of Kestrun's DSP program image: only eWhichDSPProg 0 (DSP_VP0)
   exists; any other value, or a null pointer, gives MOB_ERR_LIBRARY and writes nothing.
   No session, no call of Kestrun; traced at the level in force. The image stays Kestrun's. */
STATION_EXPORT int32_t _Mob_GetDSPProg(int32_t eWhichDSPProg, uint16_t* pwProgLen,
                                       const uint8_t** pucWProgPtr, const char* pszCallerFile,
                                       int32_t iCallerLine);

/* The DSP firmware version (FirmWareVersion). */
STATION_EXPORT int32_t _Mob_WReadDSPFirmwareVersion(int32_t instrSession,
                                                    uint16_t* pFirmWareVersion,
                                                    const char* pszCallerFile,
                                                    int32_t iCallerLine);

STATION_EXPORT int32_t _Mob_WSetDSPFactoryMode(int32_t instrSession, int16_t Mode,
                                               const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
