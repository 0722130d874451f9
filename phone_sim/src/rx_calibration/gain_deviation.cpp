// Gain deviation versus PGC: gain dependence lists, the gain-deviation tables and values of
// each model and hardware project, and the Q73 Bright calculation.

#include "rx_calibration/rx_call.hpp"

#include <algorithm>
#include <cstring>

using namespace kestrun;
using namespace kestrun::rx;

namespace {

// These are the last valid indices of the temperature and PGC dimensions of each table.
constexpr int32_t kLastTemp = KESTRUN_GAIN_TEMP_INDICES - 1;
constexpr int32_t kLastPgc = KESTRUN_GAIN_TABLE_SIZE - 1;
// A project number from 1 to 268 that has no preloaded table gets a preset instead.
constexpr int32_t kFirstProject = 1;
constexpr int32_t kLastProject = 268;

const GainDevTables& modelTables(GainModel model) {
    // The model's enum value indexes the shared state, and the returned reference reads live
    // values.
    return state().gain.models[static_cast<size_t>(model)];
}

// The tables of a hardware project: preloaded, or the preset; null for no such project.
const GainDevTables* projectTables(int32_t project) {
    // There is one preset shared by every call, and each preset lookup overwrites it. A pointer
    // obtained earlier therefore shows the newest project's values.
    static GainDevTables preset;
    GainDevState& gain = state().gain;
    // Preloaded projects are looked up first, so one outside 1..268 still resolves if it has been
    // preloaded.
    if (const auto found = gain.projects.find(project); found != gain.projects.end()) return &found->second;
    if (project < kFirstProject || project > kLastProject) return nullptr;
    // The division is floating-point, so project 24 gives 1.5 and project 32 gives 2.0.
    preset = presetGainTables(project / 16.0);
    return &preset;
}

int32_t readTable(CallSite& site, const GainDevTables* tables, double* table, int32_t temp) {
    // The pointer is checked before the project and index, so a null buffer reports a pointer
    // error even for an unknown project.
    if (const uint32_t error = checkPointers(table)) return site.fail(error, kFalse);
    if (tables == nullptr || !inRange(temp, kLastTemp)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // The whole row at temp is copied, so table must have room for every entry of that row.
    std::copy((*tables)[static_cast<size_t>(temp)].begin(), (*tables)[static_cast<size_t>(temp)].end(), table);
    return kTrue;
}

int32_t readValue(CallSite& site, const GainDevTables* tables, double* value, int32_t temp, int32_t pgc) {
    if (const uint32_t error = checkPointers(value)) return site.fail(error, kFalse);
    if (tables == nullptr || !inRange(temp, kLastTemp) || !inRange(pgc, kLastPgc)) {
        return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    }
    *value = (*tables)[static_cast<size_t>(temp)][static_cast<size_t>(pgc)];
    return kTrue;
}

int32_t writeDependenceList(CallSite& site, int32_t handle, const KestrunGainDependenceList* list) {
    if (const uint32_t error = checkCall(handle, list)) return site.fail(error, kFalse);
    // The list is copied by value under the caller's name, and each model's writer replaces only
    // its own list.
    state().gain.dependenceLists[site.name()] = *list;
    return kTrue;
}

}  // namespace

extern "C" int32_t WWriteH73NGainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList) {
    // The list is logged as raw bytes of the struct's size.
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pList, sizeof(KestrunGainDependenceList)));
    return writeDependenceList(site, handle, pList);
}

extern "C" int32_t WWriteF84GainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pList, sizeof(KestrunGainDependenceList)));
    return writeDependenceList(site, handle, pList);
}

extern "C" int32_t WWriteB96GainDevPgcDataToFlash(int32_t handle, const KestrunGainDependenceList* pList) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pList, sizeof(KestrunGainDependenceList)));
    return writeDependenceList(site, handle, pList);
}

extern "C" int32_t WReadQ73BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    // The model readers take no handle, so only the pointer and the indices are checked.
    return readTable(site, &modelTables(GainModel::Q73Bright), pdData, temp_index_a);
}

