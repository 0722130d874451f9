#pragma once

// Process-wide state of the driver. The driver is used from one thread at a time.

#include <cstddef>
#include <cstdint>

namespace halvar {

// The trace level in force: set by _Mob_init, reloaded by every session lookup.
extern int32_t iTraceLev;
// The trace session that the most recent _Mob_init was handed.
extern int32_t sesTracer_m;

// Text of the last version check that did not pass silently (MOB_ERR_VERSION's text).
inline constexpr size_t kLastErrSize = 512;
extern char cLastErrStr[kLastErrSize];

// Library selector: the outside protocol library in use; 0 is Kestrun, the only one.
void Put_Library(int32_t library);
int32_t Get_Library();

// Name under which the driver's own module calls other operations.
inline constexpr const char kModuleName[] = "HALVAR";

// Name of the module of the driver operations: it names a broken precondition's report, and
// operations that call another operation pass it as their file (the mobile-type query of the
// display write, for one, prints it in its own lines).
inline constexpr const char kOperationsModule[] = "mob_fctsZelmex";

}  // namespace halvar
