#ifndef HALVAR_FAMILY_RAMP_STORE_H
#define HALVAR_FAMILY_RAMP_STORE_H

/* Halvar: phone-family operations that store and fetch the tables behind a phone's transmit
   power ramp (index ramps, key values, word ramps). Each reads the current mobile type
   (_Mob_ZavGetMobileType) and calls the ZINLET operation of halvar_tx_power.h that serves that
   type, with the same session and arguments unless its comment says otherwise; the buffers
   reach that operation untouched. Results: the called operation's status; MOB_ERR_LIBRARY when
   no mobile type is set or the operation does not serve the type (nothing is called then and
   no buffer is read or written). Enumeration values are passed as int32_t and not checked
   here. The called operation's preconditions bind the caller (a session other than 0,
   buffers not null); after a failed read the buffer holds what the called operation left. */

#include <stdint.h>
#include "halvar_tx_power.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Index ramps of the Y84 family: the F84 models keep 64 entries (F84), the Gvestra models
   keep 32 (F84 Gves); a buffer of 64 entries serves every type.
 *   pbIndexRamp: in, room 64 bytes
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_ZavWriteY84IndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                         uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                         const uint8_t* pbIndexRamp,
                                                         const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadY84IndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                          uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                          uint8_t* pbRamp, const char* pszCallerFile,
                                                          int32_t iCallerLine);

/* Index ramps of the Y96 family, by band (never remapped): B96Kv for the B96 Kvoren models
   and B97KVOREN_HIT, B96Zv for the B96 and B97 Zvelda models, B96Dz for the Dzuvet models,
   DR84 for the DR84 models. The models move 32 or 64 entries, by model and direction; a buffer of 64
   entries serves every type both ways.
 *   pbIndexRamp: in, room 64 bytes
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                          const uint8_t* pbIndexRamp,
                                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavY96_ReadIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                           uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                           uint8_t* pbRamp, const char* pszCallerFile,
                                                           int32_t iCallerLine);

/* Key values of one band for the Y96 family, grouped as the index ramps. The band passed on is
   remapped for some types: GSM_850 becomes E_GSM_900 for B97KVOREN_HIT and the B97 Zvelda
   models both ways and for B96_WEXOLA_HIT on writing; PCS_1900 becomes DCS_1800 for
   B97KVOREN_HIT both ways and for B96_WEXOLA_HIT on writing. Every other band passes unchanged.
 *   pwKeyValues: in, room MOB_KEY_VALUE_COUNT values
 */
STATION_EXPORT int32_t _Mob_ZavY96_WriteIndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                               const uint16_t* pwKeyValues,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
/*
 *   pwKeyValues: out, room MOB_KEY_VALUE_COUNT values
 */
STATION_EXPORT int32_t _Mob_ZavY96_ReadIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                                uint16_t* pwKeyValues,
                                                                const char* pszCallerFile,
                                                                int32_t iCallerLine);

/* The ramp of one combination with the given top value, stored in ZINLET: the Q73 models. */
STATION_EXPORT int32_t _Mob_ZavWriteY73RampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                    uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                    uint16_t wTopValue, const char* pszCallerFile,
                                                    int32_t iCallerLine);

/* The GSM or PCN word ramp computed on the station for the Q73 models, without a session;
   the low 16 bits of wTopValue are passed on.
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_ZavReadY73GSMRamp(int32_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                              int32_t eVolt, uint16_t* pwRamp, const char* pszCallerFile,
                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavReadY73PCNRamp(int32_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                              int32_t eVolt, uint16_t* pwRamp, const char* pszCallerFile,
                                              int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
