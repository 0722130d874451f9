// Storage operations: dumps of the storage form, results against the simulated phone's block
// areas, partial access, space figures and storage errors (what every operation shares is in
// contract/rows_storage.cpp).

#include "driver_fixture.hpp"
#include "halvar_storage.h"
#include "kestrun_model.hpp"
#include "kestrun_storage_control.h"
#include "trace_line_forms.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace halvar::test {
namespace {

// The source line passed to every driver call in this file.
constexpr int32_t kLine = 5;

// Call lines in this file carry kLine as their source line.
std::string callLine(const std::string& text) { return callLineAt(text, kLine); }

// A fixture that adds a helper for placing blocks straight into the simulated phone.
class Storage : public DriverFixture {
protected:
    // Puts a block into the Zinlet area directly, without the driver. Taking the data by value
    // lets callers pass a braced list such as {}. A failed ASSERT in this void helper ends only
    // the helper, so the calling test goes on.
    static void putZinlet(uint16_t id, std::vector<uint8_t> data, uint8_t version = 1) {
        ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZINLET, id, version, data.data(),
                                      static_cast<uint16_t>(data.size())), 0);
    }
};

// What is written reads back: EEPROM bytes, a word and its upper byte by address, and the
// highest block id.
TEST_F(Storage, WrittenValuesReadBack) {
    const int32_t s = openLinkedSession(1);
    const std::array<uint8_t, 3> bytes{0xAA, 0xBB, 0xCC};
    std::array<uint8_t, 3> readBytes{};
    uint16_t word = 0, maxId = 0;
    uint8_t byte = 0;
    Lines lines;
    // Writes three bytes to the EEPROM; the read below uses the same three arguments and must
    // return them.
    ASSERT_EQ(_Mob_WWriteEEPROM(s, 1, 2, 3, bytes.data(), kFile, kLine), 0);
    ASSERT_EQ(_Mob_WReadEEPROM(s, 1, 2, 3, readBytes.data(), kFile, kLine), 0);
    EXPECT_EQ(readBytes, bytes);

    // 0x80000000 has the top bit set, which the trace prints as a signed number.
    ASSERT_EQ(_Mob_WPokeWord(s, 0x80000000u, 0xBEEF, kFile, kLine), 0);
    EXPECT_EQ(run([&] { return _Mob_WPeekWord(s, 0x80000000u, &word, kFile, kLine); }, lines), 0);
    // The address prints as -2147483648, its signed form.
    EXPECT_EQ(lines.at(1), successLine("Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, *pwWord=0xbeef ) = 0"));
    // The byte at the next address is the word's upper byte, 0xbe of 0xBEEF.
    EXPECT_EQ(run([&] { return _Mob_WPeekByte(s, 0x80000001u, &byte, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines.at(1), successLine("Mob_WPeekByte( Handle=1(COM1), dwAddress=-2147483647, *pbByte=0xbe ) = 0"));

    // Writes block 20 with 3 bytes and version 7.
    ASSERT_EQ(_Mob_WWriteZinletBlock(s, 20, 3, 7, bytes.data(), kFile, kLine), 0);
    EXPECT_EQ(run([&] { return _Mob_WGiveZinletMaxBlockId(s, &maxId, kFile, kLine); }, lines), 0);
    // 20 is the highest block id written.
    EXPECT_EQ(lines.at(1), successLine("Mob_WGiveZinletMaxBlockId( *punMaxId=20 ) = 0"));
}

TEST_F(Storage, ClosedLinkFailsWithoutOutsideCallAndStillDumpsTheInput) {
    // Level 4 on a closed link: the input is still dumped, and a VUD-Error line follows.
    const int32_t s = openSession(4);
    // The bytes 1 to 25, so the dump splits into lines of 10, 10 and 5.
    const std::vector<uint8_t> data = counting<uint8_t>(25, 1);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteZamberBlock(s, 9, 25, '1', data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    // With no outside call made, no storage error was set, so the VUD-Error line reads "No error
    // (0)".
    EXPECT_EQ(lines,
              (Lines{callLine("Mob_WWriteZamberBlock( Handle=-1(COM1), unBlockId=9, unBlockSize=25, ucVersion=1, "
                              "&pucWas ) Sess=1"),
                     infoLine("pucWas={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                     infoLine("         0x0b 0x0c 0x0d 0x0e 0x0f 0x10 0x11 0x12 0x13 0x14 "),
                     infoLine("         0x15 0x16 0x17 0x18 0x19 }"),
                     failureLine("Mob_WWriteZamberBlock() = 0xbffc19f7"), "(3A)E   VUD-Error: No error (0)"}));
    EXPECT_EQ(KestrunSim_CallCount("WWriteZamberBlock"), 0u);
}

TEST_F(Storage, BadSessionIsUntracedAndTouchesNothing) {
    // Level 9, the most verbose, so any trace would show.
    openLinkedSession(9);
    uint16_t maxId = 77;
    // -1 and 51 are outside 1 to 50; 7 is valid but has no record.
    for (const int32_t session : {-1, 51, 7}) {
        Lines lines;
        EXPECT_NE(run([&] { return _Mob_WGiveZinletMaxBlockId(session, &maxId, kFile, kLine); }, lines), 0);
        // Bad sessions are rejected before any trace line is written.
        EXPECT_TRUE(lines.empty());
    }
    // The output variable was never written.
    EXPECT_EQ(maxId, 77);
    EXPECT_EQ(KestrunSim_CallCount("WGiveZinletMaxBlockId"), 0u);
}

TEST_F(Storage, PreconditionsAreRefusedBeforeTheLookupUntraced) {
    openLinkedSession(9);
    uint32_t now = 0, afterGc = 0;
    uint16_t size = 4;
    uint8_t data[4] = {};
    // These calls fail on their arguments, with session 0 or a null pointer, before the session is
    // looked up.
    const std::function<int32_t()> refused[] = {
        [&] { return _Mob_WGiveSpaceInfo4Zinlet(0, &now, &afterGc, kFile, kLine); },
        [&] { return _Mob_WEraseCompleteZinlet(0, kFile, kLine); },
        [&] { return _Mob_WDeleteVoiceMemoOnRestart(0, kFile, kLine); },
        [&] { return _Mob_WEesInit(0, kFile, kLine); },
        [&] { return _Mob_WEesReadBlock(1, 3, nullptr, data, kFile, kLine); },
        [&] { return _Mob_WEesReadBlock(1, 3, &size, nullptr, kFile, kLine); },
        [&] { return _Mob_WEesWriteBlock(1, 3, 4, nullptr, kFile, kLine); },
        [&] { return _Mob_WEesGiveMaxLogBlock(nullptr, kFile, kLine); },
        [&] { return _Mob_WEesGiveMaxSpaceValues(&size, nullptr, kFile, kLine); },
    };
    // Each is refused with MOB_ERR_LIBRARY and writes no trace.
    for (const auto& operation : refused) {
        Lines lines;
        EXPECT_EQ(run(operation, lines), MOB_ERR_LIBRARY);
        EXPECT_TRUE(lines.empty());
    }
    // None of the refused calls reached the phone.
    EXPECT_EQ(KestrunSim_CallCount("WEraseCompleteZinlet") + KestrunSim_CallCount("WEesReadBlock") +
                  KestrunSim_CallCount("WEesGiveMaxLogBlock"),
              0u);
    // The partial accesses leave session 0 to the lookup.
    Lines lines;
    // Session 0 here does reach the lookup and gets MOB_ERR_SESSION_INVALID rather than
    // MOB_ERR_LIBRARY.
    EXPECT_EQ(run([&] { return _Mob_WReadZinlet(0, 1, 0, 4, data, kFile, kLine); }, lines),
              MOB_ERR_SESSION_INVALID);
}

TEST_F(Storage, ReadDumpsTheBlockAfterTheAnswerAndNeverWritesPastTheRoomGiven) {
    const int32_t s = openLinkedSession(3);
    // Block 40: twelve bytes 1 to 12 with version 2.
    putZinlet(40, counting<uint8_t>(12, 1), 2);
    std::array<uint8_t, 16> buffer{};
    // 0xEE marks bytes the driver has not written.
    buffer.fill(0xEE);
    uint16_t size = 8;  // room for 8 bytes only
    uint8_t version = 0;
    Lines lines;
    // The 12-byte block does not fit in 8 bytes of room, so the read fails.
    EXPECT_EQ(run([&] { return _Mob_WReadZinletBlock(s, 40, &size, &version, buffer.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    // Nothing was copied, not even the first 8 bytes.
    EXPECT_EQ(buffer[0], 0xEE);
    // A read that does not fit leaves storage error 5.
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 5);
    // On failure the dump shows the 8 bytes of room as they stand, still 0xEE.
    EXPECT_EQ(lines.back(), infoLine("pucWas={ 0xee 0xee 0xee 0xee 0xee 0xee 0xee 0xee }"));

    // Room for 16, enough for the 12-byte block.
    size = 16;
    EXPECT_EQ(run([&] { return _Mob_WReadZinletBlock(s, 40, &size, &version, buffer.data(), kFile, kLine); }, lines),
              0);
    // On success the size variable becomes 12 and the dump of the block follows the result line.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZinletBlock( Handle=1(COM1), unBlockId=40, &punBlockSize, "
                                     "&pucVersion, &pucWas ) Sess=1"),
                            successLine("Mob_WReadZinletBlock( unBlockId=40, *punBlockSize=12, *pucVersion=2, "
                                   "*pucWas=1...) = 0"),
                            infoLine("pucWas={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                            infoLine("         0x0b 0x0c }")}));
    // The byte after the block's 12 stays untouched, so the driver copied only the block's length.
    EXPECT_EQ(buffer[12], 0xEE);
}

TEST_F(Storage, PartialAccessSucceedsOnlyWhenTheCountMatches) {
    const int32_t s = openLinkedSession(3);
    // Four bytes with distinct first bytes, so the start of what is read back can be checked.
    const std::array<uint8_t, 4> sign{0x11, 0x22, 0xFF, 0xFF};
    Lines lines;
    // Writes 4 bytes at offset 14 of block 5005.
    EXPECT_EQ(run([&] { return _Mob_WWriteZamber(s, 5005, 14, 4, sign.data(), kFile, kLine); }, lines), 0);
    // The input dump comes before the result line, and the result reports the bytes written.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteZamber( Handle=1(COM1), unBlockId=5005, unBlockOffset=14, "
                                     "unAnzahlBytes=4, &pucWAS ) Sess=1"),
                            infoLine("pucWas={ 0x11 0x22 0xff 0xff }"), successLine("Mob_WWriteZamber() = 0 (unBytes=4)")}));

    // Forces the phone to report 3 bytes for a 4-byte write; a short count is a failure.
    KestrunSim_ForceResult("WWriteZinlet", 1, 3);
    EXPECT_EQ(run([&] { return _Mob_WWriteZinlet(s, 1, 0, 4, sign.data(), kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    // The failure line shows the count the phone reported, 3.
    EXPECT_EQ(lines.back(), failureLine("Mob_WWriteZinlet() = -1073997321 (unBytes=3)"));

    KestrunSim_ForceResult("WReadZamber", 1, 5);  // more than asked is a failure too
    std::array<uint8_t, 4> data{};
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 14, 4, data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);

    // The bytes written read back; a read past the block's end gives the bytes up to it.
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 14, 2, data.data(), kFile, kLine); }, lines), 0);
    // Two bytes read from offset 14 return the first byte written, 0x11.
    EXPECT_EQ(lines[1], successLine("Mob_WReadZamber( *pucData=0x11 ...) = 0 (unBytes=2)"));
    // A read at offset 30 asks for 4 bytes but gets only 2, so it fails.
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 30, 4, data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines[1], failureLine("Mob_WReadZamber( *pucData=0xff ...) = -1073997321 (unBytes=2)"));
    // The short read leaves storage error 5.
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 5);

    // Count 0: success when the phone reports 0 bytes, and no byte of the buffer is read.
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 0, 0, data.data(), kFile, kLine); }, lines), 0);
    // A zero count dumps as empty braces and shows 0 in place of a first byte.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZamber( Handle=1(COM1), unBlockId=5005, unBlockOffset=0, "
                                     "unAnzahlBytes=0, &pucData ) Sess=1"),
                            successLine("Mob_WReadZamber( *pucData=0 ...) = 0 (unBytes=0)"), infoLine("pucData={ }")}));
}

