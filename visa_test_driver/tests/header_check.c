/* The driver's header, compiled as C: every function is named once. */
#include "q73.h"

#include <stddef.h>

/* A single function pointer type lets functions of different signatures share one array; the
   pointers are only counted, never called through it. */
typedef void (*AnyFunction)(void);
/* Declared before its definition so the external function has a prototype. */
size_t q73_header_check(void);

/* Each entry compiles only if q73.h declares that name in a form valid as C. */
static const AnyFunction functions[] = {
    (AnyFunction)Q73_init, (AnyFunction)Q73_reconfigInterface, (AnyFunction)Q73_close,
    (AnyFunction)Q73_reset, (AnyFunction)Q73_selfTest, (AnyFunction)Q73_errorQuery,
    (AnyFunction)Q73_errorMessage, (AnyFunction)Q73_revisionQuery, (AnyFunction)Q73_LibraryVersion,
    (AnyFunction)Q73_SendCommand, (AnyFunction)Q73_SendData, (AnyFunction)Q73_ReadCommand,
    (AnyFunction)Q73_SetARFCN, (AnyFunction)Q73_SetAFC, (AnyFunction)Q73_SetLo2Switch,
    (AnyFunction)Q73_SetGPIO, (AnyFunction)Q73_SetLna, (AnyFunction)Q73_SetLnaLow,
    (AnyFunction)Q73_SetLnaHigh, (AnyFunction)Q73_SetIfPGCGain, (AnyFunction)Q73_SetBBPGCGain,
    (AnyFunction)Q73_SetModeSelection, (AnyFunction)Q73_SetPAComp, (AnyFunction)Q73_TEVKARTestReg,
    (AnyFunction)Q73_TxModulationLoop, (AnyFunction)Q73_RfChargePump, (AnyFunction)Q73_ZELMEX_IOffset,
    (AnyFunction)Q73_ZELMEX_QOffset, (AnyFunction)Q73_ZELMEX_IAmplitude, (AnyFunction)Q73_ZELMEX_QAmplitude,
    (AnyFunction)Q73_ZELMEX_Freq_precorrection, (AnyFunction)Q73_SetTxContents,
    (AnyFunction)Q73_SetNormalBurst, (AnyFunction)Q73_SetVoiceBand, (AnyFunction)Q73_UserFunction1,
    (AnyFunction)Q73_UserFunction2, (AnyFunction)Q73_UserFunction3, (AnyFunction)Q73_UserFunction4,
    (AnyFunction)Q73_UserFunction5, (AnyFunction)Q73_UserFunction6, (AnyFunction)Q73_UserFunction7,
    (AnyFunction)Q73_UserFunction8, (AnyFunction)Q73_UserFunction9, (AnyFunction)Q73_UserFunction10,
    (AnyFunction)Q73_PGC_Bright, (AnyFunction)Q73_Mixer1_Bright, (AnyFunction)Q73_Mixer2_Bright,
    (AnyFunction)Q73_SetTxPWM, (AnyFunction)Q73_BatteryMeasurement, (AnyFunction)Q73_SetPowerRampLevel,
    (AnyFunction)Q73_EditPowerRamp, (AnyFunction)Q73_SetPowerRamp, (AnyFunction)Q73_VoiceGain,
    (AnyFunction)Q73_FilterParameter, (AnyFunction)Q73_ToneChange, (AnyFunction)Q73_GetRMSValue,
    (AnyFunction)Q73_GetBatteryValue, (AnyFunction)Q73_PingMobile, (AnyFunction)Q73_MobileOn,
};

/* The table as it stands has 59 entries, so this returns 59. */
size_t q73_header_check(void) { return sizeof functions / sizeof functions[0]; }
