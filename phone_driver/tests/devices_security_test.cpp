// Service-security handshake and boot-core status: what their lines show and hide, the delay
// value's classes and the boot-core record.

#include "devices_test_support.hpp"
#include "driver_fixture.hpp"
#include "halvar_devices.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

// A string of characters that no line of these operations holds otherwise.
const std::vector<uint8_t> kSecret{'#', '~', '#', '~', '#', '~', '#', '~',
                                   '#', '~', '#', '~', '#', '~', '#', '~'};

// Scans every captured line for either of the two characters kSecret is built from. No expected
// line contains '#' or '~', so finding one means part of a security string reached the trace.
bool holdsSecretCharacter(const Lines& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_of("#~") != std::string::npos;
    });
}

// Fixture for the security operations. Each test restarts the simulated phone through
// freshLinkedSession, so one case's strings, mode or forced results do not carry into the next.
class SecurityOps : public DriverFixture {
protected:
    // Resets the simulated phone and stores kSecret as both the open and the close string it
    // accepts. It then opens a session with a linked port at the given trace level and returns its
    // handle. The strings are set after startOver so the fresh phone holds them.
    int32_t freshLinkedSession(int32_t level) {
        startOver();
        phoneDevices().security.openString = kSecret;
        phoneDevices().security.closeString = kSecret;
        return openLinkedSession(level);
    }
};

TEST_F(SecurityOps, NoLineHoldsTheSecurityStringAtLevel9WhetherThePhoneTakesItOrNot) {
    // Sixteen '~' bytes, which differ from kSecret, so the phone refuses them. The buffer still
    // holds a character holdsSecretCharacter looks for, so a leak of the refused string would fail
    // the test too.
    const std::vector<uint8_t> wrong(16, '~');
    for (const bool accepted : {true, false}) {
        // A fresh phone for each pass keeps the first pass's session and answers from affecting
        // the second.
        const int32_t s = freshLinkedSession(9);
        // Chooses the buffer passed to all three sends: kSecret when the phone should accept it,
        // otherwise wrong.
        const uint8_t* sent = accepted ? kSecret.data() : wrong.data();
        int32_t delay = 0;
        // All three sends run inside one capture, so the checks below see their combined trace in
        // call order.
        const Lines lines = captureLines([&] {
            _Mob_WSendOpenSecurityString(s, sent, kFile, kLine);
            _Mob_WSendCloseSecurityString(s, sent, kFile, kLine);
            _Mob_WSendOpenSecurityStringwithDelayValue(s, sent, &delay, kFile, kLine);
        });
        // The leak check runs before the exact comparison and prints the whole capture, so a leak
        // is reported even when other lines differ too.
        EXPECT_FALSE(holdsSecretCharacter(lines)) << ::testing::PrintToString(lines);
        // Each refused open or close send adds this error line after its failure line.
        const std::string refused = "(3A)E   VUD-Error: Security string refused (273)";
        // On refusal the open and close sends fail with the library code plus the refusal text.
        // The delay send still returns 0, and the phone's -2 is classed as an error reported from
        // the mobile.
        const Lines expected =
            accepted
                ? Lines{callLine("Mob_WSendOpenSecurityString( Handle=1(COM1), bSecurityString ) Sess=1"),
                        successLine("Mob_WSendOpenSecurityString() = 0"),
                        callLine("Mob_WSendCloseSecurityString( Handle=1(COM1), bSecurityString ) Sess=1"),
                        successLine("Mob_WSendCloseSecurityString() = 0"),
                        callLine("Mob_WSendOpenSecurityStringwithDelayValue( Handle=1(COM1), bSecurityBuffer, &pDelay ) Sess=1"),
                        successLine("Mob_WSendOpenSecurityStringwithDelayValue() = 0"),
                        infoAtLine("Time to wait before VUD-access is evaluable")}
                : Lines{callLine("Mob_WSendOpenSecurityString( Handle=1(COM1), bSecurityString ) Sess=1"),
                        failureLine("Mob_WSendOpenSecurityString() = 0xbffc19f7"), refused,
                        callLine("Mob_WSendCloseSecurityString( Handle=1(COM1), bSecurityString ) Sess=1"),
                        failureLine("Mob_WSendCloseSecurityString() = 0xbffc19f7"), refused,
                        callLine("Mob_WSendOpenSecurityStringwithDelayValue( Handle=1(COM1), bSecurityBuffer, &pDelay ) Sess=1"),
                        successLine("Mob_WSendOpenSecurityStringwithDelayValue() = 0"),
                        infoAtLine("Errors reported from mobile")};
        // In both branches the trace names the buffer parameters only, never their contents.
        EXPECT_EQ(lines, expected) << "accepted " << accepted;
        // The delay out-value is the phone's own answer: 5 when the string matched, -2 when it was
        // refused.
        EXPECT_EQ(delay, accepted ? 5 : -2);
    }
}

