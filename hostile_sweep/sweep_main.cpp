// Runs the hostile sweep of one library, or of one of its headers:
//   hostile_sweep_<library> [header.h]
// Each call runs in a forked child with a time-out; a crash, a sanitizer report, a hang, an
// exit of the function's own or a text written without its terminator fails the sweep.

#include "sweep.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::string readOutput(int fd) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return "";
    const off_t from = size > static_cast<off_t>(kShownOutput) ? size - static_cast<off_t>(kShownOutput) : 0;
    std::string text(static_cast<size_t>(size - from), '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), from);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

class Runner {
public:
    explicit Runner(const Fixture& fixture) : fixture_(fixture) {
        output_ = ::memfd_create("hostile_sweep_output", 0);
        devNull_ = ::open("/dev/null", O_RDWR);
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
        for (size_t base : bases) {
            std::vector<size_t> sane(choices.size(), 0);
            if (base != 0) sane[sessionParam] = base;
            run(f, choices, sane, done);
            for (size_t i = 0; i < choices.size(); ++i) {
                if (base != 0 && i == sessionParam) continue;
                for (size_t k = 1; k < choices[i].size(); ++k) {
                    std::vector<size_t> picks = sane;
                    picks[i] = k;
                    run(f, choices, picks, done);
                }
            }
        }
        std::vector<size_t> allNull(choices.size(), 0);
        for (size_t i = 0; i < choices.size(); ++i)
            for (size_t k = 0; k < choices[i].size(); ++k)
                if (choices[i][k].kind == Choice::null) allNull[i] = k;
        run(f, choices, allNull, done);
    }

    void fail(const std::string& what) {
        ++failures_;
        std::fprintf(stderr, "FAILED %s\n", what.c_str());
    }

    int summary(const std::string& scope) const {
        std::printf("%s: %zu functions, %zu calls, %zu skipped (room of %.0f MiB or more), %zu failures\n",
                    scope.c_str(), functions_, calls_, skipped_, kRoomLimit / (1024 * 1024), failures_);
        return failures_ == 0 ? 0 : 1;
    }

private:
    void run(const Function& f, const std::vector<std::vector<Choice>>& choices, const std::vector<size_t>& picks,
             std::set<std::vector<size_t>>& done) {
        if (!done.insert(picks).second) return;
        std::vector<const Choice*> picked;
        for (size_t i = 0; i < picks.size(); ++i) picked.push_back(&choices[i][picks[i]]);
        const std::vector<double> rooms = f.rooms(picked);
        std::string call = f.name + "(";
        bool tooBig = false;
        for (size_t i = 0; i < picked.size(); ++i) {
            call += (i ? ", " : "") + labelOf(f, i, *picked[i], rooms[i]);
            tooBig = tooBig || rooms[i] < 0;
        }
        call += ")";
        if (tooBig) {
            ++skipped_;
            return;
        }
        ++calls_;
        if (verbose_) std::printf("%s\n", call.c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        ::ftruncate(output_, 0);
        ::lseek(output_, 0, SEEK_SET);
        const pid_t child = ::fork();
        if (child < 0) {
            fail(call + ": fork failed");
            return;
        }
        if (child == 0) {
            ::dup2(devNull_, STDIN_FILENO);
            ::dup2(devNull_, STDOUT_FILENO);
            ::dup2(output_, STDERR_FILENO);
            ::alarm(kSecondsPerCall);
            const std::string wrong = f.call(fixture_, picked, rooms);
            if (!wrong.empty()) {
                ::write(STDERR_FILENO, wrong.data(), wrong.size());
                ::_exit(kReportedFault);
            }
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        std::string what;
        if (WIFSIGNALED(status)) {
            what = WTERMSIG(status) == SIGALRM ? "no return within " + std::to_string(kSecondsPerCall) + " s"
                                                : std::string("killed by signal ") + strsignal(WTERMSIG(status));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == kReportedFault) {
            what = "broke its contract";
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            what = "exited with status " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report, or exit())";
        }
        if (!what.empty()) {
            fail(f.header + ":" + std::to_string(f.line) + ": " + call + ": " + what);
            std::fprintf(stderr, "---- what the call wrote to standard error (end) ----\n%s\n----\n",
                         readOutput(output_).c_str());
        }
    }

    const Fixture& fixture_;
    int output_ = -1;
    int devNull_ = -1;
    const bool verbose_ = std::getenv("HOSTILE_SWEEP_VERBOSE") != nullptr;
    size_t functions_ = 0;
    size_t calls_ = 0;
    size_t skipped_ = 0;
    size_t failures_ = 0;
};

}  // namespace
}  // namespace sweep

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
