// Station, session and device-under-test values.

#include "storvik_frame.hpp"
#include "storvik_station.h"

namespace {

using namespace station::store;

// Marker that AllPut_SequenceNumber refuses and AllGet_SequenceNumber treats as nothing stored;
// sequenceNumber starts at it, so this one number can never be stored.
constexpr int32_t kSequenceNumberInvalid = 17;

using PerDevice = Table<int32_t, STORVIK_MAX_DUT>;

// The five values of the file information, under one flag.
using FileInfo = std::array<int32_t, 5>;

// Per-device values: devices count from 1, and the message boxes show the device number.
constexpr const char* kDeviceOutOfRange = "iMobile out of Range";

// clang-format off
Value<int32_t> einsatzOrt{"iEinsatzOrt"};
// Each scalar below pairs a value with its put flag and the name the message boxes show; the
// accessors reach them only through storvik().
Value<int32_t> actDutNr{"iActualDutNr"};
Value<int32_t> sesOrvexPowerSupply{"sesOrvexPowerSupply"};
Value<int32_t> sesStat{"sesStat"};
Value<int32_t> sesTracer{"sesTracer"};
Value<int32_t> sesLimit{"sesLimit"};
Value<int32_t> sesBrelvo{"sesBrelvo"};
Value<int32_t> sesVesk4627{"sesVesk4627"};
Value<int32_t> sesBarCodeReader{"sesBarCodeReader"};
Value<int32_t> sesSPS{"sesSPS"};
Value<int32_t> sk001{"iSk001"};
Value<int32_t> sk002{"iSk002"};
Value<int32_t> sk003{"iSk003"};
Value<int32_t> sk004{"iSk004"};
Value<int32_t> mobileType{"iMobileType"};
Value<int32_t> orvexMode{"iOrvexMode"};

// The template argument is the capacity; a Put refuses a count beyond it with kSizeTooLarge and a
// Get refuses a buffer size below it with kSizeTooSmall, and both return the frame's status.
Text<30> sammelkarte{"cSammelkarte"};
Text<100> pruefId{"cPruefId"};
Text<20> imei{"cImei"};
Text<30> mobileTypeString{"cMobileTypeString"};
Text<100> acmBarcode{"cAcmBarcode"};

// Tables of STORVIK_MAX_DUT elements, one per device, each element with its own flag; the
// accessors take the device number counted from 1 and refuse one outside the table with
// kDeviceOutOfRange.
PerDevice dutFinished{"iDutFinished"};
PerDevice mobileSystem{"iMobileSystem"};
PerDevice mobileComPort{"iMobileComPort"};
PerDevice mobileBaudRate{"iMobileBaudRate"};
PerDevice comHandle{"hMobileComHandle"};
PerDevice mobileSession{"MobileSession"};
// clang-format on

Value<FileInfo> fileInfo{"FileInfo"};
// Kept outside the store: no flag, no message box and no call site, so a Get before any Put simply
// gives 0.
int32_t sesQilo = 0;
int32_t sesRmCtrl = 0;
// One status for device 1 and one for device 2; acmOf maps a device number onto this array.
std::array<Value<int16_t>, 2> acmStatus{{{"bACMStatDUT1"}, {"bACMStatDUT2"}}};
// The ESN is put and read only as a pair: esnBytes holds exactly four bytes, and esnText holds the
// text with its terminating NUL.
Value<std::array<uint8_t, 4>> esnBytes{"ucEsnByteArr"};
Value<std::array<char, STORVIK_ESN_TEXT_SIZE>> esnText{"cEsnString"};
// Starts at the refused marker, so a Get before the first accepted Put is refused.
int32_t sequenceNumber = kSequenceNumberInvalid;

// Device 1 gives acmStatus[0] and device 2 gives acmStatus[1]; any other number, such as 0 or 3,
// gives nullptr, which the ACM accessors take as nothing to do.
Value<int16_t>* acmOf(int32_t device) {
    return device == 1 || device == 2 ? &acmStatus[std::size_t(device - 1)] : nullptr;
}

// refuseWithTail puts the tail straight after the operation name without adding "()", so each tail
// here brings its own; "(): Sequencenumber is not valid!" yields "...]:AllGet_SequenceNumber():
// Sequencenumber is not valid!". The same text is then also shown in a message box.
int32_t refuseSequenceNumber(CallSite site, const char* tail) {
    StoreFrame& store = storvik();
    store.refuseWithTail(site, tail);
    store.showError(store.lastError());
    return kStoreError;
}

}  // namespace

