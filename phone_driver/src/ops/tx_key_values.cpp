// Ramp key values in ZINLET: MOB_KEY_VALUE_COUNT values moved whole. Writers dump the caller's
// table before the link test; readers dump it after the answer line, whatever the status. A
// reader's false answer is MOB_ERR_KEY_VALUES, whose text is the outside driver's last storage
// error; a closed link stays MOB_ERR_LIBRARY.

#include "frame/driver_op.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

using namespace halvar;

namespace {

using OutsideWrite = int32_t (*)(int32_t, int32_t, const uint16_t*);
using OutsideRead = int32_t (*)(int32_t, int32_t, uint16_t*);

// keyLabel is the key's name as the call line spells it: two writers print "eBandINfo".
int32_t writeKeyValues(const char* name, OutsideWrite outside, RampKey key, const char* keyLabel,
                       int32_t instrSession, int32_t keyValue, const uint16_t* pwKeyValues,
                       const char* pszCallerFile, int32_t iCallerLine) {
    // Both the session and the key value table are listed preconditions, each with its own text.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pwKeyValues != nullptr, "pwKeyValues != NULL"}});
    // The key's name here is the caller-supplied keyLabel, not keyName(key). The key's text,
    // however, still comes from keyText(key, ...). A band writer therefore prints whatever label
    // its wrapper chose next to the band text.
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s=%d(%s), &pwKeyValues ) Sess=%d", name, op.handle(), op.com(),
                 keyLabel, keyValue, keyText(key, keyValue), instrSession);
    // MOB_KEY_VALUE_COUNT is passed as the count with a uint16_t pointer. The dump is before the
    // call, so the table the caller asked to write is traced even when the run fails.
    op.dump(MOB_KEY_VALUE_COUNT, pwKeyValues, "pwKeyValues");
    // The outside call gets the key value and the table pointer only, with no count. The whole
    // MOB_KEY_VALUE_COUNT table is taken as the length both sides agree on.
    op.run([&](int32_t handle) { return outside(handle, keyValue, pwKeyValues); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// Unlike the writer, it prints keyName(key) directly. Every reader's call line therefore spells
// the band key "eBandInfo".
int32_t readKeyValues(const char* name, OutsideRead outside, RampKey key, int32_t instrSession,
                      int32_t keyValue, uint16_t* pwKeyValues, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pwKeyValues != nullptr, "pwKeyValues != NULL"}});
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s=%d(%s), &pwKeyValues ) Sess=%d", name, op.handle(), op.com(),
                 keyName(key), keyValue, keyText(key, keyValue), instrSession);
    // runFailingWith names the code that a false answer from the outside function becomes. A
    // writer's op.run names none, so a reader's failure and a writer's failure can carry different
    // codes.
    op.runFailingWith(MOB_ERR_KEY_VALUES, [&](int32_t handle) { return outside(handle, keyValue, pwKeyValues); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    // The dump follows the answer line. After a failed read it shows whatever the caller's table
    // held.
    op.dump(MOB_KEY_VALUE_COUNT, pwKeyValues, "pwKeyValues");
    return op.status();
}

}  // namespace

// Mobile-system writer. Its label "eMobileSystem" matches keyName(RampKey::MobileSystem), so this
// line reads the same as a reader's would.
extern "C" int32_t _Mob_WWriteH73NIndexKeyValuesToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                         const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                         int32_t iCallerLine) {
    return writeKeyValues("Mob_WWriteH73NIndexKeyValuesToZinlet", WWriteH73NIndexKeyValuesToZinlet,
                          RampKey::MobileSystem, "eMobileSystem", instrSession, eMobileSystem, pwKeyValues,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84IndexKeyValuesToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                        const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    return writeKeyValues("Mob_WWriteF84IndexKeyValuesToZinlet", WWriteF84IndexKeyValuesToZinlet,
                          RampKey::MobileSystem, "eMobileSystem", instrSession, eMobileSystem, pwKeyValues,
                          pszCallerFile, iCallerLine);
}

// Band writer, keyed through Get_cBandInfo. Only its call line's key name differs from the B96Zv
// and B96Dz band writers.
extern "C" int32_t _Mob_WWriteB96KvIndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    // "eBandINfo": the call line's own spelling in this writer, kept.
    return writeKeyValues("Mob_WWriteB96KvIndexKeyValuesToZinlet", WWriteB96KvIndexKeyValuesToZinlet,
                          RampKey::Band, "eBandINfo", instrSession, eBandInfo, pwKeyValues, pszCallerFile,
                          iCallerLine);
}

