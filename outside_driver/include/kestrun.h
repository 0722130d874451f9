#ifndef KESTRUN_H
#define KESTRUN_H

/* Kestrun: the outside protocol driver that the phone driver Halvar forwards to. In this
   tree the simulated phone (phone_sim/) implements it. Every function that works on a link takes the link handle
   first; unless its header says otherwise a function returns nonzero for success and 0
   for failure, and after a failure WComGetLastError tells why.

   One header per area; this one includes them all. */

#include "kestrun_devices.h"
#include "kestrun_link.h"
#include "kestrun_storage.h"
#include "kestrun_modes.h"
#include "kestrun_identity.h"
#include "kestrun_modules.h"
#include "kestrun_peripherals.h"
#include "kestrun_rx_calibration.h"
#include "kestrun_tx_power.h"

#endif
