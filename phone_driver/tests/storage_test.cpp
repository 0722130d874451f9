// Storage operations: trace lines and dumps of the storage form, results against the
// simulated phone's block areas, partial access, space figures and storage errors.

#include "driver_fixture.hpp"
#include "halvar_storage.h"
#include "kestrun_model.hpp"
#include "kestrun_storage_control.h"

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

const char kFile[] = "t";
constexpr int32_t kLine = 5;

std::string callLine(const std::string& text) { return "(3C)    " + text + " in File \"t\" Line 5"; }
std::string okLine(const std::string& text) { return "(3A)    " + text + " (SUCCESS)"; }
std::string errorLine(const std::string& text) { return "(3A)E   " + text + " (ERROR)"; }
std::string infoLine(const std::string& text) { return "(3I)      " + text; }

std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

class Storage : public DriverFixture {
protected:
    int32_t run(const std::function<int32_t()>& operation, Lines& lines) {
        int32_t status = 0;
        lines = captureLines([&] { status = operation(); });
        return status;
    }
    static void putZinlet(uint16_t id, std::vector<uint8_t> data, uint8_t version = 1) {
        ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZINLET, id, version, data.data(),
                                      static_cast<uint16_t>(data.size())), 0);
    }
};

// Operations whose lines differ only in their data: each on a phone prepared to answer
// it, at trace level 1.
TEST_F(Storage, EachOperationTracesItsCallAndAnswerAndSucceeds) {
    const int32_t s = openLinkedSession(1);
    putZinlet(17, {9, 8, 7}, 4);
    ASSERT_EQ(_Mob_WEesInit(s, kFile, kLine), 0);
    const std::array<uint8_t, 3> bytes{0xAA, 0xBB, 0xCC};
    uint16_t size = 3, maxId = 0, word = 0;
    uint8_t version = 0, readBytes[3] = {}, byte = 0;
    uint32_t now = 0, afterGc = 0, instance = 0;
    int32_t ffsResult = -1;
    KestrunFfsIdentBlockInfo blockInfo{};
    KestrunFfsIdentInfo identInfo{};
    char otp[16] = "";
    struct Case {
        std::function<int32_t()> operation;
        std::string call;
        std::string answer;
    };
    const Case cases[] = {
        {[&] { return _Mob_WWriteZinletBlock(s, 20, 3, 7, bytes.data(), kFile, kLine); },
         "Mob_WWriteZinletBlock( Handle=1(COM1), unBlockId=20, unBlockSize=3, ucVersion=7, &pucWas ) Sess=1",
         "Mob_WWriteZinletBlock() = 0"},
        {[&] { return _Mob_WWriteZamberBlock(s, 65535, 3, 'A', bytes.data(), kFile, kLine); },
         "Mob_WWriteZamberBlock( Handle=1(COM1), unBlockId=65535, unBlockSize=3, ucVersion=A, &pucWas ) Sess=1",
         "Mob_WWriteZamberBlock() = 0"},
        {[&] { return _Mob_WReadZinletBlock(s, 17, &size, &version, readBytes, kFile, kLine); },
         "Mob_WReadZinletBlock( Handle=1(COM1), unBlockId=17, &punBlockSize, &pucVersion, &pucWas ) Sess=1",
         "Mob_WReadZinletBlock( unBlockId=17, *punBlockSize=3, *pucVersion=4, *pucWas=9...) = 0"},
        {[&] { return _Mob_WGiveZinletMaxBlockId(s, &maxId, kFile, kLine); },
         "Mob_WGiveZinletMaxBlockId( Handle=1(COM1), &punMaxId ) Sess=1",
         "Mob_WGiveZinletMaxBlockId( *punMaxId=20 ) = 0"},
        {[&] { return _Mob_WGiveZamberBlockVersionAndSize(s, 5005, &size, &version, kFile, kLine); },
         "Mob_WGiveZamberBlockVersionAndSize( Handle=1(COM1), unBlockId=5005, &punBlockSize, &pucVersion ) Sess=1",
         "Mob_WGiveZamberBlockVersionAndSize( unBlockId=5005, *punBlockSize=32, *pucVersion=1 ) = 0"},
        {[&] { return _Mob_WGenerateEmptyZinletBlock(s, 30, 16, 'B', kFile, kLine); },
         "Mob_WGenerateEmptyZinletBlock( Handle=1(COM1), unBlockId=30, unBlockSize=16, ucVersion=B ) Sess=1",
         "Mob_WGenerateEmptyZinletBlock() = 0"},
        {[&] { return _Mob_WDeleteZinletDataBlock(s, 30, kFile, kLine); },
         "Mob_WDeleteZinletDataBlock( Handle=1(COM1), unBlockId=30 ) Sess=1", "Mob_WDeleteZinletDataBlock() = 0"},
        {[&] { return _Mob_WGiveSpaceInfo4Zinlet(s, &now, &afterGc, kFile, kLine); },
         "Mob_WGiveSpaceInfo4Zinlet( Handle=1(COM1), &pulThis, &pulAfterGc ) Sess=1",
         "Mob_WGiveSpaceInfo4Zinlet( *pulThis=32626, *pulAfterGc=32682 ) = 0"},
        {[&] { return _Mob_WGiveSpaceInfoZamber(s, &now, &afterGc, &instance, kFile, kLine); },
         "Mob_WGiveSpaceInfoZamber( Handle=1(COM1), &pulThis, &pulAfterGc, &pulInstance ) Sess=1",
         "Mob_WGiveSpaceInfoZamber( *pulThis=65421, *pulAfterGc=65421, *pulInstance=2 ) = 0"},
        {[&] { return _Mob_WForceGarbageCollectionZamber(s, kFile, kLine); },
         "Mob_WForceGarbageCollectionZamber( Handle=1(COM1) ) Sess=1", "Mob_WForceGarbageCollectionZamber() = 0"},
        {[&] { return _Mob_WEraseCompleteZamber(s, kFile, kLine); },
         "Mob_WEraseCompleteZamber( Handle=1(COM1) ) Sess=1", "Mob_WEraseCompleteZamber() = 0"},
        {[&] { return _Mob_WEesWriteBlock(s, 65535 & 0xFF, 3, bytes.data(), kFile, kLine); },
         "Mob_WEesWriteBlock( Handle=1(COM1), wBlockNumber=255, wBlockSize=3, &pbData ) Sess=1",
         "Mob_WEesWriteBlock() = 0"},
        {[&] { return _Mob_WEesDeleteBlock(s, 255, kFile, kLine); },
         "Mob_WEesDeleteBlock( Handle=1(COM1), wBlockNumber=255, ) Sess=1", "Mob_WEesDeleteBlock() = 0"},
        {[&] { return _Mob_WEesGiveMaxSpaceValues(&size, &word, kFile, kLine); },
         "Mob_WEesGiveMaxSpaceValues( &pwNumDirEntries, &pwNumDataBytes )",
         "Mob_WEesGiveMaxSpaceValues( *pwNumDirEntries=256, *pwNumDataBytes=16384 ) = 0"},
        {[&] { return _Mob_WPokeWord(s, 0x80000000u, 0xBEEF, kFile, kLine); },
         "Mob_WPokeWord( Handle=1(COM1), dwAddress=0x80000000(hex), wWord=0xbeef(hex) ) Sess=1",
         "Mob_WPokeWord() = 0"},
        {[&] { return _Mob_WPeekWord(s, 0x80000000u, &word, kFile, kLine); },
         "Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, &pwWord ) Sess=1",
         "Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, *pwWord=0xbeef ) = 0"},
        {[&] { return _Mob_WPeekByte(s, 0x80000001u, &byte, kFile, kLine); },
         "Mob_WPeekByte( Handle=1(COM1), dwAddress=-2147483647, &pbByte ) Sess=1",
         "Mob_WPeekByte( Handle=1(COM1), dwAddress=-2147483647, *pbByte=0xbe ) = 0"},
        {[&] { return _Mob_WPokeByte(s, 16, 0x5A, kFile, kLine); },
         "Mob_WPokeByte( Handle=1(COM1), dwAddress=0x10(hex), bByte=0x5a(hex) ) Sess=1", "Mob_WPokeByte() = 0"},
        {[&] { return _Mob_WWriteEEPROM(s, 1, 2, 3, bytes.data(), kFile, kLine); },
         "Mob_WWriteEEPROM(Handle=1(COM1), 1, 2, 3, &pbData ) Sess=1", "Mob_WWriteEEPROM() = 0"},
        {[&] { return _Mob_WReadEEPROM(s, 1, 2, 3, readBytes, kFile, kLine); },
         "Mob_WReadEEPROM(Handle=1(COM1), 1, 2, 3, &pbData ) Sess=1", "Mob_WReadEEPROM() = 0"},
        {[&] { return _Mob_WGet_FFS_Info(s, &ffsResult, &blockInfo, &identInfo, kFile, kLine); },
         "Mob_WGet_FFS_Info( Handle=1(COM1), &p_result, &pFFS_Ident_Block_Info, &pFFS_Ident_Info ) Sess=1",
         "Mob_WGet_FFS_Info( *p_result=0, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = 0"},
        {[&] { return _Mob_WDeleteVoiceMemoOnRestart(s, kFile, kLine); },
         "Mob_WDeleteVoiceMemoOnRestart( Handle=1(COM1) ) Sess=1", "Mob_WDeleteVoiceMemoOnRestart() = 0"},
        {[&] { return _Mob_WInvalidateUserDataInstance(s, enAddressbook, kFile, kLine); },
         "Mob_WInvalidateUserDataInstance( Handle=1(COM1)) Sess=1", "Mob_WInvalidateUserDataInstance = 0"},
        {[&] { return _Mob_WWrite_D84_Otp(s, kFile, kLine); }, "Mob_WWrite_D84_Otp( Handle=1(COM1) ) Sess=1",
         "Mob_WWrite_D84_Otp( ) = 0"},
        {[&] { return _Mob_WRead_D84_Otp(s, otp, kFile, kLine); }, "Mob_WRead_D84_Otp( Handle=1(COM1) ) Sess=1",
         "Mob_WRead_D84_Otp( *pVersion=D84OTP 01.00 ) = 0"},
        {[&] { return _Mob_WEesDeact(kFile, kLine); }, "Mob_WEesDeact()", "Mob_WEesDeact() = 0"},
    };
    for (const Case& c : cases) {
        Lines lines;
        EXPECT_EQ(run(c.operation, lines), 0) << c.call;
        EXPECT_EQ(lines, (Lines{callLine(c.call), okLine(c.answer)}));
    }
    EXPECT_EQ(readBytes[0], 0xAA);  // the EEPROM read gave back what was written
}

