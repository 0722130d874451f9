/* The public header of the SIM-lock store compiles as C, also beside the station store's. */
#include "perlund.h"
#include "storvik.h"

int32_t perlund_c_header_check(void);

int32_t perlund_c_header_check(void) {
    int32_t mcc = 0;
    uint8_t block[SIM_MAX_BLOCK_DATA];
    char text[STORE_LAST_ERROR_SIZE];
    int32_t status = SimGet_Field(SIM_LOCK_MAX_ENTRY, &mcc, 0, 0, 0, 0);
    status |= SimGet_EncBlock1(block, (int32_t)sizeof block);
    SimGet_LastErrorMsg(text, (int32_t)sizeof text);
    AllGet_LastErrorMsg(text, (int32_t)sizeof text);
    return status == STORE_ERROR ? 1 : 0;
}
