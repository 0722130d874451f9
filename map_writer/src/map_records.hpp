#ifndef QUILLET_MAP_RECORDS_HPP
#define QUILLET_MAP_RECORDS_HPP

// Reading the records of a map table from the station data store, one copy at a time.

#include "message.hpp"
#include "storvik_maps.h"

#include <cstdint>

namespace quillet {

enum class Table : uint8_t { Std, Delta };

enum class ReadResult : uint8_t {
    Record,  // a record to handle
    End,     // the table's end record
    Failed,  // the text is in the message buffer
};

class RecordReader {
public:
    // label: the label of the refusal of a record's byte count.
    RecordReader(Message& message, const char* label) : message_(message), label_(label) {}

    // Reads record index of table into record. A refused read leaves the store's text; a
    // record whose byte count exceeds the data of a record is refused with a text of its own.
    ReadResult read(Table table, int32_t index, MapBlock& record);

    // Calls handle(record) for each record from index 0 up to the end record; false when a
    // read or handle failed.
    template <class Handle>
    bool walk(Table table, Handle&& handle) {
        MapBlock record;
        for (int32_t index = 0;; ++index) {
            switch (read(table, index, record)) {
                case ReadResult::End: return true;
                case ReadResult::Failed: return false;
                case ReadResult::Record: break;
            }
            if (!handle(record)) return false;
        }
    }

private:
    Message& message_;
    const char* label_;
};

// Every one of the first count data bytes is 0xFF (true for a count of 0).
bool allErased(const MapBlock& record);
bool allErased(const uint8_t* data, uint32_t count);

// Merges the delta map into the standard map: each delta record overwrites the first
// standard record of the same block number; delta records of other block numbers are left
// out. The standard map's records are indexed once, so the merge reads each table once.
bool mergeDeltaIntoStd(RecordReader& reader, Message& message);

}  // namespace quillet

#endif