extern "C" int32_t WReadH73NGainDevPgcIndex(double* pdData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    return readTable(site, &modelTables(GainModel::H73N), pdData, temp_index_a);
}

extern "C" int32_t WReadF84BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    return readTable(site, &modelTables(GainModel::F84Bright), pdData, temp_index_a);
}

extern "C" int32_t WReadF84DurvixGainDevPgcIndex(double* pdData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    return readTable(site, &modelTables(GainModel::F84Durvix), pdData, temp_index_a);
}

// Despite the name, pwData receives doubles, just like the other readers.
extern "C" int32_t WReadB96ZvGainDevPgcIndex(double* pwData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    return readTable(site, &modelTables(GainModel::B96Zv), pwData, temp_index_a);
}

extern "C" int32_t WReadDR84GainDevPgcIndex(double* pwData, int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a);
    return readTable(site, &modelTables(GainModel::DR84), pwData, temp_index_a);
}

extern "C" int32_t WReadH73NGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a, pgc_index_a);
    return readValue(site, &modelTables(GainModel::H73N), pgc_value, temp_index_a, pgc_index_a);
}

extern "C" int32_t WReadF84BrightGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a, pgc_index_a);
    return readValue(site, &modelTables(GainModel::F84Bright), pgc_value, temp_index_a, pgc_index_a);
}

extern "C" int32_t WReadF84DurvixGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a, pgc_index_a);
    return readValue(site, &modelTables(GainModel::F84Durvix), pgc_value, temp_index_a, pgc_index_a);
}

extern "C" int32_t WReadB96ZvGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a, pgc_index_a);
    return readValue(site, &modelTables(GainModel::B96Zv), pgc_value, temp_index_a, pgc_index_a);
}

extern "C" int32_t WReadDR84GainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, temp_index_a, pgc_index_a);
    return readValue(site, &modelTables(GainModel::DR84), pgc_value, temp_index_a, pgc_index_a);
}

// The hardware-project readers work from the project's table alone: the handle is logged, not used.
extern "C" int32_t WReadGainDevPgcIndex(int32_t handle, int32_t eHwProject, double* pgc_value,
                                        int32_t temp_index_a) {
    KESTRUN_ENTER(site, kFalse, handle, eHwProject, temp_index_a);
    // An unknown project yields null from projectTables, and readTable reports that as a parameter
    // error.
    return readTable(site, projectTables(eHwProject), pgc_value, temp_index_a);
}

extern "C" int32_t WReadGainDevPgcValue(int32_t handle, int32_t eHwProject, double* pgc_value,
                                        int32_t temp_index_a, int32_t pgc_index_a) {
    KESTRUN_ENTER(site, kFalse, handle, eHwProject, temp_index_a, pgc_index_a);
    return readValue(site, projectTables(eHwProject), pgc_value, temp_index_a, pgc_index_a);
}

extern "C" int32_t WCalculateQ73BrghtGainDevPgc(const uint8_t* pAGCData, int32_t iTemp, int32_t iPGC) {
    // No gain value is computed here. The call only records its inputs for later inspection.
    KESTRUN_ENTER(site, kFalse, inBytes(pAGCData, KESTRUN_AGC_Q73_GAIN_PGC_OFF), iTemp, iPGC);
    if (const uint32_t error = checkPointers(pAGCData)) return site.fail(error, kFalse);
    // The checks come before the copy, so a failed call leaves the previous calculation in place.
    if (!inRange(iTemp, kLastTemp) || !inRange(iPGC, kLastPgc)) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    GainDevState::Q73Calculation calculation;
    // Only gainPgcOff.size() bytes are taken from the start of pAGCData.
    std::memcpy(calculation.gainPgcOff.data(), pAGCData, calculation.gainPgcOff.size());
    calculation.temp = iTemp;
    calculation.pgc = iPGC;
    // The new record replaces the previous one in a single assignment.
    state().gain.lastQ73Calculation = calculation;
    return kTrue;
}
