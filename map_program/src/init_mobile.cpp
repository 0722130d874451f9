// The initialise command: one press reads the chosen maps, opens a trace and a driver session,
// brings the phone into service mode, checks it against the standard map, lets the map
// writer write the maps of the edition and closes everything again.

#include "halvar.h"
#include "kelvane.hpp"
#include "long_step.hpp"
#include "map_file_reader.hpp"
#include "phone_steps.h"
#include "quillet.h"
#include "station_ui.h"
#include "station_util.h"
#include "storvik_maps.h"
#include "tracer.h"

#include <array>
#include <cstdio>
#include <functional>

namespace {

constexpr const char* kTraceOptions = "TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile";
constexpr const char* kResourceFormat = "ASRL%d::INSTR::LIB:kestrun:TRACELEVEL:9";

constexpr int kYellow = 0xFFFF00;
constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;

constexpr uint32_t kLinkBaudrate = 57600;
constexpr char kStdMap = 1;
constexpr char kDeltaMap = 2;
constexpr int32_t kDeltaStage = 16;

// Answers of the warning panel.
constexpr int kWarningContinue = 0;
constexpr int kWarningCancel = 1;

// Link speed during the write by the write speed setting; 0 for a setting that names none.
uint32_t writeBaudrate(int setting) {
    switch (setting) {
        case 0: return 57600;
        case 1: return 115200;
        case 2: return 406000;
        default: return 0;
    }
}

// Projects whose link stays at the identification speed.
bool keepsLinkSpeed(int32_t project) { return project == 30 || project == 31; }

// What the initialisation does with a hardware project.
enum class ProjectCheck { Supported, PreClean, NotSupported, SwitchNotDefined };

bool inRange(int32_t id, int32_t first, int32_t last) { return id >= first && id <= last; }

ProjectCheck projectCheck(int32_t id) {
    if (id == 34) return ProjectCheck::PreClean;
    if (inRange(id, 25, 28) || id == 30 || id == 31 || id == 33 || id == 66 || id == 69 || id == 72 ||
        id == 75 || id == 78 || id == 79 || inRange(id, 82, 85) || inRange(id, 128, 131) || id == 192 ||
        inRange(id, 257, 260))
        return ProjectCheck::Supported;
    if (inRange(id, 21, 24)) return ProjectCheck::NotSupported;
    return ProjectCheck::SwitchNotDefined;
}

// Blocks that the pre-clean of project 34 deletes.
constexpr uint16_t kPreCleanZinletBlock = 152;
constexpr std::array<uint16_t, 43> kPreCleanZamberBlocks = {
    5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 5059, 5060, 5063, 5065, 5066, 5091, 5119,
    5120, 5140, 5156, 5157, 5158, 5159, 5160, 5161, 5162, 5184, 5185, 5186, 5187, 5188, 5189,
    5190, 5191, 5192, 5193, 5194, 5195, 5196, 5197, 5198, 5199, 5202, 5204, 5205};

// The phone's software version: the two hexadecimal digits of its version byte read as a
// decimal number (0x37 is 37). -1 when a digit is a letter: such a byte names no version.
int softwareVersion(uint8_t versionByte) {
    const int high = versionByte >> 4;
    const int low = versionByte & 0x0F;
    if (high > 9 || low > 9) return -1;
    return high * 10 + low;
}

void setText(char* target, const char* text) { std::snprintf(target, kTextLen, "%s", text); }

void showState(const char* status, int colour) {
    SetCtrlVal(iMainPanel, MAIN_STATUS, status);
    SetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, colour);
    ProcessDrawEvents();
}

std::array<char, kTextLen> controlText(int control) {
    std::array<char, kTextLen> text{};
    GetCtrlVal(iMainPanel, control, text.data());
    return text;
}

bool runInProgress = false;
bool warningAnswered = false;  // the warning panel's loop was ended by one of its commands

// One run of the initialisation. Each step returns false when the run fails, with its
// reason in the message buffer or in cErrMsg.
class InitRun {
public:
    InitRun(char* message, const char* stdPath, const char* deltaPath)
        : message_(message), stdPath_(stdPath), deltaPath_(deltaPath) {}

