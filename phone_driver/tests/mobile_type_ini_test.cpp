// Station ini look-ups against small ini files written into the test's working folder.

#include "mobile_type_fixture.hpp"

#include <fstream>
#include <string>

namespace halvar::test {
namespace {

// Writes two small ini files before each test, one mapping card names under [SkToMobileType] to
// type names and one giving Voltage and Current per type section. The tests then drive the set
// operation and the voltage operation against these files. The set cases check the status, the
// out-argument, the current mobile type and the count of library configuration calls. The voltage
// cases check the two doubles the operation fills. Other tests compare captured trace lines at
// chosen trace levels with expected lines built from the fixture's line helpers.
constexpr const char kTypeFile[] = "station_types.ini";
constexpr const char kVoltageFile[] = "station_voltage.ini";

// Fixture that adds the two ini files plus helpers that build the set operation's call and its
// expected trace lines.
class StationIni : public MobileTypeFixture {
protected:
    // The base SetUp runs first so the fixture's own state is ready before the files are written.
    // Cards map to J73 exactly, to lower-case j73, to J73x, to the literal undefined!, to R73 and
    // to W73. In the voltage file, R73 has only a Voltage and W73 only a Current, and the voltage
    // cases depend on both gaps.
    void SetUp() override {
        MobileTypeFixture::SetUp();
        write(kTypeFile,
              "[SkToMobileType]\n"
              "Card_J73 = J73\n"
              "Card_Case = j73\n"
              "Card_Added = J73x\n"
              "Card_Undefined = undefined!\n"
              "Card_R73 = R73\n"
              "Card_NoVoltage = W73\n");
        write(kVoltageFile,
              "[J73]\n"
              "Voltage = 3.8\n"
              "Current = 1.5\n"
              "[undefined!]\n"
              "Voltage = 4.1\n"
              "Current = 0.25\n"
              "[R73]\n"
              "Voltage = 3.6\n"
              "[W73]\n"
              "Current = 2\n");
    }

    static void write(const std::string& path, const std::string& text) {
        // Binary mode keeps the \n line ends as given. The temporary stream is closed at the end
        // of the statement, so the file is complete before any read.
        std::ofstream(path, std::ios::binary) << text;
    }

    static int32_t readAndSet(const char* typeFile, const char* card, int32_t* type, int32_t line = 1) {
        return _Mob_ZavReadAndSetMobileTypeFromIniAndConfLib(typeFile, card, type, "main", line);
    }

    // The file name in this line is fixed to station_types.ini, so it only matches calls made with
    // kTypeFile.
    static std::string setCallLine(const std::string& card, int line) {
        return callLineAt("Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( cIniFileName='station_types.ini', "
                          "cSammelkarte='" + card + "', &peZavMobileType )", line);
    }

