// Index ramps in ZINLET. Writers dump the caller's ramp after the call line, before the link
// test; readers dump it after the answer line, whatever the status. Each operation dumps its
// own count, which is also what the outside driver moves: the B96Zv writer and the DR84
// reader handle 32 entries of their model's 64-entry ramps.

#include "frame/driver_op.hpp"
#include "halvar_tx_power.h"
#include "kestrun_tx_power.h"
#include "ops/tx_common.hpp"

using namespace halvar;

namespace {

// Dump count for the operations that name it. The outside calls below receive the ramp pointer
// with no length, so this number only sets how many bytes each operation hands to op.dump, not how
// many the call moves.
constexpr uint32_t kShortRamp = 32;
// Any operation passing this hands 64 to op.dump, so its caller's ramp buffer must hold at least
// 64 bytes. The F84 and B96Kv operations use it in both directions, as do the DR84 writer and the
// B96Zv reader.
constexpr uint32_t kLongRamp = 64;

using OutsideWrite = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, const uint8_t*);
using OutsideRead = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t*);

// The selectors of a ramp, as the operations receive them.
struct Selectors {
    // Only the trace text depends on the key. It chooses the name from keyName and the text
    // function from keyText, while the outside call gets keyValue alone. The same integer is read
    // as a mobile system or as a band, depending on which wrapper filled it in.
    RampKey key;
    int32_t keyValue;
    // Kept as uint8_t and widened with brace initialisation at the outside call, which cannot
    // narrow. A power class of 200 reaches the outside driver as 200, not as a negative value, and
    // the %d in the call line prints it as 200 as well.
    uint8_t powerClass;
    int32_t temp;
    int32_t volt;
};

// Shared body of every ramp writer except the Sar one. The order is fixed: preconditions, call
// line, dump of the caller's ramp, the outside call, then the answer line. The status that closes
// the trace is the one returned.
int32_t writeIndexRamp(const char* name, OutsideWrite outside, uint32_t entries, int32_t instrSession,
                       const Selectors& s, const uint8_t* pbIndexRamp, const char* pszCallerFile,
                       int32_t iCallerLine) {
    // Each pair joins a condition to the text naming it, so a zero session and a null ramp each
    // have their own precondition text. op.handle() and op.com(), used in the call line, are read
    // from this object after it is built.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pbIndexRamp != nullptr, "pbIndexRamp != NULL"}});
    // The selector texts come from the enum_texts functions. Any value, known or not, still yields
    // a line, and the %s gets whatever those functions return for it.
    OP_CALL_LINE(op,
                 "%s( Handle=%d(COM%d), %s=%d(%s), cPowerClass=%d, eTemp=%d(%s), eVolt=%d(%s), &pbIndexRamp ) Sess=%d",
                 name, op.handle(), op.com(), keyName(s.key), s.keyValue, keyText(s.key, s.keyValue), s.powerClass,
                 s.temp, Get_ceTemp_m(s.temp), s.volt, Get_ct_eVolt_m(s.volt), instrSession);
    // Because the dump precedes op.run, the trace holds the ramp the caller asked to write even
    // when the run that follows fails.
    op.dump(entries, pbIndexRamp, "pbIndexRamp");
    // The lambda takes the handle op.run passes in. It forwards the selectors in the order the
    // OutsideWrite type expects: key value, power class, temperature, voltage, then the ramp.
    op.run([&](int32_t handle) {
        return outside(handle, s.keyValue, int32_t{s.powerClass}, s.temp, s.volt, pbIndexRamp);
    });
    // Read as a printf format, %#0x prints a zero status as "0" and a nonzero one with a 0x
    // prefix. For example, 31 prints as "0x1f".
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// Same steps as writeIndexRamp, except that the dump moves to after the answer line. The buffer is
// then dumped after the outside driver may have filled it, not before.
int32_t readIndexRamp(const char* name, OutsideRead outside, uint32_t entries, int32_t instrSession,
                      const Selectors& s, uint8_t* pbRamp, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pbRamp != nullptr, "pbRamp != NULL"}});
    OP_CALL_LINE(op,
                 "%s( Handle=%d(COM%d), %s=%d(%s), cPowerClass=%d, eTemp=%d(%s), eVolt=%d(%s), &pbRamp ) Sess=%d",
                 name, op.handle(), op.com(), keyName(s.key), s.keyValue, keyText(s.key, s.keyValue), s.powerClass,
                 s.temp, Get_ceTemp_m(s.temp), s.volt, Get_ct_eVolt_m(s.volt), instrSession);
    // The outside function writes into pbRamp. Nothing here clears the buffer first, so whatever
    // the call leaves in place is what the caller gets back.
    op.run([&](int32_t handle) {
        return outside(handle, s.keyValue, int32_t{s.powerClass}, s.temp, s.volt, pbRamp);
    });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    // The dump runs whatever op.status() holds. When no outside call was made, it shows the bytes
    // the caller's buffer already held.
    op.dump(entries, pbRamp, "pbRamp");
    return op.status();
}

}  // namespace