TEST_F(Storage, PartialReadOnClosedLinkDumpsItsBufferAndShowsNoBytesDone) {
    // A closed link, so the read fails without any outside call.
    const int32_t s = openSession(3);
    const std::array<uint8_t, 2> data{0x42, 0x43};
    // The buffer starts as 0x42 0x43; the failed read leaves it, and both the result and the dump
    // show it.
    std::array<uint8_t, 2> buffer = data;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadZinlet(s, 1, 0, 2, buffer.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    // The failure reports 0 bytes done, and the dump follows the result line.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZinlet( Handle=-1(COM1), unBlockId=1, unBlockOffset=0, "
                                     "unAnzahlBytes=2, &pucData ) Sess=1"),
                            failureLine("Mob_WReadZinlet( *pucData=0x42 ...) = -1073997321 (unBytes=0)"),
                            infoLine("pucData={ 0x42 0x43 }")}));
}

TEST_F(Storage, SpaceFiguresFollowWritesDeletesAndGarbageCollection) {
    const int32_t s = openLinkedSession(0);
    // A 1000-byte Zamber area keeps the numbers easy to check.
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZAMBER, 1000);
    // Erasing first means the figures start from the full capacity.
    ASSERT_EQ(_Mob_WEraseCompleteZamber(s, kFile, kLine), 0);
    const std::vector<uint8_t> data = counting<uint8_t>(100, 1);
    // Returns the space free now, the space free after garbage collection, and the block count.
    auto space = [&] {
        uint32_t now = 0, afterGc = 0, blocks = 0;
        EXPECT_EQ(_Mob_WGiveSpaceInfoZamber(s, &now, &afterGc, &blocks, kFile, kLine), 0);
        return std::array<uint32_t, 3>{now, afterGc, blocks};
    };
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{1000, 1000, 0}));
    ASSERT_EQ(_Mob_WWriteZamberBlock(s, 1, 100, 1, data.data(), kFile, kLine), 0);
    ASSERT_EQ(_Mob_WWriteZamberBlock(s, 2, 100, 1, data.data(), kFile, kLine), 0);
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{720, 720, 2}));  // 100 + 40 each
    ASSERT_EQ(_Mob_WWriteZamberBlock(s, 1, 50, 2, data.data(), kFile, kLine), 0);  // replaces block 1
    ASSERT_EQ(_Mob_WWriteZamber(s, 2, 10, 4, data.data(), kFile, kLine), 0);       // a patch of 4 + 40
    // Now: 720 - (50 + 40) - (4 + 40) = 586. After collection, only replacement block 1 and block
    // 2 remain: 1000 - 90 - 140 = 770.
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{586, 770, 2}));
    ASSERT_EQ(_Mob_WDeleteZamberDataBlock(s, 2, kFile, kLine), 0);
    // Deleting block 2 frees nothing yet; after collection only block 1's 90 remain used, so 1000
    // - 90 = 910.
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{586, 910, 1}));
    ASSERT_EQ(_Mob_WForceGarbageCollectionZamber(s, kFile, kLine), 0);
    // Collection makes the 910 free now as well.
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{910, 910, 1}));
}

