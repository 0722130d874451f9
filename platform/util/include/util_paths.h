#ifndef UTIL_PATHS_H
#define UTIL_PATHS_H

/* Paths and file attributes: the program's own folder, joining and splitting paths, and the
   attributes of a file. */

#include <stddef.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Room that path buffers of the station have, terminator included. */
#define UTIL_MAX_PATHNAME_LEN 512

/* Copies the program's own folder (the folder of the running executable, without a
   trailing '/') into dir (size bytes, terminated). Returns 0, or -1 when it cannot be found
   or does not fit (dir is then empty).
 *   dir: out, text, room size chars */
STATION_EXPORT int GetProjectDir(char* dir, size_t size);

/* Makes GetProjectDir answer dir instead of the executable's folder; null or empty restores
   the executable's folder. For tests and for running a program with its files elsewhere. */
STATION_EXPORT void Util_SetProjectDir(const char* dir);

/* Joins dir and fileName with one '/' into path (size bytes, terminated). An empty dir gives
   fileName alone. Returns 0, or -1 for null arguments, an empty fileName or a result that
   does not fit (path is then empty).
 *   path: out, text, room size chars */
STATION_EXPORT int MakePathname(const char* dir, const char* fileName, char* path, size_t size);

/* Splits path into drive, directory (up to and including the last '/') and file name.
   There are no drives here: drive is always empty. Any output may be null. Returns 0, or -1
   for a null path or a part that does not fit its buffer (the outputs are then empty).
 *   drive: out, text, room driveSize chars, may be null
 *   dir: out, text, room dirSize chars, may be null
 *   fileName: out, text, room fileNameSize chars, may be null */
STATION_EXPORT int SplitPath(const char* path, char* drive, size_t driveSize, char* dir,
                             size_t dirSize, char* fileName, size_t fileNameSize);

/* Sets file attributes: 1 sets, 0 clears, -1 leaves one unchanged. Read-only maps to the
   write permission: setting it removes every write bit, clearing it gives the owner write
   permission. System, hidden and archive have no meaning on this system and are accepted
   and ignored. Returns 0, or -1 when the file does not exist or cannot be changed. */
STATION_EXPORT int SetFileAttrs(const char* file, int readOnly, int system, int hidden, int archive);

STATION_EXTERN_C_END

#endif
