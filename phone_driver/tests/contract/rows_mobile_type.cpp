// Contract rows of the process's current mobile type (set at level 1, read at the dispatch
// level; none makes an outside call), of the supply voltage read from the station's ini files,
// and family rows of the composite operations: the identity reads by type, the identifications
// that set the type, and the type read from the ini files.

#include "contract/family_contract.hpp"
#include "contract/operation_contract.hpp"
#include "halvar_mobile_type.h"
#include "mob_enum.h"
#include "family/phone_models.hpp"

#include <fstream>

namespace halvar::test::contract {
namespace {

// The type set and read back by these rows. The traces print it as 8(F84PE_YBX), which is also the
// type the ini file maps Card_F84 to.
constexpr int32_t kType = 8;

// Sets the process's mobile type directly and ignores the returned status; the prepare and cleanup
// steps use it.
void setType(int32_t type) { _Mob_ZavSetMobileType(type, kFile, kLine); }

// Reads the type back; the result stays -1 unless the getter writes a value.
int32_t currentType() {
    int32_t type = -1;
    _Mob_ZavGetMobileType(&type, kFile, kLine);
    return type;
}

// The station's ini files: a card's mobile type, and the supply of each type.
constexpr const char kTypeFile[] = "contract_types.ini";
// Both names are relative, so the files land in the working directory.
constexpr const char kVoltageFile[] = "contract_voltage.ini";

// Writes the two files through binary streams, so lines end in a bare newline. Each temporary
// stream is flushed and closed at the end of its statement, so both files are complete before any
// call reads them.
void writeIniFiles() {
    std::ofstream(kTypeFile, std::ios::binary) << "[SkToMobileType]\nCard_F84 = F84PE_YBX\n";
    // Trace: the type file maps Card_F84 to F84PE_YBX, and that section here gives Voltage 3.8 and
    // Current 1.5, which the answer text shows as 3.80 and 1.50.
    std::ofstream(kVoltageFile, std::ios::binary) << "[F84PE_YBX]\nVoltage = 3.8\nCurrent = 1.5\n";
}

// Rows of the type setter, the type getters and the ini voltage read; all of them run without a
// session.
std::vector<OpRow> mobileTypeRows() {
    // Resets the process-wide type to MOBILE_TYPE_NOT_SET, so the setter starts from no type and
    // no row leaves its type set for the next row.
    const auto forget = [] { setType(MOBILE_TYPE_NOT_SET); };
    return {
        {.name = "_Mob_ZavReadMobileVoltageFromIni",
         .frame = Frame::NoSession,
         .prepare = writeIniFiles,
         .call = [](int32_t) {
             // -1 sentinels, overwritten on success by the 3.8 and 1.5 read from the files.
             double voltage = -1;
             double current = -1;
             return int64_t{
                 _Mob_ZavReadMobileVoltageFromIni(kTypeFile, kVoltageFile, "Card_F84", &voltage, &current, kFile, kLine)};
         },
         .callText = "Mob_ZavReadMobileVoltageFromIni( cIniFileName(DUT Type)='contract_types.ini', "
                     "cIniFileName(DUT Voltage)='contract_voltage.ini',cSammelkarte='Card_F84', )",
         .answerText = "Mob_ZavReadMobileVoltageFromIni( Voltage=3.80, Current=1.50) = 0 "},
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
             // Set to -1 before the call; success expects 8, the type the prepare step set.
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
             // The getter writes the type's name into this MOB_ENUM_TEXT_SIZE buffer, for example
             // F84PE_YBX for type 8.
             char name[MOB_ENUM_TEXT_SIZE] = "";
             return int64_t{_Mob_ZavGetMobileTypeString(name, kFile, kLine)};
         },
         .callText = "Mob_ZavGetMobileTypeString( &cMobileTypeString )",
         .answerText = "Mob_ZavGetMobileTypeString( *cMobileTypeString=(F84PE_YBX) ) = 0",
         .cleanup = forget},
    };
}

using Identify = int32_t (*)(int32_t, int32_t*, int32_t*, const char*, int32_t);

// An identification with untouched outputs (-7).
int64_t identify(Identify operation, int32_t session, const char* file, int32_t line) {
    // -7 marks an output the operation left untouched, which is what failedOutputs expects the
    // project to show. Both the composite calls and the delegated identification in a reaches step
    // use this helper.
    int32_t project = -7;
    int32_t type = -7;
    return operation(session, &project, &type, file, line);
}

