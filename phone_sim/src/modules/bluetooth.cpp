// The Bluetooth module of the simulated phone. Every command to the module needs it
// initialised (WInitDevice); the ZINLET data and address and the BD data address do not.

#include "modules/modules_common.hpp"

#include <algorithm>

using namespace kestrun;
using namespace kestrun::modules;

namespace {

// Highest channel for trimming and continuous wave. Since channels are uint8_t, 0 to 78 are valid.
constexpr int32_t kHighestChannel = 78;
// Highest page mode that WWriteScanEnable takes.
constexpr int32_t kHighestPageMode = 3;

BluetoothState& bt() { return board().bluetooth; }

// A command to the module: it reaches the phone, finds the module initialised and its
// values valid, then changes the module's state as change says.
template <class Change>
int32_t command(CallSite& site, int32_t handle, Change change, bool valid = true) {
    // The order fixes which error a caller sees: a bad handle first, then an uninitialised module,
    // then bad values. An uninitialised module therefore reports not ready even for a channel of
    // 200.
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!bt().initialised) return site.fail(KESTRUN_ERR_NOT_READY, "Bluetooth module not initialised", kFalse);
    if (!valid) return site.fail(KESTRUN_ERR_PARAMETER, kFalse);
    // change runs only when every check has passed, so a lambda may rely on valid having held, for
    // example a channel index of at most 78.
    change(bt());
    return kTrue;
}

}  // namespace

// Needs no earlier initialisation and may be called again; each call also leaves low-power mode.
extern "C" int32_t WInitDevice(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    bt().initialised = true;
    bt().lowPower = false;
    return kTrue;
}

extern "C" int32_t WAcceptConnection(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return command(site, handle, [](BluetoothState& b) { b.connectionAccepted = true; });
}

extern "C" int32_t WSetBtToLowPowerMode(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return command(site, handle, [](BluetoothState& b) { b.lowPower = true; });
}

extern "C" int32_t WSendDefaultBDData(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return command(site, handle, [](BluetoothState& b) { b.defaultBdDataSent = true; });
}

extern "C" int32_t WActivateBluetoothMapper(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return command(site, handle, [](BluetoothState& b) { b.mapperActive = true; });
}

extern "C" int32_t WReadDataFromBtDevice(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Here module data flows to the phone, and the next call sends it the other way; the contents
    // are not checked.
    return command(site, handle, [](BluetoothState& b) { b.phoneData = b.moduleData; });
}

extern "C" int32_t WWriteMobileInternalDataToBtDevice(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    return command(site, handle, [](BluetoothState& b) { b.moduleData = b.phoneData; });
}

extern "C" int32_t WCopyBtDataFromBtDeviceToZinlet(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // Fills ZINLET from the module, which later lets WCopyBtDataFromZinletToBtDevice and
    // WReadBtDataFromZinlet succeed.
    return command(site, handle, [](BluetoothState& b) { b.zinletData = b.moduleData; });
}

extern "C" int32_t WCopyBtDataFromZinletToBtDevice(int32_t handle) {
    KESTRUN_ENTER(site, kFalse, handle);
    // checkCall runs here and again inside command, because the ZINLET check needs the phone
    // reachable first. An empty ZINLET reports not ready even when the module is not initialised.
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    if (!bt().zinletData) return site.fail(KESTRUN_ERR_NOT_READY, "No Bluetooth data in ZINLET", kFalse);
    return command(site, handle, [](BluetoothState& b) { b.moduleData = *b.zinletData; });
}

extern "C" int32_t WWriteBtDataToZinlet(int32_t handle, const uint8_t* pData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pData, KESTRUN_BT_DATA_SIZE));
    if (const uint32_t error = checkCall(handle, pData)) return site.fail(error, kFalse);
    // Exactly KESTRUN_BT_DATA_SIZE bytes are read from pData, replacing any earlier ZINLET data.
    // The module does not need to be initialised.
    std::array<uint8_t, KESTRUN_BT_DATA_SIZE> block{};
    std::copy_n(pData, block.size(), block.begin());
    bt().zinletData = block;
    return kTrue;
}

