#pragma once

// Whole-file reading and replacing for the ini layer.

#include <string>

namespace station::ini {

// Reads the whole file into text. Returns INI_OK, INI_ERR_OPEN or INI_ERR_READ.
int readTextFile(const char* path, std::string& text);

// Replaces the file's contents by text through a temporary file beside it.
// Returns INI_OK or INI_ERR_WRITE.
int replaceTextFile(const char* path, const std::string& text);

}  // namespace station::ini
