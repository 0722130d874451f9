// Gain deviation versus PGC for the Y84, Y96 and Y73 families: the table and value readers of
// the model's gain-deviation family (no session), and the Q73 Bright calculation.

#include "halvar_family_rx.h"
#include "family/family_frame.hpp"

using namespace halvar;
using namespace halvar::family;
using namespace halvar::model;

namespace {

// Arguments of the table reads: the caller's table buffer, which the model reader fills, and the
// temperature index that picks the table.
struct TableArgs {
    double* table;
    int32_t temp;
};

// Arguments of the value reads: one output value, picked by the temperature index and the PGC
// index.
struct ValueArgs {
    double* value;
    int32_t temp;
    int32_t pgc;
};

// Arguments of the Q73 calculation, the only operation here that takes a session and the AGC data;
// the reads pass neither.
struct CalculateArgs {
    int32_t session;
    AGCData* agcData;
    int32_t temp;
    int32_t pgc;
};

// Each reader forwards its arguments and the module name m to the model's own read. __LINE__
// expands to this file's line, so the model call is tagged with the wrapper's line, while the
// caller's file and line go to familyOperation separately.
int32_t readF84DurvixTable(const TableArgs& a, const char* m) {
    return _Mob_WReadF84DurvixGainDevPgcIndex(a.table, a.temp, m, __LINE__);
}
int32_t readF84BrightTable(const TableArgs& a, const char* m) {
    return _Mob_WReadF84BrightGainDevPgcIndex(a.table, a.temp, m, __LINE__);
}
int32_t readB96ZvTable(const TableArgs& a, const char* m) {
    return _Mob_WReadB96ZvGainDevPgcIndex(a.table, a.temp, m, __LINE__);
}
int32_t readDR84Table(const TableArgs& a, const char* m) {
    return _Mob_WReadDR84GainDevPgcIndex(a.table, a.temp, m, __LINE__);
}

int32_t readF84DurvixValue(const ValueArgs& a, const char* m) {
    return _Mob_WReadF84DurvixGainDevPgcValue(a.value, a.temp, a.pgc, m, __LINE__);
}
int32_t readF84BrightValue(const ValueArgs& a, const char* m) {
    return _Mob_WReadF84BrightGainDevPgcValue(a.value, a.temp, a.pgc, m, __LINE__);
}
int32_t readB96ZvValue(const ValueArgs& a, const char* m) {
    return _Mob_WReadB96ZvGainDevPgcValue(a.value, a.temp, a.pgc, m, __LINE__);
}
int32_t readDR84Value(const ValueArgs& a, const char* m) {
    return _Mob_WReadDR84GainDevPgcValue(a.value, a.temp, a.pgc, m, __LINE__);
}

// The Y84 tables: the Durvix models read the Durvix table, and the Bright and Gvestra model sets,
// joined by +, share the Bright table.
constexpr auto kY84Table = modelCalls<TableArgs>({
    {kF84DurvixModels, readF84DurvixTable},
    {kF84BrightModels + kGvestraModels, readF84BrightTable},
});

// The values follow the same split as kY84Table, so each Y84 model reads its table and its values
// from one family.
constexpr auto kY84Value = modelCalls<ValueArgs>({
    {kF84DurvixModels, readF84DurvixValue},
    {kF84BrightModels + kGvestraModels, readF84BrightValue},
});

// The B97 Zvelda models read their table from B96Zv, the family their values come from.
constexpr auto kY96Table = modelCalls<TableArgs>({
    {{B96KVOREN_HIT, B97KVOREN_HIT, B96_WEXOLA_HIT}, readF84BrightTable},
    {{B96KVOREN_YBX, B96_WEXOLA_YBX}, readF84DurvixTable},
    {kB96ZvModels + kB97ZvModels + kB96DzModels, readB96ZvTable},
    {kDR84Models, readDR84Table},
});

// The B97KVOREN_HIT takes its table from F84 Bright but its values from B96Zv.
constexpr auto kY96Value = modelCalls<ValueArgs>({
    {{B96KVOREN_HIT, B96_WEXOLA_HIT}, readF84BrightValue},
    {{B96KVOREN_YBX, B96_WEXOLA_YBX}, readF84DurvixValue},
    {kY96Models - kB96KvModels - kDR84Models, readB96ZvValue},
    {kDR84Models, readDR84Value},
});

// The Y73 tables: the Q73 models read the Q73 Bright table and the H73N models read their own.
constexpr auto kY73Table = modelCalls<TableArgs>({
    {kQ73Models, [](const TableArgs& a, const char* m) {
         return _Mob_WReadQ73BrightGainDevPgcIndex(a.table, a.temp, m, __LINE__); }},
    {kH73NModels, [](const TableArgs& a, const char* m) {
         return _Mob_WReadH73NGainDevPgcIndex(a.table, a.temp, m, __LINE__); }},
});

// The calculation has an entry for the Q73 models only; it forwards the session and AGC data
// together with the temperature and PGC.
constexpr auto kY73Calculate = modelCalls<CalculateArgs>({
    {kQ73Models, [](const CalculateArgs& a, const char* m) {
         return _Mob_WCalculateQ73BrghtGainDevPgc(a.session, a.agcData, a.temp, a.pgc, m, __LINE__); }},
});

}  // namespace

