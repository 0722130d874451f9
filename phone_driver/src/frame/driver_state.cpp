/*
 * Holds the driver's process-wide trace level, tracer session, last version-check text and library
 * selector.
 */
#include "frame/driver_state.hpp"

namespace halvar {

int32_t iTraceLev = 0;
int32_t sesTracer_m = 0;
char cLastErrStr[kLastErrSize] = "";

namespace {
int32_t iLibrary_m = 0;
}

void Put_Library(int32_t library) { iLibrary_m = library; }
int32_t Get_Library() { return iLibrary_m; }

}  // namespace halvar
