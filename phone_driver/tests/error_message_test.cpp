// Status texts.

#include "driver_fixture.hpp"

#include <string>

namespace halvar::test {
namespace {

// Reads status texts through _Mob_errorMessage on a fresh message buffer.
class ErrorMessage : public DriverFixture {
protected:
    static std::string text(int32_t session, int32_t status, int32_t* result = nullptr) {
        // Prefilled with "untouched" so tests can tell when _Mob_errorMessage leaves the buffer
        // unwritten.
        char message[MOB_MESSAGE_SIZE] = "untouched";
        const int32_t r = _Mob_errorMessage(session, status, message);
        // The return code is optional; callers that only compare text pass no pointer.
        if (result != nullptr) *result = r;
        return message;
    }
};

TEST_F(ErrorMessage, FixedTextsNeedNoSession) {
    struct Case {
        int32_t status;
        const char* text;
    };
    const Case cases[] = {
        {MOB_ERR_INSTR_ID, "ERROR: iglInstr_Id in l3-drv is invalid"},
        {MOB_ERR_NO_INSTRUMENT, "ERROR: no instrument found"},
        {MOB_ERR_PARAMETER2, "ERROR: Parameter 2 out of range"},
        {MOB_ERR_SESSION_INVALID, "ERROR: SessionNr is invalid"},
        {MOB_ERR_SESSION_UNKNOWN, "ERROR: SessionNr not in local list"},
        {MOB_ERR_RESOURCE_NAME, "ERROR: Bad ResourceNameFormat"},
        {MOB_ERR_INI_OPEN, "ERROR: Open IniFile"},
        {MOB_ERR_INI_TAG, "ERROR: Ini TagName not found"},
        {MOB_ERR_MOBILE_TYPE, "ERROR: ZavMobileType not supported"},
    };
    for (const Case& c : cases) {
        // Sessions 0, 7 and 51 are never opened here, yet these statuses still give their fixed
        // text and return 0.
        for (const int32_t session : {0, 7, 51}) {
            int32_t result = -1;
            EXPECT_EQ(text(session, c.status, &result), c.text);
            EXPECT_EQ(result, 0);
        }
    }
}

// The version text comes from the last failed version check, so _Mob_init must first reject the
// simulated library's older version.
TEST_F(ErrorMessage, VersionTextIsTheLastCheckMessage) {
    KestrunSim_SetLibraryText(KESTRUN_LIB_VERSION, "VUD 95 Library V2.00");
    char resource[] = "ASRL1::INSTR::LIB:kestrun";
    int32_t session = 0;
    ASSERT_EQ(_Mob_init(resource, 1, 1, tracerSession(), &session, "main", 1), MOB_ERR_VERSION);
    int32_t result = -1;
    EXPECT_EQ(text(0, MOB_ERR_VERSION, &result),
              "VersionCheck fails for drv vud95\nScheduled Version in Mob: VUD 95 Library V3.97 "
              "Zelmex\nActual Version from drv: VUD 95 Library V2.00\nActual VUD 95 Library Version "
              "must be equal to or higher than 3.97!");
    EXPECT_EQ(result, 0);
}

// A library error reads as the failing function, a colon and its text; with no failure yet,
// nothing follows "ERROR: Library ".
TEST_F(ErrorMessage, LibraryErrorIsKestrunsFunctionAndText) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(text(s, MOB_ERR_LIBRARY), "ERROR: Library ");

    KestrunSim_SetPhoneOn(0);
    ASSERT_EQ(_Mob_WPingMobile(s, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(text(s, MOB_ERR_LIBRARY), "WPingMobile: Mobile does not answer");

    // The injected code 77 is what _Mob_WComGetLastError returns afterwards.
    KestrunSim_FailCall("WComSetTimeOut", 1, 77, "VudSend", "Frame check failed", -1);
    ASSERT_EQ(_Mob_WComSetTimeOut(s, 10, "main", 1), MOB_ERR_LIBRARY);
    EXPECT_EQ(text(s, MOB_ERR_LIBRARY), "VudSend: Frame check failed");
    EXPECT_EQ(_Mob_WComGetLastError("main", 1), 77u);
}

// Statuses without a fixed text give the session's last storage error text, which the failed
// configure call below changes.
TEST_F(ErrorMessage, OtherStatusesGiveTheLastStorageErrorText) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(text(s, 0), "EE: no error");
    KestrunSim_FailCall("WComConfigure", 1, KESTRUN_ERR_INJECTED, nullptr, nullptr, 2);
    _Mob_WComConfigure(s, 57600, "main", 1);
    for (const int32_t status : {0, MOB_ERR_KEY_VALUES, static_cast<int32_t>(0xBFFC19F8), 12345}) {
        EXPECT_EQ(text(s, status), "EE: block id not used");
    }
}

// Session-dependent statuses check the session first: 7 is unopened and 0 invalid, and the message
// is left as it was.
TEST_F(ErrorMessage, StatusesThatNeedASessionRefuseUnopenedOnesAndLeaveTheMessage) {
    int32_t result = 0;
    EXPECT_EQ(text(7, MOB_ERR_LIBRARY, &result), "untouched");
    EXPECT_EQ(result, MOB_ERR_SESSION_UNKNOWN);
    EXPECT_EQ(text(0, 0, &result), "untouched");
    EXPECT_EQ(result, MOB_ERR_SESSION_INVALID);
    // A null message buffer yields MOB_ERR_LIBRARY.
    EXPECT_EQ(_Mob_errorMessage(1, 0, nullptr), MOB_ERR_LIBRARY);
}

TEST_F(ErrorMessage, ForeignInstrumentIdHasItsOwnText) {
    // Puts session 3 straight into the session list, so it is no longer refused as unknown and the
    // text reports no instrument for it instead.
    ASSERT_EQ(Mob_AddToGlSesHdl_m(3, 2, 0, -1, -1, 0), 0);
    EXPECT_EQ(text(3, MOB_ERR_LIBRARY), "no Instrument defined for SessionNr");
}

}  // namespace
}  // namespace halvar::test
