/*
 * Implements the path helpers. A process-wide override string, when it is not empty, replaces the
 * executable's folder that is read through /proc/self/exe. copyIfFits is the only place where
 * results reach caller buffers, and it empties a buffer that is too small, so callers never see a
 * cut-off path. MakePathname and SplitPath empty their outputs first, so every failure leaves
 * empty text.
 */
#include "util_paths.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string& projectDirOverride() {
    static std::string dir;
    return dir;
}

// Copies text into out when it fits; otherwise empties out. Returns whether it fitted.
bool copyIfFits(const std::string& text, char* out, size_t size) {
    if (out == nullptr || size == 0) return false;
    // The terminator needs room too: a 9-character text needs size 10, so size 9 fails.
    if (text.size() >= size) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

std::string executableDir() {
    char buf[4096];
    // readlink does not terminate the text, so only the n returned bytes are used; one byte is
    // held back.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    // For "/prog" the slash is at index 0, which gives "/" rather than an empty folder.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

extern "C" int GetProjectDir(char* dir, size_t size) {
    const std::string& forced = projectDirOverride();
    // An empty override means none is set.
    const std::string found = forced.empty() ? executableDir() : forced;
    if (found.empty()) {
        if (dir != nullptr && size > 0) dir[0] = '\0';
        return -1;
    }
    return copyIfFits(found, dir, size) ? 0 : -1;
}

// Null is stored as the empty string, which restores the executable's folder.
extern "C" void Util_SetProjectDir(const char* dir) { projectDirOverride() = dir != nullptr ? dir : ""; }

extern "C" int MakePathname(const char* dir, const char* fileName, char* path, size_t size) {
    if (path != nullptr && size > 0) path[0] = '\0';
    if (dir == nullptr || fileName == nullptr || fileName[0] == '\0') return -1;
    std::string joined = dir;
    // "/opt" and "a" give "/opt/a"; "/opt/" gains no second slash; an empty dir gives the file
    // name alone.
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += fileName;
    return copyIfFits(joined, path, size) ? 0 : -1;
}

extern "C" int SplitPath(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize,
                         char* fileName, size_t fileNameSize) {
    const auto clear = [](char* out, size_t size) {
        if (out != nullptr && size > 0) out[0] = '\0';
    };
    clear(drive, driveSize);
    clear(dir, dirSize);
    clear(fileName, fileNameSize);
    if (path == nullptr) return -1;
    const std::string whole = path;
    const size_t slash = whole.find_last_of('/');
    // slash + 1 keeps the separator with the folder: "/maps/a.map" gives "/maps/" and "a.map";
    // with no slash the folder is empty and the whole text is the name.
    const std::string dirPart = slash == std::string::npos ? "" : whole.substr(0, slash + 1);
    const std::string filePart = slash == std::string::npos ? whole : whole.substr(slash + 1);
    // If dir does not fit, fileName is not copied at all; on any failure both outputs are emptied
    // below, even one that had fitted.
    const bool fits = (dir == nullptr || copyIfFits(dirPart, dir, dirSize)) &&
                      (fileName == nullptr || copyIfFits(filePart, fileName, fileNameSize));
    if (!fits) {
        clear(dir, dirSize);
        clear(fileName, fileNameSize);
        return -1;
    }
    return 0;
}

extern "C" int SetFileAttrs(const char* file, int readOnly, int /*system*/, int /*hidden*/,
                            int /*archive*/) {
    if (file == nullptr) return -1;
    struct stat st {};
    if (stat(file, &st) != 0) return -1;
    // Only the permission bits are kept, including setuid, setgid and sticky; the file-type bits
    // are dropped.
    mode_t mode = st.st_mode & 07777;
    // A readOnly value other than 0 or 1 leaves the write bits as they are.
    if (readOnly == 1) mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
    if (readOnly == 0) mode |= S_IWUSR;
    // chmod is skipped when nothing changes, so an unchanged request succeeds even on a file the
    // caller may not chmod.
    if (mode == (st.st_mode & 07777)) return 0;
    return chmod(file, mode) == 0 ? 0 : -1;
}
