/* The VISA header, compiled as C. */
#include "visa.h"

ViStatus visa_header_check(ViSession vi);
ViStatus visa_header_check(ViSession vi) {
    ViAttrState state = (ViAttrState)(uintptr_t)&vi;
    ViStatus (*open)(ViSession, ViConstRsrc, ViAccessMode, ViUInt32, ViPSession) = viOpen;
    (void)open;
    (void)state;
    return vi == VI_NULL ? VI_ERROR_INV_OBJECT : VI_SUCCESS;
}
