#ifndef STATION_VISA_PORT_SPEED_H
#define STATION_VISA_PORT_SPEED_H

/* Any baud rate on a Linux terminal, through the kernel's termios2 interface (kept apart from
   <termios.h>, whose structure has the same name). */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Sets input and output speed of the terminal fd to baud. 0, or -1 with errno set. */
int station_visa_set_speed(int fd, uint32_t baud);

/* Reads the output speed of the terminal fd into *baud. 0, or -1 with errno set. */
int station_visa_get_speed(int fd, uint32_t* baud);

#ifdef __cplusplus
}
#endif

#endif