// What the identifications call: the hardware project read, the chip set read where they take
// it, and the setter of the type found.
int64_t identified(int32_t session, bool readsChipSet, int32_t type) {
    int32_t project = -7;
    int32_t status = _Mob_WGetHardwareIdentification(session, &project, kY84Module, 3);
    if (status == 0 && readsChipSet) {
        uint8_t chipSet = 0;
        status = _Mob_WGetHardwareInfo(session, HWI_RFChipSet, &chipSet, kY84Module, 3);
    }
    return status != 0 ? status : _Mob_ZavSetMobileType(type, kY84Module, 3);
}

// Prepares the simulated phone with its hardware project and its RF chip-set byte; only the
// reaches steps with readsChipSet true read that byte.
void phoneOf(int32_t project, uint8_t chipSet) {
    kestrun::phone().identity.hwProject = project;
    kestrun::phone().identity.hwInfo[HWI_RFChipSet] = chipSet;
}

// Builds an identification's expected answer. For example, identificationAnswer("X",
// "65(HW_KENNUNG_F84)", "8(F84PE_YBX)", "0") gives "X( *peHwProject=65(HW_KENNUNG_F84),
// *peZavMobileType=8(F84PE_YBX) ) = 0".
std::string identificationAnswer(const std::string& name, const std::string& project, const std::string& type,
                                 const std::string& status) {
    return name + "( *peHwProject=" + project + ", *peZavMobileType=" + type + " ) = " + status;
}

