// Light, tones, the vibration motor per phone model and the H73 phones'
// vibration-assembled flag.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_signals.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

using namespace halvar;

namespace {

// Shared by all six per-model vibration tests, which differ only in name and outside function: the
// call is traced with eState as number and Get_cEPower_m text, the outside test runs with the
// handle, and the status is traced and returned. No session condition and no pointer check are
// passed.
template <class Outside>
int32_t vibraTest(const char* name, Outside outside, int32_t instrSession, int32_t eState,
                  const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), eState=%d(%s) ) Sess=%d", name, op.handle(), op.com(), eState,
                 Get_cEPower_m(eState), instrSession);
    op.run([&](int32_t handle) { return outside(handle, eState); });
    OP_ANSWER_LINE(op, "%s() = %#0x", name, op.status());
    return op.status();
}

// Kestrun writes the flag straight into the caller's variable.
template <class Outside>
int32_t assembledQuery(const char* name, Outside outside, int32_t instrSession, int32_t* pIsAssembled,
                       const char* pszCallerFile, int32_t iCallerLine) {
    // Unlike most operations in this file, the pointer goes to op.require before the call line is
    // traced.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    op.require(pIsAssembled != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &pIsAssembled ) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    // The outside function gets the caller's own pointer, so the value shown afterwards is
    // whatever it stored there.
    op.run([&](int32_t handle) { return outside(handle, pIsAssembled); });
    // valueAt is read twice, once for the number and once for the text Get_ceIsAssembled gives for
    // it.
    OP_ANSWER_LINE(op, "%s( *pIsAssembled=%d(%s) ) = %#0x", name, valueAt(pIsAssembled),
                   Get_ceIsAssembled(valueAt(pIsAssembled)), op.status());
    return op.status();
}

}  // namespace

// ---- Light ----

extern "C" int32_t _Mob_WLightOff(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    // A link-only operation with the default line style and session rule; WStopTone below is
    // called the same way.
    return linkOnlyOperation("Mob_WLightOff", WLightOff, instrSession, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WSetLight(int32_t instrSession, uint8_t Brightness, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    // The session must be non-zero as a constructor condition; Brightness, a uint8_t, is traced
    // with %d and passed on unchanged.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WSetLight( Handle=%d(COM%d), Brightness=%d ) Sess=%d", op.handle(), op.com(),
                 Brightness, instrSession);
    op.run([&](int32_t handle) { return WSetLight(handle, Brightness); });
    OP_ANSWER_LINE(op, "Mob_WSetLight( ) = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WControlLight(int32_t instrSession, int32_t eLightControl, uint8_t Brightness,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    // eLightControl is traced as number and text, Brightness as a plain number, in the same order
    // they reach WControlLight.
    OP_CALL_LINE(op, "Mob_WControlLight( Handle=%d(COM%d), eLightControl=%d(%s), Brightness=%d ) Sess=%d",
                 op.handle(), op.com(), eLightControl, Get_cELightControl(eLightControl), Brightness,
                 instrSession);
    op.run([&](int32_t handle) { return WControlLight(handle, eLightControl, Brightness); });
    OP_ANSWER_LINE(op, "Mob_WControlLight( ) = %#0x", op.status());
    return op.status();
}

// ---- Tones ----

extern "C" int32_t _Mob_WPlayTone(int32_t instrSession, int32_t eTonArt, int32_t eTonFolge, int32_t eVolume,
                                  const char* pszCallerFile, int32_t iCallerLine) {
    // Three enum arguments, each traced as its number followed by the text its own Get_ function
    // gives; no session condition is passed.
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op,
                 "Mob_WPlayTone( Handle=%d(COM%d), eTonArt=%d(%s), eTonFolge=%d(%s), eVolume=%d(%s) ) Sess=%d",
                 op.handle(), op.com(), eTonArt, Get_cETonArt_m(eTonArt), eTonFolge,
                 Get_cETonFolge_m(eTonFolge), eVolume, Get_cEVolume_m(eVolume), instrSession);
    // The three values reach WPlayTone in the traced order eTonArt, eTonFolge, eVolume.
    op.run([&](int32_t handle) { return WPlayTone(handle, eTonArt, eTonFolge, eVolume); });
    OP_ANSWER_LINE(op, "Mob_WPlayTone() = %#0x", op.status());
    return op.status();
}

// Takes wFrequency in place of eTonArt and eTonFolge; the uint16_t is traced with %d, so 1000
// shows as 1000, and eVolume as number and text.
extern "C" int32_t _Mob_WPlayTone_OV(int32_t instrSession, uint16_t wFrequency, int32_t eVolume,
                                     const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WPlayTone_OV( Handle=%d(COM%d), wFrequency=%d, eVolume=%d(%s) ) Sess=%d",
                 op.handle(), op.com(), wFrequency, eVolume, Get_cEVolume_m(eVolume), instrSession);
    op.run([&](int32_t handle) { return WPlayTone_OV(handle, wFrequency, eVolume); });
    OP_ANSWER_LINE(op, "Mob_WPlayTone_OV() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WStopTone(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WStopTone", WStopTone, instrSession, pszCallerFile, iCallerLine);
}

