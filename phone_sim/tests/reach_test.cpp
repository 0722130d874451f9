// One rule for every area: a function on a link reaches the phone only when it is switched
// on, has finished booting and runs at the link's speed.

#include "kestrun_storage_control.h"
#include "sim_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

// calls() rebuilds its lambdas on every call, and they read handle through this when run, so
// changing handle redirects them all.
class Reach : public SimulatedPhone {
protected:
    // A function of each area that changes or reads the phone.
    std::vector<std::pair<std::string, std::function<int32_t()>>> calls() {
        // static keeps the bytes alive after calls() returns, since the lambda only holds their
        // address.
        static const uint8_t bytes[4] = {1, 2, 3, 4};
        return {
            {"link", [this] { return WPingMobile(handle); }},
            {"block write", [this] { return WWriteZinletBlock(handle, 7, 4, 1, bytes); }},
            {"block bytes", [this] { return int32_t{WWriteZamber(handle, 5005, 14, 4, bytes)}; }},
            {"space", [this] {
                 uint32_t now = 0, later = 0;
                 return WGiveSpaceInfo4Zinlet(handle, &now, &later);
             }},
            {"EES", [this] { return WEesInit(handle); }},
            {"memory", [this] { return WPokeByte(handle, 0x100, 9); }},
            {"user data", [this] { return WInvalidateUserDataInstance(handle, 1); }},
            {"identity", [this] {
                 int32_t project = 0;
                 return WGetHardwareIdentification(handle, &project);
             }},
            {"devices", [this] { return WSimulateChipCard(handle); }},
            {"transmit power", [this] { return WSetTxProgrammingWord(handle, 0x1234); }},
            {"modes", [this] {
                 int32_t mode = 0;
                 return WTestServiceMode(handle, &mode);
             }},
            {"modules", [this] { return WStartNFControl(handle); }},
            {"display", [this] { return WWriteW73DisplayPattern(handle, 2); }},
            {"keypad", [this] { return WPressF84Keypad(handle, '1', 0); }},
            {"signals", [this] { return WTestB96VibraCall(handle, 0); }},
            {"connector", [this] { return WTestDR73_Sync(handle, 1); }},
            {"receiver calibration", [this] { return WSetAFC(handle, 1); }},
        };
    }

    void expectNoAnswerAndNothingChanged(const char* why) {
        // The storage error is read before the calls so the test can show that refused calls leave
        // it unchanged.
        const int32_t storageError = GiveLastEeError();
        for (const auto& [area, call] : calls()) {
            EXPECT_EQ(call(), 0) << why << ": " << area;
            EXPECT_EQ(lastError(), KESTRUN_ERR_NO_ANSWER) << why << ": " << area;
        }
        EXPECT_EQ(GiveLastEeError(), storageError) << why;
        // A null buffer with size 0 only counts ZINLET blocks; 0 shows that the refused block
        // write stored nothing.
        EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 0) << why;
        // The call log still counts the refused WEesInit, which is the only such call in the loop.
        EXPECT_EQ(KestrunSim_CallCount("WEesInit"), 1u) << why;
        EXPECT_FALSE(phone().storage.ees.started()) << why;
        EXPECT_TRUE(phone().storage.userDataValid[1]) << why;
        EXPECT_FALSE(phone().devices.simCard.simulated) << why;
        EXPECT_FALSE(phone().modules.audio.nfControl) << why;
        EXPECT_EQ(phone().peripherals.display.w73Pattern, -1) << why;
        EXPECT_EQ(phone().peripherals.keypad.key(kestrun::KeypadModel::F84).code, '0') << why;
        EXPECT_EQ(phone().peripherals.signals.vibraOf(kestrun::VibraModel::B96), 1) << why;
        EXPECT_EQ(phone().peripherals.connector.syncOf(kestrun::SyncModel::DR73), 0) << why;
        EXPECT_EQ(phone().rxCalibration.frequency.afc, 2048) << why;
        // The default word is taken from a default-constructed Phone instead of being written out.
        EXPECT_EQ(phone().txPower.txProgrammingWord, kestrun::Phone{}.txPower.txProgrammingWord) << why;
    }
};

TEST_F(Reach, EveryAreaAnswersOnAnAnsweringPhone) {
    // On the fixture's default phone every area returns nonzero.
    for (const auto& [area, call] : calls()) EXPECT_NE(call(), 0) << area;
}

TEST_F(Reach, NoAreaAnswersAtAnotherSpeed) {
    // Only the station changes speed; the phone stays at 57600.
    ASSERT_EQ(WComConfigure(handle, 115200), 1);  // the station's side only
    expectNoAnswerAndNothingChanged("station at 115200, phone at 57600");
}

TEST_F(Reach, NoAreaAnswersWhileThePhoneIsOff) {
    ASSERT_EQ(WMobileOff(handle), 1);
    expectNoAnswerAndNothingChanged("switched off");
}

TEST_F(Reach, NoAreaAnswersWhileThePhoneBoots) {
    ASSERT_EQ(WMobileOff(handle), 1);
    ASSERT_EQ(WMobileOn(handle), 1);
    // On the virtual clock, half the boot time leaves the phone still booting.
    Delay(phone().mode.bootSeconds / 2);
    expectNoAnswerAndNothingChanged("booting");
}

TEST_F(Reach, AClosedLinkIsTheLinksOwnError) {
    // handle + 1 was never opened.
    const int32_t closed = handle + 1;
    for (const auto& [area, call] : calls()) {
        // handle is set before each call because the lambdas read it only when they run.
        handle = closed;
        EXPECT_EQ(call(), 0) << area;
        EXPECT_EQ(lastError(), KESTRUN_ERR_INVALID_HANDLE) << area;
    }
}

}  // namespace
