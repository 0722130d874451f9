/* The public header of the map writer compiles as C. */
#include "quillet.h"

int32_t quillet_c_header_check(void);

int32_t quillet_c_header_check(void) {
    char message[QUILLET_MESSAGE_SIZE];
    return q73ut_SetScMobMap(message, 1, 1) + q73ut_GarbageCollection(message, 1);
}