TEST_F(Storage, FailuresLeaveTheStorageErrorNumberAndItsText) {
    const int32_t s = openLinkedSession(0);
    // Block 3 is 8 bytes, which the out-of-range cases below are measured against.
    putZinlet(3, counting<uint8_t>(8, 1));
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 100);
    // 61 bytes do not fit in the 100-byte area beside block 3.
    const std::vector<uint8_t> big = counting<uint8_t>(61, 1);
    uint8_t data[16] = {};
    struct Case {
        const char* what;
        std::function<int32_t()> operation;
        int32_t number;
        const char* message;
    };
    // Reading 4 bytes at offset 6 needs bytes up to 10 of 8; writing 1 byte at offset 8 needs a
    // ninth byte. Both give error 5.
    const Case cases[] = {
        {"delete unused id", [&] { return _Mob_WDeleteZinletDataBlock(s, 4, kFile, kLine); }, 2,
         "WDeleteZinletDataBlock: EE: block id not used"},
        {"read past the block", [&] { return _Mob_WReadZinlet(s, 3, 6, 4, data, kFile, kLine); }, 5,
         "WReadZinlet: EE: block too small for write"},
        {"write past the block", [&] { return _Mob_WWriteZinlet(s, 3, 8, 1, data, kFile, kLine); }, 5,
         "WWriteZinlet: EE: block too small for write"},
        {"empty block over a used id", [&] { return _Mob_WGenerateEmptyZinletBlock(s, 3, 4, 1, kFile, kLine); },
         6, "WGenerateEmptyZinletBlock: EE: block in use"},
        {"no space", [&] { return _Mob_WWriteZinletBlock(s, 9, 61, 1, big.data(), kFile, kLine); }, 7,
         "WWriteZinletBlock: EE: write not possible"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.operation(), MOB_ERR_LIBRARY) << c.what;
        // Each failure leaves its own storage error number.
        EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), c.number) << c.what;
        char message[MOB_MESSAGE_SIZE] = "";
        // The library error's message starts with the phone function's name and a colon.
        EXPECT_EQ(_Mob_errorMessage(s, MOB_ERR_LIBRARY, message), 0);
        EXPECT_STREQ(message, c.message) << c.what;
        // The number's text is the message after its first space. For example,
        // "WDeleteZinletDataBlock: EE: block id not used" gives "EE: block id not used".
        EXPECT_STREQ(_Mob_GiveEeErrorStringToErrorNum(c.number, kFile, kLine),
                     std::strchr(c.message, ' ') + 1);
    }
    // A planned failure carries any number, 11 and 12 among them, unchanged.
    KestrunSim_FailCall("WInvalidateUserDataInstance", 1, KESTRUN_ERR_STORAGE, nullptr, nullptr, 12);
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, enVoiceMemo, kFile, kLine), MOB_ERR_LIBRARY);
    // The planned number 12 is handed on unchanged.
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 12);
}

