#ifndef STATION_UTIL_H
#define STATION_UTIL_H

/* Utility layer of the station: the clock, timed waits and the file system calls that the
   libraries and the map program need. */

#include <stddef.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Seconds since the process started (or since the virtual clock was switched on), with
   at least millisecond resolution. */
STATION_EXPORT double Timer(void);

/* Waits the given number of seconds on the real clock; on the virtual clock it advances
   the clock at once and returns. Negative or NaN waits return at once. */
STATION_EXPORT void Delay(double seconds);

/* Switches the process to the virtual clock (on != 0), which starts at 0 and moves only
   through Delay and Util_AdvanceClock, or back to the real clock. Meant for tests. */
STATION_EXPORT void Util_SetVirtualClock(int on);
STATION_EXPORT int Util_IsVirtualClock(void);

/* Advances the virtual clock; no effect on the real clock. */
STATION_EXPORT void Util_AdvanceClock(double seconds);

/* Copies the working directory into buf (at most size bytes, terminated).
   Returns 0, or -1 when it cannot be read or does not fit.
 *   buf: out, text, room size chars */
STATION_EXPORT int Util_GetWorkingDir(char* buf, size_t size);

/* 1 when path names an existing folder, else 0. */
STATION_EXPORT int Util_FolderExists(const char* path);

/* Creates one folder (its parent must exist). Returns 0, or -1 on failure. */
STATION_EXPORT int Util_MakeDir(const char* path);

STATION_EXTERN_C_END

#endif
