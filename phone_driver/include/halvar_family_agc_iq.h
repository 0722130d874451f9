#ifndef HALVAR_FAMILY_AGC_IQ_H
#define HALVAR_FAMILY_AGC_IQ_H

/* Halvar: phone-family operations of receiver calibration: AGC records written to flash, IQ
   offsets and amplitudes in ZINLET. Each reads the current mobile type (_Mob_ZavGetMobileType)
   and calls the operation of halvar_rx_calibration.h that serves that type, with the same
   session and arguments unless its comment says otherwise. Results: the called operation's
   status; MOB_ERR_LIBRARY when no mobile type is set or the operation does not serve the type
   (nothing is called then and no record or output is read or written). The called
   operation's preconditions bind the caller (a session other than 0, records not null); after
   a failed read the outputs hold what the called operation left. */

#include <stdint.h>
#include "halvar_rx_calibration.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* AGC records of the Y96 family in the triple-band layout (MOB_AGC_TRIPLE_BAND_SIZE bytes;
   nothing past it is read). The plain writer: B96KvHit for B96KVOREN_HIT, B96KVOREN_YBX and
   B96_WEXOLA_HIT, B96Zv for the B96 Zvelda models, DR84Jv for DR84, the generic triple-band
   writer for the Dzuvet models and B96_WEXOLA_YBX. The selector variant: bModelWriter 1 takes
   the same model writers for B96KVOREN_HIT, B96_WEXOLA_HIT, the B96 Zvelda models and DR84;
   any other value, and the Dzuvet models, B96KVOREN_YBX and B96_WEXOLA_YBX whatever the value,
   the generic writer.
 *   pAGCData: in, room MOB_AGC_TRIPLE_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteTripleBandAGCDataToFlash(int32_t instrSession,
                                                                 const AGCData* pAGCData,
                                                                 const char* pszCallerFile,
                                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_WriteTripleBandAGCDataToFlashEx(int32_t instrSession,
                                                                   const AGCData* pAGCData,
                                                                   uint8_t bModelWriter,
                                                                   const char* pszCallerFile,
                                                                   int32_t iCallerLine);

/* AGC records of B97KVOREN_HIT and the B97 Zvelda models in the B97 dual-band layout
   (MOB_AGC_B97_DUAL_BAND_SIZE bytes): bModelWriter 1 takes the B97 static writer, any other
   value the B97 dual-band writer.
 *   pAGCData: in, room MOB_AGC_B97_DUAL_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteQuadroBandAGCDataToFlash(int32_t instrSession,
                                                                 const AGCData* pAGCData,
                                                                 uint8_t bModelWriter,
                                                                 const char* pszCallerFile,
                                                                 int32_t iCallerLine);

/* AGC records of the Dzuvet models in the quad-band layout (MOB_AGC_QUAD_BAND_SIZE bytes):
   bModelWriter 1 takes the Block96 writer, any other value the quad-band writer.
 *   pAGCData: in, room MOB_AGC_QUAD_BAND_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteQuadroBandEnhancedAGCDataToFlash(int32_t instrSession,
                                                                         const AGCData* pAGCData,
                                                                         uint8_t bModelWriter,
                                                                         const char* pszCallerFile,
                                                                         int32_t iCallerLine);

/* IQ offsets and amplitudes of the Y73 family, a GSM and a PCN pair. The Q73 models keep
   both pairs; the H73N models keep a single pair: the write stores the PCN pair (the
   GSM pair is not used), the read fills the GSM pair and then copies it into the PCN pair,
   also after a failed read (an output that is null is skipped).
 *   pbIAmplitude, pbQAmplitude: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_ZavWriteIQOffsetAmplToZinlet(int32_t instrSession, int16_t sGSMIOffset,
                                                         int16_t sGSMQOffset, int16_t sPCNIOffset,
                                                         int16_t sPCNQOffset, uint8_t bIAmplitude,
                                                         uint8_t bQAmplitude,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadIQOffsetAmplFromZinlet(int32_t instrSession,
                                                          int16_t* psGSMIOffset,
                                                          int16_t* psGSMQOffset,
                                                          int16_t* psPCNIOffset,
                                                          int16_t* psPCNQOffset,
                                                          uint8_t* pbIAmplitude,
                                                          uint8_t* pbQAmplitude,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);

/* IQ offsets and amplitudes of the Y96 family, GSM, PCN and PCS pairs: the Y96 models. The
   write stores 0 as the PCS pair for the B96 Kvoren models.
 *   pbIAmplitude, pbQAmplitude: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteIQOffsetAmplToZinlet(int32_t instrSession,
                                                             int16_t sGSMIOffset,
                                                             int16_t sGSMQOffset,
                                                             int16_t sPCNIOffset,
                                                             int16_t sPCNQOffset,
                                                             int16_t sPCSIOffset,
                                                             int16_t sPCSQOffset,
                                                             uint8_t bIAmplitude,
                                                             uint8_t bQAmplitude,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_ReadIQOffsetAmplFromZinlet(int32_t instrSession,
                                                              int16_t* psGSMIOffset,
                                                              int16_t* psGSMQOffset,
                                                              int16_t* psPCNIOffset,
                                                              int16_t* psPCNQOffset,
                                                              int16_t* psPCSIOffset,
                                                              int16_t* psPCSQOffset,
                                                              uint8_t* pbIAmplitude,
                                                              uint8_t* pbQAmplitude,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
