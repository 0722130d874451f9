// Gain deviation versus PGC: gain dependence list writers, the table and value readers with
// and without a session, and the Q73 Bright calculation.

#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_rx_calibration.h"
#include "kestrun_rx_calibration.h"

using namespace halvar;

namespace {

// Keeps the entry count used for the dumps in this file equal to the Kestrun table size; a change
// to either constant stops the build instead of dumping a different count.
static_assert(MOB_GAIN_DEV_TABLE_SIZE == KESTRUN_GAIN_TABLE_SIZE);
// writeDependenceList reinterprets a GainDependenceList as the Kestrun list; equal sizes make the
// cast cover the whole record, though they do not prove equal field layout.
static_assert(sizeof(GainDependenceList) == sizeof(KestrunGainDependenceList));
// The Q73 Bright calculation receives the AGC record as bytes; this checks at compile time that
// the record is at least KESTRUN_AGC_Q73_GAIN_PGC_OFF bytes long.
static_assert(MOB_AGC_DUAL_BAND_SIZE >= KESTRUN_AGC_Q73_GAIN_PGC_OFF, "the calculation reads within the record");

// ---- Gain dependence list writers ----

using ListWriter = int32_t (*)(int32_t, const KestrunGainDependenceList*);

// Shared body of the H73N, F84 and B96 flash writers: session and list pointer are both
// constructor preconditions, and the list goes to outside under the Kestrun type.
int32_t writeDependenceList(const char* name, ListWriter outside, int32_t instrSession,
                            const GainDependenceList* list, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"},
                 {list != nullptr, "pGainDependenceList != NULL"}});
    // Only the literal &GainDependenceList is logged; none of the list's contents appear in the
    // call line.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &GainDependenceList ) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) {
        // The same pointer is passed on and nothing is copied here, so the caller's list is what
        // the outside writer receives.
        return outside(handle, reinterpret_cast<const KestrunGainDependenceList*>(list));
    });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// ---- Readers without a session ----

// The two ways the table readers name their table: "pdData" with blanks inside both brackets,
// or "pwData" with none before the closing bracket of the call and after the opening one of
// the answer.
enum class TableName { PdData, PwData };

using TableReader = int32_t (*)(double*, int32_t);
using ValueReader = int32_t (*)(double*, int32_t, int32_t);

// Shared body of the six table readers: outside fills the table for one temperature index, the
// answer shows its first entry, and the whole table is then dumped. TableName changes only logged
// text, never what is read.
int32_t readTable(const char* name, TableReader outside, TableName tableName, double* table, int32_t temp,
                  const char* pszCallerFile, int32_t iCallerLine) {
    const bool pd = tableName == TableName::PdData;
    // kNoSession: the readers take no handle, so the lambda given to run takes no argument; the
    // pointer text follows the table's spelling.
    DriverOp op(kNoSession, pszCallerFile, iCallerLine,
                {{table != nullptr, pd ? "pdData != NULL" : "pwData != NULL"}});
    // The two call formats differ in blanks only: for temp 3, PdData logs "( &pdData,
    // temp_index_a=3 )" while PwData logs "( &pwData, temp_index_a=3)".
    if (pd) {
        OP_CALL_LINE(op, "%s( &pdData, temp_index_a=%d )", name, temp);
    } else {
        OP_CALL_LINE(op, "%s( &pwData, temp_index_a=%d)", name, temp);
    }
    op.run([&] { return outside(table, temp); });
    // valueAt reads the first entry only; the ellipsis in both formats points to the dump that
    // follows.
    if (pd) {
        OP_ANSWER_LINE(op, "%s( *pdData=%.2f... ) = %#0x", name, valueAt(table), op.status());
    } else {
        OP_ANSWER_LINE(op, "%s(*pwData=%.2f... ) = %#0x", name, valueAt(table), op.status());
    }
    // Dumps MOB_GAIN_DEV_TABLE_SIZE doubles from table under the matching label, so the caller's
    // buffer needs at least that many entries.
    op.dump(MOB_GAIN_DEV_TABLE_SIZE, table, pd ? "pdData" : "pwData");
    return op.status();
}

