// The SIM-lock table: 25 entries of 14 values, each value with its flag.

#include "perlund.h"
#include "perlund_frame.hpp"

using namespace station::store;

namespace {

using Entries = Table<int32_t, SIM_LOCK_MAX_ENTRY>;

// Each Entries table holds one of the fourteen values for every entry, and its name string is what
// the message boxes print before the index, as in "iMcc[24] is defined !!"; one entry is the set
// of values that share an index across all fourteen tables.
Entries iMcc{"iMcc"};
Entries iMnc{"iMnc"};
Entries iServProv{"iServProv"};
Entries iServProv2{"iServProv2"};
Entries iCorporate{"iCorporate"};
Entries iCorporate2{"iCorporate2"};
Entries iNwSubset{"iNwSubset"};
Entries iNwSubset2{"iNwSubset2"};
Entries iRangeStart{"iRangeStart"};
Entries iRangeEnd{"iRangeEnd"};
Entries iFirstDigit{"iFirstDigit"};
Entries iSecondDigit{"iSecondDigit"};
Entries iThirdDigit{"iThirdDigit"};
Entries iFourthDigit{"iFourthDigit"};

}  // namespace

extern "C" {

// clang-format off
int32_t SimPut_Mcc(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iMcc, index, value); }
// Each Put hands its own table to putElement, so it changes one value at one index only; the tests
// expect an index of 25 or more to be refused with "Index too large" and a negative one with
// "Index < zero", with the accessor's name in the refusal text.
int32_t SimPut_Mnc(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iMnc, index, value); }
int32_t SimPut_ServProv(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iServProv, index, value); }
int32_t SimPut_Corporate(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iCorporate, index, value); }
int32_t SimPut_NwSubset(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iNwSubset, index, value); }
int32_t SimPut_ServProv2(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iServProv2, index, value); }
int32_t SimPut_Corporate2(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iCorporate2, index, value); }
int32_t SimPut_NwSubset2(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iNwSubset2, index, value); }
int32_t SimPut_RangeStart(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iRangeStart, index, value); }
int32_t SimPut_RangeEnd(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iRangeEnd, index, value); }
int32_t SimPut_FirstDigit(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iFirstDigit, index, value); }
int32_t SimPut_SecondDigit(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iSecondDigit, index, value); }
int32_t SimPut_ThirdDigit(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iThirdDigit, index, value); }
int32_t SimPut_FourthDigit(int32_t index, int32_t value) { return perlund().putElement(STORE_HERE, iFourthDigit, index, value); }

// getElements takes one into pair per receiver in argument order, and that order is also the order
// of the not-valid boxes; the tests expect a refused index to write no receiver, and an unset
// value to show its box and then receive 0, one value after the other.
int32_t SimGet_Field(int32_t index, int32_t* mcc, int32_t* mnc, int32_t* servProv, int32_t* corporate, int32_t* nwSubset) {
    return perlund().getElements(STORE_HERE, index, into(iMcc, mcc), into(iMnc, mnc), into(iServProv, servProv), into(iCorporate, corporate), into(iNwSubset, nwSubset));
}

// The second service provider, corporate and subset values live in tables of their own, apart from
// those of SimGet_Field, so a Put of ServProv2 never shows up there.
int32_t SimGet_Field2(int32_t index, int32_t* servProv2, int32_t* corporate2, int32_t* nwSubset2) {
    return perlund().getElements(STORE_HERE, index, into(iServProv2, servProv2), into(iCorporate2, corporate2), into(iNwSubset2, nwSubset2));
}

// Range and digit values of one entry, each from its own table; a Put of RangeEnd at an index
// changes only this Get's second receiver at that index.
int32_t SimGet_Field3(int32_t index, int32_t* rangeStart, int32_t* rangeEnd, int32_t* firstDigit, int32_t* secondDigit, int32_t* thirdDigit, int32_t* fourthDigit) {
    return perlund().getElements(STORE_HERE, index, into(iRangeStart, rangeStart), into(iRangeEnd, rangeEnd), into(iFirstDigit, firstDigit), into(iSecondDigit, secondDigit), into(iThirdDigit, thirdDigit), into(iFourthDigit, fourthDigit));
}
// clang-format on

}  // extern "C"
