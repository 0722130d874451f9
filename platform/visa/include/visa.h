#ifndef STATION_VISA_H
#define STATION_VISA_H

/* VISA over POSIX serial ports: the VISA calls that the station's serial test driver makes,
   with the standard VISA type names, status values and attribute ids, so that a vendor VISA
   library can stand in for this one.

   Resources are serial ports, named as VISA users write them (case does not matter):
     ASRL<n>::INSTR            COM port n (1 to 255): the device that the environment variable
                               STATION_COM<n> names, else /dev/ttyS<n-1>; "ASRL<n>" alone too
     ASRL/dev/ttyUSB0::INSTR   a device path given directly (starts with '/')
   An open port is held exclusively (exclusive terminal mode and an exclusive flock): a second
   open of the same port, in this or another program, answers VI_ERROR_RSRC_BUSY.

   Sessions: viOpenDefaultRM opens a resource-manager session, viOpen a port session on it.
   Session numbers are never reused: a closed or unknown session answers VI_ERROR_INV_OBJECT.
   Closing a resource-manager session closes the port sessions opened on it.

   Status values: 0 (VI_SUCCESS) or a positive completion code is a success, a negative value
   (0xBFFF....) an error. */

#include <stdint.h>

#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Types */
typedef uint32_t ViUInt32;
typedef int32_t ViInt32;
typedef uint16_t ViUInt16;
typedef int16_t ViInt16;
typedef uint8_t ViUInt8;
typedef int8_t ViInt8;
typedef char ViChar;
typedef uint8_t ViByte;
typedef ViUInt16 ViBoolean;
typedef ViInt32 ViStatus;
typedef ViUInt32 ViObject;
typedef ViObject ViSession;
typedef ViUInt32 ViAttr;
typedef ViUInt32 ViAccessMode;
/* An attribute value: wide enough for a pointer (the session's user data). */
#if UINTPTR_MAX > 0xFFFFFFFFu
typedef uint64_t ViAttrState;
#else
typedef uint32_t ViAttrState;
#endif
typedef void* ViAddr;
typedef ViByte* ViBuf;
typedef const ViByte* ViConstBuf;
typedef ViChar* ViString;
typedef const ViChar* ViConstString;
typedef ViString ViRsrc;
typedef ViConstString ViConstRsrc;
typedef ViSession* ViPSession;
typedef ViUInt32* ViPUInt32;
typedef ViByte* ViPBuf;

#define VI_NULL 0
#define VI_TRUE 1
#define VI_FALSE 0

/* Status values: completion codes (successes) */
#define VI_SUCCESS ((ViStatus)0)
#define VI_SUCCESS_TERM_CHAR ((ViStatus)0x3FFF0005)   /* viRead ended on the termination character */
#define VI_SUCCESS_MAX_CNT ((ViStatus)0x3FFF0006)     /* viRead delivered the full count */
#define VI_WARN_NULL_OBJECT ((ViStatus)0x3FFF0082)    /* viClose of VI_NULL */
#define VI_WARN_UNKNOWN_STATUS ((ViStatus)0x3FFF0085) /* viStatusDesc: no text for the code */

/* Status values: errors. The error codes are 0x80000000 + 0x3FFF....: 0xBFFF.... as a
   32-bit pattern, negative as a ViStatus. */
#define VI_STATION_ERROR_CODE(low) ((ViStatus)((-2147483647 - 1) + (low)))
#define VI_ERROR_SYSTEM_ERROR VI_STATION_ERROR_CODE(0x3FFF0000)   /* 0xBFFF0000 */
#define VI_ERROR_INV_OBJECT VI_STATION_ERROR_CODE(0x3FFF000E)     /* 0xBFFF000E */
#define VI_ERROR_INV_SESSION VI_ERROR_INV_OBJECT
#define VI_ERROR_RSRC_LOCKED VI_STATION_ERROR_CODE(0x3FFF000F)    /* 0xBFFF000F */
#define VI_ERROR_RSRC_NFOUND VI_STATION_ERROR_CODE(0x3FFF0011)    /* 0xBFFF0011 */
#define VI_ERROR_INV_RSRC_NAME VI_STATION_ERROR_CODE(0x3FFF0012)  /* 0xBFFF0012 */
#define VI_ERROR_INV_ACC_MODE VI_STATION_ERROR_CODE(0x3FFF0013)   /* 0xBFFF0013 */
#define VI_ERROR_TMO VI_STATION_ERROR_CODE(0x3FFF0015)            /* 0xBFFF0015 */
#define VI_ERROR_NSUP_ATTR VI_STATION_ERROR_CODE(0x3FFF001D)      /* 0xBFFF001D */
#define VI_ERROR_NSUP_ATTR_STATE VI_STATION_ERROR_CODE(0x3FFF001E) /* 0xBFFF001E */
#define VI_ERROR_ATTR_READONLY VI_STATION_ERROR_CODE(0x3FFF001F)  /* 0xBFFF001F */
#define VI_ERROR_ALLOC VI_STATION_ERROR_CODE(0x3FFF003C)          /* 0xBFFF003C */
#define VI_ERROR_INV_MASK VI_STATION_ERROR_CODE(0x3FFF003D)       /* 0xBFFF003D */
#define VI_ERROR_IO VI_STATION_ERROR_CODE(0x3FFF003E)             /* 0xBFFF003E */
#define VI_ERROR_NSUP_OPER VI_STATION_ERROR_CODE(0x3FFF0067)      /* 0xBFFF0067 */
#define VI_ERROR_USER_BUF VI_STATION_ERROR_CODE(0x3FFF0071)       /* 0xBFFF0071 */
#define VI_ERROR_RSRC_BUSY VI_STATION_ERROR_CODE(0x3FFF0072)      /* 0xBFFF0072 */
#define VI_ERROR_INV_PARAMETER VI_STATION_ERROR_CODE(0x3FFF0078)  /* 0xBFFF0078 */