TEST_F(Storage, ClosedLinkFailsWithoutOutsideCallAndStillDumpsTheInput) {
    const int32_t s = openSession(4);
    const std::vector<uint8_t> data = counting(25);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteZamberBlock(s, 9, 25, '1', data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines,
              (Lines{callLine("Mob_WWriteZamberBlock( Handle=-1(COM1), unBlockId=9, unBlockSize=25, ucVersion=1, "
                              "&pucWas ) Sess=1"),
                     infoLine("pucWas={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                     infoLine("         0x0b 0x0c 0x0d 0x0e 0x0f 0x10 0x11 0x12 0x13 0x14 "),
                     infoLine("         0x15 0x16 0x17 0x18 0x19 }"),
                     errorLine("Mob_WWriteZamberBlock() = 0xbffc19f7"), "(3A)E   VUD-Error: No error (0)"}));
    EXPECT_EQ(KestrunSim_CallCount("WWriteZamberBlock"), 0u);
}

TEST_F(Storage, BadSessionIsUntracedAndTouchesNothing) {
    openLinkedSession(9);
    uint16_t maxId = 77;
    for (const int32_t session : {-1, 51, 7}) {
        Lines lines;
        EXPECT_NE(run([&] { return _Mob_WGiveZinletMaxBlockId(session, &maxId, kFile, kLine); }, lines), 0);
        EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(maxId, 77);
    EXPECT_EQ(KestrunSim_CallCount("WGiveZinletMaxBlockId"), 0u);
}

TEST_F(Storage, PreconditionsAreRefusedBeforeTheLookupUntraced) {
    openLinkedSession(9);
    uint32_t now = 0, afterGc = 0;
    uint16_t size = 4;
    uint8_t data[4] = {};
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
    for (const auto& operation : refused) {
        Lines lines;
        EXPECT_EQ(run(operation, lines), MOB_ERR_LIBRARY);
        EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(KestrunSim_CallCount("WEraseCompleteZinlet") + KestrunSim_CallCount("WEesReadBlock") +
                  KestrunSim_CallCount("WEesGiveMaxLogBlock"),
              0u);
    // The partial accesses leave session 0 to the lookup.
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadZinlet(0, 1, 0, 4, data, kFile, kLine); }, lines),
              MOB_ERR_SESSION_INVALID);
}

