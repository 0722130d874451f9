#pragma once

// The standard and the delta map table of the station data store, as the reader uses them.

#include <array>
#include <cstdint>

#include "map_file_reader.hpp"

namespace mapfile {

// The header values in the order in which the check sum takes them:
// MobHWIdent, Provider, Ver, MobSWVer, Time, Date.
using StoredHeader = std::array<int32_t, 6>;

class MapTable {
public:
    virtual ~MapTable() = default;
    // Puts Ver, Provider, MobSWVer, MobHWIdent, Time and Date, in this order.
    virtual void PutHeader(const MapFileInfo& info) const = 0;
    virtual void PutCheckSum(int32_t checkSum) const = 0;
    // Puts the seven fields and the data of record index; false with the store's text.
    virtual bool PutRecord(char* message, int index, const MapBlock& block) const = 0;
    virtual StoredHeader GetHeader() const = 0;
    // Reads record index back; false with the store's text.
    virtual bool GetRecord(char* message, int index, MapBlock& block) const = 0;
};

// The table that a map selector chooses: 1 the standard map, any other value the delta map.
const MapTable& MapTableFor(int mapType);

}  // namespace mapfile
