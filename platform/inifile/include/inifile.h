#ifndef STATION_INIFILE_H
#define STATION_INIFILE_H

/* Ini files: an in-memory ini object that is read from a file, queried, changed and
   written back, and the profile read of a single key straight from a file.

   File format as read:
   - Lines end with LF or CR LF; a UTF-8 byte-order mark at the start is skipped (and
     written back).
   - A line whose first non-blank character is ';' or '#' is a comment; blank lines are
     allowed anywhere. Comments only take whole lines: a ';' or '#' after '=' belongs to
     the value.
   - "[Name]" opens a section; blanks around the name are dropped; a comment may follow
     the ']'. Keys before the first section header belong to the nameless section "".
   - "Key = Value": the key is the text before the first '=', the value the text after
     it, both without surrounding blanks. The value is taken as it stands (no quotes or
     escapes are interpreted).
   - Section and key names are matched without regard to letter case (ASCII).
   - A key found twice in a section, or in two sections of the same name, is answered
     from its first occurrence; the later ones are kept and written back unchanged.
   - A line that is neither of the above (no '=', an empty key, "[" without "]", text
     after "]", "[]") or a NUL byte makes the whole read fail with INI_ERR_SYNTAX.

   Writing keeps every section, key, comment and blank line in its order, writes lines
   that were not changed exactly as they were read and keeps the file's line ends. An
   object made with sorting on keeps its sections and each section's keys sorted by name
   (letter case ignored; items of equal name keep their order); comments move with the
   item below them.

   Results: functions that look a value up return 1 when it was found, 0 when it was
   not, and a negative INI_ERR_ code on error; the others return 0 (INI_OK) or a
   negative INI_ERR_ code. On any result other than 1 a getter leaves its out-value
   unchanged, except that text buffers are emptied and a text pointer set to NULL. */

#include <stddef.h>
#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define INI_OK 0
#define INI_ERR_NULL_ARGUMENT (-1)   /* a required pointer was NULL, or a buffer of size 0 */
#define INI_ERR_OPEN (-2)            /* the file does not exist or cannot be opened */
#define INI_ERR_READ (-3)            /* the file could not be read */
#define INI_ERR_SYNTAX (-4)          /* a line of the file is not valid (see above) */
#define INI_ERR_BAD_NAME (-5)        /* a section or key name that could not be read back */
#define INI_ERR_BAD_VALUE (-6)       /* a value that could not be read back */
#define INI_ERR_NOT_A_NUMBER (-7)    /* the value is not a number of the asked type */
#define INI_ERR_OUT_OF_RANGE (-8)    /* the number does not fit the asked type */
#define INI_ERR_BUFFER_TOO_SMALL (-9) /* the value does not fit the caller's buffer */
#define INI_ERR_WRITE (-10)          /* the file could not be written (or is read-only) */
#define INI_ERR_OUT_OF_MEMORY (-11)

typedef struct IniTextObject* IniText;

/* A new, empty ini object; automaticSorting != 0 keeps sections and keys sorted.
   Returns NULL when no memory is left. */
STATION_EXPORT IniText Ini_New(int32_t automaticSorting);

/* Frees the object; NULL is allowed. */
STATION_EXPORT void Ini_Dispose(IniText ini);

/* Replaces the object's contents by the file's. On failure the object is unchanged.
   Returns INI_OK, INI_ERR_NULL_ARGUMENT, INI_ERR_OPEN, INI_ERR_READ, INI_ERR_SYNTAX or
   INI_ERR_OUT_OF_MEMORY.
 *   path: in, text, e.g. "sweep.ini" */
STATION_EXPORT int32_t Ini_ReadFromFile(IniText ini, const char* path);

