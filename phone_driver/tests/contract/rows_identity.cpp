// Contract rows of hardware identification, mobile information, software versions and the
// phone's numbers.

#include "contract/operation_contract.hpp"
#include "halvar_identity.h"
#include "kestrun_identity.h"

#include <array>

namespace halvar::test::contract {
namespace {

// Buffers for one call of any of these operations, with values a failed call shows.
struct Outputs {
    // Zero matches the failed answer of WGetHardwareIdentification, which prints
    // 0(HW_NOT_ALLOWED).
    int32_t project = 0;
    // This is the one-byte output of WGetHardwareInfo, and its zero is the 0(Not supported)
    // printed on failure.
    uint8_t byte = 0;
    // Zero is the *pbLength 0 printed when WGetHardwareData fails.
    uint8_t length = 0;
    // A uint8_t length can report at most 255, so 255 bytes hold any block that WGetHardwareData
    // says it wrote.
    std::array<uint8_t, 255> data{};
    // Every string reader here writes into this buffer: PCI, software versions, label, IMEI,
    // serial number, IMSI and SIM card id. Its empty initial value is the "" that each failed
    // answer prints.
    char text[KESTRUN_TEXT_SIZE] = "";
    // Zero-filled, so a failed mobile-information read prints version 0 and empty language group
    // and product name.
    MobileInfo info{};
    // Zero is the 0(Not_Used) that a failed WGetZelmVersion prints.
    int32_t zelm = 0;
    // Zeroed, so a failed flash-ID read prints *pFlashIds=0.
    FlashIds ids{};
    // This raw 15-byte buffer is used only by WReadCustomerIMEI; the text IMEI reader writes into
    // text instead.
    std::array<uint8_t, 15> imei{};
    // Starts at 3 because WSetCustomerIMEIMode reads it as input, shown as =3 in callText, and
    // writes a result back. Success therefore shows 0(enCustomerIMEI_done), while failure leaves
    // 3(enCustomerIMEI_writeFailed). The get reader also shows 3 when it fails.
    uint8_t mode = 3;
    // Together with codeBytes, this zero gives the failed answer *pulCode=0, pucCode=00000000.
    uint32_t code = 0;
    std::array<uint8_t, 4> codeBytes{};
};

// Each call lambda builds a fresh Outputs, so nothing written by one row carries into another row
// or into a repeat of the same row. callText and answerText are the trace lines of a successful
// call. failedAnswer is the answer line for a failed call, and it prints exactly the initial
// Outputs values. The version-label and customer-IMEI rows have no failedAnswer because their
// answers print none of their outputs.
std::vector<OpRow> identityRows() {
    return {
        {.name = "_Mob_WGetHardwareIdentification",
         .outside = "WGetHardwareIdentification",
         .call = [](int32_t s) {
             Outputs o;
             // Both Handle=1(COM1) and Sess=1 in callText come from the session number s.
             return int64_t{_Mob_WGetHardwareIdentification(s, &o.project, kFile, kLine)};
         },
         .callText = "Mob_WGetHardwareIdentification( Handle=1(COM1), &peHwProject ) Sess=1",
         .answerText = "Mob_WGetHardwareIdentification( *peHwProject=66(HW_KENNUNG_F84_OXULAN) ) = 0",
         .failedAnswer = "Mob_WGetHardwareIdentification( *peHwProject=0(HW_NOT_ALLOWED) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetHardwareInfo",
         .outside = "WGetHardwareInfo",
         .call = [](int32_t s) {
             Outputs o;
             // HWI_RFChipSet is printed as eHwInfoType=1, and on success the one-byte result
             // appears as 1(Durvix +).
             return int64_t{_Mob_WGetHardwareInfo(s, HWI_RFChipSet, &o.byte, kFile, kLine)};
         },
         .callText = "Mob_WGetHardwareInfo( Handle=1(COM1) eHwInfoType=1(HWI_RFChipSet), &pHWIResult ) Sess=1",
         .answerText = "Mob_WGetHardwareInfo( *pHWIResult=1(Durvix +) ) = 0",
         .failedAnswer = "Mob_WGetHardwareInfo( *pHWIResult=0(Not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetHardwareData",
         .outside = "WGetHardwareData",
         .call = [](int32_t s) {
             Outputs o;
             // HWD_CpuId yields a variable-length block, and success is traced only by its length,
             // 6, never by the bytes.
             return int64_t{_Mob_WGetHardwareData(s, HWD_CpuId, &o.length, o.data.data(), kFile, kLine)};
         },
         .callText = "Mob_WGetHardwareData( Handle=1(COM1) eHwDataType=1(HWD_CpuId), &pbLength, &pHWIResult ) Sess=1",
         .answerText = "Mob_WGetHardwareData(*pbLength 6) = 0",
         .failedAnswer = "Mob_WGetHardwareData(*pbLength 0) = 0xbffc19f7"},
        {.name = "_Mob_WGetPciVersion",
         .outside = "WGetPciVersion",
         .call = [](int32_t s) {
             Outputs o;
             // PCI_Author shows as ePciInfoType=5, and the author string lands in the shared text
             // buffer.
             return int64_t{_Mob_WGetPciVersion(s, PCI_Author, o.text, kFile, kLine)};
         },
         .callText = "Mob_WGetPciVersion( Handle=1(COM1) ePciInfoType=5(PCI_Author), &pPciResult ) Sess=1",
         .answerText = "Mob_WGetPciVersion( *pPciResult=(kestrun) ) = 0",
         .failedAnswer = "Mob_WGetPciVersion( *pPciResult=() ) = 0xbffc19f7"},
        {.name = "_Mob_WGetMobileInformation",
         .outside = "WGetMobileInformation",
         .call = [](int32_t s) {
             Outputs o;
             return int64_t{_Mob_WGetMobileInformation(s, &o.info, kFile, kLine)};
         },
         .callText = "Mob_WGetMobileInformation( Handle=1(COM1), &psMobileInfo, ) Sess=1",
         .answerText = "Mob_WGetMobileInformation( bMobileSWVersion=55, szLanguageGroup=\"EUROPE\", szProductName=\"F84 OXULAN\" ) = 0",
         .failedAnswer = "Mob_WGetMobileInformation( bMobileSWVersion=0, szLanguageGroup=\"\", szProductName=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WGetH73NMobileInformation",
         .outside = "WGetH73NMobileInformation",
         .call = [](int32_t s) {
             Outputs o;
             // Uses the same MobileInfo buffer and expects the same answer as the generic reader;
             // only the outside call differs.
             return int64_t{_Mob_WGetH73NMobileInformation(s, &o.info, kFile, kLine)};
         },
         .callText = "Mob_WGetH73NMobileInformation( Handle=1(COM1), &psMobileInfo, ) Sess=1",
         .answerText = "Mob_WGetH73NMobileInformation( bMobileSWVersion=55, szLanguageGroup=\"EUROPE\", szProductName=\"F84 OXULAN\" ) = 0",
         .failedAnswer = "Mob_WGetH73NMobileInformation( bMobileSWVersion=0, szLanguageGroup=\"\", szProductName=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WReadSWVersion",
         .outside = "WReadSWVersion",
         .call = [](int32_t s) {
             Outputs o;
             return int64_t{_Mob_WReadSWVersion(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadSWVersion( Handle=1(COM1), &szVersion, ) Sess=1",
         .answerText = "Mob_WReadSWVersion( szVersion=\"37.12\" ) = 0",
         .failedAnswer = "Mob_WReadSWVersion( szVersion=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WReadH73NSWVersion",
         .outside = "WReadH73NSWVersion",
         .call = [](int32_t s) {
             Outputs o;
             // The H73N variant expects the same version string, 37.12, as the generic reader.
             return int64_t{_Mob_WReadH73NSWVersion(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadH73NSWVersion( Handle=1(COM1), &szVersion, ) Sess=1",
         .answerText = "Mob_WReadH73NSWVersion( szVersion=\"37.12\" ) = 0",
         .failedAnswer = "Mob_WReadH73NSWVersion( szVersion=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WGetZelmVersion",
         .outside = "WGetZelmVersion",
         .call = [](int32_t s) {
             Outputs o;
             // The enum result is printed with its name: 7(ZELMEX_PLUS_V3_1) on success, or
             // 0(Not_Used) from the zeroed field.
             return int64_t{_Mob_WGetZelmVersion(s, &o.zelm, kFile, kLine)};
         },
         .callText = "Mob_WGetZelmVersion( Handle=1(COM1), &peZelmVersion ) Sess=1",
         .answerText = "Mob_WGetZelmVersion( *peZelmVersion=7(ZELMEX_PLUS_V3_1) ) = 0",
         .failedAnswer = "Mob_WGetZelmVersion( *peZelmVersion=0(Not_Used) ) = 0xbffc19f7"},
        {.name = "_Mob_WReadIntSWVersionLabel",
         .outside = "WReadIntSWVersionLabel",
         .call = [](int32_t s) {
             Outputs o;
             // The label buffer is printed on entry, hence szLabel="" in callText, while the
             // answer prints nothing of it.
             return int64_t{_Mob_WReadIntSWVersionLabel(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadIntSWVersionLabel( Handle=1(COM1), szLabel=\"\" ) Sess=1",
         .answerText = "Mob_WReadIntSWVersionLabel() = 0"},
        {.name = "_Mob_WReadFlashIDs",
         .outside = "WReadFlashIDs",
         .call = [](int32_t s) {
             Outputs o;
             // Only one value, 0x89, is expected from the FlashIds struct in the answer.
             return int64_t{_Mob_WReadFlashIDs(s, &o.ids, kFile, kLine)};
         },
         .callText = "Mob_WReadFlashIDs( Handle=1(COM1), &pFlashIds ) Sess=1",
         .answerText = "Mob_WReadFlashIDs( *pFlashIds=0x89 ) = 0",
         .failedAnswer = "Mob_WReadFlashIDs( *pFlashIds=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WReadIMEI",
         .outside = "WReadIMEI",
         .call = [](int32_t s) {
             Outputs o;
             // The IMEI is read as text into the shared buffer, not into the 15-byte imei array.
             return int64_t{_Mob_WReadIMEI(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadIMEI( Handle=1(COM1), szImei) Sess=1",
         .answerText = "Mob_WReadIMEI( szImei=\"350000000000014\" ) = 0",
         .failedAnswer = "Mob_WReadIMEI( szImei=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WReadSerialNumber",
         .outside = "WReadSerialNumber",
         .call = [](int32_t s) {
             Outputs o;
             // The serial number also goes into text, and its trace lines label the buffer szImei.
             return int64_t{_Mob_WReadSerialNumber(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadSerialNumber( Handle=1(COM1), szImei) Sess=1",
         .answerText = "Mob_WReadSerialNumber( szImei=\"KST0000001\" ) = 0",
         .failedAnswer = "Mob_WReadSerialNumber( szImei=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WReadCustomerIMEI",
         .outside = "WReadCustomerIMEI",
         .call = [](int32_t s) {
             Outputs o;
             // Passes the raw byte array; the answer names the buffer but prints no bytes.
             return int64_t{_Mob_WReadCustomerIMEI(s, o.imei.data(), kFile, kLine)};
         },
         .callText = "Mob_WReadCustomerIMEI( Handle=1(COM1), bCustomerIMEI) Sess=1",
         .answerText = "Mob_WReadCustomerIMEI( bCustomerIMEI ) = 0"},
        {.name = "_Mob_WSetCustomerIMEIMode",
         .outside = "WSetCustomerIMEIMode",
         .call = [](int32_t s) {
             Outputs o;
             return int64_t{_Mob_WSetCustomerIMEIMode(s, &o.mode, kFile, kLine)};
         },
         .callText = "Mob_WSetCustomerIMEIMode( Handle=1(COM1), *bCustomerIMEIMode=3 ) Sess=1",
         .answerText = "Mob_WSetCustomerIMEIMode( *bCustomerIMEIMode=0(enCustomerIMEI_done) ) = 0",
         .failedAnswer = "Mob_WSetCustomerIMEIMode( *bCustomerIMEIMode=3(enCustomerIMEI_writeFailed) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetCustomerIMEIMode",
         .outside = "WGetCustomerIMEIMode",
         .call = [](int32_t s) {
             Outputs o;
             // mode again starts at 3, which is what the failed answer shows; on success the
             // reported mode is 1.
             return int64_t{_Mob_WGetCustomerIMEIMode(s, &o.mode, kFile, kLine)};
         },
         .callText = "Mob_WGetCustomerIMEIMode( Handle=1(COM1), bCustomerIMEIMode ) Sess=1",
         .answerText = "Mob_WGetCustomerIMEIMode( *bCustomerIMEIMode=1 ) = 0",
         .failedAnswer = "Mob_WGetCustomerIMEIMode( *bCustomerIMEIMode=3 ) = 0xbffc19f7"},
        {.name = "_Mob_WReadIMSI",
         .outside = "WReadIMSI",
         .call = [](int32_t s) {
             Outputs o;
             // The IMSI and SIM card id rows both use the shared text buffer, and each starts from
             // an empty string.
             return int64_t{_Mob_WReadIMSI(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadIMSI( Handle=1(COM1), szImsi) Sess=1",
         .answerText = "Mob_WReadIMSI( szImsi=\"262019876543210\" ) = 0",
         .failedAnswer = "Mob_WReadIMSI( szImsi=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WReadSimCardId",
         .outside = "WReadSimCardId",
         .call = [](int32_t s) {
             Outputs o;
             return int64_t{_Mob_WReadSimCardId(s, o.text, kFile, kLine)};
         },
         .callText = "Mob_WReadSimCardId( Handle=1(COM1), szSimCardId) Sess=1",
         .answerText = "Mob_WReadSimCardId( szSimCardId=\"8949019876543210987\" ) = 0",
         .failedAnswer = "Mob_WReadSimCardId( szSimCardId=\"\" ) = 0xbffc19f7"},
        {.name = "_Mob_WGetFlashSerialNumber",
         .outside = "WGetFlashSerialNumber",
         .call = [](int32_t s) {
             Outputs o;
             // The 32-bit code is printed in decimal and the four bytes as one hex number. On
             // failure the zeroed array prints as eight zero digits.
             return int64_t{_Mob_WGetFlashSerialNumber(s, &o.code, o.codeBytes.data(), kFile, kLine)};
         },
         .callText = "Mob_WGetFlashSerialNumber( Handle=1(COM1), &pulCode, &pucCode ) Sess=1",
         .answerText = "Mob_WGetFlashSerialNumber( *pulCode=20040312, pucCode=0x4b535401 ) = 0",
         .failedAnswer = "Mob_WGetFlashSerialNumber( *pulCode=0, pucCode=00000000 ) = 0xbffc19f7"},
    };
}

}  // namespace

// Hands the rows built by identityRows to the contract macro under the name Identity.
HALVAR_CONTRACT_ROWS(Identity, identityRows());

}  // namespace halvar::test::contract