/* Attribute ids, with the type that viGetAttribute writes. */
#define VI_ATTR_USER_DATA_32 0x3FFF0007u    /* ViUInt32: low 32 bits of the user data */
#define VI_ATTR_USER_DATA_64 0x3FFF000Au    /* uint64_t: the user data */
#if UINTPTR_MAX > 0xFFFFFFFFu
#define VI_ATTR_USER_DATA VI_ATTR_USER_DATA_64 /* ViAddr-sized: any value, kept for the caller */
#else
#define VI_ATTR_USER_DATA VI_ATTR_USER_DATA_32
#endif
#define VI_ATTR_TERMCHAR 0x3FFF0018u        /* ViUInt8: termination character, default 0x0A */
#define VI_ATTR_TMO_VALUE 0x3FFF001Au       /* ViUInt32: time-out in ms, default 2000 */
#define VI_ATTR_ASRL_BAUD 0x3FFF0021u       /* ViUInt32: baud rate, default 9600 */
#define VI_ATTR_ASRL_DATA_BITS 0x3FFF0022u  /* ViUInt16: 5 to 8, default 8 */
#define VI_ATTR_ASRL_PARITY 0x3FFF0023u     /* ViUInt16: VI_ASRL_PAR_..., default none */
#define VI_ATTR_ASRL_STOP_BITS 0x3FFF0024u  /* ViUInt16: VI_ASRL_STOP_..., default one */
#define VI_ATTR_ASRL_FLOW_CNTRL 0x3FFF0025u /* ViUInt16: VI_ASRL_FLOW_..., default none */
#define VI_ATTR_RD_BUF_OPER_MODE 0x3FFF002Au /* ViUInt16: VI_FLUSH_..., default on access */
#define VI_ATTR_WR_BUF_OPER_MODE 0x3FFF002Du /* ViUInt16: VI_FLUSH_..., default when full */
#define VI_ATTR_TERMCHAR_EN 0x3FFF0038u     /* ViBoolean: a read ends on the termination character */
#define VI_ATTR_ASRL_END_IN 0x3FFF00B3u     /* ViUInt16: VI_ASRL_END_NONE or _TERMCHAR (default) */
#define VI_ATTR_ASRL_END_OUT 0x3FFF00B4u    /* ViUInt16: VI_ASRL_END_NONE only (default) */
#define VI_ATTR_RM_SESSION 0x3FFF00C4u      /* ViSession, read only: the resource manager */

/* Time-out values */
#define VI_TMO_IMMEDIATE 0u
#define VI_TMO_INFINITE 0xFFFFFFFFu

/* Access modes of viOpen */
#define VI_NO_LOCK 0u
#define VI_EXCLUSIVE_LOCK 1u
#define VI_LOAD_CONFIG 4u

/* Attribute values */
#define VI_ASRL_PAR_NONE 0
#define VI_ASRL_PAR_ODD 1
#define VI_ASRL_PAR_EVEN 2
#define VI_ASRL_PAR_MARK 3
#define VI_ASRL_PAR_SPACE 4
#define VI_ASRL_STOP_ONE 10
#define VI_ASRL_STOP_ONE5 15 /* not supported */
#define VI_ASRL_STOP_TWO 20
#define VI_ASRL_FLOW_NONE 0
#define VI_ASRL_FLOW_XON_XOFF 1
#define VI_ASRL_FLOW_RTS_CTS 2
#define VI_ASRL_FLOW_DTR_DSR 4 /* not supported */
#define VI_ASRL_END_NONE 0
#define VI_ASRL_END_LAST_BIT 1 /* not supported */
#define VI_ASRL_END_TERMCHAR 2
#define VI_ASRL_END_BREAK 3 /* not supported */
#define VI_FLUSH_ON_ACCESS 1
#define VI_FLUSH_WHEN_FULL 2

/* Buffer masks of viSetBuf and viFlush */
#define VI_READ_BUF 1u            /* formatted read buffer */
#define VI_WRITE_BUF 2u           /* formatted write buffer */
#define VI_READ_BUF_DISCARD 4u
#define VI_WRITE_BUF_DISCARD 8u
#define VI_IO_IN_BUF 16u          /* low-level receive buffer */
#define VI_IO_OUT_BUF 32u         /* low-level transmit buffer */
#define VI_IO_IN_BUF_DISCARD 64u
#define VI_IO_OUT_BUF_DISCARD 128u

