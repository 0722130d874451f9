// Identification of the phone's model from its hardware project id (and RF chip set): the
// mobile type found becomes the current mobile type.

#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "mob_enum.h"
#include "ops/mobile_type_common.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

using namespace halvar;

namespace {

// The sentinel for an unset type also marks a lookup miss, so a table miss and the starting value
// of peZavMobileType are the same number.
constexpr int32_t kNotFound = MOBILE_TYPE_NOT_SET;

// RF chip sets sort into three groups; the models that exist in two RF variants take the
// "_YBX" type with a Durvix chip set and the "_HIT" type with a Bright one.
enum ChipSetGroup : std::size_t { kDurvix, kBright, kSkyworks, kGroupCount };

// Chip-set codes map to groups as follows: code 3 gives kBright, 7 gives kSkyworks, and 0 or 8
// give nullopt, which identifyWithChipSet reports as unsupported.
std::optional<ChipSetGroup> chipSetGroup(uint8_t chipSet) {
    switch (chipSet) {
        case 1: case 4: case 6: return kDurvix;
        case 2: case 3: case 5: return kBright;
        case 7: return kSkyworks;
        default: return std::nullopt;
    }
}

// One row of the direct project-to-type table, which is used when the chip set plays no part.
struct ByProject {
    int32_t project;
    int32_t type;
};

// mobileType is consteval, so a misspelt name stops the build instead of yielding
// MOBILE_TYPE_NOT_SET. typeOf returns the first matching row, so a project listed twice keeps its
// first type.
constexpr ByProject kTypeByProject[] = {
    {HW_KENNUNG_Q73, mobileType("R73")},
    {HW_KENNUNG_Q73_A, mobileType("W73")},
    {HW_KENNUNG_Q73_BC16, mobileType("R73")},
    {HW_KENNUNG_Q73_BC32, mobileType("R73")},
    {HW_KENNUNG_H73N, mobileType("H73N")},
    {HW_KENNUNG_J73, mobileType("J73")},
    {HW_KENNUNG_T75, mobileType("T75")},
    {HW_KENNUNG_F84_GVESTRA, mobileType("F84PE_HIT")},
    {HW_KENNUNG_F84, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_OXULAN, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_OXULAN_BRIGHT, mobileType("F84PE_HIT")},
    {HW_KENNUNG_F84_OXULAN_DURVIX, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_SUDREL, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_SUDREL_BRIGHT, mobileType("F84PE_HIT")},
    {HW_KENNUNG_F84_SUDREL_DURVIX, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_OXULAN_TAI, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_OXULAN_TAI_BRIGHT, mobileType("F84PE_HIT")},
    {HW_KENNUNG_F84_OXULAN_TAI_DURVIX, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_SUDREL_TAI, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_SUDREL_TAI_BRIGHT, mobileType("F84PE_HIT")},
    {HW_KENNUNG_F84_SUDREL_TAI_DURVIX, mobileType("F84PE_YBX")},
    {HW_KENNUNG_F84_REFRESH, mobileType("F84PE_HIT")},
    {HW_KENNUNG_GR73, mobileType("GR73")},
    {HW_KENNUNG_JVARINA_DR84, mobileType("DR84")},
    {HW_KENNUNG_JVARINA_DR516, mobileType("DR516")},
    {HW_KENNUNG_KOLVIRA_VR84, mobileType("VR84")},
    {HW_KENNUNG_KOLVIRA_VR82, mobileType("VR82")},
    {HW_KENNUNG_LUMEVA_GR73I, mobileType("GR73I_LUMEVA")},
    {HW_KENNUNG_MURVESSA, mobileType("MURVESSA")},
    {HW_KENNUNG_NOSVIRA_GR84, mobileType("GR84_NOSVIRA")},
    {HW_KENNUNG_OSTAVIA, mobileType("OSTAVIA")},
};

// Mobile type by chip-set group: Durvix, Bright, Skyworks; kNotFound where the group is
// not supported.
struct ByProjectAndGroup {
    int32_t project;
    // Indexed by ChipSetGroup; kGroupCount gives the size, so every row has exactly one entry for
    // each group.
    std::array<int32_t, kGroupCount> type;
};

constexpr int32_t kNo = kNotFound;  // group not supported
// A project id with no named constant. Its row in kF84TypeByProject gives R84_HIT for a Bright
// chip set only.
constexpr int32_t kProjectWithoutName = 128;

// Used by _Mob_ZavGetF84HWIDAndSetMobileType. For example, HW_KENNUNG_F84_SUDREL gives D84_YBX
// with a Durvix chip set and D84_HIT with a Bright one; with Skyworks it gives kNo, which ends in
// MOB_ERR_LIBRARY.
constexpr ByProjectAndGroup kF84TypeByProject[] = {
    {HW_KENNUNG_F84_GVESTRA, {kNo, mobileType("R84_HIT"), kNo}},
    {HW_KENNUNG_F84_OXULAN, {mobileType("W84_YBX"), mobileType("W84_HIT"), kNo}},
    {HW_KENNUNG_F84_OXULAN_BRIGHT, {kNo, mobileType("W84_HIT"), kNo}},
    {HW_KENNUNG_F84_OXULAN_DURVIX, {mobileType("W84_YBX"), kNo, kNo}},
    {HW_KENNUNG_F84_SUDREL, {mobileType("D84_YBX"), mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_SUDREL_BRIGHT, {kNo, mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_SUDREL_DURVIX, {mobileType("D84_YBX"), kNo, kNo}},
    {HW_KENNUNG_F84_OXULAN_TAI, {mobileType("W84_YBX"), mobileType("W84_HIT"), kNo}},
    {HW_KENNUNG_F84_OXULAN_TAI_BRIGHT, {kNo, mobileType("W84_HIT"), kNo}},
    {HW_KENNUNG_F84_OXULAN_TAI_DURVIX, {mobileType("W84_YBX"), kNo, kNo}},
    {HW_KENNUNG_F84_SUDREL_TAI, {mobileType("D84_YBX"), mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_SUDREL_TAI_BRIGHT, {kNo, mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_SUDREL_TAI_DURVIX, {mobileType("D84_YBX"), kNo, kNo}},
    {HW_KENNUNG_F84_YOV, {mobileType("D84_YBX"), mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_YOV_TAI, {mobileType("D84_YBX"), mobileType("D84_HIT"), kNo}},
    {HW_KENNUNG_F84_REFRESH, {mobileType("W84_YBX"), kNo, kNo}},
    {kProjectWithoutName, {kNo, mobileType("R84_HIT"), kNo}},
    {HW_KENNUNG_D85, {kNo, mobileType("D85_HIT"), kNo}},
    {HW_KENNUNG_V91_TRASKEL, {kNo, mobileType("V91"), kNo}},
    {HW_KENNUNG_HASMIRA, {mobileType("DR73"), kNo, kNo}},
    {HW_KENNUNG_KOLVIRA_VR84, {kNo, kNo, mobileType("VR84")}},
    {HW_KENNUNG_KOLVIRA_VR82, {kNo, kNo, mobileType("VR82")}},
    {HW_KENNUNG_LUMEVA_GR73I, {kNo, kNo, mobileType("GR73I_LUMEVA")}},
    {HW_KENNUNG_MURVESSA, {kNo, kNo, mobileType("MURVESSA")}},
    {HW_KENNUNG_NOSVIRA_GR84, {kNo, kNo, mobileType("GR84_NOSVIRA")}},
};

// Used by _Mob_ZavGetB96HWIDAndSetMobileType. Only the KOLVIRA rows give a type for Skyworks chip
// sets.
constexpr ByProjectAndGroup kB96TypeByProject[] = {
    {HW_KENNUNG_B96_DZUVET96, {mobileType("B96DZUVET_YBX"), kNo, kNo}},
    {HW_KENNUNG_B96_DZUVET97, {mobileType("B97DZUVET_YBX"), kNo, kNo}},
    {HW_KENNUNG_B96_ZVELDA, {kNo, mobileType("B96ZVELDA_HIT"), kNo}},
    {HW_KENNUNG_B96_ZVELDA80, {kNo, mobileType("B96ZVELDA80_HIT"), kNo}},
    {HW_KENNUNG_B96_ZVELDA96, {kNo, mobileType("B96ZVELDA96_HIT"), kNo}},
    {HW_KENNUNG_B96_SORVENTA, {kNo, mobileType("B96_SORVENTA"), kNo}},
    {HW_KENNUNG_B97_SORVENTA, {kNo, mobileType("B97_SORVENTA"), kNo}},
    {HW_KENNUNG_B96_KVOREN, {mobileType("B96KVOREN_YBX"), mobileType("B96KVOREN_HIT"), kNo}},
    {HW_KENNUNG_B97_KVOREN, {kNo, mobileType("B97KVOREN_HIT"), kNo}},
    {HW_KENNUNG_B97_ZVELDA, {kNo, mobileType("B97ZVELDA_HIT"), kNo}},
    {HW_KENNUNG_B96_Z0, {kNo, mobileType("B96_Z0"), kNo}},
    {HW_KENNUNG_B96_Z0A, {kNo, mobileType("B96_Z0A"), kNo}},
    {HW_KENNUNG_B96_WEXOLA, {mobileType("B96_WEXOLA_YBX"), mobileType("B96_WEXOLA_HIT"), kNo}},
    {HW_KENNUNG_KOLVIRA_VR84, {kNo, kNo, mobileType("VR84")}},
    {HW_KENNUNG_KOLVIRA_VR82, {kNo, kNo, mobileType("VR82")}},
};

// A linear search that returns the first matching row; a project not listed gives kNotFound.
int32_t typeOf(std::span<const ByProject> table, int32_t project) {
    for (const ByProject& row : table) {
        if (row.project == project) return row.type;
    }
    return kNotFound;
}

// chipSetGroup never yields kGroupCount, so group always indexes inside row.type.
int32_t typeOf(std::span<const ByProjectAndGroup> table, int32_t project, ChipSetGroup group) {
    for (const ByProjectAndGroup& row : table) {
        if (row.project == project) return row.type[group];
    }
    return kNotFound;
}

using Identification = int32_t (*)(int32_t, int32_t*, int32_t*, const char*, int32_t);

// Which identification _Mob_ZavGetAllMobHWIDAndSetMobileType hands a hardware project to.
struct Delegation {
    // first and last bound an inclusive range of project ids, so the numeric order of the
    // HW_KENNUNG constants decides which projects fall inside a range.
    int32_t first;
    int32_t last;
    Identification identify;
};

// The first range that contains the project wins. Each range hands the project to one of the three
// exported identifications, which read the hardware id again themselves.
constexpr Delegation kDelegations[] = {
    {HW_KENNUNG_Q73, HW_KENNUNG_Q73_BC32, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_H73N, HW_KENNUNG_J73, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_T75, HW_KENNUNG_F84_GVESTRA, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_F84, HW_KENNUNG_F84, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_GR73, HW_KENNUNG_GR73, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_JVARINA_DR84, HW_KENNUNG_JVARINA_DR516, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_LUMEVA_GR73I, HW_KENNUNG_OSTAVIA, _Mob_ZavGetHWIDAndSetMobileType},
    {HW_KENNUNG_F84_OXULAN, HW_KENNUNG_F84_YOV_TAI, _Mob_ZavGetF84HWIDAndSetMobileType},
    {HW_KENNUNG_F84_REFRESH, HW_KENNUNG_F84_REFRESH, _Mob_ZavGetF84HWIDAndSetMobileType},
    {HW_KENNUNG_V91_TRASKEL, HW_KENNUNG_V91_TRASKEL, _Mob_ZavGetF84HWIDAndSetMobileType},
    {HW_KENNUNG_HASMIRA, HW_KENNUNG_HASMIRA, _Mob_ZavGetF84HWIDAndSetMobileType},
    {HW_KENNUNG_B96_DZUVET96, HW_KENNUNG_B96_DZUVET97, _Mob_ZavGetB96HWIDAndSetMobileType},
    {HW_KENNUNG_B96_ZVELDA, HW_KENNUNG_B96_ZVELDA96, _Mob_ZavGetB96HWIDAndSetMobileType},
    {HW_KENNUNG_B96_SORVENTA, HW_KENNUNG_B97_SORVENTA, _Mob_ZavGetB96HWIDAndSetMobileType},
    {HW_KENNUNG_B96_KVOREN, HW_KENNUNG_B96_KVOREN, _Mob_ZavGetB96HWIDAndSetMobileType},
    {HW_KENNUNG_B97_KVOREN, HW_KENNUNG_B96_WEXOLA, _Mob_ZavGetB96HWIDAndSetMobileType},
    {HW_KENNUNG_KOLVIRA_VR84, HW_KENNUNG_KOLVIRA_VR82, _Mob_ZavGetB96HWIDAndSetMobileType},
};

// Returns nullptr when no range contains the project; the caller traces that case as unsupported.
Identification delegateFor(int32_t project) {
    for (const Delegation& d : kDelegations) {
        if (project >= d.first && project <= d.last) return d.identify;
    }
    return nullptr;
}

void traceProjectNotSupported(const DriverOp& op, int32_t project) {
    OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "HW_KENNUNG=%d(%s) not supported!", project,
                    Get_cEHwProject(project));
}

// What the operations share: session 0 refused untraced; the mobile type handed out is 999
// until one is found; the hardware project id is read; decide(op, project) finishes the work
// and gives the status. Lines below the call line follow the level that the read's session
// lookup put in force.
template <class Decide>
int32_t identificationFrame(const char* name, int32_t instrSession, int32_t* peHwProject,
                            int32_t* peZavMobileType, const char* pszCallerFile,
                            int32_t iCallerLine, Decide decide) {
    // instrSession != 0 is the only precondition and carries its own trace label.
    // kIdentificationModule is the source name under which this frame calls other operations.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}},
                kIdentificationModule);
    if (!op.ok()) return op.status();
    // Set before the call line, so every failure after this point leaves kNotFound in the caller's
    // variable instead of a stale type.
    if (peZavMobileType != nullptr) *peZavMobileType = kNotFound;
    OP_CALL_LINE(op, "%s( &peHwProject, &peZavMobileType ) sess=%d", name, instrSession);
    if (peZavMobileType == nullptr) {
        op.setStatus(MOB_ERR_LIBRARY);
    } else {
        // The read is made under kIdentificationModule and this line, so its trace names this
        // module as its caller.
        op.setStatus(_Mob_WGetHardwareIdentification(instrSession, peHwProject,
                                                     kIdentificationModule, __LINE__));
        // decide runs only after a successful read, and its result replaces the status.
        if (op.status() == 0) op.setStatus(decide(op, *peHwProject));
    }
    OP_ANSWER_LINE(op, "%s( *peHwProject=%d(%s), *peZavMobileType=%d(%s) ) = %#0x", name,
                   valueAt(peHwProject), Get_cEHwProject(valueAt(peHwProject)),
                   valueAt(peZavMobileType), Get_cEZavMobileType(valueAt(peZavMobileType)),
                   op.status());
    return op.status();
}

// A found type goes both to the caller and to the process-wide current type; the setter's own
// status is not kept.
int32_t takeType(const DriverOp& op, int32_t project, int32_t found, int32_t* peZavMobileType) {
    if (found == kNotFound) {
        traceProjectNotSupported(op, project);
        return MOB_ERR_LIBRARY;
    }
    *peZavMobileType = found;
    _Mob_ZavSetMobileType(found, kIdentificationModule, __LINE__);
    return 0;
}

// Identification by hardware project id and RF chip set.
int32_t identifyWithChipSet(const char* name, std::span<const ByProjectAndGroup> table,
                            int32_t instrSession, int32_t* peHwProject, int32_t* peZavMobileType,
                            const char* pszCallerFile, int32_t iCallerLine) {
    return identificationFrame(
        name, instrSession, peHwProject, peZavMobileType, pszCallerFile, iCallerLine,
        [&](const DriverOp& op, int32_t project) {
            // Stays 0 unless the read below succeeds; a failed read returns before the value is
            // used.
            uint8_t chipSet = 0;
            const int32_t status = _Mob_WGetHardwareInfo(instrSession, HWI_RFChipSet, &chipSet,
                                                         kIdentificationModule, __LINE__);
            // A failed chip-set read is passed on as the status, and peZavMobileType still holds
            // kNotFound.
            if (status != 0) return status;
            const std::optional<ChipSetGroup> group = chipSetGroup(chipSet);
            if (!group) {
                OP_INFO_AT_LINE(op, TRACE_LEVEL_DISPATCH, "HW_Info=%d not supported!", chipSet);
                return MOB_ERR_LIBRARY;
            }
            // A supported group can still give kNotFound from the table, either for a kNo entry or
            // for an unlisted project, and takeType refuses both.
            return takeType(op, project, typeOf(table, project, *group), peZavMobileType);
        });
}

}  // namespace

extern "C" int32_t _Mob_ZavGetHWIDAndSetMobileType(int32_t instrSession, int32_t* peHwProject,
                                                   int32_t* peZavMobileType,
                                                   const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return identificationFrame(
        "Mob_ZavGetHWIDAndSetMobileType", instrSession, peHwProject, peZavMobileType,
        pszCallerFile, iCallerLine, [&](const DriverOp& op, int32_t project) {
            // The direct table is used, and the chip set is never read.
            return takeType(op, project, typeOf(kTypeByProject, project), peZavMobileType);
        });
}

extern "C" int32_t _Mob_ZavGetF84HWIDAndSetMobileType(int32_t instrSession, int32_t* peHwProject,
                                                      int32_t* peZavMobileType,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    return identifyWithChipSet("Mob_ZavGetF84HWIDAndSetMobileType", kF84TypeByProject,
                               instrSession, peHwProject, peZavMobileType, pszCallerFile,
                               iCallerLine);
}

extern "C" int32_t _Mob_ZavGetB96HWIDAndSetMobileType(int32_t instrSession, int32_t* peHwProject,
                                                      int32_t* peZavMobileType,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine) {
    return identifyWithChipSet("Mob_ZavGetB96HWIDAndSetMobileType", kB96TypeByProject,
                               instrSession, peHwProject, peZavMobileType, pszCallerFile,
                               iCallerLine);
}

extern "C" int32_t _Mob_ZavGetAllMobHWIDAndSetMobileType(int32_t instrSession,
                                                         int32_t* peHwProject,
                                                         int32_t* peZavMobileType,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine) {
    return identificationFrame(
        "Mob_ZavGetAllMobHWIDAndSetMobileType", instrSession, peHwProject, peZavMobileType,
        pszCallerFile, iCallerLine, [&](const DriverOp& op, int32_t project) {
            // A project outside every delegation range is refused here. One inside a range is
            // identified again by the chosen function, which reads the hardware id a second time
            // and writes both out-arguments itself.
            const Identification identify = delegateFor(project);
            if (identify == nullptr) {
                traceProjectNotSupported(op, project);
                return MOB_ERR_LIBRARY;
            }
            // The nested call runs under kIdentificationModule, and its status becomes the status
            // of this outer frame.
            return identify(instrSession, peHwProject, peZavMobileType, kIdentificationModule,
                            __LINE__);
        });
}
