// Cost of the driver's exchange: 10,000 command frames with their acknowledge through
// Q73_SendCommand against the same bytes written and read with plain write and read on the
// same pseudo-terminal, the phone emulator answering both.

#include "phone_emulator.hpp"
#include "q73.h"
#include "ratio_report.hpp"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Compares Q73_SendCommand with raw write and read on the emulator's pseudo-terminal. The emulator
// is a single static created on the first call to phone(), and main checks its device before any
// benchmark runs. Both benchmarks use a fixed iteration count and wall-clock time, so each
// repetition covers the same number of exchanges, including the time spent waiting for the reply.
constexpr int kExchanges = 10000;
constexpr uint8_t kFrame[9] = {0x01, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00, 0xC1};

q73emu::PhoneEmulator& phone() {
    static q73emu::PhoneEmulator emulator;
    return emulator;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_q73_exchange: %s\n", what);
    std::exit(1);
}

void PlainWriteRead(benchmark::State& state) {
    const int fd = open(phone().device().c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) fail("the pseudo-terminal cannot be opened");
    // In raw mode with VMIN 1 and VTIME 0, each read blocks until one byte arrives, and the
    // terminal leaves the frame bytes unchanged.
    termios raw{};
    tcgetattr(fd, &raw);
    cfmakeraw(&raw);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
    for (auto _ : state) {
        uint8_t ack = 0;
        // Any failure ends the process, so a timing never rests on a broken exchange.
        if (write(fd, kFrame, sizeof kFrame) != sizeof kFrame || read(fd, &ack, 1) != 1 || ack != 0x06)
            fail("plain exchange failed");
    }
    close(fd);
    // Clearing the log after each benchmark starts the next one with an empty log.
    phone().clearLog();
}

void DriverSendCommand(benchmark::State& state) {
    uint32_t session = 0;
    if (Q73_init(phone().resource().c_str(), 0, 0, 115200, 0, 2000, &session) != 0) fail("Q73_init failed");
    for (auto _ : state) {
        if (Q73_SendCommand(session, 0x0A, 0xA9, 0x05, 0xAB, 0xCD, 0x00, 0x00) != 0) fail("Q73_SendCommand failed");
    }
    Q73_close(session);
    phone().clearLog();
}

BENCHMARK(PlainWriteRead)->Iterations(kExchanges)->Repetitions(5)->UseRealTime();
BENCHMARK(DriverSendCommand)->Iterations(kExchanges)->Repetitions(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (phone().device().empty()) fail("no pseudo-terminal");
    return station::bench::runAndPrintRatios(
        argc, argv, {{"Q73_SendCommand / plain write and read", "DriverSendCommand", "PlainWriteRead"}});
}
