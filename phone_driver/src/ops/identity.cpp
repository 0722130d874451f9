// Hardware identification and information, mobile information and software versions, IMEI,
// IMSI, serial numbers and SIM card id.

#include "enums/enum_texts.hpp"
#include "enums/model_texts.hpp"
#include "frame/driver_op.hpp"
#include "halvar_identity.h"
#include "kestrun.h"
#include "ops/op_text.hpp"

#include <cstddef>

using namespace halvar;

// The driver's records are the outside driver's, byte for byte.
static_assert(sizeof(MobileInfo) == 36 && sizeof(MobileInfo) == sizeof(KestrunMobileInfo));
// With the equal sizes above, equal offsets of both texts let a MobileInfo be passed where Kestrun
// expects its own record; if either layout moves, the build stops.
static_assert(offsetof(MobileInfo, szLanguageGroup) == offsetof(KestrunMobileInfo, szLanguageGroup));
static_assert(offsetof(MobileInfo, szProductName) == offsetof(KestrunMobileInfo, szProductName));
// The flash ids are checked for total size only; the offsets of their members are not compared
// here.
static_assert(sizeof(FlashIds) == sizeof(KestrunFlashIds));

namespace {

// The byte count of the customer IMEI dump below; it is fixed because the Kestrun call takes the
// buffer alone, with no length.
constexpr uint32_t kCustomerImeiSize = 15;

// These casts rely on the asserts above, and the argument's type picks the overload, which gives
// each record its Kestrun counterpart.
KestrunMobileInfo* outsideRecord(MobileInfo* info) { return reinterpret_cast<KestrunMobileInfo*>(info); }
KestrunFlashIds* outsideRecord(FlashIds* ids) { return reinterpret_cast<KestrunFlashIds*>(ids); }

// A mobile-information read: the answer shows the version byte and the two texts.
template <class Outside>
int32_t readMobileInfo(const char* name, Outside outside, int32_t instrSession, MobileInfo* info,
                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(info != nullptr);
    OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &psMobileInfo, ) Sess=%d", name, op.handle(), op.com(),
                 instrSession);
    // outside is the model's Kestrun reader; it fills the caller's record in place through the
    // cast pointer, so the members read next are Kestrun's output.
    op.run([&](int32_t handle) { return outside(handle, outsideRecord(info)); });
    const char* group = memberOf(info, &MobileInfo::szLanguageGroup);
    const char* product = memberOf(info, &MobileInfo::szProductName);
    // Each text is printed with %.*s and a precision that shownLength works out from the text and
    // its field's size, and %.*s prints no more than that many characters; the version byte
    // appears as a plain number.
    OP_ANSWER_LINE(op, "%s( bMobileSWVersion=%d, szLanguageGroup=\"%.*s\", szProductName=\"%.*s\" ) = %#0x",
                   name, memberOf(info, &MobileInfo::bMobileSWVersion),
                   shownLength(group, sizeof info->szLanguageGroup), textOf(group),
                   shownLength(product, sizeof info->szProductName), textOf(product), op.status());
    return op.status();
}

// How a text read's call line names the caller's buffer: as an output with a trailing comma
// ("&szVersion, ") or by its name alone ("szImei").
enum class TextBufferShown { AsOutput, ByName };

// A read of one text into the caller's buffer, shown in the answer line under textName.
template <class Outside>
int32_t readText(const char* name, Outside outside, const char* textName, TextBufferShown shown,
                 int32_t instrSession, char* text, const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(text != nullptr);
    // The two forms differ only in how the buffer is named: AsOutput with "szVersion" gives "(
    // Handle=3(COM1), &szVersion, ) Sess=5", and ByName with "szImsi" gives "( Handle=3(COM1),
    // szImsi) Sess=5".
    if (shown == TextBufferShown::AsOutput) {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d), &%s, ) Sess=%d", name, op.handle(), op.com(),
                     textName, instrSession);
    } else {
        OP_CALL_LINE(op, "%s( Handle=%d(COM%d), %s) Sess=%d", name, op.handle(), op.com(), textName,
                     instrSession);
    }
    // The caller's buffer goes to Kestrun as it is, and the answer line then shows what was
    // written, as many characters as outsideTextLength gives.
    op.run([&](int32_t handle) { return outside(handle, text); });
    OP_ANSWER_LINE(op, "%s( %s=\"%.*s\" ) = %#0x", name, textName, outsideTextLength(text),
                   textOf(text), op.status());
    return op.status();
}

}  // namespace

