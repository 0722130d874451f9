#ifndef PERLUND_H
#define PERLUND_H

/* SIM-lock store: SIM-lock personalisation values that a station program puts and reads back
   for as long as the process runs. Nothing is saved; every value, block byte and flag is 0 at
   load. The store keeps values exactly as given and gives them no meaning.

   Every value has a validity flag that its Put sets. Four message switches of this store (not
   those of the station data store) make it report in message boxes: a Get of a single value or
   a block that was never put (variable check, on at load), a Get of a table value that was
   never put (array check, on at load), every Put of a single value or a block (variable init,
   off at load) and every Put of a table value (array init, off at load). A switch is on while
   nonzero. The boxes name values, never show the bytes of a block.

   Accessors that test an index, a size or a pointer give 0 or STORE_ERROR; a refusal changes
   nothing, writes no receiver and leaves its reason in the last-error text,
   "[Perlund,  Line:<n>]:<accessor>(), <reason>", which only the next refusal replaces.

   The Gets that hand out several values skip a null receiver: it gets nothing, the others get
   their values, and the message boxes come as with every receiver given. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#ifndef STORE_ERROR
#define STORE_ERROR ((int32_t)(-2147483647 - 1))
#endif
/* Room of the last-error text, terminator included. */
#ifndef STORE_LAST_ERROR_SIZE
#define STORE_LAST_ERROR_SIZE 512
#endif

/* Entries of the SIM-lock table, indexes 0 to 24. */
#define SIM_LOCK_MAX_ENTRY 25
/* Bytes of each data block. */
#define SIM_MAX_BLOCK_DATA 1024

/* --- the store ---------------------------------------------------------------------------- */

/* Sets the variable-init switch: on (nonzero) or off (0). */
STATION_EXPORT void Perlund_MsgVarInit(char on);
/* Sets the variable-check switch: on (nonzero) or off (0). */
STATION_EXPORT void Perlund_MsgVarCheck(char on);
/* Sets the array-init switch: on (nonzero) or off (0). */
STATION_EXPORT void Perlund_MsgArrayInit(char on);
/* Sets the array-check switch: on (nonzero) or off (0). */
STATION_EXPORT void Perlund_MsgArrayCheck(char on);

/* Copies at most size - 1 characters of the last-error text and a NUL into buffer (size
   counts at most STORE_LAST_ERROR_SIZE). A null buffer, or any buffer with a size below 1, is
   left alone; neither changes the last-error text.
 *   buffer: out, text, room size chars, may be null
 *   size: in, count of buffer
 */
STATION_EXPORT void SimGet_LastErrorMsg(char* buffer, int32_t size);

/* Copies the revision "1.00" with its NUL into buffer and gives 0; a null buffer is refused
   with STORE_ERROR and "Null pointer" in the last-error text.
 *   buffer: out, text, room 5 chars, may be null
 */
STATION_EXPORT int32_t Sim_revisionQuery(char* buffer);

/* --- the SIM-lock table ------------------------------------------------------------------- */

/* Stores value in the entry index; an index outside 0 to SIM_LOCK_MAX_ENTRY - 1 is refused.
 *   index: in, index
 */
