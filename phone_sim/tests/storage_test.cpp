// The simulated phone's storage: the block area model, the storage profile, backup files
// and the control API.

#include "kestrun_storage_control.h"
#include "sim_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using kestrun::BlockArea;

// With these figures each block costs its size plus 40 bytes, so two 100-byte blocks leave 1000 -
// 2 * 140 = 720. Rewriting id 1 leaves the old 140 as garbage, so free space now is 1000 - 280 -
// 140 = 580, while free space after collection stays 720. Erasing restores the full 1000 and a
// highest id of 0.
TEST(BlockArea, CostsGarbageAndCollection) {
    BlockArea area(1000);
    const std::vector<uint8_t> data(100, 7);
    EXPECT_EQ(area.write(1, 1, data), 0);
    EXPECT_EQ(area.write(2, 1, data), 0);
    EXPECT_EQ(area.freeNow(), 720u);
    EXPECT_EQ(area.write(1, 2, data), 0);  // replaced: the old copy is garbage
    EXPECT_EQ(area.garbage(), 140u);
    EXPECT_EQ(area.freeNow(), 580u);
    EXPECT_EQ(area.freeAfterGc(), 720u);
    area.collectGarbage();
    EXPECT_EQ(area.freeNow(), 720u);
    EXPECT_EQ(area.maxId(), 2);
    area.erase();
    EXPECT_EQ(area.freeNow(), 1000u);
    EXPECT_EQ(area.maxId(), 0);
}

// The space figures are running totals: after every kind of change they must equal what the
// stored blocks and the garbage add up to.
TEST(BlockArea, RunningFiguresMatchTheStoredBlocks) {
    BlockArea area(5000);
    uint16_t done = 0;
    const std::vector<uint8_t> bytes(30, 1);
    // The steps run in turn, and both figures are checked after each one, labelled with its name.
    // A running total that drifts on a refused, empty, patched or repeated write shows up at the
    // step that caused it.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"write", [&] { area.write(1, 1, std::vector<uint8_t>(100, 7)); }},
        {"write another", [&] { area.write(2, 1, std::vector<uint8_t>(60, 7)); }},
        {"empty block", [&] { area.createEmpty(3, 20, 1); }},
        {"patch", [&] { area.writeBytes(1, 10, bytes, done); }},
        {"patch of no bytes", [&] { area.writeBytes(2, 0, {}, done); }},
        {"replace a patched block by a smaller one", [&] { area.write(1, 2, std::vector<uint8_t>(10, 7)); }},
        {"refused write", [&] { area.write(4, 1, std::vector<uint8_t>(6000, 7)); }},
        {"delete", [&] { area.remove(2); }},
        {"patch again", [&] { area.writeBytes(3, 0, std::vector<uint8_t>(20, 2), done); }},
        {"collect", [&] { area.collectGarbage(); }},
        {"rewrite a deleted id larger", [&] { area.write(2, 3, std::vector<uint8_t>(200, 7)); }},
        {"erase", [&] { area.erase(); }},
        {"write after erase", [&] { area.write(9, 1, std::vector<uint8_t>(5, 7)); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        uint64_t cost = 0, whole = 0;
        // Free space now is checked against the blocks' own cost fields plus the garbage. Free
        // space after collection is checked against the current data sizes, so the two totals are
        // compared with separate sources.
        for (const auto& [id, block] : area.blocks()) {
            cost += block.cost;
            whole += block.data.size() + BlockArea::kBlockOverhead;
        }
        EXPECT_EQ(area.freeNow(), 5000 - cost - area.garbage()) << what;
        EXPECT_EQ(area.freeAfterGc(), 5000 - whole) << what;
    }
}

// The data buffer must stay the same allocation through an in-place replace, through a delete
// followed by a new empty block of the same id, and through an erase followed by a write. Its
// contents still follow the latest call.
TEST(BlockArea, RewrittenBlocksKeepTheirBuffers) {
    BlockArea area(10000);
    ASSERT_EQ(area.write(7, 1, std::vector<uint8_t>(400, 1)), 0);
    const uint8_t* buffer = area.find(7)->data.data();
    ASSERT_EQ(area.write(7, 2, std::vector<uint8_t>(300, 2)), 0);  // replaced in place
    EXPECT_EQ(area.find(7)->data.data(), buffer);
    ASSERT_EQ(area.remove(7), 0);
    ASSERT_EQ(area.createEmpty(7, 400, 1), 0);  // deleted, then written again
    EXPECT_EQ(area.find(7)->data.data(), buffer);
    // A block made by createEmpty holds 0xFF in every byte.
    EXPECT_EQ(area.find(7)->data, std::vector<uint8_t>(400, 0xFF));
    area.erase();
    ASSERT_EQ(area.write(7, 1, std::vector<uint8_t>(4, 3)), 0);
    EXPECT_EQ(area.find(7)->data.data(), buffer);
    EXPECT_EQ(area.find(7)->data, std::vector<uint8_t>(4, 3));
}

TEST(BlockArea, StorageErrorNumbers) {
    BlockArea area(200);
    ASSERT_EQ(area.write(5, 1, std::vector<uint8_t>(10, 1)), 0);
    std::vector<uint8_t> out(4);
    uint16_t done = 99;
    uint16_t size = 0;
    uint8_t version = 0;
    struct Case {
        const char* what;
        int32_t number;
    };
    // Each call runs while the array is built, left to right as a braced list guarantees. Every
    // case therefore sees the area as the earlier cases left it, and none of them is expected to
    // change it.
    const Case cases[] = {
        {"delete unused", area.remove(6)},
        {"read unused", area.read(6, out, size, version)},
        {"read into a smaller buffer", area.read(5, out, size, version)},
        {"bytes past the end", area.writeBytes(5, 8, std::vector<uint8_t>(3, 2), done)},
        {"empty block over a used one", area.createEmpty(5, 4, 1)},
        {"no space now", area.write(7, 1, std::vector<uint8_t>(111, 0))},
    };
    // The numbers are: 2 for an unused id, 5 for a size that does not fit the buffer or the block,
    // 6 for an empty block over a used id, and 7 for lack of space.
    const int32_t expected[] = {2, 2, 5, 5, 6, 7};
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].number, expected[i]) << cases[i].what;
    // The refused patch of 3 bytes at offset 8 would reach byte 11 of a 10-byte block, yet it
    // still sets done from 99 to 0.
    EXPECT_EQ(done, 0);
    // Block 5 costs 10 + 40 = 50, leaving 150 of 200. The refused 111-byte write needed 151 bytes,
    // and a 110-byte write needs exactly 150.
    EXPECT_EQ(area.write(7, 1, std::vector<uint8_t>(110, 0)), 0);  // exactly the free space fits
    EXPECT_EQ(area.freeNow(), 0u);
}