    bool run() {
        cErrMsg[0] = '\0';  // a text of an earlier run or handler is not this run's
        sesMobile1 = 0;
        sesTracer = 0;
        SetPanelAttribute(iMainPanel, ATTR_BACKCOLOR, iBackColor);
        ProcessDrawEvents();
        showState("Writing", kYellow);
        if (!readMaps()) return false;  // nothing is open yet

        iErrStatus = tracer_init(kTraceOptions, &sesTracer);
        iErrStatus = tracer_openFile(sesTracer);
        if (initialise()) return true;
        closeAfterFailure();
        return false;
    }

private:
    bool readMaps() {
        const auto stdName = controlText(MAIN_STDFILE);
        const auto deltaName = controlText(MAIN_DELTAFILE);
        withStd_ = stdName[0] != '\0';
        withDelta_ = deltaName[0] != '\0';
        if (!withStd_ && !withDelta_) return refuse("No file selected for Standard and Delta Mapping!!!");
        if (withStd_) {
            if (mapfile::ToolAll_ReadMapFile(message_, stdPath_, kStdMap) == 0) return false;
        } else if (iVariant != 3) {
            return refuse("Error: no StdMap is selected !!");
        } else {
            note("SetVhDeltaMap is activated!!");
        }
        if (withStd_ && AllGet_StdMapProvider() != 0) return refuse("Error: selected StdMap is DeltaFile !!");
        return !withDelta_ || mapfile::ToolAll_ReadMapFile(message_, deltaPath_, kDeltaMap) != 0;
    }

    // The steps that talk to the phone run while the window keeps being drawn; what they need
    // of the window is read before.
    bool initialise() {
        int port = 0;
        GetCtrlVal(iMainPanel, MAIN_COMPORT, &port);
        if (!phoneStep([&] { return openSession(port) && enterServiceMode(); })) return false;
        if (!deleteCustomerData()) return false;
        if (!phoneStep([&] { return identify() && readVersion() && speedUp() && checkProject() && checkSoftware(); }))
            return false;
        return writeMaps() && phoneStep([&] { return speedDown() && close(); });
    }

    static bool phoneStep(const std::function<bool()>& step) { return Kelvane_WhileDrawing(step); }

    bool openSession(int port) {
        char resource[64];
        std::snprintf(resource, sizeof resource, kResourceFormat, port);
        int32_t session = 0;
        if (!driverOk(_Mob_init(resource, static_cast<uint16_t>(IDQuery), static_cast<uint16_t>(resetDevice),
                                sesTracer, &session, KELVANE_CALLER)))
            return false;
        sesMobile1 = session;
        return driverOk(_Mob_WLibraryVersion(cLibVers, KELVANE_CALLER)) &&
               driverOk(_Mob_WLibraryCopyright(cLibVers, KELVANE_CALLER)) &&
               driverOk(_Mob_WLibraryCompileDate(cLibVers, KELVANE_CALLER)) &&
               driverOk(_Mob_WLibraryCompileTime(cLibVers, KELVANE_CALLER)) &&
               driverOk(_Mob_WComOpen(sesMobile1, kLinkBaudrate, KELVANE_CALLER)) &&
               driverOk(_Mob_WConfigLibrary(ZM_V1x, KELVANE_CALLER));
    }

    bool enterServiceMode() {
        int normalMode = 0;
        if (!driverOk(Kelvane_EnterServiceMode(&normalMode))) return false;
        if (normalMode != 0) return failWith("Mobile is in NormalMode, turn off !!!");
        Delay(2.0);
        return driverOk(_Mob_WPingMobile(sesMobile1, KELVANE_CALLER));
    }

    static bool deleteCustomerData() {
        int deleteSwitch = 99;
        GetCtrlVal(iMainPanel, MAIN_DELETE_CUSTOMER, &deleteSwitch);
        if (deleteSwitch == 1) return phoneStep([] { return Kelvane_DeleteCustomerData() == 1; });
        if (deleteSwitch != 0) MessagePopup("Error", "Could not read Delete Customer Data Contol");
        return true;
    }

