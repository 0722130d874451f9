// Contract rows of the storage operations: the two block areas, EES blocks, backup files,
// memory and EEPROM, FFS information, user data and OTP.

#include "contract/operation_contract.hpp"
#include "halvar_storage.h"
#include "kestrun_model.hpp"
#include "kestrun_storage_control.h"

#include <array>
#include <filesystem>
#include <string>

namespace halvar::test::contract {
namespace {

// Builds the contract rows for storage: the same nine block operations for each of the Zinlet and
// Zamber areas, then EES blocks, backup-file transfers, file open and close, peek and poke,
// EEPROM, FFS information, user data and OTP. storageRows wraps every row's prepare so that
// prepareStorage runs first. It seeds the simulated phone with block 17 in both areas and EES
// block 12, and writes a backup file when a link is open. Expected answers such as size 3, version
// 4 or data 9 depend on that seed. Output arguments are filled before each call so the failed
// answers can show them unchanged, and kBytes is the three-byte payload every write row sends.
constexpr std::array<uint8_t, 3> kBytes{0xAA, 0xBB, 0xCC};
// A relative path, so the backup file lands in the working folder; prepareStorage writes it, and
// backupFile and the transfer rows open it.
constexpr const char kBackupFile[] = "area.bak";

// Block 17 (3 bytes, version 4) in both areas, EES started on the link with block 12, and
// with the link open a backup file of ZINLET's blocks in the working folder.
void prepareStorage() {
    // Block 17 gets size 3, version 4 and data 9, 8, 7. The area read rows therefore expect
    // *punBlockSize=3, *pucVersion=4 and a first byte of 9, and the partial read at offset 1
    // expects 8.
    const uint8_t block[] = {9, 8, 7};
    // These simulator calls come before the link check, so both areas are seeded even when no link
    // is open; only the backup file needs a link.
    KestrunSim_PutBlock(KESTRUN_AREA_ZINLET, 17, 4, block, 3);
    KestrunSim_PutBlock(KESTRUN_AREA_ZAMBER, 17, 4, block, 3);
    kestrun::StorageState& storage = kestrun::phone().storage;
    // Link 1 and block 12 holding 1, 2, 3 back the EES rows: WEesReadBlock expects size 3 with
    // first byte 0x1, and WEesDoesBlockExist expects block 12 to exist.
    storage.ees.link = 1;
    // Assigning through the index replaces any earlier block 12, so every row starts from the same
    // EES content.
    storage.ees.blocks[12] = kestrun::EesBlock{0, {1, 2, 3}};
    // When this returns early, no backup file is written and backupFile later yields 0.
    if (KestrunSim_OpenLinkCount() == 0) return;  // an outside call now would leave an error
    // The backup is written through the outside driver directly, with no _Mob_ wrapper, on link 1
    // and with no progress callback. The transfer rows that open with "r" read this file.
    const int32_t file = WFileOpen(kBackupFile, "w");
    WComWriteUsedBlocksFromZinletToFile(1, file, nullptr);
    WFileClose(file);
}

// The backup file opened by the outside driver, or 0 when there is none.
int32_t backupFile(const char* mode) {
    // Returns 0 when prepareStorage skipped the backup; the transfer rows close only a nonzero
    // handle. When the file exists, the outside driver's WFileOpen supplies the handle.
    return std::filesystem::exists(kBackupFile) ? WFileOpen(kBackupFile, mode) : 0;
}

using BlockWrite = int32_t (*)(int32_t, uint16_t, uint16_t, uint8_t, const uint8_t*, const char*, int32_t);
using BlockRead = int32_t (*)(int32_t, uint16_t, uint16_t*, uint8_t*, uint8_t*, const char*, int32_t);
using MaxId = int32_t (*)(int32_t, uint16_t*, const char*, int32_t);
using VersionAndSize = int32_t (*)(int32_t, uint16_t, uint16_t*, uint8_t*, const char*, int32_t);
using EmptyBlock = int32_t (*)(int32_t, uint16_t, uint16_t, uint8_t, const char*, int32_t);
using Partial = int32_t (*)(int32_t, uint16_t, uint16_t, uint16_t, uint8_t*, const char*, int32_t);
using PartialWrite = int32_t (*)(int32_t, uint16_t, uint16_t, uint16_t, const uint8_t*, const char*, int32_t);
using SessionOnly = int32_t (*)(int32_t, const char*, int32_t);
using DeleteBlock = int32_t (*)(int32_t, uint16_t, const char*, int32_t);
using Transfer = int32_t (*)(int32_t, int32_t, MobStorageProgress, const char*, int32_t);

// One area's operations and how its lines show a version byte ('A' or 65).
struct Area {
    // Inserted into every operation and log name, as in "WRead" + name + "Block".
    std::string name;
    std::string version;  // version 'A' as a whole-block write shows it
    std::string maxId;    // the highest id in use after the preparation
    // Each operation is held as a plain function pointer so that the row lambdas can copy it and
    // still work after the Area passed to areaRows is gone.
    BlockWrite writeBlock;
    BlockRead readBlock;
    MaxId giveMaxId;
    VersionAndSize versionAndSize;
    EmptyBlock emptyBlock;
    DeleteBlock deleteBlock;
    // read and write work on a range inside one block, while erase takes only the session.
    Partial read;
    PartialWrite write;
    SessionOnly erase;
};

// Builds the nine rows for one area from the same templates. Each lambda copies only the function
// pointer it needs, because a is a temporary in storageRows and no longer exists when the rows
// run.
std::vector<OpRow> areaRows(const Area& a) {
    // n is used only while the strings are built here, never inside a lambda, so a reference is
    // enough.
    const std::string& n = a.name;
    return {
        {.name = "_Mob_WWrite" + n + "Block",
         .outside = "WWrite" + n + "Block",
         .call = [f = a.writeBlock](int32_t s) { return int64_t{f(s, 20, 3, 'A', kBytes.data(), kFile, kLine)}; },
         .callText = "Mob_WWrite" + n + "Block( Handle=1(COM1), unBlockId=20, unBlockSize=3, ucVersion=" + a.version +
                     ", &pucWas ) Sess=1",
         .answerText = "Mob_WWrite" + n + "Block() = 0"},
        {.name = "_Mob_WRead" + n + "Block",
         .outside = "WRead" + n + "Block",
         .call = [f = a.readBlock](int32_t s) {
             // size 8 tells the read how much room data has. On success it becomes the block's 3;
             // on failure failedAnswer expects 8, with version still 0.
             uint16_t size = 8;
             uint8_t version = 0;
             std::array<uint8_t, 8> data{};
             return int64_t{f(s, 17, &size, &version, data.data(), kFile, kLine)};
         },
         .callText = "Mob_WRead" + n + "Block( Handle=1(COM1), unBlockId=17, &punBlockSize, &pucVersion, &pucWas ) Sess=1",
         .answerText = "Mob_WRead" + n + "Block( unBlockId=17, *punBlockSize=3, *pucVersion=4, *pucWas=9...) = 0",
         .failedAnswer = "Mob_WRead" + n + "Block( unBlockId=17, *punBlockSize=8, *pucVersion=0, *pucWas=0...) = 0xbffc19f7"},
        {.name = "_Mob_WGive" + n + "MaxBlockId",
         .outside = "WGive" + n + "MaxBlockId",
         .call = [f = a.giveMaxId](int32_t s) {
             // On success this is the area's maxId field: 17 for Zinlet and 5005 for Zamber.
             uint16_t maxId = 0;
             return int64_t{f(s, &maxId, kFile, kLine)};
         },
         .callText = "Mob_WGive" + n + "MaxBlockId( Handle=1(COM1), &punMaxId ) Sess=1",
         .answerText = "Mob_WGive" + n + "MaxBlockId( *punMaxId=" + a.maxId + " ) = 0",
         .failedAnswer = "Mob_WGive" + n + "MaxBlockId( *punMaxId=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WGive" + n + "BlockVersionAndSize",
         .outside = "WGive" + n + "BlockVersionAndSize",
         .call = [f = a.versionAndSize](int32_t s) {
             // Both outputs start at 0, which failedAnswer expects; success reports the seeded
             // size 3 and version 4.
             uint16_t size = 0;
             uint8_t version = 0;
             return int64_t{f(s, 17, &size, &version, kFile, kLine)};
         },
         .callText = "Mob_WGive" + n + "BlockVersionAndSize( Handle=1(COM1), unBlockId=17, &punBlockSize, &pucVersion ) Sess=1",
         .answerText = "Mob_WGive" + n + "BlockVersionAndSize( unBlockId=17, *punBlockSize=3, *pucVersion=4 ) = 0",
         .failedAnswer = "Mob_WGive" + n + "BlockVersionAndSize( unBlockId=17, *punBlockSize=0, *pucVersion=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WGenerateEmpty" + n + "Block",
         .outside = "WGenerateEmpty" + n + "Block",
         .call = [f = a.emptyBlock](int32_t s) { return int64_t{f(s, 30, 16, 'A', kFile, kLine)}; },
         .callText = "Mob_WGenerateEmpty" + n + "Block( Handle=1(COM1), unBlockId=30, unBlockSize=16, ucVersion=A ) Sess=1",
         .answerText = "Mob_WGenerateEmpty" + n + "Block() = 0"},
        {.name = "_Mob_WDelete" + n + "DataBlock",
         .outside = "WDelete" + n + "DataBlock",
         .call = [f = a.deleteBlock](int32_t s) { return int64_t{f(s, 17, kFile, kLine)}; },
         .callText = "Mob_WDelete" + n + "DataBlock( Handle=1(COM1), unBlockId=17 ) Sess=1",
         .answerText = "Mob_WDelete" + n + "DataBlock() = 0"},
        {.name = "_Mob_WRead" + n,
         .outside = "WRead" + n,
         .call = [f = a.read](int32_t s) {
             // The buffer is pre-filled with 0x42, 0x43, so a failure shows 0x42 with unBytes=0.
             // Success copies bytes 1 and 2 of block 17's 9, 8, 7, so the first byte shown is 0x8.
             std::array<uint8_t, 2> data{0x42, 0x43};
             // Block 17, offset 1, two bytes: the range stays inside the 3-byte seeded block.
             return int64_t{f(s, 17, 1, 2, data.data(), kFile, kLine)};
         },
         .callText = "Mob_WRead" + n + "( Handle=1(COM1), unBlockId=17, unBlockOffset=1, unAnzahlBytes=2, &pucData ) Sess=1",
         .answerText = "Mob_WRead" + n + "( *pucData=0x8 ...) = 0 (unBytes=2)",
         .failedAnswer = "Mob_WRead" + n + "( *pucData=0x42 ...) = -1073997321 (unBytes=0)"},
        {.name = "_Mob_WWrite" + n,
         .outside = "WWrite" + n,
         .call = [f = a.write](int32_t s) { return int64_t{f(s, 17, 1, 2, kBytes.data(), kFile, kLine)}; },
         .callText = "Mob_WWrite" + n + "( Handle=1(COM1), unBlockId=17, unBlockOffset=1, unAnzahlBytes=2, &pucWAS ) Sess=1",
         .answerText = "Mob_WWrite" + n + "() = 0 (unBytes=2)",
         .failedAnswer = "Mob_WWrite" + n + "() = -1073997321 (unBytes=0)"},
        {.name = "_Mob_WEraseComplete" + n,
         .outside = "WEraseComplete" + n,
         .call = [f = a.erase](int32_t s) { return int64_t{f(s, kFile, kLine)}; },
         .callText = "Mob_WEraseComplete" + n + "( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WEraseComplete" + n + "() = 0",
         .sessionCheck = SessionCheck::NonZero},
    };
}

// Builds a row for one transfer between an area and the backup file, with mode "w" for
// area-to-file copies and "r" for file-to-area. The handle from backupFile is passed with no
// progress callback.
OpRow transferRow(const std::string& name, Transfer operation, const char* mode) {
    return {.name = "_Mob_" + name,
            .outside = name,
            .call = [operation, mode](int32_t s) {
                // This is 0 when no backup file exists; the operation is then called with 0 and
                // nothing is closed.
                const int32_t file = backupFile(mode);
                const int32_t status = operation(s, file, nullptr, kFile, kLine);
                // Only a handle that backupFile actually opened is closed.
                if (file != 0) WFileClose(file);
                return int64_t{status};
            },
            .callText = "Mob_" + name + "( Handle=1(COM1), &fpOut, CallBackFun) Sess=1",
            .answerText = "Mob_" + name + "( ) = 0"};
}

// The Zinlet rows come first, then Zamber, then the fixed rows, and each row then gets
// prepareStorage in front of its own prepare.
std::vector<OpRow> storageRows() {
    // Zinlet logs version 'A' as 65 and reports 17 as the highest id in use; Zamber logs it as A
    // and reports 5005.
    std::vector<OpRow> rows = areaRows({"Zinlet", "65", "17", _Mob_WWriteZinletBlock, _Mob_WReadZinletBlock,
                                        _Mob_WGiveZinletMaxBlockId, _Mob_WGiveZinletBlockVersionAndSize,
                                        _Mob_WGenerateEmptyZinletBlock, _Mob_WDeleteZinletDataBlock,
                                        _Mob_WReadZinlet, _Mob_WWriteZinlet, _Mob_WEraseCompleteZinlet});
    // The Zamber rows are moved in one at a time from the temporary vector that areaRows returns.
    for (OpRow& row : areaRows({"Zamber", "A", "5005", _Mob_WWriteZamberBlock, _Mob_WReadZamberBlock,
                                _Mob_WGiveZamberMaxBlockId, _Mob_WGiveZamberBlockVersionAndSize,
                                _Mob_WGenerateEmptyZamberBlock, _Mob_WDeleteZamberDataBlock, _Mob_WReadZamber,
                                _Mob_WWriteZamber, _Mob_WEraseCompleteZamber}))
        rows.push_back(std::move(row));
    // The fixed rows are built as a const vector and copied in by the insert below, so they follow
    // both area blocks.
    const std::vector<OpRow> others = {
        {.name = "_Mob_WGiveSpaceInfo4Zinlet",
         .outside = "WGiveSpaceInfo4Zinlet",
         .call = [](int32_t s) {
             // Both outputs start at 0, the value failedAnswer shows; on success both read 32725.
             uint32_t now = 0, afterGc = 0;
             return int64_t{_Mob_WGiveSpaceInfo4Zinlet(s, &now, &afterGc, kFile, kLine)};
         },
         .callText = "Mob_WGiveSpaceInfo4Zinlet( Handle=1(COM1), &pulThis, &pulAfterGc ) Sess=1",
         .answerText = "Mob_WGiveSpaceInfo4Zinlet( *pulThis=32725, *pulAfterGc=32725 ) = 0",
         .failedAnswer = "Mob_WGiveSpaceInfo4Zinlet( *pulThis=0, *pulAfterGc=0 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGiveSpaceInfoZinlet",
         .outside = "WGiveSpaceInfoZinlet",
         .call = [](int32_t s) {
             uint32_t now = 0, afterGc = 0, instance = 0;
             return int64_t{_Mob_WGiveSpaceInfoZinlet(s, &now, &afterGc, &instance, kFile, kLine)};
         },
         .callText = "Mob_WGiveSpaceInfoZinlet( Handle=1(COM1), &pulThis, &pulAfterGc, &pulInstance ) Sess=1",
         .answerText = "Mob_WGiveSpaceInfoZinlet( *pulThis=32725, *pulAfterGc=32725, *pulInstance=1 ) = 0",
         .failedAnswer = "Mob_WGiveSpaceInfoZinlet( *pulThis=0, *pulAfterGc=0, *pulInstance=0 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WGiveSpaceInfoZamber",
         .outside = "WGiveSpaceInfoZamber",
         .call = [](int32_t s) {
             // Zamber reports 65421 and instance 2, where Zinlet reports 32725 and instance 1;
             // each output starts at 0 for the failed answer.
             uint32_t now = 0, afterGc = 0, instance = 0;
             return int64_t{_Mob_WGiveSpaceInfoZamber(s, &now, &afterGc, &instance, kFile, kLine)};
         },
         .callText = "Mob_WGiveSpaceInfoZamber( Handle=1(COM1), &pulThis, &pulAfterGc, &pulInstance ) Sess=1",
         .answerText = "Mob_WGiveSpaceInfoZamber( *pulThis=65421, *pulAfterGc=65421, *pulInstance=2 ) = 0",
         .failedAnswer = "Mob_WGiveSpaceInfoZamber( *pulThis=0, *pulAfterGc=0, *pulInstance=0 ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WForceGarbageCollectionZamber",
         .outside = "WForceGarbageCollectionZamber",
         .call = [](int32_t s) { return int64_t{_Mob_WForceGarbageCollectionZamber(s, kFile, kLine)}; },
         .callText = "Mob_WForceGarbageCollectionZamber( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WForceGarbageCollectionZamber() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesInit",
         .outside = "WEesInit",
         .call = [](int32_t s) { return int64_t{_Mob_WEesInit(s, kFile, kLine)}; },
         .callText = "Mob_WEesInit( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WEesInit() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesDeact",
         .outside = "WEesDeact",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WEesDeact(kFile, kLine)}; },
         .callText = "Mob_WEesDeact()",
         .answerText = "Mob_WEesDeact() = 0"},
        {.name = "_Mob_WEesReadBlock",
         .outside = "WEesReadBlock",
         .call = [](int32_t s) {
             // size 8 is the room in data. Success reports the 3 bytes of seeded block 12 starting
             // with 0x1; failure leaves 8 and 0.
             uint16_t size = 8;
             std::array<uint8_t, 8> data{};
             return int64_t{_Mob_WEesReadBlock(s, 12, &size, data.data(), kFile, kLine)};
         },
         .callText = "Mob_WEesReadBlock( Handle=1(COM1), wBlockNumber=12, &pwBlockSize, &pbData ) Sess=1",
         .answerText = "Mob_WEesReadBlock( *pwBlockSize=3, *pbData=0x1 ... ) = 0",
         .failedAnswer = "Mob_WEesReadBlock( *pwBlockSize=8, *pbData=0 ... ) = 0xbffc19f7",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesWriteBlock",
         .outside = "WEesWriteBlock",
         .call = [](int32_t s) { return int64_t{_Mob_WEesWriteBlock(s, 255, 3, kBytes.data(), kFile, kLine)}; },
         .callText = "Mob_WEesWriteBlock( Handle=1(COM1), wBlockNumber=255, wBlockSize=3, &pbData ) Sess=1",
         .answerText = "Mob_WEesWriteBlock() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesDeleteBlock",
         .outside = "WEesDeleteBlock",
         .call = [](int32_t s) { return int64_t{_Mob_WEesDeleteBlock(s, 12, kFile, kLine)}; },
         .callText = "Mob_WEesDeleteBlock( Handle=1(COM1), wBlockNumber=12, ) Sess=1",
         .answerText = "Mob_WEesDeleteBlock() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesDeleteBlockWithPhysicalNr",
         .outside = "WEesDeleteBlockWithPhysicalNr",
         .call = [](int32_t s) { return int64_t{_Mob_WEesDeleteBlockWithPhysicalNr(s, 0, kFile, kLine)}; },
         .callText = "Mob_WEesDeleteBlockWithPhysicalNr( Handle=1(COM1), wBlockNumber=0, ) Sess=1",
         .answerText = "Mob_WEesDeleteBlockWithPhysicalNr() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WEesGiveMaxLogBlock",
         .outside = "WEesGiveMaxLogBlock",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // Like WEesDeact above, this row uses Frame::NoSession: the call ignores the session,
             // and the call text has no handle or Sess.
             uint16_t maxBlock = 0;
             return int64_t{_Mob_WEesGiveMaxLogBlock(&maxBlock, kFile, kLine)};
         },
         .callText = "Mob_WEesGiveMaxLogBlock( &pwMaxBlock )",
         .answerText = "Mob_WEesGiveMaxLogBlock( *pwMaxBlock=255 ) = 0",
         .failedAnswer = "Mob_WEesGiveMaxLogBlock( *pwMaxBlock=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WEesGiveMaxSpaceValues",
         .outside = "WEesGiveMaxSpaceValues",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // Both outputs start at 0 for the failed answer; success reports 256 entries and
             // 16384 bytes.
             uint16_t entries = 0, bytes = 0;
             return int64_t{_Mob_WEesGiveMaxSpaceValues(&entries, &bytes, kFile, kLine)};
         },
         .callText = "Mob_WEesGiveMaxSpaceValues( &pwNumDirEntries, &pwNumDataBytes )",
         .answerText = "Mob_WEesGiveMaxSpaceValues( *pwNumDirEntries=256, *pwNumDataBytes=16384 ) = 0",
         .failedAnswer = "Mob_WEesGiveMaxSpaceValues( *pwNumDirEntries=0, *pwNumDataBytes=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WEesDoesBlockExist",
         .outside = "WEesDoesBlockExist",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WEesDoesBlockExist(12, kFile, kLine)}; },
         .callText = "Mob_WEesDoesBlockExist( wBlocknumber=12 )",
         .answerText = "Mob_WEesDoesBlockExist( boBlockExist=1(TRUE) ) = 0",
         .failedAnswer = "Mob_WEesDoesBlockExist( boBlockExist=0(FALSE) ) = 0",
         .result = 1,
         .outsideAnswerJudged = false},
        {.name = "_Mob_WEesGiveExtendedErrInformation",
         .outside = "WEesGiveExtendedErrInformation",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WEesGiveExtendedErrInformation(kFile, kLine) != nullptr}; },
         .callText = "Mob_WEesGiveExtendedErrInformation()",
         .answerText = "Mob_WEesGiveExtendedErrInformation( Error=\"no error\" ) = 0",
         .failedAnswer = "Mob_WEesGiveExtendedErrInformation( Error=\"(null)\" ) = -1073997321",
         .result = 1,
         .failedResult = 0},
        {.name = "_Mob_WEesGiveLibVersion",
         .outside = "WEesGiveLibVersion",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WEesGiveLibVersion(kFile, kLine) != nullptr}; },
         .callText = "Mob_WEesGiveLibVersion()",
         .answerText = "Mob_WEesGiveLibVersion( Version=\"EES Lib V2.10\" ) = 0",
         .failedAnswer = "Mob_WEesGiveLibVersion( Version=\"(null)\" ) = 0xbffc19f7",
         .result = 1,
         .failedResult = 0},
        transferRow("WComWriteUsedBlocksFromZinletToFile", _Mob_WComWriteUsedBlocksFromZinletToFile, "w"),
        transferRow("WComWriteUsedBlocksFromZamberToFile", _Mob_WComWriteUsedBlocksFromZamberToFile, "w"),
        transferRow("WComWriteFromFileToZinlet", _Mob_WComWriteFromFileToZinlet, "r"),
        transferRow("WComWriteFromFileToZamber", _Mob_WComWriteFromFileToZamber, "r"),
        {.name = "_Mob_WFileOpen",
         .outside = "WFileOpen",
         .frame = Frame::NoSession,
         .call = [](int32_t) {
             // The handle is closed here and the row returns 0 whatever happened, so the outcome
             // is judged by verify, which checks that opened.bak now exists on disk.
             const int32_t file = _Mob_WFileOpen("opened.bak", "w", kFile, kLine);
             if (file != 0) WFileClose(file);
             return int64_t{0};
         },
         .callText = "Mob_WFileOpen( Filename=opened.bak, Mode=w ) ",
         .answerText = "Mob_WFileOpen( )",
         .failedAnswer = "Mob_WFileOpen( )",
         .outsideAnswerJudged = false,
         .verify = [] { EXPECT_TRUE(std::filesystem::exists("opened.bak")); }},
        {.name = "_Mob_WFileClose",
         .outside = "WFileClose",
         .frame = Frame::NoSession,
         .call = [](int32_t) { return int64_t{_Mob_WFileClose(backupFile("r"), kFile, kLine)}; },
         .callText = "Mob_WFileClose( fpFile )",
         .answerText = "Mob_WFileClose( ) = 0"},
        {.name = "_Mob_WPokeWord",
         .outside = "WPokeWord",
         .call = [](int32_t s) { return int64_t{_Mob_WPokeWord(s, 0x80000000u, 0xBEEF, kFile, kLine)}; },
         .callText = "Mob_WPokeWord( Handle=1(COM1), dwAddress=0x80000000(hex), wWord=0xbeef(hex) ) Sess=1",
         .answerText = "Mob_WPokeWord() = 0"},
        {.name = "_Mob_WPeekWord",
         .outside = "WPeekWord",
         .call = [](int32_t s) {
             // 0x80000000 is the same 32-bit value that the call text prints as -2147483648. The
             // 0x1234 stays in place on failure, as failedAnswer shows.
             uint16_t word = 0x1234;
             return int64_t{_Mob_WPeekWord(s, 0x80000000u, &word, kFile, kLine)};
         },
         .callText = "Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, &pwWord ) Sess=1",
         .answerText = "Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, *pwWord=000000 ) = 0",
         .failedAnswer = "Mob_WPeekWord( Handle=1(COM1), dwAddress=-2147483648, *pwWord=0x1234 ) = 0xbffc19f7"},
        {.name = "_Mob_WPokeByte",
         .outside = "WPokeByte",
         .call = [](int32_t s) { return int64_t{_Mob_WPokeByte(s, 16, 0x5A, kFile, kLine)}; },
         .callText = "Mob_WPokeByte( Handle=1(COM1), dwAddress=0x10(hex), bByte=0x5a(hex) ) Sess=1",
         .answerText = "Mob_WPokeByte() = 0"},
        {.name = "_Mob_WPeekByte",
         .outside = "WPeekByte",
         .call = [](int32_t s) {
             // 0x3C is what failedAnswer expects back when the read fails; success shows 0000.
             uint8_t byte = 0x3C;
             return int64_t{_Mob_WPeekByte(s, 8, &byte, kFile, kLine)};
         },
         .callText = "Mob_WPeekByte( Handle=1(COM1), dwAddress=8, &pbByte ) Sess=1",
         .answerText = "Mob_WPeekByte( Handle=1(COM1), dwAddress=8, *pbByte=0000 ) = 0",
         .failedAnswer = "Mob_WPeekByte( Handle=1(COM1), dwAddress=8, *pbByte=0x3c ) = 0xbffc19f7"},
        {.name = "_Mob_WPokeMemory",
         .outside = "WPokeMemory",
         .call = [](int32_t s) { return int64_t{_Mob_WPokeMemory(s, 0x100, 0x103, kBytes.data(), kFile, kLine)}; },
         .callText = "Mob_WPokeMemory( Handle=1(COM1), dwStartAddress=0x100(hex), dwEndAddress0x103(hex), &pbData ) Sess=1",
         .answerText = "Mob_WPokeMemory() = 0"},
        {.name = "_Mob_WPeekMemory",
         .outside = "WPeekMemory",
         .call = [](int32_t s) {
             // The buffer is end minus start, 0x104 - 0x100 = 4 bytes, just as the poke row above
             // sends 3 bytes of kBytes for 0x100 to 0x103.
             std::array<uint8_t, 4> data{};
             return int64_t{_Mob_WPeekMemory(s, 0x100, 0x104, data.data(), kFile, kLine)};
         },
         .callText = "Mob_WPeekMemory( Handle=1(COM1), dwStartAddress=0x100(hex), dwEndAddress=0x104(hex), &pbData ) Sess=1",
         .answerText = "Mob_WPeekMemory( dwStartAddress=0x100(hex), dwEndAddress=0x104(hex), &pbData ) = 0"},
        {.name = "_Mob_WWriteEEPROM",
         .outside = "WWriteEEPROM",
         .call = [](int32_t s) { return int64_t{_Mob_WWriteEEPROM(s, 1, 2, 3, kBytes.data(), kFile, kLine)}; },
         .callText = "Mob_WWriteEEPROM(Handle=1(COM1), 1, 2, 3, &pbData ) Sess=1",
         .answerText = "Mob_WWriteEEPROM() = 0"},
        {.name = "_Mob_WReadEEPROM",
         .outside = "WReadEEPROM",
         .call = [](int32_t s) {
             // Three bytes of room, matching the 3 passed just before and the 3 bytes of kBytes
             // the write row sends.
             std::array<uint8_t, 3> data{};
             return int64_t{_Mob_WReadEEPROM(s, 1, 2, 3, data.data(), kFile, kLine)};
         },
         .callText = "Mob_WReadEEPROM(Handle=1(COM1), 1, 2, 3, &pbData ) Sess=1",
         .answerText = "Mob_WReadEEPROM() = 0"},
        {.name = "_Mob_WGet_FFS_Info",
         .outside = "WGet_FFS_Info",
         .call = [](int32_t s) {
             // result starts at -1, so a failure shows *p_result=-1; success sets it to 0.
             int32_t result = -1;
             KestrunFfsIdentBlockInfo blockInfo{};
             KestrunFfsIdentInfo identInfo{};
             return int64_t{_Mob_WGet_FFS_Info(s, &result, &blockInfo, &identInfo, kFile, kLine)};
         },
         .callText = "Mob_WGet_FFS_Info( Handle=1(COM1), &p_result, &pFFS_Ident_Block_Info, &pFFS_Ident_Info ) Sess=1",
         .answerText = "Mob_WGet_FFS_Info( *p_result=0, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = 0",
         .failedAnswer = "Mob_WGet_FFS_Info( *p_result=-1, &pFFS_Ident_Block_Info, &pFFS_Ident_Info) = 0xbffc19f7"},
        {.name = "_Mob_WDeleteVoiceMemoOnRestart",
         .outside = "WDeleteVoiceMemoOnRestart",
         .call = [](int32_t s) { return int64_t{_Mob_WDeleteVoiceMemoOnRestart(s, kFile, kLine)}; },
         .callText = "Mob_WDeleteVoiceMemoOnRestart( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WDeleteVoiceMemoOnRestart() = 0",
         .sessionCheck = SessionCheck::NonZero},
        {.name = "_Mob_WInvalidateUserDataInstance",
         .outside = "WInvalidateUserDataInstance",
         .call = [](int32_t s) { return int64_t{_Mob_WInvalidateUserDataInstance(s, enAddressbook, kFile, kLine)}; },
         .callText = "Mob_WInvalidateUserDataInstance( Handle=1(COM1)) Sess=1",
         .answerText = "Mob_WInvalidateUserDataInstance = 0"},
        {.name = "_Mob_WWrite_D84_Otp",
         .outside = "WWrite_D84_Otp",
         .call = [](int32_t s) { return int64_t{_Mob_WWrite_D84_Otp(s, kFile, kLine)}; },
         .callText = "Mob_WWrite_D84_Otp( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WWrite_D84_Otp( ) = 0"},
        {.name = "_Mob_WRead_D84_Otp",
         .outside = "WRead_D84_Otp",
         .prepare = [] { kestrun::phone().storage.otpWritten = true; },
         .call = [](int32_t s) {
             // prepare set otpWritten, so success reads back D84OTP 01.00; on failure the buffer
             // keeps old, as failedAnswer shows.
             char version[16] = "old";
             return int64_t{_Mob_WRead_D84_Otp(s, version, kFile, kLine)};
         },
         .callText = "Mob_WRead_D84_Otp( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WRead_D84_Otp( *pVersion=D84OTP 01.00 ) = 0",
         .failedAnswer = "Mob_WRead_D84_Otp( *pVersion=old ) = 0xbffc19f7"},
    };
    // Copies the fixed rows after the area rows; the order here is the order of the returned list.
    rows.insert(rows.end(), others.begin(), others.end());
    for (OpRow& row : rows) {
        // own copies the row's previous prepare before it is replaced, so rows such as
        // WRead_D84_Otp keep their own setup and run it after the storage seed.
        row.prepare = [own = row.prepare] {
            // Runs first so that the seed cannot overwrite what a row's own prepare has set.
            prepareStorage();
            if (own) own();
        };
    }
    return rows;
}

}  // namespace

// All storage rows are registered as one group named Storage.
HALVAR_CONTRACT_ROWS(Storage, storageRows());

}  // namespace halvar::test::contract
