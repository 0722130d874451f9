#ifndef KESTRUN_TX_POWER_H
#define KESTRUN_TX_POWER_H

/* Kestrun: transmit power calibration. Index ramps and ramp key values in ZINLET, ramp
   bids, ramp conversions, Q73 ramps, TX PWM values and references, precharge data, PA
   compensation, the TX programming word and the service-mode power switch.

   Every function on a link takes the link handle first and returns nonzero for success and
   0 for failure, unless its comment says otherwise. Selectors are checked: a mobile system
   outside 0 to 2, a band outside 0 to 7, a temperature or voltage class outside 0 to 2 or a
   frequency class outside 0 to 4 fails with KESTRUN_ERR_PARAMETER, a null pointer with
   KESTRUN_ERR_NULL_POINTER. A read of a ramp, table or block that was never stored fails
   with KESTRUN_ERR_STORAGE and storage error number 2. Arrays are read and written with
   exactly the sizes given here; a failed call writes nothing into the caller's arrays.
   The formulas of the computations are in phone_sim/README.md. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define KESTRUN_KEY_VALUE_COUNT   174 /* ramp key values of one system or band */
#define KESTRUN_WORD_RAMP_SIZE     32 /* values of a word ramp */
#define KESTRUN_INDEX_BID_SIZE     32 /* entries of an index-ramp bid */
#define KESTRUN_J73_RAMP_SIZE      16 /* values of a J73 up or down ramp */
#define KESTRUN_PRECHARGE_VALUES    9 /* precharge values per mobile system */

/* The precharge block: 19 words in host byte order, 38 bytes. */
typedef struct {
    uint16_t wPrechargeSize;
    uint16_t waGSM[KESTRUN_PRECHARGE_VALUES];
    uint16_t waPCN[KESTRUN_PRECHARGE_VALUES];
} KestrunPrechargeBlock;

/* Index ramps in ZINLET, selected by a mobile system (H73N, F84 models) or a band (B96,
   DR84), a power class (0 to 255), a temperature and a voltage class, for the Sar pair also
   a frequency class. Entries moved: 32, except 64 for the F84, B96Kv and DR84 writers and
   the F84, B96Zv and B96Kv readers. */
