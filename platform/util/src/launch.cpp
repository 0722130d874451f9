#include "util_launch.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

extern "C" int LaunchExecutable(const char* const* argv) { return LaunchExecutableWatched(argv, nullptr); }

extern "C" int LaunchExecutableWatched(const char* const* argv, LaunchEndedCallback ended) {
    if (argv == nullptr || argv[0] == nullptr || argv[0][0] == '\0') return -1;
    pid_t pid = 0;
    // posix_spawnp takes char* const[] for historical reasons; it does not change the texts.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        return -1;
    }
    // The program runs on its own; a watcher collects its exit status so no zombie remains.
    std::thread([pid, ended] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (ended == nullptr) return;
        ended(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
    }).detach();
    return 0;
}
