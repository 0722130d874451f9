/* The VISA headers, compiled as C. */
#include "visa.h"
#include "visa_recorder.h"

ViStatus visa_header_check(ViSession vi);
/* Assigns a VISA and a recorder function to typed pointers, so compiling as C fails if either
   declaration stops matching these signatures. */
ViStatus visa_header_check(ViSession vi) {
    ViAttrState state = (ViAttrState)(uintptr_t)&vi;
    ViStatus (*open)(ViSession, ViConstRsrc, ViAccessMode, ViUInt32, ViPSession) = viOpen;
    void (*answer)(const char*, ViStatus) = visarec_answer;
    (void)open;
    (void)answer;
    (void)state;
    return vi == VI_NULL ? VI_ERROR_INV_OBJECT : VI_SUCCESS;
}
