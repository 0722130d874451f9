#ifndef Q73_VISA_BINDING_HPP
#define Q73_VISA_BINDING_HPP

// The VISA calls of the library, bound at the first call to the VISA library found at run
// time. When it cannot be loaded, or lacks one of these functions, every call answers
// VI_ERROR_SYSTEM_ERROR.

#include "visa.h"

namespace q73::visa {

ViStatus openDefaultRM(ViSession* rm);
ViStatus open(ViSession rm, const char* name, ViAccessMode mode, ViUInt32 timeout, ViSession* vi);
ViStatus close(ViObject vi);
ViStatus setAttribute(ViObject vi, ViAttr attribute, ViAttrState value);
ViStatus getAttribute(ViObject vi, ViAttr attribute, void* value);
ViStatus setBuf(ViSession vi, ViUInt16 mask, ViUInt32 size);
ViStatus flush(ViSession vi, ViUInt16 mask);
ViStatus read(ViSession vi, ViByte* buf, ViUInt32 count, ViUInt32* got);
ViStatus write(ViSession vi, const ViByte* buf, ViUInt32 count, ViUInt32* written);
ViStatus statusDesc(ViObject vi, ViStatus status, ViChar* text);

}  // namespace q73::visa

#endif
