#ifndef KESTRUN_PROFILE_H
#define KESTRUN_PROFILE_H

/* Phone profiles of the simulated phone. A profile is an ini file that sets the phone's
   identity and starting state (examples/phone_profiles/default.ini shows every key with its
   built-in value; a key that a profile leaves out keeps that value).

   The profile in force when the library loads is the one that the environment variable
   KESTRUN_PROFILE names (a file path); without it, the built-in default phone. A profile
   that cannot be used is reported on standard error, and the default phone is used. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define KESTRUN_PROFILE_VARIABLE "KESTRUN_PROFILE"

/* Chooses the profile file (NULL: the built-in default phone) and resets the simulated phone
   to it as KestrunSim_Reset does; later resets return to it as well. Returns 0, or -1 when
   the file cannot be read or holds a value that is not valid: the phone and the earlier
   choice then stay as they were, and message (when not NULL, at most messageSize bytes,
   terminated) tells why. */
STATION_EXPORT int32_t KestrunSim_UseProfile(const char* path, char* message,
                                             uint32_t messageSize);

STATION_EXTERN_C_END

#endif
