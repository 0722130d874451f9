#include "visa.h"

// Not yet connected to the serial ports: every call fails.

extern "C" ViStatus viOpenDefaultRM(ViPSession) { return VI_ERROR_SYSTEM_ERROR; }
extern "C" ViStatus viOpen(ViSession, ViConstRsrc, ViAccessMode, ViUInt32, ViPSession) {
    return VI_ERROR_SYSTEM_ERROR;
}
extern "C" ViStatus viClose(ViObject) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viSetAttribute(ViObject, ViAttr, ViAttrState) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viGetAttribute(ViObject, ViAttr, void*) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viSetBuf(ViSession, ViUInt16, ViUInt32) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viFlush(ViSession, ViUInt16) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viRead(ViSession, ViPBuf, ViUInt32, ViPUInt32) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viWrite(ViSession, ViConstBuf, ViUInt32, ViPUInt32) { return VI_ERROR_INV_OBJECT; }
extern "C" ViStatus viStatusDesc(ViObject, ViStatus, ViChar desc[]) {
    if (desc != nullptr) desc[0] = '\0';
    return VI_WARN_UNKNOWN_STATUS;
}
