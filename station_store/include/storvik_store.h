#ifndef STORVIK_STORE_H
#define STORVIK_STORE_H

/* Station data store: what all its accessors share.

   Every value of the store has a validity flag that its Put sets. Four message switches make
   the store report in message boxes: a Get of a value (variable check, on at load) or of a
   table element (array check, on at load) that was never put, and every Put of a value
   (variable init, off at load) or of an element (array init, off at load). A switch is on
   while nonzero.

   Accessors that test an index, a size or a pointer give 0 or STORE_ERROR; a refusal changes
   nothing and leaves its reason in the last-error text,
   "[Storvik,  Line:<n>]:<accessor>(), <reason>" ("Null pointer" for a null buffer), which only
   the next refusal replaces.

   The Gets that hand out several values skip a null receiver: it gets nothing, the others get
   their values, and the message boxes come as with every receiver given. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define STORE_ERROR ((int32_t)(-2147483647 - 1))
/* Room of the last-error text, terminator included. */
#define STORE_LAST_ERROR_SIZE 512

STATION_EXPORT void Storvik_MsgVarInit(char on);
STATION_EXPORT void Storvik_MsgVarCheck(char on);
STATION_EXPORT void Storvik_MsgArrayInit(char on);
STATION_EXPORT void Storvik_MsgArrayCheck(char on);

/* Copies at most size - 1 characters of the last-error text (size counts at most 512) and a
   NUL into buffer. A null buffer, or any buffer with a size below 1, is left alone; neither
   changes the last-error text.
 *   buffer: out, text, room size chars, may be null
 *   size: in, count of buffer */
STATION_EXPORT void AllGet_LastErrorMsg(char* buffer, int32_t size);

/* Copies the revision "1.33" with its NUL into buffer (at least 5 characters) and gives 0;
   a null buffer is refused with STORE_ERROR and "Null pointer" in the last-error text.
 *   buffer: out, text, room 5 chars, may be null */
STATION_EXPORT int32_t All_revisionQuery(char* buffer);

STATION_EXTERN_C_END

#endif
