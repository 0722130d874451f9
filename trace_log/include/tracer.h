#ifndef TRACER_H
#define TRACER_H

/* Trace log: one trace session that writes time-stamped lines to the terminal (standard
   output) and to numbered trace files in the folder "tracefiles" below the working
   directory. Every operation returns 0 or one of the status codes below.
 *   session: in, session; the number tracer_init handed out */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define TRACER_SUCCESS                 ((int32_t)0)
#define TRACER_WARN_UNKNOWN_ERROR      ((int32_t)0x3FFF0085)
#define TRACER_ERR_RESOURCE_NAME       ((int32_t)0xBFFC09F1)
#define TRACER_ERR_OPEN_FILE           ((int32_t)0xBFFC09F2)
#define TRACER_ERR_CLOSE_FILE          ((int32_t)0xBFFC09F3)
#define TRACER_ERR_WRITE_FILE          ((int32_t)0xBFFC09F4)
#define TRACER_ERR_SESSION             ((int32_t)0xBFFC09F5)
#define TRACER_ERR_MSG_LEN             ((int32_t)0xBFFC09F6)
#define TRACER_ERR_FILE_STILL_OPEN     ((int32_t)0xBFFC09F7)
#define TRACER_ERR_FILE_NOT_SCHEDULED  ((int32_t)0xBFFC09F8)
#define TRACER_ERR_FILE_NOT_OPEN       ((int32_t)0xBFFC09F9)
#define TRACER_ERR_WORK_DIR            ((int32_t)0xBFFC09FA)
#define TRACER_ERR_MAKE_DIR            ((int32_t)0xBFFC09FB)
#define TRACER_ERR_FIRST_FILE_NR       ((int32_t)0xBFFC09FC)

/* Longest text that tracer_write accepts, and the room tracer_errorMessage needs. */
#define TRACER_MAX_MSG_LEN 249
#define TRACER_ERROR_TEXT_SIZE 256
/* Room for the two texts of tracer_revisionQuery. */
#define TRACER_REVISION_TEXT_SIZE 256

/* Starts the trace session that traceOptions describes and hands its number out.
 *   traceOptions: in, text, e.g. "TERMINAL:0:FILE:1:MAXFILES:010:FILENAME:sweep"
 *   session: out */
STATION_EXPORT int32_t tracer_init(const char* traceOptions, int32_t* session);
/* Writes one line of at most TRACER_MAX_MSG_LEN characters.
 *   text: in, text */
STATION_EXPORT int32_t tracer_write(int32_t session, const char* text);
/* Open the next numbered trace file and close it while the file output is on (with it off
   both return 0). They take no session: any number does.
 *   session: in; not looked at */
STATION_EXPORT int32_t tracer_openFile(int32_t session);
STATION_EXPORT int32_t tracer_closeFile(int32_t session);
/* These take the session that tracer_init handed out (the line at the top). */
STATION_EXPORT int32_t tracer_close(int32_t session);
STATION_EXPORT int32_t tracer_setFirstFileNr(int32_t session, int32_t firstFileNr);
STATION_EXPORT int32_t tracer_startMonitor(int32_t session);
STATION_EXPORT int32_t tracer_stopMonitor(int32_t session);
/*   session: in; not looked at
 *   driverRevision, instrumentRevision: out, text, room TRACER_REVISION_TEXT_SIZE chars */
STATION_EXPORT int32_t tracer_revisionQuery(int32_t session, char* driverRevision,
                                            char* instrumentRevision);
/*   session: in; not looked at
 *   text: out, text, room TRACER_ERROR_TEXT_SIZE chars */
STATION_EXPORT int32_t tracer_errorMessage(int32_t session, int32_t statusCode, char* text);
/* 1 when a line that tracer_write takes under session would reach an output: session is the
   trace log's, and the terminal output is on or a trace file is open; else 0. A writer may
   ask first and skip building lines that would go nowhere. */
STATION_EXPORT int32_t tracer_hasOutput(int32_t session);

STATION_EXTERN_C_END

#endif
