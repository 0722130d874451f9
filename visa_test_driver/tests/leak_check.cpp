// Fails a test that leaves a file descriptor (a pseudo-terminal among them) or a thread behind.

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Counts the entries of one directory. Under /proc/self/fd each entry is an open descriptor, and
// under /proc/self/task each entry is a thread.
std::size_t entries(const char* folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Takes both counts as each test starts and compares them as it ends. A descriptor or thread that
// outlives the test therefore fails that test, not a later one.
class LeakCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        fds_ = entries("/proc/self/fd");
        threads_ = entries("/proc/self/task");
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        EXPECT_EQ(entries("/proc/self/fd"), fds_) << "a file descriptor was left open";
        EXPECT_EQ(entries("/proc/self/task"), threads_) << "a thread was left running";
    }
    std::size_t fds_ = 0;
    std::size_t threads_ = 0;
};

// Appending at static initialisation registers the listener before any test runs. The event
// listener list takes the pointer it is given.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    return true;
}();

}  // namespace
