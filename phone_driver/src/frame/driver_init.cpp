// Driver start-up with its version checks, and close.

#include "frame/driver_op.hpp"
#include "frame/driver_state.hpp"
#include "frame/text.hpp"
#include "frame/trace.hpp"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "kestrun.h"
#include "station_util.h"
#include "tracer.h"
#include "ui_popup.h"

#include <cstring>

namespace halvar {
namespace {

// Reported by _Mob_revisionQuery and printed in the start-up trace line.
constexpr const char kDriverRevision[] = "3.97.01";
constexpr const char kTracerName[] = "TRACER in l3_iClass Mob";
// Compared as text with the tracer's driver revision; only when the texts differ do their numbers
// decide between failure and warning.
constexpr const char kTracerRequired[] = "1.5";
constexpr const char kVudName[] = "vud95";
constexpr const char kVudRequired[] = "VUD 95 Library V3.97 Zelmex";
constexpr const char kVudMarker[] = "VUD 95 Library V";
// Stored with every session that _Mob_init registers.
constexpr int32_t kInstrId = 1;

struct CheckTexts {
    const char* mustBeHigher;  // last sentence of a failed check
    const char* shouldUpdate;  // last sentence of a warning
};

constexpr CheckTexts kDriverCheck{"Actual Library Version must be equal to or higher than ",
                                  "Actual MOB Library Version should be updated for Version "};
constexpr CheckTexts kVudCheck{"Actual VUD 95 Library Version must be equal to or higher than ",
                               "Actual MOB Library Version should be updated for VUD 95 V "};

// The version number after the marker; a text without the marker counts as version 0, so
// it fails the check.
double vudNumber(const char* text) {
    // sizeof kVudMarker counts the terminating null, so subtracting 1 skips exactly the 16
    // characters of the marker and reads the number right after it.
    const char* marker = std::strstr(textOf(text), kVudMarker);
    return marker != nullptr ? readReal(marker + sizeof kVudMarker - 1) : 0.0;
}

// Equal texts pass silently with 0. Otherwise the message is built, and a scheduled number above
// the actual one returns MOB_ERR_VERSION with the message left in place. A lower or equal number
// only raises a warning popup and returns 0; "1.50" against "1.5", for example, differ as text but
// not as numbers, so they warn.
int32_t checkVersion(const char* name, const char* actual, const char* scheduled,
                     double actualNumber, double scheduledNumber, const CheckTexts& texts,
                     char* message) {
    if (std::strcmp(textOf(actual), textOf(scheduled)) == 0) return 0;
    char own[kLastErrSize];
    // With a null message the text goes into a local buffer, which the warning popup still shows
    // but a failure discards.
    char* out = message != nullptr ? message : own;
    const bool older = scheduledNumber > actualNumber;
    // A failure names the scheduled number that must be reached; a warning names the actual
    // number.
    format(out, kLastErrSize,
           "VersionCheck %s for drv %s\nScheduled Version in Mob: %s\nActual Version from drv: "
           "%s\n%s%.2f!",
           older ? "fails" : "info", textOf(name), textOf(scheduled), textOf(actual),
           older ? texts.mustBeHigher : texts.shouldUpdate,
           older ? scheduledNumber : actualNumber);
    if (older) return MOB_ERR_VERSION;
    MessagePopup("Warning", out);
    return 0;
}

int32_t Mob_CheckVUDDrvRev_m(const char* name, const char* actual, const char* scheduled,
                             char* message) {
    return checkVersion(name, actual, scheduled, vudNumber(actual), vudNumber(scheduled),
                        kVudCheck, message);
}

// Reads the resource string's options. Returns 0 or MOB_ERR_RESOURCE_NAME.
int32_t readResourceName(char* resourceName, int32_t& comPort) {
    // Both "ASRL" and ":kestrun" must be in the string. The number after ASRL becomes a zero-based
    // port, so ASRL3 gives port 2. comPort is written before the ":kestrun" check, and Put_Library
    // runs only once both checks pass.
    const char* asrl = std::strstr(resourceName, "ASRL");
    if (asrl == nullptr) return MOB_ERR_RESOURCE_NAME;
    const int32_t number = readNumber(asrl + 4);
    // INT32_MIN is passed through unchanged, because subtracting 1 from it would overflow.
    comPort = number == INT32_MIN ? INT32_MIN : number - 1;
    if (std::strstr(resourceName, ":kestrun") == nullptr) return MOB_ERR_RESOURCE_NAME;
    Put_Library(0);
    char* option = std::strstr(resourceName, "TRACELEVEL:");
    if (option == nullptr) {
        iTraceLev = 0;
        return 0;
    }
    // A trace level outside 0 to 9 becomes 0. The caller's string is then cut at "TRACELEVEL:",
    // which is why resourceName is not const.
    const int32_t level = readNumber(option + 11);
    iTraceLev = level >= 0 && level <= 9 ? level : 0;
    *option = '\0';
    return 0;
}

}  // namespace
}  // namespace halvar

