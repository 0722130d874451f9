#ifndef STORVIK_SIMLOCK_H
#define STORVIK_SIMLOCK_H

/* SIM-lock and IMEI data: a table of 25 network entries, activation switches and flags, a
   header, a reset value and fixed-size byte blocks, each block in two copies (the second
   with "_2" in its name).

   The Gets that hand out several values skip a null receiver: it gets nothing, the others get
   their values. A null block or buffer is refused with STORE_ERROR.
 *   index: in, index */

#include <stdint.h>
#include "station_export.h"
#include "storvik_store.h"

STATION_EXTERN_C_BEGIN

/* Entries of the SIM-lock table, indexes 0 to 24. */
#define STORVIK_SIMLOCK_MAX_ENTRY 25

/* Block sizes in bytes. */
#define STORVIK_SIMLCK_FIELD_SIZE 28
#define STORVIK_SIMLCK_FIELD_ENH_SIZE 182
#define STORVIK_IMEI_FLASH_FIELD_SIZE 10
#define STORVIK_IMEI_EEPROM_FIELD_SIZE 10
#define STORVIK_INFO_FIELD_SIZE 46
#define STORVIK_THIRD_SIMLOCK_FIELD_SIZE 222
#define STORVIK_FOURTH_SIMLOCK_FIELD_SIZE 36
#define STORVIK_UNLOCK_BLOCK1_SIZE 4
#define STORVIK_UNLOCK_BLOCK2_SIZE 2

/* Table elements: an index outside 0-24 is refused. */
STATION_EXPORT int32_t AllPut_SimLockMcc(int32_t index, uint16_t mcc);
STATION_EXPORT int32_t AllPut_SimLockMnc(int32_t index, uint16_t mnc);
STATION_EXPORT int32_t AllPut_SimLockServProv(int32_t index, uint8_t servProv);
STATION_EXPORT int32_t AllPut_SimLockCorporate(int32_t index, uint8_t corporate);
STATION_EXPORT int32_t AllPut_SimLockNwSubset(int32_t index, uint8_t nwSubset);
STATION_EXPORT int32_t AllPut_SimLockServProv2(int32_t index, uint8_t servProv2);
STATION_EXPORT int32_t AllPut_SimLockCorporate2(int32_t index, uint8_t corporate2);
STATION_EXPORT int32_t AllPut_SimLockNwSubset2(int32_t index, uint8_t nwSubset2);
STATION_EXPORT int32_t AllPut_RangeStart(int32_t index, int32_t rangeStart);
STATION_EXPORT int32_t AllPut_RangeEnd(int32_t index, int32_t rangeEnd);
STATION_EXPORT int32_t AllPut_FirstDigit(int32_t index, int32_t digit);
STATION_EXPORT int32_t AllPut_SecondDigit(int32_t index, int32_t digit);
STATION_EXPORT int32_t AllPut_ThirdDigit(int32_t index, int32_t digit);
STATION_EXPORT int32_t AllPut_FourthDigit(int32_t index, int32_t digit);
/* Getters of one entry; an index outside 0-24 is refused and writes no receiver.
 *   mcc, mnc, servProv, corporate, nwSubset, servProv2, corporate2, nwSubset2: out, may be null
 *   rangeStart, rangeEnd, firstDigit, secondDigit, thirdDigit, fourthDigit: out, may be null */
STATION_EXPORT int32_t AllGet_SimLockField(int32_t index, uint16_t* mcc, uint16_t* mnc,
                                           uint8_t* servProv, uint8_t* corporate,
                                           uint8_t* nwSubset);
STATION_EXPORT int32_t AllGet_SimLockField2(int32_t index, uint8_t* servProv2,
                                            uint8_t* corporate2, uint8_t* nwSubset2);
STATION_EXPORT int32_t AllGet_SimLockField3(int32_t index, int32_t* rangeStart,
                                            int32_t* rangeEnd, int32_t* firstDigit,
                                            int32_t* secondDigit, int32_t* thirdDigit,
                                            int32_t* fourthDigit);