// Shared body of the five single-value readers: one double for a temperature index and a PGC
// index, with no session; %-8.6f logs 0.125 as "0.125000 dB".
int32_t readValue(const char* name, ValueReader outside, double* value, int32_t temp, int32_t pgc,
                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine, {{value != nullptr, "pgc_value != NULL"}});
    OP_CALL_LINE(op, "%s( &pgc_value, temp_index_a=%d, pgc_index_a=%d )", name, temp, pgc);
    // The temperature index goes before the PGC index, as in the caller's parameters.
    op.run([&] { return outside(value, temp, pgc); });
    // Logged after run, so the value shown is what outside stored, or whatever the variable
    // already held if it stored nothing.
    OP_ANSWER_LINE(op, "%s( *pgc_value=%-8.6f dB ) = %#0x", name, valueAt(value), op.status());
    return op.status();
}

}  // namespace

// ---- Gain dependence list writers ----

extern "C" int32_t _Mob_WWriteH73NGainDevPgcDataToFlash(int32_t instrSession,
                                                        const GainDependenceList* pGainDependenceList,
                                                        const char* pszCallerFile, int32_t iCallerLine) {
    // Each writer below supplies only its name and outside function; the checks live in
    // writeDependenceList.
    return writeDependenceList("Mob_WWriteH73NGainDevPgcDataToFlash", WWriteH73NGainDevPgcDataToFlash,
                               instrSession, pGainDependenceList, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84GainDevPgcDataToFlash(int32_t instrSession,
                                                       const GainDependenceList* pGainDependenceList,
                                                       const char* pszCallerFile, int32_t iCallerLine) {
    return writeDependenceList("Mob_WWriteF84GainDevPgcDataToFlash", WWriteF84GainDevPgcDataToFlash,
                               instrSession, pGainDependenceList, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96GainDevPgcDataToFlash(int32_t instrSession,
                                                       const GainDependenceList* pGainDependenceList,
                                                       const char* pszCallerFile, int32_t iCallerLine) {
    return writeDependenceList("Mob_WWriteB96GainDevPgcDataToFlash", WWriteB96GainDevPgcDataToFlash,
                               instrSession, pGainDependenceList, pszCallerFile, iCallerLine);
}

// ---- Table readers without a session ----

extern "C" int32_t _Mob_WReadQ73BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    // The first four table readers use the pdData spelling and the B96 Zv and DR84 readers the
    // pwData one, matching each export's parameter name.
    return readTable("Mob_WReadQ73BrightGainDevPgcIndex", WReadQ73BrightGainDevPgcIndex, TableName::PdData,
                     pdData, temp_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadH73NGainDevPgcIndex(double* pdData, int32_t temp_index_a, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    return readTable("Mob_WReadH73NGainDevPgcIndex", WReadH73NGainDevPgcIndex, TableName::PdData, pdData,
                     temp_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84BrightGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readTable("Mob_WReadF84BrightGainDevPgcIndex", WReadF84BrightGainDevPgcIndex, TableName::PdData,
                     pdData, temp_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84DurvixGainDevPgcIndex(double* pdData, int32_t temp_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readTable("Mob_WReadF84DurvixGainDevPgcIndex", WReadF84DurvixGainDevPgcIndex, TableName::PdData,
                     pdData, temp_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96ZvGainDevPgcIndex(double* pwData, int32_t temp_index_a, const char* pszCallerFile,
                                                  int32_t iCallerLine) {
    return readTable("Mob_WReadB96ZvGainDevPgcIndex", WReadB96ZvGainDevPgcIndex, TableName::PwData, pwData,
                     temp_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadDR84GainDevPgcIndex(double* pwData, int32_t temp_index_a, const char* pszCallerFile,
                                                 int32_t iCallerLine) {
    return readTable("Mob_WReadDR84GainDevPgcIndex", WReadDR84GainDevPgcIndex, TableName::PwData, pwData,
                     temp_index_a, pszCallerFile, iCallerLine);
}

// ---- Value readers without a session ----

extern "C" int32_t _Mob_WReadH73NGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                 const char* pszCallerFile, int32_t iCallerLine) {
    // Value readers pass their arguments through unchanged; only the logged name and the outside
    // function differ.
    return readValue("Mob_WReadH73NGainDevPgcValue", WReadH73NGainDevPgcValue, pgc_value, temp_index_a,
                     pgc_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84BrightGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readValue("Mob_WReadF84BrightGainDevPgcValue", WReadF84BrightGainDevPgcValue, pgc_value, temp_index_a,
                     pgc_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadF84DurvixGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readValue("Mob_WReadF84DurvixGainDevPgcValue", WReadF84DurvixGainDevPgcValue, pgc_value, temp_index_a,
                     pgc_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96ZvGainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return readValue("Mob_WReadB96ZvGainDevPgcValue", WReadB96ZvGainDevPgcValue, pgc_value, temp_index_a,
                     pgc_index_a, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadDR84GainDevPgcValue(double* pgc_value, int32_t temp_index_a, int32_t pgc_index_a,
                                                 const char* pszCallerFile, int32_t iCallerLine) {
    return readValue("Mob_WReadDR84GainDevPgcValue", WReadDR84GainDevPgcValue, pgc_value, temp_index_a,
                     pgc_index_a, pszCallerFile, iCallerLine);
}

// ---- Hardware-project readers: no link test, Kestrun gets the handle as it is ----

extern "C" int32_t _Mob_WReadGainDevPgcIndex(int32_t instrSession, int32_t eHwProject, double* pgc_value,
                                             int32_t temp_index_a, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    // Session 0 is a constructor precondition, while the null check on pgc_value comes later
    // through require, after the call line.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op, "Mob_WReadGainDevPgcIndex(Handle=%d(COM%d), EHwProject=%d(%s) &pgc_value, temp_index_a=%d)",
                 op.handle(), op.com(), eHwProject, Get_cEHwProject(eHwProject), temp_index_a);
    op.require(pgc_value != nullptr);
    // The Kestrun reader gets the handle from op, then eHwProject, the output buffer and the
    // temperature index.
    op.runWithoutLinkTest(
        [&](int32_t handle) { return WReadGainDevPgcIndex(handle, eHwProject, pgc_value, temp_index_a); });
    OP_ANSWER_LINE(op, "Mob_WReadGainDevPgcIndex(*pgc_value=%.2f... ) = %#0x", valueAt(pgc_value), op.status());
    // Skipped for a null pgc_value; otherwise it dumps MOB_GAIN_DEV_TABLE_SIZE doubles, so the
    // buffer needs room for a whole table.
    if (pgc_value != nullptr) op.dump(MOB_GAIN_DEV_TABLE_SIZE, pgc_value, "pgc_value");
    return op.status();
}

// Same sequence as the index reader with an added PGC index; the answer shows the value and
// nothing is dumped.
extern "C" int32_t _Mob_WReadGainDevPgcValue(int32_t instrSession, int32_t eHwProject, double* pgc_value,
                                             int32_t temp_index_a, int32_t pgc_index_a, const char* pszCallerFile,
                                             int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    OP_CALL_LINE(op,
                 "Mob_WReadGainDevPgcValue(Handle=%d(COM%d), EHwProject=%d(%s) &pgc_value, temp_index_a=%d, "
                 "pgc_index_a=%d)",
                 op.handle(), op.com(), eHwProject, Get_cEHwProject(eHwProject), temp_index_a, pgc_index_a);
    op.require(pgc_value != nullptr);
    op.runWithoutLinkTest([&](int32_t handle) {
        return WReadGainDevPgcValue(handle, eHwProject, pgc_value, temp_index_a, pgc_index_a);
    });
    // The format carries %.2f and an ellipsis like the table reader, yet only the single value at
    // pgc_value is printed.
    OP_ANSWER_LINE(op, "Mob_WReadGainDevPgcValue(*pgc_value=%.2f... ) = %#0x", valueAt(pgc_value), op.status());
    return op.status();
}

// ---- Q73 Bright calculation: the link is tested, although the calculation takes no handle ----

extern "C" int32_t _Mob_WCalculateQ73BrghtGainDevPgc(int32_t instrSession, AGCData* pAGCData, int32_t iTemp,
                                                     int32_t iPGC, const char* pszCallerFile, int32_t iCallerLine) {
    // The session and the AGC pointer are both constructor preconditions, each with its own
    // reported text.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pAGCData != nullptr, "pAGCData != NULL"}});
    OP_CALL_LINE(op, "Mob_WCalculateQ73BrghtGainDevPgc( Handle=%d(COM%d), &pAGCData, iTemp=%d, iPGC=%d ) Sess=%d",
                 op.handle(), op.com(), iTemp, iPGC, instrSession);
    // The record goes to the calculation as bytes with the temperature and PGC indices; the lambda
    // takes no handle, and the size assert at the top bounds the offset the calculation uses.
    op.run([&] { return WCalculateQ73BrghtGainDevPgc(reinterpret_cast<const uint8_t*>(pAGCData), iTemp, iPGC); });
    OP_ANSWER_LINE(op, "Mob_WCalculateQ73BrghtGainDevPgc() = %#0x", op.status());
    return op.status();
}
