/* The public headers of the store compile as C. */
#include "storvik.h"

int32_t storvik_c_header_check(void);

int32_t storvik_c_header_check(void) {
    MapBlock block;
    char text[STORE_LAST_ERROR_SIZE];
    /* Reads record 0 of the standard map and copies the last error, both called from C; the
       function returns 1 only when the read is refused. */
    int32_t status = AllGet_StdMapBlock(0, &block.iBlockNr, &block.iOffset, &block.ucMemory,
                                        &block.ucPruefstufe, &block.ucServiceAktion,
                                        &block.ucVersion, &block.uiBytesNr, block.pucData,
                                        ALL_MAP_MAX_DATA);
    AllGet_LastErrorMsg(text, (int32_t)sizeof text);
    return status == STORE_ERROR ? 1 : 0;
}
