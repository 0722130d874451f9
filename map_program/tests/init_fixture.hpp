#ifndef KELVANE_INIT_FIXTURE_HPP
#define KELVANE_INIT_FIXTURE_HPP

// The map program initialising the simulated phone: the example maps in the working
// directory, the settings of an edition, the virtual clock, and what a run left behind.

#include "halvar.h"
#include "example_maps.hpp"
#include "kelvane_fixture.hpp"
#include "kestrun_control.h"
#include "kestrun_model.hpp"
#include "kestrun_storage_control.h"
#include "outside_calls.hpp"
#include "station_util.h"

#include <optional>

namespace station::ui {
inline void PrintTo(const ShownPopup& p, std::ostream* os) { *os << "{\"" << p.title << "\", \"" << p.message << "\"}"; }
}  // namespace station::ui

namespace kelvane_test {

inline void PrintTo(const WriterCall& c, std::ostream* os) {
    *os << "{" << c.mode << ", " << c.stage << ", " << c.mapType << ", " << c.result << "}";
}

inline constexpr int kInitCommand = 6;
inline constexpr int kWarningContinue = 2;
inline constexpr int kWarningCancel = 3;

enum Edition { kAll = 0, kNew = 1, kService = 2, kVh = 3 };

// Which map files the operator chose.
enum class Maps { Std, Delta, Both, None };

inline const char* kOkText = "Mobile init OK !!";
inline const station::ui::ShownPopup kOk{"Message", kOkText};

// The map file reader's last text after a file was read.
inline std::string readText(const fs::path& path) {
    return "Tool_MapFile: CloseMapFile close FileHandle ok! (" + path.string() + ")";
}

// The window and the boxes after a run.
struct RunResult {
    std::string status;
    int colour = 0;
    std::vector<station::ui::ShownPopup> popups;

    bool green() const { return status == "Done" && colour == 0x00FF00; }
    bool red() const { return status == "Fail" && colour == 0xFF0000; }
    bool saysOk() const {
        for (const auto& p : popups) {
            if (p.message == kOkText) return true;
        }
        return false;
    }
};

class InitTest : public KelvaneTest {
protected:
    void SetUp() override {
        KelvaneTest::SetUp();
        Util_SetVirtualClock(1);
        KestrunSim_Reset();
        _Mob_ZavSetMobileType(MOBILE_TYPE_NOT_SET, "test", __LINE__);
        clearOutsideCalls();
        fs::create_directories(work_ / "maps");
        for (const char* name : {"oxulan_1_std.map", "oxulan_1_std_all.map", "oxulan_2_delta.map"})
            fs::copy_file(fs::path(KELVANE_EXAMPLE_MAPS) / name, work_ / "maps" / name);
        settings(kAll);
    }

    void TearDown() override {
        KestrunSim_Reset();
        Util_SetVirtualClock(0);
        KelvaneTest::TearDown();
    }

    // A fresh program and phone for the next run of a table of cases, with its settings.
    void startOver(int edition, int deleteCustomerData = 0, int baudrate = 1) {
        reset();
        KestrunSim_Reset();
        clearOutsideCalls();
        customStdMap_.clear();
        settings(edition, deleteCustomerData, baudrate);
    }

    // The settings file of an edition; the customer data is kept unless asked.
    void settings(int edition, int deleteCustomerData = 0, int baudrate = 1) {
        writeBoth(with(with(with(with(fullSettings(), "Type", std::to_string(edition)), "DEL",
                                 std::to_string(deleteCustomerData)),
                            "Baudrate", std::to_string(baudrate)),
                       "ComPort", "1"));
        edition_ = edition;
    }

    fs::path stdMapFile() const {
        if (!customStdMap_.empty()) return customStdMap_;
        return work_ / "maps" / (edition_ == kAll ? "oxulan_1_std_all.map" : "oxulan_1_std.map");
    }
    fs::path deltaMapFile() const { return work_ / "maps" / "oxulan_2_delta.map"; }

    // From now on the standard map is the example's for the edition with another header.
    void useStdMap(int32_t product, int32_t swVersion, int32_t provider = 0) {
        mapfile::testing::MapValues map = mapfile::testing::ExampleStandardMap(edition_ != kAll);
        map.product = product;
        map.swVersion = swVersion;
        map.provider = provider;
        customStdMap_ = work_ / "maps" / "custom_1_std.map";
        std::ofstream(customStdMap_) << mapfile::testing::MapFileText(map);
    }

    // Queues the operator's choice of maps and the press of the initialise command; in the
    // editions with the warning panel also the answer (0: none).
    void press(Maps maps, int warningAnswer = kWarningContinue) {
        if (maps == Maps::Std || maps == Maps::Both) ui_.drop(kPanelFile, kMainPanel, {stdMapFile().string()});
        if (maps == Maps::Delta || maps == Maps::Both) ui_.drop(kPanelFile, kMainPanel, {deltaMapFile().string()});
        ui_.commit(kPanelFile, kMainPanel, kInitCommand);
        if ((edition_ == kAll || edition_ == kNew) && warningAnswer != 0)
            ui_.commit(kWarningPanelFile, kWarningPanel, warningAnswer);
    }

    // Starts the program on what was queued and reports the window and the boxes.
    RunResult runProgram() {
        EXPECT_EQ(run(), 0);
        RunResult r;
        r.status = textOf(mainPanel(), MAIN_STATUS);
        GetPanelAttribute(mainPanel(), ATTR_BACKCOLOR, &r.colour);
        r.popups = ui_.popups();
        return r;
    }

    RunResult initialise(Maps maps, int warningAnswer = kWarningContinue) {
        press(maps, warningAnswer);
        return runProgram();
    }

    // Nothing of a run may stay open: no link, no driver session, no trace session.
    static void expectAllClosed(const std::string& context = "") {
        EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u) << context;
        for (int32_t s = 1; s <= MOB_MAX_SESSIONS; ++s)
            EXPECT_NE(GetInstrIDFromSession_m(s, nullptr, nullptr, nullptr, nullptr), 0) << "session " << s << context;
        EXPECT_FALSE(outsideCalls().traceSessionOpen) << context;
    }

    // Bytes 14 to 17 of the map sign block, or nothing when the block is missing.
    static std::optional<std::vector<uint8_t>> mapSign() {
        std::vector<uint8_t> data(64);
        uint16_t size = 0;
        if (KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 5005, nullptr, data.data(), 64, &size) != 0 || size < 18)
            return std::nullopt;
        return std::vector<uint8_t>(data.begin() + 14, data.begin() + 18);
    }

    static kestrun::Phone& phone() { return kestrun::phone(); }

    int edition_ = kAll;
    fs::path customStdMap_;
};

}  // namespace kelvane_test

#endif