extern "C" {

// clang-format off
void AllPut_EinsatzOrt(int32_t v) { storvik().put(einsatzOrt, v); }
// These pairs pass no call site and return no status, unlike the text and per-device accessors
// below, whose int32_t result is the frame's status.
int32_t AllGet_EinsatzOrt(void) { return storvik().get(einsatzOrt); }
void AllPut_ActDutNr(int32_t v) { storvik().put(actDutNr, v); }
int32_t AllGet_ActDutNr(void) { return storvik().get(actDutNr); }
void AllPut_SesOrvexPowerSupply(int32_t v) { storvik().put(sesOrvexPowerSupply, v); }
int32_t AllGet_SesOrvexPowerSupply(void) { return storvik().get(sesOrvexPowerSupply); }
void AllPut_SesStat(int32_t v) { storvik().put(sesStat, v); }
int32_t AllGet_SesStat(void) { return storvik().get(sesStat); }
void AllPut_SesTracer(int32_t v) { storvik().put(sesTracer, v); }
int32_t AllGet_SesTracer(void) { return storvik().get(sesTracer); }
void AllPut_SesLimit(int32_t v) { storvik().put(sesLimit, v); }
int32_t AllGet_SesLimit(void) { return storvik().get(sesLimit); }
void AllPut_SesBrelvo(int32_t v) { storvik().put(sesBrelvo, v); }
int32_t AllGet_SesBrelvo(void) { return storvik().get(sesBrelvo); }
void AllPut_SesVesk4627(int32_t v) { storvik().put(sesVesk4627, v); }
int32_t AllGet_SesVesk4627(void) { return storvik().get(sesVesk4627); }
void AllPut_SesBarCodeReader(int32_t v) { storvik().put(sesBarCodeReader, v); }
int32_t AllGet_SesBarCodeReader(void) { return storvik().get(sesBarCodeReader); }
void AllPut_SesSPS(int32_t v) { storvik().put(sesSPS, v); }
int32_t AllGet_SesSPS(void) { return storvik().get(sesSPS); }
void AllPut_Sk001(int32_t v) { storvik().put(sk001, v); }
int32_t AllGet_Sk001(void) { return storvik().get(sk001); }
void AllPut_Sk002(int32_t v) { storvik().put(sk002, v); }
int32_t AllGet_Sk002(void) { return storvik().get(sk002); }
void AllPut_Sk003(int32_t v) { storvik().put(sk003, v); }
int32_t AllGet_Sk003(void) { return storvik().get(sk003); }
void AllPut_Sk004(int32_t v) { storvik().put(sk004, v); }
int32_t AllGet_Sk004(void) { return storvik().get(sk004); }
void AllPut_MobileType(int32_t v) { storvik().put(mobileType, v); }
int32_t AllGet_MobileType(void) { return storvik().get(mobileType); }
void AllPut_OrvexMode(int32_t v) { storvik().put(orvexMode, v); }
int32_t AllGet_OrvexMode(void) { return storvik().get(orvexMode); }

int32_t AllPut_Sammelkarte(const char* text, int32_t count) { return storvik().putFront(STORE_HERE, sammelkarte, text, count, kSizeTooLarge); }
int32_t AllGet_Sammelkarte(char* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, sammelkarte, buffer, size, kSizeTooSmall); }
int32_t AllPut_PruefId(const char* text, int32_t count) { return storvik().putFront(STORE_HERE, pruefId, text, count, kSizeTooLarge); }
int32_t AllGet_PruefId(char* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, pruefId, buffer, size, kSizeTooSmall); }
int32_t AllPut_Imei(const char* text, int32_t count) { return storvik().putFront(STORE_HERE, imei, text, count, kSizeTooLarge); }
int32_t AllGet_Imei(char* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, imei, buffer, size, kSizeTooSmall); }
int32_t AllPut_MobileTypeString(const char* text, int32_t count) { return storvik().putFront(STORE_HERE, mobileTypeString, text, count, kSizeTooLarge); }
int32_t AllGet_MobileTypeString(char* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, mobileTypeString, buffer, size, kSizeTooSmall); }
int32_t AllPut_AcmBarcode(const char* text, int32_t count) { return storvik().putFront(STORE_HERE, acmBarcode, text, count, kSizeTooLarge); }
int32_t AllGet_AcmBarcode(char* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, acmBarcode, buffer, size, kSizeTooSmall); }

// The Put of DutFinished writes its refusal with a single blank after the module name.
int32_t AllPut_DutFinished(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, dutFinished, device, v, kDeviceOutOfRange, Prefix::oneBlank); }
int32_t AllGet_DutFinished(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, dutFinished, device, v, kDeviceOutOfRange); }
// Every per-device Put except DutFinished uses two blanks, so a refusal reads "[Storvik,
// Line:N]:AllPut_MobileSystem(), iMobile out of Range".
int32_t AllPut_MobileSystem(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, mobileSystem, device, v, kDeviceOutOfRange, Prefix::twoBlanks); }
int32_t AllGet_MobileSystem(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, mobileSystem, device, v, kDeviceOutOfRange); }
int32_t AllPut_MobileComPort(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, mobileComPort, device, v, kDeviceOutOfRange, Prefix::twoBlanks); }
int32_t AllGet_MobileComPort(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, mobileComPort, device, v, kDeviceOutOfRange); }
int32_t AllPut_MobileBaudRate(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, mobileBaudRate, device, v, kDeviceOutOfRange, Prefix::twoBlanks); }
int32_t AllGet_MobileBaudRate(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, mobileBaudRate, device, v, kDeviceOutOfRange); }
int32_t AllPut_ComHandle(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, comHandle, device, v, kDeviceOutOfRange, Prefix::twoBlanks); }
int32_t AllGet_ComHandle(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, comHandle, device, v, kDeviceOutOfRange); }
int32_t AllPut_MobileSession(int32_t device, int32_t v) { return storvik().putNumbered(STORE_HERE, mobileSession, device, v, kDeviceOutOfRange, Prefix::twoBlanks); }
int32_t AllGet_MobileSession(int32_t device, int32_t* v) { return storvik().getNumbered(STORE_HERE, mobileSession, device, v, kDeviceOutOfRange); }