TEST_F(Storage, ReadDumpsTheBlockAfterTheAnswerAndNeverWritesPastTheRoomGiven) {
    const int32_t s = openLinkedSession(3);
    putZinlet(40, counting(12), 2);
    std::array<uint8_t, 16> buffer{};
    buffer.fill(0xEE);
    uint16_t size = 8;  // room for 8 bytes only
    uint8_t version = 0;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadZinletBlock(s, 40, &size, &version, buffer.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 5);
    EXPECT_EQ(lines.back(), infoLine("pucWas={ 0xee 0xee 0xee 0xee 0xee 0xee 0xee 0xee }"));

    size = 16;
    EXPECT_EQ(run([&] { return _Mob_WReadZinletBlock(s, 40, &size, &version, buffer.data(), kFile, kLine); }, lines),
              0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZinletBlock( Handle=1(COM1), unBlockId=40, &punBlockSize, "
                                     "&pucVersion, &pucWas ) Sess=1"),
                            okLine("Mob_WReadZinletBlock( unBlockId=40, *punBlockSize=12, *pucVersion=2, "
                                   "*pucWas=1...) = 0"),
                            infoLine("pucWas={ 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09 0x0a "),
                            infoLine("         0x0b 0x0c }")}));
    EXPECT_EQ(buffer[12], 0xEE);
}

