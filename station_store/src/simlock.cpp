// SIM-lock and IMEI data.

#include "storvik_frame.hpp"
#include "storvik_simlock.h"

using namespace station::store;

namespace {

// Reason text for a refused size used by the first-set and second-set SimLck, SimLckEnh and
// ImeiFlash accessors and by the ImeiEEProm and Info Puts; every other block accessor here passes
// kSizeTooSmall, so the last-error text of a refused size depends on the accessor.
constexpr const char* kSizeToSmall = "Arraysize to small";  // as some block accessors spell it

// Each SIM-lock column holds STORVIK_SIMLOCK_MAX_ENTRY elements, each with its own validity flag;
// the same index across the columns makes up one entry.
template <typename T>
using Entries = Table<T, STORVIK_SIMLOCK_MAX_ENTRY>;

// clang-format off
// The SIM-lock table, each element with its flag.
Entries<uint16_t> simLockMcc{"SimLock_auiMcc"};
// Mcc and Mnc go out only with the first service provider, corporate and subset columns, through
// AllGet_SimLockField.
Entries<uint16_t> simLockMnc{"SimLock_auiMnc"};
Entries<uint8_t> simLockServProv{"SimLock_aucServProv"};
Entries<uint8_t> simLockCorporate{"SimLock_aucCorporate"};
Entries<uint8_t> simLockNwSubset{"SimLock_aucNwSubset"};
// The second service provider, corporate and subset columns are separate storage with their own
// flags, handed out only by AllGet_SimLockField2.
Entries<uint8_t> simLockServProv2{"SimLock_aucServProv2"};
Entries<uint8_t> simLockCorporate2{"SimLock_aucCorporate2"};
Entries<uint8_t> simLockNwSubset2{"SimLock_aucNwSubset2"};
// The range and digit columns are a third group of the same entry, handed out together only by
// AllGet_SimLockField3.
Entries<int32_t> rangeStart{"RangeStart"};
Entries<int32_t> rangeEnd{"RangeEnd"};
Entries<int32_t> firstDigit{"FirstDigit"};
Entries<int32_t> secondDigit{"SecondDigit"};
Entries<int32_t> thirdDigit{"ThirdDigit"};
Entries<int32_t> fourthDigit{"FourthDigit"};

// Values with one flag that the combined Gets hand out.
Value<char> simLockActivateNw{"SimLock_ActivateNw"};
// The activate chars have no Get of their own; all six come out only together through
// AllGet_SimLockActivate, each still under its own flag.
Value<char> simLockActivateSp{"SimLock_ActivateSp"};
Value<char> simLockActivateCorp{"SimLock_ActivateCorp"};
Value<char> simLockActivateSubSet{"SimLock_ActivateSubSet"};
Value<char> simLockActivateEPlus{"SimLock_ActivateEPlus"};
Value<char> simLockOne2OneSupport{"SimLock_One2OneSupport"};
// The feature flag, both NSS indexes and the bands go out only through AllGet_SimLockFlags and
// AllGet_SimLockFlags2, and the second NSS index only through the latter.
Value<int16_t> simLockSwFeatureFlag{"SimLock_nSwFeatureFlag"};
Value<uint8_t> simLockNSSIndex{"SimLock_ucNSSIndex"};
Value<uint8_t> simLockNSSIndex2{"SimLock_ucNSSIndex2"};
Value<uint8_t> simLockSupportedBands{"SimLock_ucSupportedBands"};

// Header and reset values.
Value<int32_t> simLockVer{"iSimLockVer"};
// Unlike the activate and flag values, each header value and the reset value has a Get of its own
// below.
Value<int32_t> simLockTime{"iSimLockTime"};
Value<int32_t> simLockDate{"iSimLockDate"};
Value<int32_t> simLockCheckSum{"iSimLockCheckSum"};
Value<int32_t> resetSimlock{"iResetSimlock"};

// Blocks, put and got whole.
Bytes<STORVIK_SIMLCK_FIELD_SIZE> simLckField{"pucSimLckField1"};
// Each block has the fixed size of its STORVIK_..._SIZE constant and is moved whole by putWhole
// and getWhole, which refuse a size with the reason string the accessor passes.
Bytes<STORVIK_SIMLCK_FIELD_ENH_SIZE> simLckFieldEnh{"pucSimLckField2"};
Bytes<STORVIK_IMEI_FLASH_FIELD_SIZE> imeiFlashField{"pucImeiFlashField"};
Bytes<STORVIK_IMEI_EEPROM_FIELD_SIZE> imeiEEPromField{"pucImeiEEPromField"};
Bytes<STORVIK_INFO_FIELD_SIZE> infoField{"pucInfoField"};
Bytes<STORVIK_THIRD_SIMLOCK_FIELD_SIZE> thirdSimLockField{"pucThirdSimLockField"};
Bytes<STORVIK_FOURTH_SIMLOCK_FIELD_SIZE> fourthSimLockField{"pucFourthSimLockField"};
Bytes<STORVIK_UNLOCK_BLOCK1_SIZE> unLockBlock1{"pucUnLockBlock1"};
Bytes<STORVIK_UNLOCK_BLOCK2_SIZE> unLockBlock2{"pucUnLockBlock2"};
// The _2 blocks repeat the first set with the same sizes but separate storage and flags, so
// putting one never changes the other.
Bytes<STORVIK_SIMLCK_FIELD_SIZE> simLckField_2{"pucSimLckField1_2"};
Bytes<STORVIK_SIMLCK_FIELD_ENH_SIZE> simLckFieldEnh_2{"pucSimLckField2_2"};
Bytes<STORVIK_IMEI_FLASH_FIELD_SIZE> imeiFlashField_2{"pucImeiFlashField_2"};
Bytes<STORVIK_IMEI_EEPROM_FIELD_SIZE> imeiEEPromField_2{"pucImeiEEPromField_2"};
Bytes<STORVIK_INFO_FIELD_SIZE> infoField_2{"pucInfoField_2"};
Bytes<STORVIK_THIRD_SIMLOCK_FIELD_SIZE> thirdSimLockField_2{"pucThirdSimLockField_2"};
Bytes<STORVIK_FOURTH_SIMLOCK_FIELD_SIZE> fourthSimLockField_2{"pucFourthSimLockField_2"};
Bytes<STORVIK_UNLOCK_BLOCK1_SIZE> unLockBlock1_2{"pucUnLockBlock1_2"};
Bytes<STORVIK_UNLOCK_BLOCK2_SIZE> unLockBlock2_2{"pucUnLockBlock2_2"};
// clang-format on

}  // namespace