TEST_F(Storage, UserDataInvalidationReportsWhyItFailed) {
    const int32_t s = openLinkedSession(0);
    // Instance 6 is refused with storage error 12.
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, 6, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 12);
    auto* phone = static_cast<kestrun::Phone*>(KestrunSim_Model());
    // Switches off the model's user data support directly.
    phone->storage.userDataSupported = false;
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, enVoiceMemo, kFile, kLine), MOB_ERR_LIBRARY);
    // Without that support, the error becomes 11.
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 11);
}

TEST_F(Storage, StorageErrorQueriesAreUntracedAndNeedNoSession) {
    Lines lines;
    // Answers 0 before any session exists, and writes no trace.
    EXPECT_EQ(run([&] { return _Mob_GiveLastEeError(kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    openLinkedSession(9);
    KestrunSim_FailCall("GiveLastEeError", 1, 0, nullptr, nullptr, -1);  // counted, answers 0
    EXPECT_EQ(run([&] { return _Mob_GiveLastEeError(kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    // Both queries reached the phone, even though neither was traced.
    EXPECT_EQ(KestrunSim_CallCount("GiveLastEeError"), 2u);
}

TEST_F(Storage, LevelFourFailureAddsTheStorageErrorText) {
    const int32_t s = openLinkedSession(4);
    Lines lines;
    // Block 4711 was never written.
    EXPECT_EQ(run([&] { return _Mob_WDeleteZamberDataBlock(s, 4711, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    // Level 4 adds a line with the storage error text and its number in brackets.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WDeleteZamberDataBlock( Handle=1(COM1), unBlockId=4711 ) Sess=1"),
                            failureLine("Mob_WDeleteZamberDataBlock() = 0xbffc19f7"),
                            "(3A)E   VUD-Error: EE: block id not used (267)"}));
}

TEST_F(Storage, EesSessionlessOperationsTraceAtTheLevelInForce) {
    const int32_t s = openLinkedSession(3);
    // A second, level-0 session.
    const int32_t quiet = openSession(0, 2);
    uint16_t maxBlock = 0;
    Lines lines;
    run([&] { return _Mob_WGiveZinletMaxBlockId(quiet, &maxBlock, kFile, kLine); }, lines);  // level 0 in force
    // The sessionless EES function traces at level 0, the level of the session used last, so it
    // writes no lines.
    EXPECT_EQ(run([&] { return _Mob_WEesGiveMaxLogBlock(&maxBlock, kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    // 255 is the highest logical block number the simulated phone reports.
    EXPECT_EQ(maxBlock, 255);

    ASSERT_EQ(_Mob_WEesInit(s, kFile, kLine), 0);  // level 3 in force again
    const std::vector<uint8_t> data = counting<uint8_t>(3, 1);
    // Block 12 holds the three bytes 1, 2, 3.
    ASSERT_EQ(_Mob_WEesWriteBlock(s, 12, 3, data.data(), kFile, kLine), 0);
    struct Case {
        uint16_t block;
        int32_t answer;
        std::string line;
    };
    // The third existence query answers 5 instead of a truth value.
    KestrunSim_ForceResult("WEesDoesBlockExist", 3, 5);
    // An answer that is neither 0 nor 1 is traced as not supported, yet the result line still ends
    // "= 0".
    for (const Case& c : {Case{12, 1, "Mob_WEesDoesBlockExist( boBlockExist=1(TRUE) ) = 0"},
                          Case{13, 0, "Mob_WEesDoesBlockExist( boBlockExist=0(FALSE) ) = 0"},
                          Case{13, 5, "Mob_WEesDoesBlockExist( boBlockExist=5(not supported) ) = 0"}}) {
        // The return value is the phone's answer itself.
        EXPECT_EQ(run([&] { return _Mob_WEesDoesBlockExist(c.block, kFile, kLine); }, lines), c.answer);
        EXPECT_EQ(lines, (Lines{callLine("Mob_WEesDoesBlockExist( wBlocknumber=" + std::to_string(c.block) + " )"),
                                successLine(c.line)}));
    }

    // Room for 8; the phone's answer replaces it with the block's size, 3.
    uint16_t size = 8;
    uint8_t buffer[8] = {};
    EXPECT_EQ(run([&] { return _Mob_WEesReadBlock(s, 12, &size, buffer, kFile, kLine); }, lines), 0);
    // Only the three bytes read are dumped, after the result line.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesReadBlock( Handle=1(COM1), wBlockNumber=12, &pwBlockSize, &pbData ) Sess=1"),
                            successLine("Mob_WEesReadBlock( *pwBlockSize=3, *pbData=0x1 ... ) = 0"),
                            infoLine("pbData={ 0x01 0x02 0x03 }")}));
    // Deletes by physical number 0; after this, block 12 can no longer be read.
    EXPECT_EQ(_Mob_WEesDeleteBlockWithPhysicalNr(s, 0, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WEesReadBlock(s, 12, &size, buffer, kFile, kLine), MOB_ERR_LIBRARY);
    // The extended error text names the missing block.
    EXPECT_STREQ(_Mob_WEesGiveExtendedErrInformation(kFile, kLine), "block 12 does not exist");
}

TEST_F(Storage, EesTextQueriesHandTheDriversPointerOnAndShowAMissingText) {
    openLinkedSession(1);
    Lines lines;
    const char* version = nullptr;
    // The driver returns the phone's version text and also writes it into the trace.
    lines = captureLines([&] { version = _Mob_WEesGiveLibVersion(kFile, kLine); });
    EXPECT_STREQ(version, "EES Lib V2.10");
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesGiveLibVersion()"),
                            successLine("Mob_WEesGiveLibVersion( Version=\"EES Lib V2.10\" ) = 0")}));
    // Makes the extended error query fail, so it answers null.
    KestrunSim_FailCall("WEesGiveExtendedErrInformation", 1, 0, nullptr, nullptr, -1);
    // Preset non-null, so the null must come from the call.
    const char* error = "x";
    lines = captureLines([&] { error = _Mob_WEesGiveExtendedErrInformation(kFile, kLine); });
    EXPECT_EQ(error, nullptr);
    // A null text is traced as "(null)" in a failure line.
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesGiveExtendedErrInformation()"),
                            failureLine("Mob_WEesGiveExtendedErrInformation( Error=\"(null)\" ) = -1073997321")}));
}

TEST_F(Storage, BackupAndRestoreThroughAFileGiveBackTheSameBlocks) {
    const int32_t s = openLinkedSession(1);
    // Block 5 with 40 bytes and version 3, and block 6 empty with version 9: two used blocks in
    // all.
    putZinlet(5, counting<uint8_t>(40, 1), 3);
    putZinlet(6, {}, 9);
    // A file in the working directory.
    const std::string path = (std::filesystem::current_path() / "zinlet.bak").string();
    Lines lines;
    int32_t file = 0;
    lines = captureLines([&] { file = _Mob_WFileOpen(path.c_str(), "w", kFile, kLine); });
    // A handle of 0 would mean the open failed.
    ASSERT_NE(file, 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileOpen( Filename=" + path + ", Mode=w ) "), successLine("Mob_WFileOpen( )")}));
    // Static, because the callback is a lambda without captures, turned into a plain function
    // pointer, and can only reach static storage.
    static std::vector<std::pair<uint32_t, uint32_t>> progress;
    progress.clear();
    const MobStorageProgress record = [](uint32_t done, uint32_t total) { progress.emplace_back(done, total); };
    EXPECT_EQ(run([&] { return _Mob_WComWriteUsedBlocksFromZinletToFile(s, file, record, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WComWriteUsedBlocksFromZinletToFile( Handle=1(COM1), &fpOut, CallBackFun) Sess=1"),
                            successLine("Mob_WComWriteUsedBlocksFromZinletToFile( ) = 0")}));
    // One report per block, each giving (done, total): two blocks give {1,2} then {2,2}.
    EXPECT_EQ(progress, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(run([&] { return _Mob_WFileClose(file, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileClose( fpFile )"), successLine("Mob_WFileClose( ) = 0")}));

    // Erasing Zinlet shows that the restore into Zamber comes from the file and not from the
    // phone's memory.
    ASSERT_EQ(_Mob_WEraseCompleteZinlet(s, kFile, kLine), 0);
    file = _Mob_WFileOpen(path.c_str(), "r", kFile, kLine);
    // A null callback is accepted.
    EXPECT_EQ(_Mob_WComWriteFromFileToZamber(s, file, nullptr, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WFileClose(file, kFile, kLine), 0);
    uint8_t version = 0;
    uint16_t size = 0;
    std::array<uint8_t, 40> data{};
    // Block 5 returns in Zamber with the same 40 bytes and version 3.
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 5, &version, data.data(), 40, &size), 0);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.end()), counting<uint8_t>(40, 1));
    EXPECT_EQ(version, 3);
    // The empty block keeps its version 9; a null buffer with room 0 is enough to fetch it.
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 6, &version, nullptr, 0, &size), 0);
    EXPECT_EQ(version, 9);
}

TEST_F(Storage, FileOpenTracesSuccessEvenWhenTheDriverGivesNoFile) {
    openLinkedSession(1);
    Lines lines;
    int32_t file = -1;
    // A null file name gives handle 0, yet a success line is traced.
    lines = captureLines([&] { file = _Mob_WFileOpen(nullptr, "x", kFile, kLine); });
    EXPECT_EQ(file, 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileOpen( Filename=(null), Mode=x ) "), successLine("Mob_WFileOpen( )")}));
    // Closing the unknown handle 99 fails.
    EXPECT_EQ(run([&] { return _Mob_WFileClose(99, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WFileClose( ) = 0xbffc19f7"));
}

TEST_F(Storage, MemoryRangesDumpTheirBytesInEitherAddressOrder) {
    const int32_t s = openLinkedSession(3);
    const std::vector<uint8_t> data = counting<uint8_t>(4, 1);
    Lines lines;
    // A reversed range, 0x104 down to 0x100, still covers 4 bytes and dumps them before the result
    // line.
    EXPECT_EQ(run([&] { return _Mob_WPokeMemory(s, 0x104, 0x100, data.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WPokeMemory( Handle=1(COM1), dwStartAddress=0x104(hex), "
                                     "dwEndAddress0x100(hex), &pbData ) Sess=1"),
                            infoLine("pbData={ 0x01 0x02 0x03 0x04 }"), successLine("Mob_WPokeMemory() = 0")}));
    std::array<uint8_t, 4> back{};
    // In the normal order, the 4 bytes read back and are dumped after the result line.
    EXPECT_EQ(run([&] { return _Mob_WPeekMemory(s, 0x100, 0x104, back.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WPeekMemory( Handle=1(COM1), dwStartAddress=0x100(hex), "
                                     "dwEndAddress=0x104(hex), &pbData ) Sess=1"),
                            successLine("Mob_WPeekMemory( dwStartAddress=0x100(hex), dwEndAddress=0x104(hex), &pbData ) = 0"),
                            infoLine("pbData={ 0x01 0x02 0x03 0x04 }")}));
    // Equal start and end addresses cover no bytes, so the dump is empty.
    EXPECT_EQ(run([&] { return _Mob_WPeekMemory(s, 7, 7, back.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines.back(), infoLine("pbData={ }"));
}

TEST_F(Storage, ByteReadOnClosedLinkShowsTheEarlierValue) {
    const int32_t s = openSession(1);
    // Preset to 0x3C; the failed read on the closed link leaves it, and the trace prints it.
    uint8_t byte = 0x3C;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WPeekByte(s, 8, &byte, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), failureLine("Mob_WPeekByte( Handle=-1(COM1), dwAddress=8, *pbByte=0x3c ) = 0xbffc19f7"));
}

TEST_F(Storage, FfsInfoDumpsBothRecordsBeforeTheAnswer) {
    const int32_t s = openLinkedSession(3);
    int32_t result = -1;
    // Both records start zeroed, so the dump shows only what the phone filled in.
    KestrunFfsIdentBlockInfo blockInfo{};
    KestrunFfsIdentInfo identInfo{};
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WGet_FFS_Info(s, &result, &blockInfo, &identInfo, kFile, kLine); }, lines), 0);
    // Each record is dumped as eight items before the result line.
    EXPECT_EQ(lines,
              (Lines{callLine("Mob_WGet_FFS_Info( Handle=1(COM1), &p_result, &pFFS_Ident_Block_Info, "
                              "&pFFS_Ident_Info ) Sess=1"),
                     infoLine("pFFS_Ident_Block_Info={ 0000 0000 0x01 0000 0x40 0000 0x28 0000 }"),
                     infoLine("pFFS_Ident_Info={ 0x89 0000 0x18 0x88 0000 0000 0x80 0000 }"),
                     successLine("Mob_WGet_FFS_Info( *p_result=0, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = 0")}));
}

TEST_F(Storage, OtpIsWrittenOnce) {
    const int32_t s = openLinkedSession(0);
    char version[16] = "old";
    // Reading before the OTP is written fails and leaves the caller's text as it was.
    EXPECT_EQ(_Mob_WRead_D84_Otp(s, version, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_STREQ(version, "old");
    // The first write succeeds.
    EXPECT_EQ(_Mob_WWrite_D84_Otp(s, kFile, kLine), 0);
    // The second write is refused with storage error 7.
    EXPECT_EQ(_Mob_WWrite_D84_Otp(s, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 7);
}

// A station program gives each FFS record 8 bytes, and the simulated phone writes no more.
TEST_F(Storage, FfsInfoFillsExactlyTheRecordsTheHeaderNames) {
    // Both records are 8 bytes, as the simulated phone fills them.
    static_assert(sizeof(MobFfsIdentBlockInfo) == 8 && sizeof(MobFfsIdentInfo) == 8);
    const int32_t s = openLinkedSession(3);
    constexpr uint8_t kUntouched = 0xEE;
    // Eight bytes past each record show any write beyond it.
    std::array<uint8_t, sizeof(MobFfsIdentBlockInfo) + 8> blockInfo;
    std::array<uint8_t, sizeof(MobFfsIdentInfo) + 8> identInfo;
    blockInfo.fill(kUntouched);
    identInfo.fill(kUntouched);
    int32_t result = -1;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WGet_FFS_Info(s, &result, blockInfo.data(), identInfo.data(), kFile, kLine); },
                  lines),
              0);
    // Bytes after the record stay 0xEE, so no more than 8 bytes were written.
    for (size_t i = sizeof(MobFfsIdentBlockInfo); i < blockInfo.size(); ++i) EXPECT_EQ(blockInfo[i], kUntouched) << i;
    for (size_t i = sizeof(MobFfsIdentInfo); i < identInfo.size(); ++i) EXPECT_EQ(identInfo[i], kUntouched) << i;
    MobFfsIdentInfo ident;
    // Copying into a typed record reads the field from a raw byte buffer without aliasing or
    // alignment concerns.
    std::memcpy(&ident, identInfo.data(), sizeof ident);
    // The flash size matches the model's own ident record.
    EXPECT_EQ(ident.dwFlashSize, kestrun::phone().storage.ffsIdentInfo.dwFlashSize);
}

}  // namespace
}  // namespace halvar::test