TEST_F(Storage, PartialAccessSucceedsOnlyWhenTheCountMatches) {
    const int32_t s = openLinkedSession(3);
    const std::array<uint8_t, 4> sign{0x11, 0x22, 0xFF, 0xFF};
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WWriteZamber(s, 5005, 14, 4, sign.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WWriteZamber( Handle=1(COM1), unBlockId=5005, unBlockOffset=14, "
                                     "unAnzahlBytes=4, &pucWAS ) Sess=1"),
                            infoLine("pucWas={ 0x11 0x22 0xff 0xff }"), okLine("Mob_WWriteZamber() = 0 (unBytes=4)")}));

    KestrunSim_ForceResult("WWriteZinlet", 1, 3);
    EXPECT_EQ(run([&] { return _Mob_WWriteZinlet(s, 1, 0, 4, sign.data(), kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), errorLine("Mob_WWriteZinlet() = -1073997321 (unBytes=3)"));

    KestrunSim_ForceResult("WReadZamber", 1, 5);  // more than asked is a failure too
    std::array<uint8_t, 4> data{};
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 14, 4, data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);

    // The bytes written read back; a read past the block's end gives the bytes up to it.
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 14, 2, data.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines[1], okLine("Mob_WReadZamber( *pucData=0x11 ...) = 0 (unBytes=2)"));
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 30, 4, data.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines[1], errorLine("Mob_WReadZamber( *pucData=0xff ...) = -1073997321 (unBytes=2)"));
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 5);

    // Count 0: success when the phone reports 0 bytes, and no byte of the buffer is read.
    EXPECT_EQ(run([&] { return _Mob_WReadZamber(s, 5005, 0, 0, data.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZamber( Handle=1(COM1), unBlockId=5005, unBlockOffset=0, "
                                     "unAnzahlBytes=0, &pucData ) Sess=1"),
                            okLine("Mob_WReadZamber( *pucData=0 ...) = 0 (unBytes=0)"), infoLine("pucData={ }")}));
}

