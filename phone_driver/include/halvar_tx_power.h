#ifndef HALVAR_TX_POWER_H
#define HALVAR_TX_POWER_H

/* Halvar: transmit power calibration. Index ramps and ramp key values in ZINLET, ramp bids
   and ramp conversions, Q73 ramps, TX PWM values and references, precharge ramp values, the
   precharge block, PA compensation, the TX programming word and the service-mode power
   switch.

   Each operation forwards to the Kestrun function of its name without the prefix _Mob_ and
   returns 0, MOB_ERR_LIBRARY (link closed, a false answer, or a broken precondition, which
   is refused before the session is looked up and traces nothing), or the session lookup's
   status. Enumeration values are passed as int32_t and never range-checked here. Arrays and
   records are the caller's, with the room that each comment gives; no entry beyond it is
   read or written. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

#define MOB_KEY_VALUE_COUNT   174 /* ramp key values of one system or band */
#define MOB_WORD_RAMP_SIZE     32 /* values of a word ramp */
#define MOB_INDEX_BID_SIZE     32 /* entries of an index-ramp bid */
#define MOB_J73_RAMP_SIZE      16 /* values of a J73 up or down ramp */
#define MOB_PRECHARGE_VALUES    9 /* precharge values per mobile system */

/* The precharge block, exchanged whole with the outside driver: 19 words in host byte order,
   38 bytes. Word 3 * v + t of each array holds voltage class v (t_eVolt) and temperature
   class t (eTemp). */
typedef struct PrechargeBlock {
    uint16_t wPrechargeSize; /* number of precharge steps */
    uint16_t waGSM[MOB_PRECHARGE_VALUES];
    uint16_t waPCN[MOB_PRECHARGE_VALUES];
} PrechargeBlock;

/* Index ramps in ZINLET: an index ramp of the model, selected by a mobile system
   (EMobileSystem: H73N, F84 models) or a band (BandInfo: B96, DR84), the power class, eTemp
   and t_eVolt, for the Sar pair also t_eFreq. Preconditions: session not 0 and the ramp not
   null (the B96Dz reader: a null ramp is answered MOB_ERR_LIBRARY after its call line).
   Writers read and readers fill the entries given below, which the caller's ramp holds. */
/*
 *   pbIndexRamp: in, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteH73NIndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                        uint8_t cPowerClass, int32_t eTemp,
                                                        int32_t eVolt, const uint8_t* pbIndexRamp,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteF84IndexRampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                       uint8_t cPowerClass, int32_t eTemp,
                                                       int32_t eVolt, const uint8_t* pbIndexRamp,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteF84GvesIndexRampToZinlet(int32_t instrSession,
                                                           int32_t eMobileSystem,
                                                           uint8_t cPowerClass, int32_t eTemp,
                                                           int32_t eVolt,
                                                           const uint8_t* pbIndexRamp,
                                                           const char* pszCallerFile,
                                                           int32_t iCallerLine);
/* The B96Zv ramp has 64 entries; Kestrun may read the first 32 or all 64, and the level-3
   dump shows the first 32.
 *   pbIndexRamp: in, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB96ZvIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                         uint8_t cPowerClass, int32_t eTemp,
                                                         int32_t eVolt, const uint8_t* pbIndexRamp,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB96DzIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                         uint8_t cPowerClass, int32_t eTemp,
                                                         int32_t eVolt, const uint8_t* pbIndexRamp,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB96KvIndexRampToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                         uint8_t cPowerClass, int32_t eTemp,
                                                         int32_t eVolt, const uint8_t* pbIndexRamp,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteDR84IndexRampToZinlet(int32_t instrSession, int32_t eBandInfo,
                                                        uint8_t cPowerClass, int32_t eTemp,
                                                        int32_t eVolt, const uint8_t* pbIndexRamp,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/*
 *   pbIndexRamp: in, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WWriteB96ZvIndexRampToZinletSar(int32_t instrSession, int32_t eBandInfo,
                                                            uint8_t cPowerClass, int32_t eTemp,
                                                            int32_t eVolt, int32_t eFreq,
                                                            const uint8_t* pbIndexRamp,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);
/*
 *   pbIndexRamp: out, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WReadB96ZvIndexRampFromZinletSar(int32_t instrSession,
                                                             int32_t eBandInfo, uint8_t cPowerClass,
                                                             int32_t eTemp, int32_t eVolt,
                                                             int32_t eFreq, uint8_t* pbIndexRamp,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);
/*
 *   pbIndexRamp: out, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WReadB96DzIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          uint8_t cPowerClass, int32_t eTemp,
                                                          int32_t eVolt, uint8_t* pbIndexRamp,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
/*
 *   pbRamp: out, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WReadH73NIndexRampFromZinlet(int32_t instrSession,
                                                         int32_t eMobileSystem, uint8_t cPowerClass,
                                                         int32_t eTemp, int32_t eVolt,
                                                         uint8_t* pbRamp, const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WReadF84IndexRampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                        uint8_t cPowerClass, int32_t eTemp,
                                                        int32_t eVolt, uint8_t* pbRamp,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/*
 *   pbRamp: out, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WReadF84GvesIndexRampFromZinlet(int32_t instrSession,
                                                            int32_t eMobileSystem,
                                                            uint8_t cPowerClass, int32_t eTemp,
                                                            int32_t eVolt, uint8_t* pbRamp,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);
/* The DR84 ramp has 64 entries; Kestrun may fill the first 32 or all 64, and the level-3
   dump shows the first 32.
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WReadDR84IndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                         uint8_t cPowerClass, int32_t eTemp,
                                                         int32_t eVolt, uint8_t* pbRamp,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WReadB96ZvIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          uint8_t cPowerClass, int32_t eTemp,
                                                          int32_t eVolt, uint8_t* pbRamp,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
/*
 *   pbRamp: out, room 64 bytes
 */
