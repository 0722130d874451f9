// Identity reads through the model-specific read that fits the current mobile type.

#include "frame/driver_op.hpp"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "mob_enum.h"
#include "ops/mobile_type_common.hpp"

using namespace halvar;

namespace {

// The H73N family reads both items through its own reads.
bool isH73NFamily(int32_t type) {
    return type == mobileType("H73N") || type == mobileType("J73") ||
           type == mobileType("GR73") || type == mobileType("T75");
}

// Only R73, D73 and W73 read the mobile information generically; every other type, also
// one outside the list, uses the H73N read.
bool readsInfoGenerically(int32_t type) {
    return type == mobileType("R73") || type == mobileType("D73") || type == mobileType("W73");
}

// Asks the current type and hands it to read(type); no type set: no read, MOB_ERR_LIBRARY.
template <class Read>
int32_t readByType(const char* callText, const char* answerText, const char* pszCallerFile,
                   int32_t iCallerLine, Read read) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE_AT(op, TRACE_LEVEL_DISPATCH, "%s", callText);
    int32_t type = MOBILE_TYPE_NOT_SET;
    op.setStatus(_Mob_ZavGetMobileType(&type, kMobileTypeModule, __LINE__));
    if (op.status() == 0) op.setStatus(read(type));
    OP_ANSWER_LINE_AT(op, TRACE_LEVEL_DISPATCH, "%s = %#0x", answerText, op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_ZavReadY73SWVersion(int32_t instrSession, char* szVersion,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    return readByType("Mob_ZavReadY73SWVersion(...)", "Mob_ZavReadY73SWVersion(...)",
                      pszCallerFile, iCallerLine, [&](int32_t type) {
                          return isH73NFamily(type)
                                     ? _Mob_WReadH73NSWVersion(instrSession, szVersion,
                                                               kMobileTypeModule, __LINE__)
                                     : _Mob_WReadSWVersion(instrSession, szVersion,
                                                           kMobileTypeModule, __LINE__);
                      });
}

extern "C" int32_t _Mob_ZavGetY73MobileInformation(int32_t instrSession, MobileInfo* psMobileInfo,
                                                   const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return readByType("Mob_ZavGetY73MobileInformation(...)", "Mob_ZavGetY73MobileInformation(...)",
                      pszCallerFile, iCallerLine, [&](int32_t type) {
                          return readsInfoGenerically(type)
                                     ? _Mob_WGetMobileInformation(instrSession, psMobileInfo,
                                                                  kMobileTypeModule, __LINE__)
                                     : _Mob_WGetH73NMobileInformation(
                                           instrSession, psMobileInfo, kMobileTypeModule,
                                           __LINE__);
                      });
}
