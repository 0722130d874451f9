/*
 * Wraps getcwd, stat and mkdir so that each answers 0 or -1 (1 or 0 for existence) and treats a
 * null or empty path as a failure.
 */
#include "station_util.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int Util_GetWorkingDir(char* buf, size_t size) {
    if (buf == nullptr || size == 0) return -1;
    if (getcwd(buf, size) == nullptr) {
        // When getcwd fails, for example because the buffer is too small, buf is emptied so
        // callers never read stale text.
        buf[0] = '\0';
        return -1;
    }
    return 0;
}

extern "C" int Util_FolderExists(const char* path) {
    if (path == nullptr || path[0] == '\0') return 0;
    struct stat st {};
    return (stat(path, &st) == 0 && S_ISDIR(st.st_mode)) ? 1 : 0;
}

extern "C" int Util_MakeDir(const char* path) {
    if (path == nullptr || path[0] == '\0') return -1;
    // The mode is reduced by the umask. An existing path, or a missing parent, makes mkdir fail
    // and gives -1.
    return mkdir(path, 0777) == 0 ? 0 : -1;
}