STATION_EXPORT int32_t WWriteH73NIndexRampToZinlet(int32_t handle, int32_t eMobileSystem,
                                                   int32_t cPowerClass, int32_t eTemp,
                                                   int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteF84IndexRampToZinlet(int32_t handle, int32_t eMobileSystem,
                                                  int32_t cPowerClass, int32_t eTemp,
                                                  int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteF84GvesIndexRampToZinlet(int32_t handle, int32_t eMobileSystem,
                                                      int32_t cPowerClass, int32_t eTemp,
                                                      int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteB96ZvIndexRampToZinlet(int32_t handle, int32_t eBandInfo,
                                                    int32_t cPowerClass, int32_t eTemp,
                                                    int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteB96DzIndexRampToZinlet(int32_t handle, int32_t eBandInfo,
                                                    int32_t cPowerClass, int32_t eTemp,
                                                    int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteB96KvIndexRampToZinlet(int32_t handle, int32_t eBandInfo,
                                                    int32_t cPowerClass, int32_t eTemp,
                                                    int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteDR84IndexRampToZinlet(int32_t handle, int32_t eBandInfo,
                                                   int32_t cPowerClass, int32_t eTemp,
                                                   int32_t eVolt, const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WWriteB96ZvIndexRampToZinletSar(int32_t handle, int32_t eBandInfo,
                                                       int32_t cPowerClass, int32_t eTemp,
                                                       int32_t eVolt, int32_t eFreq,
                                                       const uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WReadB96ZvIndexRampFromZinletSar(int32_t handle, int32_t eBandInfo,
                                                        int32_t cPowerClass, int32_t eTemp,
                                                        int32_t eVolt, int32_t eFreq,
                                                        uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WReadB96DzIndexRampFromZinlet(int32_t handle, int32_t eBandInfo,
                                                     int32_t cPowerClass, int32_t eTemp,
                                                     int32_t eVolt, uint8_t* pbIndexRamp);
STATION_EXPORT int32_t WReadH73NIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                    int32_t cPowerClass, int32_t eTemp,
                                                    int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadF84IndexRampFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                   int32_t cPowerClass, int32_t eTemp,
                                                   int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadF84GvesIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                       int32_t cPowerClass, int32_t eTemp,
                                                       int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadDR84IndexRampFromZinlet(int32_t handle, int32_t eBandInfo,
                                                    int32_t cPowerClass, int32_t eTemp,
                                                    int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadB96ZvIndexRampFromZinlet(int32_t handle, int32_t eBandInfo,
                                                     int32_t cPowerClass, int32_t eTemp,
                                                     int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadB96KvIndexRampFromZinlet(int32_t handle, int32_t eBandInfo,
                                                     int32_t cPowerClass, int32_t eTemp,
                                                     int32_t eVolt, uint8_t* pbRamp);
STATION_EXPORT int32_t WReadF84GvZvIndexRampFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                       int32_t cPowerClass, int32_t eTemp,
                                                       int32_t eVolt, uint8_t* pbRamp);

/* Ramp key values: KESTRUN_KEY_VALUE_COUNT values of one mobile system (H73N, F84) or
   band (the others). */
STATION_EXPORT int32_t WWriteH73NIndexKeyValuesToZinlet(int32_t handle, int32_t eMobileSystem,
                                                        const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WWriteF84IndexKeyValuesToZinlet(int32_t handle, int32_t eMobileSystem,
                                                       const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WWriteB96KvIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                         const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WWriteDR84IndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                        const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WWriteB96ZvIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                         const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WWriteB96DzIndexKeyValuesToZinlet(int32_t handle, int32_t eBandInfo,
                                                         const uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadH73NIndexKeyValuesFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                         uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadF84IndexKeyValuesFromZinlet(int32_t handle, int32_t eMobileSystem,
                                                        uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadB96KvIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                          uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadDR84IndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                         uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadB96ZvIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                          uint16_t* pwKeyValues);
STATION_EXPORT int32_t WReadB96DzIndexKeyValuesFromZinlet(int32_t handle, int32_t eBandInfo,
                                                          uint16_t* pwKeyValues);

/* Ramp bids to the running phone: a word ramp (KESTRUN_WORD_RAMP_SIZE values) or an
   index-ramp window (KESTRUN_INDEX_BID_SIZE entries). The J73 bid takes up and down ramps of
   KESTRUN_J73_RAMP_SIZE values; a null one leaves the phone's ramp of that side as it was. */
STATION_EXPORT int32_t WSetRampBid(int32_t handle, const uint16_t* pwRamp);
STATION_EXPORT int32_t WSetH73NIndexRampBid(int32_t handle, const uint8_t* pbRamp);
STATION_EXPORT int32_t WSetF84IndexRampBid(int32_t handle, const uint8_t* pbRamp);
STATION_EXPORT int32_t WSetB96IndexRampBid(int32_t handle, const uint8_t* pbRamp);
STATION_EXPORT int32_t WSetJ73RampBid(int32_t handle, int32_t eRampType, uint8_t prechargeSize,
                                      uint8_t shapeSize, uint16_t prechargeValue,
                                      const uint16_t* upRamp, const uint16_t* downRamp);

/* Ramp conversions on the station, without a link: word ramps of KESTRUN_WORD_RAMP_SIZE
   values. A top value of 0 fails and writes nothing. */
STATION_EXPORT int32_t WCalculateNormalizedRamp(uint16_t wTopValue, const uint16_t* pwBlockRamp,
                                                uint16_t* pwRamp);
STATION_EXPORT int32_t WCalculateBlockRamp(uint16_t wTopValue, const uint16_t* pwRamp,
                                           uint16_t* pwBlockRamp);

/* Q73 ramps. The two GSM/PCN reads work on the station, without a link. */
STATION_EXPORT int32_t WSetQ73GSMRamp(int32_t handle, uint8_t powerclass, int32_t temp_class,
                                      int32_t eVolt, uint16_t topvalue);
STATION_EXPORT int32_t WSetQ73PCNRamp(int32_t handle, uint8_t powerclass, int32_t temp_class,
                                      int32_t eVolt, uint16_t topvalue);
STATION_EXPORT int32_t WSetKeyValueRamp(int32_t handle, uint16_t wKeyValue);
STATION_EXPORT int32_t WWriteQ73RampToZinlet(int32_t handle, int32_t eMobileSystem,
                                             uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                             uint16_t wTopValue);
STATION_EXPORT int32_t WReadQ73RampFromZinlet(int32_t handle, int32_t eMobileSystem,
                                              uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                              uint16_t* pwTopValue, uint16_t* pwRamp);
STATION_EXPORT int32_t WReadQ73GSMRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                       int32_t eVolt, uint16_t* pwRamp);
STATION_EXPORT int32_t WReadQ73PCNRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                       int32_t eVolt, uint16_t* pwRamp);

/* TX PWM values of the running phone and in ZINLET, their references, the DR84 precharge
   ramp values and the TX PWM constants. */
STATION_EXPORT int32_t WSetTXPWM(int32_t handle, uint8_t bPercent);
STATION_EXPORT int32_t WSetDR84PreChargeRampValue(int32_t handle, uint8_t bPercent);
STATION_EXPORT int32_t WWriteTXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue,
                                           uint8_t bPCNPWMValue);
STATION_EXPORT int32_t WWriteF84TXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue,
                                              uint8_t bPCNPWMValue);
STATION_EXPORT int32_t WWriteB96TXPWMToZinlet(int32_t handle, uint8_t bGSMPWMValue,
                                              uint8_t bPCNPWMValue, uint8_t bPCSPWMValue);
STATION_EXPORT int32_t WReadTXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue,
                                            uint8_t* pbPCNPWMValue);
STATION_EXPORT int32_t WReadF84TXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue,
                                               uint8_t* pbPCNPWMValue);
STATION_EXPORT int32_t WReadB96TXPWMFromZinlet(int32_t handle, uint8_t* pbGSMPWMValue,
                                               uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue);
STATION_EXPORT int32_t WReadDR84PreChargeRampValue(int32_t handle, uint8_t* pbGSMPWMValue,
                                                   uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue);
STATION_EXPORT int32_t WWriteF84TXPWMRefsToZinlet(int32_t handle, uint16_t RefTemp,
                                                  uint16_t RefVolt);
STATION_EXPORT int32_t WWriteB96TXPWMRefsToZinlet(int32_t handle, uint16_t RefTemp,
                                                  uint16_t RefVolt);
STATION_EXPORT int32_t WReadF84TXPWMRefsFromZinlet(int32_t handle, uint16_t* pRefTemp,
                                                   uint16_t* pRefVolt);
STATION_EXPORT int32_t WReadB96TXPWMRefsFromZinlet(int32_t handle, uint16_t* pRefTemp,
                                                   uint16_t* pRefVolt);
STATION_EXPORT int32_t WWriteF84GvestraTXPWMConstToZinlet(int32_t handle, uint8_t bPaType);
STATION_EXPORT int32_t WWriteT75TXPWMConstToZinlet(int32_t handle, uint8_t bLoType);
/* Writes the F84 TX PWM block when the phone's condition holds. Returns a code: the
   phone's answer (1 written, 2 condition not met; see phone_sim/README.md), or 0 when the
   phone cannot be reached. */
STATION_EXPORT int32_t WWriteF84TXPWMBlockV2Cond(int32_t handle);

/* Precharge block, J73 correction, PA compensation, TX programming word, power switch. */
STATION_EXPORT int32_t WWritePrechargeBlockToZinlet(int32_t handle,
                                                    const KestrunPrechargeBlock* pPrechargeBlock);
STATION_EXPORT int32_t WReadPrechargeBlockFromZinlet(int32_t handle,
                                                     KestrunPrechargeBlock* pPrechargeBlock);
STATION_EXPORT int32_t WCorrectJ73PrechargeBlock(int32_t handle);
STATION_EXPORT int32_t WSetPaComp(int32_t handle, int32_t eState);
STATION_EXPORT int32_t WSetTxProgrammingWord(int32_t handle, uint16_t wTxProg);
STATION_EXPORT int32_t WPowerSwitch(int32_t handle, int32_t eservModeStates, int32_t eState);

STATION_EXTERN_C_END

#endif
