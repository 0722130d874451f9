/*
 * Tests of the customer-data deletion that runs before the map write when DEL is 1. The fixture
 * starts in Service with deletion on. Each case arranges the simulated phone by failing or forcing
 * outside calls and then runs one initialisation. It checks the boxes, the window's colour, the
 * outside call counts, how many of the six user-data instances stay valid, and the time on the
 * virtual clock. Inside a table, fresh must come before each case so that counts, phone state and
 * recorded writes start from zero.
 */
#include "init_fixture.hpp"

#include <functional>

using namespace kelvane_test;
using station::ui::ShownPopup;

namespace {

// The box that follows any failed deletion, shown before the map reader's last note.
const ShownPopup kDeletionFailed{"Error", "Deleting CustomerData failed!!"};

// Fails the nth call of the function with a storage error that carries eeError as the phone's own
// storage code.
void failStorage(const char* function, uint32_t nth, int32_t eeError) {
    KestrunSim_FailCall(function, nth, KESTRUN_ERR_STORAGE, nullptr, nullptr, eeError);
}

}  // namespace

class CustomerData : public InitTest {
protected:
    void SetUp() override {
        InitTest::SetUp();
        settings(kService, 1);
    }

    // Deletion stays on; only the edition can change.
    void fresh(int edition = kService) { startOver(edition, 1); }

    // Virtual seconds the run took.
    RunResult timedInitialise(Maps maps, double& seconds) {
        // The virtual clock makes the fixed waits add up exactly, so a case can compare seconds
        // with a tolerance of 1e-9.
        const double start = Timer();
        RunResult r = initialise(maps);
        seconds = Timer() - start;
        return r;
    }

    static int validInstances() {
        int n = 0;
        // Each true entry counts as one, so a full deletion gives 0 and an untouched phone gives
        // 6.
        for (bool valid : phone().storage.userDataValid) n += valid;
        return n;
    }
};

TEST_F(CustomerData, IsDeletedAndThePhoneComesBackInServiceModeForTheWrite) {
    double seconds = 0;
    const RunResult r = timedInitialise(Maps::Std, seconds);
    EXPECT_TRUE(r.green());
    EXPECT_EQ(r.popups, std::vector<ShownPopup>{kOk});
    EXPECT_EQ(validInstances(), 0);
    EXPECT_EQ(KestrunSim_CallCount("WInvalidateUserDataInstance"), 6u);
    EXPECT_EQ(KestrunSim_CallCount("WMobileOn"), 1u);
    EXPECT_EQ(KestrunSim_CallCount("WMobileOff"), 3u);  // twice in the power cycle, once at the end
    EXPECT_EQ(KestrunSim_CallCount("WInitServiceMode"), 1u);
    // Only the standard map is chosen, so one write follows the deletion.
    EXPECT_EQ(outsideCalls().writes.size(), 1u);
    // The fixed waits: 2 s after the service mode, the power cycle's 1 + 5 + 1 + 1 + 1.25 s
    // (the phone answers at once after its boot), 0.5 s before the mobile information.
    EXPECT_NEAR(seconds, 11.75, 1e-9);
    expectAllClosed();
}

