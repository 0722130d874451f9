#ifndef HALVAR_H
#define HALVAR_H

/* Halvar, the phone driver: every public header. */

#include "halvar_devices.h"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "halvar_storage.h"
#include "halvar_link_setup.h"
#include "halvar_modes.h"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "halvar_audio.h"
#include "halvar_dsp.h"
#include "halvar_sensors.h"
#include "halvar_analog.h"
#include "halvar_irda.h"
#include "halvar_i2c.h"
#include "halvar_bluetooth.h"
#include "halvar_display.h"
#include "halvar_keypad.h"
#include "halvar_signals.h"
#include "halvar_connector.h"
#include "halvar_rx_calibration.h"
#include "halvar_tx_power.h"
#include "halvar_family_tx.h"
#include "halvar_family_ramp_store.h"
#include "halvar_family_rx.h"
#include "halvar_family_ramps.h"
#include "halvar_family_peripherals.h"
#include "halvar_family_agc_iq.h"
#include "mob_enum.h"

#endif