TEST(BlockArea, PartialReadGivesTheBytesUpToTheEnd) {
    BlockArea area(500);
    ASSERT_EQ(area.write(1, 1, std::vector<uint8_t>{1, 2, 3, 4}), 0);
    std::vector<uint8_t> out(4, 0xEE);
    uint16_t done = 0;
    // Reading from offset 2 of a 4-byte block into 4 bytes copies the 2 bytes left and reports
    // them in done, yet still returns 5. The rest of out keeps 0xEE.
    EXPECT_EQ(area.readBytes(1, 2, out, done), 5);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(out, (std::vector<uint8_t>{3, 4, 0xEE, 0xEE}));
    // An offset past the end copies nothing and sets done to 0.
    EXPECT_EQ(area.readBytes(1, 9, out, done), 5);
    EXPECT_EQ(done, 0);
}

// Gives each test process its own temporary directory for profile and backup files. TearDown drops
// any profile and removes the directory, ignoring removal errors, before the base fixture tears
// down.
class PhoneStorage : public SimulatedPhone {
protected:
    void SetUp() override {
        SimulatedPhone::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("kestrun_storage_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        KestrunSim_UseProfile(nullptr, nullptr, 0);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        SimulatedPhone::TearDown();
    }
    // Returns the path of name inside the directory. The file is written only when text is
    // non-empty, so an output path can be fetched without creating the file.
    std::string file(const char* name, const std::string& text = {}) {
        const std::string path = (dir_ / name).string();
        if (!text.empty()) std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(PhoneStorage, DefaultPhoneHoldsTheMapSignBlock) {
    uint16_t size = 0;
    uint8_t version = 0;
    // By default the ZAMBER area holds block 5005 of at least 18 bytes and ZINLET is empty. maxId
    // is preset to 1 so that the call must overwrite it with 0.
    EXPECT_EQ(WGiveZamberBlockVersionAndSize(handle, 5005, &size, &version), 1);
    EXPECT_GE(size, 18);
    uint16_t maxId = 1;
    EXPECT_EQ(WGiveZinletMaxBlockId(handle, &maxId), 1);
    EXPECT_EQ(maxId, 0);
}

TEST_F(PhoneStorage, ProfileSectionsReplaceTheAreasTheyName) {
    // 0x400 is 1024. Block152 gives version 1 and size 16; Block17 gives version 3, size 4 and the
    // two data bytes 01 02.
    const std::string path = file("phone.ini",
                                  "[ZINLET]\nCapacity = 0x400\nGarbage = 24\nBlocks = 152, 17\n"
                                  "Block152 = 1, 16\nBlock17 = 3 4 0102\n");
    ASSERT_EQ(KestrunSim_UseProfile(path.c_str(), nullptr, 0), 0);
    uint8_t data[4] = {};
    uint8_t version = 0;
    uint16_t size = 0;
    EXPECT_EQ(KestrunSim_GetBlock(KESTRUN_AREA_ZINLET, 17, &version, data, 4, &size), 0);
    // Bytes beyond the given data are filled with 0xFF up to the block's size.
    EXPECT_EQ(std::vector<uint8_t>(data, data + 4), (std::vector<uint8_t>{1, 2, 0xFF, 0xFF}));
    EXPECT_EQ(version, 3);
    uint32_t capacity = 0, freeNow = 0, afterGc = 0, garbage = 0;
    KestrunSim_GetAreaSpace(KESTRUN_AREA_ZINLET, &capacity, &freeNow, &afterGc, &garbage);
    EXPECT_EQ(capacity, 1024u);
    // Free space after collection subtracts 16 + 40 = 56 and 4 + 40 = 44 for the two blocks. Free
    // space now also subtracts the 24 bytes of garbage the profile states.
    EXPECT_EQ(afterGc, 1024u - 56 - 44);
    EXPECT_EQ(freeNow, afterGc - 24);
    uint16_t ids[4] = {};
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, ids, 4), 2);
    // Ids come back ascending, not in the order the Blocks key lists them.
    EXPECT_EQ(ids[0], 17);
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZAMBER, nullptr, 0), 1);  // ZAMBER kept its default
    KestrunSim_Reset();  // a reset returns to the profile's blocks
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 2);
}

