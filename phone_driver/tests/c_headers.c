/* Every public header of the phone driver, compiled as C. */
#include "halvar.h"
#include "halvar_devices.h"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "halvar_storage.h"
#include "halvar_link_setup.h"
#include "halvar_modes.h"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "mob_enum.h"

int halvar_c_headers_compile(void) {
    MobSessionRecord record = {1, 1, 0, -1, 0, -1};
    return record.sessionNo + (int)sizeof(int32_t);
}
