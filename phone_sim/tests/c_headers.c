/* The C headers of the simulated phone, compiled as C. */
#include "kestrun.h"
#include "kestrun_control.h"
#include "kestrun_devices.h"
#include "kestrun_link.h"
#include "kestrun_storage.h"
#include "kestrun_storage_control.h"
#include "kestrun_modes.h"
#include "kestrun_identity.h"
#include "kestrun_peripherals.h"
#include "kestrun_profile.h"
#include "kestrun_modules.h"
#include "kestrun_rx_calibration.h"

int kestrun_c_headers_compile(void) { return KESTRUN_TEXT_SIZE; }

/* The on-board modules: the data exports and a record of each size. */
int kestrun_c_modules_compile(void) {
    unsigned char i2c[KESTRUN_I2C_HEADER_SIZE + KESTRUN_I2C_DATA_SIZE] = {0};
    return (int)DSP_VP0_Len + (DSP_VP0_Prog != 0) + (int)sizeof i2c;
}