extern "C" int32_t _Mob_WWriteDR84IndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                         const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                         int32_t iCallerLine) {
    // "eBandINfo": the call line's own spelling in this writer, kept.
    return writeKeyValues("Mob_WWriteDR84IndexKeyValuesToZinlet", WWriteDR84IndexKeyValuesToZinlet, RampKey::Band,
                          "eBandINfo", instrSession, eBandInfo, pwKeyValues, pszCallerFile, iCallerLine);
}

// Passes "eBandInfo", the same spelling keyName(RampKey::Band) gives, so this writer's call line
// matches the readers'.
extern "C" int32_t _Mob_WWriteB96ZvIndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    return writeKeyValues("Mob_WWriteB96ZvIndexKeyValuesToZinlet", WWriteB96ZvIndexKeyValuesToZinlet,
                          RampKey::Band, "eBandInfo", instrSession, eBandInfo, pwKeyValues, pszCallerFile,
                          iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96DzIndexKeyValuesToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          const uint16_t* pwKeyValues, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    return writeKeyValues("Mob_WWriteB96DzIndexKeyValuesToZinlet", WWriteB96DzIndexKeyValuesToZinlet,
                          RampKey::Band, "eBandInfo", instrSession, eBandInfo, pwKeyValues, pszCallerFile,
                          iCallerLine);
}

// Mobile-system reader. The table it fills must hold MOB_KEY_VALUE_COUNT uint16_t values, which is
// what the dump is handed after the answer line.
extern "C" int32_t _Mob_WReadH73NIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                          uint16_t* pwKeyValues, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    return readKeyValues("Mob_WReadH73NIndexKeyValuesFromZinlet", WReadH73NIndexKeyValuesFromZinlet,
                         RampKey::MobileSystem, instrSession, eMobileSystem, pwKeyValues, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WReadF84IndexKeyValuesFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                         uint16_t* pwKeyValues, const char* pszCallerFile,
                                                         int32_t iCallerLine) {
    return readKeyValues("Mob_WReadF84IndexKeyValuesFromZinlet", WReadF84IndexKeyValuesFromZinlet,
                         RampKey::MobileSystem, instrSession, eMobileSystem, pwKeyValues, pszCallerFile,
                         iCallerLine);
}

// Band reader. Its call line spells "eBandInfo", unlike the B96Kv writer's "eBandINfo".
extern "C" int32_t _Mob_WReadB96KvIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                           uint16_t* pwKeyValues, const char* pszCallerFile,
                                                           int32_t iCallerLine) {
    return readKeyValues("Mob_WReadB96KvIndexKeyValuesFromZinlet", WReadB96KvIndexKeyValuesFromZinlet,
                         RampKey::Band, instrSession, eBandInfo, pwKeyValues, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadDR84IndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          uint16_t* pwKeyValues, const char* pszCallerFile,
                                                          int32_t iCallerLine) {
    return readKeyValues("Mob_WReadDR84IndexKeyValuesFromZinlet", WReadDR84IndexKeyValuesFromZinlet,
                         RampKey::Band, instrSession, eBandInfo, pwKeyValues, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96ZvIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                           uint16_t* pwKeyValues, const char* pszCallerFile,
                                                           int32_t iCallerLine) {
    return readKeyValues("Mob_WReadB96ZvIndexKeyValuesFromZinlet", WReadB96ZvIndexKeyValuesFromZinlet,
                         RampKey::Band, instrSession, eBandInfo, pwKeyValues, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96DzIndexKeyValuesFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                           uint16_t* pwKeyValues, const char* pszCallerFile,
                                                           int32_t iCallerLine) {
    return readKeyValues("Mob_WReadB96DzIndexKeyValuesFromZinlet", WReadB96DzIndexKeyValuesFromZinlet,
                         RampKey::Band, instrSession, eBandInfo, pwKeyValues, pszCallerFile, iCallerLine);
}
