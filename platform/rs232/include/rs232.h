#ifndef STATION_RS232_H
#define STATION_RS232_H

/* Serial ports by COM number: open with a configuration, close. The station uses them to
   test that a port exists and is free.

   COM n is the device /dev/ttyS<n-1> unless the environment variable STATION_COM<n> names
   another device, for example STATION_COM3=/dev/ttyUSB0 or a pseudo-terminal in tests.
   An open port is locked (exclusive terminal mode and an exclusive flock), so a port that
   another program holds in the same way counts as in use. */

#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define RS232_MAX_PORT 255

#define RS232_ERR_PORT (-2)       /* port number outside 1 to RS232_MAX_PORT */
#define RS232_ERR_OPEN (-3)       /* the device cannot be opened or is not a serial device */
#define RS232_ERR_IN_USE (-4)     /* another program holds the port */
#define RS232_ERR_PARAMETER (-5)  /* speed, parity, data bits or stop bits not supported */
#define RS232_ERR_NOT_OPEN (-6)   /* CloseCom of a port that is not open */

/* Parity values. */
#define RS232_PARITY_NONE 0
#define RS232_PARITY_ODD 1
#define RS232_PARITY_EVEN 2
#define RS232_PARITY_MARK 3
#define RS232_PARITY_SPACE 4

/* Opens COM port (1 to RS232_MAX_PORT) and sets speed (a standard rate: 50 to 4000000 baud),
   parity, data bits (5 to 8) and stop bits (1 or 2), raw mode. A non-empty deviceName is
   the device to open instead of the port's own. The queue sizes are accepted for form: the
   system keeps its own buffers. Opening a port that is open already configures it anew.
   Returns 0, or an RS232_ERR_ code. */
STATION_EXPORT int OpenComConfig(int port, const char* deviceName, long baudRate, int parity,
                                 int dataBits, int stopBits, int inputQueueSize,
                                 int outputQueueSize);

/* Closes COM port. Returns 0, RS232_ERR_PORT or RS232_ERR_NOT_OPEN. */
STATION_EXPORT int CloseCom(int port);

STATION_EXTERN_C_END

#endif
