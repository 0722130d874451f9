#ifndef STORVIK_STATION_H
#define STORVIK_STATION_H

/* Values that the station's test programs share while they run: station and session values,
   per-device values for the devices under test 1 to 10, texts, the file information, the ACM
   status, the ESN and the sequence number.

   A receiver pointer that is null gets nothing (the Gets that hand out several values give the
   others theirs); a null text or buffer that bytes would be copied from or to is refused with
   STORE_ERROR. */

#include <stdint.h>
#include "station_export.h"
#include "storvik_store.h"

STATION_EXTERN_C_BEGIN

/* Devices under test are numbered 1 to STORVIK_MAX_DUT. */
#define STORVIK_MAX_DUT 10
/* Room of the ESN text, its NUL included. */
#define STORVIK_ESN_TEXT_SIZE 25

/* Scalar values: the Put marks the value as put, the Get hands it out (0 before any Put). */
STATION_EXPORT void AllPut_EinsatzOrt(int32_t value);
STATION_EXPORT int32_t AllGet_EinsatzOrt(void);
STATION_EXPORT void AllPut_ActDutNr(int32_t value);
STATION_EXPORT int32_t AllGet_ActDutNr(void);
STATION_EXPORT void AllPut_SesOrvexPowerSupply(int32_t value);
STATION_EXPORT int32_t AllGet_SesOrvexPowerSupply(void);
STATION_EXPORT void AllPut_SesStat(int32_t value);
STATION_EXPORT int32_t AllGet_SesStat(void);
STATION_EXPORT void AllPut_SesTracer(int32_t value);
STATION_EXPORT int32_t AllGet_SesTracer(void);
STATION_EXPORT void AllPut_SesLimit(int32_t value);
STATION_EXPORT int32_t AllGet_SesLimit(void);
STATION_EXPORT void AllPut_SesBrelvo(int32_t value);
STATION_EXPORT int32_t AllGet_SesBrelvo(void);
STATION_EXPORT void AllPut_SesVesk4627(int32_t value);
STATION_EXPORT int32_t AllGet_SesVesk4627(void);
STATION_EXPORT void AllPut_SesBarCodeReader(int32_t value);
STATION_EXPORT int32_t AllGet_SesBarCodeReader(void);
STATION_EXPORT void AllPut_SesSPS(int32_t value);
STATION_EXPORT int32_t AllGet_SesSPS(void);
STATION_EXPORT void AllPut_Sk001(int32_t value);
STATION_EXPORT int32_t AllGet_Sk001(void);
STATION_EXPORT void AllPut_Sk002(int32_t value);
STATION_EXPORT int32_t AllGet_Sk002(void);
STATION_EXPORT void AllPut_Sk003(int32_t value);
STATION_EXPORT int32_t AllGet_Sk003(void);
STATION_EXPORT void AllPut_Sk004(int32_t value);
STATION_EXPORT int32_t AllGet_Sk004(void);
STATION_EXPORT void AllPut_MobileType(int32_t value);
STATION_EXPORT int32_t AllGet_MobileType(void);
STATION_EXPORT void AllPut_OrvexMode(int32_t value);
STATION_EXPORT int32_t AllGet_OrvexMode(void);

/* Sessions without validity flag and without message boxes. */
STATION_EXPORT void AllPut_SesQilo(int32_t value);
STATION_EXPORT int32_t AllGet_SesQilo(void);
STATION_EXPORT void AllPut_SesRmCtrl(int32_t value);
STATION_EXPORT int32_t AllGet_SesRmCtrl(void);

/* File information: five values under one validity flag. */
STATION_EXPORT void AllPut_FileInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4,
                                    int32_t info5);
/*   info1, info2, info3, info4, info5: out, may be null */
STATION_EXPORT void AllGet_FileInfo(int32_t* info1, int32_t* info2, int32_t* info3,
                                    int32_t* info4, int32_t* info5);

/* Texts of a fixed number of characters, copied without a NUL of their own. The Put copies
   count characters (0 up to the text's size) to the front of the field and keeps the rest; the
   Get needs a buffer of at least the text's size and copies all of its characters.
 *   text: in, room count chars
 *   buffer: out, room size chars
 *   size: in, count of buffer, e.g. 100 */
STATION_EXPORT int32_t AllPut_Sammelkarte(const char* text, int32_t count);     /* 30 */
STATION_EXPORT int32_t AllGet_Sammelkarte(char* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_PruefId(const char* text, int32_t count);         /* 100 */
STATION_EXPORT int32_t AllGet_PruefId(char* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_Imei(const char* text, int32_t count);            /* 20 */
STATION_EXPORT int32_t AllGet_Imei(char* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_MobileTypeString(const char* text, int32_t count); /* 30 */
STATION_EXPORT int32_t AllGet_MobileTypeString(char* buffer, int32_t size);
STATION_EXPORT int32_t AllPut_AcmBarcode(const char* text, int32_t count);      /* 100 */
STATION_EXPORT int32_t AllGet_AcmBarcode(char* buffer, int32_t size);

/* Per-device values: a device number outside 1-10 is refused.
 *   device: in, index, e.g. 1 */
STATION_EXPORT int32_t AllPut_DutFinished(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_DutFinished(int32_t device, int32_t* value);
STATION_EXPORT int32_t AllPut_MobileSystem(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_MobileSystem(int32_t device, int32_t* value);
STATION_EXPORT int32_t AllPut_MobileComPort(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_MobileComPort(int32_t device, int32_t* value);
STATION_EXPORT int32_t AllPut_MobileBaudRate(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_MobileBaudRate(int32_t device, int32_t* value);
STATION_EXPORT int32_t AllPut_ComHandle(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_ComHandle(int32_t device, int32_t* value);
STATION_EXPORT int32_t AllPut_MobileSession(int32_t device, int32_t value);
STATION_EXPORT int32_t AllGet_MobileSession(int32_t device, int32_t* value);

/* ACM status of the devices 1 and 2; any other device number changes and hands out
   nothing. Both give 0.
 *   device: in, index, e.g. 1 */
STATION_EXPORT int32_t AllPut_StatusACMused(int32_t device, int16_t status);
STATION_EXPORT int32_t AllGet_StatusACMused(int32_t device, int16_t* status);

/* ESN: four bytes and a text of at most 24 characters; a longer text is refused. The Get
   copies the four bytes and the text with its NUL into a buffer of STORVIK_ESN_TEXT_SIZE.
 *   bytes: in, room 4 bytes
 *   text: in, text */
STATION_EXPORT int32_t AllPut_EsnByteArrAndString(const uint8_t* bytes, const char* text);
/*   bytes: out, room 4 bytes
 *   text: out, text, room STORVIK_ESN_TEXT_SIZE chars */
STATION_EXPORT int32_t AllGet_EsnByteArrAndString(uint8_t* bytes, char* text);

/* Sequence number: 17 stands for "no valid number"; putting 17, and getting while 17 is
   stored (as at load), is refused and shown in a message box. */
STATION_EXPORT int32_t AllPut_SequenceNumber(int32_t number);
STATION_EXPORT int32_t AllGet_SequenceNumber(int32_t* number);

STATION_EXTERN_C_END

#endif