// ---- Vibration motor ----

extern "C" int32_t _Mob_WTestQ73VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    // The Q73, H73, J73, J73 PWM, F84 and B96 tests all go through vibraTest; only the traced name
    // and the outside function change.
    return vibraTest("Mob_WTestQ73VibraCall", WTestQ73VibraCall, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

extern "C" int32_t _Mob_WTestH73VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return vibraTest("Mob_WTestH73VibraCall", WTestH73VibraCall, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

extern "C" int32_t _Mob_WTestJ73VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return vibraTest("Mob_WTestJ73VibraCall", WTestJ73VibraCall, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

extern "C" int32_t _Mob_WTestJ73VibraCallPWM(int32_t instrSession, int32_t eState,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    return vibraTest("Mob_WTestJ73VibraCallPWM", WTestJ73VibraCallPWM, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

extern "C" int32_t _Mob_WTestF84VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return vibraTest("Mob_WTestF84VibraCall", WTestF84VibraCall, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

extern "C" int32_t _Mob_WTestB96VibraCall(int32_t instrSession, int32_t eState, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return vibraTest("Mob_WTestB96VibraCall", WTestB96VibraCall, instrSession, eState, pszCallerFile,
                     iCallerLine);
}

// ---- Vibration-assembled flag ----

extern "C" int32_t _Mob_WIsH73VibraAssembled(int32_t instrSession, int32_t* pIsAssembled,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    // The H73 query and the H73N read share assembledQuery, so both pass the caller's pointer
    // through and trace the stored flag.
    return assembledQuery("Mob_WIsH73VibraAssembled", WIsH73VibraAssembled, instrSession, pIsAssembled,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadH73NIsVibraAssembledFromZinlet(int32_t instrSession, int32_t* pIsAssembled,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine) {
    return assembledQuery("Mob_WReadH73NIsVibraAssembledFromZinlet", WReadH73NIsVibraAssembledFromZinlet,
                          instrSession, pIsAssembled, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WWriteH73NIsVibraAssembledToZinlet(int32_t instrSession, int32_t IsAssembled,
                                                           const char* pszCallerFile, int32_t iCallerLine) {
    // The write counterpart takes the flag by value, so there is no pointer to check; it is traced
    // as number and Get_ceIsAssembled text before the outside write.
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WWriteH73NIsVibraAssembledToZinlet( Handle=%d(COM%d), IsAssembled=%d(%s) ) Sess=%d",
                 op.handle(), op.com(), IsAssembled, Get_ceIsAssembled(IsAssembled), instrSession);
    op.run([&](int32_t handle) { return WWriteH73NIsVibraAssembledToZinlet(handle, IsAssembled); });
    OP_ANSWER_LINE(op, "Mob_WWriteH73NIsVibraAssembledToZinlet( ) = %#0x", op.status());
    return op.status();
}