TEST_F(Storage, PartialReadOnClosedLinkDumpsItsBufferAndShowsNoBytesDone) {
    const int32_t s = openSession(3);
    const std::array<uint8_t, 2> data{0x42, 0x43};
    std::array<uint8_t, 2> buffer = data;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WReadZinlet(s, 1, 0, 2, buffer.data(), kFile, kLine); }, lines),
              MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WReadZinlet( Handle=-1(COM1), unBlockId=1, unBlockOffset=0, "
                                     "unAnzahlBytes=2, &pucData ) Sess=1"),
                            errorLine("Mob_WReadZinlet( *pucData=0x42 ...) = -1073997321 (unBytes=0)"),
                            infoLine("pucData={ 0x42 0x43 }")}));
}

TEST_F(Storage, SpaceFiguresFollowWritesDeletesAndGarbageCollection) {
    const int32_t s = openLinkedSession(0);
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZAMBER, 1000);
    ASSERT_EQ(_Mob_WEraseCompleteZamber(s, kFile, kLine), 0);
    const std::vector<uint8_t> data = counting(100);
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
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{586, 770, 2}));
    ASSERT_EQ(_Mob_WDeleteZamberDataBlock(s, 2, kFile, kLine), 0);
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{586, 910, 1}));
    ASSERT_EQ(_Mob_WForceGarbageCollectionZamber(s, kFile, kLine), 0);
    EXPECT_EQ(space(), (std::array<uint32_t, 3>{910, 910, 1}));
}

TEST_F(Storage, FailuresLeaveTheStorageErrorNumberAndItsText) {
    const int32_t s = openLinkedSession(0);
    putZinlet(3, counting(8));
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 100);
    const std::vector<uint8_t> big = counting(61);
    uint8_t data[16] = {};
    struct Case {
        const char* what;
        std::function<int32_t()> operation;
        int32_t number;
        const char* message;
    };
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
        EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), c.number) << c.what;
        char message[MOB_MESSAGE_SIZE] = "";
        EXPECT_EQ(_Mob_errorMessage(s, MOB_ERR_LIBRARY, message), 0);
        EXPECT_STREQ(message, c.message) << c.what;
        EXPECT_STREQ(_Mob_GiveEeErrorStringToErrorNum(c.number, kFile, kLine),
                     std::strchr(c.message, ' ') + 1);
    }
    // A planned failure carries any number, 11 and 12 among them, unchanged.
    KestrunSim_FailCall("WInvalidateUserDataInstance", 1, KESTRUN_ERR_STORAGE, nullptr, nullptr, 12);
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, enVoiceMemo, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 12);
}

TEST_F(Storage, UserDataInvalidationReportsWhyItFailed) {
    const int32_t s = openLinkedSession(0);
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, 6, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 12);
    auto* phone = static_cast<kestrun::Phone*>(KestrunSim_Model());
    phone->storage.userDataSupported = false;
    EXPECT_EQ(_Mob_WInvalidateUserDataInstance(s, enVoiceMemo, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 11);
}

