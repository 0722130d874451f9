#ifndef KESTRUN_CONTROL_H
#define KESTRUN_CONTROL_H

/* Control of the simulated phone, for tests. Not part of the outside driver interface. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Error codes of the simulated phone, as WComGetLastError reports them. */
#define KESTRUN_ERR_NONE            0u
#define KESTRUN_ERR_INVALID_HANDLE  0x101u
#define KESTRUN_ERR_PORT            0x102u
#define KESTRUN_ERR_PORT_IN_USE     0x103u
#define KESTRUN_ERR_BAUDRATE        0x104u
#define KESTRUN_ERR_NO_ANSWER       0x105u
#define KESTRUN_ERR_PARAMETER       0x106u
#define KESTRUN_ERR_NULL_POINTER    0x107u
#define KESTRUN_ERR_CRC             0x108u
#define KESTRUN_ERR_WRONG_MODE      0x109u
#define KESTRUN_ERR_FILE            0x10Au
#define KESTRUN_ERR_STORAGE         0x10Bu
#define KESTRUN_ERR_INJECTED        0x1FFu

/* Texts the library functions give. */
#define KESTRUN_LIB_VERSION       0
#define KESTRUN_LIB_COPYRIGHT     1
#define KESTRUN_LIB_COMPILE_DATE  2
#define KESTRUN_LIB_COMPILE_TIME  3

/* Back to the default phone: no links, no errors, call counts, call log and planned
   failures cleared, handles counted from 1 again. */
STATION_EXPORT void KestrunSim_Reset(void);

/* Makes the nthCall-th call of function (counted from 1 since the last reset; 0: every
   call from now on) fail without doing anything: it returns its failure value and
   records errorCode with errorFunction (null: the function's own name) and errorText
   (null: the simulator's text for the code) as the last error; a storageError of 0 or
   more also becomes the last storage error number. Returns 0, or -1 for a null name. */
STATION_EXPORT int32_t KestrunSim_FailCall(const char* function, uint32_t nthCall,
                                           uint32_t errorCode, const char* errorFunction,
                                           const char* errorText, int32_t storageError);

/* Makes the nthCall-th call of function (0: every call) return value without doing
   anything and without recording an error. Returns 0, or -1 for a null name. */
STATION_EXPORT int32_t KestrunSim_ForceResult(const char* function, uint32_t nthCall,
                                              int64_t value);

/* Calls of function since the last reset (0 for an unknown name). */
STATION_EXPORT uint32_t KestrunSim_CallCount(const char* function);

/* The call log: every call of an outside-driver function since the last reset or
   KestrunSim_ClearCallLog, in order, planned failures included. A call reads as one line,
   the function's name and its arguments in brackets, separated by ", ": a number in
   decimal, an input text between double quotes, an input array as its bytes in upper-case
   hex between [ and ], a null pointer as null. Outputs are not logged, nor secrets such as
   security strings. For example
       WWriteZinletBlock(1, 152, 4, 1, [01 02 03 04])
   The log starts over by itself after 2^20 calls or 64 MiB of logged bytes. */
STATION_EXPORT uint32_t KestrunSim_CallLogSize(void);

/* Writes line index (counted from 0) into text, at most size bytes with the terminating
   zero (text may be null when size is 0). Returns the length of the whole line, or -1 for
   an index past the end. */
STATION_EXPORT int32_t KestrunSim_CallLogLine(uint32_t index, char* text, uint32_t size);

/* As KestrunSim_CallLogLine, for the last logged call of function; -1 when there is none. */
STATION_EXPORT int32_t KestrunSim_LastCall(const char* function, char* text, uint32_t size);

STATION_EXPORT void KestrunSim_ClearCallLog(void);

/* Switches the call log off (0) or on again (nonzero). It is on when the process starts
   and a reset leaves the switch as it is; while it is off no call is logged (calls are still
   counted) and the lines logged before stay. For programs that do not read the log, such
   as benchmarks, which would otherwise measure the log. */
STATION_EXPORT void KestrunSim_SetCallLogOn(int32_t on);

/* Links opened and not closed. */
STATION_EXPORT uint32_t KestrunSim_OpenLinkCount(void);

/* Connects the simulated phone to COM port comNumber (counted from 1, as the profile's
   [Link] ComPort) when connected is nonzero, else disconnects it from there; its other
   ports stay as they are. WComOpen on a port without the phone fails with
   KESTRUN_ERR_NO_ANSWER. Returns 0, or -1 for a port that does not exist. */
STATION_EXPORT int32_t KestrunSim_ConnectPhone(int32_t comNumber, int32_t connected);

/* The handle that the next successful WComOpen returns; later ones count up from it. */
STATION_EXPORT void KestrunSim_SetNextHandle(int32_t handle);

/* Replaces one of the four library texts (KESTRUN_LIB_...). Returns 0, or -1. */
STATION_EXPORT int32_t KestrunSim_SetLibraryText(int32_t which, const char* text);

/* Tables of the simulated phone by name (phone_sim/README.md lists them), for tests.
   KestrunSim_PreloadTable replaces the table with count values and returns 0, -1 for an
   unknown name (or null values with a count), -2 for a count the table does not take, -3
   for a value outside its range; the table is unchanged after a failure. A reset gives
   every table back its value of the phone profile. KestrunSim_ReadTable copies at most
   room values (values may be null when room is 0) and returns how many the table holds,
   or -1 for an unknown name. */
STATION_EXPORT int32_t KestrunSim_PreloadTable(const char* name, const int32_t* values, uint32_t count);
STATION_EXPORT int32_t KestrunSim_ReadTable(const char* name, int32_t* values, uint32_t room);

/* Switches the simulated phone off (0) or on in service mode, answering at once (nonzero). */
STATION_EXPORT void KestrunSim_SetPhoneOn(int32_t on);

/* The state of the simulated phone: a kestrun::Phone, which kestrun_model.hpp describes
   (C++ only). */
STATION_EXPORT void* KestrunSim_Model(void);

STATION_EXTERN_C_END

#endif
