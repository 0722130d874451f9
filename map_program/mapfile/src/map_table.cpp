/*
 * Gives the reader one interface over the standard and the delta map tables of the station store:
 * each table is a constant set of store function pointers, one forwarding class turns headers and
 * records into calls through that set, and MapTableFor picks the set. Header fields are renamed on
 * the way: Product is stored as MobHWIdent and SWVersion as MobSWVer. Only the data put and the
 * block get report failure, both through a nonzero store result, after which the message is filled
 * from the store's last error text.
 */
#include "map_table.hpp"

#include "message_text.hpp"
#include "storvik.h"

namespace mapfile {

namespace {

// The accessors of one table; the standard and the delta map have identical signatures.
struct TableAccessors {
    // Every field takes the type of the standard function, so kDeltaMap compiles only while each
    // delta function has the same signature.
    decltype(&AllPut_StdMapVer) putVer;
    decltype(&AllPut_StdMapProvider) putProvider;
    decltype(&AllPut_StdMapMobSWVer) putMobSWVer;
    decltype(&AllPut_StdMapMobHWIdent) putMobHWIdent;
    decltype(&AllPut_StdMapTime) putTime;
    decltype(&AllPut_StdMapDate) putDate;
    decltype(&AllPut_StdMapCheckSum) putCheckSum;
    decltype(&AllGet_StdMapMobHWIdent) getMobHWIdent;
    decltype(&AllGet_StdMapProvider) getProvider;
    decltype(&AllGet_StdMapVer) getVer;
    decltype(&AllGet_StdMapMobSWVer) getMobSWVer;
    decltype(&AllGet_StdMapTime) getTime;
    decltype(&AllGet_StdMapDate) getDate;
    decltype(&AllPut_StdMapBlockNr) putBlockNr;
    decltype(&AllPut_StdMapBlockOffset) putOffset;
    decltype(&AllPut_StdMapBlockMemory) putMemory;
    decltype(&AllPut_StdMapBlockPruefstufe) putPruefstufe;
    decltype(&AllPut_StdMapBlockServiceAktion) putServiceAktion;
    decltype(&AllPut_StdMapBlockVersion) putVersion;
    decltype(&AllPut_StdMapBlockBytesNr) putBytesNr;
    decltype(&AllPutA_StdMapBlockData) putData;
    decltype(&AllGet_StdMapBlock) getBlock;
};

// Positional initialisation: the order must follow the fields above, and two functions of the same
// type set the wrong way round would still compile.
constexpr TableAccessors kStdMap{
    AllPut_StdMapVer,         AllPut_StdMapProvider,        AllPut_StdMapMobSWVer,
    AllPut_StdMapMobHWIdent,  AllPut_StdMapTime,            AllPut_StdMapDate,
    AllPut_StdMapCheckSum,    AllGet_StdMapMobHWIdent,      AllGet_StdMapProvider,
    AllGet_StdMapVer,         AllGet_StdMapMobSWVer,        AllGet_StdMapTime,
    AllGet_StdMapDate,        AllPut_StdMapBlockNr,         AllPut_StdMapBlockOffset,
    AllPut_StdMapBlockMemory, AllPut_StdMapBlockPruefstufe, AllPut_StdMapBlockServiceAktion,
    AllPut_StdMapBlockVersion, AllPut_StdMapBlockBytesNr,   AllPutA_StdMapBlockData,
    AllGet_StdMapBlock,
};

constexpr TableAccessors kDeltaMap{
    AllPut_DeltaMapVer,         AllPut_DeltaMapProvider,        AllPut_DeltaMapMobSWVer,
    AllPut_DeltaMapMobHWIdent,  AllPut_DeltaMapTime,            AllPut_DeltaMapDate,
    AllPut_DeltaMapCheckSum,    AllGet_DeltaMapMobHWIdent,      AllGet_DeltaMapProvider,
    AllGet_DeltaMapVer,         AllGet_DeltaMapMobSWVer,        AllGet_DeltaMapTime,
    AllGet_DeltaMapDate,        AllPut_DeltaMapBlockNr,         AllPut_DeltaMapBlockOffset,
    AllPut_DeltaMapBlockMemory, AllPut_DeltaMapBlockPruefstufe, AllPut_DeltaMapBlockServiceAktion,
    AllPut_DeltaMapBlockVersion, AllPut_DeltaMapBlockBytesNr,   AllPutA_DeltaMapBlockData,
    AllGet_DeltaMapBlock,
};

class StoreMapTable final : public MapTable {
public:
    explicit constexpr StoreMapTable(const TableAccessors& accessors) : a_(accessors) {}

    void PutHeader(const MapFileInfo& info) const override {
        a_.putVer(info.MapVer);
        a_.putProvider(info.Provider);
        a_.putMobSWVer(info.SWVersion);
        a_.putMobHWIdent(info.Product);
        a_.putTime(info.Time);
        a_.putDate(info.Date);
    }

    void PutCheckSum(int32_t checkSum) const override { a_.putCheckSum(checkSum); }

    bool PutRecord(char* message, int index, const MapBlock& block) const override {
        // The scalar fields are written before the data, so a failed data write leaves them in
        // place.
        a_.putBlockNr(index, block.iBlockNr);
        a_.putOffset(index, block.iOffset);
        a_.putMemory(index, block.ucMemory);
        a_.putPruefstufe(index, block.ucPruefstufe);
        a_.putServiceAktion(index, block.ucServiceAktion);
        a_.putVersion(index, block.ucVersion);
        a_.putBytesNr(index, block.uiBytesNr);
        // All kMaxData bytes are passed, not just uiBytesNr of them; the check sum reads back only
        // the first uiBytesNr.
        if (a_.putData(index, block.pucData, kMaxData) != 0) {
            AllGet_LastErrorMsg(message, kMessageSize);
            return false;
        }
        return true;
    }

    StoredHeader GetHeader() const override {
        // The order is MobHWIdent, Provider, Ver, MobSWVer, Time, Date; the check sum folds them
        // by exclusive-or, so the order does not change it.
        return {a_.getMobHWIdent(), a_.getProvider(), a_.getVer(),
                a_.getMobSWVer(),   a_.getTime(),     a_.getDate()};
    }

    bool GetRecord(char* message, int index, MapBlock& block) const override {
        if (a_.getBlock(index, &block.iBlockNr, &block.iOffset, &block.ucMemory,
                        &block.ucPruefstufe, &block.ucServiceAktion, &block.ucVersion,
                        &block.uiBytesNr, block.pucData, kMaxData) != 0) {
            AllGet_LastErrorMsg(message, kMessageSize);
            return false;
        }
        return true;
    }

private:
    // Refers to kStdMap or kDeltaMap, constexpr namespace objects that are set before these tables
    // are built and outlive them.
    const TableAccessors& a_;
};

const StoreMapTable kStdTable{kStdMap};
const StoreMapTable kDeltaTable{kDeltaMap};

}  // namespace

const MapTable& MapTableFor(int mapType) {
    // Only 1 selects the standard table; 0, negative and every other value select the delta table.
    return mapType == kMapSelectorStd ? static_cast<const MapTable&>(kStdTable) : kDeltaTable;
}

}  // namespace mapfile