TEST_F(SecurityOps, DelayValueIsHandedBackUnchangedAndClassifiedOnceAtLevel3) {
    struct Case {
        int32_t delay;
        const char* text;
    };
    // One delay for each class: a positive value is a wait time, 0 means not supported, -1 is a
    // transmission error, and any other negative, shown with -7, is an error from the phone.
    const Case cases[] = {{5, "Time to wait before VUD-access is evaluable"},
                          {0, "Not supported by mobile"},
                          {-1, "Error while sending or receiving"},
                          {-7, "Errors reported from mobile"}};
    for (const Case& c : cases) {
        // Level 2 shows only the call and answer lines, and level 3 adds the class text once, so
        // each delay is tried at both levels.
        for (const int32_t level : {2, 3}) {
            const int32_t s = freshLinkedSession(level);
            // Forces the simulated phone to answer this operation with c.delay, so every class can
            // be reached.
            KestrunSim_ForceResult("WSendOpenSecurityStringwithDelayValue", 1, c.delay);
            // 1234 differs from every case value, so reading c.delay afterwards proves the call
            // wrote it.
            int32_t delay = 1234;
            int32_t status = -1;
            const Lines lines = captureLines([&] {
                status = _Mob_WSendOpenSecurityStringwithDelayValue(s, kSecret.data(), &delay,
                                                                    kFile, kLine);
            });
            // The return is 0 even for the error classes. The class travels only in the out-value
            // and its text.
            EXPECT_EQ(status, 0);
            EXPECT_EQ(delay, c.delay);
            Lines expected{
                callLine("Mob_WSendOpenSecurityStringwithDelayValue( Handle=1(COM1), bSecurityBuffer, &pDelay ) Sess=1"),
                successLine("Mob_WSendOpenSecurityStringwithDelayValue() = 0")};
            if (level == 3) expected.push_back(infoAtLine(c.text));
            EXPECT_EQ(lines, expected) << "delay " << c.delay << " level " << level;
        }
    }
}

