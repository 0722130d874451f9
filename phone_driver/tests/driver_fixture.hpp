#pragma once

// Test fixture for driver operations: a trace session with its terminal output on (the
// lines are captured from standard output, time stamps removed), a default simulated
// phone, the virtual clock, and no driver session left over from an earlier test.
//
//   class MyOps : public halvar::test::DriverFixture {};
//   TEST_F(MyOps, Example) {
//       const int32_t s = openLinkedSession(4);        // session at trace level 4, link open
//       auto lines = captureLines([&] { _Mob_WPingMobile(s, "main", 12); });
//       EXPECT_EQ(lines, (Lines{"(3C)    Mob_WPingMobile( Handle=1(COM1) ) Sess=1 in File \"main\" Line 12",
//                               "(3A)    Mob_WPingMobile() = 0 (SUCCESS)"}));
//   }

#include "halvar.h"
#include "kestrun.h"
#include "kestrun_control.h"
#include "station_util.h"
#include "tracer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace halvar::test {

using Lines = std::vector<std::string>;

inline constexpr const char kTerminalOn[] = "TERMINAL:1:FILE:0:MAXFILES:010:FILENAME:tracefile";

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir_ = std::filesystem::current_path();
        workDir_ = std::filesystem::temp_directory_path() /
                   ("halvar_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(workDir_);
        std::filesystem::current_path(workDir_);
        Util_SetVirtualClock(1);
        startOver();
        ASSERT_EQ(tracer_init(kTerminalOn, &tracerSession_), TRACER_SUCCESS);
    }

    void TearDown() override {
        forgetAllSessions();
        tracer_close(tracerSession_);
        KestrunSim_Reset();
        Util_SetVirtualClock(0);
        std::filesystem::current_path(previousDir_);
        std::error_code ignored;
        std::filesystem::remove_all(workDir_, ignored);
    }

    // Starts a driver session at the trace level on COM port comPort (counted from 1);
    // nothing is traced while doing so.
    int32_t openSession(int32_t traceLevel, int32_t comPort = 1) {
        std::string resource = "ASRL" + std::to_string(comPort) +
                               "::INSTR::LIB:kestrun:TRACELEVEL:" + std::to_string(traceLevel);
        int32_t session = -1;
        int32_t status = 0;
        captureLines([&] {
            status = _Mob_init(resource.data(), 1, 1, tracerSession_, &session, "fixture", 1);
        });
        EXPECT_EQ(status, 0);
        return session;
    }

    // A session whose link is open at 57600 baud.
    int32_t openLinkedSession(int32_t traceLevel, int32_t comPort = 1) {
        const int32_t session = openSession(traceLevel, comPort);
        int32_t status = 0;
        captureLines([&] { status = _Mob_WComOpen(session, 57600, "fixture", 2); });
        EXPECT_EQ(status, 0);
        return session;
    }

    // A trace line without its leading "[ssss.mmm]  ".
    static std::string withoutTimeStamp(const std::string& line) {
        if (line.empty() || line[0] != '[') return line;
        const size_t close = line.find("]  ");
        if (close == std::string::npos) return line;
        for (size_t i = 1; i < close; ++i)
            if ((line[i] < '0' || line[i] > '9') && line[i] != '.') return line;
        return line.substr(close + 3);
    }

    // The trace lines that action writes, without their time stamps.
    static Lines captureLines(const std::function<void()>& action) {
        ::testing::internal::CaptureStdout();
        action();
        std::fflush(stdout);
        std::istringstream text(::testing::internal::GetCapturedStdout());
        Lines lines;
        for (std::string line; std::getline(text, line);) lines.push_back(withoutTimeStamp(line));
        return lines;
    }

    // Runs operation, keeping its trace lines in lines; gives its result.
    template <class Operation>
    static auto run(Operation&& operation, Lines& lines) {
        decltype(operation()) result{};
        lines = captureLines([&] { result = operation(); });
        return result;
    }

    int32_t tracerSession() const { return tracerSession_; }

    // Frees every session row without tracing or calling the outside driver.
    static void forgetAllSessions() {
        for (int32_t n = 1; n <= MOB_MAX_SESSIONS; ++n) DelSesFromGlSesHdl_m(n);
    }

    // No session and a default simulated phone again, as at the start of the test.
    static void startOver() {
        forgetAllSessions();
        KestrunSim_Reset();
    }

private:
    int32_t tracerSession_ = 0;
    std::filesystem::path previousDir_;
    std::filesystem::path workDir_;
};

// size values from first on, each one more than the one before (wrapping round in T).
template <class T>
std::vector<T> counting(size_t size, T first) {
    std::vector<T> values(size);
    std::iota(values.begin(), values.end(), first);
    return values;
}

}  // namespace halvar::test
