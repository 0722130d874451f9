// Start-up from the resource string, the version checks, close and the session queries.

#include "driver_fixture.hpp"
#include "ui_popup_recorder.hpp"

#include <cstring>
#include <string>

namespace halvar::test {
namespace {

using station::ui::PopupRecorder;
using station::ui::RecordedPopup;

// Tests driver start-up from a resource string, the driver and library version checks, close, and
// the session queries. init() wraps _Mob_init with fixed arguments and the fixture's tracer
// session, and it records the lines written. record() reads a session back through
// GetInstrIDFromSession_m and GetSessFromSession_m. versionMessage() fetches the text that
// _Mob_errorMessage gives for MOB_ERR_VERSION, which the tests expect to hold the last version
// check's message. PopupRecorder records the popups that a version check shows while it is alive.
class InitClose : public DriverFixture {
protected:
    int32_t init(std::string& resource, int32_t& session, Lines* lines = nullptr) {
        int32_t status = 0;
        const Lines written = captureLines([&] {
            status = _Mob_init(resource.data(), 1, 1, tracerSession(), &session, "main", 42);
        });
        // _Mob_init shortens the text in its buffer, cutting it after "kestrun:" when a TRACELEVEL
        // part is present. Resizing to the terminator makes the std::string equal the shortened
        // text.
        resource.resize(std::strlen(resource.c_str()));
        if (lines != nullptr) *lines = written;
        return status;
    }
    static MobSessionRecord record(int32_t session) {
        MobSessionRecord r{session, 0, 0, 0, 0, 0};
        // The instrument id, trace level, link handle and COM port are filled through output
        // pointers. The auxiliary session comes from a separate lookup.
        GetInstrIDFromSession_m(session, &r.instrId, &r.traceLevel, &r.linkHandle, &r.comPort);
        r.auxSession = GetSessFromSession_m(session);
        return r;
    }
    static std::string versionMessage() {
        // The preset text shows whether the call wrote the buffer at all.
        char message[MOB_MESSAGE_SIZE] = "untouched";
        _Mob_errorMessage(0, MOB_ERR_VERSION, message);
        return message;
    }
};

TEST_F(InitClose, ResourceStringsGiveComPortAndTraceLevel) {
    struct Case {
        std::string resource;
        int32_t comPort;
        int32_t level;
        std::string afterwards;
    };
    // The port is the ASRL number minus one: ASRL3 gives 2, and ASRL 12 with a space gives 11. A
    // missing number gives -1. Levels 12 and -1 fall back to 0, as does an absent level.
    const Case cases[] = {
        {"ASRL3::INSTR::LIB:kestrun:TRACELEVEL:9", 2, 9, "ASRL3::INSTR::LIB:kestrun:"},
        {"ASRL1::INSTR::LIB:kestrun", 0, 0, "ASRL1::INSTR::LIB:kestrun"},
        {"ASRL1::INSTR::LIB:kestrun:TRACELEVEL:12", 0, 0, "ASRL1::INSTR::LIB:kestrun:"},
        {"ASRL1::INSTR::LIB:kestrun:TRACELEVEL:-1", 0, 0, "ASRL1::INSTR::LIB:kestrun:"},
        {"ASRL::INSTR::LIB:kestrun:TRACELEVEL:4", -1, 4, "ASRL::INSTR::LIB:kestrun:"},
        {"ASRL 12::INSTR::LIB:kestrun", 11, 0, "ASRL 12::INSTR::LIB:kestrun"},
        // Numbers beyond 32 bits saturate.
        {"ASRL99999999999::INSTR::LIB:kestrun:TRACELEVEL:99999999999", INT32_MAX - 1, 0,
         "ASRL99999999999::INSTR::LIB:kestrun:"},
    };
    // Forgetting all sessions lets each case start again at session number 1.
    for (Case c : cases) {
        forgetAllSessions();
        int32_t session = 0;
        ASSERT_EQ(init(c.resource, session), 0) << c.resource;
        EXPECT_EQ(session, 1);
        const MobSessionRecord r = record(session);
        EXPECT_EQ(r.comPort, c.comPort) << c.afterwards;
        EXPECT_EQ(r.traceLevel, c.level) << c.afterwards;
        EXPECT_EQ(r.instrId, 1);
        // A new session has no link yet, so its link handle and auxiliary session are both -1.
        EXPECT_EQ(r.linkHandle, -1);
        EXPECT_EQ(r.auxSession, -1);
        EXPECT_EQ(c.resource, c.afterwards);
    }
}

TEST_F(InitClose, BadResourceStringsCreateNoSessionAndWriteNothing) {
    // Three kinds of text are refused: a wrong prefix, another library name and an empty string.
    // Each refusal leaves the session untouched and writes nothing.
    for (std::string resource : {"COM1::INSTR::LIB:kestrun", "ASRL1::INSTR::LIB:other", ""}) {
        int32_t session = 77;
        Lines lines;
        EXPECT_EQ(init(resource, session, &lines), MOB_ERR_RESOURCE_NAME) << resource;
        EXPECT_EQ(session, 77);
        EXPECT_TRUE(lines.empty());
    }
    // The refused attempts used up no session number.
    EXPECT_EQ(Mob_GetNewSessionNo_m(), 1);
    int32_t session = 0;
    // A null resource or a null session pointer is refused with the library error.
    EXPECT_EQ(_Mob_init(nullptr, 1, 1, tracerSession(), &session, "main", 1), MOB_ERR_LIBRARY);
    char resource[] = "ASRL1::INSTR::LIB:kestrun";
    EXPECT_EQ(_Mob_init(resource, 1, 1, tracerSession(), nullptr, "main", 1), MOB_ERR_LIBRARY);
}

TEST_F(InitClose, BannerIsWrittenAtEveryLevel) {
    for (const char* level : {"0", "9"}) {
        forgetAllSessions();
        std::string resource = std::string("ASRL1::INSTR::LIB:kestrun:TRACELEVEL:") + level;
        int32_t session = 0;
        Lines lines;
        ASSERT_EQ(init(resource, session, &lines), 0);
        // The banner is written even at level 0, and it names the level as well as the caller's
        // file and line.
        EXPECT_EQ(lines, (Lines{std::string("(3I)      *** This is l3_iClass Halvar V3.97.01 with VUD 95 "
                                            "Library V3.97 Zelmex and tracelevel ") +
                                level + " *** in File \"main\" Line 42"}));
    }
}

TEST_F(InitClose, TraceLogVersionCheckOutcomes) {
    struct Case {
        const char* actual;
        int32_t status;
        const char* lastSentence;  // null: passes silently
    };
    // A higher actual version passes with a warning, and a lower one fails. The versions compare
    // as numbers with two decimals: "1.10" reads as 1.10 and so is below 1.50.
    const Case cases[] = {
        {"1.5", 0, nullptr},
        {"1.6", 0, "\nActual MOB Library Version should be updated for Version 1.60!"},
        {"1.4", MOB_ERR_VERSION, "\nActual Library Version must be equal to or higher than 1.50!"},
        {"1.10", MOB_ERR_VERSION, "\nActual Library Version must be equal to or higher than 1.50!"},
    };
    for (const Case& c : cases) {
        PopupRecorder popups;
        char message[MOB_MESSAGE_SIZE] = "untouched";
        EXPECT_EQ(Mob_CheckDrvRev_m("TRACER in l3_iClass Mob", c.actual, "1.5", message), c.status);
        if (c.lastSentence == nullptr) {
            EXPECT_STREQ(message, "untouched");
            EXPECT_TRUE(popups.shown().empty());
            continue;
        }
        // The heading word depends on the status: "fails" for a refused version and "info" for a
        // passing one with a message.
        const std::string expected = std::string("VersionCheck ") + (c.status ? "fails" : "info") +
                                     " for drv TRACER in l3_iClass Mob\nScheduled Version in Mob: "
                                     "1.5\nActual Version from drv: " +
                                     c.actual + c.lastSentence;
        EXPECT_EQ(message, expected);
        // Only a passing check with a message shows a popup. A failure reports its text through
        // the message buffer alone.
        if (c.status == 0) {
            EXPECT_EQ(popups.shown(), (std::vector<RecordedPopup>{{"Warning", expected}}));
        } else {
            EXPECT_TRUE(popups.shown().empty());
        }
    }
}

TEST_F(InitClose, KestrunVersionCheckOutcomes) {
    const std::string head =
        "for drv vud95\nScheduled Version in Mob: VUD 95 Library V3.97 Zelmex\nActual Version from drv: ";
    struct Case {
        const char* version;
        int32_t status;
        std::string message;  // empty: passes silently
    };
    // The number after the "V" marker decides the outcome. The same number with different trailing
    // text still passes, but with an update warning. Text without the marker gives no number, so
    // it fails.
    const Case cases[] = {
        {"VUD 95 Library V3.97 Zelmex", 0, ""},
        {"VUD 95 Library V3.98 Zelmex", 0,
         "VersionCheck info " + head +
             "VUD 95 Library V3.98 Zelmex\nActual MOB Library Version should be updated for VUD 95 V 3.98!"},
        {"VUD 95 Library V3.97 Kestrun sim", 0,
         "VersionCheck info " + head +
             "VUD 95 Library V3.97 Kestrun sim\nActual MOB Library Version should be updated for VUD 95 V 3.97!"},
        {"VUD 95 Library V3.96 Zelmex", MOB_ERR_VERSION,
         "VersionCheck fails " + head +
             "VUD 95 Library V3.96 Zelmex\nActual VUD 95 Library Version must be equal to or higher than 3.97!"},
        // Without the marker there is no version number: the check fails.
        {"Kestrun 9.99", MOB_ERR_VERSION,
         "VersionCheck fails " + head +
             "Kestrun 9.99\nActual VUD 95 Library Version must be equal to or higher than 3.97!"},
    };
    for (const Case& c : cases) {
        forgetAllSessions();
        // The simulator reports this text as its library version to _Mob_init.
        KestrunSim_SetLibraryText(KESTRUN_LIB_VERSION, c.version);
        PopupRecorder popups;
        std::string resource = "ASRL1::INSTR::LIB:kestrun:TRACELEVEL:1";
        int32_t session = 0;
        Lines lines;
        EXPECT_EQ(init(resource, session, &lines), c.status) << c.version;
        // A failed check stops _Mob_init before the banner and before a session exists. The
        // message can then be read only through _Mob_errorMessage.
        if (c.status != 0) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(session, 0);
            EXPECT_EQ(versionMessage(), c.message);
        } else if (c.message.empty()) {
            EXPECT_TRUE(popups.shown().empty());
        } else {
            EXPECT_EQ(popups.shown(), (std::vector<RecordedPopup>{{"Warning", c.message}}));
            EXPECT_EQ(versionMessage(), c.message);
        }
    }
}

TEST_F(InitClose, CloseFreesTheSessionAndClosesAnOpenLink) {
    const int32_t unlinked = openSession(1);
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_close(unlinked, "main", 5), 0); });
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_close( Session=1 )  in File \"main\" Line 5"}));
    EXPECT_EQ(KestrunSim_CallCount("WComClose"), 0u);
    // The session is gone after the first close, so a second close finds it unknown.
    EXPECT_EQ(_Mob_close(unlinked, "main", 5), MOB_ERR_SESSION_UNKNOWN);

    const int32_t linked = openLinkedSession(1);
    lines = captureLines([&] { EXPECT_EQ(_Mob_close(linked, "main", 6), 0); });
    // Closing a linked session also closes its link, with its own call and answer lines. Those
    // lines name "HALVAR" as the file, and the test reads their line number back from the captured
    // text.
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_close( Session=1 )  in File \"main\" Line 6",
                            "(3C)    Mob_WComClose( Handle=1(COM1) ) Sess=1 in File \"HALVAR\" Line " +
                                lines.at(1).substr(lines.at(1).rfind(' ') + 1),
                            "(3A)    Mob_WComClose() = 0 (SUCCESS)"}));
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
}