/* Opens a resource-manager session into *sesn. Each call opens a new one. */
STATION_EXPORT ViStatus viOpenDefaultRM(ViPSession sesn);

/* Opens the resource rsrcName on the resource-manager session sesn with accessMode
   (VI_NO_LOCK, VI_EXCLUSIVE_LOCK, VI_LOAD_CONFIG; the port is held exclusively in any case)
   and stores the new session in *vi; openTimeout is not used. The port starts in raw mode
   with the attribute defaults (9600 baud, 8 data bits, no parity, one stop bit, no flow
   control). *vi is written only on success.
   Errors: VI_ERROR_INV_RSRC_NAME (malformed or null name), VI_ERROR_RSRC_NFOUND (no such
   serial device), VI_ERROR_RSRC_BUSY (the port is held), VI_ERROR_INV_OBJECT (sesn is not
   an open resource manager), VI_ERROR_INV_ACC_MODE, VI_ERROR_INV_PARAMETER (vi null). */
STATION_EXPORT ViStatus viOpen(ViSession sesn, ViConstRsrc rsrcName, ViAccessMode accessMode,
                               ViUInt32 openTimeout, ViPSession vi);

/* Closes a session (a resource manager with the sessions opened on it) and releases its port.
   VI_WARN_NULL_OBJECT for VI_NULL, VI_ERROR_INV_OBJECT for a closed or unknown session. */
STATION_EXPORT ViStatus viClose(ViObject vi);

/* Sets an attribute (see the ids above). A value that fits in 32 bits, or the sign extension
   of a negative 32-bit value (VI_TMO_INFINITE given as -1), is taken for a 32-bit attribute.
   On a pseudo-terminal, which has no line framing, data bits, parity and stop bits are kept
   as the session's values only; a serial port gets them, and refuses what it does not take.
   Errors: VI_ERROR_NSUP_ATTR (unknown id), VI_ERROR_NSUP_ATTR_STATE (value not supported, or
   not taken by the port, whose settings then stay as they were), VI_ERROR_ATTR_READONLY,
   VI_ERROR_INV_OBJECT, VI_ERROR_IO (the port failed). */
STATION_EXPORT ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue);

/* Reads an attribute into attrValue, which must point to a variable of the attribute's type
   (listed with the ids above). Errors as viSetAttribute; VI_ERROR_USER_BUF for a null
   attrValue.
 *   attrValue: out, room sizeof(ViAttrState) bytes; the widest attribute type */
STATION_EXPORT ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void* attrValue);

/* Sets the size of the buffers in mask (VI_READ_BUF, VI_WRITE_BUF, VI_IO_IN_BUF,
   VI_IO_OUT_BUF). The port keeps the system's buffers; the size is accepted as given.
   VI_ERROR_INV_MASK for other bits or no bit. */
STATION_EXPORT ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size);

/* Flushes the buffers in mask: VI_IO_OUT_BUF waits until pending bytes are sent (at most the
   time-out), VI_IO_IN_BUF and VI_IO_IN_BUF_DISCARD discard the bytes received so far,
   VI_IO_OUT_BUF_DISCARD discards the bytes not yet sent; the formatted buffers are empty
   (writes go straight to the port). VI_ERROR_INV_MASK for no bit or a bit with its discard
   twin. */
STATION_EXPORT ViStatus viFlush(ViSession vi, ViUInt16 mask);

/* Reads count bytes into buf. Ends when count bytes have arrived (VI_SUCCESS_MAX_CNT), on
   the termination character when VI_ATTR_TERMCHAR_EN is set (VI_SUCCESS_TERM_CHAR) or
   VI_ATTR_ASRL_END_IN is VI_ASRL_END_TERMCHAR (VI_SUCCESS), or when the time-out since the
   call expires (VI_ERROR_TMO). *retCount (retCount may be VI_NULL) receives the number of
   bytes read, also on an error. buf must hold count bytes.
 *   buf: out, room count bytes
 *   retCount: out, may be null */
STATION_EXPORT ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 count, ViPUInt32 retCount);

/* Writes count bytes of buf. VI_SUCCESS when all are written; VI_ERROR_TMO when the port
   takes no more within the time-out, VI_ERROR_IO on a port failure. *retCount (retCount may
   be VI_NULL) receives the number of bytes written.
 *   buf: in, room count bytes
 *   retCount: out, may be null */
STATION_EXPORT ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 count, ViPUInt32 retCount);

/* Writes the text of status into desc (at least 256 characters). Any session is accepted,
   VI_NULL too. VI_WARN_UNKNOWN_STATUS when the code is not one of this library's; desc then
   holds a text that says so.
 *   desc: out, text, room 256 chars */
STATION_EXPORT ViStatus viStatusDesc(ViObject vi, ViStatus status, ViChar desc[]);

STATION_EXTERN_C_END

#endif