/* Activation switches and flags. */
STATION_EXPORT void AllPut_SimLockActivateNw(char on);
STATION_EXPORT void AllPut_SimLockActivateSp(char on);
STATION_EXPORT void AllPut_SimLockActivateCorp(char on);
STATION_EXPORT void AllPut_SimLockActivateSubSet(char on);
STATION_EXPORT void AllPut_SimLockActivateEPlus(char on);
STATION_EXPORT void AllPut_SimLockOne2OneSupport(char on);
STATION_EXPORT void AllPut_SimLockSwFeatureFlag(int16_t flag);
STATION_EXPORT void AllPut_SimLockNSSIndex(uint8_t index);
STATION_EXPORT void AllPut_SimLockNSSIndex2(uint8_t index);
STATION_EXPORT void AllPut_SimLockSupportedBands(uint8_t bands);
/*   nw, sp, corp, subSet, ePlus, one2OneSupport: out, may be null
 *   swFeatureFlag, nssIndex, supportedBands, nssIndex2: out, may be null */
STATION_EXPORT void AllGet_SimLockActivate(char* nw, char* sp, char* corp, char* subSet,
                                           char* ePlus, char* one2OneSupport);
STATION_EXPORT void AllGet_SimLockFlags(int16_t* swFeatureFlag, uint8_t* nssIndex,
                                        uint8_t* supportedBands);
STATION_EXPORT void AllGet_SimLockFlags2(int16_t* swFeatureFlag, uint8_t* nssIndex,
                                         uint8_t* supportedBands, uint8_t* nssIndex2);

/* Header and reset value. */
STATION_EXPORT void AllPut_SimLockVer(int32_t value);
STATION_EXPORT int32_t AllGet_SimLockVer(void);
STATION_EXPORT void AllPut_SimLockTime(int32_t value);
STATION_EXPORT int32_t AllGet_SimLockTime(void);
STATION_EXPORT void AllPut_SimLockDate(int32_t value);
STATION_EXPORT int32_t AllGet_SimLockDate(void);
STATION_EXPORT void AllPut_SimLockCheckSum(int32_t value);
STATION_EXPORT int32_t AllGet_SimLockCheckSum(void);
STATION_EXPORT void AllPut_ResetSimlock(int32_t value);
STATION_EXPORT int32_t AllGet_ResetSimlock(void);

/* Blocks: a Put needs at least the block's size in bytes and copies exactly that many; a Get
   needs a buffer of at least that size and fills exactly that many.
 *   data: in, room size bytes
 *   buffer: out, room size bytes
 *   size: in, count of data or buffer, e.g. 256 */
STATION_EXPORT int32_t AllPut_SimLckField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_SimLckField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_SimLckFieldEnh(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_SimLckFieldEnh(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ImeiFlashField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ImeiFlashField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ImeiEEPromField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ImeiEEPromField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_InfoField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_InfoField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ThirdSimLockField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ThirdSimLockField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_FourthSimLockField(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_FourthSimLockField(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_UnLockBlock1(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_UnLockBlock1(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_UnLockBlock2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_UnLockBlock2(uint8_t* buffer, int32_t size);

/* The second copies, the same way.
 *   data: in, room size bytes
 *   buffer: out, room size bytes
 *   size: in, count of data or buffer, e.g. 256 */
STATION_EXPORT int32_t AllPut_SimLckField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_SimLckField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_SimLckFieldEnh_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_SimLckFieldEnh_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ImeiFlashField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ImeiFlashField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ImeiEEPromField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ImeiEEPromField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_InfoField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_InfoField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_ThirdSimLockField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_ThirdSimLockField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_FourthSimLockField_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_FourthSimLockField_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_UnLockBlock1_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_UnLockBlock1_2(uint8_t* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_UnLockBlock2_2(const uint8_t* data, int32_t size);
STATION_EXPORT int32_t AllGet_UnLockBlock2_2(uint8_t* buffer, int32_t size);

STATION_EXTERN_C_END

#endif
