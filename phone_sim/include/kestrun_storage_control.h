#ifndef KESTRUN_STORAGE_CONTROL_H
#define KESTRUN_STORAGE_CONTROL_H

/* Control of the simulated phone's storage, for tests. Not part of the outside driver
   interface. A planned failure with a storage error number is made with
   KestrunSim_FailCall (kestrun_control.h). */

#include <stdint.h>
#include "kestrun_control.h"
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* The error code of a failed storage call is KESTRUN_ERR_STORAGE (kestrun_control.h); its
   text is the text of the storage error number. A backup file that cannot be opened, read or
   written, or that is not in the format, gives KESTRUN_ERR_FILE. */

#define KESTRUN_AREA_ZINLET 0
#define KESTRUN_AREA_ZAMBER 1

/* Each block costs its size plus this many bytes of the area's capacity. */
#define KESTRUN_BLOCK_OVERHEAD 40u

/* The storage sections of a phone profile ([ZINLET], [ZAMBER]) are read by
   KestrunSim_UseProfile (kestrun_profile.h); format: phone_sim/README.md. */

/* Capacity and garbage of an area in bytes. Return 0, or -1 for an unknown area. */
STATION_EXPORT int32_t KestrunSim_SetAreaCapacity(int32_t area, uint32_t capacity);
STATION_EXPORT int32_t KestrunSim_SetAreaGarbage(int32_t area, uint32_t garbage);

/* The area's figures; any pointer may be null. Returns 0, or -1 for an unknown area. */
STATION_EXPORT int32_t KestrunSim_GetAreaSpace(int32_t area, uint32_t* capacity, uint32_t* freeNow,
                                               uint32_t* freeAfterGc, uint32_t* garbage);

/* Stores a block as a whole-block write does (a block of the same id is replaced).
   Returns 0, -1 for an unknown area or a null data pointer with a size, or the storage
   error number of a write that does not fit. */
STATION_EXPORT int32_t KestrunSim_PutBlock(int32_t area, uint16_t id, uint8_t version,
                                           const uint8_t* data, uint16_t size);

/* Copies a block: its size into *size and version into *version (either may be null) and
   its bytes into data when they fit room. Returns 0, -1 for an unknown area or id, -2
   when the block is larger than room (size and version are still given). */
STATION_EXPORT int32_t KestrunSim_GetBlock(int32_t area, uint16_t id, uint8_t* version,
                                           uint8_t* data, uint32_t room, uint16_t* size);

/* The ids in use, in rising order: writes at most room of them into ids (which may be
   null when room is 0) and returns how many there are, or -1 for an unknown area. */
STATION_EXPORT int32_t KestrunSim_BlockIds(int32_t area, uint16_t* ids, uint32_t room);

STATION_EXTERN_C_END

#endif