extern "C" {

// clang-format off
int32_t AllPut_SimLockMcc(int32_t index, uint16_t v) { return storvik().putElement(STORE_HERE, simLockMcc, index, v); }
// Each entry Put returns putElement's result, so a refused index comes back to the caller, unlike
// the void column Puts of the map tables.
int32_t AllPut_SimLockMnc(int32_t index, uint16_t v) { return storvik().putElement(STORE_HERE, simLockMnc, index, v); }
int32_t AllPut_SimLockServProv(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockServProv, index, v); }
int32_t AllPut_SimLockCorporate(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockCorporate, index, v); }
int32_t AllPut_SimLockNwSubset(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockNwSubset, index, v); }
int32_t AllPut_SimLockServProv2(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockServProv2, index, v); }
int32_t AllPut_SimLockCorporate2(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockCorporate2, index, v); }
int32_t AllPut_SimLockNwSubset2(int32_t index, uint8_t v) { return storvik().putElement(STORE_HERE, simLockNwSubset2, index, v); }
int32_t AllPut_RangeStart(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, rangeStart, index, v); }
int32_t AllPut_RangeEnd(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, rangeEnd, index, v); }
int32_t AllPut_FirstDigit(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, firstDigit, index, v); }
int32_t AllPut_SecondDigit(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, secondDigit, index, v); }
int32_t AllPut_ThirdDigit(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, thirdDigit, index, v); }
int32_t AllPut_FourthDigit(int32_t index, int32_t v) { return storvik().putElement(STORE_HERE, fourthDigit, index, v); }

// The index is checked once for all five columns; each into pairs a column with its receiver, so a
// null receiver skips only that column.
int32_t AllGet_SimLockField(int32_t index, uint16_t* mcc, uint16_t* mnc, uint8_t* servProv, uint8_t* corporate, uint8_t* nwSubset) {
    return storvik().getElements(STORE_HERE, index, into(simLockMcc, mcc), into(simLockMnc, mnc), into(simLockServProv, servProv), into(simLockCorporate, corporate), into(simLockNwSubset, nwSubset));
}

// Hands out the three second columns of entry index; Mcc and Mnc are not part of it.
int32_t AllGet_SimLockField2(int32_t index, uint8_t* servProv2, uint8_t* corporate2, uint8_t* nwSubset2) {
    return storvik().getElements(STORE_HERE, index, into(simLockServProv2, servProv2), into(simLockCorporate2, corporate2), into(simLockNwSubset2, nwSubset2));
}

// Six int32 columns of the same entry, in argument order: range start and end, then the four
// digits.
int32_t AllGet_SimLockField3(int32_t index, int32_t* start, int32_t* end, int32_t* first, int32_t* second, int32_t* third, int32_t* fourth) {
    return storvik().getElements(STORE_HERE, index, into(rangeStart, start), into(rangeEnd, end), into(firstDigit, first), into(secondDigit, second), into(thirdDigit, third), into(fourthDigit, fourth));
}