    // The set operation's lines for card Card_J73 up to the library configuration's call.
    static Lines j73LinesUpToConfiguration(int line) {
        // The setter and the configuration are traced from mob_fctsZavY73 rather than from the
        // caller: J73 is set as type 4 and the library is configured as ZM_V1x. Callers append the
        // configuration's result and the operation's final line.
        return {setCallLine("Card_J73", line),
                callLineFrom("mob_fctsZavY73", "Mob_ZavSetMobileType( eMobileType=4(J73) )"),
                successLine("Mob_ZavSetMobileType() = 0"),
                callLineFrom("mob_fctsZavY73", "Mob_WConfigLibrary( ZelmType=2(ZM_V1x) )")};
    }
};

// Every case starts from current type 7, zelmType 0 and an out-argument of 12345. That way each
// case shows whether the type was written, whether it became current and whether the library was
// configured.
TEST_F(StationIni, SetOperationResultsByCard) {
    struct Case {
        const char* typeFile;
        const char* card;
        int32_t status;
        int32_t type;         // what the out-argument holds afterwards (the caller put 12345)
        int32_t currentType;  // 7 before the call
        uint32_t configurations;
    };
    // Names are matched exactly: j73 and J73x write 999 back but leave type 7 current.
    // Card_Undefined writes 44 and makes it current, yet fails and skips configuration. R73 is
    // type 0 and is still configured once. File and tag errors leave both 12345 and 7 untouched.
    const Case cases[] = {
        {kTypeFile, "Card_J73", 0, 4, 4, 1},
        {kTypeFile, "Card_R73", 0, 0, 0, 1},
        {kTypeFile, "Card_Case", MOB_ERR_MOBILE_TYPE, 999, 7, 0},
        {kTypeFile, "Card_Added", MOB_ERR_MOBILE_TYPE, 999, 7, 0},
        {kTypeFile, "Card_Undefined", MOB_ERR_MOBILE_TYPE, 44, 44, 0},
        {kTypeFile, "Card_Missing", MOB_ERR_INI_TAG, 12345, 7, 0},
        {kVoltageFile, "Card_J73", MOB_ERR_INI_TAG, 12345, 7, 0},  // no card section
        {"no_such_file.ini", "Card_J73", MOB_ERR_INI_OPEN, 12345, 7, 0},
        {"broken.ini", "Card_J73", MOB_ERR_INI_OPEN, 12345, 7, 0},
    };
    // The section header has no closing bracket, and the set operation reports this as
    // MOB_ERR_INI_OPEN, the same status as a missing file.
    write("broken.ini", "[SkToMobileType\nCard_J73 = J73\n");
    openSession(0);
    for (const Case& c : cases) {
        // Reset per case so the call-count difference and the zelmType check reflect only this
        // case.
        presetMobileType(7);
        kestrun::phone().library.zelmType = 0;
        const uint32_t before = KestrunSim_CallCount("WConfigLibrary");
        int32_t type = 12345;
        EXPECT_EQ(readAndSet(c.typeFile, c.card, &type), c.status) << c.card;
        EXPECT_EQ(type, c.type) << c.card;
        EXPECT_EQ(currentMobileType(), c.currentType) << c.card;
        EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary") - before, c.configurations) << c.card;
        // Any case that configures once must leave ZM_V1x; the others must leave the reset 0.
        EXPECT_EQ(kestrun::phone().library.zelmType, c.configurations != 0 ? ZM_V1x : 0) << c.card;
    }
}

// At level 1 the setter's and the configuration's lines appear between the operation's call line
// and its final line, and the final line reports the out-argument as 4(J73).
TEST_F(StationIni, SetOperationTracesSetterAndConfigurationBetweenItsLines) {
    openSession(1);
    int32_t type = 0;
    const Lines lines = captureDriverLines([&] { readAndSet(kTypeFile, "Card_J73", &type, 20); });
    Lines expected = j73LinesUpToConfiguration(20);
    expected.push_back(successLine("Mob_WConfigLibrary() = 0"));
    expected.push_back(successLine("Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( *peZavMobileType=4(J73) ) = 0"));
    EXPECT_EQ(lines, expected);
}

// At level 4 a failed set traces its call line, a failure line that still shows the caller's 31,
// and kNoOutsideError.
TEST_F(StationIni, SetOperationFailureLinesShowTheCallersValue) {
    openSession(4);
    int32_t type = 31;
    const Lines lines = captureLines([&] { readAndSet(kTypeFile, "Card_Missing", &type, 21); });
    EXPECT_EQ(lines,
              (Lines{setCallLine("Card_Missing", 21),
                     failureLine("Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( *peZavMobileType=31(B97DZUVET_YBX) ) "
                                 "= 0xbffc19fa"),
                     kNoOutsideError}));
    // At level 0 a successful set writes no lines.
    openSession(0);
    EXPECT_TRUE(captureLines([&] { readAndSet(kTypeFile, "Card_J73", &type); }).empty());
}

// The first WConfigLibrary call is made to fail with a parameter error. The type is already
// written and current by then, so only the status shows the failure.
TEST_F(StationIni, FailedLibraryConfigurationIsReportedWithTheTypeStillSet) {
    openSession(4);
    KestrunSim_FailCall("WConfigLibrary", 1, KESTRUN_ERR_PARAMETER, nullptr, nullptr, -1);
    int32_t type = 0;
    int32_t status = 0;
    const Lines lines = captureDriverLines([&] { status = readAndSet(kTypeFile, "Card_J73", &type, 22); });
    EXPECT_EQ(status, MOB_ERR_LIBRARY);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(currentMobileType(), 4);
    // The same detail line follows both the configuration's failure line and the operation's
    // failure line.
    const std::string detail = detailLine("Parameter out of range", static_cast<int>(KESTRUN_ERR_PARAMETER));
    Lines expected = j73LinesUpToConfiguration(22);
    expected.insert(expected.end(),
                    {failureLine("Mob_WConfigLibrary() = 0xbffc19f7"), detail,
                     failureLine("Mob_ZavReadAndSetMobileTypeFromIniAndConfLib( *peZavMobileType=4(J73) ) = 0xbffc19f7"),
                     detail});
    EXPECT_EQ(lines, expected);
}

// The voltage operation only reads: the current type stays 11 and the library is never configured.
// Values are written one by one as found.
TEST_F(StationIni, VoltageOperationResultsByCard) {
    struct Case {
        const char* typeFile;
        const char* voltageFile;
        const char* card;
        int32_t status;
        double voltage;  // -1 before the call
        double current;  // -1 before the call
    };
    // Card_Undefined succeeds here because its section exists, although the set operation refuses
    // that type. R73 gets 3.6 but no Current, so it fails with current left at -1. W73 lacks
    // Voltage, so neither value is written. A missing file on either side gives MOB_ERR_INI_OPEN.
    const Case cases[] = {
        {kTypeFile, kVoltageFile, "Card_J73", 0, 3.8, 1.5},
        {kTypeFile, kVoltageFile, "Card_Undefined", 0, 4.1, 0.25},
        {kTypeFile, kVoltageFile, "Card_R73", MOB_ERR_INI_TAG, 3.6, -1},  // no Current
        {kTypeFile, kVoltageFile, "Card_NoVoltage", MOB_ERR_INI_TAG, -1, -1},
        {kTypeFile, kVoltageFile, "Card_Added", MOB_ERR_MOBILE_TYPE, -1, -1},
        {kTypeFile, kVoltageFile, "Card_Missing", MOB_ERR_INI_TAG, -1, -1},
        {kTypeFile, "no_such_file.ini", "Card_J73", MOB_ERR_INI_OPEN, -1, -1},
        {"no_such_file.ini", kVoltageFile, "Card_J73", MOB_ERR_INI_OPEN, -1, -1},
        {kTypeFile, "not_a_number.ini", "Card_J73", MOB_ERR_INI_TAG, -1, -1},
    };
    // A Voltage that does not parse as a number counts as a tag error and leaves both values
    // untouched.
    write("not_a_number.ini", "[J73]\nVoltage = high\nCurrent = 1\n");
    openSession(0);
    presetMobileType(11);
    for (const Case& c : cases) {
        double voltage = -1;
        double current = -1;
        EXPECT_EQ(_Mob_ZavReadMobileVoltageFromIni(c.typeFile, c.voltageFile, c.card, &voltage, &current, "main", 1),
                  c.status)
            << c.card;
        EXPECT_EQ(voltage, c.voltage) << c.card;
        EXPECT_EQ(current, c.current) << c.card;
    }
    EXPECT_EQ(currentMobileType(), 11);
    EXPECT_EQ(KestrunSim_CallCount("WConfigLibrary"), 0u);
}

// Both values are printed to two decimals and the status in signed decimal with a trailing space.
// The R73 line shows Current=1.50 because R73 has no Current, so current keeps the value written
// by the J73 call.
TEST_F(StationIni, VoltageOperationLinesPrintTheValuesAndTheStatusInDecimal) {
    openSession(1);
    double voltage = 0;
    double current = 0.5;
    const Lines lines = captureLines([&] {
        _Mob_ZavReadMobileVoltageFromIni(kTypeFile, kVoltageFile, "Card_J73", &voltage, &current, "main", 30);
        _Mob_ZavReadMobileVoltageFromIni(kTypeFile, kVoltageFile, "Card_R73", &voltage, &current, "main", 31);
    });
    const std::string call = "Mob_ZavReadMobileVoltageFromIni( cIniFileName(DUT Type)='station_types.ini', "
                             "cIniFileName(DUT Voltage)='station_voltage.ini',cSammelkarte='";
    EXPECT_EQ(lines, (Lines{callLineAt(call + "Card_J73', )", 30),
                            successLine("Mob_ZavReadMobileVoltageFromIni( Voltage=3.80, Current=1.50) = 0 "),
                            callLineAt(call + "Card_R73', )", 31),
                            failureLine("Mob_ZavReadMobileVoltageFromIni( Voltage=3.60, Current=1.50) = -1073997318 ")}));
}

// Null out-pointers give MOB_ERR_LIBRARY without touching value or the current type, which stays
// MOBILE_TYPE_NOT_SET. A null file name or card name instead fails as an open error or a tag
// error.
TEST_F(StationIni, NullOutArgumentsAreRefusedWithoutReading) {
    openSession(0);
    double value = -1;
    EXPECT_EQ(readAndSet(kTypeFile, "Card_J73", nullptr), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_ZavReadMobileVoltageFromIni(kTypeFile, kVoltageFile, "Card_J73", &value, nullptr, "main", 1),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_ZavReadMobileVoltageFromIni(kTypeFile, kVoltageFile, "Card_J73", nullptr, &value, "main", 1),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(currentMobileType(), MOBILE_TYPE_NOT_SET);
    int32_t type = 0;
    EXPECT_EQ(readAndSet(nullptr, "Card_J73", &type), MOB_ERR_INI_OPEN);
    EXPECT_EQ(readAndSet(kTypeFile, nullptr, &type), MOB_ERR_INI_TAG);
}

}  // namespace
}  // namespace halvar::test
