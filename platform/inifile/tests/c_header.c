/* The ini-file header must stay usable from C. */
#include "inifile.h"

int inifile_c_header_check(void);

/* Calls each kind of entry point with plain C types. The statuses are only combined, not checked. */
int inifile_c_header_check(void) {
    IniText ini = Ini_New(1);
    char* text = 0;
    char buffer[16];
    int32_t number = 0;
    double real = 0.0;
    int32_t status = Ini_GetPointerToString(ini, "Section", "Key", &text);
    status |= Ini_GetRawStringIntoBuffer(ini, "Section", "Key", buffer, sizeof buffer);
    status |= Ini_GetInt(ini, "Section", "Key", &number);
    status |= Ini_GetDouble(ini, "Section", "Key", &real);
    status |= Ini_PutInt(ini, "Section", "Key", number);
    Ini_Dispose(ini);
    /* "xxx" (3 characters) fits the 16-byte buffer, so a missing default.ini still copies the
       default. */
    return (int)status + (int)GetPrivateProfileStringA("Config", "Type", "xxx", buffer, sizeof buffer, "default.ini");
}
