/* A station program in C, built against the installed libraries: opens a driver session on
   the simulated phone, brings the phone into service mode and pings it. Ends with 0 when
   the phone answered. */
#include <stdio.h>

#include "halvar.h"
#include "station_util.h"
#include "tracer.h"

int main(void) {
    char resource[] = "ASRL1::INSTR::LIB:kestrun";
    int32_t tracer = 0;
    int32_t session = 0;
    int32_t mode = -1;
    int32_t status = 0;

    Util_SetVirtualClock(1); /* the phone's start-up time passes at once */
    if (tracer_init("TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:pingtrace", &tracer) != TRACER_SUCCESS) {
        fputs("ping: no trace session\n", stderr);
        return 1;
    }
    status = _Mob_init(resource, 1, 1, tracer, &session, "ping", __LINE__);
    if (status == 0) status = _Mob_WComOpen(session, 57600, "ping", __LINE__);
    if (status == 0 && (_Mob_WTestServiceMode(session, &mode, "ping", __LINE__) != 0 || mode != 0))
        status = _Mob_WInitServiceMode(session, 1, 0, "ping", __LINE__);
    if (status == 0) {
        Delay(2.0);
        status = _Mob_WPingMobile(session, "ping", __LINE__);
    }
    printf("ping: %s (status %d)\n", status == 0 ? "the phone answered" : "no answer", (int)status);
    if (session > 0) {
        _Mob_WMobileOff(session, "ping", __LINE__);
        _Mob_WComClose(session, "ping", __LINE__);
        _Mob_close(session, "ping", __LINE__);
    }
    tracer_close(tracer);
    return status == 0 ? 0 : 1;
}