using namespace halvar;

// Compares whole revision texts read as real numbers, unlike the VUD check, which reads only after
// its marker.
extern "C" int32_t Mob_CheckDrvRev_m(const char* name, const char* actual, const char* scheduled,
                                     char* message) {
    return checkVersion(name, actual, scheduled, readReal(actual), readReal(scheduled),
                        kDriverCheck, message);
}

// The checks run in a fixed order: tracer revision, resource string, then VUD library version. Any
// failure returns before a session number is taken. idQuery and resetDevice are ignored.
extern "C" int32_t _Mob_init(char* resourceName, uint16_t /*idQuery*/, uint16_t /*resetDevice*/,
                             int32_t traceSession, int32_t* instrSession, const char* pszCallerFile,
                             int32_t iCallerLine) {
    if (resourceName == nullptr || instrSession == nullptr) return MOB_ERR_LIBRARY;
    // The trace session is stored before any check, so it stays set even when start-up fails.
    sesTracer_m = traceSession;

    char driverRevision[TRACER_REVISION_TEXT_SIZE] = "";
    char instrumentRevision[TRACER_REVISION_TEXT_SIZE] = "";
    const int32_t tracerStatus =
        tracer_revisionQuery(traceSession, driverRevision, instrumentRevision);
    if (tracerStatus != 0) {
        char text[TRACER_ERROR_TEXT_SIZE] = "";
        tracer_errorMessage(traceSession, tracerStatus, text);
        format(cLastErrStr, sizeof cLastErrStr, "tracer_revisionQuery () = %d (%s)", tracerStatus,
               text);
        return MOB_ERR_VERSION;
    }
    // On failure cLastErrStr holds the version message for the caller.
    if (Mob_CheckDrvRev_m(kTracerName, driverRevision, kTracerRequired, cLastErrStr) != 0) {
        return MOB_ERR_VERSION;
    }

    int32_t comPort = 0;
    const int32_t resourceStatus = readResourceName(resourceName, comPort);
    if (resourceStatus != 0) return resourceStatus;

    char vudVersion[kTraceBufferSize] = "";
    WLibraryVersion(vudVersion);
    // A terminator is forced at the buffer's end whatever WLibraryVersion wrote, so the marker
    // search and the trace line stop inside it.
    vudVersion[sizeof vudVersion - 1] = '\0';
    if (Mob_CheckVUDDrvRev_m(kVudName, vudVersion, kVudRequired, cLastErrStr) != 0) {
        return MOB_ERR_VERSION;
    }

    format(cTrcBuf, sizeof cTrcBuf, "*** This is l3_iClass Halvar V%s with %s and tracelevel %i ***",
           kDriverRevision, vudVersion, iTraceLev);
    writeInfoAtLine(cTrcBuf, pszCallerFile, iCallerLine);

    // *instrSession is set even if registering the session then fails; the registration status is
    // what returns.
    const int32_t number = Mob_GetNewSessionNo_m();
    *instrSession = number;
    return Mob_AddToGlSesHdl_m(number, kInstrId, iTraceLev, -1, -1, comPort);
}