TEST_F(SecurityOps, DelayRequestWithoutACallLeavesTheCallersValue) {
    // A session without a link: the call refuses with MOB_ERR_LIBRARY before reaching the phone.
    const int32_t s = openSession(1);  // link closed
    int32_t delay = 42;
    EXPECT_EQ(_Mob_WSendOpenSecurityStringwithDelayValue(s, kSecret.data(), &delay, kFile, kLine),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(delay, 42);
    // Handle 9 was never opened, so the call gives MOB_ERR_SESSION_UNKNOWN. After both refusals
    // delay still holds 42.
    EXPECT_EQ(_Mob_WSendOpenSecurityStringwithDelayValue(9, kSecret.data(), &delay, kFile, kLine),
              MOB_ERR_SESSION_UNKNOWN);
    EXPECT_EQ(delay, 42);
    // A count of zero shows that neither refusal reached the simulated phone's operation.
    EXPECT_EQ(KestrunSim_CallCount("WSendOpenSecurityStringwithDelayValue"), 0u);
}

TEST_F(SecurityOps, SecurityModeIsTracedWithItsText) {
    // Modes 0 and 1 have names. Values past them read either "undefined!" or "not supported", as 2
    // and 3 show.
    for (const auto& [mode, text] : {std::pair{0, "FactoryServiceMode"}, std::pair{1, "CustomerMode"},
                                     std::pair{2, "undefined!"}, std::pair{3, "not supported"}}) {
        const int32_t s = freshLinkedSession(1);
        phoneDevices().security.mode = mode;
        int32_t got = -1;
        const Lines lines = captureLines([&] { _Mob_WTestVUDSecurityMode(s, &got, kFile, kLine); });
        EXPECT_EQ(got, mode);
        // Index 1 is the answer line, which follows the call line at index 0.
        EXPECT_EQ(lines.at(1), successLine("Mob_WTestVUDSecurityMode( *eMode=" + std::to_string(mode) +
                                           "(" + text + ") ) = 0"));
    }
}

TEST_F(SecurityOps, PhoneOutcomesAreOutValuesAndTheirTextsFollowTheValue) {
    const int32_t s = freshLinkedSession(1);
    phoneDevices().security.mode = FactoryServiceMode;

    int32_t pinResult = -1;
    // enable is both input and output: 1 asks for the boot PIN, and afterwards the answer line and
    // the phone's bootPinEnabled both show 1.
    uint8_t enable = 1;
    Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_WRequestBootPINSetting(s, &pinResult, &enable, kFile, kLine), 0); });
    // The outcome comes back in pinResult, where 0 is traced as enRBPResult_SettingDone, while the
    // return stays 0.
    EXPECT_EQ(lines.at(1), successLine("Mob_WRequestBootPINSetting(*pResult=0 (enRBPResult_SettingDone) , *pbBootEnablePIN = 1 ) = 0"));
    EXPECT_EQ(phoneDevices().security.bootPinEnabled, 1);

    uint8_t imei[] = "5X0000000000000";  // first byte 0x35, but not all digits
    int32_t freezeResult = -1;
    lines = captureLines(
        [&] { EXPECT_EQ(_Mob_WFreezeSecurityData(s, imei, &freezeResult, kFile, kLine), 0); });
    // The trace shows only the IMEI's first byte, as decimal 53 (0x35). The phone's verdict 4
    // comes back in freezeResult while the return stays 0, and the data is not frozen.
    EXPECT_EQ(lines.at(1), successLine("Mob_WFreezeSecurityData(*pIMEI=53 , *pFreezeResult = 4  (enFreezeSD_IMEINotValid)) = 0"));
    EXPECT_FALSE(phoneDevices().security.frozen);

    // An all-digit IMEI is accepted: freezeResult reads enFreezeSD_Done and the phone marks its
    // data frozen.
    uint8_t goodImei[] = "350000000000001";
    EXPECT_EQ(_Mob_WFreezeSecurityData(s, goodImei, &freezeResult, kFile, kLine), 0);
    EXPECT_EQ(freezeResult, enFreezeSD_Done);
    EXPECT_TRUE(phoneDevices().security.frozen);
}

// ---- Boot-core status ----

class BootcoreOps : public DriverFixture {
protected:
    // Writes two files into the working directory for every test. good.oxa holds the header and 40
    // more bytes; short.oxa holds the header only, and a later test shows the phone reports a file
    // error for it.
    void SetUp() override {
        DriverFixture::SetUp();
        std::ofstream("good.oxa") << "OXA1" << std::string(40, 'h');
        std::ofstream("short.oxa") << "OXA1";
    }
};

// Call line for handle 1 on COM1 with good.oxa in session 1.
const std::string kBootcoreCall =
    "Mob_CheckBootcoreStatus(Handle=1(COM1), file=good.oxa, &pState ) Sess=1";

TEST_F(BootcoreOps, TheRecordIsTracedAsFourLinesAtLevel3) {
    const int32_t s = openLinkedSession(3);
    // Sets the status directly on the simulated phone. The record returns it alongside error, uc
    // and signature from the phone's check of good.oxa.
    kestrun::phone().devices.bootcore.status = enBcBSLopen;
    // -1 lies outside every table, so each value read afterwards was written by the call.
    BootcoreState state{-1, -1, -1, -1};
    int32_t status = -1;
    const Lines lines = captureLines(
        [&] { status = _Mob_CheckBootcoreStatus(s, "good.oxa", &state, kFile, kLine); });
    EXPECT_EQ(status, 0);
    // At level 3 the record adds four lines. Only the first carries the level prefix and only the
    // last the file-and-line suffix; the middle two are bare.
    EXPECT_EQ(lines, (Lines{callLine(kBootcoreCall), successLine("Mob_CheckBootcoreStatus( *pState ) = 0"),
                            "(3I)      pState.status = 2(enBcBSLopen)",
                            "pState.error = 0(enBcNoError)", "pState.uc = 1(enUpdateCoreActive)",
                            "pState.signature = 1(enSigNegOK) in File \"main\" Line 7"}));
    EXPECT_EQ(state.status, enBcBSLopen);
    EXPECT_EQ(state.signature, enSigNegOK);
}

