// Boot-core check of the simulated phone. The signature file that the caller names is only
// opened for reading: a regular file, of which at most its first bytes are looked at.

#include "core/model.hpp"
#include "core/reach.hpp"
#include "kestrun_devices.h"

#include <array>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kestrun;

namespace {

constexpr int32_t kStatusUnknown = 0;
constexpr int32_t kNoError = 0;
constexpr int32_t kConnectionError = 1;
constexpr int32_t kUcNotAlive = 7;
constexpr int32_t kSignatureFileOpenError = 9;
constexpr int32_t kSignatureFileError = 10;

constexpr std::array<char, 4> kSignatureMagic{'O', 'X', 'A', '1'};
constexpr size_t kSignatureFileMinSize = 36;  // magic and a 32-byte hash

enum class SignatureFile { Usable, CannotOpen, Damaged };

// Sorts the named file into one of three outcomes. Only the first 36 bytes are read, and of those
// only the four magic bytes are compared, so the 32 hash bytes are not checked here.
SignatureFile readSignatureFile(const char* path) {
    if (path == nullptr) return SignatureFile::CannotOpen;
    // O_NONBLOCK keeps the open from waiting on a FIFO or a device; such a file is then turned
    // away by the regular-file test below.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return SignatureFile::CannotOpen;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return SignatureFile::CannotOpen;
    }
    std::array<char, kSignatureFileMinSize> head{};
    size_t got = 0;
    // A read may return fewer bytes than asked for, so it loops. End of file or an error (n of 0
    // or below) stops the loop and leaves got short.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // A 20-byte file gives got 20 and is Damaged, as is a 36-byte file that does not begin with
    // the magic.
    if (got < head.size() ||
        std::memcmp(head.data(), kSignatureMagic.data(), kSignatureMagic.size()) != 0) {
        return SignatureFile::Damaged;
    }
    return SignatureFile::Usable;
}

}  // namespace

extern "C" int32_t CheckBootcoreStatus(int32_t handle, const char* file,
                                       KestrunBootcoreState* pState) {
    KESTRUN_ENTER(site, kFalse, handle, inText(file, PATH_MAX));
    if (pState == nullptr) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // A null pState is refused before the link is tried. On an unreachable link the caller still
    // gets a filled state with the connection error before the call fails.
    if (const uint32_t error = reachError(handle)) {
        *pState = KestrunBootcoreState{kStatusUnknown, kConnectionError, 0, 0};
        return site.fail(error, kFalse);
    }
    BootcoreStateSim& bootcore = model().devices.bootcore;
    *pState = KestrunBootcoreState{bootcore.status, kNoError, bootcore.updateCoreActive ? 1 : 0, 0};
    // From here on the call returns kTrue and reports any problem only in pState->error. The
    // signature is tried only while the update core is active, and each try is counted below.
    if (!bootcore.updateCoreActive) {
        pState->error = kUcNotAlive;
        return kTrue;
    }
    ++bootcore.signatureChecks;
    switch (readSignatureFile(file)) {
        case SignatureFile::CannotOpen: pState->error = kSignatureFileOpenError; break;
        case SignatureFile::Damaged: pState->error = kSignatureFileError; break;
        case SignatureFile::Usable: pState->signature = 1; break;
    }
    return kTrue;
}
