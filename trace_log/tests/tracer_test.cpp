/*
 * Exercises the tracer's C interface: parsing of the option string, terminal and file outputs,
 * trace file numbering and the status each call returns. The tracer keeps its settings between
 * calls, so the fixture resets them around every test. It moves into a per-test scratch directory
 * and starts the virtual clock. It then initialises with file output on, so that closing can reach
 * a file left open, and sets the first file number to 0. TearDown repeats the close and ends on
 * the map-program options. Trace files go to a tracefiles folder, named by FILENAME plus a
 * numbered extension.
 */
#include "tracer.h"

#include "station_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The string is read by columns: colons must sit at offsets 8, 15, 26 and 39, MAXFILES takes three
// digits and the file name follows the last colon.
const std::string kMapProgramOptions = "TERMINAL:0:FILE:0:MAXFILES:010:FILENAME:tracefile";

// '1' switches that output on and '0' off.
std::string options(char terminal, char file, const std::string& maxFiles = "010",
                    const std::string& fileName = "tracefile") {
    return std::string("TERMINAL:") + terminal + ":FILE:" + file + ":MAXFILES:" + maxFiles +
           ":FILENAME:" + fileName;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test runs in a fresh working directory on the virtual clock, with no trace file open.
class Tracer : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // Process id and test name keep repeated or parallel runs out of each other's directories.
        dir_ = fs::temp_directory_path() /
               ("tracer_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        Util_SetVirtualClock(1);
        // tracer_closeFile only closes a file while file output is on, so init must come first.
        // The close's status is ignored because usually no file is open.
        ASSERT_EQ(init(options('0', '1')), TRACER_SUCCESS);
        tracer_closeFile(1);
        ASSERT_EQ(tracer_setFirstFileNr(1, 0), TRACER_SUCCESS);
    }
    void TearDown() override {
        init(options('0', '1'));
        tracer_closeFile(1);
        // Leaves both outputs off for whatever runs next in the process.
        init(kMapProgramOptions);
        Util_SetVirtualClock(0);
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    int32_t init(const std::string& traceOptions) {
        int32_t session = 0;
        return tracer_init(traceOptions.c_str(), &session);
    }
    fs::path traceFile(const std::string& ending) const {
        return dir_ / "tracefiles" / ("tracefile." + ending);
    }
    // The file that the next tracer_openFile creates, opened and closed again.
    std::string nextFileEnding() {
        EXPECT_EQ(tracer_openFile(1), TRACER_SUCCESS);
        EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
        std::string newest;
        fs::file_time_type newestTime{};
        for (const auto& entry : fs::directory_iterator(dir_ / "tracefiles")) {
            if (newest.empty() || entry.last_write_time() >= newestTime) {
                newestTime = entry.last_write_time();
                // extension() includes the dot, which substr(1) drops, so ".001" gives "001".
                newest = entry.path().extension().string().substr(1);
            }
            fs::remove(entry.path());
        }
        return newest;
    }

    fs::path previous_;
    fs::path dir_;
};

TEST_F(Tracer, MapProgramOptionsMakeTheFolderAndHandOutSessionOne) {
    // Removing the folder first shows that tracer_init creates it.
    fs::remove_all(dir_ / "tracefiles");
    int32_t session = 0;
    ASSERT_EQ(tracer_init(kMapProgramOptions.c_str(), &session), TRACER_SUCCESS);
    EXPECT_EQ(session, 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "tracefiles"));
    // Both outputs off: nothing is tested or written, whatever the session and text.
    EXPECT_EQ(tracer_write(2, ""), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(7, std::string(300, 'x').c_str()), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(1, nullptr), TRACER_SUCCESS);
    // With file output off, the open reports success yet creates nothing.
    EXPECT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    EXPECT_TRUE(fs::is_empty(dir_ / "tracefiles"));
    EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
}