TEST_F(InitClose, FailedLinkCloseKeepsTheSessionOpen) {
    const int32_t s = openLinkedSession(0);
    // One injected failure of the link close makes the whole close fail.
    KestrunSim_FailCall("WComClose", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, -1);
    EXPECT_EQ(_Mob_close(s, "main", 5), MOB_ERR_LIBRARY);
    // The session survived the failed close, and its link handle is still 1.
    EXPECT_EQ(_Mob_GetHandle(s, "main", 6), 1);
    // The second close sees no injected failure, so it succeeds and closes the link.
    EXPECT_EQ(_Mob_close(s, "main", 7), 0);
    EXPECT_EQ(KestrunSim_OpenLinkCount(), 0u);
}

TEST_F(InitClose, GetHandleAndQ73Session) {
    ASSERT_EQ(KestrunSim_ConnectPhone(3, 1), 0);
    const int32_t s = openSession(1, 3);
    // An unlinked session answers -1 and still traces success.
    Lines lines = captureLines([&] { EXPECT_EQ(_Mob_GetHandle(s, "main", 8), -1); });
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_GetHandle( Sess=1 ) in File \"main\" Line 8",
                            "(3A)    Mob_GetHandle( Handle=-1(COM3) ) (SUCCESS)"}));
    captureLines([&] { _Mob_WComOpen(s, 57600, "main", 9); });
    EXPECT_EQ(_Mob_GetHandle(s, "main", 8), 1);
    // Session 9 was never opened, and GetHandle answers -1 for it without an error code.
    EXPECT_EQ(_Mob_GetHandle(9, "main", 8), -1);

    // This query traces itself under the name Mob_GetSession.
    lines = captureLines([&] { EXPECT_EQ(_Mob_GetQ73Session(s, "main", 10), -1); });
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_GetSession( Sess=1 ) in File \"main\" Line 10",
                            "(3A)    Mob_GetSession( SessHandle=-1(COM3) ) (SUCCESS)"}));
    // Number 51 is refused as invalid, while 2 is refused as unknown.
    EXPECT_EQ(_Mob_GetQ73Session(51, "main", 10), MOB_ERR_SESSION_INVALID);
    EXPECT_EQ(_Mob_GetQ73Session(2, "main", 10), MOB_ERR_SESSION_UNKNOWN);
}

