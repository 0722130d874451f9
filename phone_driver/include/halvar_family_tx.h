#ifndef HALVAR_FAMILY_TX_H
#define HALVAR_FAMILY_TX_H

/* Halvar: phone-family operations of transmit power calibration. Each reads the current mobile
   type (_Mob_ZavGetMobileType) and calls the transmit power operation of halvar_tx_power.h
   that serves that type, with the same session and arguments unless its comment says
   otherwise. Results: the called operation's status; MOB_ERR_LIBRARY when no mobile type is
   set or the operation does not serve the type (nothing is called then and no output is
   written); 0 without a call where a comment says so. Enumeration values are passed as
   int32_t and not checked here. The called operation's preconditions bind the caller
   (a session other than 0). */

#include <stdint.h>
#include "halvar_tx_power.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* TX PWM of the Y73 family: the Q73 models, H73N and T75 (the write passes each value less
   8, modulo 256, for H73N); every other set type has nothing to do and answers 0 (the read
   then sets both outputs to 0).
 *   pbGSMPWMValue, pbPCNPWMValue: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_ZavSetTXPWM(int32_t instrSession, uint8_t bPercent,
                                        const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavWriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                  uint8_t bPCNPWMValue, const char* pszCallerFile,
                                                  int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadTXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                   uint8_t* pbPCNPWMValue,
                                                   const char* pszCallerFile, int32_t iCallerLine);

/* TX PWM of the Y96 family; for the DR84 models the set and the read reach the precharge ramp
   value, and the Dzuvet models and B96_Z0 answer 0 without a call. The write passes 0 as the
   PCS value for the B96 Kvoren models. The read of VR84, VR82, GR73I_LUMEVA, MURVESSA and
   GR84_NOSVIRA fills only the GSM and PCN values. */
STATION_EXPORT int32_t _Mob_ZavY96_SetTXPWM(int32_t instrSession, uint8_t bPercent,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_WriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                      uint8_t bPCNPWMValue, uint8_t bPCSPWMValue,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
/* The Y96 read; bPCSPWMValue is an output here.
 *   pbGSMPWMValue, pbPCNPWMValue, bPCSPWMValue: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_ReadTXPWMFromZinlet(int32_t instrSession,
                                                       uint8_t* pbGSMPWMValue,
                                                       uint8_t* pbPCNPWMValue,
                                                       uint8_t* bPCSPWMValue,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
