// q73_phone_emulator: serves the test interface of a Q73 phone on a pseudo-terminal until it
// is interrupted, and prints every byte that passes, both ways.

#include "phone_emulator.hpp"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

void printChunk(const q73emu::LogChunk& chunk) {
    std::printf("%s", chunk.fromStation ? "station>" : "phone  >");
    for (uint8_t b : chunk.bytes) std::printf(" %02X", b);
    std::printf("\n");
}

}  // namespace

int main() {
    q73emu::PhoneEmulator phone;
    if (phone.device().empty()) {
        std::fprintf(stderr, "q73_phone_emulator: no pseudo-terminal could be opened\n");
        return 1;
    }
    std::printf("device %s\nresource %s\n", phone.device().c_str(), phone.resource().c_str());
    std::fflush(stdout);

    struct sigaction action{};
    action.sa_handler = requestStop;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::size_t shown = 0;
    while (!stopRequested) {
        usleep(50 * 1000);
        const auto log = phone.log();
        // The last chunk may still grow: show it once the other side has spoken.
        for (; shown + 1 < log.size(); ++shown) printChunk(log[shown]);
        std::fflush(stdout);
    }
    const auto log = phone.log();
    for (; shown < log.size(); ++shown) printChunk(log[shown]);
    return 0;
}