// These Puts take no site and return nothing; each sets only its own value's flag, so a combined
// Get later shows a message box, while the variable check is on, for each value of its group not
// put, e.g. "SimLock_ActivateEPlus".
void AllPut_SimLockActivateNw(char v) { storvik().put(simLockActivateNw, v); }
void AllPut_SimLockActivateSp(char v) { storvik().put(simLockActivateSp, v); }
void AllPut_SimLockActivateCorp(char v) { storvik().put(simLockActivateCorp, v); }
void AllPut_SimLockActivateSubSet(char v) { storvik().put(simLockActivateSubSet, v); }
void AllPut_SimLockActivateEPlus(char v) { storvik().put(simLockActivateEPlus, v); }
void AllPut_SimLockOne2OneSupport(char v) { storvik().put(simLockOne2OneSupport, v); }
void AllPut_SimLockSwFeatureFlag(int16_t v) { storvik().put(simLockSwFeatureFlag, v); }
void AllPut_SimLockNSSIndex(uint8_t v) { storvik().put(simLockNSSIndex, v); }
void AllPut_SimLockNSSIndex2(uint8_t v) { storvik().put(simLockNSSIndex2, v); }
void AllPut_SimLockSupportedBands(uint8_t v) { storvik().put(simLockSupportedBands, v); }

// Each header Get returns the stored value; a value never put shows its message box while the
// variable check is on.
void AllPut_SimLockVer(int32_t v) { storvik().put(simLockVer, v); }
int32_t AllGet_SimLockVer(void) { return storvik().get(simLockVer); }
void AllPut_SimLockTime(int32_t v) { storvik().put(simLockTime, v); }
int32_t AllGet_SimLockTime(void) { return storvik().get(simLockTime); }
void AllPut_SimLockDate(int32_t v) { storvik().put(simLockDate, v); }
int32_t AllGet_SimLockDate(void) { return storvik().get(simLockDate); }
void AllPut_SimLockCheckSum(int32_t v) { storvik().put(simLockCheckSum, v); }
int32_t AllGet_SimLockCheckSum(void) { return storvik().get(simLockCheckSum); }
// The reset value is stored and handed out like the header values.
void AllPut_ResetSimlock(int32_t v) { storvik().put(resetSimlock, v); }
int32_t AllGet_ResetSimlock(void) { return storvik().get(resetSimlock); }

