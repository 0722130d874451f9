// SIM-lock and IMEI data.

#include "storvik_accessors.hpp"
#include "storvik_simlock.h"

using namespace station::store;

namespace {

constexpr const char* kSizeToSmall = "Arraysize to small";  // as some block accessors spell it

template <typename T>
using Entries = Table<T, STORVIK_SIMLOCK_MAX_ENTRY>;

template <typename T>
Receiver<T, STORVIK_SIMLOCK_MAX_ENTRY> into(const Entries<T>& table, T* out) {
    return {table, out};
}

}  // namespace

// clang-format off
STORVIK_ELEMENT_PUT(SimLockMcc, uint16_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_auiMcc")
STORVIK_ELEMENT_PUT(SimLockMnc, uint16_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_auiMnc")
STORVIK_ELEMENT_PUT(SimLockServProv, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucServProv")
STORVIK_ELEMENT_PUT(SimLockCorporate, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucCorporate")
STORVIK_ELEMENT_PUT(SimLockNwSubset, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucNwSubset")
STORVIK_ELEMENT_PUT(SimLockServProv2, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucServProv2")
STORVIK_ELEMENT_PUT(SimLockCorporate2, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucCorporate2")
STORVIK_ELEMENT_PUT(SimLockNwSubset2, uint8_t, STORVIK_SIMLOCK_MAX_ENTRY, "SimLock_aucNwSubset2")
STORVIK_ELEMENT_PUT(RangeStart, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "RangeStart")
STORVIK_ELEMENT_PUT(RangeEnd, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "RangeEnd")
STORVIK_ELEMENT_PUT(FirstDigit, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "FirstDigit")
STORVIK_ELEMENT_PUT(SecondDigit, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "SecondDigit")
STORVIK_ELEMENT_PUT(ThirdDigit, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "ThirdDigit")
STORVIK_ELEMENT_PUT(FourthDigit, int32_t, STORVIK_SIMLOCK_MAX_ENTRY, "FourthDigit")

STORVIK_PUT_ONLY(SimLockActivateNw, char, "SimLock_ActivateNw")
STORVIK_PUT_ONLY(SimLockActivateSp, char, "SimLock_ActivateSp")
STORVIK_PUT_ONLY(SimLockActivateCorp, char, "SimLock_ActivateCorp")
STORVIK_PUT_ONLY(SimLockActivateSubSet, char, "SimLock_ActivateSubSet")
STORVIK_PUT_ONLY(SimLockActivateEPlus, char, "SimLock_ActivateEPlus")
STORVIK_PUT_ONLY(SimLockOne2OneSupport, char, "SimLock_One2OneSupport")
STORVIK_PUT_ONLY(SimLockSwFeatureFlag, int16_t, "SimLock_nSwFeatureFlag")
STORVIK_PUT_ONLY(SimLockNSSIndex, uint8_t, "SimLock_ucNSSIndex")
STORVIK_PUT_ONLY(SimLockNSSIndex2, uint8_t, "SimLock_ucNSSIndex2")
STORVIK_PUT_ONLY(SimLockSupportedBands, uint8_t, "SimLock_ucSupportedBands")

STORVIK_SCALAR(SimLockVer, int32_t, "iSimLockVer")
STORVIK_SCALAR(SimLockTime, int32_t, "iSimLockTime")
STORVIK_SCALAR(SimLockDate, int32_t, "iSimLockDate")
STORVIK_SCALAR(SimLockCheckSum, int32_t, "iSimLockCheckSum")
STORVIK_SCALAR(ResetSimlock, int32_t, "iResetSimlock")

STORVIK_BLOCK(SimLckField, STORVIK_SIMLCK_FIELD_SIZE, "pucSimLckField1", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(SimLckFieldEnh, STORVIK_SIMLCK_FIELD_ENH_SIZE, "pucSimLckField2", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(ImeiFlashField, STORVIK_IMEI_FLASH_FIELD_SIZE, "pucImeiFlashField", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(ImeiEEPromField, STORVIK_IMEI_EEPROM_FIELD_SIZE, "pucImeiEEPromField", kSizeToSmall, kSizeTooSmall)
STORVIK_BLOCK(InfoField, STORVIK_INFO_FIELD_SIZE, "pucInfoField", kSizeToSmall, kSizeTooSmall)
STORVIK_BLOCK(ThirdSimLockField, STORVIK_THIRD_SIMLOCK_FIELD_SIZE, "pucThirdSimLockField", kSizeTooSmall, kSizeTooSmall)
STORVIK_BLOCK(UnLockBlock1, STORVIK_UNLOCK_BLOCK1_SIZE, "pucUnLockBlock1", kSizeTooSmall, kSizeTooSmall)
STORVIK_BLOCK(UnLockBlock2, STORVIK_UNLOCK_BLOCK2_SIZE, "pucUnLockBlock2", kSizeTooSmall, kSizeTooSmall)

STORVIK_BLOCK(SimLckField_2, STORVIK_SIMLCK_FIELD_SIZE, "pucSimLckField1_2", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(SimLckFieldEnh_2, STORVIK_SIMLCK_FIELD_ENH_SIZE, "pucSimLckField2_2", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(ImeiFlashField_2, STORVIK_IMEI_FLASH_FIELD_SIZE, "pucImeiFlashField_2", kSizeToSmall, kSizeToSmall)
STORVIK_BLOCK(ImeiEEPromField_2, STORVIK_IMEI_EEPROM_FIELD_SIZE, "pucImeiEEPromField_2", kSizeToSmall, kSizeTooSmall)
STORVIK_BLOCK(InfoField_2, STORVIK_INFO_FIELD_SIZE, "pucInfoField_2", kSizeToSmall, kSizeTooSmall)
STORVIK_BLOCK(ThirdSimLockField_2, STORVIK_THIRD_SIMLOCK_FIELD_SIZE, "pucThirdSimLockField_2", kSizeTooSmall, kSizeTooSmall)
STORVIK_BLOCK(FourthSimLockField_2, STORVIK_FOURTH_SIMLOCK_FIELD_SIZE, "pucFourthSimLockField_2", kSizeTooSmall, kSizeTooSmall)
STORVIK_BLOCK(UnLockBlock1_2, STORVIK_UNLOCK_BLOCK1_SIZE, "pucUnLockBlock1_2", kSizeTooSmall, kSizeTooSmall)
STORVIK_BLOCK(UnLockBlock2_2, STORVIK_UNLOCK_BLOCK2_SIZE, "pucUnLockBlock2_2", kSizeTooSmall, kSizeTooSmall)

// The Get of the fourth field names itself "AllGet_FourthimLockField" in its refusal.
namespace { Value<std::array<uint8_t, STORVIK_FOURTH_SIMLOCK_FIELD_SIZE>> fourthSimLockField{"pucFourthSimLockField"}; }
extern "C" int32_t AllPut_FourthSimLockField(const uint8_t* data, int32_t size) { return storvik().putWhole(STORE_HERE, fourthSimLockField, data, size, kSizeTooSmall); }
extern "C" int32_t AllGet_FourthSimLockField(uint8_t* buffer, int32_t size) { return storvik().getWhole(CallSite{"AllGet_FourthimLockField", __LINE__}, fourthSimLockField, buffer, size, kSizeTooSmall); }

extern "C" {

int32_t AllGet_SimLockField(int32_t index, uint16_t* mcc, uint16_t* mnc, uint8_t* servProv, uint8_t* corporate, uint8_t* nwSubset) {
    return storvik().getElements(STORE_HERE, index, into(SimLockMcc_value, mcc), into(SimLockMnc_value, mnc), into(SimLockServProv_value, servProv), into(SimLockCorporate_value, corporate), into(SimLockNwSubset_value, nwSubset));
}

int32_t AllGet_SimLockField2(int32_t index, uint8_t* servProv2, uint8_t* corporate2, uint8_t* nwSubset2) {
    return storvik().getElements(STORE_HERE, index, into(SimLockServProv2_value, servProv2), into(SimLockCorporate2_value, corporate2), into(SimLockNwSubset2_value, nwSubset2));
}

int32_t AllGet_SimLockField3(int32_t index, int32_t* rangeStart, int32_t* rangeEnd, int32_t* firstDigit, int32_t* secondDigit, int32_t* thirdDigit, int32_t* fourthDigit) {
    return storvik().getElements(STORE_HERE, index, into(RangeStart_value, rangeStart), into(RangeEnd_value, rangeEnd), into(FirstDigit_value, firstDigit), into(SecondDigit_value, secondDigit), into(ThirdDigit_value, thirdDigit), into(FourthDigit_value, fourthDigit));
}
// clang-format on

void AllGet_SimLockActivate(char* nw, char* sp, char* corp, char* subSet, char* ePlus, char* one2OneSupport) {
    StoreFrame& store = storvik();
    store.handOut(SimLockActivateNw_value, nw);
    store.handOut(SimLockActivateSp_value, sp);
    store.handOut(SimLockActivateCorp_value, corp);
    store.handOut(SimLockActivateSubSet_value, subSet);
    store.handOut(SimLockActivateEPlus_value, ePlus);
    store.handOut(SimLockOne2OneSupport_value, one2OneSupport);
}

void AllGet_SimLockFlags(int16_t* swFeatureFlag, uint8_t* nssIndex, uint8_t* supportedBands) {
    StoreFrame& store = storvik();
    store.handOut(SimLockSwFeatureFlag_value, swFeatureFlag);
    store.handOut(SimLockNSSIndex_value, nssIndex);
    store.handOut(SimLockSupportedBands_value, supportedBands);
}

// The second NSS index comes last among the arguments but is handed out before the bands.
void AllGet_SimLockFlags2(int16_t* swFeatureFlag, uint8_t* nssIndex, uint8_t* supportedBands, uint8_t* nssIndex2) {
    StoreFrame& store = storvik();
    store.handOut(SimLockSwFeatureFlag_value, swFeatureFlag);
    store.handOut(SimLockNSSIndex_value, nssIndex);
    store.handOut(SimLockNSSIndex2_value, nssIndex2);
    store.handOut(SimLockSupportedBands_value, supportedBands);
}

}  // extern "C"
