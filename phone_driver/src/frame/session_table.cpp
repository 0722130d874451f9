// The driver's session table and the seven functions that manage it.

#include "frame/session_table.hpp"

namespace halvar {

SessionTable glSesHdl;

namespace {

// A sessionNo of -1 never equals a valid session number, so findSession reports a row holding this
// record as not in use.
constexpr MobSessionRecord kFreeRow{-1, -1, -1, -1, -1, -1};

// Row 0 is skipped because session numbers start at 1.
void makeReady() {
    for (size_t n = 1; n < glSesHdl.rows.size(); ++n) glSesHdl.rows[n] = kFreeRow;
    glSesHdl.ready = true;
}

}  // namespace
}  // namespace halvar

using namespace halvar;

// Tests only the range 1 to MOB_MAX_SESSIONS, not whether the row is in use.
extern "C" uint16_t Mob_InvalidSessionNr_m(int32_t instrSession) {
    return isInvalidSession(instrSession) ? 1 : 0;
}

extern "C" int32_t Mob_GetNewSessionNo_m(void) {
    // With no rows in use, 1 is handed out at once, even before the table has been made ready;
    // otherwise the lowest row whose sessionNo is -1 is given, and -1 means that no such row was
    // found.
    if (glSesHdl.count == 0) return 1;
    for (int32_t n = 1; n <= MOB_MAX_SESSIONS; ++n) {
        if (glSesHdl.rows[static_cast<size_t>(n)].sessionNo == -1) return n;
    }
    return -1;
}

extern "C" int32_t Mob_AddToGlSesHdl_m(int32_t instrSession, int32_t instrId, int32_t traceLevel,
                                       int32_t linkHandle, int32_t auxSession, int32_t comPort) {
    // The full-table test comes first, so with MOB_MAX_SESSIONS rows in use even re-adding an
    // existing session is refused.
    if (glSesHdl.count >= MOB_MAX_SESSIONS) return MOB_ERR_SESSION_INVALID;
    if (isInvalidSession(instrSession)) return MOB_ERR_SESSION_INVALID;
    // The first add frees every row once; ready keeps later adds from doing it again after the
    // count drops back to 0.
    if (glSesHdl.count == 0 && !glSesHdl.ready) makeReady();
    // Re-adding a row in use overwrites it without counting it twice.
    if (findSession(instrSession) == nullptr) ++glSesHdl.count;
    glSesHdl.rows[static_cast<size_t>(instrSession)] =
        MobSessionRecord{instrSession, instrId, traceLevel, linkHandle, comPort, auxSession};
    return 0;
}

extern "C" int32_t WriteToGlSesHdl_m(int32_t instrSession, int32_t instrId, int32_t traceLevel,
                                     int32_t linkHandle, int32_t auxSession, int32_t comPort) {
    if (isInvalidSession(instrSession)) return MOB_ERR_SESSION_INVALID;
    MobSessionRecord* record = findSession(instrSession);
    // Unlike Mob_AddToGlSesHdl_m, this requires the row to be in use already and never changes
    // count.
    if (record == nullptr) return MOB_ERR_SESSION_UNKNOWN;
    *record = MobSessionRecord{instrSession, instrId, traceLevel, linkHandle, comPort, auxSession};
    return 0;
}

extern "C" int32_t GetInstrIDFromSession_m(int32_t instrSession, int32_t* instrId,
                                           int32_t* traceLevel, int32_t* linkHandle,
                                           int32_t* comPort) {
    const int32_t status = sessionStatus(instrSession);
    if (status != 0) return status;
    // sessionStatus returned 0, so findSession finds the row here; each output pointer is optional
    // and a null one is skipped.
    const MobSessionRecord& record = *findSession(instrSession);
    if (instrId != nullptr) *instrId = record.instrId;
    if (traceLevel != nullptr) *traceLevel = record.traceLevel;
    if (linkHandle != nullptr) *linkHandle = record.linkHandle;
    if (comPort != nullptr) *comPort = record.comPort;
    return 0;
}

extern "C" int32_t GetSessFromSession_m(int32_t instrSession) {
    if (isInvalidSession(instrSession)) return MOB_ERR_SESSION_INVALID;
    const MobSessionRecord* record = findSession(instrSession);
    // A valid session number whose row is not in use gives 0, not an error status.
    return record != nullptr ? record->auxSession : 0;
}

extern "C" int32_t DelSesFromGlSesHdl_m(int32_t instrSession) {
    if (isInvalidSession(instrSession)) return MOB_ERR_SESSION_INVALID;
    MobSessionRecord* record = findSession(instrSession);
    if (record == nullptr) return MOB_ERR_SESSION_UNKNOWN;
    *record = kFreeRow;
    // count is lowered only after a row in use was found and freed, so this function never takes
    // it below 0.
    --glSesHdl.count;
    return 0;
}
