// Every call that a successful initialisation makes of the simulated phone is failed in turn,
// one per run: each run must end cleanly, with nothing left open, and never report success
// after a failed map write.

#include "init_fixture.hpp"

#include <fstream>
#include <map>
#include <regex>
#include <set>

using namespace kelvane_test;

namespace {

// The functions of the outside driver, as its headers declare them.
std::vector<std::string> outsideFunctions() {
    const std::regex declaration(R"(STATION_EXPORT\s+[\w\s\*]+?\b(\w+)\s*\()");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(KESTRUN_HEADERS)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("kestrun") || entry.path().extension() != ".h") continue;
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (!name.starts_with("KestrunSim_")) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

// Calls whose failure the initialisation is built to pass over: a failed service-mode test
// starts the service mode, a failed identification reads the hardware project directly (the
// identification reads it too, so a failed read is followed by a good one), a
// failed type-dependent read falls back to the plain one, the library texts are not tested
// (only the driver start's own version check is), the pings and switch retries of the power
// cycle only bound its waits, and the map writer deletes a ZAMBER block before it creates it
// empty without looking at the result.
bool passedOver(const std::string& function, uint32_t nth) {
    static const std::set<std::string> kPassedOver = {
        "WTestServiceMode", "WGetHardwareIdentification", "WGetHardwareInfo", "WGetH73NMobileInformation",
        "WPingMobileFast", "WMobileOn", "WLibraryVersion", "WLibraryCopyright", "WLibraryCompileDate",
        "WLibraryCompileTime", "WComGetLastError", "WComGetErrorString", "WComGetErrorFunction",
        "GiveLastEeError", "WDeleteZamberDataBlock"};
    // Of the switch-offs, the power cycle's second (retried) one: the first one and the
    // closing one are not passed over.
    return kPassedOver.contains(function) || (function == "WMobileOff" && nth == 2);
}

std::string editionName(int edition) {
    static const char* const kNames[] = {"All", "New", "Service", "VH"};
    return kNames[edition];
}

}  // namespace

class FaultSweep : public InitTest, public ::testing::WithParamInterface<int> {
protected:
    void prepare() { startOver(GetParam(), 1, 2); }  // with the customer-data deletion, at 406000 baud
};

TEST_P(FaultSweep, EveryFailedCallEndsTheRunCleanly) {
    const std::vector<std::string> functions = outsideFunctions();
    ASSERT_GT(functions.size(), 100u);

    prepare();
    const RunResult good = initialise(Maps::Both);
    ASSERT_TRUE(good.green());
    std::map<std::string, uint32_t> calls;
    for (const std::string& f : functions) {
        if (const uint32_t n = KestrunSim_CallCount(f.c_str()); n > 0) calls[f] = n;
    }

    int runs = 0;
    int green = 0;
    for (const auto& [function, count] : calls) {
        for (uint32_t nth = 1; nth <= count; ++nth) {
            const std::string context = editionName(GetParam()) + ": " + function + " call " + std::to_string(nth);
            prepare();
            // A failed storage call reports an unknown storage error, never one that a caller
            // may pass over.
            KestrunSim_FailCall(function.c_str(), nth, KESTRUN_ERR_INJECTED, nullptr, "injected failure", enEeUnknownErr);
            const RunResult r = initialise(Maps::Both);
            ++runs;
            expectAllClosed(context);
            bool writeFailed = false;
            for (const WriterCall& w : outsideCalls().writes) writeFailed |= w.result != 0;
            if (r.green()) {
                ++green;
                EXPECT_TRUE(passedOver(function, nth)) << context;
                EXPECT_FALSE(writeFailed) << context;
            } else {
                EXPECT_TRUE(r.red()) << context << ": " << r.status;
                EXPECT_FALSE(r.saysOk()) << context;
                // The reason is shown: the shared error text's box before the message buffer's,
                // or a check's own text in the message buffer (not the map reader's last note).
                const bool explained = r.popups.size() >= 2 ||
                                       (r.popups.size() == 1 && r.popups[0].message.find("ok!") == std::string::npos);
                EXPECT_TRUE(explained) << context;
            }
            if (::testing::Test::HasFailure()) return;  // one broken case is enough to read
        }
    }
    std::cout << editionName(GetParam()) << ": " << runs << " runs with one failed call, " << green
              << " passed over\n";
    RecordProperty("runs", runs);
}

INSTANTIATE_TEST_SUITE_P(Editions, FaultSweep, ::testing::Values(kAll, kNew, kService, kVh),
                         [](const auto& param) { return editionName(param.param); });