TEST_F(CustomerData, ProjectsByTheDeletionTable) {
    struct Case {
        int32_t project;
        bool deleted;
        std::vector<ShownPopup> popups;  // empty: the run succeeds
    };
    const std::string delta = readText(deltaMapFile());
    // Each project is either deleted or not, and then accepted or refused by the initialisation's
    // own check. 66 passes both steps. 131, 258 and 25 skip the deletion but still initialise. 21
    // is refused before any deletion.
    const Case cases[] = {
        {66, true, {}},
        {131, false, {}},
        {258, false, {}},
        {25, false, {}},
        // Deleted here, then refused by the initialisation's own table.
        {65, true, {{"Error", "Error: Mobile Type Switch not defined !!"}, {"Error", delta}}},
        {21, false, {{"Error", "Error: Mobile Type not supported !!"}}},
        // Supported by the initialisation, unknown to the deletion.
        {257, false, {{"Error", "Mobile Type Switch not defined !!"}, {"Error", delta}}},
        {80, false, {{"Error", "Mobile Type Switch not defined !!"}, {"Error", delta}}},
    };
    for (const Case& c : cases) {
        // A VH run with deletion on, choosing the delta map only.
        fresh(kVh);
        phone().identity.hwProject = c.project;
        const RunResult r = initialise(Maps::Delta);
        EXPECT_EQ(r.green(), c.popups.empty()) << c.project;
        EXPECT_EQ(r.popups, c.popups.empty() ? std::vector<ShownPopup>{kOk} : c.popups) << c.project;
        // Deletion is all or nothing here: either no instance stays valid or all six do.
        EXPECT_EQ(validInstances(), c.deleted ? 0 : 6) << c.project;
        expectAllClosed(std::to_string(c.project));
    }
}

TEST_F(CustomerData, StorageErrorsOfTheInvalidation) {
    struct Case {
        int32_t eeError;
        const char* text;  // null: the instance is passed over
    };
    // Code 10 is the only one passed over. Every other code, including 0 and 2, ends the deletion
    // with its text.
    const Case cases[] = {
        {4, "Transmission error !!"},
        {7, "Vu-bus is closed !!"},
        {10, nullptr},
        {11, "Wrong mobile type or old sw!!"},
        {12, "Mobile responded with unexpected ID !!"},
        {2, "Unknown Error while deleting Customer Data !!"},
        {0, "Unknown Error while deleting Customer Data !!"},
    };
    for (const Case& c : cases) {
        fresh();
        // The fourth invalidation call falls on instance 3 when the instances are counted from 0.
        failStorage("WInvalidateUserDataInstance", 4, c.eeError);  // instance 3
        const RunResult r = initialise(Maps::Std);
        if (c.text == nullptr) {
            EXPECT_TRUE(r.green()) << c.eeError;
            EXPECT_EQ(KestrunSim_CallCount("WInvalidateUserDataInstance"), 6u);
            // The run carries on past the failed instance, so all six calls are made and only that
            // one instance keeps its data.
            EXPECT_EQ(validInstances(), 1) << c.eeError;  // only instance 3 kept its data
        } else {
            EXPECT_TRUE(r.red()) << c.eeError;
            // The storage area's name is the box title, followed by the code's text, the deletion
            // failure and the map reader's note.
            EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"enFileSystem", c.text}, kDeletionFailed,
                                                         {"Error", readText(stdMapFile())}}))
                << c.eeError;
            // The deletion stops at the failing call, so no power cycle, service mode or map write
            // follows.
            EXPECT_EQ(KestrunSim_CallCount("WInvalidateUserDataInstance"), 4u) << c.eeError;
            EXPECT_EQ(KestrunSim_CallCount("WMobileOff"), 1u) << c.eeError;  // no power cycle: the closing call
            EXPECT_TRUE(outsideCalls().writes.empty());
        }
        expectAllClosed(std::to_string(c.eeError));
    }
}

TEST_F(CustomerData, APhoneWithoutUserDataFailsAtTheFirstInstance) {
    // Without user data the first invalidation already fails, and its box is titled with the area
    // name "enVoiceMemo".
    phone().storage.userDataSupported = false;
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    EXPECT_EQ(r.popups, (std::vector<ShownPopup>{{"enVoiceMemo", "Wrong mobile type or old sw!!"}, kDeletionFailed,
                                                 {"Error", readText(stdMapFile())}}));
}

