/*
 * Checks, case by case, which of the four message switches makes which family of store accessors
 * show a box. Each case sets the switches and makes one table Put, one single-value Put and one
 * block Put. It then makes one table Get and two single-value Gets, and compares the recorded
 * boxes with the list that the case's flags predict, in call order.
 */
#include "perlund.h"

#include "perlund_test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace perlund_test {
namespace {

// Which switch each family of accessors reads: table Puts and Gets the two array switches,
// single values and blocks the two variable switches.
TEST(Switches, EachFamilyReadsItsOwnTwoSwitches) {
    expectInFreshStore([] {
        // The one-switch cases fix the mapping. putBoxes follows the first switch, varGetBoxes the
        // second, tablePutBoxes the third and tableGetBoxes the fourth.
        struct Case {
            Switches on;
            bool putBoxes, tableGetBoxes, varGetBoxes, tablePutBoxes;
        };
        // The last case uses -1, 2 and 0x80 to show that any nonzero value turns a switch on, not
        // only 1.
        const Case cases[] = {
            {kAsLoaded, false, true, true, false},
            {{0, 0, 0, 0}, false, false, false, false},
            {{1, 0, 0, 0}, true, false, false, false},
            {{0, 1, 0, 0}, false, false, true, false},
            {{0, 0, 1, 0}, false, false, false, true},
            {{0, 0, 0, 1}, false, true, false, false},
            {{char(-1), 2, char(0x80), 1}, true, true, true, true},
        };
        // Every case puts values of its own and reads values that no case puts.
        int32_t index = 0;
        // These lists are indexed by case number, so each needs one entry per case (seven). Each
        // case therefore puts a value and a block of its own.
        const std::vector<void (*)(int32_t)> singlePuts = {SimPut_ActivateNw, SimPut_ActivateSp, SimPut_Time,
                                                           SimPut_Date, SimPut_CheckSum, SimPut_NSSIndex,
                                                           SimPut_ResetSimlock};
        const std::vector<int32_t (*)(const uint8_t*, int32_t)> blockPuts = {
            SimPut_ImeiEncBlock1, SimPut_ImeiEncBlock2, SimPut_EncBlock1,   SimPut_EncBlock2,
            SimPut_EncBlock3,     SimPut_AccessBlock1,  SimPut_AccessBlock2};
        const std::vector<std::string> singleNames = {"iActivateNw", "iActivateSp",    "iSimLockTime", "iSimLockDate",
                                                      "iSimLockCheckSum", "iNSSIndex", "iResetSimlock"};
        const std::vector<std::string> blockNames = {"pucImeiEncBlock1", "pucImeiEncBlock2", "pucEncBlock1",
                                                     "pucEncBlock2",     "pucEncBlock3",     "pucAccessBlock1",
                                                     "pucAccessBlock2"};
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(k);
            station::ui::PopupRecorder popups;
            setSwitches(c.on);
            const uint8_t byte = 1;
            // Case k writes table entry k, so no two cases share an entry.
            index = int32_t(k);

            ASSERT_EQ(SimPut_Mcc(index, 1), 0);
            singlePuts[k](1);
            ASSERT_EQ(blockPuts[k](&byte, 1), 0);
            int32_t out[3];
            // No case puts entry 24, so this Get reports three unset fields, one box per receiver.
            ASSERT_EQ(SimGet_Field2(24, &out[0], &out[1], &out[2]), 0);
            EXPECT_EQ(SimGet_Ver(), 0);
            uint8_t buffer[1];
            ASSERT_EQ(SimGet_AccessBlock3(buffer, 1), 0);

            // Built in the same order as the calls above, because popups.shown() is compared as an
            // ordered list.
            std::vector<RecordedPopup> expected;
            const std::string at = "[" + std::to_string(index) + "]";
            if (c.tablePutBoxes) expected.push_back(varInit("iMcc" + at + " is defined !!"));
            if (c.putBoxes) expected.push_back(varInit(singleNames[k] + " is defined !!"));
            if (c.putBoxes) expected.push_back(varInit(blockNames[k] + " is defined !!"));
            if (c.tableGetBoxes)
                for (const char* n : {"iServProv2", "iCorporate2", "iNwSubset2"})
                    expected.push_back(arrayInitError(std::string(n) + "[24] is not valid !!"));
            if (c.varGetBoxes) expected.push_back(varInitError("iSimLockVer is not valid !!"));
            if (c.varGetBoxes) expected.push_back(varInitError("pucAccessBlock3 is not valid !!"));
            EXPECT_EQ(popups.shown(), expected);
        }
    });
}

}  // namespace
}  // namespace perlund_test
