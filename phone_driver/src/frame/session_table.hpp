#pragma once

// The session table: row n holds session n (1 to MOB_MAX_SESSIONS); row 0 is never used.

#include "halvar_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvar {

struct SessionTable {
    std::array<MobSessionRecord, MOB_MAX_SESSIONS + 1> rows{};
    int32_t count = 0;   // rows in use
    bool ready = false;  // every row made free once
};

extern SessionTable glSesHdl;

inline bool isInvalidSession(int32_t instrSession) {
    return instrSession < 1 || instrSession > MOB_MAX_SESSIONS;
}

// The record of an open session, or null.
inline MobSessionRecord* findSession(int32_t instrSession) {
    if (isInvalidSession(instrSession)) return nullptr;
    MobSessionRecord& row = glSesHdl.rows[static_cast<size_t>(instrSession)];
    return row.sessionNo == instrSession ? &row : nullptr;
}

// The lookup's status for a session: 0, MOB_ERR_SESSION_INVALID or MOB_ERR_SESSION_UNKNOWN.
inline int32_t sessionStatus(int32_t instrSession) {
    if (isInvalidSession(instrSession)) return MOB_ERR_SESSION_INVALID;
    return findSession(instrSession) != nullptr ? 0 : MOB_ERR_SESSION_UNKNOWN;
}

}  // namespace halvar
