/* The C headers of the simulated phone, compiled as C. */
#include "kestrun.h"
#include "kestrun_control.h"
#include "kestrun_link.h"

int kestrun_c_headers_compile(void) { return KESTRUN_TEXT_SIZE; }
