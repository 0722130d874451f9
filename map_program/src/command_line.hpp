#ifndef KELVANE_COMMAND_LINE_HPP
#define KELVANE_COMMAND_LINE_HPP

// One initialisation from the command line, without windows:
//   Kelvane --headless --std FILE [--delta FILE] [--delete-customer-data] --initialise [--cancel]
// The program starts as usual from default.ini, takes the map files as if chosen in the file
// dialogs, sets the customer-data switch, presses the initialise command and answers the
// warning panel with continue (or cancel). Every box, the status text and the final colour are
// printed on standard output.

#include <cstdio>
#include <string>

struct KelvaneCommandLine {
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

#endif
