#ifndef STORVIK_MAPS_H
#define STORVIK_MAPS_H

/* The two map tables of the station data store, the standard map and the delta map: 400
   records and a header of seven values each. The map program fills a table record by record,
   field by field, up to and with its terminating record (a negative block number); the map
   writer reads records from index 0 up to that record. A shorter map leaves the records
   behind its terminating record as an earlier map left them. */

#include <stdint.h>
#include "station_export.h"
#include "storvik_store.h"

STATION_EXTERN_C_BEGIN

/* Records per table and data bytes per record. */
#define ALL_MAP_MAX_BLOCK 400
#define ALL_MAP_MAX_DATA 4500

/* One record, as its accessors hand it over field by field. */
typedef struct MapBlock {
    int32_t iBlockNr;        /* negative: end of the map */
    int32_t iOffset;         /* byte offset inside the block for partial writes */
    uint8_t ucMemory;        /* memory code */
    uint8_t ucPruefstufe;    /* test stage */
    uint8_t ucServiceAktion; /* service action */
    uint8_t ucVersion;       /* block version */
    uint32_t uiBytesNr;      /* valid bytes in pucData */
    uint8_t pucData[ALL_MAP_MAX_DATA];
} MapBlock;

/* The header values, in their order. */
typedef struct MapHeader {
    int32_t iProvider; /* 0 in a standard map */
    int32_t iVer;
    int32_t iMobSWVer;
    int32_t iTime;
    int32_t iDate;
    int32_t iMobHWIdent;
    int32_t iCheckSum;
} MapHeader;

/* Record read: refuses an index outside 0-399, a data buffer below 4500 bytes and a null
   data buffer with STORE_ERROR before anything is written; otherwise hands out the seven
   fields (a null receiver gets nothing) and copies the record's first uiBytesNr data bytes
   (at most 4500) to the front of data.
 *   index: in, index
 *   blockNr, offset, memory, pruefstufe, serviceAktion, version, bytesNr: out, may be null
 *   data: out, room dataSize bytes
 *   dataSize: in, count, e.g. 4500 */
STATION_EXPORT int32_t AllGet_StdMapBlock(int32_t index, int32_t* blockNr, int32_t* offset,
                                          uint8_t* memory, uint8_t* pruefstufe,
                                          uint8_t* serviceAktion, uint8_t* version,
                                          uint32_t* bytesNr, uint8_t* data, int32_t dataSize);
/* Field setters: an index outside 0-399 stores nothing and only sets the last-error text. */
STATION_EXPORT void AllPut_StdMapBlockNr(int32_t index, int32_t blockNr);
STATION_EXPORT void AllPut_StdMapBlockOffset(int32_t index, int32_t offset);
STATION_EXPORT void AllPut_StdMapBlockMemory(int32_t index, uint8_t memory);
STATION_EXPORT void AllPut_StdMapBlockPruefstufe(int32_t index, uint8_t pruefstufe);
STATION_EXPORT void AllPut_StdMapBlockServiceAktion(int32_t index, uint8_t serviceAktion);
STATION_EXPORT void AllPut_StdMapBlockVersion(int32_t index, uint8_t version);
STATION_EXPORT void AllPut_StdMapBlockBytesNr(int32_t index, uint32_t bytesNr);
/* Data write: copies count bytes (0-4500) to the front of the record's data; the bytes behind
   them and the record's byte count stay as they were.
 *   data: in, room count bytes */
STATION_EXPORT int32_t AllPutA_StdMapBlockData(int32_t index, const uint8_t* data, int32_t count);

STATION_EXPORT void AllPut_StdMapProvider(int32_t value);
STATION_EXPORT void AllPut_StdMapVer(int32_t value);
STATION_EXPORT void AllPut_StdMapMobSWVer(int32_t value);
STATION_EXPORT void AllPut_StdMapTime(int32_t value);
STATION_EXPORT void AllPut_StdMapDate(int32_t value);
STATION_EXPORT void AllPut_StdMapMobHWIdent(int32_t value);
STATION_EXPORT void AllPut_StdMapCheckSum(int32_t value);
STATION_EXPORT int32_t AllGet_StdMapProvider(void);
STATION_EXPORT int32_t AllGet_StdMapVer(void);
STATION_EXPORT int32_t AllGet_StdMapMobSWVer(void);
STATION_EXPORT int32_t AllGet_StdMapTime(void);
STATION_EXPORT int32_t AllGet_StdMapDate(void);
STATION_EXPORT int32_t AllGet_StdMapMobHWIdent(void);
STATION_EXPORT int32_t AllGet_StdMapCheckSum(void);

/* The same for the delta map.
 *   blockNr, offset, memory, pruefstufe, serviceAktion, version, bytesNr: out, may be null
 *   data: out, room dataSize bytes
 *   dataSize: in, count, e.g. 4500 */
STATION_EXPORT int32_t AllGet_DeltaMapBlock(int32_t index, int32_t* blockNr, int32_t* offset,
                                            uint8_t* memory, uint8_t* pruefstufe,
                                            uint8_t* serviceAktion, uint8_t* version,
                                            uint32_t* bytesNr, uint8_t* data, int32_t dataSize);
STATION_EXPORT void AllPut_DeltaMapBlockNr(int32_t index, int32_t blockNr);
STATION_EXPORT void AllPut_DeltaMapBlockOffset(int32_t index, int32_t offset);
STATION_EXPORT void AllPut_DeltaMapBlockMemory(int32_t index, uint8_t memory);
STATION_EXPORT void AllPut_DeltaMapBlockPruefstufe(int32_t index, uint8_t pruefstufe);
STATION_EXPORT void AllPut_DeltaMapBlockServiceAktion(int32_t index, uint8_t serviceAktion);
STATION_EXPORT void AllPut_DeltaMapBlockVersion(int32_t index, uint8_t version);
STATION_EXPORT void AllPut_DeltaMapBlockBytesNr(int32_t index, uint32_t bytesNr);
/*   data: in, room count bytes */
STATION_EXPORT int32_t AllPutA_DeltaMapBlockData(int32_t index, const uint8_t* data, int32_t count);

STATION_EXPORT void AllPut_DeltaMapProvider(int32_t value);
STATION_EXPORT void AllPut_DeltaMapVer(int32_t value);
STATION_EXPORT void AllPut_DeltaMapMobSWVer(int32_t value);
STATION_EXPORT void AllPut_DeltaMapTime(int32_t value);
STATION_EXPORT void AllPut_DeltaMapDate(int32_t value);
STATION_EXPORT void AllPut_DeltaMapMobHWIdent(int32_t value);
STATION_EXPORT void AllPut_DeltaMapCheckSum(int32_t value);
STATION_EXPORT int32_t AllGet_DeltaMapProvider(void);
STATION_EXPORT int32_t AllGet_DeltaMapVer(void);
STATION_EXPORT int32_t AllGet_DeltaMapMobSWVer(void);
STATION_EXPORT int32_t AllGet_DeltaMapTime(void);
STATION_EXPORT int32_t AllGet_DeltaMapDate(void);
STATION_EXPORT int32_t AllGet_DeltaMapMobHWIdent(void);
STATION_EXPORT int32_t AllGet_DeltaMapCheckSum(void);

STATION_EXTERN_C_END

#endif
