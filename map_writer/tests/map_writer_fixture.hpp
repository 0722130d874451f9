#pragma once

// Test fixture for the map writer: a driver session with an open link to a default
// simulated phone (trace level 0), the store's message boxes off, and helpers that fill
// the map tables and look at the phone's blocks.

#include "driver_fixture.hpp"
#include "kestrun_storage_control.h"
#include "quillet.h"
#include "storvik.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace quillet::test {

using Bytes = std::vector<uint8_t>;

enum class Map { Std, Delta };

// Memory codes, test stages and service actions as the map files give them.
inline constexpr uint8_t kNone = 0, kZinletBlock = 2, kZinletBytes = 4, kZamberBlock = 8, kZamberBytes = 16;

struct Record {
    int32_t blockNr;
    uint8_t memory;
    uint8_t stage;
    uint8_t action;
    Bytes data;
    int32_t offset = 0;
    uint8_t version = 1;
};

inline Bytes erased(size_t n) { return Bytes(n, 0xFF); }

// Makes the nth call of function (0: every call) fail with the storage error number.
inline void failStorage(const char* function, uint32_t nth, int32_t eeError) {
    KestrunSim_FailCall(function, nth, KESTRUN_ERR_STORAGE, nullptr, nullptr, eeError);
}

class MapWriterTest : public halvar::test::DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        Storvik_MsgVarCheck(0);
        Storvik_MsgArrayCheck(0);
        session_ = openLinkedSession(0);
        message_.assign(QUILLET_MESSAGE_SIZE, '\0');
        putHeader(Map::Std, 0, 0x0203, 0x0141);
        putHeader(Map::Delta, 0x0307, 0x0108, 0);
    }

    int32_t session() const { return session_; }
    char* message() { return message_.data(); }
    std::string text() const { return message_.c_str(); }

    // Puts the records and an end record into the table.
    static void putMap(Map map, const std::vector<Record>& records) {
        int32_t i = 0;
        for (const Record& r : records) putRecord(map, i++, r, static_cast<uint32_t>(r.data.size()));
        putRecord(map, i, Record{-1, 0, 0, 0, {}}, 0);
    }

    static void putRecord(Map map, int32_t i, const Record& r, uint32_t bytesNr) {
        const bool std = map == Map::Std;
        (std ? AllPut_StdMapBlockNr : AllPut_DeltaMapBlockNr)(i, r.blockNr);
        (std ? AllPut_StdMapBlockOffset : AllPut_DeltaMapBlockOffset)(i, r.offset);
        (std ? AllPut_StdMapBlockMemory : AllPut_DeltaMapBlockMemory)(i, r.memory);
        (std ? AllPut_StdMapBlockPruefstufe : AllPut_DeltaMapBlockPruefstufe)(i, r.stage);
        (std ? AllPut_StdMapBlockServiceAktion : AllPut_DeltaMapBlockServiceAktion)(i, r.action);
        (std ? AllPut_StdMapBlockVersion : AllPut_DeltaMapBlockVersion)(i, r.version);
        (std ? AllPut_StdMapBlockBytesNr : AllPut_DeltaMapBlockBytesNr)(i, bytesNr);
        const auto count = static_cast<int32_t>(std::min<size_t>(r.data.size(), ALL_MAP_MAX_DATA));
        (std ? AllPutA_StdMapBlockData : AllPutA_DeltaMapBlockData)(i, r.data.data(), count);
    }

    // Provider, Ver and MobSWVer of a table's header.
    static void putHeader(Map map, int32_t provider, int32_t ver, int32_t mobSWVer) {
        const bool std = map == Map::Std;
        (std ? AllPut_StdMapProvider : AllPut_DeltaMapProvider)(provider);
        (std ? AllPut_StdMapVer : AllPut_DeltaMapVer)(ver);
        (std ? AllPut_StdMapMobSWVer : AllPut_DeltaMapMobSWVer)(mobSWVer);
    }

    // The data of a block in the phone, or nullopt when the block is not there.
    static std::optional<Bytes> block(int32_t area, uint16_t id, uint8_t* version = nullptr) {
        Bytes data(65536);
        uint16_t size = 0;
        if (KestrunSim_GetBlock(area, id, version, data.data(), static_cast<uint32_t>(data.size()), &size) != 0)
            return std::nullopt;
        data.resize(size);
        return data;
    }

    static void putBlock(int32_t area, uint16_t id, const Bytes& data, uint8_t version = 1) {
        ASSERT_EQ(KestrunSim_PutBlock(area, id, version, data.data(), static_cast<uint16_t>(data.size())), 0);
    }

    static std::vector<std::string> fileLines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    int32_t session_ = 0;
    std::string message_;
};

}  // namespace quillet::test