STATION_EXPORT int32_t _Mob_WReadB96KvIndexRampFromZinlet(int32_t instrSession, int32_t eBandInfo,
                                                          uint8_t cPowerClass, int32_t eTemp,
                                                          int32_t eVolt, uint8_t* pbRamp,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
/*
 *   pbRamp: out, room 32 bytes
 */
STATION_EXPORT int32_t _Mob_WReadF84GvZvIndexRampFromZinlet(int32_t instrSession,
                                                            int32_t eMobileSystem,
                                                            uint8_t cPowerClass, int32_t eTemp,
                                                            int32_t eVolt, uint8_t* pbRamp,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);

/* Ramp key values in ZINLET: MOB_KEY_VALUE_COUNT values of one mobile system (H73N, F84) or
   band (B96Kv, DR84, B96Zv, B96Dz), moved whole. Preconditions: session not 0, pwKeyValues
   not null. A reader whose outside call answers false returns MOB_ERR_KEY_VALUES; a closed
   link still gives MOB_ERR_LIBRARY. */
/* Writers.
 *   pwKeyValues: in, room MOB_KEY_VALUE_COUNT values
 */
STATION_EXPORT int32_t _Mob_WWriteH73NIndexKeyValuesToZinlet(int32_t instrSession,
                                                             int32_t eMobileSystem,
                                                             const uint16_t* pwKeyValues,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteF84IndexKeyValuesToZinlet(int32_t instrSession,
                                                            int32_t eMobileSystem,
                                                            const uint16_t* pwKeyValues,
                                                            const char* pszCallerFile,
                                                            int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96KvIndexKeyValuesToZinlet(int32_t instrSession,
                                                              int32_t eBandInfo,
                                                              const uint16_t* pwKeyValues,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteDR84IndexKeyValuesToZinlet(int32_t instrSession,
                                                             int32_t eBandInfo,
                                                             const uint16_t* pwKeyValues,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96ZvIndexKeyValuesToZinlet(int32_t instrSession,
                                                              int32_t eBandInfo,
                                                              const uint16_t* pwKeyValues,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96DzIndexKeyValuesToZinlet(int32_t instrSession,
                                                              int32_t eBandInfo,
                                                              const uint16_t* pwKeyValues,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);
/* Readers.
 *   pwKeyValues: out, room MOB_KEY_VALUE_COUNT values
 */
STATION_EXPORT int32_t _Mob_WReadH73NIndexKeyValuesFromZinlet(int32_t instrSession,
                                                              int32_t eMobileSystem,
                                                              uint16_t* pwKeyValues,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84IndexKeyValuesFromZinlet(int32_t instrSession,
                                                             int32_t eMobileSystem,
                                                             uint16_t* pwKeyValues,
                                                             const char* pszCallerFile,
                                                             int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96KvIndexKeyValuesFromZinlet(int32_t instrSession,
                                                               int32_t eBandInfo,
                                                               uint16_t* pwKeyValues,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadDR84IndexKeyValuesFromZinlet(int32_t instrSession,
                                                              int32_t eBandInfo,
                                                              uint16_t* pwKeyValues,
                                                              const char* pszCallerFile,
                                                              int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96ZvIndexKeyValuesFromZinlet(int32_t instrSession,
                                                               int32_t eBandInfo,
                                                               uint16_t* pwKeyValues,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96DzIndexKeyValuesFromZinlet(int32_t instrSession,
                                                               int32_t eBandInfo,
                                                               uint16_t* pwKeyValues,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);

/* Ramp bids to the running phone. Preconditions: session not 0, the ramp not null.
 *   pwRamp: in, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_WSetRampBid(int32_t instrSession, const uint16_t* pwRamp,
                                        const char* pszCallerFile, int32_t iCallerLine);
/* A window of MOB_INDEX_BID_SIZE index-ramp entries of the model.
 *   pbRamp: in, room MOB_INDEX_BID_SIZE bytes
 */
STATION_EXPORT int32_t _Mob_WSetH73NIndexRampBid(int32_t instrSession, const uint8_t* pbRamp,
                                                 const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetF84IndexRampBid(int32_t instrSession, const uint8_t* pbRamp,
                                                const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetB96IndexRampBid(int32_t instrSession, const uint8_t* pbRamp,
                                                const char* pszCallerFile, int32_t iCallerLine);
/* The J73 ramp: eRampType (eRampType), precharge size, shape size, precharge value and the
   up and down ramps. Precondition: session not 0. A null ramp is passed on to the outside
   driver, which keeps that side of the phone's ramp as it was.
 *   upRamp, downRamp: in, room MOB_J73_RAMP_SIZE values, may be null
 */
STATION_EXPORT int32_t _Mob_WSetJ73RampBid(int32_t instrSession, int32_t eRampType,
                                           uint8_t prechargeSize, uint8_t shapeSize,
                                           uint16_t prechargeValue, const uint16_t* upRamp,
                                           const uint16_t* downRamp, const char* pszCallerFile,
                                           int32_t iCallerLine);
/* Ramp conversions on the station, without a session: a block ramp to a ramp normalised to
   wTopValue and back. They return 0 whatever the outside driver answers (the output then
   holds what it left there), or MOB_ERR_LIBRARY untraced for a null ramp.
 *   pwBlockRamp: in, room MOB_WORD_RAMP_SIZE values
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_WCalculateNormalizedRamp(uint16_t wTopValue,
                                                     const uint16_t* pwBlockRamp, uint16_t* pwRamp,
                                                     const char* pszCallerFile,
                                                     int32_t iCallerLine);
/*
 *   pwRamp: in, room MOB_WORD_RAMP_SIZE values
 *   pwBlockRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_WCalculateBlockRamp(uint16_t wTopValue, const uint16_t* pwRamp,
                                                uint16_t* pwBlockRamp, const char* pszCallerFile,
                                                int32_t iCallerLine);

/* Q73 ramps, described by a top value, the power class, eTemp and t_eVolt. Precondition of
   the session operations: session not 0. */
STATION_EXPORT int32_t _Mob_WSetQ73GSMRamp(int32_t instrSession, uint8_t powerclass,
                                           int32_t temp_class, int32_t eVolt, uint16_t topvalue,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetQ73PCNRamp(int32_t instrSession, uint8_t powerclass,
                                           int32_t temp_class, int32_t eVolt, uint16_t topvalue,
                                           const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetKeyValueRamp(int32_t instrSession, uint16_t wKeyValue,
                                             const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteQ73RampToZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                  uint8_t cPowerClass, int32_t eTemp, int32_t eVolt,
                                                  uint16_t wTopValue, const char* pszCallerFile,
                                                  int32_t iCallerLine);
/* Reads the ramp's top value and its MOB_WORD_RAMP_SIZE values. Precondition: pwRamp not
   null; a null pwTopValue is answered MOB_ERR_LIBRARY after the call line.
 *   pwTopValue: out, room 1 values
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_WReadQ73RampFromZinlet(int32_t instrSession, int32_t eMobileSystem,
                                                   uint8_t cPowerClass, int32_t eTemp,
                                                   int32_t eVolt, uint16_t* pwTopValue,
                                                   uint16_t* pwRamp, const char* pszCallerFile,
                                                   int32_t iCallerLine);
/* The GSM or PCN ramp computed on the station, without a session. Precondition: pwRamp not
   null.
 *   pwRamp: out, room MOB_WORD_RAMP_SIZE values
 */
STATION_EXPORT int32_t _Mob_WReadQ73GSMRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                            int32_t eVolt, uint16_t* pwRamp,
                                            const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadQ73PCNRamp(uint16_t wTopValue, uint8_t cPowerClass, int32_t eTemp,
                                            int32_t eVolt, uint16_t* pwRamp,
                                            const char* pszCallerFile, int32_t iCallerLine);

/* TX PWM values, their references and the DR84 precharge ramp values; all values unsigned.
   Precondition: session not 0. A read whose output pointer is null is answered
   MOB_ERR_LIBRARY after its call line, without an outside call. */
STATION_EXPORT int32_t _Mob_WSetTXPWM(int32_t instrSession, uint8_t bPercent,
                                      const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetDR84PreChargeRampValue(int32_t instrSession, uint8_t bPercent,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteTXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                uint8_t bPCNPWMValue, const char* pszCallerFile,
                                                int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteF84TXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                   uint8_t bPCNPWMValue, const char* pszCallerFile,
                                                   int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96TXPWMToZinlet(int32_t instrSession, uint8_t bGSMPWMValue,
                                                   uint8_t bPCNPWMValue, uint8_t bPCSPWMValue,
                                                   const char* pszCallerFile, int32_t iCallerLine);
/*
 *   pbGSMPWMValue, pbPCNPWMValue: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_WReadTXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                 uint8_t* pbPCNPWMValue, const char* pszCallerFile,
                                                 int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadF84TXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                    uint8_t* pbPCNPWMValue,
                                                    const char* pszCallerFile, int32_t iCallerLine);
/*
 *   pbGSMPWMValue, pbPCNPWMValue, bPCSPWMValue: out, room 1 bytes
 */
STATION_EXPORT int32_t _Mob_WReadB96TXPWMFromZinlet(int32_t instrSession, uint8_t* pbGSMPWMValue,
                                                    uint8_t* pbPCNPWMValue, uint8_t* bPCSPWMValue,
                                                    const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadDR84PreChargeRampValue(int32_t instrSession,
                                                        uint8_t* pbGSMPWMValue,
                                                        uint8_t* pbPCNPWMValue,
                                                        uint8_t* bPCSPWMValue,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/* Reference temperature and voltage of the TX PWM values. */
STATION_EXPORT int32_t _Mob_WWriteF84TXPWMRefsToZinlet(int32_t instrSession, uint16_t RefTemp,
                                                       uint16_t RefVolt, const char* pszCallerFile,
                                                       int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteB96TXPWMRefsToZinlet(int32_t instrSession, uint16_t RefTemp,
                                                       uint16_t RefVolt, const char* pszCallerFile,
                                                       int32_t iCallerLine);
/*
 *   pRefTemp, pRefVolt: out, room 1 values
 */
STATION_EXPORT int32_t _Mob_WReadF84TXPWMRefsFromZinlet(int32_t instrSession, uint16_t* pRefTemp,
                                                        uint16_t* pRefVolt,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WReadB96TXPWMRefsFromZinlet(int32_t instrSession, uint16_t* pRefTemp,
                                                        uint16_t* pRefVolt,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/* TX PWM constants: the F84Gvestra's PA type, the T75's LO type. */
STATION_EXPORT int32_t _Mob_WWriteF84GvestraTXPWMConstToZinlet(int32_t instrSession,
                                                               uint8_t bPaType,
                                                               const char* pszCallerFile,
                                                               int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WWriteT75TXPWMConstToZinlet(int32_t instrSession, uint8_t bLoType,
                                                        const char* pszCallerFile,
                                                        int32_t iCallerLine);
/* The F84's conditional TX PWM block write. Returns a code rather than a status: 998 when
   the session is refused (0, or not found), 999 when the link is closed, else the low 16
   bits of the outside driver's answer (which could itself be 998 or 999). */
STATION_EXPORT uint16_t _Mob_WWriteF84TXPWMBlockV2Cond(int32_t instrSession,
                                                       const char* pszCallerFile,
                                                       int32_t iCallerLine);

/* Precharge block in ZINLET. Precondition: pPrechargeBlock not null (session 0 is left to
   the lookup).
 *   pPrechargeBlock: in, room sizeof(PrechargeBlock) bytes
 */
STATION_EXPORT int32_t _Mob_WWritePrechargeBlockToZinlet(int32_t instrSession,
                                                         const PrechargeBlock* pPrechargeBlock,
                                                         const char* pszCallerFile,
                                                         int32_t iCallerLine);
/*
 *   pPrechargeBlock: out, room sizeof(PrechargeBlock) bytes
 */
STATION_EXPORT int32_t _Mob_WReadPrechargeBlockFromZinlet(int32_t instrSession,
                                                          PrechargeBlock* pPrechargeBlock,
                                                          const char* pszCallerFile,
                                                          int32_t iCallerLine);
/* J73 correction of the stored precharge block; no precondition. */
STATION_EXPORT int32_t _Mob_WCorrectJ73PrechargeBlock(int32_t instrSession,
                                                      const char* pszCallerFile,
                                                      int32_t iCallerLine);
/* PA compensation (EPaComp), TX programming word, and the power switch (EPower) of a
   service-mode state (tservModeStates). Precondition: session not 0. */
STATION_EXPORT int32_t _Mob_WSetPaComp(int32_t instrSession, int32_t eState,
                                       const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WSetTxProgrammingWord(int32_t instrSession, uint16_t wTxProg,
                                                  const char* pszCallerFile, int32_t iCallerLine);
STATION_EXPORT int32_t _Mob_WPowerSwitch(int32_t instrSession, int32_t eservModeStates,
                                         int32_t eState, const char* pszCallerFile,
                                         int32_t iCallerLine);

STATION_EXTERN_C_END

#endif
