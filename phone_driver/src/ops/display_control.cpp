// Display control and contrast: buffer address, corners and module type of the display,
// redirect, restore, switch off, on/off state, contrast and the contrast values in ZAMBER.

#include "enums/enum_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_display.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

using namespace halvar;

// Reads the display buffer address into *pdwAddress. Unlike the corner and type queries below,
// this operation has no check list, so only the output pointer goes through require and the
// session is not tested here.
extern "C" int32_t _Mob_WGetDisplayBufferAddress(int32_t instrSession, uint32_t* pdwAddress,
                                                 const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pdwAddress != nullptr);
    OP_CALL_LINE(op, "Mob_WGetDisplayBufferAddress( Handle=%d(COM%d), &pdwAddress ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // The lambda gets its handle from op rather than using instrSession directly, so the call
    // line's handle and COM port are the ones the outside call is made with.
    op.run([&](int32_t handle) { return WGetDisplayBufferAddress(handle, pdwAddress); });
    // The address is printed in hex with a 0x prefix (%#x), followed by the operation's status.
    OP_ANSWER_LINE(op, "Mob_WGetDisplayBufferAddress( *pdwAddress=%#x(hex) ) = %#0x", valueAt(pdwAddress),
                   op.status());
    return op.status();
}

// The operation takes nothing but the session, so the shared linkOnlyOperation helper writes its
// trace lines and runs WRedirectDisplay from just the name and the outside function.
extern "C" int32_t _Mob_WRedirectDisplay(int32_t instrSession, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WRedirectDisplay", WRedirectDisplay, instrSession, pszCallerFile,
                             iCallerLine);
}

// Restoring is the counterpart of _Mob_WRedirectDisplay and goes through the same argument-free
// helper.
extern "C" int32_t _Mob_WRestoreDisplay(int32_t instrSession, const char* pszCallerFile,
                                        int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WRestoreDisplay", WRestoreDisplay, instrSession, pszCallerFile,
                             iCallerLine);
}

// Reads the display corners as four bytes: start X and Y, then end X and Y.
extern "C" int32_t _Mob_WGetDisplay(int32_t instrSession, uint8_t* pbStartX, uint8_t* pbStartY,
                                    uint8_t* pbEndX, uint8_t* pbEndY, const char* pszCallerFile,
                                    int32_t iCallerLine) {
    // Each check pairs a condition with the text that names it. All four outputs and the session
    // are listed, so a caller learns which argument was rejected.
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"},
                 {pbStartX != nullptr, "pbStartX != NULL"},
                 {pbStartY != nullptr, "pbStartY != NULL"},
                 {pbEndX != nullptr, "pbEndX != NULL"},
                 {pbEndY != nullptr, "pbEndY != NULL"}});
    OP_CALL_LINE(op, "Mob_WGetDisplay( Handle=%d(COM%d), &pbStartX, &pbStartY, &pbEndX, &pbEndY ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    // A single outside call fills all four corner bytes, in the same order as the arguments.
    op.run([&](int32_t handle) { return WGetDisplay(handle, pbStartX, pbStartY, pbEndX, pbEndY); });
    OP_ANSWER_LINE(op, "Mob_WGetDisplay( *pbStartX=%#x, *pbStartY=%#x, *pbEndX=%#x, *pbEndY=%#x ) = %#0x",
                   valueAt(pbStartX), valueAt(pbStartY), valueAt(pbEndX), valueAt(pbEndY), op.status());
    return op.status();
}

// Reads the display module type as one byte. The answer line turns the byte into a name with
// Get_cbQ73DisplayType_m.
extern "C" int32_t _Mob_WGetQ73DisplayType(int32_t instrSession, uint8_t* pbDisplayType,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine,
                {{instrSession != 0, "instrSession > 0"},
                 {pbDisplayType != nullptr, "pbDisplayType != NULL"}});
    OP_CALL_LINE(op, "Mob_WGetQ73DisplayType( Handle=%d(COM%d), &pbDisplayType ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetQ73DisplayType(handle, pbDisplayType); });
    OP_ANSWER_LINE(op, "Mob_WGetQ73DisplayType( pbDisplayType=%d(%s) = %#0x", valueAt(pbDisplayType),
                   Get_cbQ73DisplayType_m(valueAt(pbDisplayType)), op.status());
    return op.status();
}

// Switching off takes no value beyond the session, so it uses the same link-only helper as
// redirect and restore.
extern "C" int32_t _Mob_WSwitchOffDisplay(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine) {
    return linkOnlyOperation("Mob_WSwitchOffDisplay", WSwitchOffDisplay, instrSession, pszCallerFile,
                             iCallerLine);
}

// The contrast byte is passed through as given; no range check is made here and no check list is
// given.
extern "C" int32_t _Mob_WSetDisplayContrast(int32_t instrSession, uint8_t bContrast,
                                            const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_WSetDisplayContrast( Handle=%d(COM%d), bContrast=%d, ) Sess=%d", op.handle(),
                 op.com(), bContrast, instrSession);
    op.run([&](int32_t handle) { return WSetDisplayContrast(handle, bContrast); });
    OP_ANSWER_LINE(op, "Mob_WSetDisplayContrast() = %#0x", op.status());
    return op.status();
}

// DisplayState is an int32_t handed unchanged to WDisplayState. The call line shows it both as a
// number and as the name from Get_cEDisplayState.
extern "C" int32_t _Mob_WDisplayState(int32_t instrSession, int32_t DisplayState,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WDisplayState( Handle=%d(COM%d), DisplayState=%d(%s) ) Sess=%d", op.handle(),
                 op.com(), DisplayState, Get_cEDisplayState(DisplayState), instrSession);
    op.run([&](int32_t handle) { return WDisplayState(handle, DisplayState); });
    OP_ANSWER_LINE(op, "Mob_WDisplayState() = %#0x", op.status());
    return op.status();
}

// Writes the contrast byte into ZAMBER; the call line shows it in hex. Only the session is in the
// check list.
extern "C" int32_t _Mob_WWriteDisplayContrastToZamber(int32_t instrSession, uint8_t bDisplayContrast,
                                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine, {{instrSession != 0, "instrSession > 0"}});
    OP_CALL_LINE(op, "Mob_WWriteDisplayContrastToZamber( Handle=%d(COM%d), bDisplayContrast=%#0x ) Sess=%d",
                 op.handle(), op.com(), bDisplayContrast, instrSession);
    // The byte reaches the outside writer unchanged; any range limit is the writer's.
    op.run([&](int32_t handle) { return WWriteDisplayContrastToZamber(handle, bDisplayContrast); });
    OP_ANSWER_LINE(op, "Mob_WWriteDisplayContrastToZamber() = %#0x", op.status());
    return op.status();
}

// oneValueOperation takes the operation's name, the value's name "wVRef", the outside writer and
// the value, so this 16-bit reference value gets the standard call and answer lines without its
// own body.
extern "C" int32_t _Mob_WWriteVRefForDisplayContrastToZamber(int32_t instrSession, uint16_t wVRef,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine) {
    return oneValueOperation("Mob_WWriteVRefForDisplayContrastToZamber", "wVRef",
                             WWriteVRefForDisplayContrastToZamber, instrSession, wVRef, pszCallerFile,
                             iCallerLine);
}
