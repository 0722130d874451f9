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

STATION_EXTERN_C_END

#endif