extern "C" int32_t WReadBtDataFromZinlet(int32_t handle, uint8_t* pData) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, pData)) return site.fail(error, kFalse);
    // ZINLET must have been filled by WWriteBtDataToZinlet or by a copy from the module. pData
    // receives KESTRUN_BT_DATA_SIZE bytes.
    if (!bt().zinletData) return site.fail(KESTRUN_ERR_NOT_READY, "No Bluetooth data in ZINLET", kFalse);
    std::copy(bt().zinletData->begin(), bt().zinletData->end(), pData);
    return kTrue;
}

// Takes the one byte at pbData.
extern "C" int32_t WWriteDataToBtDevice(int32_t handle, const uint8_t* pbData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pbData, 1));
    if (const uint32_t error = checkCall(handle, pbData)) return site.fail(error, kFalse);
    // The byte is read only after the null check, and before command runs.
    const uint8_t byte = *pbData;
    return command(site, handle, [byte](BluetoothState& b) { b.lastByteToModule = byte; });
}

extern "C" int32_t WWriteBtAddressToZinlet(int32_t handle, const uint8_t* pbBtAddress) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(pbBtAddress, KESTRUN_BT_ADDRESS_SIZE));
    if (const uint32_t error = checkCall(handle, pbBtAddress)) return site.fail(error, kFalse);
    // Stores KESTRUN_BT_ADDRESS_SIZE bytes and works without initialisation.
    std::array<uint8_t, KESTRUN_BT_ADDRESS_SIZE> address{};
    std::copy_n(pbBtAddress, address.size(), address.begin());
    bt().zinletAddress = address;
    return kTrue;
}

extern "C" int32_t WGetBdDataAddress(int32_t handle, uint32_t* ulBdDataAddress) {
    KESTRUN_ENTER(site, kFalse, handle);
    if (const uint32_t error = checkCall(handle, ulBdDataAddress)) return site.fail(error, kFalse);
    *ulBdDataAddress = bt().bdDataAddress;
    return kTrue;
}

extern "C" int32_t WSendHCICommand(int32_t handle, const uint8_t* bpDataToBeSend, uint8_t bCountOfData) {
    KESTRUN_ENTER(site, kFalse, handle, inBytes(bpDataToBeSend, bCountOfData), bCountOfData);
    // A null buffer is allowed with a count of 0 and gives an empty command. This check comes
    // before checkCall, so it wins over a handle error.
    if (bpDataToBeSend == nullptr && bCountOfData > 0) return site.fail(KESTRUN_ERR_NULL_POINTER, kFalse);
    // The by-reference capture is used only while command runs.
    return command(site, handle, [&](BluetoothState& b) {
        b.lastHciCommand.assign(bpDataToBeSend, bpDataToBeSend + (bpDataToBeSend != nullptr ? bCountOfData : 0));
    });
}

extern "C" int32_t WSetBtPowerLine(int32_t handle, int32_t bPowerLine) {
    KESTRUN_ENTER(site, kFalse, handle, bPowerLine);
    if (const uint32_t error = checkCall(handle)) return site.fail(error, kFalse);
    // Stored as given, with no range check and no need for an initialised module.
    bt().powerLine = bPowerLine;
    return kTrue;
}

extern "C" int32_t WTrimSingleChannel(int32_t handle, uint8_t Channel, uint8_t Value) {
    KESTRUN_ENTER(site, kFalse, handle, Channel, Value);
    // A channel above 78 is refused before the lambda runs, so channelTrims is never indexed past
    // 78.
    return command(site, handle, [&](BluetoothState& b) { b.channelTrims[Channel] = Value; },
                   Channel <= kHighestChannel);
}

extern "C" int32_t WWriteScanEnable(int32_t handle, uint8_t bPageMode) {
    KESTRUN_ENTER(site, kFalse, handle, bPageMode);
    // Page modes 0 to 3 are taken.
    return command(site, handle, [&](BluetoothState& b) { b.pageMode = bPageMode; },
                   bPageMode <= kHighestPageMode);
}

extern "C" int32_t WContinuousWave(int32_t handle, uint8_t bChannel) {
    KESTRUN_ENTER(site, kFalse, handle, bChannel);
    // Uses the same channel limit as trimming.
    return command(site, handle, [&](BluetoothState& b) { b.continuousWaveChannel = bChannel; },
                   bChannel <= kHighestChannel);
}