    bool identify() {
        if (!driverOk(Kelvane_IdentifyHwProject(&hwProject_))) return false;
        uint32_t freeBytes = 0;
        uint32_t freeAfterCollection = 0;
        if (!driverOk(_Mob_WGiveSpaceInfo4Zinlet(sesMobile1, &freeBytes, &freeAfterCollection, KELVANE_CALLER)))
            return false;
        if (withStd_ && hwProject_ != AllGet_StdMapMobHWIdent()) {
            std::snprintf(message_, kTextLen, "ERROR: Mobile HW Ident(%d) != Mapfile HW Ident(%d) !!",
                          static_cast<int>(hwProject_), static_cast<int>(AllGet_StdMapMobHWIdent()));
            return false;
        }
        return true;
    }

    bool readVersion() {
        Delay(0.5);
        MobileInfo info{};
        if (_Mob_ZavGetY73MobileInformation(sesMobile1, &info, KELVANE_CALLER) != 0 &&
            !driverOk(_Mob_WGetMobileInformation(sesMobile1, &info, KELVANE_CALLER)))
            return false;
        swVersion_ = softwareVersion(info.bMobileSWVersion);
        return true;
    }

    // Switches the link between the identification speed and the write speed.
    bool switchSpeed(bool toWriteSpeed) {
        if (keepsLinkSpeed(hwProject_)) {
            note("No ComPort configuration for J73 and V7x!!");
            return true;
        }
        const uint32_t fast = writeBaudrate(iBaudrate);
        if (fast == 0) {
            note("No valid Baudrate!!!");
            return true;
        }
        return driverOk(toWriteSpeed ? _Mob_WMobileComConfigure(sesMobile1, kLinkBaudrate, fast, KELVANE_CALLER)
                                     : _Mob_WMobileComConfigure(sesMobile1, fast, kLinkBaudrate, KELVANE_CALLER));
    }
    bool speedUp() { return switchSpeed(true); }
    bool speedDown() { return switchSpeed(false); }

    bool checkProject() {
        switch (projectCheck(hwProject_)) {
            case ProjectCheck::Supported: return true;
            case ProjectCheck::PreClean: return preClean();
            case ProjectCheck::NotSupported: return refuse("Error: Mobile Type not supported !!");
            case ProjectCheck::SwitchNotDefined: break;
        }
        return failWith("Error: Mobile Type Switch not defined !!");
    }

    bool preClean() {
        if (!driverOk(_Mob_SetCpuSpeed(sesMobile1, CpuSpeed_13, KELVANE_CALLER))) return false;
        if (!driverOk(_Mob_WDeleteZinletDataBlock(sesMobile1, kPreCleanZinletBlock, KELVANE_CALLER))) return false;
        for (uint16_t block : kPreCleanZamberBlocks) {
            if (!driverOk(_Mob_WDeleteZamberDataBlock(sesMobile1, block, KELVANE_CALLER))) return false;
        }
        return driverOk(_Mob_WForceGarbageCollectionZamber(sesMobile1, KELVANE_CALLER));
    }

    bool checkSoftware() {
        if (!withStd_) return true;
        const int32_t mapVersion = AllGet_StdMapMobSWVer();
        if (swVersion_ >= 0 && swVersion_ == mapVersion) return true;
        std::snprintf(message_, kTextLen, "ERROR: Mobile SW(%d) != Mapfile SW(%d) !!", swVersion_,
                      static_cast<int>(mapVersion));
        return false;
    }

    bool writeMaps() {
        const bool warningFirst = iVariant == 0 || iVariant == 1;
        return (!warningFirst || operatorConfirms()) && phoneStep([&] { return writeEditionMaps(); });
    }

    bool writeEditionMaps() const {
        const int32_t s = sesMobile1;
        switch (iVariant) {
            case 0:
                return mapWriterOk(q73ut_SetAllMobMap(cErrMsg, s, kStdMap)) &&
                       (!withDelta_ || mapWriterOk(q73ut_SetPStufeMobMap(cErrMsg, s, kDeltaStage, kDeltaMap)));
            case 1:
                return mapWriterOk(q73ut_SetNewMobMap(cErrMsg, s, kStdMap)) &&
                       (!withDelta_ || mapWriterOk(q73ut_SetPStufeMobMap(cErrMsg, s, kDeltaStage, kDeltaMap)));
            case 2:
                return mapWriterOk(q73ut_SetScMobMap(cErrMsg, s, kStdMap)) &&
                       (!withDelta_ || mapWriterOk(q73ut_SetScMobMap(cErrMsg, s, kDeltaMap)));
            default:
                if (!withStd_) return mapWriterOk(q73ut_SetPStufeMobMap(cErrMsg, s, kDeltaStage, kDeltaMap));
                if (withDelta_) return mapWriterOk(q73ut_SetPStufeFullMap(cErrMsg, s, kDeltaStage));
                return mapWriterOk(q73ut_SetPStufeMobMap(cErrMsg, s, kDeltaStage, kStdMap));
        }
    }

