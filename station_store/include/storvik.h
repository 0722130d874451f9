#ifndef STORVIK_H
#define STORVIK_H

/* Station data store: process-wide values behind Get and Put accessors. */

#include "storvik_store.h"
#include "storvik_maps.h"
#include "storvik_station.h"
#include "storvik_simlock.h"

#endif
