#ifndef QUILLET_H
#define QUILLET_H

/* Quillet, the map writer: writes the standard map or the delta map of the station data
   store (Storvik) into the phone's block areas ZINLET and ZAMBER through the phone driver
   (Halvar), and records the maps written in ZAMBER block 5005 (the map sign: byte 14 the
   standard map's MobSWVer, 15 its Ver, 16 the delta map's Provider, 17 its Ver).

   Every write mode takes the caller's message buffer of at least QUILLET_MESSAGE_SIZE
   characters and a driver session whose link is open, and returns 0 or -1. It leaves
   exactly one text in the buffer: "<module>: <label> ok!" on 0, the reason on -1. After -1
   blocks may already have been deleted or written, and the map sign is not written. A null
   buffer gives -1 and nothing else happens.

   Map selector: 1 writes the standard map, every other value the delta map. The two full
   modes first merge the delta map into the standard map in the store (on every call), then
   write the standard map and a sign that names both maps.

   A record whose byte count is above 4500 ends the call with -1 and
   "<module>: <label> Block <n> uiBytesNr <count> above 4500!".

   ZINLET garbage collection runs on its own when the free space is too small for the
   records to be written but the phone reports enough space after a collection. It reads
   every used ZINLET block, erases the area and writes the blocks back. A block whose
   write-back fails is tried once more; every other block is still written back. A block
   that cannot be written back either time makes the collection return -1 with the text of
   the first such block, and its contents are appended to the recovery file
   QUILLET_RECOVERY_FILE in the working directory, one line per block:

       # q73ut_GarbageCollection 2024-05-31 14:02:11: ZINLET blocks not written back
       block=17 version=3 size=5 data=0102030405

   Lines beginning with '#' start one collection's entries; "block", "version" and "size"
   are decimal, "data" holds size bytes as two upper-case hex digits each (nothing for an
   empty block). A station program or a person writes such a block back with
   _Mob_WWriteZinletBlock (or _Mob_WGenerateEmptyZinletBlock when all its bytes are 0xFF).
 *   pcMessage: out, text, room QUILLET_MESSAGE_SIZE chars
 *   session: in, session; a driver session with its link open */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define QUILLET_MESSAGE_SIZE 512
#define QUILLET_RECOVERY_FILE "zinlet_recovery.txt"

/* Service mode: the delete pass by service action, the write pass by test stage and then
   by service action. */
STATION_EXPORT int32_t q73ut_SetScMobMap(char* pcMessage, int32_t session, char mapType);
/* Service mode over the standard map after merging the delta map into it. */
STATION_EXPORT int32_t q73ut_SetScFullMap(char* pcMessage, int32_t session);
/* Test-stage mode: the records of test stage iPStufe (0, 2, 4, 8, 16 or 32); whole blocks of
   service action 32 are deleted and not written again. */
STATION_EXPORT int32_t q73ut_SetPStufeMobMap(char* pcMessage, int32_t session, int32_t iPStufe,
                                             char mapType);
/* Test-stage mode over the standard map after merging the delta map into it; writes whole
   blocks whatever their service action. */
STATION_EXPORT int32_t q73ut_SetPStufeFullMap(char* pcMessage, int32_t session, int32_t iPStufe);
/* New mode: writes the records of test stages 2, 4, 8 and 16 without deleting first. */
STATION_EXPORT int32_t q73ut_SetNewMobMap(char* pcMessage, int32_t session, char mapType);
/* All mode: deletes and writes the records of test stages 2, 4, 8 and 16. */
STATION_EXPORT int32_t q73ut_SetAllMobMap(char* pcMessage, int32_t session, char mapType);

/* ZINLET garbage collection. Returns 0 with the buffer untouched, or -1 with the reason. */
STATION_EXPORT int32_t q73ut_GarbageCollection(char* pcMessage, int32_t session);

STATION_EXTERN_C_END

#endif