TEST_F(Tracer, OptionStringRules) {
    struct Case {
        const char* what;
        std::string options;
        int32_t status;
    };
    // Each bad case returns TRACER_ERR_RESOURCE_NAME. Thirty-nine characters stop just before the
    // colon at offset 39, which must exist even when the name after it is empty. A 600-character
    // name fails even with both outputs off.
    const Case cases[] = {
        {"map program", kMapProgramOptions, TRACER_SUCCESS},
        {"largest MAXFILES", options('1', '1', "500"), TRACER_SUCCESS},
        {"MAXFILES 001", options('1', '1', "001"), TRACER_SUCCESS},
        {"empty file name", options('0', '0', "010", ""), TRACER_SUCCESS},
        {"MAXFILES 000", options('1', '1', "000"), TRACER_ERR_RESOURCE_NAME},
        {"MAXFILES not a number", options('1', '1', "abc"), TRACER_ERR_RESOURCE_NAME},
        {"four-digit MAXFILES", options('1', '1', "1000"), TRACER_ERR_RESOURCE_NAME},
        {"shorter than the columns", "TERMINAL:0:FILE:0", TRACER_ERR_RESOURCE_NAME},
        {"empty", "", TRACER_ERR_RESOURCE_NAME},
        {"one short of the name column", kMapProgramOptions.substr(0, 39), TRACER_ERR_RESOURCE_NAME},
        {"no colon at 8", "TERMINAL-0:FILE:0:MAXFILES:010:FILENAME:x", TRACER_ERR_RESOURCE_NAME},
        {"no colon at 15", "TERMINAL:0:FILE-0:MAXFILES:010:FILENAME:x", TRACER_ERR_RESOURCE_NAME},
        {"no colon at 26", "TERMINAL:0:FILE:0:MAXFILES-010:FILENAME:x", TRACER_ERR_RESOURCE_NAME},
        {"no colon at 39", "TERMINAL:0:FILE:0:MAXFILES:010:FILENAME-x", TRACER_ERR_RESOURCE_NAME},
        {"base path too long", options('0', '0', "010", std::string(600, 'n')), TRACER_ERR_RESOURCE_NAME},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(init(c.options), c.status) << c.what;
    }
    int32_t session = 0;
    EXPECT_EQ(tracer_init(nullptr, &session), TRACER_ERR_RESOURCE_NAME);
    // A null session pointer is refused, with no particular status fixed here.
    EXPECT_NE(tracer_init(kMapProgramOptions.c_str(), nullptr), TRACER_SUCCESS);
}

TEST_F(Tracer, BadMaxFilesKeepsTheOutputSwitchesAlreadySet) {
    // The switches are stored before MAXFILES is rejected, so both outputs stay on. stopMonitor
    // turns the terminal off again.
    ASSERT_EQ(init(options('1', '1', "000")), TRACER_ERR_RESOURCE_NAME);
    // With an output on, the session is tested again.
    EXPECT_EQ(tracer_write(2, "x"), TRACER_ERR_SESSION);
    tracer_stopMonitor(1);
}

TEST_F(Tracer, TooLongFileNameKeepsTheEarlierBasePath) {
    // The failed init leaves file output on and the earlier base name, so the next file is still
    // tracefile.001.
    ASSERT_EQ(init(options('0', '1', "010", std::string(600, 'n'))), TRACER_ERR_RESOURCE_NAME);
    EXPECT_EQ(nextFileEnding(), "001");
    EXPECT_TRUE(fs::is_empty(dir_ / "tracefiles"));
}

TEST_F(Tracer, FolderThatCannotBeMadeIsReported) {
    fs::remove_all(dir_ / "tracefiles");
    // A plain file with the folder's name makes creating the folder fail.
    std::ofstream(dir_ / "tracefiles") << "a file in the way";
    EXPECT_EQ(init(kMapProgramOptions), TRACER_ERR_MAKE_DIR);
    fs::remove(dir_ / "tracefiles");
}

TEST_F(Tracer, LineHasTheTimeStampAndGoesToBothOutputs) {
    ASSERT_EQ(init(options('1', '1')), TRACER_SUCCESS);
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    // 12.3456 s is rounded to three decimals and padded to four integer digits, giving [0012.346],
    // then two spaces and the text.
    Util_AdvanceClock(12.3456);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(tracer_write(1, "(3C)    Mob_WMobileOff( Handle=1(COM1) ) Sess=1"), TRACER_SUCCESS);
    const std::string terminal = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(tracer_closeFile(1), TRACER_SUCCESS);

    const std::string expected = "[0012.346]  (3C)    Mob_WMobileOff( Handle=1(COM1) ) Sess=1\n";
    EXPECT_EQ(terminal, expected);
    EXPECT_EQ(readFile(traceFile("001")), expected);
}