STATION_EXPORT int32_t SimPut_Mcc(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_Mnc(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_ServProv(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_Corporate(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_NwSubset(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_ServProv2(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_Corporate2(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_NwSubset2(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_RangeStart(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_RangeEnd(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_FirstDigit(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_SecondDigit(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_ThirdDigit(int32_t index, int32_t value);
STATION_EXPORT int32_t SimPut_FourthDigit(int32_t index, int32_t value);

/* Hands the values of the entry index to the receivers, in the order of the arguments; an
   index outside 0 to SIM_LOCK_MAX_ENTRY - 1 is refused and writes no receiver.
 *   index: in, index
 *   mcc, mnc, servProv, corporate, nwSubset: out, room 1 values, may be null
 *   servProv2, corporate2, nwSubset2: out, room 1 values, may be null
 *   rangeStart, rangeEnd, firstDigit, secondDigit: out, room 1 values, may be null
 *   thirdDigit, fourthDigit: out, room 1 values, may be null
 */
STATION_EXPORT int32_t SimGet_Field(int32_t index, int32_t* mcc, int32_t* mnc, int32_t* servProv,
                                    int32_t* corporate, int32_t* nwSubset);
STATION_EXPORT int32_t SimGet_Field2(int32_t index, int32_t* servProv2, int32_t* corporate2,
                                     int32_t* nwSubset2);
STATION_EXPORT int32_t SimGet_Field3(int32_t index, int32_t* rangeStart, int32_t* rangeEnd,
                                     int32_t* firstDigit, int32_t* secondDigit,
                                     int32_t* thirdDigit, int32_t* fourthDigit);

/* --- single values ------------------------------------------------------------------------ */

/* Stores value; cannot fail. */
STATION_EXPORT void SimPut_ActivateNw(int32_t value);
STATION_EXPORT void SimPut_ActivateSp(int32_t value);
STATION_EXPORT void SimPut_ActivateCorp(int32_t value);
STATION_EXPORT void SimPut_ActivateSubSet(int32_t value);
STATION_EXPORT void SimPut_ActivateEPlus(int32_t value);
STATION_EXPORT void SimPut_One2OneSupport(int32_t value);
STATION_EXPORT void SimPut_SwFeatureFlag(int32_t value);
STATION_EXPORT void SimPut_NSSIndex(int32_t value);
STATION_EXPORT void SimPut_NSSIndex2(int32_t value);
STATION_EXPORT void SimPut_SupportedBands(int32_t value);
STATION_EXPORT void SimPut_Ver(int32_t value);
STATION_EXPORT void SimPut_Time(int32_t value);
STATION_EXPORT void SimPut_Date(int32_t value);
STATION_EXPORT void SimPut_CheckSum(int32_t value);
STATION_EXPORT void SimPut_ResetSimlock(int32_t value);

/* Gives the stored value (0 before any Put). */
STATION_EXPORT int32_t SimGet_Ver(void);
STATION_EXPORT int32_t SimGet_Time(void);
STATION_EXPORT int32_t SimGet_Date(void);
STATION_EXPORT int32_t SimGet_CheckSum(void);
STATION_EXPORT int32_t SimGet_ResetSimlock(void);

/* Hands the activation values to the receivers, in the order of the arguments.
 *   nw, sp, corp, subSet, ePlus, one2OneSupport: out, room 1 values, may be null
 */
STATION_EXPORT void SimGet_Activate(int32_t* nw, int32_t* sp, int32_t* corp, int32_t* subSet,
                                    int32_t* ePlus, int32_t* one2OneSupport);
/* Hands the flag values to the receivers. The second NSS index comes last among the
   arguments, but its message box comes before the one of the supported bands.
 *   swFeatureFlag, nssIndex, supportedBands, nssIndex2: out, room 1 values, may be null
 */
STATION_EXPORT void SimGet_Flags(int32_t* swFeatureFlag, int32_t* nssIndex,
                                 int32_t* supportedBands, int32_t* nssIndex2);

/* --- data blocks of SIM_MAX_BLOCK_DATA bytes ---------------------------------------------- */

/* Overwrites the first size bytes of the block with data, keeps the rest and marks the block
   as put (a size of 0 too). A size above SIM_MAX_BLOCK_DATA, a negative size or a null data
   with a size above 0 is refused.
 *   data: in, room size bytes, may be null; refused unless size is 0
 *   size: in, count of data
 */
STATION_EXPORT int32_t SimPut_ImeiEncBlock1(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_ImeiEncBlock2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_EncBlock1(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_EncBlock2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_EncBlock3(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_AccessBlock1(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_AccessBlock2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t SimPut_AccessBlock3(const uint8_t* data, int32_t size);

/* Copies the first size bytes of the block into buffer. A size above SIM_MAX_BLOCK_DATA, a
   negative size or a null buffer with a size above 0 is refused.
 *   buffer: out, room size bytes, may be null; refused unless size is 0
 *   size: in, count of buffer
 */
STATION_EXPORT int32_t SimGet_ImeiEncBlock1(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_ImeiEncBlock2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_EncBlock1(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_EncBlock2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_EncBlock3(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_AccessBlock1(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_AccessBlock2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t SimGet_AccessBlock3(uint8_t* buffer, int32_t size);

STATION_EXTERN_C_END

#endif
