/*
 * Tests the frame on its own and through the exported calls of store.cpp: the layout of a refusal
 * text, that a frame built in a test keeps its own switches, that any nonzero switch value counts
 * as on and only 'L' counts as put, how AllGet_LastErrorMsg cuts and terminates its copy, and the
 * revision query.
 */
#include "store_frame.hpp"
#include "storvik.h"

#include "store_test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace storvik_test {
namespace {

using station::store::CallSite;
using station::store::Prefix;
using station::store::StoreFrame;

// Two blanks follow the module name by default and one with Prefix::oneBlank; refuseWithTail adds
// no "()"; a refused putFront leaves the flag 0, and a successful copyRevision keeps the previous
// last error.
TEST(StoreFrame, RefusalTextsCarryTheModuleNameAndTheLine) {
    StoreFrame frame{"Perlund", "1.00"};
    EXPECT_EQ(frame.refuse(CallSite{"SimPut_Mcc", 12}, "Index too large"), STORE_ERROR);
    EXPECT_STREQ(frame.lastError(), "[Perlund,  Line:12]:SimPut_Mcc(), Index too large");
    frame.refuse(CallSite{"AllPut_DutFinished", 7}, "iMobile out of Range", Prefix::oneBlank);
    EXPECT_STREQ(frame.lastError(), "[Perlund, Line:7]:AllPut_DutFinished(), iMobile out of Range");
    frame.refuseWithTail(CallSite{"Op", 3}, ": tail!");
    EXPECT_STREQ(frame.lastError(), "[Perlund,  Line:3]:Op: tail!");

    station::store::Value<std::array<uint8_t, 4>> block{"pucEncBlock1"};
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(frame.putFront(CallSite{"SimPut_EncBlock1", 9}, block, bytes, 5, "Arraysize to big"), STORE_ERROR);
    EXPECT_STREQ(frame.lastError(), "[Perlund,  Line:9]:SimPut_EncBlock1(), Arraysize to big");
    EXPECT_EQ(block.flag, 0);

    char revision[8] = "xxxxxxx";
    EXPECT_EQ(frame.copyRevision(CallSite{"Sim_revisionQuery", 4}, revision), 0);
    EXPECT_STREQ(revision, "1.00");
    EXPECT_STREQ(frame.lastError(), "[Perlund,  Line:9]:SimPut_EncBlock1(), Arraysize to big");
    EXPECT_EQ(frame.copyRevision(CallSite{"Sim_revisionQuery", 5}, nullptr), STORE_ERROR);
    EXPECT_STREQ(frame.lastError(), "[Perlund,  Line:5]:Sim_revisionQuery(), Null pointer");
}

TEST(StoreFrame, EachFrameHasItsOwnSwitchesAndLastError) {
    station::ui::PopupRecorder popups;
    StoreFrame frame{"Perlund", "1.00"};
    frame.refuse(CallSite{"SimGet_Field", 1}, "Index < zero");
    EXPECT_NE(lastError(), "[Perlund,  Line:#]:SimGet_Field(), Index < zero");

    // The local frame's check still shows its box after Storvik_MsgVarCheck(0), and stays silent
    // after Storvik_MsgVarCheck(1) once its own switch is off, so the library switches reach only
    // the library frame.
    Storvik_MsgVarCheck(0);
    uint8_t flag = 0;
    frame.checkValue(flag, "iSimLockVer");
    Storvik_MsgVarCheck(1);
    frame.setVarCheck(0);
    frame.checkValue(flag, "iSimLockVer");
    EXPECT_EQ(popups.shown(), (std::vector<RecordedPopup>{varInitError("iSimLockVer is not valid !!")}));
}

TEST(StoreFrame, SwitchIsOnForAnyNonzeroValue) {
    station::ui::PopupRecorder popups;
    StoreFrame frame{"Storvik", "1.33"};
    uint8_t flag = 0;
    // Each round sets all four switches alike and makes one call per switch, so a nonzero value
    // gives four message boxes; 2 and -1 count as on just as 1 does.
    for (char on : {char(0), char(1), char(2), char(-1)}) {
        frame.setVarInit(on);
        frame.setArrayInit(on);
        frame.setVarCheck(on);
        frame.setArrayCheck(on);
        popups.clear();
        frame.markPut(flag, "v");
        frame.markElementPut(flag, "a", 3);
        flag = 0;
        frame.checkValue(flag, "v");
        frame.checkElement(flag, "a", 4);
        EXPECT_EQ(popups.shown().size(), on != 0 ? 4u : 0u) << int(on);
    }
    // Only 'L' counts as put.
    popups.clear();
    for (uint8_t f : {uint8_t(1), uint8_t('l'), uint8_t(0xFF)}) frame.checkValue(f, "v");
    frame.checkValue(uint8_t('L'), "v");
    EXPECT_EQ(popups.shown().size(), 3u);
}

class LastErrorCopy : public StoreTest {};

TEST_F(LastErrorCopy, IsEmptyAtLoad) {
    expectInFreshStore([] {
        std::string buffer(8, '#');
        AllGet_LastErrorMsg(buffer.data(), 8);
        EXPECT_EQ(buffer[0], '\0');
    });
}

TEST_F(LastErrorCopy, CopiesAtMostSizeLessOneCharactersAndAlwaysTerminates) {
    EXPECT_EQ(AllPutA_StdMapBlockData(-5, nullptr, 0), STORE_ERROR);
    char full[STORE_LAST_ERROR_SIZE];
    AllGet_LastErrorMsg(full, sizeof full);
    const std::string text = full;
    ASSERT_GT(text.size(), 20u);

    struct Case {
        int32_t size;
        std::string expected;
    };
    // Size 1 gives an empty text, size 10 the first nine characters, a size equal to the length
    // all but the last character, and length + 1 or more the whole text.
    const Case cases[] = {{1, ""}, {10, text.substr(0, 9)}, {int32_t(text.size()), text.substr(0, text.size() - 1)},
                          {int32_t(text.size()) + 1, text}, {1000, text}};
    for (const Case& c : cases) {
        std::string buffer(1200, '#');
        AllGet_LastErrorMsg(buffer.data(), c.size);
        EXPECT_EQ(std::string(buffer.c_str()), c.expected) << c.size;
        // Every byte after the terminator must still be '#', so the copy writes nothing past the
        // NUL.
        EXPECT_EQ(buffer.find_first_not_of('#', std::strlen(buffer.c_str()) + 1), std::string::npos) << c.size;
    }
    // A later success leaves the text.
    uint8_t byte = 1;
    EXPECT_EQ(AllPutA_StdMapBlockData(210, &byte, 1), 0);
    std::string again(STORE_LAST_ERROR_SIZE, '#');
    AllGet_LastErrorMsg(again.data(), STORE_LAST_ERROR_SIZE);
    EXPECT_EQ(std::string(again.c_str()), text);
}

TEST_F(LastErrorCopy, SizeBelowOneOrNullBufferWritesNothing) {
    EXPECT_EQ(AllPutA_StdMapBlockData(-5, nullptr, 0), STORE_ERROR);
    // Zero and negative sizes down to INT32_MIN write nothing, and a null buffer with a positive
    // size is accepted as well.
    for (int32_t size : {0, -1, INT32_MIN}) {
        char buffer[4] = {'#', '#', '#', '#'};
        AllGet_LastErrorMsg(buffer, size);
        EXPECT_EQ(std::string(buffer, 4), "####") << size;
    }
    AllGet_LastErrorMsg(nullptr, 512);
}

TEST(Revision, IsOnePointThirtyThreeAndANullBufferIsRefusedWithItsText) {
    char revision[16];
    std::memset(revision, '#', sizeof revision);
    EXPECT_EQ(All_revisionQuery(revision), 0);
    EXPECT_STREQ(revision, "1.33");
    EXPECT_EQ(All_revisionQuery(nullptr), STORE_ERROR);
    EXPECT_EQ(lastError(), refusal("All_revisionQuery(), Null pointer"));
}

}  // namespace
}  // namespace storvik_test
