#ifndef HALVAR_FRAME_H
#define HALVAR_FRAME_H

/* Halvar, the phone driver: status codes, sessions, start-up and close, error texts,
   trace helpers and range checks.

   Every traced operation takes the caller's source file name and line last; they are
   printed in trace lines only. A session-bound operation takes the session number first.
   A trace line longer than the trace log takes is cut to TRACER_MAX_MSG_LEN characters
   ending in "...". An operation whose stated precondition the caller breaks (a session of
   0, a null pointer) refuses the call with MOB_ERR_LIBRARY and writes no trace line; the
   broken condition is reported on standard error as a failed assertion is, and the process
   goes on. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Status codes: 0 is success. */
#define MOB_ERR_INSTR_ID         ((int32_t)0xBFFC19F0)
#define MOB_ERR_NO_INSTRUMENT    ((int32_t)0xBFFC19F1)
#define MOB_ERR_VERSION          ((int32_t)0xBFFC19F2)
#define MOB_ERR_PARAMETER2       ((int32_t)0xBFFC19F3)
#define MOB_ERR_SESSION_INVALID  ((int32_t)0xBFFC19F4)
#define MOB_ERR_SESSION_UNKNOWN  ((int32_t)0xBFFC19F5)
#define MOB_ERR_RESOURCE_NAME    ((int32_t)0xBFFC19F6)
#define MOB_ERR_LIBRARY          ((int32_t)0xBFFC19F7)
#define MOB_ERR_INI_OPEN         ((int32_t)0xBFFC19F9)
#define MOB_ERR_INI_TAG          ((int32_t)0xBFFC19FA)
#define MOB_ERR_MOBILE_TYPE      ((int32_t)0xBFFC19FB)
#define MOB_ERR_KEY_VALUES       ((int32_t)0xBFFC19FC)

/* Sessions are numbered 1 to MOB_MAX_SESSIONS. */
#define MOB_MAX_SESSIONS 50

/* Kinds of trace line and the trace levels that write them. */
#define TRACE_CALL     1
#define TRACE_INFO_AT  2
#define TRACE_ANSWER   3
#define TRACE_INFO     4
#define TRACE_LEVEL_CALLS         1
#define TRACE_LEVEL_DUMPS         3
#define TRACE_LEVEL_ERROR_DETAIL  4
#define TRACE_LEVEL_DISPATCH      9

/* Room that the driver's text results need (message buffers, revision texts). */
#define MOB_MESSAGE_SIZE 512

/* One row of the session table; -1 marks a free row, a closed link and "no auxiliary
   session". comPort counts from 0. */
typedef struct MobSessionRecord {
    int32_t sessionNo;
    int32_t instrId;
    int32_t traceLevel;
    int32_t linkHandle;
    int32_t comPort;
    int32_t auxSession;
} MobSessionRecord;

/* Session table. */
STATION_EXPORT uint16_t Mob_InvalidSessionNr_m(int32_t instrSession);
STATION_EXPORT int32_t Mob_GetNewSessionNo_m(void);
STATION_EXPORT int32_t Mob_AddToGlSesHdl_m(int32_t instrSession, int32_t instrId, int32_t traceLevel,
                                           int32_t linkHandle, int32_t auxSession,
                                           int32_t comPort);
STATION_EXPORT int32_t WriteToGlSesHdl_m(int32_t instrSession, int32_t instrId, int32_t traceLevel,
                                         int32_t linkHandle, int32_t auxSession,
                                         int32_t comPort);
STATION_EXPORT int32_t GetInstrIDFromSession_m(int32_t instrSession, int32_t* instrId,
                                               int32_t* traceLevel, int32_t* linkHandle,
                                               int32_t* comPort);
STATION_EXPORT int32_t GetSessFromSession_m(int32_t instrSession);
STATION_EXPORT int32_t DelSesFromGlSesHdl_m(int32_t instrSession);

