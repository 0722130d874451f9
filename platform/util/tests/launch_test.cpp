/*
 * Tests LaunchExecutable and LaunchExecutableWatched with standard programs found through PATH.
 * Neither call waits for the program. The first test therefore polls for the file the program
 * creates, and the watched test waits on a condition variable. The end callback, which runs on a
 * separate watcher thread, feeds that condition variable.
 */
#include "util_launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The started program runs on its own; give it a generous while to leave its mark.
bool appears(const fs::path& file) {
    // 500 checks 10 ms apart allow about five seconds.
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

}  // namespace

TEST(Launch, PassesArgumentsAsTheyAreWithoutAShell) {
    const fs::path dir = fs::temp_directory_path() / ("station_launch_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The space and the semicolon would make a shell create "a b" and run "touch injected"; passed
    // directly, the whole text is one file name.
    const fs::path odd = dir / "a b;touch injected";
    const std::string path = odd.string();
    const char* argv[] = {"touch", path.c_str(), nullptr};
    ASSERT_EQ(LaunchExecutable(argv), 0);
    EXPECT_TRUE(appears(odd));
    EXPECT_FALSE(fs::exists(dir / "a b"));
    // "injected" is checked relative to the working directory, where a shell would have created
    // it.
    EXPECT_FALSE(fs::exists("injected"));
    fs::remove_all(dir);
}

TEST(Launch, RefusesWhatCannotBeStarted) {
    const char* missing[] = {"no-such-program-station-test", nullptr};
    EXPECT_EQ(LaunchExecutable(missing), -1);
    const char* empty[] = {"", nullptr};
    EXPECT_EQ(LaunchExecutable(empty), -1);
    const char* none[] = {nullptr};
    EXPECT_EQ(LaunchExecutable(none), -1);
    EXPECT_EQ(LaunchExecutable(nullptr), -1);
}

namespace {

// These three are shared with the callback's thread, and the mutex guards the vector.
std::mutex endedMutex;
std::condition_variable endedChanged;
std::vector<int> endedStatuses;

void recordEnd(int status) {
    const std::lock_guard lock(endedMutex);
    endedStatuses.push_back(status);
    // The notification is sent while the lock is held, after the push.
    endedChanged.notify_all();
}

}  // namespace

TEST(Launch, AWatchedProgramReportsHowItEnded) {
    struct Case {
        std::vector<const char*> argv;
        int status;
    };
    // "kill -9 $$" kills the shell itself, so the expected status is 128 + 9.
    const Case cases[] = {
        {{"true", nullptr}, 0},
        {{"false", nullptr}, 1},
        {{"sh", "-c", "exit 3", nullptr}, 3},
        {{"sh", "-c", "kill -9 $$", nullptr}, 128 + 9},
    };
    for (const Case& c : cases) {
        {
            const std::lock_guard lock(endedMutex);
            // The vector is cleared before each launch, so each case expects exactly one status.
            endedStatuses.clear();
        }
        ASSERT_EQ(LaunchExecutableWatched(c.argv.data(), &recordEnd), 0) << c.argv[0];
        std::unique_lock lock(endedMutex);
        // The predicate covers a callback that ran before the wait began and spurious wakeups.
        // After 20 s the wait returns with the vector still empty, and the EXPECT below fails.
        endedChanged.wait_for(lock, std::chrono::seconds(20), [] { return !endedStatuses.empty(); });
        EXPECT_EQ(endedStatuses, std::vector<int>{c.status}) << c.argv[0];
    }
    const char* missing[] = {"no-such-program-station-test", nullptr};
    EXPECT_EQ(LaunchExecutableWatched(missing, &recordEnd), -1);
}
