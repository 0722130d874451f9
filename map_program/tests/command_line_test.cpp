/*
 * Tests of the program's command-line start. The fixture builds argv with the program name first,
 * parses it with Kelvane_ParseCommandLine and runs Kelvane_InitialiseFromCommandLine with its
 * output sent to a temporary file. That file is then read back, so each case compares the exit
 * result, the printed boxes, status and colour, and the map writes the simulated phone received.
 * Option errors are checked without running anything.
 */
#include "command_line.hpp"
#include "init_fixture.hpp"

#include <cstdio>

using namespace kelvane_test;

namespace {

class CommandLine : public InitTest {
protected:
    // Runs Kelvane with the arguments after the program name; returns its result and output.
    std::pair<int, std::string> kelvane(std::vector<std::string> args) {
        // The parser expects argv[0] to be the program name, so the cases give only the options.
        args.insert(args.begin(), "Kelvane");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        KelvaneCommandLine options;
        std::string error;
        // A refused parse fails the test but does not stop it, so the initialisation still runs
        // with whatever the options object holds.
        EXPECT_TRUE(Kelvane_ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
        std::FILE* out = std::tmpfile();
        const int result = Kelvane_InitialiseFromCommandLine(options, out);
        // The output was written through the same handle, which must be rewound before it can be
        // read back from the start.
        std::rewind(out);
        std::string text;
        for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) text += static_cast<char>(c);
        std::fclose(out);
        return {result, text};
    }
};

}  // namespace

TEST_F(CommandLine, InitialisesOnePhoneAndPrintsTheBoxesStatusAndColour) {
    const std::string stdMap = stdMapFile().string(), deltaMap = deltaMapFile().string();
    struct Case {
        const char* what;
        int edition;
        std::vector<std::string> args;
        int result;
        std::string output;
        size_t writes;
    };
    const std::string ok = "Box \"Message\": Mobile init OK !!\nStatus: Done\nColour: green (0x00FF00)\n";
    const std::string failed = "Status: Fail\nColour: red (0xFF0000)\n";
    // "cancelled" answers the warning panel with cancel, so the last box is the map reader's note.
    // In Service there is no warning panel, so --cancel has no effect and the run writes once.
    const Case cases[] = {
        {"both maps", kAll, {"--headless", "--std", stdMap, "--delta", deltaMap, "--initialise"}, 0, ok, 2},
        {"customer data", kAll, {"--std", stdMap, "--delete-customer-data", "--initialise"}, 0, ok, 1},
        {"cancelled", kAll, {"--std", stdMap, "--initialise", "--cancel"}, 1,
         "Box \"Error\": " + readText(stdMapFile()) + "\n" + failed, 0},
        {"no warning in Service", kService, {"--std", stdMap, "--initialise", "--cancel"}, 0, ok, 1},
        {"no map", kAll, {"--initialise"}, 1,
         "Box \"Error\": No file selected for Standard and Delta Mapping!!!\n" + failed, 0},
    };
    for (const Case& c : cases) {
        startOver(c.edition);
        const auto [result, output] = kelvane(c.args);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(output, c.output) << c.what;
        EXPECT_EQ(outsideCalls().writes.size(), c.writes) << c.what;
        expectAllClosed(c.what);
    }
    // DEL is 0 in the settings here, yet all six instances are still invalidated: the option asks
    // for the deletion by itself.
    startOver(kAll, /*deleteCustomerData=*/0);
    kelvane({"--std", stdMap, "--delete-customer-data", "--initialise"});
    EXPECT_EQ(KestrunSim_CallCount("WInvalidateUserDataInstance"), 6u);
}

TEST_F(CommandLine, AStartThatCannotInitialiseSaysWhyAndFails) {
    struct Case {
        const char* what;
        std::vector<Setting> settings;
        std::string output;
    };
    // A ComPort of 0 is reported on the status line, naming the setting, without any box. A
    // missing Baudrate shows the start's box and then says that the window was never shown.
    const Case cases[] = {
        {"no port yet", with(fullSettings(), "ComPort", "0"),
         "Status: no COM port chosen yet ([Mobile] ComPort = 0 in ./default.ini): choose it with the window's "
         "serial setup first\n"},
        {"no Baudrate", without(fullSettings(), "Baudrate"),
         "Box \"Error\": Can't read Baudrate in INI-File\nStatus: the program ended before its window was shown\n"},
    };
    for (const Case& c : cases) {
        startOver(kAll);
        writeBoth(c.settings);
        const auto [result, output] = kelvane({"--std", stdMapFile().string(), "--initialise"});
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(output, c.output) << c.what;
    }
}

TEST(CommandLineOptions, WrongOptionsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<const char*> argv;
        const char* error;
    };
    const Case cases[] = {
        {{"Kelvane", "--std"}, "--std needs a file name"},
        {{"Kelvane", "--std", "a_1_.map"}, "--std, --delta, --delete-customer-data and --cancel go with --initialise"},
        {{"Kelvane", "--initialise", "--fast"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        KelvaneCommandLine options;
        std::string error;
        EXPECT_FALSE(Kelvane_ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data(), options, error));
        EXPECT_EQ(error, c.error);
    }
    KelvaneCommandLine options;
    std::string error;
    const char* argv[] = {"Kelvane", "--initialise"};
    ASSERT_TRUE(Kelvane_ParseCommandLine(2, argv, options, error));
    // --initialise without --headless still sets headless.
    EXPECT_TRUE(options.headless);
}