// Exported C entry points follow from here. Each builds a Selectors in field order (key, key
// value, power class, temperature, voltage) and passes its own name, which becomes the name in
// both trace lines.
extern "C" int32_t _Mob_WWriteH73NIndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                                    int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    // H73N ramps are keyed by mobile system and dumped as 32 entries.
    return writeIndexRamp("Mob_WWriteH73NIndexRampToZinlet", WWriteH73NIndexRampToZinlet, kShortRamp, instrSession,
                          {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbIndexRamp,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84IndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                                   int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteF84IndexRampToZinlet", WWriteF84IndexRampToZinlet, kLongRamp, instrSession,
                          {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbIndexRamp,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteF84GvesIndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                       uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                       const uint8_t* pbIndexRamp, const char* pszCallerFile,
                                                       int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteF84GvesIndexRampToZinlet", WWriteF84GvesIndexRampToZinlet, kShortRamp,
                          instrSession, {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt},
                          pbIndexRamp, pszCallerFile, iCallerLine);
}

// Keyed by band. It passes 32 here, while the B96Zv reader below passes 64. Trace dumps of the
// same ramp from the two directions therefore differ in length.
extern "C" int32_t _Mob_WWriteB96ZvIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                     int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteB96ZvIndexRampToZinlet", WWriteB96ZvIndexRampToZinlet, kShortRamp,
                          instrSession, {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbIndexRamp,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96DzIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                     int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteB96DzIndexRampToZinlet", WWriteB96DzIndexRampToZinlet, kShortRamp,
                          instrSession, {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbIndexRamp,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteB96KvIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                     int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteB96KvIndexRampToZinlet", WWriteB96KvIndexRampToZinlet, kLongRamp,
                          instrSession, {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbIndexRamp,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteDR84IndexRampToZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                    int32_t eTemp, int32_t eVolt, const uint8_t* pbIndexRamp,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    return writeIndexRamp("Mob_WWriteDR84IndexRampToZinlet", WWriteDR84IndexRampToZinlet, kLongRamp, instrSession,
                          {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbIndexRamp, pszCallerFile,
                          iCallerLine);
}

// Written out in full rather than through writeIndexRamp, because eFreq is a sixth selector that
// neither Selectors nor OutsideWrite carries. eFreq is labelled through Get_ct_eFreq.
extern "C" int32_t _Mob_WWriteB96ZvIndexRampToZinletSar(int32_t instrSession, int32_t eBandInfo,
                                                        uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                        int32_t eFreq, const uint8_t* pbIndexRamp,
                                                        const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pbIndexRamp != nullptr, "pbIndexRamp != NULL"}});
    OP_CALL_LINE(op,
                 "Mob_WWriteB96ZvIndexRampToZinletSar( Handle=%d(COM%d), eBandInfo=%d(%s), cPowerClass=%d, "
                 "eTemp=%d(%s), eVolt=%d(%s), eFreq=%d(%s), &pbIndexRamp ) Sess=%d",
                 op.handle(), op.com(), eBandInfo, Get_cBandInfo(eBandInfo), cPowerClass, eTemp,
                 Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt), eFreq, Get_ct_eFreq(eFreq), instrSession);
    // Dumped before the call, as in writeIndexRamp, with the 32-entry count.
    op.dump(kShortRamp, pbIndexRamp, "pbIndexRamp");
    op.run([&](int32_t handle) {
        return WWriteB96ZvIndexRampToZinletSar(handle, eBandInfo, int32_t{cPowerClass}, eTemp, eVolt, eFreq,
                                               pbIndexRamp);
    });
    OP_ANSWER_LINE(op, "Mob_WWriteB96ZvIndexRampToZinletSar() = %#0x", op.status());
    return op.status();
}

// The two late-tracing readers: their call line names no selector, their answer line all.

extern "C" int32_t _Mob_WReadB96ZvIndexRampFromZinletSar(int32_t instrSession, int32_t eBandInfo,
                                                         uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                         int32_t eFreq, uint8_t* pbIndexRamp,
                                                         const char* pszCallerFile, int32_t iCallerLine) {
    // The constructor still lists pbIndexRamp as a precondition, even though the call line that
    // follows omits it.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession != 0"}, {pbIndexRamp != nullptr, "pbIndexRamp != NULL"}});
    // Only the handle, COM number and session appear here. The selectors are printed only in the
    // answer line below.
    OP_CALL_LINE(op, "Mob_WReadB96ZvIndexRampFromZinletSar( Handle=%d(COM%d) Sess=%d", op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) {
        return WReadB96ZvIndexRampFromZinletSar(handle, eBandInfo, int32_t{cPowerClass}, eTemp, eVolt, eFreq,
                                                pbIndexRamp);
    });
    // All six selectors, their texts and the status share this one line. It is printed after
    // op.run, so a reader of the trace sees the request and its result together.
    OP_ANSWER_LINE(op,
                   "Mob_WReadB96ZvIndexRampFromZinletSar( Handle=%d(COM%d), eBandInfo=%d(%s), cPowerClass=%d, "
                   "eTemp=%d(%s), eVolt=%d(%s), eFreq=%d(%s), &pbIndexRamp ) = %#0x",
                   op.handle(), op.com(), eBandInfo, Get_cBandInfo(eBandInfo), cPowerClass, eTemp,
                   Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt), eFreq, Get_ct_eFreq(eFreq), op.status());
    // The 32-entry dump comes last, after the answer line, whatever op.status() holds.
    op.dump(kShortRamp, pbIndexRamp, "pbIndexRamp");
    return op.status();
}

