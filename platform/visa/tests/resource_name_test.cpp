/*
 * Runs resource names through parseResourceName and checks the result of each. For a name that
 * parses, it checks the device path from deviceOf and the name from canonicalName; for one that
 * fails, it checks the status and that the SerialResource path was not touched. The table shows
 * the accepted forms: ASRL with a port number from 1 to 255 or with an absolute device path, and
 * an optional ::INSTR suffix. Case is ignored in the keywords but kept in a path.
 */
#include "resource_name.hpp"
#include "visa.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using station::visa::canonicalName;
using station::visa::deviceOf;
using station::visa::parseResourceName;
using station::visa::SerialResource;

namespace {

struct NameCase {
    std::string name;
    ViStatus status;
    std::string device;     // for a name that parses
    std::string canonical;  // for a name that parses
};

}  // namespace

TEST(VisaResourceName, NamesAsVisaUsersWriteThem) {
    // A STATION_COMn variable overrides the device of port n, so the ones the table relies on are
    // cleared or set first: port 1 falls back to /dev/ttyS0 and port 3 goes to /dev/ttyUSB7.
    unsetenv("STATION_COM1");
    unsetenv("STATION_COM255");
    setenv("STATION_COM3", "/dev/ttyUSB7", 1);
    // A numbered port maps to /dev/ttyS with one less than the number, as ASRL255 to /dev/ttyS254
    // shows, and leading zeros are dropped from the canonical name. A number that is out of range
    // or overflows gives VI_ERROR_RSRC_NFOUND rather than a malformed-name error. The full string
    // length is checked, so an embedded NUL or a 5000-character path is refused.
    const NameCase cases[] = {
        {"ASRL1::INSTR", VI_SUCCESS, "/dev/ttyS0", "ASRL1::INSTR"},
        {"asrl1::instr", VI_SUCCESS, "/dev/ttyS0", "ASRL1::INSTR"},
        {"ASRL1", VI_SUCCESS, "/dev/ttyS0", "ASRL1::INSTR"},
        {"ASRL03::Instr", VI_SUCCESS, "/dev/ttyUSB7", "ASRL3::INSTR"},
        {"ASRL255::INSTR", VI_SUCCESS, "/dev/ttyS254", "ASRL255::INSTR"},
        {"ASRL/dev/ttyUSB0::INSTR", VI_SUCCESS, "/dev/ttyUSB0", "ASRL/dev/ttyUSB0::INSTR"},
        {"asrl/dev/ttyACM1", VI_SUCCESS, "/dev/ttyACM1", "ASRL/dev/ttyACM1::INSTR"},
        {"ASRL/dev/Serial:A::INSTR", VI_SUCCESS, "/dev/Serial:A", "ASRL/dev/Serial:A::INSTR"},  // case kept
        // numbers without a port
        {"ASRL0::INSTR", VI_ERROR_RSRC_NFOUND, "", ""},
        {"ASRL256::INSTR", VI_ERROR_RSRC_NFOUND, "", ""},
        {"ASRL99999999999999999999999::INSTR", VI_ERROR_RSRC_NFOUND, "", ""},
        // malformed
        {"", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1::", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1::INSTR::", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1::INSTRUMENT", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1::SOCKET", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1:INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL 1::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {" ASRL1::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1::INSTR ", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL-1::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL+1::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL1a::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRLdev/ttyS0::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL/dev/ttyS0::INSTR::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL/dev/ttyS0:::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL/dev/ttyS0:", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"COM1", VI_ERROR_INV_RSRC_NAME, "", ""},
        {"GPIB0::1::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
        {std::string("ASRL1\0::INSTR", 13), VI_ERROR_INV_RSRC_NAME, "", ""},
        {"ASRL/" + std::string(5000, 'x') + "::INSTR", VI_ERROR_INV_RSRC_NAME, "", ""},
    };
    for (const NameCase& c : cases) {
        SerialResource resource;
        // A preset path shows whether a failed parse wrote into the resource.
        resource.path = "untouched";
        EXPECT_EQ(parseResourceName(c.name, resource), c.status) << c.name;
        if (c.status == VI_SUCCESS) {
            EXPECT_EQ(deviceOf(resource), c.device) << c.name;
            EXPECT_EQ(canonicalName(resource), c.canonical) << c.name;
        } else {
            EXPECT_EQ(resource.path, "untouched") << c.name;
        }
    }
    // Cleared so that later tests in the same process see no override for port 3.
    unsetenv("STATION_COM3");
}