/* Writes the object to the file, replacing it as a whole: the new contents go to a
   temporary file beside it, which then takes the file's place, so a failed write leaves
   the old file intact. An existing file keeps its permissions; a file without write
   permission (read-only) is refused with INI_ERR_WRITE. A symbolic link is followed.
   Returns INI_OK, INI_ERR_NULL_ARGUMENT, INI_ERR_WRITE or INI_ERR_OUT_OF_MEMORY.
 *   path: in, text, e.g. "sweep.ini" */
STATION_EXPORT int32_t Ini_WriteToFile(IniText ini, const char* path);

/* Sets *text to the stored value. The text belongs to the object: do not change it; it
   stays valid until the object is changed, read into again or disposed of. */
STATION_EXPORT int32_t Ini_GetPointerToString(IniText ini, const char* section, const char* key,
                                              char** text);

/* Copies the value with its terminating NUL into buffer (bufferSize bytes). A value that
   does not fit gives INI_ERR_BUFFER_TOO_SMALL and an empty buffer, never a cut text.
 *   buffer: out, text, room bufferSize chars */
STATION_EXPORT int32_t Ini_GetRawStringIntoBuffer(IniText ini, const char* section,
                                                  const char* key, char* buffer,
                                                  size_t bufferSize);

/* The value as a decimal integer: an optional sign and digits, nothing else.
   INI_ERR_NOT_A_NUMBER for other text, INI_ERR_OUT_OF_RANGE beyond 32 bits. */
STATION_EXPORT int32_t Ini_GetInt(IniText ini, const char* section, const char* key,
                                  int32_t* value);

/* The value as a finite double in C notation ("3.3", "-1e-3"; '.' whatever the locale).
   INI_ERR_NOT_A_NUMBER for other text (also "inf" and "nan"), INI_ERR_OUT_OF_RANGE when
   it overflows. */
STATION_EXPORT int32_t Ini_GetDouble(IniText ini, const char* section, const char* key,
                                     double* value);

/* Putters set the key's value, adding the key (and its section) when missing; a new
   section goes to the end (sorted objects: to its place; the nameless section "" always
   comes first) and a new key to the end of its section (sorted: to its place).
   Names must be readable back: INI_ERR_BAD_NAME for an empty key, a name with a line
   break or surrounding blanks, a key with '=' or beginning with '[', ';' or '#', a
   section name with ']'. INI_ERR_BAD_VALUE for a text with a line break or surrounding
   blanks, and for a double that is not finite. */
STATION_EXPORT int32_t Ini_PutRawString(IniText ini, const char* section, const char* key,
                                        const char* value);

/* The same as Ini_PutRawString: values are stored as they stand. */
STATION_EXPORT int32_t Ini_PutString(IniText ini, const char* section, const char* key,
                                     const char* value);

/* Stores the value in decimal. */
STATION_EXPORT int32_t Ini_PutInt(IniText ini, const char* section, const char* key,
                                  int32_t value);

/* Stores the shortest text that reads back as the same double. */
STATION_EXPORT int32_t Ini_PutDouble(IniText ini, const char* section, const char* key,
                                     double value);

/* Profile read of one key, reading the file at each call. Copies the value of key in
   section (or, when it cannot be given, the default text; NULL counts as "") with its
   terminating NUL into buffer and returns the number of characters copied, without the
   NUL. A text that does not fit is never cut: the buffer then receives the default, or
   stays empty when the default does not fit either.
   errno tells what happened: 0 the value was copied; ENOENT the file, section or key is
   missing; ERANGE the value does not fit; EILSEQ the file is not a valid ini file; EIO it
   could not be read; EINVAL section, key or file name is NULL (buffer NULL or size 0:
   nothing is written and the result is 0); ENOMEM.
 *   defaultText: in, text, may be null
 *   buffer: out, text, room bufferSize chars
 *   fileName: in, text, e.g. "sweep.ini" */
STATION_EXPORT uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                                 const char* defaultText, char* buffer,
                                                 uint32_t bufferSize, const char* fileName);

STATION_EXTERN_C_END

#endif
