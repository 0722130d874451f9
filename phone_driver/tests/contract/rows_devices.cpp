// Contract rows of the hardware, information, network, SIM card, security, exit-code and
// boot-core operations.

#include "contract/operation_contract.hpp"
#include "halvar_devices.h"
#include "kestrun_model.hpp"

#include <fstream>
#include <string>
#include <vector>

namespace halvar::test::contract {
namespace {

// A relative name, so the file lands in the process's working folder. preparePhone writes it, and
// the boot-core row passes the same name, shown as file=boot.oxa in callText.
constexpr const char kSignatureFile[] = "boot.oxa";

// preparePhone stores these same vectors in the model, and the two security-string rows send them.
// The phone model therefore holds exactly the 16 bytes each row sends.
const std::vector<uint8_t> kOpenString(16, 0x5A);   // 'Z' sixteen times
const std::vector<uint8_t> kCloseString(16, 0x51);  // 'Q' sixteen times

// The boot-core signature file in the working folder and the phone's security strings.
void preparePhone() {
    // The temporary ofstream truncates any earlier file and writes "OXA1" followed by 40 '#'
    // characters, 44 bytes in all. It closes at the end of this statement, so the file is complete
    // before the row's call runs.
    std::ofstream(kSignatureFile) << "OXA1" << std::string(40, '#');
    // Assigned again before every row, so a row that changed these strings in the model cannot
    // carry that change into the next row.
    kestrun::phone().devices.security.openString = kOpenString;
    kestrun::phone().devices.security.closeString = kCloseString;
}

// The three buffers are static so the lambdas below, which capture nothing, can still reach them.
// sucRecord is shared by the SUC request and abort rows, and exitList holds 16 * 64 = 1024 bytes
// while its row asks for at most 10 entries.
std::vector<OpRow> deviceRows() {
    static uint8_t sucRecord[64];
    static uint8_t exitBlock[64];
    static uint8_t exitList[16 * 64];
    std::vector<OpRow> rows = {
        {.name = "_Mob_WGet_HW_Properties",
         .outside = "WGet_HW_Properties",
         .call = [](int32_t s) {
             // Both outputs start at zero, which failedAnswer shows as *type=0 and *hw_data0;
             // success expects type 1 and 18.
             uint8_t type = 0;
             char data[16] = {};
             return int64_t{_Mob_WGet_HW_Properties(s, &type, data, kFile, kLine)};
         },
         .callText = "Mob_WGet_HW_Properties( Handle=1(COM1), &type, &hw_data  ) Sess=1",
         .answerText = "Mob_WGet_HW_Properties( *type=1, *hw_data18  ) = 0",
         .failedAnswer = "Mob_WGet_HW_Properties( *type=0, *hw_data0  ) = 0xbffc19f7"},
        {.name = "_Mob_WSet_HW_Properties",
         .outside = "WSet_HW_Properties",
         .call = [](int32_t s) {
             uint8_t type = 2;
             // Only the first data byte is set, and callText shows *type=2 and *hw_data5, so the
             // texts carry the type and that first byte.
             char data[16] = {5};
             return int64_t{_Mob_WSet_HW_Properties(s, &type, data, kFile, kLine)};
         },
         .callText = "Mob_WSet_HW_Properties( Handle=1(COM1), *type=2, *hw_data5  ) Sess=1",
         .answerText = "Mob_WSet_HW_Properties( ) = 0"},
        {.name = "_Mob_WReadPowerAsicProject",
         .outside = "WReadPowerAsicProject",
         .call = [](int32_t s) {
             // 0 is the failedAnswer value; success expects 7.
             uint8_t project = 0;
             return int64_t{_Mob_WReadPowerAsicProject(s, &project, kFile, kLine)};
         },
         .callText = "Mob_WReadPowerAsicProject( Handle=1(COM1), &pPowerAsicProject ) Sess=1",
         .answerText = "Mob_WReadPowerAsicProject( *pPowerAsicProject=7) = 0",
         .failedAnswer = "Mob_WReadPowerAsicProject( *pPowerAsicProject=0) = 0xbffc19f7"},
        {.name = "_Mob_WSetPowerManagement",
         .outside = "WSetPowerManagement",
         .call = [](int32_t s) { return int64_t{_Mob_WSetPowerManagement(s, PowerDown_32KHz, 300, kFile, kLine)}; },
         .callText = "Mob_WSetPowerManagement( Handle=1(COM1), ePowerDownMode=1(PowerDown_32KHz), wTime=300 ) Sess=1",
         .answerText = "Mob_WSetPowerManagement( ) = 0"},
        {.name = "_Mob_WGetIEList",
         .outside = "WGetIEList",
         .call = [](int32_t s) {
             // The size 4 passed matches items[4]. Both texts show the size, the count and the
             // first item: count 6 and item 257 on success, 0 and 0 on failure.
             uint16_t number = 0;
             uint16_t items[4] = {};
             return int64_t{_Mob_WGetIEList(s, 4, &number, items, kFile, kLine)};
         },
         .callText = "Mob_WGetIEList(Handle=1(COM1), usIEListSize = 4) Sess=1",
         .answerText = "Mob_WGetIEList ( usIEListSize = 4     *pusIENumber = 6    *pIEItems = 257) = 0    ",
         .failedAnswer = "Mob_WGetIEList ( usIEListSize = 4     *pusIENumber = 0    *pIEItems = 0) = 0xbffc19f7    "},
        {.name = "_Mob_WGetSingleIE",
         .outside = "WGetSingleIE",
         .call = [](int32_t s) {
             // Starts at 0, the failedAnswer value; success expects 257.
             uint16_t item = 0;
             return int64_t{_Mob_WGetSingleIE(s, &item, kFile, kLine)};
         },
         .callText = "Mob_WGetSingleIE(Handle=1(COM1)) Sess=1",
         .answerText = "Mob_WGetSingleIE ( *pIEItems = 257 ) = 0    ",
         .failedAnswer = "Mob_WGetSingleIE ( *pIEItems = 0 ) = 0xbffc19f7    "},
        {.name = "_Mob_WGetMMCVersionFileViaObex",
         .outside = "WGetMMCVersionFileViaObex",
         .call = [](int32_t s) {
             uint8_t memory[128] = {};
             uint32_t read = 0;
             // sizeof memory is 128, shown as ulSizeOfBuffer=128l in callText. Success expects 59
             // bytes read and failure 0.
             return int64_t{_Mob_WGetMMCVersionFileViaObex(s, memory, &read, sizeof memory, kFile, kLine)};
         },
         .callText = "Mob_WGetMMCVersionFileViaObex(Handle=1(COM1), &pabMemory, &pulytesRead, ulSizeOfBuffer=128l ) Sess=1",
         .answerText = "Mob_WGetMMCVersionFileViaObex( *pabMemory, *pulytesRead=59 ) = 0",
         .failedAnswer = "Mob_WGetMMCVersionFileViaObex( *pabMemory, *pulytesRead=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetDallasSerialNumber",
         .outside = "WGetDallasSerialNumber",
         .call = [](int32_t s) {
             // An eight-byte buffer; neither text prints its contents, only the *ucCode marker.
             uint8_t code[8] = {};
             return int64_t{_Mob_WGetDallasSerialNumber(s, code, kFile, kLine)};
         },
         .callText = "Mob_WGetDallasSerialNumber(Handle=1(COM1), &ucCode ) Sess=1",
         .answerText = "Mob_WGetDallasSerialNumber( *ucCode ) = 0"},
        {.name = "_Mob_WReadFirmware",
         .outside = "WReadFirmware",
         .call = [](int32_t s) {
             // 12 zeroed bytes; answerText shows no output value for this row.
             uint8_t data[12] = {};
             return int64_t{_Mob_WReadFirmware(s, data, kFile, kLine)};
         },
         .callText = "Mob_WReadFirmware( Handle=1(COM1), &pFirmwareData ) Sess=1",
         .answerText = "Mob_WReadFirmware( ) = 0"},
        {.name = "_Mob_WReadOperateAndTalkTime",
         .outside = "WReadOperateAndTalkTime",
         .call = [](int32_t s) {
             // Both start at 0, the failedAnswer values; success expects 12480 and 735.
             int32_t oper = 0;
             int32_t talk = 0;
             return int64_t{_Mob_WReadOperateAndTalkTime(s, &oper, &talk, kFile, kLine)};
         },
         .callText = "Mob_WReadOperateAndTalkTime( Handle=1(COM1), &pOperTime, &pTalkTime ) Sess=1",
         .answerText = "Mob_WReadOperateAndTalkTime( *pOperTime=12480, *pTalkTime=735 ) = 0",
         .failedAnswer = "Mob_WReadOperateAndTalkTime( *pOperTime=0, *pTalkTime=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetNetworkState",
         .outside = "WGetNetworkState",
         .call = [](int32_t s) {
             // The start value 0 is printed as 0(NOT_CHECKED_IN_NOT_SEEKING) in failedAnswer, and
             // success expects 1(CHECKED_IN).
             int32_t state = 0;
             return int64_t{_Mob_WGetNetworkState(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetNetworkState( Handle=1(COM1), &peNetworkState ) Sess=1",
         .answerText = "Mob_WGetNetworkState( *peNetworkState=1(CHECKED_IN) ) = 0",
         .failedAnswer = "Mob_WGetNetworkState( *peNetworkState=0(NOT_CHECKED_IN_NOT_SEEKING) ) = 0xbffc19f7"},
        {.name = "_Mob_WGetNormalModeRXLevel",
         .outside = "WGetNormalModeRXLevel",
         .call = [](int32_t s) {
             // 0 is the failedAnswer value; success expects 47.
             uint16_t level = 0;
             return int64_t{_Mob_WGetNormalModeRXLevel(s, &level, kFile, kLine)};
         },
         .callText = "Mob_WGetNormalModeRXLevel( Handle=1(COM1), &pmeasurement ) Sess=1",
         .answerText = "Mob_WGetNormalModeRXLevel( *pmeasurement=47 ) = 0",
         .failedAnswer = "Mob_WGetNormalModeRXLevel( *pmeasurement=0 ) = 0xbffc19f7"},
        {.name = "_Mob_WStartCall",
         .outside = "WStartCall",
         .call = [](int32_t s) { return int64_t{_Mob_WStartCall(s, "+4930123", kFile, kLine)}; },
         .callText = "Mob_WStartCall( Handle=1(COM1), szNummer=\"+4930123\" ) Sess=1",
         .answerText = "Mob_WStartCall() = 0"},
        {.name = "_Mob_WStartCall_Dask",
         .outside = "WStartCall_Dask",
         .call = [](int32_t s) { return int64_t{_Mob_WStartCall_Dask(s, "112", kFile, kLine)}; },
         .callText = "Mob_WStartCall_Dask( Handle=1(COM1), szNummer=\"112\" ) Sess=1",
         .answerText = "Mob_WStartCall_Dask() = 0"},
        {.name = "_Mob_WCallToTester",
         .outside = "WCallToTester",
         .call = [](int32_t s) { return int64_t{_Mob_WCallToTester(s, 30, kFile, kLine)}; },
         .callText = "Mob_WCallToTester( Handle=1(COM1), Timeout=30,  ) Sess=1",
         .answerText = "Mob_WCallToTester() = 0"},
        {.name = "_Mob_WMobileEnablePciSapi",
         .outside = "WMobileEnablePciSapi",
         .call = [](int32_t s) { return int64_t{_Mob_WMobileEnablePciSapi(s, kFile, kLine)}; },
         .callText = "Mob_WMobileEnablePciSapi( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WMobileEnablePciSapi( ) = 0"},
        {.name = "_Mob_WMobileDisablePciSapi",
         .outside = "WMobileDisablePciSapi",
         .call = [](int32_t s) { return int64_t{_Mob_WMobileDisablePciSapi(s, kFile, kLine)}; },
         .callText = "Mob_WMobileDisablePciSapi( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WMobileDisablePciSapi( ) = 0"},
        {.name = "_Mob_WSUCSetReq",
         .outside = "WSUCSetReq",
         .call = [](int32_t s) { return int64_t{_Mob_WSUCSetReq(s, sucRecord, kFile, kLine)}; },
         .callText = "Mob_WSUCSetReq( Handle=1(COM1), &psMobileInfo, ) Sess=1",
         .answerText = "Mob_WSUCSetReq( ) = 0"},
        {.name = "_Mob_WSUCCheckAbort",
         .outside = "WSUCCheckAbort",
         .call = [](int32_t s) { return int64_t{_Mob_WSUCCheckAbort(s, sucRecord, kFile, kLine)}; },
         .callText = "Mob_WSUCCheckAbort( Handle=1(COM1), &psMobileInfo, ) Sess=1",
         .answerText = "Mob_WSUCCheckAbort( ) = 0"},
        {.name = "_Mob_WSimulateChipCard",
         .outside = "WSimulateChipCard",
         .call = [](int32_t s) { return int64_t{_Mob_WSimulateChipCard(s, kFile, kLine)}; },
         .callText = "Mob_WSimulateChipCard( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WSimulateChipCard() = 0"},
        {.name = "_Mob_WCheckChipCardSwitch",
         .outside = "WCheckChipCardSwitch",
         .call = [](int32_t s) {
             // -1 is both the start value and the failedAnswer value; success expects 1.
             int32_t state = -1;
             return int64_t{_Mob_WCheckChipCardSwitch(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WCheckChipCardSwitch( Handle=1(COM1), &piChipCardSwitchState ) Sess=1",
         .answerText = "Mob_WCheckChipCardSwitch( *piChipCardSwitchState=1 ) = 0",
         .failedAnswer = "Mob_WCheckChipCardSwitch( *piChipCardSwitchState=-1 ) = 0xbffc19f7"},
        {.name = "_Mob_WGetChipCardState",
         .outside = "WGetChipCardState",
         .call = [](int32_t s) {
             // -1 is printed as "not supported" in failedAnswer, against 5(CARD_INIT_END) on
             // success.
             int32_t state = -1;
             return int64_t{_Mob_WGetChipCardState(s, &state, kFile, kLine)};
         },
         .callText = "Mob_WGetChipCardState( Handle=1(COM1), &peChipCardState ) Sess=1",
         .answerText = "Mob_WGetChipCardState( *peChipcardState=5(CARD_INIT_END) ) = 0",
         .failedAnswer = "Mob_WGetChipCardState( *peChipcardState=-1(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WTestVUDSecurityMode",
         .outside = "WTestVUDSecurityMode",
         .call = [](int32_t s) {
             // The same -1 start, printed as "not supported" on failure; success expects
             // 1(CustomerMode).
             int32_t mode = -1;
             return int64_t{_Mob_WTestVUDSecurityMode(s, &mode, kFile, kLine)};
         },
         .callText = "Mob_WTestVUDSecurityMode( Handle=1(COM1), &eMode ) Sess=1",
         .answerText = "Mob_WTestVUDSecurityMode( *eMode=1(CustomerMode) ) = 0",
         .failedAnswer = "Mob_WTestVUDSecurityMode( *eMode=-1(not supported) ) = 0xbffc19f7"},
        {.name = "_Mob_WSendOpenSecurityString",
         .outside = "WSendOpenSecurityString",
         .call = [](int32_t s) {
             // Sends the same 16 bytes that preparePhone stored as the model's open string.
             return int64_t{_Mob_WSendOpenSecurityString(s, kOpenString.data(), kFile, kLine)};
         },
         .callText = "Mob_WSendOpenSecurityString( Handle=1(COM1), bSecurityString ) Sess=1",
         .answerText = "Mob_WSendOpenSecurityString() = 0"},
        {.name = "_Mob_WSendCloseSecurityString",
         .outside = "WSendCloseSecurityString",
         .call = [](int32_t s) {
             // Sends the same bytes that preparePhone stored as the model's close string.
             return int64_t{_Mob_WSendCloseSecurityString(s, kCloseString.data(), kFile, kLine)};
         },
         .callText = "Mob_WSendCloseSecurityString( Handle=1(COM1), bSecurityString ) Sess=1",
         .answerText = "Mob_WSendCloseSecurityString() = 0"},
        {.name = "_Mob_WSendTriggerAndWaitForAck",
         .outside = "WSendTriggerAndWaitForAck",
         .call = [](int32_t s) { return int64_t{_Mob_WSendTriggerAndWaitForAck(s, kFile, kLine)}; },
         .callText = "Mob_WSendTriggerAndWaitForAck( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WSendTriggerAndWaitForAck() = 0"},
        {.name = "_Mob_WRequestBootPINSetting",
         .outside = "WRequestBootPINSetting",
         .call = [](int32_t s) {
             // result starts at -1 and enable at 1. Both texts show *pbBootEnablePIN = 1, so
             // enable's start value equals its success value, while result must go from -1 to 3.
             int32_t result = -1;
             uint8_t enable = 1;
             return int64_t{_Mob_WRequestBootPINSetting(s, &result, &enable, kFile, kLine)};
         },
         .callText = "Mob_WRequestBootPINSetting( Handle=1(COM1)) Sess=1",
         .answerText = "Mob_WRequestBootPINSetting(*pResult=3 (enRBPResult_AccessFailure) , *pbBootEnablePIN = 1 ) = 0",
         .failedAnswer = "Mob_WRequestBootPINSetting(*pResult=-1 (not supported) , *pbBootEnablePIN = 1 ) = 0xbffc19f7"},
        {.name = "_Mob_WFreezeSecurityData",
         .outside = "WFreezeSecurityData",
         .call = [](int32_t s) {
             // A 15-digit string plus its terminator, 16 bytes in all. Both texts print *pIMEI=51,
             // the character code of its first byte '3'.
             uint8_t imei[] = "350000000000001";
             int32_t result = -1;
             return int64_t{_Mob_WFreezeSecurityData(s, imei, &result, kFile, kLine)};
         },
         .callText = "Mob_WFreezeSecurityData( Handle=1(COM1)) Sess=1",
         .answerText = "Mob_WFreezeSecurityData(*pIMEI=51 , *pFreezeResult = 3  (enFreezeSD_AccessDenied)) = 0",
         .failedAnswer = "Mob_WFreezeSecurityData(*pIMEI=51 , *pFreezeResult = -1  (not supported)) = 0xbffc19f7"},
        {.name = "_Mob_WSendOpenSecurityStringwithDelayValue",
         .outside = "WSendOpenSecurityStringwithDelayValue",
         .call = [](int32_t s) {
             // delay starts at 99 and neither text prints it. This row sets outsideAnswerJudged to
             // false, as the boot-core row does.
             int32_t delay = 99;
             return int64_t{_Mob_WSendOpenSecurityStringwithDelayValue(s, kOpenString.data(), &delay,
                                                               kFile, kLine)};
         },
         .callText = "Mob_WSendOpenSecurityStringwithDelayValue( Handle=1(COM1), bSecurityBuffer, &pDelay ) Sess=1",
         .answerText = "Mob_WSendOpenSecurityStringwithDelayValue() = 0",
         .outsideAnswerJudged = false},
        {.name = "_Mob_WGetExitCode",
         .outside = "WGetExitCode",
         .call = [](int32_t s) {
             // The buffers are sized by MOB_EXIT_CODE_SIZE and MOB_EXIT_TEXT_SIZE, and the texts
             // print no contents from either.
             uint8_t code[MOB_EXIT_CODE_SIZE] = {};
             uint8_t text[MOB_EXIT_TEXT_SIZE] = {};
             return int64_t{_Mob_WGetExitCode(s, code, text, kFile, kLine)};
         },
         .callText = "Mob_WGetExitCode(Handle=1(COM1), &pucCode, &pucString ) Sess=1",
         .answerText = "Mob_WGetExitCode( *pucCode, *pucString ) = 0"},
        {.name = "_Mob_WGetExitCode_B96ff",
         .outside = "WGetExitCode_B96ff",
         .call = [](int32_t s) { return int64_t{_Mob_WGetExitCode_B96ff(s, exitBlock, kFile, kLine)}; },
         .callText = "Mob_WGetExitCode_B96ff(Handle=1(COM1), &pExitBlockInfo ) Sess=1",
         .answerText = "WGetExitCode_B96ff( *pExitBlockInfo ) = 0"},
        {.name = "_Mob_WGetExitList_B96ff",
         .outside = "WGetExitList_B96ff",
         .call = [](int32_t s) {
             // At most 10 entries are asked for. read starts at 0, the failedAnswer value, and
             // success expects 3.
             uint16_t read = 0;
             return int64_t{_Mob_WGetExitList_B96ff(s, exitList, 10, &read, kFile, kLine)};
         },
         .callText = "Mob_WGetExitList_B96ff(Handle=1(COM1), &pExitListInfo, wMaxAmount=10,  &wAmountRead) Sess=1",
         .answerText = "WGetExitList_B96ff( *pExitListInfo, *wMaxAmount, wAmountRead=3) = 0",
         .failedAnswer = "WGetExitList_B96ff( *pExitListInfo, *wMaxAmount, wAmountRead=0) = 0xbffc19f7"},
        {.name = "_Mob_WDeleteExitCode",
         .outside = "WDeleteExitCode",
         .call = [](int32_t s) { return int64_t{_Mob_WDeleteExitCode(s, kFile, kLine)}; },
         .callText = "Mob_WDeleteExitCode( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WDeleteExitCode() = 0"},
        {.name = "_Mob_WDeleteExitCode_B96ff",
         .outside = "WDeleteExitCode_B96ff",
         .call = [](int32_t s) { return int64_t{_Mob_WDeleteExitCode_B96ff(s, kFile, kLine)}; },
         .callText = "Mob_WDeleteExitCode_B96ff( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WDeleteExitCode_B96ff() = 0"},
        {.name = "_Mob_WDeleteExitList_B96ff",
         .outside = "WDeleteExitList_B96ff",
         .call = [](int32_t s) { return int64_t{_Mob_WDeleteExitList_B96ff(s, kFile, kLine)}; },
         .callText = "Mob_WDeleteExitList_B96ff( Handle=1(COM1) ) Sess=1",
         .answerText = "Mob_WDeleteExitList_B96ff() = 0"},
        {.name = "_Mob_CheckBootcoreStatus",
         .outside = "CheckBootcoreStatus",
         .call = [](int32_t s) {
             // A value-initialised state, passed together with kSignatureFile, the file
             // preparePhone writes before each row.
             BootcoreState state{};
             return int64_t{_Mob_CheckBootcoreStatus(s, kSignatureFile, &state, kFile, kLine)};
         },
         .callText = "Mob_CheckBootcoreStatus(Handle=1(COM1), file=boot.oxa, &pState ) Sess=1",
         .answerText = "Mob_CheckBootcoreStatus( *pState ) = 0",
         .outsideAnswerJudged = false},
    };
    // Every row gets preparePhone, replacing any prepare set in the list above. The signature file
    // and both security strings are therefore in place before each call, not only before the
    // boot-core and security rows.
    for (OpRow& row : rows) row.prepare = preparePhone;
    return rows;
}

}  // namespace

// Hands the list to the contract macro under the group name Devices.
HALVAR_CONTRACT_ROWS(Devices, deviceRows());

}  // namespace halvar::test::contract
