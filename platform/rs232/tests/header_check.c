/* The serial port header, compiled as C. */
#include "rs232.h"

int rs232_header_check(void);
int rs232_header_check(void) { return RS232_ERR_PORT; }