TEST_F(PhoneStorage, BadBlockListIsRefusedWithTheKeyAndChangesNothing) {
    struct Case {
        const char* text;
        const char* key;
    };
    // The cases are: Block9 missing; Block9 without a size; 3 data bytes for a size of 2; a
    // capacity of 10 too small for the block; and an id beyond 65535. Each refusal must name its
    // key in the message and leave ZAMBER with its one default block.
    for (const Case& c : {Case{"[ZAMBER]\nBlocks = 9\n", "Block9"}, Case{"[ZAMBER]\nBlocks = 9\nBlock9 = 1\n", "Block9"},
                          Case{"[ZAMBER]\nBlocks = 9\nBlock9 = 1, 2, 0102FF\n", "Block9"},
                          Case{"[ZAMBER]\nCapacity = 10\nBlocks = 9\nBlock9 = 1, 2\n", "Block9"},
                          Case{"[ZAMBER]\nBlocks = 65536\n", "Blocks"}}) {
        char message[200] = "";
        EXPECT_EQ(KestrunSim_UseProfile(file("bad.ini", c.text).c_str(), message, sizeof message), -1) << c.text;
        EXPECT_NE(std::string(message).find(c.key), std::string::npos) << message;
        EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZAMBER, nullptr, 0), 1) << c.text;
    }
}

TEST_F(PhoneStorage, RestoreChecksTheWholeSectionBeforeWritingAnything) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"not a backup", "hello\n"},
        {"short data", "KESTRUN-BACKUP 1 ZINLET 1\nBLOCK 3 4 1\n0102\nEND\n"},
        {"bad hex", "KESTRUN-BACKUP 1 ZINLET 1\nBLOCK 3 2 1\n01ZZ\nEND\n"},
        {"id twice", "KESTRUN-BACKUP 1 ZINLET 2\nBLOCK 3 0 1\nBLOCK 3 0 1\nEND\n"},
        {"missing end", "KESTRUN-BACKUP 1 ZINLET 1\nBLOCK 3 1 1\nAA\n"},
        {"other version", "KESTRUN-BACKUP 2 ZINLET 0\nEND\n"},
    };
    // Each malformed backup must fail as a file error and leave ZINLET without blocks, which shows
    // the whole section was checked before anything was written.
    for (const Case& c : cases) {
        const int32_t backup = WFileOpen(file("in.bak", c.text).c_str(), "r");
        ASSERT_NE(backup, 0);
        EXPECT_EQ(WComWriteFromFileToZinlet(handle, backup, nullptr), 0) << c.what;
        EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_FILE) << c.what;
        EXPECT_EQ(WFileClose(backup), 1);
        EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 0) << c.what;
    }
    // A section that does not fit fails with storage error 7 and writes nothing.
    KestrunSim_SetAreaCapacity(KESTRUN_AREA_ZINLET, 60);
    // Two 1-byte blocks need 2 * (1 + 40) = 82 bytes, more than the 60 set above.
    const int32_t backup = WFileOpen(
        file("big.bak", "KESTRUN-BACKUP 1 ZAMBER 2\nBLOCK 1 1 1\nAA\nBLOCK 2 1 1\nBB\nEND\n").c_str(), "rb");
    EXPECT_EQ(WComWriteFromFileToZinlet(handle, backup, nullptr), 0);
    EXPECT_EQ(GiveLastEeError(), 7);
    EXPECT_EQ(KestrunSim_BlockIds(KESTRUN_AREA_ZINLET, nullptr, 0), 0);
    WFileClose(backup);
}

