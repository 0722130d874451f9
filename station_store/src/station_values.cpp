// Station, session and device-under-test values.

#include "storvik_accessors.hpp"
#include "storvik_station.h"

namespace {

using namespace station::store;

constexpr int32_t kSequenceNumberInvalid = 17;

using PerDevice = Table<int32_t, STORVIK_MAX_DUT>;

// The five values of the file information, under one flag.
using FileInfo = std::array<int32_t, 5>;

// Per-device accessors: devices count from 1, and the message boxes show the device number.
bool deviceFits(CallSite site, int32_t device, Prefix prefix = Prefix::twoBlanks) {
    if (device >= 1 && device <= STORVIK_MAX_DUT) return true;
    storvik().refuse(site, "iMobile out of Range", prefix);
    return false;
}

int32_t putDevice(CallSite site, PerDevice& table, int32_t device, int32_t value, Prefix prefix) {
    if (!deviceFits(site, device, prefix)) return kStoreError;
    storvik().storeElement(table, device - 1, value, device);
    return 0;
}

int32_t getDevice(CallSite site, const PerDevice& table, int32_t device, int32_t* value) {
    if (!deviceFits(site, device)) return kStoreError;
    storvik().handOutElement(table, device - 1, value, device);
    return 0;
}

Value<FileInfo> fileInfo{"FileInfo"};
int32_t sesQilo = 0;
int32_t sesRmCtrl = 0;
std::array<Value<int16_t>, 2> acmStatus{{{"bACMStatDUT1"}, {"bACMStatDUT2"}}};
Value<std::array<uint8_t, 4>> esnBytes{"ucEsnByteArr"};
Value<std::array<char, STORVIK_ESN_TEXT_SIZE>> esnText{"cEsnString"};
int32_t sequenceNumber = kSequenceNumberInvalid;

Value<int16_t>* acmOf(int32_t device) {
    return device == 1 || device == 2 ? &acmStatus[std::size_t(device - 1)] : nullptr;
}

int32_t refuseSequenceNumber(CallSite site, const char* tail) {
    StoreFrame& store = storvik();
    store.refuseWithTail(site, tail);
    store.showError(store.lastError());
    return kStoreError;
}

}  // namespace