TEST_F(InitClose, Q73SessionLeavesTheLevelInForce) {
    const int32_t loud = openSession(9);
    const int32_t quiet = openSession(0);
    // The call on the level-9 session puts level 9 in force.
    captureLines([&] { _Mob_GetHandle(loud, "main", 1); });  // level 9 in force
    EXPECT_TRUE(captureLines([&] { _Mob_GetQ73Session(quiet, "main", 2); }).empty());
    // A sessionless call still writes two lines at level 9. The silent query on the level-0
    // session did not change the level in force.
    EXPECT_EQ(captureLines([] { _Mob_TraceDelay(0, "main", 3); }).size(), 2u);
}

TEST_F(InitClose, RevisionQueryAndStubs) {
    openSession(1);
    char driverRev[23] = "";
    char instrRev[23] = "";
    // Session 17 was never opened, yet the query succeeds and fills both texts.
    const Lines lines = captureLines([&] { EXPECT_EQ(_Mob_revisionQuery(17, driverRev, instrRev, "main", 3), 0); });
    EXPECT_STREQ(driverRev, "3.97.01");
    EXPECT_STREQ(instrRev, "InstrRev not supported");
    EXPECT_EQ(lines, (Lines{"(3C)    Mob_revisionQuery( Sess=17, &driverRev, &instrRev ) in File \"main\" Line 3",
                            "(3A)    Mob_revisionQuery( driverRev=\"3.97.01\", instrRev=\"InstrRev not "
                            "supported\" ) (SUCCESS)"}));
    // A null driver revision buffer is refused with the library error.
    EXPECT_EQ(_Mob_revisionQuery(1, nullptr, instrRev, "main", 3), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_writeInstrData(1, 2), 0);
    EXPECT_EQ(_Mob_readInstrData(1, 2, 3, 4), 0);
}

}  // namespace
}  // namespace halvar::test