extern "C" int32_t _Mob_WGetHardwareIdentification(int32_t instrSession, int32_t* peHwProject,
                                                   const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Each single-value read requires its output pointer, runs the Kestrun call on the session's
    // handle, traces the value Kestrun wrote and returns the operation's status.
    op.require(peHwProject != nullptr);
    OP_CALL_LINE(op, "Mob_WGetHardwareIdentification( Handle=%d(COM%d), &peHwProject ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetHardwareIdentification(handle, peHwProject); });
    OP_ANSWER_LINE(op, "Mob_WGetHardwareIdentification( *peHwProject=%d(%s) ) = %#0x",
                   valueAt(peHwProject), Get_cEHwProject(valueAt(peHwProject)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetHardwareInfo(int32_t instrSession, int32_t eHwInfoType, uint8_t* pHWIResult,
                                         const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pHWIResult != nullptr);
    OP_CALL_LINE(op, "Mob_WGetHardwareInfo( Handle=%d(COM%d) eHwInfoType=%d(%s), &pHWIResult ) Sess=%d",
                 op.handle(), op.com(), eHwInfoType, Get_cEHwInfoType(eHwInfoType), instrSession);
    op.run([&](int32_t handle) { return WGetHardwareInfo(handle, eHwInfoType, pHWIResult); });
    // The text for the result depends on which info was asked for, so both the type and the value
    // go to the lookup.
    OP_ANSWER_LINE(op, "Mob_WGetHardwareInfo( *pHWIResult=%d(%s) ) = %#0x", valueAt(pHWIResult),
                   Get_cEHwInfoType_Result(eHwInfoType, valueAt(pHWIResult)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetHardwareData(int32_t instrSession, int32_t eHwDataType, uint8_t* pbLength,
                                         uint8_t* pHWIResult, const char* pszCallerFile,
                                         int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both outputs are required, because the dump below takes its byte count from *pbLength and
    // its bytes from pHWIResult.
    op.require(pbLength != nullptr && pHWIResult != nullptr);
    OP_CALL_LINE(op, "Mob_WGetHardwareData( Handle=%d(COM%d) eHwDataType=%d(%s), &pbLength, &pHWIResult ) Sess=%d",
                 op.handle(), op.com(), eHwDataType, Get_cEHwDataType(eHwDataType), instrSession);
    op.run([&](int32_t handle) { return WGetHardwareData(handle, eHwDataType, pbLength, pHWIResult); });
    OP_ANSWER_LINE(op, "Mob_WGetHardwareData(*pbLength %d) = %#0x", valueAt(pbLength), op.status());
    // The dump covers as many bytes as Kestrun reported in *pbLength, and it is skipped when the
    // result buffer is null.
    if (pHWIResult != nullptr) op.dump(valueAt(pbLength), pHWIResult, "pHWIResult");
    return op.status();
}

extern "C" int32_t _Mob_WGetPciVersion(int32_t instrSession, int32_t ePciInfoType, char* pPciResult,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pPciResult != nullptr);
    OP_CALL_LINE(op, "Mob_WGetPciVersion( Handle=%d(COM%d) ePciInfoType=%d(%s), &pPciResult ) Sess=%d",
                 op.handle(), op.com(), ePciInfoType, Get_cEPciInfoType(ePciInfoType), instrSession);
    op.run([&](int32_t handle) { return WGetPciVersion(handle, ePciInfoType, pPciResult); });
    // The PCI version is a text, so it is shown up to outsideTextLength instead of being looked up
    // as a named value the way the hardware info is.
    OP_ANSWER_LINE(op, "Mob_WGetPciVersion( *pPciResult=(%.*s) ) = %#0x",
                   outsideTextLength(pPciResult), textOf(pPciResult), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetMobileInformation(int32_t instrSession, MobileInfo* psMobileInfo,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    // Both mobile-information reads share readMobileInfo and differ only in the traced name and
    // the Kestrun function; the H73N read below works the same way.
    return readMobileInfo("Mob_WGetMobileInformation", WGetMobileInformation, instrSession, psMobileInfo,
                          pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetH73NMobileInformation(int32_t instrSession, MobileInfo* psMobileInfo,
                                                  const char* pszCallerFile, int32_t iCallerLine) {
    return readMobileInfo("Mob_WGetH73NMobileInformation", WGetH73NMobileInformation, instrSession,
                          psMobileInfo, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadSWVersion(int32_t instrSession, char* szVersion,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    // The software-version reads name their buffer as an output, &szVersion followed by a comma.
    return readText("Mob_WReadSWVersion", WReadSWVersion, "szVersion", TextBufferShown::AsOutput,
                    instrSession, szVersion, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadH73NSWVersion(int32_t instrSession, char* szVersion,
                                           const char* pszCallerFile, int32_t iCallerLine) {
    return readText("Mob_WReadH73NSWVersion", WReadH73NSWVersion, "szVersion",
                    TextBufferShown::AsOutput, instrSession, szVersion, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WGetZelmVersion(int32_t instrSession, int32_t* peZelmVersion,
                                        const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(peZelmVersion != nullptr);
    OP_CALL_LINE(op, "Mob_WGetZelmVersion( Handle=%d(COM%d), &peZelmVersion ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetZelmVersion(handle, peZelmVersion); });
    // The version is shown as its number and as its text from Get_cEZelmVersion_m, the same way
    // the hardware project is shown.
    OP_ANSWER_LINE(op, "Mob_WGetZelmVersion( *peZelmVersion=%d(%s) ) = %#0x",
                   valueAt(peZelmVersion), Get_cEZelmVersion_m(valueAt(peZelmVersion)), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadIntSWVersionLabel(int32_t instrSession, char* szLabel,
                                               const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(szLabel != nullptr);
    // The label is traced from the buffer before Kestrun is called, so the call line shows what
    // the caller passed in, and the answer line carries only the status.
    OP_CALL_LINE(op, "Mob_WReadIntSWVersionLabel( Handle=%d(COM%d), szLabel=\"%.*s\" ) Sess=%d",
                 op.handle(), op.com(), outsideTextLength(szLabel), textOf(szLabel), instrSession);
    op.run([&](int32_t handle) { return WReadIntSWVersionLabel(handle, szLabel); });
    OP_ANSWER_LINE(op, "Mob_WReadIntSWVersionLabel() = %#0x", op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadFlashIDs(int32_t instrSession, FlashIds* pFlashIds, const char* pszCallerFile,
                                      int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(pFlashIds != nullptr);
    OP_CALL_LINE(op, "Mob_WReadFlashIDs( Handle=%d(COM%d), &pFlashIds ) Sess=%d", op.handle(),
                 op.com(), instrSession);
    op.run([&](int32_t handle) { return WReadFlashIDs(handle, outsideRecord(pFlashIds)); });
    // Of the flash ids, only wManufacturerId appears in the trace, printed in hexadecimal.
    OP_ANSWER_LINE(op, "Mob_WReadFlashIDs( *pFlashIds=%#0x ) = %#0x",
                   memberOf(pFlashIds, &FlashIds::wManufacturerId), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WReadIMEI(int32_t instrSession, char* szImei, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    // The IMEI, serial-number, IMSI and SIM-id reads name their buffer alone in the call line,
    // with no & and no trailing comma.
    return readText("Mob_WReadIMEI", WReadIMEI, "szImei", TextBufferShown::ByName,
                    instrSession, szImei, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadSerialNumber(int32_t instrSession, char* szSerialNumber,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    return readText("Mob_WReadSerialNumber", WReadSerialNumber, "szImei", TextBufferShown::ByName,
                    instrSession, szSerialNumber, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadIMSI(int32_t instrSession, char* szImsi, const char* pszCallerFile,
                                  int32_t iCallerLine) {
    return readText("Mob_WReadIMSI", WReadIMSI, "szImsi", TextBufferShown::ByName,
                    instrSession, szImsi, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadSimCardId(int32_t instrSession, char* szSimCardId,
                                       const char* pszCallerFile, int32_t iCallerLine) {
    return readText("Mob_WReadSimCardId", WReadSimCardId, "szSimCardId", TextBufferShown::ByName,
                    instrSession, szSimCardId, pszCallerFile, iCallerLine);
}

extern "C" int32_t _Mob_WReadCustomerIMEI(int32_t instrSession, uint8_t* bCustomerIMEI,
                                          const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(bCustomerIMEI != nullptr);
    OP_CALL_LINE(op, "Mob_WReadCustomerIMEI( Handle=%d(COM%d), bCustomerIMEI) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WReadCustomerIMEI(handle, bCustomerIMEI); });
    OP_ANSWER_LINE(op, "Mob_WReadCustomerIMEI( bCustomerIMEI ) = %#0x", op.status());
    // Exactly kCustomerImeiSize bytes, 15, are dumped, and nothing is dumped when the buffer is
    // null.
    if (bCustomerIMEI != nullptr) op.dump(kCustomerImeiSize, bCustomerIMEI, "bCustomerIMEI");
    return op.status();
}

extern "C" int32_t _Mob_WSetCustomerIMEIMode(int32_t instrSession, uint8_t* bCustomerIMEIMode,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(bCustomerIMEIMode != nullptr);
    // The mode is traced before the call as the value the caller hands over, and again after it
    // with its text, so if Kestrun changes the value the two lines differ.
    OP_CALL_LINE(op, "Mob_WSetCustomerIMEIMode( Handle=%d(COM%d), *bCustomerIMEIMode=%d ) Sess=%d",
                 op.handle(), op.com(), valueAt(bCustomerIMEIMode), instrSession);
    op.run([&](int32_t handle) { return WSetCustomerIMEIMode(handle, bCustomerIMEIMode); });
    OP_ANSWER_LINE(op, "Mob_WSetCustomerIMEIMode( *bCustomerIMEIMode=%d(%s) ) = %#0x",
                   valueAt(bCustomerIMEIMode), Get_cbCustomerIMEIMode_m(valueAt(bCustomerIMEIMode)),
                   op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetCustomerIMEIMode(int32_t instrSession, uint8_t* bCustomerIMEIMode,
                                             const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    op.require(bCustomerIMEIMode != nullptr);
    OP_CALL_LINE(op, "Mob_WGetCustomerIMEIMode( Handle=%d(COM%d), bCustomerIMEIMode ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetCustomerIMEIMode(handle, bCustomerIMEIMode); });
    // The read-back mode is shown as a number only, without the text lookup that the setter's
    // answer line uses.
    OP_ANSWER_LINE(op, "Mob_WGetCustomerIMEIMode( *bCustomerIMEIMode=%d ) = %#0x",
                   valueAt(bCustomerIMEIMode), op.status());
    return op.status();
}

extern "C" int32_t _Mob_WGetFlashSerialNumber(int32_t instrSession, uint32_t* pulCode, uint8_t* pucCode,
                                              const char* pszCallerFile, int32_t iCallerLine) {
    DriverOp op(instrSession, pszCallerFile, iCallerLine);
    // Both outputs must be given, because Kestrun receives the two pointers together and the
    // answer line reads from both.
    op.require(pulCode != nullptr && pucCode != nullptr);
    OP_CALL_LINE(op, "Mob_WGetFlashSerialNumber( Handle=%d(COM%d), &pulCode, &pucCode ) Sess=%d",
                 op.handle(), op.com(), instrSession);
    op.run([&](int32_t handle) { return WGetFlashSerialNumber(handle, pulCode, pucCode); });
    // none takes the place of a null pucCode, so the trace can still read four bytes, and its
    // zeros are what gets printed then.
    const uint8_t none[4] = {};
    const uint8_t* code = pucCode != nullptr ? pucCode : none;
    // The four bytes are printed as one hexadecimal run: the bytes 0x12, 0x34, 0x56 and 0x78 show
    // as pucCode=0x12345678.
    OP_ANSWER_LINE(op, "Mob_WGetFlashSerialNumber( *pulCode=%u, pucCode=%#02x%02x%02x%02x ) = %#0x",
                   valueAt(pulCode), code[0], code[1], code[2], code[3], op.status());
    return op.status();
}
