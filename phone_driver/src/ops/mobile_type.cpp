// The process-wide current mobile type: set, get, and get as text.

#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_mobile_type.h"
#include "mob_enum.h"

using namespace halvar;

namespace {

// The model of the phone the station works on, shared by all sessions.
int32_t eCurrentZavMobileType = MOBILE_TYPE_NOT_SET;

// Getter frame: "not set" is traced and reported as MOB_ERR_LIBRARY; the out-argument is
// written all the same.
int32_t checkTypeIsSet(DriverOp& op) {
    // Only the sentinel counts as unset. Any other value counts as set, including one stored by
    // _Mob_ZavSetMobileType without a range check.
    if (eCurrentZavMobileType == MOBILE_TYPE_NOT_SET) {
        OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "ZavMobileType is not set!");
        op.setStatus(MOB_ERR_LIBRARY);
    }
    // The type is returned even when it is unset, so callers pass the sentinel out instead of
    // leaving their argument untouched.
    return eCurrentZavMobileType;
}

}  // namespace

// eMobileType is stored without any check, so the getters report whatever was set last; setting
// MOBILE_TYPE_NOT_SET makes them fail again.
extern "C" int32_t _Mob_ZavSetMobileType(int32_t eMobileType, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_ZavSetMobileType( eMobileType=%d(%s) )", eMobileType,
                 Get_cEZavMobileType(eMobileType));
    eCurrentZavMobileType = eMobileType;
    OP_ANSWER_LINE(op, "Mob_ZavSetMobileType() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_ZavGetMobileType(int32_t* eMobileType, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    // The getters trace their call and answer lines at TRACE_LEVEL_DISPATCH, while the setter uses
    // the default level.
    OP_CALL_LINE_AT(op, TRACE_LEVEL_DISPATCH, "Mob_ZavGetMobileType( &eMobileType )");
    const int32_t type = checkTypeIsSet(op);
    // A null out-pointer gives MOB_ERR_LIBRARY even when a type is set.
    if (eMobileType != nullptr) {
        *eMobileType = type;
    } else {
        op.setStatus(MOB_ERR_LIBRARY);
    }
    OP_ANSWER_LINE_AT(op, TRACE_LEVEL_DISPATCH,
                      "Mob_ZavGetMobileType( *eMobileType=%d(%s) ) = %#0x", type,
                      Get_cEZavMobileType(type), op.status());
    return op.status();
}

extern "C" int32_t _Mob_ZavGetMobileTypeString(char* cMobileTypeString, const char* pszCallerFile,
                                               int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE_AT(op, TRACE_LEVEL_DISPATCH, "Mob_ZavGetMobileTypeString( &cMobileTypeString )");
    // When the type is unset, name is the text for MOBILE_TYPE_NOT_SET, and that text is still
    // copied out.
    const char* name = Get_cEZavMobileType(checkTypeIsSet(op));
    if (cMobileTypeString != nullptr) {
        // The copy is bounded by MOB_ENUM_TEXT_SIZE, so the caller's buffer must hold at least
        // that many chars.
        copyText(cMobileTypeString, MOB_ENUM_TEXT_SIZE, name);
    } else {
        op.setStatus(MOB_ERR_LIBRARY);
    }
    OP_ANSWER_LINE_AT(op, TRACE_LEVEL_DISPATCH,
                      "Mob_ZavGetMobileTypeString( *cMobileTypeString=(%s) ) = %#0x", name,
                      op.status());
    return op.status();
}
