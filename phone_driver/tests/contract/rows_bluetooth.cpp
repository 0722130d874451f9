// Contract rows of the Bluetooth module operations.

#include "contract/operation_contract.hpp"
#include "halvar_bluetooth.h"
#include "kestrun_call_log.hpp"
#include "kestrun_model.hpp"

#include <string>
#include <vector>

namespace halvar::test::contract {
namespace {

// Marks the model's Bluetooth module initialised, so rows that use this as prepare run their
// operation against an initialised module.
void initialiseModule() { kestrun::phone().modules.bluetooth.initialised = true; }

// A command that carries only the session, to the initialised module.
OpRow sessionOnly(const std::string& name, int32_t (*operation)(int32_t, const char*, int32_t)) {
    // Names must start with "_Mob_". For example, "_Mob_WInitDevice" loses one character to give
    // the shown text "Mob_WInitDevice", and substr(5) gives "WInitDevice". A name shorter than
    // five characters would make substr throw std::out_of_range.
    const std::string shown = name.substr(1);
    return {.name = name,
            .outside = name.substr(5),
            .prepare = initialiseModule,
            .call = [operation](int32_t s) { return int64_t{operation(s, kFile, kLine)}; },
            .callText = shown + "( Handle=1(COM1) ) Sess=1",
            .answerText = shown + "() = 0"};
}

// The helper builds nine session-only rows and the rest are written out. The list is then patched
// by name before it is returned, because one helper row needs more preparation than the helper
// gives.
std::vector<OpRow> bluetoothRows() {
    std::vector<OpRow> rows = {
        sessionOnly("_Mob_WInitDevice", _Mob_WInitDevice),
        sessionOnly("_Mob_WAcceptConnection", _Mob_WAcceptConnection),
        sessionOnly("_Mob_WSetBtToLowPowerMode", _Mob_WSetBtToLowPowerMode),
        sessionOnly("_Mob_WSendDefaultBDData", _Mob_WSendDefaultBDData),
        sessionOnly("_Mob_WActivateBluetoothMapper", _Mob_WActivateBluetoothMapper),
        sessionOnly("_Mob_WReadDataFromBtDevice", _Mob_WReadDataFromBtDevice),
        sessionOnly("_Mob_WWriteMobileInternalDataToBtDevice", _Mob_WWriteMobileInternalDataToBtDevice),
        sessionOnly("_Mob_WCopyBtDataFromBtDeviceToZinlet", _Mob_WCopyBtDataFromBtDeviceToZinlet),
        sessionOnly("_Mob_WCopyBtDataFromZinletToBtDevice", _Mob_WCopyBtDataFromZinletToBtDevice),
        {.name = "_Mob_WWriteBtDataToZinlet",
         .outside = "WWriteBtDataToZinlet",
         .call = [](int32_t s) {
             // Only the first byte is 0xB7 and the rest of the HALVAR_BT_DATA_SIZE block is
             // zero-initialised, which is what the "B7 00" prefix in verify relies on.
             uint8_t block[HALVAR_BT_DATA_SIZE] = {0xB7};
             return int64_t{_Mob_WWriteBtDataToZinlet(s, block, kFile, kLine)};
         },
         .callText = "Mob_WWriteBtDataToZinlet( Handle=1(COM1), &pData ) Sess=1",
         .answerText = "Mob_WWriteBtDataToZinlet() = 0",
         .sessionCheck = SessionCheck::NonZero,
         .verify = [] {
             // substr(0, 30) keeps exactly "WWriteBtDataToZinlet(1, [B7 00". Only the handle and
             // the first two bytes are compared, and the long run of zeros is left out of the
             // expectation.
             EXPECT_EQ(kestrun::lastCall("WWriteBtDataToZinlet").substr(0, 30), "WWriteBtDataToZinlet(1, [B7 00");
             // ASSERT_TRUE ends this verify when the optional is empty, so the dereference on the
             // next line never runs on an empty zinletData.
             ASSERT_TRUE(kestrun::phone().modules.bluetooth.zinletData);
             EXPECT_EQ((*kestrun::phone().modules.bluetooth.zinletData)[0], 0xB7);
         }},
        {.name = "_Mob_WReadBtDataFromZinlet",
         .outside = "WReadBtDataFromZinlet",
         .prepare = [] { kestrun::phone().modules.bluetooth.zinletData.emplace(); },
         .call = [](int32_t s) {
             // This row's prepare has already put a value-initialised block into zinletData. The
             // buffer here starts zeroed, and nothing checks what lands in it.
             uint8_t block[HALVAR_BT_DATA_SIZE] = {};
             return int64_t{_Mob_WReadBtDataFromZinlet(s, block, kFile, kLine)};
         },
         .callText = "Mob_WReadBtDataFromZinlet( Handle=1(COM1), &pData ) Sess=1",
         .answerText = "Mob_WReadBtDataFromZinlet() = 0"},
        {.name = "_Mob_WWriteDataToBtDevice",
         .outside = "WWriteDataToBtDevice",
         .prepare = initialiseModule,
         .call = [](int32_t s) {
             // Two bytes are given, but callText shows *pbData=255 and the recorded call shows
             // only [FF]. So the row expects just the first byte to be passed on, and 0x01 must
             // not appear.
             const uint8_t data[2] = {0xFF, 0x01};
             return int64_t{_Mob_WWriteDataToBtDevice(s, data, kFile, kLine)};
         },
         .callText = "Mob_WWriteDataToBtDevice( Handle=1(COM1), *pbData=255 ) Sess=1",
         .answerText = "Mob_WWriteDataToBtDevice() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WWriteDataToBtDevice"), "WWriteDataToBtDevice(1, [FF])"); }},
        {.name = "_Mob_WWriteBtAddressToZinlet",
         .outside = "WWriteBtAddressToZinlet",
         .call = [](int32_t s) {
             // All six bytes of the HALVAR_BT_ADDRESS_SIZE array must appear in the recorded call,
             // in the order given.
             const uint8_t address[HALVAR_BT_ADDRESS_SIZE] = {0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};
             return int64_t{_Mob_WWriteBtAddressToZinlet(s, address, kFile, kLine)};
         },
         .callText = "Mob_WWriteBtAddressToZinlet( Handle=1(COM1), &pbBtAddress ) Sess=1",
         .answerText = "Mob_WWriteBtAddressToZinlet() = 0",
         .verify = [] {
             EXPECT_EQ(kestrun::lastCall("WWriteBtAddressToZinlet"), "WWriteBtAddressToZinlet(1, [00 1A 7D DA 71 13])");
         }},
        {.name = "_Mob_WGetBdDataAddress",
         .outside = "WGetBdDataAddress",
         .call = [](int32_t s) {
             // 7 comes back in failedAnswer as "7l", while success expects 4096l; the trailing l
             // is part of both texts.
             uint32_t address = 7;
             return int64_t{_Mob_WGetBdDataAddress(s, &address, kFile, kLine)};
         },
         .callText = "Mob_WGetBdDataAddress( Handle=1(COM1), &ulBdDataAddress ) Sess=1",
         .answerText = "Mob_WGetBdDataAddress( *ulBdDataAddress=4096l ) = 0",
         .failedAnswer = "Mob_WGetBdDataAddress( *ulBdDataAddress=7l ) = 0xbffc19f7"},
        {.name = "_Mob_WSendHCICommand",
         .outside = "WSendHCICommand",
         .prepare = initialiseModule,
         .call = [](int32_t s) {
             // The count 4 equals the array length, and the recorded call must list all four bytes
             // followed by the count.
             const uint8_t command[4] = {0x01, 0x03, 0x0C, 0x00};
             return int64_t{_Mob_WSendHCICommand(s, command, 4, kFile, kLine)};
         },
         .callText = "Mob_WSendHCICommand( Handle=1(COM1), *bpDataToBeSend, bCountOfData=4  ) Sess=1",
         .answerText = "Mob_WSendHCICommand() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WSendHCICommand"), "WSendHCICommand(1, [01 03 0C 00], 4)"); }},
        {.name = "_Mob_WSetBtPowerLine",
         .outside = "WSetBtPowerLine",
         .call = [](int32_t s) { return int64_t{_Mob_WSetBtPowerLine(s, -1, kFile, kLine)}; },
         .callText = "Mob_WSetBtPowerLine( Handle=1(COM1), bPowerLine=-1 ) Sess=1",
         .answerText = "Mob_WSetBtPowerLine() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WSetBtPowerLine"), "WSetBtPowerLine(1, -1)"); }},
        {.name = "_Mob_WTrimSingleChannel",
         .outside = "WTrimSingleChannel",
         .prepare = initialiseModule,
         .call = [](int32_t s) { return int64_t{_Mob_WTrimSingleChannel(s, 78, 200, kFile, kLine)}; },
         .callText = "Mob_WTrimSingleChannel( Handle=1(COM1), Channel=78, Value=200  ) Sess=1",
         .answerText = "Mob_WTrimSingleChannel() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WTrimSingleChannel"), "WTrimSingleChannel(1, 78, 200)"); }},
        {.name = "_Mob_WWriteScanEnable",
         .outside = "WWriteScanEnable",
         .prepare = initialiseModule,
         .call = [](int32_t s) { return int64_t{_Mob_WWriteScanEnable(s, 3, kFile, kLine)}; },
         .callText = "Mob_WWriteScanEnable( Handle=1(COM1), bPageMode=3 ) Sess=1",
         .answerText = "Mob_WWriteScanEnable() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WWriteScanEnable"), "WWriteScanEnable(1, 3)"); }},
        {.name = "_Mob_WContinuousWave",
         .outside = "WContinuousWave",
         .prepare = initialiseModule,
         .call = [](int32_t s) { return int64_t{_Mob_WContinuousWave(s, 39, kFile, kLine)}; },
         .callText = "Mob_WContinuousWave( Handle=1(COM1), bChannel=39 ) Sess=1",
         .answerText = "Mob_WContinuousWave() = 0",
         .verify = [] { EXPECT_EQ(kestrun::lastCall("WContinuousWave"), "WContinuousWave(1, 39)"); }},
    };
    // The copy into the module needs the data in ZINLET.
    for (OpRow& row : rows) {
        // The row is found by exact name, so renaming it makes this loop change nothing. When it
        // does match, the new lambda overwrites the prepare the helper set.
        if (row.name == "_Mob_WCopyBtDataFromZinletToBtDevice")
            row.prepare = [] {
                // initialiseModule is called again here because the new lambda replaces the
                // helper's prepare rather than adding to it.
                initialiseModule();
                // emplace value-initialises the optional's block, replacing any block an earlier
                // row left in the shared model.
                kestrun::phone().modules.bluetooth.zinletData.emplace();
            };
    }
    return rows;
}

}  // namespace
// Hands the patched list to the contract macro under the group name Bluetooth.
HALVAR_CONTRACT_ROWS(Bluetooth, bluetoothRows());
}  // namespace halvar::test::contract
