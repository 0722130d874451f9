#ifndef UTIL_LAUNCH_H
#define UTIL_LAUNCH_H

/* Starting another program. */

#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Starts the program argv[0] with the arguments argv[1..] (the list ends with NULL) and does
   not wait for it. No shell takes part: the arguments reach the program as they are. A
   program name without '/' is looked up in PATH. Returns 0, or -1 when the program cannot be
   started.
 *   argv: in, text list */
STATION_EXPORT int LaunchExecutable(const char* const* argv);

/* As LaunchExecutable; when the program has ended, ended is called with its exit status
   (0 to 255, or 128 + n when signal n ended it) on a thread of its own, never on the
   caller's. A null ended is LaunchExecutable.
 *   argv: in, text list */
typedef void (*LaunchEndedCallback)(int exitStatus);
STATION_EXPORT int LaunchExecutableWatched(const char* const* argv, LaunchEndedCallback ended);

STATION_EXTERN_C_END

#endif