TEST_F(Tracer, TimeStampWidensPastEightCharacters) {
    ASSERT_EQ(init(options('1', '0')), TRACER_SUCCESS);
    // 12345.5 needs five integer digits, so the field widens instead of being cut: [12345.500].
    Util_AdvanceClock(12345.5);
    ::testing::internal::CaptureStdout();
    tracer_write(1, "x");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[12345.500]  x\n");
    tracer_stopMonitor(1);
}

TEST_F(Tracer, MessageLengthAndSessionAreTestedWhenAnOutputIsOn) {
    ASSERT_EQ(init(options('0', '1')), TRACER_SUCCESS);
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    // 249 characters pass, while 250 characters and the empty text fail. A null text gets the same
    // status as the empty one.
    EXPECT_EQ(tracer_write(1, std::string(249, 'a').c_str()), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(1, std::string(250, 'b').c_str()), TRACER_ERR_MSG_LEN);
    EXPECT_EQ(tracer_write(1, ""), TRACER_ERR_MSG_LEN);
    EXPECT_EQ(tracer_write(1, nullptr), TRACER_ERR_MSG_LEN);
    // Once an output is on, any session but 1 is refused.
    EXPECT_EQ(tracer_write(2, "x"), TRACER_ERR_SESSION);
    EXPECT_EQ(tracer_write(0, "x"), TRACER_ERR_SESSION);
    ASSERT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
    // Only the accepted line reaches the file; refused writes leave nothing.
    EXPECT_EQ(readFile(traceFile("001")), "[0000.000]  " + std::string(249, 'a') + "\n");
}

TEST_F(Tracer, FileOutputWithoutAnOpenFileWritesNowhere) {
    ASSERT_EQ(init(options('0', '1')), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(1, "lost"), TRACER_SUCCESS);
    EXPECT_TRUE(fs::is_empty(dir_ / "tracefiles"));
}

TEST_F(Tracer, HasOutputExactlyWhenALineWouldBeWrittenSomewhere) {
    ASSERT_EQ(init(options('0', '0')), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 0);
    ASSERT_EQ(tracer_startMonitor(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 1);
    EXPECT_EQ(tracer_hasOutput(2), 0);  // a line under another session is refused
    EXPECT_EQ(tracer_hasOutput(0), 0);
    ASSERT_EQ(tracer_stopMonitor(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 0);

    // The file output counts only while a trace file is open.
    ASSERT_EQ(init(options('0', '1')), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 0);
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 1);
    ASSERT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_hasOutput(1), 0);
}

TEST_F(Tracer, FileNumbering) {
    struct Case {
        int32_t firstFileNr;
        std::vector<std::string> endings;
    };
    // Each case sets the start number and lists the endings of the next files. From 998 they run
    // 999, 000, 001. From 1500 and 1999 they count on in four digits up to 2000, then return to
    // 001. Starts of 2000 to 5000 give 001.
    const Case cases[] = {
        {0, {"001", "002"}},
        {998, {"999", "000", "001"}},
        {1500, {"1501", "1502"}},
        {1999, {"2000", "001"}},
        {2000, {"001"}},
        {3000, {"001"}},
        {5000, {"001"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(tracer_setFirstFileNr(1, c.firstFileNr), TRACER_SUCCESS);
        for (const std::string& ending : c.endings) EXPECT_EQ(nextFileEnding(), ending) << c.firstFileNr;
    }
    // Accepted starts are 0 to 5000, and only session 1 may set them.
    EXPECT_EQ(tracer_setFirstFileNr(1, -1), TRACER_ERR_FIRST_FILE_NR);
    EXPECT_EQ(tracer_setFirstFileNr(1, 5001), TRACER_ERR_FIRST_FILE_NR);
    EXPECT_EQ(tracer_setFirstFileNr(2, 5), TRACER_ERR_SESSION);
}

TEST_F(Tracer, OpenAndCloseRefusals) {
    EXPECT_EQ(tracer_closeFile(1), TRACER_ERR_FILE_NOT_OPEN);
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_ERR_FILE_STILL_OPEN);
    EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);

    // They take no session: any number opens and closes the file.
    for (const int32_t session : {0, 7, -1}) {
        EXPECT_EQ(tracer_openFile(session), TRACER_SUCCESS) << session;
        EXPECT_EQ(tracer_closeFile(session), TRACER_SUCCESS) << session;
    }

    // With file output off, closing and opening do nothing and report success, so a second open is
    // not refused.
    ASSERT_EQ(init(options('0', '0')), TRACER_SUCCESS);
    EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_SUCCESS);
}