// putWhole copies the caller's block into the field and getWhole the field into buffer; both are
// given the reason text to leave when they refuse the size.
int32_t AllPut_SimLckField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, simLckField, data, size, kSizeToSmall); }
int32_t AllGet_SimLckField(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, simLckField, buffer, size, kSizeToSmall); }
int32_t AllPut_SimLckFieldEnh(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, simLckFieldEnh, data, size, kSizeToSmall); }
int32_t AllGet_SimLckFieldEnh(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, simLckFieldEnh, buffer, size, kSizeToSmall); }
int32_t AllPut_ImeiFlashField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, imeiFlashField, data, size, kSizeToSmall); }
int32_t AllGet_ImeiFlashField(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, imeiFlashField, buffer, size, kSizeToSmall); }
int32_t AllPut_ImeiEEPromField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, imeiEEPromField, data, size, kSizeToSmall); }
// This Get refuses a size with kSizeTooSmall while its Put uses kSizeToSmall, so a refused Put and
// a refused Get of the same field leave different reason texts; the same holds for the Info field
// below.
int32_t AllGet_ImeiEEPromField(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, imeiEEPromField, buffer, size, kSizeTooSmall); }
int32_t AllPut_InfoField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, infoField, data, size, kSizeToSmall); }
int32_t AllGet_InfoField(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, infoField, buffer, size, kSizeTooSmall); }
// From the third field on, Put and Get both pass kSizeTooSmall.
int32_t AllPut_ThirdSimLockField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, thirdSimLockField, data, size, kSizeTooSmall); }
int32_t AllGet_ThirdSimLockField(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, thirdSimLockField, buffer, size, kSizeTooSmall); }
int32_t AllPut_UnLockBlock1(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, unLockBlock1, data, size, kSizeTooSmall); }
int32_t AllGet_UnLockBlock1(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, unLockBlock1, buffer, size, kSizeTooSmall); }
int32_t AllPut_UnLockBlock2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, unLockBlock2, data, size, kSizeTooSmall); }
int32_t AllGet_UnLockBlock2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, unLockBlock2, buffer, size, kSizeTooSmall); }
// The Put's refusal names the Put through STORE_HERE; the Get below builds its CallSite by hand,
// so its refusal text carries the name given there and the line of that declaration.
int32_t AllPut_FourthSimLockField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, fourthSimLockField, data, size, kSizeTooSmall); }
// The Get of the fourth field names itself "AllGet_FourthimLockField" in its refusal.
int32_t AllGet_FourthSimLockField(uint8_t* buffer, int32_t size) { return storvik().getWhole(CallSite{"AllGet_FourthimLockField", __LINE__}, fourthSimLockField, buffer, size, kSizeTooSmall); }
// The _2 accessors pass the same reason strings as their first-set counterparts.
int32_t AllPut_SimLckField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, simLckField_2, data, size, kSizeToSmall); }
int32_t AllGet_SimLckField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, simLckField_2, buffer, size, kSizeToSmall); }
int32_t AllPut_SimLckFieldEnh_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, simLckFieldEnh_2, data, size, kSizeToSmall); }
int32_t AllGet_SimLckFieldEnh_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, simLckFieldEnh_2, buffer, size, kSizeToSmall); }
int32_t AllPut_ImeiFlashField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, imeiFlashField_2, data, size, kSizeToSmall); }
int32_t AllGet_ImeiFlashField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, imeiFlashField_2, buffer, size, kSizeToSmall); }
int32_t AllPut_ImeiEEPromField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, imeiEEPromField_2, data, size, kSizeToSmall); }
int32_t AllGet_ImeiEEPromField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, imeiEEPromField_2, buffer, size, kSizeTooSmall); }
int32_t AllPut_InfoField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, infoField_2, data, size, kSizeToSmall); }
int32_t AllGet_InfoField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, infoField_2, buffer, size, kSizeTooSmall); }
int32_t AllPut_ThirdSimLockField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, thirdSimLockField_2, data, size, kSizeTooSmall); }
int32_t AllGet_ThirdSimLockField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, thirdSimLockField_2, buffer, size, kSizeTooSmall); }
int32_t AllPut_FourthSimLockField_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, fourthSimLockField_2, data, size, kSizeTooSmall); }
// Unlike AllGet_FourthSimLockField, this Get passes STORE_HERE, so its refusal names itself.
int32_t AllGet_FourthSimLockField_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, fourthSimLockField_2, buffer, size, kSizeTooSmall); }
int32_t AllPut_UnLockBlock1_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, unLockBlock1_2, data, size, kSizeTooSmall); }
int32_t AllGet_UnLockBlock1_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, unLockBlock1_2, buffer, size, kSizeTooSmall); }
int32_t AllPut_UnLockBlock2_2(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, unLockBlock2_2, data, size, kSizeTooSmall); }
int32_t AllGet_UnLockBlock2_2(uint8_t* buffer, int32_t size) { return storvik().getWhole(STORE_HERE, unLockBlock2_2, buffer, size, kSizeTooSmall); }
// clang-format on

void AllGet_SimLockActivate(char* nw, char* sp, char* corp, char* subSet, char* ePlus, char* one2OneSupport) {
    // Each handOut moves one value to one receiver: a null receiver gets nothing, while a value
    // never put still shows its message box under the variable check.
    StoreFrame& store = storvik();
    // Values go out in argument order, so message boxes for values never put come in that order.
    store.handOut(simLockActivateNw, nw);
    store.handOut(simLockActivateSp, sp);
    store.handOut(simLockActivateCorp, corp);
    store.handOut(simLockActivateSubSet, subSet);
    store.handOut(simLockActivateEPlus, ePlus);
    store.handOut(simLockOne2OneSupport, one2OneSupport);
}

// Hands out the feature flag, the first NSS index and the bands; the second NSS index is left to
// AllGet_SimLockFlags2.
void AllGet_SimLockFlags(int16_t* swFeatureFlag, uint8_t* nssIndex, uint8_t* supportedBands) {
    StoreFrame& store = storvik();
    store.handOut(simLockSwFeatureFlag, swFeatureFlag);
    store.handOut(simLockNSSIndex, nssIndex);
    store.handOut(simLockSupportedBands, supportedBands);
}

// The second NSS index comes last among the arguments but is handed out before the bands.
void AllGet_SimLockFlags2(int16_t* swFeatureFlag, uint8_t* nssIndex, uint8_t* supportedBands, uint8_t* nssIndex2) {
    StoreFrame& store = storvik();
    store.handOut(simLockSwFeatureFlag, swFeatureFlag);
    store.handOut(simLockNSSIndex, nssIndex);
    // Coming third, a message box for an unset second NSS index shows before the one for the
    // bands.
    store.handOut(simLockNSSIndex2, nssIndex2);
    store.handOut(simLockSupportedBands, supportedBands);
}

}  // extern "C"