// clang-format off
// A value per device under test: AllPut_<Op>(device, value), AllGet_<Op>(device, &value).
#define STORVIK_PER_DEVICE(Op, name, putPrefix) \
    namespace { PerDevice Op##_value{name}; } \
    extern "C" int32_t AllPut_##Op(int32_t device, int32_t v) { return putDevice(STORE_HERE, Op##_value, device, v, putPrefix); } \
    extern "C" int32_t AllGet_##Op(int32_t device, int32_t* v) { return getDevice(STORE_HERE, Op##_value, device, v); }

STORVIK_SCALAR(EinsatzOrt, int32_t, "iEinsatzOrt")
STORVIK_SCALAR(ActDutNr, int32_t, "iActualDutNr")
STORVIK_SCALAR(SesOrvexPowerSupply, int32_t, "sesOrvexPowerSupply")
STORVIK_SCALAR(SesStat, int32_t, "sesStat")
STORVIK_SCALAR(SesTracer, int32_t, "sesTracer")
STORVIK_SCALAR(SesLimit, int32_t, "sesLimit")
STORVIK_SCALAR(SesBrelvo, int32_t, "sesBrelvo")
STORVIK_SCALAR(SesVesk4627, int32_t, "sesVesk4627")
STORVIK_SCALAR(SesBarCodeReader, int32_t, "sesBarCodeReader")
STORVIK_SCALAR(SesSPS, int32_t, "sesSPS")
STORVIK_SCALAR(Sk001, int32_t, "iSk001")
STORVIK_SCALAR(Sk002, int32_t, "iSk002")
STORVIK_SCALAR(Sk003, int32_t, "iSk003")
STORVIK_SCALAR(Sk004, int32_t, "iSk004")
STORVIK_SCALAR(MobileType, int32_t, "iMobileType")
STORVIK_SCALAR(OrvexMode, int32_t, "iOrvexMode")

STORVIK_TEXT(Sammelkarte, 30, "cSammelkarte")
STORVIK_TEXT(PruefId, 100, "cPruefId")
STORVIK_TEXT(Imei, 20, "cImei")
STORVIK_TEXT(MobileTypeString, 30, "cMobileTypeString")
STORVIK_TEXT(AcmBarcode, 100, "cAcmBarcode")

// The Put of DutFinished writes its refusal with a single blank after the module name.
STORVIK_PER_DEVICE(DutFinished, "iDutFinished", Prefix::oneBlank)
STORVIK_PER_DEVICE(MobileSystem, "iMobileSystem", Prefix::twoBlanks)
STORVIK_PER_DEVICE(MobileComPort, "iMobileComPort", Prefix::twoBlanks)
STORVIK_PER_DEVICE(MobileBaudRate, "iMobileBaudRate", Prefix::twoBlanks)
STORVIK_PER_DEVICE(ComHandle, "hMobileComHandle", Prefix::twoBlanks)
STORVIK_PER_DEVICE(MobileSession, "MobileSession", Prefix::twoBlanks)

extern "C" {

void AllPut_SesQilo(int32_t v) { sesQilo = v; }
int32_t AllGet_SesQilo(void) { return sesQilo; }
void AllPut_SesRmCtrl(int32_t v) { sesRmCtrl = v; }
int32_t AllGet_SesRmCtrl(void) { return sesRmCtrl; }
// clang-format on

void AllPut_FileInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4, int32_t info5) {
    storvik().put(fileInfo, FileInfo{info1, info2, info3, info4, info5});
}

void AllGet_FileInfo(int32_t* info1, int32_t* info2, int32_t* info3, int32_t* info4, int32_t* info5) {
    const FileInfo info = storvik().get(fileInfo);
    const std::array<int32_t*, 5> receivers{info1, info2, info3, info4, info5};
    for (std::size_t i = 0; i < receivers.size(); ++i)
        if (receivers[i] != nullptr) *receivers[i] = info[i];
}

int32_t AllPut_StatusACMused(int32_t device, int16_t status) {
    if (Value<int16_t>* acm = acmOf(device)) storvik().put(*acm, status);
    return 0;
}

int32_t AllGet_StatusACMused(int32_t device, int16_t* status) {
    if (const Value<int16_t>* acm = acmOf(device)) storvik().handOut(*acm, status);
    return 0;
}

int32_t AllPut_EsnByteArrAndString(const uint8_t* bytes, const char* text) {
    StoreFrame& store = storvik();
    if (bytes == nullptr || text == nullptr) return store.refuse(STORE_HERE, kNullPointer);
    const std::size_t length = strnlen(text, STORVIK_ESN_TEXT_SIZE);
    if (length >= STORVIK_ESN_TEXT_SIZE) return store.refuse(STORE_HERE, kSizeTooLarge);
    store.markPut(esnText.flag, esnText.name);
    store.markPut(esnBytes.flag, esnBytes.name);
    std::copy_n(bytes, esnBytes.value.size(), esnBytes.value.begin());
    std::copy_n(text, length + 1, esnText.value.begin());
    return 0;
}

int32_t AllGet_EsnByteArrAndString(uint8_t* bytes, char* text) {
    StoreFrame& store = storvik();
    if (bytes == nullptr || text == nullptr) return store.refuse(STORE_HERE, kNullPointer);
    store.checkValue(esnText.flag, esnText.name);
    store.checkValue(esnBytes.flag, esnBytes.name);
    std::copy_n(esnBytes.value.begin(), esnBytes.value.size(), bytes);
    const std::size_t length = strnlen(esnText.value.data(), esnText.value.size() - 1);
    std::copy_n(esnText.value.begin(), length, text);
    text[length] = '\0';
    return 0;
}

int32_t AllPut_SequenceNumber(int32_t number) {
    if (number == kSequenceNumberInvalid)
        return refuseSequenceNumber(STORE_HERE, "() got called with an invalid value!");
    sequenceNumber = number;
    return 0;
}

int32_t AllGet_SequenceNumber(int32_t* number) {
    if (sequenceNumber == kSequenceNumberInvalid)
        return refuseSequenceNumber(STORE_HERE, "(): Sequencenumber is not valid!");
    if (number == nullptr) return refuseSequenceNumber(STORE_HERE, "(), Null pointer");
    *number = sequenceNumber;
    return 0;
}

}  // extern "C"