TEST_F(Tracer, TraceFileNameLongerThanItsLimitIsRefused) {
    // The folder and ".001" already take their share of the 99 characters.
    const size_t room = 99 - (dir_ / "tracefiles/").string().size() - 4;
    // One character over the room: init accepts the name and only openFile refuses it.
    ASSERT_EQ(init(options('0', '1', "010", std::string(room + 1, 'n'))), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_ERR_OPEN_FILE);
    EXPECT_TRUE(fs::is_empty(dir_ / "tracefiles"));

    ASSERT_EQ(init(options('0', '1', "010", std::string(room, 'n'))), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_SUCCESS);  // the number stayed advanced: this is .002
    EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
    EXPECT_TRUE(fs::exists(dir_ / "tracefiles" / (std::string(room, 'n') + ".002")));
}

TEST_F(Tracer, FailedFileWriteIsReported) {
    // Linking the first trace file to /dev/full lets the open succeed, while every write fails for
    // lack of space.
    fs::create_symlink("/dev/full", traceFile("001"));
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(1, "no room"), TRACER_ERR_WRITE_FILE);
    EXPECT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
}

TEST_F(Tracer, CloseEndsNothingButTestsTheSession) {
    ASSERT_EQ(tracer_openFile(1), TRACER_SUCCESS);
    // tracer_close only validates the session; the file stays open for writes, and another open is
    // refused.
    EXPECT_EQ(tracer_close(2), TRACER_ERR_SESSION);
    EXPECT_EQ(tracer_close(1), TRACER_SUCCESS);
    EXPECT_EQ(tracer_write(1, "still open"), TRACER_SUCCESS);
    EXPECT_EQ(tracer_openFile(1), TRACER_ERR_FILE_STILL_OPEN);
    ASSERT_EQ(tracer_closeFile(1), TRACER_SUCCESS);
    EXPECT_EQ(readFile(traceFile("001")), "[0000.000]  still open\n");
}

TEST_F(Tracer, MonitorSwitchesTheTerminal) {
    ASSERT_EQ(init(options('0', '0')), TRACER_SUCCESS);
    // Start and stop of the monitor accept only session 1.
    EXPECT_EQ(tracer_startMonitor(2), TRACER_ERR_SESSION);
    ASSERT_EQ(tracer_startMonitor(1), TRACER_SUCCESS);
    ::testing::internal::CaptureStdout();
    tracer_write(1, "shown");
    ASSERT_EQ(tracer_stopMonitor(1), TRACER_SUCCESS);
    // Written after the stop, this line must not appear in the captured output.
    tracer_write(1, "hidden");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[0000.000]  shown\n");
    EXPECT_EQ(tracer_stopMonitor(3), TRACER_ERR_SESSION);
}

TEST_F(Tracer, RevisionQuery) {
    char driver[TRACER_REVISION_TEXT_SIZE] = "";
    char instrument[TRACER_REVISION_TEXT_SIZE] = "";
    // Any session number is accepted here; a null buffer for either text is refused.
    EXPECT_EQ(tracer_revisionQuery(99, driver, instrument), TRACER_SUCCESS);
    EXPECT_STREQ(driver, "1.5");
    EXPECT_STREQ(instrument, "InstrRev not supported");
    EXPECT_NE(tracer_revisionQuery(1, nullptr, instrument), TRACER_SUCCESS);
    EXPECT_NE(tracer_revisionQuery(1, driver, nullptr), TRACER_SUCCESS);
}

}  // namespace