TEST_F(BootcoreOps, AFailedCheckIsInTheRecordNeverInTheStatus) {
    struct Case {
        const char* file;
        int32_t error;
    };
    // The file name picks the outcome. good.oxa checks clean, a missing file and "." both give the
    // open error, and short.oxa, with the header only, gives the file error.
    for (const Case c : {Case{"good.oxa", enBcNoError}, Case{"missing.oxa", enOxaSignatureFileOpenError},
                         Case{"short.oxa", enOxaSignatureFileError}, Case{".", enOxaSignatureFileOpenError}}) {
        // A fresh phone for each case keeps one check's record from reaching the next.
        startOver();
        const int32_t s = openLinkedSession(1);
        BootcoreState state{};
        // The return is 0 in every case; a failure shows only in state.error and state.signature.
        EXPECT_EQ(_Mob_CheckBootcoreStatus(s, c.file, &state, kFile, kLine), 0) << c.file;
        EXPECT_EQ(state.error, c.error) << c.file;
        // The signature is OK only when there is no error.
        EXPECT_EQ(state.signature, c.error == enBcNoError ? enSigNegOK : enSigNegFailed) << c.file;
    }
    // Checking a missing file does not create it.
    EXPECT_FALSE(std::ifstream("missing.oxa").good());  // a missing file is not made
}

TEST_F(BootcoreOps, ValuesOutsideTheTablesReadUndefinedOrNotSupported) {
    const int32_t s = openLinkedSession(3);
    KestrunSim_ForceResult("CheckBootcoreStatus", 1, 1);  // answers without touching the record
    // Error 17 lies past the named errors, and the forced answer leaves the record as passed, so
    // the trace shows 17 as given.
    BootcoreState state{1, 17, 0, 0};
    Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_CheckBootcoreStatus(s, "good.oxa", &state, kFile, kLine), 0); });
    // Index 3 is the error line, after the call, answer and status lines.
    EXPECT_EQ(lines.at(3), "pState.error = 17(undefined!)");

    KestrunSim_ForceResult("CheckBootcoreStatus", 2, 0);  // a false answer is not looked at
    // Every field now holds a value past its table. 4 and 2 read "undefined!", while 40 and 3 read
    // "not supported", so the text depends on the value and not on the field.
    state = BootcoreState{4, 40, 2, 3};
    lines = captureLines(
        [&] { EXPECT_EQ(_Mob_CheckBootcoreStatus(s, "good.oxa", &state, kFile, kLine), 0); });
    EXPECT_EQ(lines.at(2), "(3I)      pState.status = 4(undefined!)");
    EXPECT_EQ(lines.at(3), "pState.error = 40(not supported)");
    EXPECT_EQ(lines.at(4), "pState.uc = 2(undefined!)");
    EXPECT_EQ(lines.at(5), "pState.signature = 3(not supported) in File \"main\" Line 7");
}

TEST_F(BootcoreOps, ClosedLinkAndNullRecord) {
    // An unlinked session at level 3: the call line shows Handle=-1 and the call fails with the
    // library code, yet the caller's record is still traced.
    const int32_t s = openSession(3);
    BootcoreState state{3, 0, 0, 0};
    Lines lines = captureLines(
        [&] { EXPECT_EQ(_Mob_CheckBootcoreStatus(s, "good.oxa", &state, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_EQ(lines.at(0), callLine("Mob_CheckBootcoreStatus(Handle=-1(COM1), file=good.oxa, &pState ) Sess=1"));
    EXPECT_EQ(lines.at(1), failureLine("Mob_CheckBootcoreStatus( *pState ) = 0xbffc19f7"));
    // The status line shows the caller's 3, left untouched by the refused call.
    EXPECT_EQ(lines.at(2), "(3I)      pState.status = 3(enBcBSLclosed)");

    // With a null record nothing is traced, for a real session and for handle 0 alike, and the
    // phone's operation is never called.
    lines = captureLines(
        [&] { EXPECT_EQ(_Mob_CheckBootcoreStatus(s, "good.oxa", nullptr, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_TRUE(lines.empty());
    lines = captureLines(
        [&] { EXPECT_EQ(_Mob_CheckBootcoreStatus(0, "good.oxa", nullptr, kFile, kLine), MOB_ERR_LIBRARY); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(KestrunSim_CallCount("CheckBootcoreStatus"), 0u);
}

}  // namespace
}  // namespace halvar::test