// Family rows. Each pairs .call, the composite operation, with .reaches, the direct operations it
// is expected to come down to, plus the texts its entry and answer traces must show.
std::vector<FamilyRow> compositeRows() {
    using namespace ::halvar::model;
    const auto forget = [] { setType(MOBILE_TYPE_NOT_SET); };
    // Shared call text of the identifications; the {sess} token stays in the text as written.
    const std::string callArgs = "( &peHwProject, &peZavMobileType ) sess={sess}";
    // Failure text for an untouched project output, matching identify's -7.
    const std::string failedOutputs = "-7(not supported)";
    // In the identification rows, the prepare step's project decides the expected type.
    // HW_KENNUNG_F84 gives 8(F84PE_YBX), HW_KENNUNG_F84_OXULAN with chip set 2 gives 15(W84_HIT),
    // HW_KENNUNG_B96_KVOREN gives 18(B96KVOREN_HIT) and HW_KENNUNG_Q73 gives 0(R73). Each row
    // cleans up with forget.
    return {
        // Every type is served: the H73N family by its own read, every other by the generic one.
        {.name = "_Mob_ZavReadY73SWVersion",
         .module = kY73Module,
         .served = GR73,
         .call = [](int32_t s) {
             // The composite read and the read it reaches both start from the same "untouched"
             // buffer, so their results are compared from equal inputs.
             char version[MOB_MESSAGE_SIZE] = "untouched";
             return int64_t{_Mob_ZavReadY73SWVersion(s, version, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             char version[MOB_MESSAGE_SIZE] = "untouched";
             return int64_t{_Mob_WReadH73NSWVersion(s, version, kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadY73SWVersion(...)",
         .answerText = "Mob_ZavReadY73SWVersion(...) = 0"},
        {.name = "_Mob_ZavGetY73MobileInformation",
         .module = kY73Module,
         .served = W73,
         .call = [](int32_t s) {
             // The info is zeroed in both calls for the same reason.
             MobileInfo info{};
             return int64_t{_Mob_ZavGetY73MobileInformation(s, &info, kFile, kLine)};
         },
         .reaches = [](int32_t s) {
             MobileInfo info{};
             return int64_t{_Mob_WGetMobileInformation(s, &info, kY73Module, 3)};
         },
         .entryText = "Mob_ZavGetY73MobileInformation(...)",
         .answerText = "Mob_ZavGetY73MobileInformation(...) = 0"},
        {.name = "_Mob_ZavGetHWIDAndSetMobileType",
         .module = kY84Module,
         .call = [](int32_t s) { return identify(_Mob_ZavGetHWIDAndSetMobileType, s, kFile, kLine); },
         .reaches = [](int32_t s) { return identified(s, false, F84PE_YBX); },
         .entryText = "Mob_ZavGetHWIDAndSetMobileType" + callArgs,
         .answerText = identificationAnswer("Mob_ZavGetHWIDAndSetMobileType", "65(HW_KENNUNG_F84)", "8(F84PE_YBX)", "0"),
         .failedAnswer = identificationAnswer("Mob_ZavGetHWIDAndSetMobileType", failedOutputs, "999(not supported)",
                                              "0xbffc19f7"),
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = [] { phoneOf(HW_KENNUNG_F84, 1); },
         .cleanup = forget},
        {.name = "_Mob_ZavGetF84HWIDAndSetMobileType",
         .module = kY84Module,
         .call = [](int32_t s) { return identify(_Mob_ZavGetF84HWIDAndSetMobileType, s, kFile, kLine); },
         .reaches = [](int32_t s) { return identified(s, true, W84_HIT); },
         .entryText = "Mob_ZavGetF84HWIDAndSetMobileType" + callArgs,
         .answerText = identificationAnswer("Mob_ZavGetF84HWIDAndSetMobileType", "66(HW_KENNUNG_F84_OXULAN)",
                                            "15(W84_HIT)", "0"),
         .failedAnswer = identificationAnswer("Mob_ZavGetF84HWIDAndSetMobileType", failedOutputs,
                                              "999(not supported)", "0xbffc19f7"),
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = [] { phoneOf(HW_KENNUNG_F84_OXULAN, 2); },
         .cleanup = forget},
        {.name = "_Mob_ZavGetB96HWIDAndSetMobileType",
         .module = kY84Module,
         .call = [](int32_t s) { return identify(_Mob_ZavGetB96HWIDAndSetMobileType, s, kFile, kLine); },
         .reaches = [](int32_t s) { return identified(s, true, B96KVOREN_HIT); },
         .entryText = "Mob_ZavGetB96HWIDAndSetMobileType" + callArgs,
         .answerText = identificationAnswer("Mob_ZavGetB96HWIDAndSetMobileType", "130(HW_KENNUNG_B96_KVOREN)",
                                            "18(B96KVOREN_HIT)", "0"),
         .failedAnswer = identificationAnswer("Mob_ZavGetB96HWIDAndSetMobileType", failedOutputs,
                                              "999(not supported)", "0xbffc19f7"),
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = [] { phoneOf(HW_KENNUNG_B96_KVOREN, 2); },
         .cleanup = forget},
        // The delegate reads the id again between the delegating operation's lines.
        {.name = "_Mob_ZavGetAllMobHWIDAndSetMobileType",
         .module = kY84Module,
         .call = [](int32_t s) { return identify(_Mob_ZavGetAllMobHWIDAndSetMobileType, s, kFile, kLine); },
         .reaches = [](int32_t s) {
             // The delegating identification first reads the project itself, then runs the whole
             // F84 identification, which reads it again. If the first read fails, its status is
             // returned without delegating.
             int32_t project = -7;
             const int32_t status = _Mob_WGetHardwareIdentification(s, &project, kY84Module, 3);
             return status != 0 ? int64_t{status} : identify(_Mob_ZavGetHWIDAndSetMobileType, s, kY84Module, 3);
         },
         .entryText = "Mob_ZavGetAllMobHWIDAndSetMobileType" + callArgs,
         .answerText = identificationAnswer("Mob_ZavGetAllMobHWIDAndSetMobileType", "25(HW_KENNUNG_Q73)", "0(R73)",
                                            "0"),
         .failedAnswer = identificationAnswer("Mob_ZavGetAllMobHWIDAndSetMobileType", failedOutputs,
                                              "999(not supported)", "0xbffc19f7"),
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .sessionCheck = SessionCheck::NonZero,
         .prepare = [] { phoneOf(HW_KENNUNG_Q73, 1); },
         .cleanup = forget},
        // No session: the type found is set, then the outside driver's library configured.
        {.name = "_Mob_ZavReadAndSetMobileTypeFromIniAndConfLib",
         .module = kY73Module,
         .call = [](int32_t) {
             // Set to -7 before the call; success expects 8, the type Card_F84 maps to in the
             // written type file.
             int32_t type = -7;
             return int64_t{_Mob_ZavReadAndSetMobileTypeFromIniAndConfLib(kTypeFile, "Card_F84", &type, kFile, kLine)};
         },
         .reaches = [](int32_t) {
             // Expected steps: set F84PE_YBX, then configure the library as ZM_V1x, stopping at
             // the first nonzero status. The argument is ignored because the frame has no session.
             const int32_t status = _Mob_ZavSetMobileType(F84PE_YBX, kY73Module, 3);
             return int64_t{status != 0 ? status : _Mob_WConfigLibrary(ZM_V1x, kY73Module, 3)};
         },
         .entryText = "Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( cIniFileName='contract_types.ini', "
                      "cSammelkarte='Card_F84', &peZavMobileType )",
         .answerText = "Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( *peZavMobileType=8(F84PE_YBX) ) = 0",
         .asksType = false,
         .level = TRACE_LEVEL_CALLS,
         .frame = Frame::NoSession,
         .prepare = writeIniFiles,
         .cleanup = forget},
    };
}

}  // namespace

// Plain rows go to the operation contract and composite rows to the family contract, each under
// its own name.
HALVAR_CONTRACT_ROWS(MobileType, mobileTypeRows());
HALVAR_FAMILY_CONTRACT_ROWS(MobileTypeComposites, compositeRows());

}  // namespace halvar::test::contract