// Its ramp is not a precondition: a null one is answered after the call line, with no call.
extern "C" int32_t _Mob_WReadB96DzIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                      int32_t eTemp, int32_t eVolt, uint8_t* pbIndexRamp,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    // Only the session is a listed precondition here.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession != 0"}});
    // The condition is passed with no text, unlike the pairs in the constructor lists.
    op.require(pbIndexRamp != nullptr);
    OP_CALL_LINE(op, "Mob_WReadB96DzIndexRampFromZinlet( Handle=%d(COM%d) Sess=%d", op.handle(), op.com(),
                 instrSession);
    op.run([&](int32_t handle) {
        return WReadB96DzIndexRampFromZinlet(handle, eBandInfo, int32_t{cPowerClass}, eTemp, eVolt, pbIndexRamp);
    });
    // The two spaces before &pbIndexRamp belong to this line's own text. The line has no eFreq,
    // because this reader takes none.
    OP_ANSWER_LINE(op,
                   "Mob_WReadB96DzIndexRampFromZinlet( Handle=%d(COM%d), eBandInfo=%d(%s), cPowerClass=%d, "
                   "eTemp=%d(%s), eVolt=%d(%s),  &pbIndexRamp ) = %#0x",
                   op.handle(), op.com(), eBandInfo, Get_cBandInfo(eBandInfo), cPowerClass, eTemp,
                   Get_ceTemp_m(eTemp), eVolt, Get_ct_eVolt_m(eVolt), op.status());
    op.dump(kShortRamp, pbIndexRamp, "pbIndexRamp");
    return op.status();
}

// The reader wrappers call their buffer pbRamp, and readIndexRamp prints it as "&pbRamp" and dumps
// it under that name. The writers' lines use "&pbIndexRamp" instead.
extern "C" int32_t _Mob_WReadH73NIndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                                     int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadH73NIndexRampFromZinlet", WReadH73NIndexRampFromZinlet, kShortRamp, instrSession,
                         {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbRamp, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WReadF84IndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem, uint8_t cPowerClass,
                                                    int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                    const char* pszCallerFile, int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadF84IndexRampFromZinlet", WReadF84IndexRampFromZinlet, kLongRamp, instrSession,
                         {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbRamp, pszCallerFile,
                         iCallerLine);
}

extern "C" int32_t _Mob_WReadF84GvesIndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                        uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                        uint8_t* pbRamp, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadF84GvesIndexRampFromZinlet", WReadF84GvesIndexRampFromZinlet, kShortRamp,
                         instrSession, {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbRamp,
                         pszCallerFile, iCallerLine);
}

// Keyed by band and dumped as 32 entries, while the DR84 writer above passes 64.
extern "C" int32_t _Mob_WReadDR84IndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                     int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                     const char* pszCallerFile, int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadDR84IndexRampFromZinlet", WReadDR84IndexRampFromZinlet, kShortRamp, instrSession,
                         {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbRamp, pszCallerFile,
                         iCallerLine);
}

// Dumped as 64 entries after the answer line, so the caller's buffer must hold 64 bytes.
extern "C" int32_t _Mob_WReadB96ZvIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                      int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadB96ZvIndexRampFromZinlet", WReadB96ZvIndexRampFromZinlet, kLongRamp,
                         instrSession, {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbRamp,
                         pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadB96KvIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo, uint8_t cPowerClass,
                                                      int32_t eTemp, int32_t eVolt, uint8_t* pbRamp,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadB96KvIndexRampFromZinlet", WReadB96KvIndexRampFromZinlet, kLongRamp,
                         instrSession, {RampKey::Band, eBandInfo, cPowerClass, eTemp, eVolt}, pbRamp,
                         pszCallerFile, iCallerLine);
}

// Keyed by mobile system, with the 32-entry count.
extern "C" int32_t _Mob_WReadF84GvZvIndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                        uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                        uint8_t* pbRamp, const char* pszCallerFile,
                                                        int32_t iCallerLine) {
    return readIndexRamp("Mob_WReadF84GvZvIndexRampFromZinlet", WReadF84GvZvIndexRampFromZinlet, kShortRamp,
                         instrSession, {RampKey::MobileSystem, eMobileSystem, cPowerClass, eTemp, eVolt}, pbRamp,
                         pszCallerFile, iCallerLine);
}