TEST_F(PhoneStorage, BackupWritesOneSectionPerTransferInTheDocumentedFormat) {
    // Only the first byte is 0xAB; the remaining 32 are zero.
    const uint8_t data[33] = {0xAB};
    ASSERT_EQ(KestrunSim_PutBlock(KESTRUN_AREA_ZINLET, 7, 2, data, 33), 0);
    const std::string path = file("out.bak");
    const int32_t backup = WFileOpen(path.c_str(), "w");
    EXPECT_EQ(WComWriteFromFileToZinlet(handle, backup, nullptr), 0);  // not open for reading
    EXPECT_EQ(WComWriteUsedBlocksFromZinletToFile(handle, backup, nullptr), 1);
    EXPECT_EQ(WComWriteUsedBlocksFromZamberToFile(handle, backup, nullptr), 1);
    EXPECT_EQ(WFileClose(backup), 1);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Block data is written in hex, 32 bytes per line. The 33-byte block fills one 64-digit line
    // and puts its last byte on the next. Only the start of the ZAMBER section is compared.
    const std::string expected =
        "KESTRUN-BACKUP 1 ZINLET 1\nBLOCK 7 33 2\n"
        "AB00000000000000000000000000000000000000000000000000000000000000\n00\nEND\n"
        "KESTRUN-BACKUP 1 ZAMBER 1\nBLOCK 5005 32 1\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_EQ(WFileOpen(path.c_str(), "a"), 0);   // only reading and writing
    EXPECT_EQ(WFileOpen((dir_ / "no/such/dir").c_str(), "w"), 0);
    EXPECT_EQ(WFileClose(backup), 0);             // closed already
}

TEST_F(PhoneStorage, EveryStorageFailureRecordsItsNumberAndText) {
    char text[KESTRUN_TEXT_SIZE] = "";
    // An unused id records KESTRUN_ERR_STORAGE, together with its text, the failing function's
    // name and storage error 2.
    EXPECT_EQ(WDeleteZinletDataBlock(handle, 1), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_STORAGE);
    WComGetErrorString(KESTRUN_ERR_STORAGE, text);
    EXPECT_STREQ(text, "EE: block id not used");
    WComGetErrorFunction(KESTRUN_ERR_STORAGE, text);
    EXPECT_STREQ(text, "WDeleteZinletDataBlock");
    EXPECT_EQ(GiveLastEeError(), 2);
    // A closed link is the link's error; the storage number stays.
    EXPECT_EQ(WDeleteZinletDataBlock(handle + 5, 1), 0);
    EXPECT_EQ(WComGetLastError(), KESTRUN_ERR_INVALID_HANDLE);
    EXPECT_EQ(GiveLastEeError(), 2);
    // A planned failure on the n-th call with a storage error number.
    KestrunSim_FailCall("WWriteZamber", 2, KESTRUN_ERR_STORAGE, nullptr, nullptr, 7);
    const uint8_t sign[4] = {};
    // The first call succeeds and returns the 4 bytes written; the planned failure strikes the
    // second.
    EXPECT_EQ(WWriteZamber(handle, 5005, 14, 4, sign), 4);
    EXPECT_EQ(WWriteZamber(handle, 5005, 14, 4, sign), 0);
    EXPECT_EQ(GiveLastEeError(), 7);
}

TEST_F(PhoneStorage, EesNeedsTheLibraryStartedAndKeepsItsLimits) {
    const uint8_t data[8] = {1, 2, 3};
    // Before WEesInit the write fails with storage error 1.
    EXPECT_EQ(WEesWriteBlock(handle, 1, 3, data), 0);
    EXPECT_EQ(GiveLastEeError(), 1);
    ASSERT_EQ(WEesInit(handle), 1);
    EXPECT_EQ(WEesWriteBlock(handle, 256, 3, data), 0);  // above the highest logical block
    EXPECT_EQ(WEesWriteBlock(handle, 1, 3, data), 1);
    uint16_t size = 2;
    uint8_t out[8] = {};
    EXPECT_EQ(WEesReadBlock(handle, 1, &size, out), 0);  // room of 2 for 3 bytes
    // The failed read leaves out untouched and records storage error 5.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(GiveLastEeError(), 5);
    EXPECT_EQ(WEesDoesBlockExist(1), 1);
    EXPECT_EQ(WEesDeact(), 1);
    // After WEesDeact, block 1 is reported as absent.
    EXPECT_EQ(WEesDoesBlockExist(1), 0);
}

}  // namespace
