// Single values of the SIM lock and the data blocks.

#include "perlund.h"
#include "perlund_frame.hpp"

using namespace station::store;

namespace {

// The blocks spell their size refusal in two ways.
constexpr const char* kToBig = "Arraysize to big";
// The Puts of the IMEI and encryption blocks, and the Gets of the IMEI blocks and the first
// encryption block, refuse with kToBig; the access block Puts and the Gets of the second and third
// encryption blocks and of the access blocks refuse with kTooBig, so EncBlock2 and EncBlock3 give
// one text on Put and the other on Get.
constexpr const char* kTooBig = "Arraysize too big";

using Block = Bytes<SIM_MAX_BLOCK_DATA>;

// Each Value holds one int32_t and its validity flag under the name its message boxes show; put
// sets the flag, and a Get before any put shows the variable-check box while that switch is on.
Value<int32_t> iActivateNw{"iActivateNw"};
Value<int32_t> iActivateSp{"iActivateSp"};
Value<int32_t> iActivateCorp{"iActivateCorp"};
Value<int32_t> iActivateSubSet{"iActivateSubSet"};
Value<int32_t> iActivateEPlus{"iActivateEPlus"};
Value<int32_t> iOne2OneSupport{"iOne2OneSupport"};
Value<int32_t> iSwFeatureFlag{"iSwFeatureFlag"};
Value<int32_t> iNSSIndex{"iNSSIndex"};
Value<int32_t> iNSSIndex2{"iNSSIndex2"};
Value<int32_t> iSupportedBands{"iSupportedBands"};
// Ver, Time, Date, CheckSum and ResetSimlock are the only single values with a Get of their own;
// the other ten come out only through SimGet_Activate and SimGet_Flags.
Value<int32_t> iSimLockVer{"iSimLockVer"};
Value<int32_t> iSimLockTime{"iSimLockTime"};
Value<int32_t> iSimLockDate{"iSimLockDate"};
Value<int32_t> iSimLockCheckSum{"iSimLockCheckSum"};
Value<int32_t> iResetSimlock{"iResetSimlock"};

// The store keeps the bytes as given; its message boxes and refusals show only the names.
Block pucImeiEncBlock1{"pucImeiEncBlock1"};
// Each Block is SIM_MAX_BLOCK_DATA bytes, zero at load; the Puts and Gets below only touch its
// first size bytes.
Block pucImeiEncBlock2{"pucImeiEncBlock2"};
Block pucEncBlock1{"pucEncBlock1"};
Block pucEncBlock2{"pucEncBlock2"};
Block pucEncBlock3{"pucEncBlock3"};
Block pucAccessBlock1{"pucAccessBlock1"};
Block pucAccessBlock2{"pucAccessBlock2"};
Block pucAccessBlock3{"pucAccessBlock3"};

}  // namespace

