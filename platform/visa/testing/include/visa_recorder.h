#ifndef STATION_VISA_RECORDER_H
#define STATION_VISA_RECORDER_H

/* A recording stand-in of the VISA library for tests. It exports the VISA calls of visa.h and
   answers them without a port: every call is recorded with its arguments, and the test
   scripts what the calls answer and what the port receives.

   Load it in place of the VISA library (STATION_VISA_LIBRARY=<path of libvisa_recorder.so>)
   and link the test to it too: both then share one instance, and the test drives it with the
   visarec_ calls below.

   Behaviour without a script: viOpenDefaultRM and viOpen open sessions numbered 1, 2, 3, ...
   (never reused; any resource name is accepted); viClose closes them (a resource manager with
   its sessions; VI_ERROR_INV_OBJECT for a closed or unknown one); viSetAttribute keeps any
   value of a known attribute, viGetAttribute gives it back (VI_ATTR_RM_SESSION: the session's
   resource manager; an attribute not set: the value a port session starts with, as in
   visa.h); viSetBuf and viFlush succeed (VI_IO_IN_BUF or VI_IO_IN_BUF_DISCARD empties the
   received bytes); viWrite takes every byte and then the next scripted reply arrives;
   viRead takes from the received bytes and answers VI_SUCCESS_MAX_CNT when count bytes were
   there, else VI_ERROR_TMO with the bytes there were; viStatusDesc answers as the VISA
   library does (VI_WARN_UNKNOWN_STATUS for codes it has no text for).

   Record lines, one per call, each ending in '\n' (numbers in decimal unless shown in hex):
     viOpenDefaultRM()
     viOpen(<rm>,"<name>",<mode>,<timeout>)
     viClose(<vi>)
     viSetAttribute(<vi>,<attribute>,<value>)    e.g. viSetAttribute(2,VI_ATTR_ASRL_BAUD,57600)
     viGetAttribute(<vi>,<attribute>)
     viSetBuf(<vi>,0x<mask>,<size>)              e.g. viSetBuf(2,0x30,512)
     viFlush(<vi>,0x<mask>)                      e.g. viFlush(2,0x20)
     viWrite(<vi>,<bytes>)                       e.g. viWrite(2,01 0A A9 05 AB CD 00 00 C1)
     viRead(<vi>,<count>)
     viStatusDesc(<vi>,0x<status>)               e.g. viStatusDesc(2,0xBFFC0804)
   <attribute> is the name of visa.h (VI_ATTR_USER_DATA for the 64-bit user data), or 0x<id>
   for an id the library does not know; <value> is the value as given (a 32-bit -1 passed
   sign-extended shows as 18446744073709551615); a user data value other than 0 shows as
   "address". A null resource name shows as (null). */

#include "station_export.h"
#include "visa.h"

STATION_EXTERN_C_BEGIN

/* Forgets the record, the script, the sessions and the received bytes; numbering starts
   again at 1. */
STATION_EXPORT void visarec_reset(void);

/* The calls since the last reset, one line each. The text stays valid until the next call
   into this library. */
STATION_EXPORT const char* visarec_record(void);

/* The next call whose record line begins with linePrefix is recorded and answers status,
   doing nothing else (its outputs are untouched). Each scripted answer serves once; several
   with the same prefix serve in the order given. Example: fail the read buffer mode with
   visarec_answer("viSetAttribute(2,VI_ATTR_RD_BUF_OPER_MODE,", VI_ERROR_NSUP_ATTR). */
STATION_EXPORT void visarec_answer(const char* linePrefix, ViStatus status);

/* The bytes that the port receives right after a later viWrite: each reply belongs to one
   write, in order (the first reply to the next write, ...). count 0 scripts a write that
   gets no reply. */
STATION_EXPORT void visarec_reply(const ViByte* bytes, ViUInt32 count);

/* Bytes that the port has received now, before any further write. */
STATION_EXPORT void visarec_receive(const ViByte* bytes, ViUInt32 count);

STATION_EXTERN_C_END

#endif
