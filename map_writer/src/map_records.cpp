/*
 * Reads records of the standard or delta map table from the station data store, and merges the
 * delta map into the standard map. RecordReader::read fetches one record into a caller's MapBlock,
 * tells the end record apart and refuses oversized byte counts; walk and StdIndex both read
 * through it. The merge first indexes the standard table's block numbers once, then walks the
 * delta table and overwrites each matching standard record field by field, data last.
 */
#include "map_records.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace quillet {

ReadResult RecordReader::read(Table table, int32_t index, MapBlock& r) {
    // Both getters share one signature, so the table only picks which function is called.
    auto* const get = table == Table::Std ? AllGet_StdMapBlock : AllGet_DeltaMapBlock;
    if (get(index, &r.iBlockNr, &r.iOffset, &r.ucMemory, &r.ucPruefstufe, &r.ucServiceAktion,
            &r.ucVersion, &r.uiBytesNr, r.pucData, ALL_MAP_MAX_DATA) != 0) {
        message_.storeError();
        return ReadResult::Failed;
    }
    // A negative block number marks the end record, which is recognised before its byte count is
    // tested.
    if (r.iBlockNr < 0) return ReadResult::End;
    if (r.uiBytesNr > ALL_MAP_MAX_DATA) {
        message_.say(label_, "Block %d uiBytesNr %u above %d!", r.iBlockNr, r.uiBytesNr, ALL_MAP_MAX_DATA);
        return ReadResult::Failed;
    }
    return ReadResult::Record;
}

bool allErased(const uint8_t* data, uint32_t count) {
    return std::all_of(data, data + count, [](uint8_t byte) { return byte == 0xFF; });
}

bool allErased(const MapBlock& record) { return allErased(record.pucData, record.uiBytesNr); }

namespace {

// The standard map's block numbers with their record index, sorted by number and index, up
// to its end record or the end of the table.
class StdIndex {
public:
    bool build(RecordReader& reader, MapBlock& scratch) {
        for (int32_t index = 0; index < ALL_MAP_MAX_BLOCK; ++index) {
            switch (reader.read(Table::Std, index, scratch)) {
                // Setting index to the limit ends the loop after its increment; a table with no
                // end record within ALL_MAP_MAX_BLOCK indexes is indexed whole.
                case ReadResult::End: index = ALL_MAP_MAX_BLOCK; continue;
                case ReadResult::Failed: return false;
                case ReadResult::Record: break;
            }
            entries_[count_++] = {scratch.iBlockNr, index};
        }
        // Pairs sort by block number, then by index: (7,3),(5,0),(7,1) becomes (5,0),(7,1),(7,3),
        // so find(7) gives 1, while find(6) lands on (7,1) and gives -1.
        std::sort(entries_.begin(), entries_.begin() + count_);
        return true;
    }

    // The first record index of blockNr, or -1.
    int32_t find(int32_t blockNr) const {
        const auto end = entries_.begin() + count_;
        const auto it = std::lower_bound(entries_.begin(), end, std::pair<int32_t, int32_t>{blockNr, 0});
        return it != end && it->first == blockNr ? it->second : -1;
    }

private:
    std::array<std::pair<int32_t, int32_t>, ALL_MAP_MAX_BLOCK> entries_{};
    std::ptrdiff_t count_ = 0;
};

bool overwriteStdRecord(int32_t index, MapBlock& delta, Message& message) {
    AllPut_StdMapBlockNr(index, delta.iBlockNr);
    AllPut_StdMapBlockOffset(index, delta.iOffset);
    AllPut_StdMapBlockMemory(index, delta.ucMemory);
    AllPut_StdMapBlockPruefstufe(index, delta.ucPruefstufe);
    AllPut_StdMapBlockServiceAktion(index, delta.ucServiceAktion);
    AllPut_StdMapBlockVersion(index, delta.ucVersion);
    AllPut_StdMapBlockBytesNr(index, delta.uiBytesNr);
    // The store hands out only the record's bytes; the rest of the copy is cleared so that
    // no byte of an earlier record travels along.
    std::fill(delta.pucData + delta.uiBytesNr, delta.pucData + ALL_MAP_MAX_DATA, uint8_t{0});
    if (AllPutA_StdMapBlockData(index, delta.pucData, ALL_MAP_MAX_DATA) != 0) {
        message.storeError();
        return false;
    }
    return true;
}

}  // namespace

bool mergeDeltaIntoStd(RecordReader& reader, Message& message) {
    MapBlock record;
    StdIndex stdIndex;
    if (!stdIndex.build(reader, record)) return false;
    return reader.walk(Table::Delta, [&](MapBlock& delta) {
        const int32_t index = stdIndex.find(delta.iBlockNr);
        // A delta record with no standard record of its number counts as handled, so the walk goes
        // on.
        return index < 0 || overwriteStdRecord(index, delta, message);
    });
}

}  // namespace quillet