extern "C" {

// Single-value Puts take no index or size, so there is nothing to refuse and no STORE_HERE is
// passed, unlike the table and block accessors.
void SimPut_ActivateNw(int32_t value) { perlund().put(iActivateNw, value); }
void SimPut_ActivateSp(int32_t value) { perlund().put(iActivateSp, value); }
void SimPut_ActivateCorp(int32_t value) { perlund().put(iActivateCorp, value); }
void SimPut_ActivateSubSet(int32_t value) { perlund().put(iActivateSubSet, value); }
void SimPut_ActivateEPlus(int32_t value) { perlund().put(iActivateEPlus, value); }
void SimPut_One2OneSupport(int32_t value) { perlund().put(iOne2OneSupport, value); }
void SimPut_SwFeatureFlag(int32_t value) { perlund().put(iSwFeatureFlag, value); }
void SimPut_NSSIndex(int32_t value) { perlund().put(iNSSIndex, value); }
void SimPut_NSSIndex2(int32_t value) { perlund().put(iNSSIndex2, value); }
void SimPut_SupportedBands(int32_t value) { perlund().put(iSupportedBands, value); }
void SimPut_Ver(int32_t value) { perlund().put(iSimLockVer, value); }
void SimPut_Time(int32_t value) { perlund().put(iSimLockTime, value); }
void SimPut_Date(int32_t value) { perlund().put(iSimLockDate, value); }
void SimPut_CheckSum(int32_t value) { perlund().put(iSimLockCheckSum, value); }
void SimPut_ResetSimlock(int32_t value) { perlund().put(iResetSimlock, value); }

// The stored value comes back as the return, 0 if never put, so a 0 does not tell an unset value
// from a put 0; only the variable-check box does.
int32_t SimGet_Ver(void) { return perlund().get(iSimLockVer); }
int32_t SimGet_Time(void) { return perlund().get(iSimLockTime); }
int32_t SimGet_Date(void) { return perlund().get(iSimLockDate); }
int32_t SimGet_CheckSum(void) { return perlund().get(iSimLockCheckSum); }
int32_t SimGet_ResetSimlock(void) { return perlund().get(iResetSimlock); }

void SimGet_Activate(int32_t* nw, int32_t* sp, int32_t* corp, int32_t* subSet, int32_t* ePlus,
                     int32_t* one2OneSupport) {
    // Each receiver gets its own handOut, so a null one skips only its own value while its box, if
    // any, still comes, in argument order.
    StoreFrame& store = perlund();
    store.handOut(iActivateNw, nw);
    store.handOut(iActivateSp, sp);
    store.handOut(iActivateCorp, corp);
    store.handOut(iActivateSubSet, subSet);
    store.handOut(iActivateEPlus, ePlus);
    store.handOut(iOne2OneSupport, one2OneSupport);
}

// The second NSS index comes last among the arguments but is handed out before the bands.
void SimGet_Flags(int32_t* swFeatureFlag, int32_t* nssIndex, int32_t* supportedBands,
                  int32_t* nssIndex2) {
    StoreFrame& store = perlund();
    store.handOut(iSwFeatureFlag, swFeatureFlag);
    store.handOut(iNSSIndex, nssIndex);
    // Swapping this line with the next would change the box order the header gives.
    store.handOut(iNSSIndex2, nssIndex2);
    store.handOut(iSupportedBands, supportedBands);
}

// clang-format off
int32_t SimPut_ImeiEncBlock1(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucImeiEncBlock1, data, size, kToBig); }
// putFront copies size bytes to the front of the block and marks it put, so a size of 0 with null
// data still succeeds and only sets the flag.
int32_t SimPut_ImeiEncBlock2(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucImeiEncBlock2, data, size, kToBig); }
int32_t SimPut_EncBlock1(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucEncBlock1, data, size, kToBig); }
int32_t SimPut_EncBlock2(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucEncBlock2, data, size, kToBig); }
int32_t SimPut_EncBlock3(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucEncBlock3, data, size, kToBig); }
int32_t SimPut_AccessBlock1(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucAccessBlock1, data, size, kTooBig); }
int32_t SimPut_AccessBlock2(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucAccessBlock2, data, size, kTooBig); }
int32_t SimPut_AccessBlock3(const uint8_t* data, int32_t size) { return perlund().putFront(STORE_HERE, pucAccessBlock3, data, size, kTooBig); }

// getFront copies the first size bytes out; a size of 0 reads nothing, and a size out of range is
// refused with the spelling passed here.
int32_t SimGet_ImeiEncBlock1(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucImeiEncBlock1, buffer, size, kToBig); }
int32_t SimGet_ImeiEncBlock2(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucImeiEncBlock2, buffer, size, kToBig); }
int32_t SimGet_EncBlock1(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucEncBlock1, buffer, size, kToBig); }
int32_t SimGet_EncBlock2(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucEncBlock2, buffer, size, kTooBig); }
int32_t SimGet_EncBlock3(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucEncBlock3, buffer, size, kTooBig); }
int32_t SimGet_AccessBlock1(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucAccessBlock1, buffer, size, kTooBig); }
int32_t SimGet_AccessBlock2(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucAccessBlock2, buffer, size, kTooBig); }
int32_t SimGet_AccessBlock3(uint8_t* buffer, int32_t size) { return perlund().getFront(STORE_HERE, pucAccessBlock3, buffer, size, kTooBig); }
// clang-format on

}  // extern "C"