void AllPut_SesQilo(int32_t v) { sesQilo = v; }
int32_t AllGet_SesQilo(void) { return sesQilo; }
void AllPut_SesRmCtrl(int32_t v) { sesRmCtrl = v; }
int32_t AllGet_SesRmCtrl(void) { return sesRmCtrl; }
// clang-format on

void AllPut_FileInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4, int32_t info5) {
    // All five go in as one array under a single flag, so one Put marks all of them together.
    storvik().put(fileInfo, FileInfo{info1, info2, info3, info4, info5});
}

void AllGet_FileInfo(int32_t* info1, int32_t* info2, int32_t* info3, int32_t* info4, int32_t* info5) {
    const FileInfo info = storvik().get(fileInfo);
    const std::array<int32_t*, 5> receivers{info1, info2, info3, info4, info5};
    // A null receiver is skipped, so a caller may pass nullptr for any value it does not want; the
    // stored array is read, and its flag checked, only once.
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (receivers[i] != nullptr) *receivers[i] = info[i];
}

// Devices other than 1 and 2 are ignored without a refusal; the result is 0 in every case.
int32_t AllPut_StatusACMused(int32_t device, int16_t status) {
    if (Value<int16_t>* acm = acmOf(device)) storvik().put(*acm, status);
    return 0;
}

// For a device other than 1 or 2, *status is left as it was and 0 is still returned.
int32_t AllGet_StatusACMused(int32_t device, int16_t* status) {
    if (const Value<int16_t>* acm = acmOf(device)) storvik().handOut(*acm, status);
    return 0;
}

int32_t AllPut_EsnByteArrAndString(const uint8_t* bytes, const char* text) {
    StoreFrame& store = storvik();
    // Both refusals come before any flag is marked, so a refused call changes nothing.
    if (bytes == nullptr || text == nullptr) return store.refuse(STORE_HERE, kNullPointer);
    // strnlen stops at STORVIK_ESN_TEXT_SIZE, so a text with no NUL in that many characters gives
    // exactly that length and is refused; the longest text taken has STORVIK_ESN_TEXT_SIZE - 1
    // characters, leaving room for the NUL.
    const std::size_t length = strnlen(text, STORVIK_ESN_TEXT_SIZE);
    if (length >= STORVIK_ESN_TEXT_SIZE) return store.refuse(STORE_HERE, kSizeTooLarge);
    // bytes must point to at least four bytes, since exactly esnBytes.value.size() are read from
    // it; length + 1 below copies the NUL as well.
    store.markPut(esnText.flag, esnText.name);
    store.markPut(esnBytes.flag, esnBytes.name);
    std::copy_n(bytes, esnBytes.value.size(), esnBytes.value.begin());
    std::copy_n(text, length + 1, esnText.value.begin());
    return 0;
}

int32_t AllGet_EsnByteArrAndString(uint8_t* bytes, char* text) {
    StoreFrame& store = storvik();
    if (bytes == nullptr || text == nullptr) return store.refuse(STORE_HERE, kNullPointer);
    // The checks only report; a value never put is still copied out as whatever the arrays hold.
    store.checkValue(esnText.flag, esnText.name);
    store.checkValue(esnBytes.flag, esnBytes.name);
    std::copy_n(esnBytes.value.begin(), esnBytes.value.size(), bytes);
    // Bounded by the array size less one, so at most STORVIK_ESN_TEXT_SIZE - 1 characters are
    // copied and the NUL written after them fits in a text buffer of STORVIK_ESN_TEXT_SIZE
    // characters.
    const std::size_t length = strnlen(esnText.value.data(), esnText.value.size() - 1);
    std::copy_n(esnText.value.begin(), length, text);
    text[length] = '\0';
    return 0;
}

int32_t AllPut_SequenceNumber(int32_t number) {
    // Only the marker is refused; 0, negatives and every other number are stored.
    if (number == kSequenceNumberInvalid)
        return refuseSequenceNumber(STORE_HERE, "() got called with an invalid value!");
    sequenceNumber = number;
    return 0;
}

int32_t AllGet_SequenceNumber(int32_t* number) {
    // The stored value is checked before the pointer, so a null pointer with nothing stored is
    // reported as not valid, not as a null pointer.
    if (sequenceNumber == kSequenceNumberInvalid)
        return refuseSequenceNumber(STORE_HERE, "(): Sequencenumber is not valid!");
    if (number == nullptr) return refuseSequenceNumber(STORE_HERE, "(), Null pointer");
    *number = sequenceNumber;
    return 0;
}

}  // extern "C"
