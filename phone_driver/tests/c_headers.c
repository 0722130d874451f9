/* Every public header of the phone driver, compiled as C. */
#include "halvar.h"
#include "halvar_devices.h"
#include "halvar_frame.h"
#include "halvar_link.h"
#include "halvar_storage.h"
#include "halvar_link_setup.h"
#include "halvar_modes.h"
#include "halvar_identity.h"
#include "halvar_mobile_type.h"
#include "halvar_tx_power.h"
#include "mob_enum.h"

int halvar_c_headers_compile(void) {
    MobSessionRecord record = {1, 1, 0, -1, 0, -1};
    return record.sessionNo + (int)sizeof(int32_t);
}

_Static_assert(sizeof(PrechargeBlock) == 38, "the precharge block is 38 bytes");

/* The transmit power operations, each taken by its address from C. */
typedef void (*AnyOperation)(void);
const AnyOperation halvar_tx_power_operations[] = {
    (AnyOperation)&_Mob_WWriteH73NIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteF84IndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteF84GvesIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96DzIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96KvIndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteDR84IndexRampToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexRampToZinletSar,
    (AnyOperation)&_Mob_WReadB96ZvIndexRampFromZinletSar,
    (AnyOperation)&_Mob_WReadB96DzIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadH73NIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84IndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84GvesIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadDR84IndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadB96ZvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadB96KvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WReadF84GvZvIndexRampFromZinlet,
    (AnyOperation)&_Mob_WWriteH73NIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteF84IndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96KvIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteDR84IndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96ZvIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WWriteB96DzIndexKeyValuesToZinlet,
    (AnyOperation)&_Mob_WReadH73NIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadF84IndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96KvIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadDR84IndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96ZvIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WReadB96DzIndexKeyValuesFromZinlet,
    (AnyOperation)&_Mob_WSetRampBid,
    (AnyOperation)&_Mob_WSetH73NIndexRampBid,
    (AnyOperation)&_Mob_WSetF84IndexRampBid,
    (AnyOperation)&_Mob_WSetB96IndexRampBid,
    (AnyOperation)&_Mob_WSetJ73RampBid,
    (AnyOperation)&_Mob_WCalculateNormalizedRamp,
    (AnyOperation)&_Mob_WCalculateBlockRamp,
    (AnyOperation)&_Mob_WSetQ73GSMRamp,
    (AnyOperation)&_Mob_WSetQ73PCNRamp,
    (AnyOperation)&_Mob_WSetKeyValueRamp,
    (AnyOperation)&_Mob_WWriteQ73RampToZinlet,
    (AnyOperation)&_Mob_WReadQ73RampFromZinlet,
    (AnyOperation)&_Mob_WReadQ73GSMRamp,
    (AnyOperation)&_Mob_WReadQ73PCNRamp,
    (AnyOperation)&_Mob_WSetTXPWM,
    (AnyOperation)&_Mob_WSetDR84PreChargeRampValue,
    (AnyOperation)&_Mob_WWriteTXPWMToZinlet,
    (AnyOperation)&_Mob_WWriteF84TXPWMToZinlet,
    (AnyOperation)&_Mob_WWriteB96TXPWMToZinlet,
    (AnyOperation)&_Mob_WReadTXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadF84TXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadB96TXPWMFromZinlet,
    (AnyOperation)&_Mob_WReadDR84PreChargeRampValue,
    (AnyOperation)&_Mob_WWriteF84TXPWMRefsToZinlet,
    (AnyOperation)&_Mob_WWriteB96TXPWMRefsToZinlet,
    (AnyOperation)&_Mob_WReadF84TXPWMRefsFromZinlet,
    (AnyOperation)&_Mob_WReadB96TXPWMRefsFromZinlet,
    (AnyOperation)&_Mob_WWriteF84GvestraTXPWMConstToZinlet,
    (AnyOperation)&_Mob_WWriteT75TXPWMConstToZinlet,
    (AnyOperation)&_Mob_WWriteF84TXPWMBlockV2Cond,
    (AnyOperation)&_Mob_WWritePrechargeBlockToZinlet,
    (AnyOperation)&_Mob_WReadPrechargeBlockFromZinlet,
    (AnyOperation)&_Mob_WCorrectJ73PrechargeBlock,
    (AnyOperation)&_Mob_WSetPaComp,
    (AnyOperation)&_Mob_WSetTxProgrammingWord,
    (AnyOperation)&_Mob_WPowerSwitch,
};