    // The warning panel: the write goes on only when the operator chose to continue; a loop
    // that ends any other way cancels it. When another handler ended the loop (the main window
    // was closed), the program's own loop ends as well once this run has closed everything.
    static bool operatorConfirms() {
        const int panel = LoadPanel(0, kWarningPanelFile, kWarningPanel);
        if (panel < 0) return failWith("Can't find panel warning.uir !!");
        iWarning = kWarningCancel;
        warningAnswered = false;
        DisplayPanel(panel);
        RunUserInterface();
        DiscardPanel(panel);
        if (!warningAnswered) QuitUserInterface(0);
        return warningAnswered && iWarning == kWarningContinue;
    }

    bool close() {
        if (!driverOk(_Mob_WMobileOff(sesMobile1, KELVANE_CALLER)) ||
            !driverOk(_Mob_WComClose(sesMobile1, KELVANE_CALLER)) || !driverOk(_Mob_close(sesMobile1, KELVANE_CALLER)))
            return false;
        iErrStatus = tracer_closeFile(sesTracer);
        iErrStatus = tracer_close(sesTracer);
        return true;
    }

    // After a failure: the shared error text first, then the phone off and everything closed
    // without checking.
    static void closeAfterFailure() {
        if (cErrMsg[0] != '\0') MessagePopup(MsgPopupHeadLine, cErrMsg);
        phoneStep([] {
            _Mob_WMobileOff(sesMobile1, KELVANE_CALLER);
            _Mob_WComClose(sesMobile1, KELVANE_CALLER);
            _Mob_close(sesMobile1, KELVANE_CALLER);
            tracer_closeFile(sesTracer);
            tracer_close(sesTracer);
            return true;
        });
    }

    static bool driverOk(int32_t status) {
        iErrStatus = status;
        if (status == 0) return true;
        _Mob_errorMessage(sesMobile1, status, cErrMsg);
        return false;
    }

    static bool mapWriterOk(int32_t result) { return result == 0; }

    // Texts of the run: a note or a refusal in the message buffer, a failure in cErrMsg.
    void note(const char* text) const { setText(message_, text); }
    bool refuse(const char* text) const {
        note(text);
        return false;
    }
    static bool failWith(const char* text) {
        setText(cErrMsg, text);
        return false;
    }

    char* message_;
    const char* stdPath_;
    const char* deltaPath_;
    bool withStd_ = false;
    bool withDelta_ = false;
    int32_t hwProject_ = 0;
    int swVersion_ = -1;
};

}  // namespace

bool Kelvane_RunInProgress() { return runInProgress; }

int Ini_Mobile(char* message, const char* stdPath, const char* deltaPath) {
    return InitRun(message, stdPath, deltaPath).run() ? 1 : 0;
}

int IniMobile(int, int, int event, void*, intptr_t, intptr_t) {
    // The warning panel's loop serves the main window too: a second press waits for no run.
    if (event != EVENT_COMMIT || runInProgress) return 0;
    runInProgress = true;
    char message[kTextLen] = "";
    if (Ini_Mobile(message, cStdFilePath, cDeltaFilePath) == 1) {
        showState("Done", kGreen);
        MessagePopup("Message", "Mobile init OK !!");
    } else {
        showState("Fail", kRed);
        MessagePopup("Error", message);
    }
    runInProgress = false;
    return 0;
}

// The two commands of the warning panel: continue (0) or cancel (1), then end the loop that
// shows the panel.
int continue_yes(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    iWarning = kWarningContinue;
    warningAnswered = true;
    QuitUserInterface(0);
    return 0;
}

int continue_no(int, int, int event, void*, intptr_t, intptr_t) {
    if (event != EVENT_COMMIT) return 0;
    iWarning = kWarningCancel;
    warningAnswered = true;
    QuitUserInterface(0);
    return 0;
}
