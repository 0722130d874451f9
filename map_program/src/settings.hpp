#ifndef KELVANE_SETTINGS_HPP
#define KELVANE_SETTINGS_HPP

// The settings file default.ini: the start-up reads the working directory's copy key by key;
// the handlers that store settings write the copy in the program's own directory.

#include "inifile.h"

#include <cstddef>

// Reads [section] key of the working directory's copy into value. False when the key is
// missing (a value beginning with "xx" counts as missing).
bool readStartSetting(const char* section, const char* key, char* value, size_t size);

// A settings number as the start-up reads it: decimal, leading blanks and a sign allowed,
// reading stops at the first other character, no digits give 0.
int settingNumber(const char* text);

// True when the text holds a number by the rule above (at least one digit).
bool isSettingNumber(const char* text);

// Forms the path of the program directory's copy. On failure reports the reason and
// returns false.
bool programSettingsPath(char* path, size_t size);

// The working directory's copy: writable (before a handler stores settings) or read-only
// (when the operator quits); system and hidden set, archive unchanged.
void unprotectWorkingSettings();
void protectWorkingSettings();

// Reads the program directory's copy into a sorted ini object. Null (reason reported) when
// it cannot be read.
IniText readProgramSettings(const char* path);

// Writes and releases the object. False (reason reported) when writing fails.
bool writeProgramSettings(IniText ini, const char* path);

// A failure of a settings handler: its text goes into cErrMsg and is shown at once; cErrMsg
// is then emptied so that a later initialisation does not show it as its own.
void reportSettingsFailure(const char* text);

#endif