/* Start-up and close. The resource string reads "ASRL<port>::INSTR::LIB:kestrun" with an
   optional ":TRACELEVEL:<0..9>", which _Mob_init cuts off the caller's string.
 *   resourceName: in/out, text, e.g. "ASRL4::INSTR::LIB:kestrun:TRACELEVEL:9"
 *   instrSession: out */
STATION_EXPORT int32_t _Mob_init(char* resourceName, uint16_t idQuery, uint16_t resetDevice,
                                 int32_t traceSession, int32_t* instrSession,
                                 const char* pszCallerFile, int32_t iCallerLine);
/* Closes the session's link when it is open and frees the session. */
STATION_EXPORT int32_t _Mob_close(int32_t instrSession, const char* pszCallerFile,
                                  int32_t iCallerLine);
/* Both buffers hold at least 23 characters.
 *   driverRev, instrRev: out, text, room 23 chars */
STATION_EXPORT int32_t _Mob_revisionQuery(int32_t instrSession, char* driverRev, char* instrRev,
                                          const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_GetHandle(int32_t instrSession, const char* pszCallerFile,
                                      int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_GetQ73Session(int32_t instrSession, const char* pszCallerFile,
                                          int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_writeInstrData(int32_t unused1, int32_t unused2);
STATION_EXPORT int32_t _Mob_readInstrData(int32_t unused1, int32_t unused2, int32_t unused3,
                                          int32_t unused4);
/* Compares a component's version text with the one required.
 *   message: out, text, room MOB_MESSAGE_SIZE chars */
STATION_EXPORT int32_t Mob_CheckDrvRev_m(const char* name, const char* actual,
                                         const char* scheduled, char* message);

/* The text of a status.
 *   message: out, text, room MOB_MESSAGE_SIZE chars */
STATION_EXPORT int32_t _Mob_errorMessage(int32_t instrSession, int32_t status, char* message);

/* Array dumps as TRACE_INFO lines, ten elements a line; they return 0.
 *   data: in, room count values */
STATION_EXPORT int32_t Mob_TraceByteArray(uint32_t count, const uint8_t* data, const char* name);
STATION_EXPORT int32_t Mob_TraceUnsignedCharArray(uint32_t count, const uint8_t* data,
                                                  const char* name);
STATION_EXPORT int32_t Mob_TraceWordArray(uint32_t count, const uint16_t* data, const char* name);
STATION_EXPORT int32_t Mob_TraceIntArray(uint32_t count, const int32_t* data, const char* name);
STATION_EXPORT int32_t Mob_TraceDoubleArray(uint32_t count, const double* data, const char* name);

/* A traced wait; returns 0. */
STATION_EXPORT int32_t _Mob_TraceDelay(int32_t iMilliSec, const char* pszCallerFile,
                                       int32_t iCallerLine);

/* Range checks: 1 when the value lies outside [minimum, maximum] (or is not a number), else 0. */
STATION_EXPORT uint16_t Mob_invalidViBooleanRange(uint16_t value);
STATION_EXPORT uint16_t Mob_invalidViInt16Range(int16_t value, int16_t minimum, int16_t maximum);
STATION_EXPORT uint16_t Mob_invalidViInt32Range(int32_t value, int32_t minimum, int32_t maximum);
STATION_EXPORT uint16_t Mob_invalidViUInt8Range(uint8_t value, uint8_t minimum, uint8_t maximum);
STATION_EXPORT uint16_t Mob_invalidViUInt16Range(uint16_t value, uint16_t minimum,
                                                 uint16_t maximum);
STATION_EXPORT uint16_t Mob_invalidViUInt32Range(uint32_t value, uint32_t minimum,
                                                 uint32_t maximum);
STATION_EXPORT uint16_t Mob_invalidViReal32Range(float value, float minimum, float maximum);
STATION_EXPORT uint16_t Mob_invalidViReal64Range(double value, double minimum, double maximum);

STATION_EXTERN_C_END

#endif
