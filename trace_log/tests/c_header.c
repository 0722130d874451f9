/*
 * Compiles the tracer header as C and checks init leaves no output.
 */
#include "tracer.h"

int tracer_header_is_c(void);
int tracer_header_is_c(void) {
    int32_t session = 0;
    return tracer_init("TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile", &session) == TRACER_SUCCESS &&
           tracer_hasOutput(session) == 0;
}
