// Contract rows of the process's current mobile type: set at level 1, read at the dispatch
// level; none makes an outside call.

#include "contract/operation_contract.hpp"
#include "halvar_mobile_type.h"
#include "mob_enum.h"

namespace halvar::test::contract {
namespace {

constexpr int32_t kType = 8;

void setType(int32_t type) { _Mob_ZavSetMobileType(type, kFile, kLine); }

int32_t currentType() {
    int32_t type = -1;
    _Mob_ZavGetMobileType(&type, kFile, kLine);
    return type;
}

std::vector<OpRow> mobileTypeRows() {
    const auto forget = [] { setType(MOBILE_TYPE_NOT_SET); };
    return {
        {.name = "_Mob_ZavSetMobileType",
         .frame = Frame::NoSession,
         .prepare = forget,
         .call = [](int32_t) { return int64_t{_Mob_ZavSetMobileType(kType, kFile, kLine)}; },
         .callText = "Mob_ZavSetMobileType( eMobileType=8(F84PE_YBX) )",
         .answerText = "Mob_ZavSetMobileType() = 0",
         .verify = [] { EXPECT_EQ(currentType(), kType); },
         .cleanup = forget},
        {.name = "_Mob_ZavGetMobileType",
         .frame = Frame::NoSession,
         .callLevel = TRACE_LEVEL_DISPATCH,
         .prepare = [] { setType(kType); },
         .call = [](int32_t) {
             int32_t type = -1;
             return int64_t{_Mob_ZavGetMobileType(&type, kFile, kLine)};
         },
         .callText = "Mob_ZavGetMobileType( &eMobileType )",
         .answerText = "Mob_ZavGetMobileType( *eMobileType=8(F84PE_YBX) ) = 0",
         .cleanup = forget},
        {.name = "_Mob_ZavGetMobileTypeString",
         .frame = Frame::NoSession,
         .callLevel = TRACE_LEVEL_DISPATCH,
         .prepare = [] { setType(kType); },
         .call = [](int32_t) {
             char name[MOB_ENUM_TEXT_SIZE] = "";
             return int64_t{_Mob_ZavGetMobileTypeString(name, kFile, kLine)};
         },
         .callText = "Mob_ZavGetMobileTypeString( &cMobileTypeString )",
         .answerText = "Mob_ZavGetMobileTypeString( *cMobileTypeString=(F84PE_YBX) ) = 0",
         .cleanup = forget},
    };
}

}  // namespace

HALVAR_CONTRACT_ROWS(MobileType, mobileTypeRows());

}  // namespace halvar::test::contract
