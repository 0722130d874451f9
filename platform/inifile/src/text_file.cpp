/*
 * Reads whole files through stdio and replaces files so that the target always holds either the
 * old or the complete new text. replaceTextFile resolves symbolic links and refuses targets that
 * are not regular files or cannot be written. It takes the existing permission bits, or those a
 * new file would get, and writes the text into a mkstemp file beside the target. That file is
 * synced and renamed over the target; on any failure it is unlinked.
 */
#include "text_file.hpp"

#include "inifile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace station::ini {
namespace {

struct FileCloser {
    // This deleter lets the unique_ptr close the stream on every return path.
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write may store fewer bytes than asked, so the loop goes on from done. An interrupted
        // call is retried.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The permissions open() would give a new file. Reading the mask means setting it for a
// moment, which a thread creating files at that very moment could see.
mode_t modeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // For example, a mask of 022 gives 0666 & ~022 = 0644.
    return 0666 & ~mask;
}

}  // namespace

int readTextFile(const char* path, std::string& text) {
    std::FILE* raw = std::fopen(path, "rb");
    // The tests expect a folder to pass this open and then fail while reading, with INI_ERR_READ.
    if (raw == nullptr) return INI_ERR_OPEN;
    std::unique_ptr<std::FILE, FileCloser> file(raw);
    text.clear();
    char chunk[8192];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, n);
    return std::ferror(file.get()) ? INI_ERR_READ : INI_OK;
}

int replaceTextFile(const char* path, const std::string& text) {
    // Follow a symbolic link so that the file it names is replaced, not the link.
    std::string target = path;
    // When realpath fails, for example because the file does not exist yet, the path is used as
    // given and a new file is created there.
    if (char* resolved = ::realpath(path, nullptr)) {
        target = resolved;
        std::free(resolved);
    }

    mode_t mode = modeForNewFile();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return INI_ERR_WRITE;
        // A file with no write bit at all, or one that access refuses, is left alone.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0) {
            return INI_ERR_WRITE;  // read-only
        }
        // 07777 keeps the permission and special bits and drops the file type.
        mode = st.st_mode & 07777;
    }

    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary file sits in the target's folder so the rename stays within one file system.
    // "/a/b.ini" becomes "/a/.b.ini.XXXXXX", and a bare "b.ini" uses the working folder.
    std::string temp = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return INI_ERR_WRITE;

    // mkstemp creates the file as 0600, so fchmod gives it the chosen mode. fsync puts the data on
    // disk before the name switches.
    bool ok = writeAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close runs even after a failed write, so the descriptor is never leaked.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    // Unlinking on failure leaves no temporary file behind.
    if (!ok) {
        ::unlink(temp.c_str());
        return INI_ERR_WRITE;
    }
    return INI_OK;
}

}  // namespace station::ini