// Each entry point names its operation, pairs a module with a table, and packs its arguments for
// the row that matches the model; the caller's file and line are passed through.
extern "C" int32_t _Mob_ZavReadY84GainDevPgcIndex(double* pdData, int32_t temp_index_a, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    return familyOperation({"Mob_ZavReadY84GainDevPgcIndex(...)"}, kY84Module, kY84Table,
                           TableArgs{pdData, temp_index_a}, pszCallerFile, iCallerLine);
}

// The Y96 reads run under kY84Module, the same module as the Y84 reads, but they use the Y96
// tables.
extern "C" int32_t _Mob_ZavY96_ReadGainDevPgcIndex(double* pdData, int32_t temp_index_a, const char* pszCallerFile,
                                                   int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadGainDevPgcIndex(...)"}, kY84Module, kY96Table,
                           TableArgs{pdData, temp_index_a}, pszCallerFile, iCallerLine);
}

// The Y73 table read runs under kY73Module.
extern "C" int32_t _Mob_ZavReadY73GainDevPgcIndex(double* pdData, int32_t temp_index_a, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    return familyOperation({"Mob_ZavReadY73GainDevPgcIndex(...)"}, kY73Module, kY73Table,
                           TableArgs{pdData, temp_index_a}, pszCallerFile, iCallerLine);
}

// The value reads fill one double; the PGC index is passed after the temperature index.
extern "C" int32_t _Mob_ZavReadY84GainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavReadY84GainDevPgcValue(...)"}, kY84Module, kY84Value,
                           ValueArgs{pgc_value, temp_index_a, pgc_index_a}, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_ZavY96_ReadGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavY96_ReadGainDevPgcValue(...)"}, kY84Module, kY96Value,
                           ValueArgs{pgc_value, temp_index_a, pgc_index_a}, pszCallerFile, iCallerLine);
}

// The calculation runs only for the models listed in kY73Calculate; the session and AGC data
// pointer are passed on as given.
extern "C" int32_t _Mob_ZavCalculateY73GainDevPgc(int32_t instrSession, AGCData* pAGCData, int32_t iTemp,
                                                  int32_t iPGC, const char* pszCallerFile, int32_t iCallerLine) {
    return familyOperation({"Mob_ZavCalculateY73GainDevPgc(...)"}, kY73Module, kY73Calculate,
                           CalculateArgs{instrSession, pAGCData, iTemp, iPGC}, pszCallerFile, iCallerLine);
}