TEST_F(CustomerData, ThePowerCycleWaitsAreBoundedAndNeverFailTheDeletion) {
    double normal = 0;
    ASSERT_TRUE(timedInitialise(Maps::Std, normal).green());
    // In a normal cycle each of the three waits for silence or an answer ends at its first ping.
    const uint32_t normalPings = KestrunSim_CallCount("WPingMobileFast");
    EXPECT_EQ(normalPings, 3u);  // silent, answering, silent: each at the first ping

    struct Case {
        const char* what;
        std::function<void()> arrange;
        uint32_t pings;
        uint32_t offCalls;
        uint32_t onCalls;
        double extraSeconds;
    };
    const Case cases[] = {
        // The phone keeps answering after the first switch-off: 141 pings, 14 s.
        {"never silent", [] { KestrunSim_ForceResult("WMobileOff", 1, 1); }, 143, 3, 1, 14.0},
        // The second switch-off fails ten times and succeeds on the eleventh call.
        {"off retried",
         [] {
             for (uint32_t n = 2; n <= 11; ++n) KestrunSim_FailCall("WMobileOff", n, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
         },
         3, 13, 1, 1.0},
        // Switching on never succeeds: 11 calls, then the cycle goes on; the phone never
        // answers (31 pings, 9 s) and the service mode is started afresh.
        {"on fails",
         [] { KestrunSim_FailCall("WMobileOn", 0, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1); }, 1 + 31 + 1, 3,
         11, 1.0 + 9.0},
    };
    for (const Case& c : cases) {
        fresh();
        c.arrange();
        double seconds = 0;
        const RunResult r = timedInitialise(Maps::Std, seconds);
        // Every case still ends green: the waits only delay the run.
        EXPECT_TRUE(r.green()) << c.what;
        EXPECT_EQ(KestrunSim_CallCount("WPingMobileFast"), c.pings) << c.what;
        EXPECT_EQ(KestrunSim_CallCount("WMobileOff"), c.offCalls) << c.what;
        EXPECT_EQ(KestrunSim_CallCount("WMobileOn"), c.onCalls) << c.what;
        // The extra virtual time is measured against the undisturbed run above.
        EXPECT_NEAR(seconds - normal, c.extraSeconds, 1e-9) << c.what;
        expectAllClosed(c.what);
    }
}

TEST_F(CustomerData, FailuresOfThePowerCycleAndTheReturnToServiceMode) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"switch-off refused", [] { KestrunSim_FailCall("WMobileOff", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1); }},
        // The second switch-off does nothing: the phone is still in normal mode at the test.
        {"normal mode", [] { KestrunSim_ForceResult("WMobileOff", 2, 1); }},
        {"service mode not started",
         [] { KestrunSim_FailCall("WInitServiceMode", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1); }},
        {"last ping unanswered",
         [] { KestrunSim_FailCall("WPingMobile", 2, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1); }},
    };
    for (const Case& c : cases) {
        fresh();
        c.arrange();
        const RunResult r = initialise(Maps::Std);
        EXPECT_TRUE(r.red()) << c.what;
        // Each of these failures ends the deletion without a storage box, and nothing is written
        // to the phone.
        EXPECT_EQ(r.popups, (std::vector<ShownPopup>{kDeletionFailed, {"Error", readText(stdMapFile())}})) << c.what;
        EXPECT_TRUE(outsideCalls().writes.empty()) << c.what;
        expectAllClosed(c.what);
    }
}

TEST_F(CustomerData, AFailedIdentificationLeavesTheDriversText) {
    // Every identification call fails, with the driver's own text "phone silent".
    KestrunSim_FailCall("WGetHardwareIdentification", 0, KESTRUN_ERR_INJECTED, nullptr, "phone silent", -1);
    const RunResult r = initialise(Maps::Std);
    EXPECT_TRUE(r.red());
    ASSERT_EQ(r.popups.size(), 2u);
    // The driver's text is carried into the first box's message.
    EXPECT_NE(r.popups[0].message.find("phone silent"), std::string::npos) << r.popups[0].message;
    // The identification fails before any instance is touched, so all six stay valid.
    EXPECT_EQ(validInstances(), 6);
}