// A failed link close returns before the session is deleted, so the session stays registered.
extern "C" int32_t _Mob_close(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    if (!op.ok()) return op.status();
    OP_CALL_LINE(op, "Mob_close( Session=%d ) ", instrSession);
    if (op.linkOpen()) {
        const int32_t status = _Mob_WComClose(instrSession, kModuleName, __LINE__);
        if (status != 0) return status;
    }
    return DelSesFromGlSesHdl_m(instrSession);
}

// It runs with kNoSession, so it answers without a valid session; instrSession is only traced.
extern "C" int32_t _Mob_revisionQuery(int32_t instrSession, char* driverRev, char* instrRev,
                                      const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    op.require(driverRev != nullptr && instrRev != nullptr);
    OP_CALL_LINE(op, "Mob_revisionQuery( Sess=%d, &driverRev, &instrRev )", instrSession);
    op.run([&] {
        // Both copies include the terminating null, so instrRev needs 23 bytes and driverRev 8.
        std::memcpy(instrRev, "InstrRev not supported", sizeof "InstrRev not supported");
        std::memcpy(driverRev, kDriverRevision, sizeof kDriverRevision);
        return 1;
    });
    // On failure the answer line prints empty strings, so buffers that were never written are not
    // read.
    const bool written = op.status() == 0;
    OP_ANSWER_LINE(op, "Mob_revisionQuery( driverRev=\"%s\", instrRev=\"%s\" )",
                   written ? driverRev : "", written ? instrRev : "");
    return op.status();
}

extern "C" int32_t _Mob_GetHandle(int32_t instrSession, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // An unknown session gives -1, not a status code.
    if (!op.ok()) return -1;
    OP_CALL_LINE(op, "Mob_GetHandle( Sess=%d )", instrSession);
    OP_ANSWER_LINE(op, "Mob_GetHandle( Handle=%d(COM%d) )", op.handle(), op.com());
    return op.handle();
}

// It traces only when the session's own level reaches TRACE_LEVEL_CALLS, and the stored zero-based
// port is shown plus one, so port 2 appears as COM3.
extern "C" int32_t _Mob_GetQ73Session(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    // Looked up with a place of its own for the trace level, which stays as it was.
    int32_t instrId = 0;
    int32_t ownLevel = 0;
    int32_t handle = -1;
    int32_t comPort = 0;
    const int32_t status = GetInstrIDFromSession_m(instrSession, &instrId, &ownLevel, &handle, &comPort);
    if (status != 0) return status;
    const int32_t auxSession = GetSessFromSession_m(instrSession);
    if (ownLevel >= TRACE_LEVEL_CALLS) {
        // "Mob_GetSession": the lines' own name for this operation, kept.
        format(cTrcBuf, sizeof cTrcBuf, "Mob_GetSession( Sess=%d )", instrSession);
        writeCallLine(cTrcBuf, pszCallerFile, iCallerLine);
        format(cTrcBuf, sizeof cTrcBuf, "Mob_GetSession( SessHandle=%d(COM%d) )", auxSession,
               comPort + 1);
        writeAnswerLine(cTrcBuf, 0);
    }
    return auxSession;
}

// These accept their arguments and always return 0.
extern "C" int32_t _Mob_writeInstrData(int32_t, int32_t) { return 0; }

extern "C" int32_t _Mob_readInstrData(int32_t, int32_t, int32_t, int32_t) { return 0; }

extern "C" int32_t _Mob_TraceDelay(int32_t iMilliSec, const char* pszCallerFile,
                                   int32_t iCallerLine) {
    DriverOp op(kNoSession, pszCallerFile, iCallerLine);
    OP_CALL_LINE(op, "Mob_TraceDelay ( iMilliSec=%d )", iMilliSec);
    // Milliseconds become seconds in floating point, so 1500 waits 1.5 s and 1 waits 0.001 s.
    Delay(iMilliSec / 1000.0);
    OP_ANSWER_LINE(op, "Mob_TraceDelay() = %#0x", op.status());
    return op.status();
}
