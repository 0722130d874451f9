#ifndef HALVAR_FAMILY_RAMPS_H
#define HALVAR_FAMILY_RAMPS_H

/* Halvar: phone-family operations of the transmit power ramp: the ramp built on the station
   from the index ramp and key values that the phone keeps in ZINLET, and the ramp set in the
   running phone. Each reads the current mobile type (_Mob_ZavGetMobileType), unless its
   comment says it reads none, and calls the operations of halvar_tx_power.h that serve that
   type. Results: the status of the first called operation that fails; MOB_ERR_LIBRARY when
   no mobile type is set or the operation does not serve the type (nothing is called then and
   no output is written). Enumeration values are passed as int32_t and not checked here.
   Operations whose comment says so refuse session 0 with MOB_ERR_LIBRARY before any trace
   line; the others leave the session to the called operations.

   A built ramp holds MOB_WORD_RAMP_SIZE values: value i is the key value that index i of the
   type's index row selects, and the top value is ramp value 15. The values read from the
   phone are checked first: an index past the MOB_KEY_VALUE_COUNT key values, a precharge
   row that does not fit, or a class outside 0 to 2 where a precharge value is selected by it
   gives MOB_ERR_LIBRARY with no output written. A null output gives MOB_ERR_LIBRARY before
   anything is read, except where the Q73 models pass the outputs on. */

#include <stdint.h>
#include "halvar_tx_power.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The ramp of a Y84 phone (the F84 and the Gvestra models), built from the key values of
   eMobileSystem and the entries 0 to 31 of its F84 index ramp, entries 32 to 63 for the F84
   Bright models; R84_HIT and V91 use their F84 Gves index ramp, D85_HIT its F84 GvZv index
   ramp.
   Session 0 is refused.
 *   pwTopValue: out, room 1 values
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_ZavReadF84RampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                     uint8_t powerclass, int32_t temp_class,
                                                     int32_t eVolt, uint16_t* pwTopValue,
                                                     uint16_t* pwRamp, const char* pszCallerFile,
                                                     int32_t iCallerLine);

/* The ramp of a Y96 phone, built from the index ramp and key values of its model (B96Kv for
   the B96 Kvoren models and B97KVOREN_HIT, entries 32 to 63 for B96KVOREN_YBX and
   B96_WEXOLA_YBX; B96Zv for the B96 and B97 Zvelda models; B96Dz for the Dzuvet models; DR84
   for the DR84 models). Both tables are read under the band as given, except GSM_850 under
   E_GSM_900 for B97KVOREN_HIT and the B97 Zvelda models and PCS_1900 under DCS_1800 for
   B97KVOREN_HIT. The ramp comes before the top value here. Session 0
   is refused.
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 *   pwTopValue: out, room 1 values
 */
STATION_EXPORT int32_t _Mob_ZavY96_ReadRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                      uint8_t powerclass, int32_t temp_class,
                                                      int32_t eVolt, uint16_t* pwRamp,
                                                      uint16_t* pwTopValue,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);

/* The ramp of a Y73 phone: the Q73 models read it with _Mob_WReadQ73RampFromZinlet (the
   outputs are passed on, and hold what that operation leaves); H73N builds it from its H73N
   index ramp and key values; J73, Z73 and GR73 put the precharge steps of the stored precharge
   block before the shape indices (entry 0 of the index ramp counts them); T75 clears the first
   index. At trace level 3 pwRamp is dumped on every path.
 *   pwTopValue: out, room 1 values
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_ZavReadY73RampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                     uint8_t powerclass, int32_t temp_class,
                                                     int32_t eVolt, uint16_t* pwTopValue,
                                                     uint16_t* pwRamp, const char* pszCallerFile,
                                                     int32_t iCallerLine);

/* The ramp built from the H73N index ramp and key values, whatever the mobile type (reads
   none). When the key values cannot be read, *pwTopValue takes the caller's own pwRamp[15]
   and the reader's status is returned. Session 0 is refused.
 *   pwTopValue: out, room 1 values
 *   pwRamp: in/out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_ZavReadH73NRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                      uint8_t powerclass, int32_t temp_class,
                                                      int32_t eVolt, uint16_t* pwTopValue,
                                                      uint16_t* pwRamp, const char* pszCallerFile,
                                                      int32_t iCallerLine);

/* Sets the running Y84 phone's ramp: reads the index ramp of the classes (F84 for the F84
   models, F84 GvZv for the Gvestra models) and bids its entries 0 to 31 with
   _Mob_WSetF84IndexRampBid, entries 32 to 63 for the F84 Bright models. Session 0 is refused. */
STATION_EXPORT int32_t _Mob_ZavSetF84Ramp(int32_t instrSession, int32_t eMobileSystem,
                                          uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                          const char* pszCallerFile, int32_t iCallerLine);

/* Sets the running phone's ramp from its H73N index ramp with _Mob_WSetH73NIndexRampBid,
   whatever the mobile type (reads none). Session 0 is refused. */
STATION_EXPORT int32_t _Mob_ZavSetH73NRamp(int32_t instrSession, int32_t eMobileSystem,
                                           uint8_t powerclass, int32_t temp_class, int32_t eVolt,
                                           const char* pszCallerFile, int32_t iCallerLine);

/* Sets the running Y73 phone's GSM or PCN ramp: the Q73 models with _Mob_WSetQ73GSMRamp
   or _Mob_WSetQ73PCNRamp; the H73N models switch PA compensation (GSM: off for power class
   5, on for every other; PCN: always off), then set the key-value ramp to topvalue. A failed
   switch ends the operation with its status; the key-value ramp is not set then. */
STATION_EXPORT int32_t _Mob_ZavSetY73GSMRamp(int32_t instrSession, uint8_t powerclass,
                                             int32_t temp_class, int32_t eVolt, uint16_t topvalue,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_ZavSetY73PCNRamp(int32_t instrSession, uint8_t powerclass,
                                             int32_t temp_class, int32_t eVolt, uint16_t topvalue,
                                             const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
