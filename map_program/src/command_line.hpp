#ifndef KELVANE_COMMAND_LINE_HPP
#define KELVANE_COMMAND_LINE_HPP

// The command line:
//   Kelvane [--headless]
//   Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise [--cancel]
//   Kelvane --help
// One initialisation from the command line, without windows:
// The program starts as usual from default.ini, takes the map files as if chosen in the file
// dialogs, sets the customer-data switch, presses the initialise command and answers the
// warning panel with continue (or cancel). Every box, the status text and the final colour are
// printed on standard output.

#include <cstdio>
#include <string>

struct KelvaneCommandLine {
    bool help = false;
    bool headless = false;
    bool initialise = false;
    std::string stdMap, deltaMap;
    bool deleteCustomerData = false;
    bool cancel = false;
};

// Reads the arguments. False, with the reason in error, for an unknown or incomplete option
// or initialisation options without --initialise.
bool Kelvane_ParseCommandLine(int argc, const char* const* argv, KelvaneCommandLine& options, std::string& error);

// Runs the initialisation of the options (callbacks must be registered). Returns 0 when the
// window ended green, 1 otherwise.
int Kelvane_InitialiseFromCommandLine(const KelvaneCommandLine& options, std::FILE* out);

// The program's usage, as --help prints it.
void Kelvane_PrintUsage(std::FILE* out);

// The program without windows and without --initialise (callbacks must be registered): starts
// as usual, and since nobody can press a button its event loop ends at once; says so on out.
// Returns what the start-up returned.
int Kelvane_RunWithoutWindows(std::FILE* out);

#endif
