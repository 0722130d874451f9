/*
 * Sets and reads a terminal's speed as a plain number through termios2.
 */
#include "port_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

int station_visa_set_speed(int fd, uint32_t baud) {
    struct termios2 t;
    if (ioctl(fd, TCGETS2, &t) != 0) return -1;
    /* Replaces the output and input speed codes with BOTHER so the kernel uses c_ispeed and
       c_ospeed. */
    t.c_cflag &= ~(tcflag_t)(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = baud;
    t.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &t);
}

int station_visa_get_speed(int fd, uint32_t* baud) {
    struct termios2 t;
    if (ioctl(fd, TCGETS2, &t) != 0) return -1;
    *baud = t.c_ospeed;
    return 0;
}
