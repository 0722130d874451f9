// One value of the phone's analog measurement channels, by domain and qualifier.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_analog.h"
#include "kestrun_modules.h"

#include <cstddef>

using namespace halvar;

static_assert(sizeof(AmcAnalogDataEx) == KESTRUN_AMC_DATA_SIZE &&
              offsetof(AmcAnalogDataEx, Qualifier2) == 12);

namespace {

// The two simple reads differ only in their name and outside function.
template <class Outside>
int32_t readChannelValue(const char* name, Outside outside, int32_t instrSession, int32_t domain,
                         int32_t qualifier, int32_t* measValue, const char* pszCallerFile,
                         int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), domain=%d(%s), qualifier=%d(%s)), &measValue, Sess=%d", name,
                 op.handle(), op.com(), domain, Get_cEAmcDomain(domain), qualifier,
                 Get_cEAmcQualifier(qualifier), instrSession);
    // The check on measValue is made only after the call line has been formatted, not before it.
    op.require(measValue != nullptr);
    // run supplies the handle; the lambda hands it, together with domain, qualifier and measValue,
    // to whichever outside function the wrapper chose.
    op.run([&](int32_t handle) { return outside(handle, domain, qualifier, measValue); });
    // The answer line shows the value read back through measValue as a decimal, then the status in
    // hexadecimal.
    OP_ANSWER_LINE(op, "%s(*measValue=%d ) = %#0x", name, valueAt(measValue), op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WAmcGetAnalogDataValue(int32_t instrSession, int32_t domain, int32_t qualifier,
                                               int32_t* measValue, const char* pszCallerFile,
                                               int32_t iCallerLine) {
    // Both plain reads take the same arguments, so each wrapper gives readChannelValue only its
    // public name and its outside function.
    return readChannelValue("Mob_WAmcGetAnalogDataValue", WAmcGetAnalogDataValue, instrSession, domain,
                            qualifier, measValue, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WAmcGetRawSampleValue(int32_t instrSession, int32_t domain, int32_t qualifier,
                                              int32_t* measValue, const char* pszCallerFile,
                                              int32_t iCallerLine) {
    return readChannelValue("Mob_WAmcGetRawSampleValue", WAmcGetRawSampleValue, instrSession, domain,
                            qualifier, measValue, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WAmcGetAnalogDataValueEx(int32_t instrSession, int32_t domain, int32_t qualifier,
                                                 AmcAnalogDataEx* record, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WAmcGetAnalogDataValueEx( Handle=%d(COM%d), domain=%d(%s), qualifier=%d(%s)), "
                 "&AmcAnalogDataEx, Sess=%d",
                 op.handle(), op.com(), domain, Get_cEAmcDomain(domain), qualifier,
                 Get_cEAmcQualifier(qualifier), instrSession);
    // Here the output is a four-field record rather than one value; as with measValue, it is
    // checked after the call line.
    op.require(record != nullptr);
    op.run([&](int32_t handle) { return WAmcGetAnalogDataValueEx(handle, domain, qualifier, record); });
    // Each of the four fields is read through memberOf with a pointer to that member, and the
    // status ends the line in hexadecimal.
    OP_ANSWER_LINE(op,
                   "Mob_WAmcGetAnalogDataValueEx(*AmcAnalogDataEx.RawSampleValue=%d, "
                   "*AmcAnalogDataEx.AnalogValue=%d, *AmcAnalogDataEx.Qualifier1=%d, "
                   "*AmcAnalogDataEx.Qualifier2=%d ) = %#0x",
                   memberOf(record, &AmcAnalogDataEx::RawSampleValue),
                   memberOf(record, &AmcAnalogDataEx::AnalogValue),
                   memberOf(record, &AmcAnalogDataEx::Qualifier1),
                   memberOf(record, &AmcAnalogDataEx::Qualifier2), op.status());
    // The status returned is the one the answer line printed.
    return op.status();
}