TEST_F(Storage, StorageErrorQueriesAreUntracedAndNeedNoSession) {
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_GiveLastEeError(kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    openLinkedSession(9);
    KestrunSim_FailCall("GiveLastEeError", 1, 0, nullptr, nullptr, -1);  // counted, answers 0
    EXPECT_EQ(run([&] { return _Mob_GiveLastEeError(kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(KestrunSim_CallCount("GiveLastEeError"), 2u);
}

TEST_F(Storage, LevelFourFailureAddsTheStorageErrorText) {
    const int32_t s = openLinkedSession(4);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WDeleteZamberDataBlock(s, 4711, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WDeleteZamberDataBlock( Handle=1(COM1), unBlockId=4711 ) Sess=1"),
                            errorLine("Mob_WDeleteZamberDataBlock() = 0xbffc19f7"),
                            "(3A)E   VUD-Error: EE: block id not used (267)"}));
}

TEST_F(Storage, EesSessionlessOperationsTraceAtTheLevelInForce) {
    const int32_t s = openLinkedSession(3);
    const int32_t quiet = openSession(0, 2);
    uint16_t maxBlock = 0;
    Lines lines;
    run([&] { return _Mob_WGiveZinletMaxBlockId(quiet, &maxBlock, kFile, kLine); }, lines);  // level 0 in force
    EXPECT_EQ(run([&] { return _Mob_WEesGiveMaxLogBlock(&maxBlock, kFile, kLine); }, lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(maxBlock, 255);

    ASSERT_EQ(_Mob_WEesInit(s, kFile, kLine), 0);  // level 3 in force again
    const std::vector<uint8_t> data = counting(3);
    ASSERT_EQ(_Mob_WEesWriteBlock(s, 12, 3, data.data(), kFile, kLine), 0);
    struct Case {
        uint16_t block;
        int32_t answer;
        std::string line;
    };
    KestrunSim_ForceResult("WEesDoesBlockExist", 3, 5);
    for (const Case& c : {Case{12, 1, "Mob_WEesDoesBlockExist( boBlockExist=1(TRUE) ) = 0"},
                          Case{13, 0, "Mob_WEesDoesBlockExist( boBlockExist=0(FALSE) ) = 0"},
                          Case{13, 5, "Mob_WEesDoesBlockExist( boBlockExist=5(not supported) ) = 0"}}) {
        EXPECT_EQ(run([&] { return _Mob_WEesDoesBlockExist(c.block, kFile, kLine); }, lines), c.answer);
        EXPECT_EQ(lines, (Lines{callLine("Mob_WEesDoesBlockExist( wBlocknumber=" + std::to_string(c.block) + " )"),
                                okLine(c.line)}));
    }

    uint16_t size = 8;
    uint8_t buffer[8] = {};
    EXPECT_EQ(run([&] { return _Mob_WEesReadBlock(s, 12, &size, buffer, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesReadBlock( Handle=1(COM1), wBlockNumber=12, &pwBlockSize, &pbData ) Sess=1"),
                            okLine("Mob_WEesReadBlock( *pwBlockSize=3, *pbData=0x1 ... ) = 0"),
                            infoLine("pbData={ 0x01 0x02 0x03 }")}));
    EXPECT_EQ(_Mob_WEesDeleteBlockWithPhysicalNr(s, 0, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WEesReadBlock(s, 12, &size, buffer, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_STREQ(_Mob_WEesGiveExtendedErrInformation(kFile, kLine), "block 12 does not exist");
}

TEST_F(Storage, EesTextQueriesHandTheDriversPointerOnAndShowAMissingText) {
    openLinkedSession(1);
    Lines lines;
    const char* version = nullptr;
    lines = captureLines([&] { version = _Mob_WEesGiveLibVersion(kFile, kLine); });
    EXPECT_STREQ(version, "EES Lib V2.10");
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesGiveLibVersion()"),
                            okLine("Mob_WEesGiveLibVersion( Version=\"EES Lib V2.10\" ) = 0")}));
    KestrunSim_FailCall("WEesGiveExtendedErrInformation", 1, 0, nullptr, nullptr, -1);
    const char* error = "x";
    lines = captureLines([&] { error = _Mob_WEesGiveExtendedErrInformation(kFile, kLine); });
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WEesGiveExtendedErrInformation()"),
                            errorLine("Mob_WEesGiveExtendedErrInformation( Error=\"(null)\" ) = -1073997321")}));
}

TEST_F(Storage, BackupAndRestoreThroughAFileGiveBackTheSameBlocks) {
    const int32_t s = openLinkedSession(1);
    putZinlet(5, counting(40), 3);
    putZinlet(6, {}, 9);
    const std::string path = (std::filesystem::current_path() / "zinlet.bak").string();
    Lines lines;
    int32_t file = 0;
    lines = captureLines([&] { file = _Mob_WFileOpen(path.c_str(), "w", kFile, kLine); });
    ASSERT_NE(file, 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileOpen( Filename=" + path + ", Mode=w ) "), okLine("Mob_WFileOpen( )")}));
    static std::vector<std::pair<uint32_t, uint32_t>> progress;
    progress.clear();
    const MobStorageProgress record = [](uint32_t done, uint32_t total) { progress.emplace_back(done, total); };
    EXPECT_EQ(run([&] { return _Mob_WComWriteUsedBlocksFromZinletToFile(s, file, record, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WComWriteUsedBlocksFromZinletToFile( Handle=1(COM1), &fpOut, CallBackFun) Sess=1"),
                            okLine("Mob_WComWriteUsedBlocksFromZinletToFile( ) = 0")}));
    EXPECT_EQ(progress, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(run([&] { return _Mob_WFileClose(file, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileClose( fpFile )"), okLine("Mob_WFileClose( ) = 0")}));

    ASSERT_EQ(_Mob_WEraseCompleteZinlet(s, kFile, kLine), 0);
    file = _Mob_WFileOpen(path.c_str(), "r", kFile, kLine);
    EXPECT_EQ(_Mob_WComWriteFromFileToZamber(s, file, nullptr, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WFileClose(file, kFile, kLine), 0);
    uint8_t version = 0;
    uint16_t size = 0;
    std::array<uint8_t, 40> data{};
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 5, &version, data.data(), 40, &size), 0);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.end()), counting(40));
    EXPECT_EQ(version, 3);
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZAMBER, 6, &version, nullptr, 0, &size), 0);
    EXPECT_EQ(version, 9);
}

TEST_F(Storage, FileOpenTracesSuccessEvenWhenTheDriverGivesNoFile) {
    openLinkedSession(1);
    Lines lines;
    int32_t file = -1;
    lines = captureLines([&] { file = _Mob_WFileOpen(nullptr, "x", kFile, kLine); });
    EXPECT_EQ(file, 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WFileOpen( Filename=(null), Mode=x ) "), okLine("Mob_WFileOpen( )")}));
    EXPECT_EQ(run([&] { return _Mob_WFileClose(99, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), errorLine("Mob_WFileClose( ) = 0xbffc19f7"));
}

TEST_F(Storage, MemoryRangesDumpTheirBytesInEitherAddressOrder) {
    const int32_t s = openLinkedSession(3);
    const std::vector<uint8_t> data = counting(4);
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WPokeMemory(s, 0x104, 0x100, data.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WPokeMemory( Handle=1(COM1), dwStartAddress=0x104(hex), "
                                     "dwEndAddress0x100(hex), &pbData ) Sess=1"),
                            infoLine("pbData={ 0x01 0x02 0x03 0x04 }"), okLine("Mob_WPokeMemory() = 0")}));
    std::array<uint8_t, 4> back{};
    EXPECT_EQ(run([&] { return _Mob_WPeekMemory(s, 0x100, 0x104, back.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines, (Lines{callLine("Mob_WPeekMemory( Handle=1(COM1), dwStartAddress=0x100(hex), "
                                     "dwEndAddress=0x104(hex), &pbData ) Sess=1"),
                            okLine("Mob_WPeekMemory( dwStartAddress=0x100(hex), dwEndAddress=0x104(hex), &pbData ) = 0"),
                            infoLine("pbData={ 0x01 0x02 0x03 0x04 }")}));
    EXPECT_EQ(run([&] { return _Mob_WPeekMemory(s, 7, 7, back.data(), kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines.back(), infoLine("pbData={ }"));
}

TEST_F(Storage, ByteReadOnClosedLinkShowsTheEarlierValue) {
    const int32_t s = openSession(1);
    uint8_t byte = 0x3C;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WPeekByte(s, 8, &byte, kFile, kLine); }, lines), MOB_ERR_LIBRARY);
    EXPECT_EQ(lines.back(), errorLine("Mob_WPeekByte( Handle=-1(COM1), dwAddress=8, *pbByte=0x3c ) = 0xbffc19f7"));
}

TEST_F(Storage, FfsInfoDumpsBothRecordsBeforeTheAnswer) {
    const int32_t s = openLinkedSession(3);
    int32_t result = -1;
    KestrunFfsIdentBlockInfo blockInfo{};
    KestrunFfsIdentInfo identInfo{};
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WGet_FFS_Info(s, &result, &blockInfo, &identInfo, kFile, kLine); }, lines), 0);
    EXPECT_EQ(lines,
              (Lines{callLine("Mob_WGet_FFS_Info( Handle=1(COM1), &p_result, &pFFS_Ident_Block_Info, "
                              "&pFFS_Ident_Info ) Sess=1"),
                     infoLine("pFFS_Ident_Block_Info={ 0000 0000 0x01 0000 0x40 0000 0x28 0000 }"),
                     infoLine("pFFS_Ident_Info={ 0x89 0000 0x18 0x88 0000 0000 0x80 0000 }"),
                     okLine("Mob_WGet_FFS_Info( *p_result=0, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = 0")}));
}

TEST_F(Storage, OtpIsWrittenOnce) {
    const int32_t s = openLinkedSession(0);
    char version[16] = "old";
    EXPECT_EQ(_Mob_WRead_D84_Otp(s, version, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_STREQ(version, "old");
    EXPECT_EQ(_Mob_WWrite_D84_Otp(s, kFile, kLine), 0);
    EXPECT_EQ(_Mob_WWrite_D84_Otp(s, kFile, kLine), MOB_ERR_LIBRARY);
    EXPECT_EQ(_Mob_GiveLastEeError(kFile, kLine), 7);
}

TEST_F(Storage, FfsInfoFillsExactlyTheRecordsTheHeaderNames) {
    const int32_t s = openLinkedSession(3);
    constexpr uint8_t kUntouched = 0xEE;
    std::array<uint8_t, sizeof(MobFfsIdentBlockInfo) + 8> blockInfo;
    std::array<uint8_t, sizeof(MobFfsIdentInfo) + 8> identInfo;
    blockInfo.fill(kUntouched);
    identInfo.fill(kUntouched);
    int32_t result = -1;
    Lines lines;
    EXPECT_EQ(run([&] { return _Mob_WGet_FFS_Info(s, &result, blockInfo.data(), identInfo.data(), kFile, kLine); },
                  lines),
              0);
    for (size_t i = sizeof(MobFfsIdentBlockInfo); i < blockInfo.size(); ++i) EXPECT_EQ(blockInfo[i], kUntouched) << i;
    for (size_t i = sizeof(MobFfsIdentInfo); i < identInfo.size(); ++i) EXPECT_EQ(identInfo[i], kUntouched) << i;
    MobFfsIdentInfo ident;
    std::memcpy(&ident, identInfo.data(), sizeof ident);
    EXPECT_EQ(ident.dwFlashSize, kestrun::phone().storage.ffsIdentInfo.dwFlashSize);
}

}  // namespace
}  // namespace halvar::test
