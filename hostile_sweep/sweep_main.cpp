// Runs the hostile sweep of one library, or of one of its headers:
//   hostile_sweep_<library> [header.h]
// The calls run in forked workers with a time-out each; a crash, a sanitizer report, a hang,
// an exit of the function's own or a text written without its terminator fails the sweep and
// names the call.

#include "sweep.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace sweep {
namespace {

constexpr unsigned kSecondsPerCall = 20;
constexpr int kReportedFault = 3;
constexpr size_t kShownOutput = 4000;

std::string labelOf(const Function& f, size_t i, const Choice& c, double room) {
    std::string label = f.params[i] + "=";
    switch (c.kind) {
    case Choice::text:
        if (c.textValue.size() >= kLongText) label += std::to_string(c.textValue.size() / 1024) + " KB text";
        else label += "\"" + c.textValue + "\"";
        if (room >= 0 && static_cast<size_t>(room) <= c.textValue.size())
            label += " cut to " + std::to_string(static_cast<size_t>(room)) + " chars without terminator";
        return label;
    case Choice::block:
        label += "room " + std::to_string(static_cast<long long>(room)) + " bytes";
        if (!c.label.empty()) label += " " + c.label;
        return label;
    default:
        return label + c.label;
    }
}

// The end of what was written to fd from offset start on.
std::string readOutput(int fd, off_t start) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= start) return "";
    const off_t from = std::max(start, size - static_cast<off_t>(kShownOutput));
    std::string text(static_cast<size_t>(size - from), '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), from);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

// What a worker tells the parent through memory they share: which call it is making and
// where that call's standard error output begins.
struct Progress {
    volatile size_t call;
    volatile off_t outputFrom;
};

// How a worker ends.
constexpr int kAllCallsMade = 0;
constexpr int kStateChanged = 4;  // its last call changed the fixture's state

// One call of a function: the choice of each parameter, the rooms they need, its label.
struct Call {
    std::vector<const Choice*> picked;
    std::vector<double> rooms;
    std::string label;
};

class Runner {
public:
    explicit Runner(const Fixture& fixture) : fixture_(fixture) {
        output_ = ::memfd_create("hostile_sweep_output", 0);
        devNull_ = ::open("/dev/null", O_RDWR);
        void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            std::perror("hostile sweep: shared memory for the workers");
            std::exit(2);
        }
        progress_ = static_cast<Progress*>(shared);
    }

    void sweep(const Function& f) {
        ++functions_;
        for (const std::string& problem : f.problems) fail(f.header + ":" + std::to_string(f.line) + ": " + f.name + ": " + problem);
        if (!f.choices) return;
        const std::vector<std::vector<Choice>> choices = f.choices(fixture_);
        // Each open session is a base of its own; every other parameter varies one at a time.
        std::vector<size_t> bases{0};
        size_t sessionParam = 0;
        for (size_t i = 0; i < f.notes.size(); ++i) {
            if (!f.notes[i].session) continue;
            for (size_t k = 1; k < fixture_.sessions.size() && k < choices[i].size(); ++k) bases.push_back(k);
            sessionParam = i;
            break;
        }
        std::set<std::vector<size_t>> done;
        std::vector<Call> calls;
        for (size_t base : bases) {
            std::vector<size_t> sane(choices.size(), 0);
            if (base != 0) sane[sessionParam] = base;
            plan(f, choices, sane, done, calls);
            for (size_t i = 0; i < choices.size(); ++i) {
                if (base != 0 && i == sessionParam) continue;
                for (size_t k = 1; k < choices[i].size(); ++k) {
                    std::vector<size_t> picks = sane;
                    picks[i] = k;
                    plan(f, choices, picks, done, calls);
                }
            }
        }
        std::vector<size_t> allNull(choices.size(), 0);
        for (size_t i = 0; i < choices.size(); ++i)
            for (size_t k = 0; k < choices[i].size(); ++k)
                if (choices[i][k].kind == Choice::null) allNull[i] = k;
        plan(f, choices, allNull, done, calls);
        run(f, calls);
    }

    void fail(const std::string& what) {
        ++failures_;
        std::fprintf(stderr, "FAILED %s\n", what.c_str());
    }

    int summary(const std::string& scope) const {
        std::printf("%s: %zu functions, %zu calls in %zu processes, %zu skipped (room of %.0f MiB or more), %zu failures\n",
                    scope.c_str(), functions_, calls_, processes_, skipped_, kRoomLimit / (1024 * 1024), failures_);
        return failures_ == 0 ? 0 : 1;
    }

private:
    void plan(const Function& f, const std::vector<std::vector<Choice>>& choices, const std::vector<size_t>& picks,
              std::set<std::vector<size_t>>& done, std::vector<Call>& calls) {
        if (!done.insert(picks).second) return;
        Call call;
        for (size_t i = 0; i < picks.size(); ++i) call.picked.push_back(&choices[i][picks[i]]);
        call.rooms = f.rooms(call.picked);
        call.label = f.name + "(";
        bool tooBig = false;
        for (size_t i = 0; i < call.picked.size(); ++i) {
            call.label += (i ? ", " : "") + labelOf(f, i, *call.picked[i], call.rooms[i]);
            tooBig = tooBig || call.rooms[i] < 0;
        }
        call.label += ")";
        if (tooBig) {
            ++skipped_;
            return;
        }
        ++calls_;
        if (verbose_) std::printf("%s\n", call.label.c_str());
        calls.push_back(std::move(call));
    }

    // Makes the calls in forked workers. A worker makes one call after another while the
    // fixture's state stays as setUp left it, and ends at the first call that changes it or
    // fails; the next worker goes on from the call after that one.
    void run(const Function& f, const std::vector<Call>& calls) {
        for (size_t next = 0; next < calls.size();) {
            std::fflush(stdout);
            std::fflush(stderr);
            ::ftruncate(output_, 0);
            ::lseek(output_, 0, SEEK_SET);
            progress_->call = next;
            progress_->outputFrom = 0;
            ++processes_;
            const pid_t worker = ::fork();
            if (worker < 0) {
                fail(calls[next].label + ": fork failed");
                return;
            }
            if (worker == 0) work(f, calls, next);
            int status = 0;
            while (::waitpid(worker, &status, 0) < 0 && errno == EINTR) {
            }
            const size_t last = progress_->call;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kAllCallsMade) return;
            next = last + 1;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kStateChanged) continue;
            std::string what;
            if (WIFSIGNALED(status)) {
                what = WTERMSIG(status) == SIGALRM ? "no return within " + std::to_string(kSecondsPerCall) + " s"
                                                    : std::string("killed by signal ") + strsignal(WTERMSIG(status));
            } else if (WIFEXITED(status) && WEXITSTATUS(status) == kReportedFault) {
                what = "broke its contract";
            } else if (WIFEXITED(status)) {
                what = "exited with status " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report, or exit())";
            }
            fail(f.header + ":" + std::to_string(f.line) + ": " + calls[last].label + ": " + what);
            std::fprintf(stderr, "---- what the call wrote to standard error (end) ----\n%s\n----\n",
                         readOutput(output_, progress_->outputFrom).c_str());
        }
    }

    [[noreturn]] void work(const Function& f, const std::vector<Call>& calls, size_t first) {
        ::dup2(devNull_, STDIN_FILENO);
        ::dup2(devNull_, STDOUT_FILENO);
        ::dup2(output_, STDERR_FILENO);
        for (size_t k = first; k < calls.size(); ++k) {
            progress_->call = k;
            progress_->outputFrom = ::lseek(STDERR_FILENO, 0, SEEK_CUR);
            ::alarm(kSecondsPerCall);
            const std::string wrong = f.call(fixture_, calls[k].picked, calls[k].rooms);
            ::alarm(0);
            if (!wrong.empty()) {
                ::write(STDERR_FILENO, wrong.data(), wrong.size());
                ::_exit(kReportedFault);
            }
            if (!fixture_.unchanged || !fixture_.unchanged()) ::_exit(k + 1 == calls.size() ? kAllCallsMade : kStateChanged);
        }
        ::_exit(kAllCallsMade);
    }

    const Fixture& fixture_;
    int output_ = -1;
    int devNull_ = -1;
    Progress* progress_ = nullptr;
    const bool verbose_ = std::getenv("HOSTILE_SWEEP_VERBOSE") != nullptr;
    size_t functions_ = 0;
    size_t calls_ = 0;
    size_t processes_ = 0;
    size_t skipped_ = 0;
    size_t failures_ = 0;
};

}  // namespace
}  // namespace sweep

#if defined(__SANITIZE_ADDRESS__)
// Every worker starts as a copy of this process, so the memory that the sweep's own freed
// arguments hold in the sanitizer's quarantine is copied at every fork; a call frees far less
// than this, so a use after free within a call is still caught.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const sweep::Library& lib = sweep::library();

    // Calls may create files: they do so in a folder of their own.
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("hostile_sweep_" + lib.name + "_" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::current_path(work);

    sweep::Fixture fixture;
    sweep::setUp(fixture);
    sweep::Runner runner(fixture);
    for (const std::string& problem : lib.problems)
        if (only.empty() || problem.rfind(only + ":", 0) == 0) runner.fail(problem);
    for (const sweep::Function& f : lib.functions)
        if (only.empty() || f.header == only) runner.sweep(f);
    const int result = runner.summary(lib.name + (only.empty() ? "" : "/" + only));
    if (fixture.tearDown) fixture.tearDown();

    fs::current_path(work.parent_path());
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return result;
}
