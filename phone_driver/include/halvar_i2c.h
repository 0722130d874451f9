#ifndef HALVAR_I2C_H
#define HALVAR_I2C_H

/* Halvar: requests to the devices on the phone's I2C bus and their answers. */

#include <stddef.h>
#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Longest data of a request or an answer. */
#define HALVAR_I2C_DATA_SIZE 255

typedef struct RpcI2cIn {
    uint8_t ucDevice;
    uint8_t ucRegister;
} RpcI2cIn;

typedef struct RpcI2cOut {
    uint8_t ucResultHigh;
    uint8_t ucResultLow;
} RpcI2cOut;

/* A request (eMode, ucMessageID, in, ucLen, ucData) and its answer (eMode, ucMessageID,
   out, ucLen, ucData) in one record, which Kestrun reads and writes: its layout is fixed.
   eMode holds an eI2CMode (mob_enum.h). */
typedef struct RpcI2c {
    int32_t eMode;
    uint8_t ucMessageID;
    RpcI2cIn in;
    RpcI2cOut out;
    uint8_t ucLen;
    uint8_t ucData[HALVAR_I2C_DATA_SIZE];
} RpcI2c;

#ifdef __cplusplus
static_assert(offsetof(RpcI2c, ucMessageID) == 4 && offsetof(RpcI2c, in) == 5 &&
                  offsetof(RpcI2c, out) == 7 && offsetof(RpcI2c, ucLen) == 9 &&
                  offsetof(RpcI2c, ucData) == 10,
              "RpcI2c layout");
#else
_Static_assert(offsetof(RpcI2c, ucMessageID) == 4 && offsetof(RpcI2c, in) == 5 &&
                   offsetof(RpcI2c, out) == 7 && offsetof(RpcI2c, ucLen) == 9 &&
                   offsetof(RpcI2c, ucData) == 10,
               "RpcI2c layout");
#endif

/* Sends the request in *rpc_i2c. Returns what Kestrun answers, an EI2CCommand (0 accepted,
   1 no acknowledge, 2 rejected, 3 parameter error), unchanged; MOB_ERR_LIBRARY when no call
   was made (link closed, null record), or the session lookup's status.
 *   rpc_i2c: in
 */
STATION_EXPORT int32_t _Mob_WSendI2CCommand(int32_t instrSession, const RpcI2c* rpc_i2c,
                                            const char* pszCallerFile, int32_t iCallerLine);

/* Reads the answer to the last request into *rpc_i2c. Returns 0, MOB_ERR_LIBRARY (link
   closed, null record, or no answer), or the session lookup's status.
 *   rpc_i2c: in/out
 */
STATION_EXPORT int32_t _Mob_WReadI2CAnswer(int32_t instrSession, RpcI2c* rpc_i2c,
                                           const char* pszCallerFile, int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
