#ifndef Q73_H
#define Q73_H

/* Q73: the serial test interface of the Q73 phone, reached through VISA.

   The library loads the VISA library at its first VISA call: the one that the environment
   variable STATION_VISA_LIBRARY names (a path or a library name), else libvisa.so.1 from the
   folder that holds this library. When it cannot be loaded, or lacks a function, Q73_init
   returns Q73_VISA_SYSTEM_ERROR and opens nothing.

   Every function returns a status: 0 for success, a positive warning, or an error:
   - a VISA status, passed through unchanged;
   - Q73_ERROR_PARAMETER1 + (n - 1) for a bad argument n, the session (or the resource name
     of Q73_init) being argument 1; nothing has then reached the port;
   - from the exchanges with the phone: -1 when the phone answered with another byte than ACK,
     when a reply frame came short or failed its check five times, or when an acknowledge could
     not be written in full; 1 when a read failed (the phone stayed silent within the session's
     time-out).
   A session is used from one thread at a time; different sessions share nothing.

   Every argument after the session of the command functions is a 32-bit value of which the
   low 8 bits (one byte) or low 16 bits (two bytes, low byte first) travel, unless a range is
   given. The parameter lines follow hostile_sweep/HEADER_COMMENTS.md. */

#include <stdint.h>

#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Status codes of the library. */
#define Q73_WARN_NSUP_ID_QUERY ((int32_t)0x3FFC0101)
#define Q73_WARN_NSUP_RESET ((int32_t)0x3FFC0102)
#define Q73_WARN_NSUP_SELF_TEST ((int32_t)0x3FFC0103)
#define Q73_WARN_NSUP_ERROR_QUERY ((int32_t)0x3FFC0104)
#define Q73_WARN_NSUP_REV_QUERY ((int32_t)0x3FFC0105)
#define Q73_ERROR_CODE(low) ((int32_t)((-2147483647 - 1) + (low)))
#define Q73_ERROR_PARAMETER1 Q73_ERROR_CODE(0x3FFC0001) /* 0xBFFC0001, ...: argument n */
#define Q73_ERROR_PARAMETER2 Q73_ERROR_CODE(0x3FFC0002)
#define Q73_ERROR_PARAMETER3 Q73_ERROR_CODE(0x3FFC0003)
#define Q73_ERROR_PARAMETER4 Q73_ERROR_CODE(0x3FFC0004)
#define Q73_ERROR_PARAMETER5 Q73_ERROR_CODE(0x3FFC0005)
#define Q73_ERROR_PARAMETER6 Q73_ERROR_CODE(0x3FFC0006)
#define Q73_ERROR_PARAMETER7 Q73_ERROR_CODE(0x3FFC0007)
#define Q73_ERROR_PARAMETER8 Q73_ERROR_CODE(0x3FFC0008)
#define Q73_ERROR_PARAMETER9 Q73_ERROR_CODE(0x3FFC0009) /* no text of its own */
#define Q73_ERROR_FAIL_ID_QUERY Q73_ERROR_CODE(0x3FFC0011)
#define Q73_ERROR_INV_RESPONSE Q73_ERROR_CODE(0x3FFC0012)
#define Q73_ERROR_FILE_OPEN Q73_ERROR_CODE(0x3FFC0800)
#define Q73_ERROR_FILE_WRITE Q73_ERROR_CODE(0x3FFC0801)
#define Q73_ERROR_INTERPRETING_RESPONSE Q73_ERROR_CODE(0x3FFC0803)
#define Q73_ERROR_VOICE_GAIN8 Q73_ERROR_CODE(0x3FFC0804)  /* Q73_VoiceGain: gain 8 */
#define Q73_ERROR_VOICE_GAIN9 Q73_ERROR_CODE(0x3FFC0805)  /* Q73_VoiceGain: gain 9 */
#define Q73_ERROR_INSTR_CONFIG Q73_ERROR_CODE(0x3FFC09F0)
#define Q73_VISA_SYSTEM_ERROR Q73_ERROR_CODE(0x3FFF0000)  /* VISA could not be loaded */
#define Q73_VISA_WARN_UNKNOWN_STATUS ((int32_t)0x3FFF0085)
#define Q73_EXCHANGE_FAILED (-1)
#define Q73_READ_FAILED 1

/* Room of every text buffer of the session functions. */
#define Q73_TEXT_SIZE 256

/* ---- Session, serial settings and status texts ---- */

/* Opens the phone's serial port and sets it up for the phone's frames (8 data bits, one stop
   bit, binary reads that end on the count or the time-out).
   resourceName: VISA resource name, e.g. "ASRL1::INSTR" or "ASRL/dev/ttyUSB0::INSTR"; not null.
   idQuery, resetDevice: 0 or 1 (no query is made; with resetDevice 1 the result is
   Q73_WARN_NSUP_RESET and the session is open).
   baudRate: 110, 150, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000,
   57600, 115200, 128000 or 256000. parity: 0 none, 1 odd, 2 even, 3 mark, 4 space.
   timeoutMs: -1 infinite, 0 immediate or 1 to 2147483647 milliseconds.
   instrSession receives the session: 0 when setting the port up fails; untouched when the
   arguments are refused or the port cannot be opened.
 *   resourceName: in, text
 *   instrSession: out, room 1 values
 */
STATION_EXPORT int32_t Q73_init(const char* resourceName, uint16_t idQuery, uint16_t resetDevice,
                                uint32_t baudRate, int16_t parity, int32_t timeoutMs,
                                uint32_t* instrSession);

/* Sets baud rate, parity and time-out of an open session (values as for Q73_init). */
STATION_EXPORT int32_t Q73_reconfigInterface(uint32_t instrSession, uint32_t baudRate, int16_t parity,
                                             int32_t timeoutMs);

/* Closes the session and its resource manager and frees what the library attached to it. */
STATION_EXPORT int32_t Q73_close(uint32_t instrSession);

/* Not supported by the phone: does nothing and returns Q73_WARN_NSUP_RESET. */
STATION_EXPORT int32_t Q73_reset(uint32_t instrSession);

/* Not supported: leaves both outputs untouched; returns Q73_WARN_NSUP_SELF_TEST.
 *   selfTestResult: out, may be null, room 1 values; left untouched
 *   selfTestMessage: out, may be null, room 0 chars; left untouched
 */
STATION_EXPORT int32_t Q73_selfTest(uint32_t instrSession, int16_t* selfTestResult, char* selfTestMessage);

/* Not supported: leaves both outputs untouched; returns Q73_WARN_NSUP_ERROR_QUERY.
 *   errorCode: out, may be null, room 1 values; left untouched
 *   errorMessage: out, may be null, room 0 chars; left untouched
 */
STATION_EXPORT int32_t Q73_errorQuery(uint32_t instrSession, int32_t* errorCode, char* errorMessage);

/* Writes the text of statusCode: VISA's text, else the library's, else
   "Unknown Error 0x%08lX" with the code as an unsigned 32-bit number (result
   Q73_VISA_WARN_UNKNOWN_STATUS). instrSession may be 0. A null message gives
   Q73_ERROR_PARAMETER3.
 *   message: out, text, room Q73_TEXT_SIZE chars
 */
STATION_EXPORT int32_t Q73_errorMessage(uint32_t instrSession, int32_t statusCode, char* message);

/* Copies the driver revision "1.3" and returns Q73_WARN_NSUP_REV_QUERY; a null
   driverRevision gives Q73_ERROR_PARAMETER2.
 *   driverRevision: out, text, room Q73_TEXT_SIZE chars
 *   instrumentRevision: out, may be null, room 0 chars; left untouched
 */
STATION_EXPORT int32_t Q73_revisionQuery(uint32_t instrSession, char* driverRevision, char* instrumentRevision);

/* Copies the library version "1.3"; returns 0. A null version gives Q73_ERROR_PARAMETER1.
 *   version: out, text, room Q73_TEXT_SIZE chars
 */
STATION_EXPORT int32_t Q73_LibraryVersion(char* version);

/* ---- Frames ---- */

/* Sends the command frame 01, code, param1 to param6, check (XOR of the eight bytes before
   it) and reads the phone's acknowledge. */
STATION_EXPORT int32_t Q73_SendCommand(uint32_t instrSession, uint8_t code, uint8_t param1, uint8_t param2,
                                       uint8_t param3, uint8_t param4, uint8_t param5, uint8_t param6);

/* Sends the command frame code, blocks, lastFrameLength, param3 to param6, then blocks data
   blocks (02, the data bytes, check), each acknowledged by the phone: 252 data bytes in every
   block but the last, lastFrameLength - 2 in the last. A block answered with another byte
   than ACK makes the result -1; the later blocks are still sent.
   With blocks above 0, lastFrameLength must lie in 2 to 254 (else Q73_ERROR_PARAMETER4) and
   data must not be null (else Q73_ERROR_PARAMETER9); data is read for
   252 * (blocks - 1) + lastFrameLength - 2 bytes, at most 252 * blocks.
 *   blocks: count
 *   data: in, may be null, room 252 * blocks bytes; null only when blocks is 0
 */
STATION_EXPORT int32_t Q73_SendData(uint32_t instrSession, uint8_t code, uint8_t blocks, uint8_t lastFrameLength,
                                    uint8_t param3, uint8_t param4, uint8_t param5, uint8_t param6,
                                    const uint8_t* data);

/* Reads the phone's 9-byte reply frame and acknowledges it: ACK when its check (XOR of value
   bytes 1 to 7) is right, else NAK and a new read, five reads at most; after a fifth bad frame
   it sends ACK and returns -1. The outputs are written only when the result is 0; a null one
   gives the out-of-range code of its position.
 *   value1, value2, value3, value4, value5, value6, value7: out, room 1 bytes
 */
STATION_EXPORT int32_t Q73_ReadCommand(uint32_t instrSession, uint8_t* value1, uint8_t* value2, uint8_t* value3,
                                       uint8_t* value4, uint8_t* value5, uint8_t* value6, uint8_t* value7);

/* ---- Single commands: one command frame each, its code in brackets ---- */

/* [0x0A] channel: 0 to 1449; two bytes, then value2 and value3. */
STATION_EXPORT int32_t Q73_SetARFCN(uint32_t instrSession, int32_t channel, int32_t value2, int32_t value3);
/* [0x14] value: two bytes. */
STATION_EXPORT int32_t Q73_SetAFC(uint32_t instrSession, int32_t value);
/* [0x1E] three bytes. */
STATION_EXPORT int32_t Q73_SetLo2Switch(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3);
/* [0x28] one byte: flag n (true when not 0) in bit n - 1. */
STATION_EXPORT int32_t Q73_SetGPIO(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3,
                                   int32_t flag4, int32_t flag5, int32_t flag6);
/* [0x32] one byte: flag n (true when not 0) in bit n - 1. */
STATION_EXPORT int32_t Q73_SetLna(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3);
/* [0x33] no parameters. */
STATION_EXPORT int32_t Q73_SetLnaLow(uint32_t instrSession);
/* [0x34] no parameters. */
STATION_EXPORT int32_t Q73_SetLnaHigh(uint32_t instrSession);
/* [0x35] one byte: the low 8 bits of the gain's magnitude, bit 7 set for a negative gain. */
STATION_EXPORT int32_t Q73_SetIfPGCGain(uint32_t instrSession, int32_t gain);
/* [0x36] one byte. */
STATION_EXPORT int32_t Q73_SetBBPGCGain(uint32_t instrSession, int32_t gain);
/* [0x3C] two bytes. */
STATION_EXPORT int32_t Q73_SetModeSelection(uint32_t instrSession, int32_t value1, int32_t value2);
/* [0x3D] one byte. */
STATION_EXPORT int32_t Q73_SetPAComp(uint32_t instrSession, int32_t value);
/* [0x47] two bytes: flags 1 to 6 in byte 1 bits 1, 2, 4, 3, 7, 6; flags 7 to 12 in byte 2
   bits 0, 1, 3, 4, 6, 5; byte 2 bit 7 always set. A flag is true when not 0. */
STATION_EXPORT int32_t Q73_TEVKARTestReg(uint32_t instrSession, int32_t flag1, int32_t flag2, int32_t flag3,
                                         int32_t flag4, int32_t flag5, int32_t flag6, int32_t flag7,
                                         int32_t flag8, int32_t flag9, int32_t flag10, int32_t flag11,
                                         int32_t flag12);
/* [0x48] value: 0 to 255. */
STATION_EXPORT int32_t Q73_TxModulationLoop(uint32_t instrSession, int32_t value);
/* [0x49] value: 0 to 255. */
STATION_EXPORT int32_t Q73_RfChargePump(uint32_t instrSession, int32_t value);
/* [0x4A] offset: -1023 to 1023; two bytes. */
STATION_EXPORT int32_t Q73_ZELMEX_IOffset(uint32_t instrSession, int32_t offset);
/* [0x4B] offset: -1023 to 1023; two bytes. */
STATION_EXPORT int32_t Q73_ZELMEX_QOffset(uint32_t instrSession, int32_t offset);
/* [0x4C] amplitude: 0 to 127. */
STATION_EXPORT int32_t Q73_ZELMEX_IAmplitude(uint32_t instrSession, int32_t amplitude);
/* [0x4D] amplitude: 0 to 127. */
STATION_EXPORT int32_t Q73_ZELMEX_QAmplitude(uint32_t instrSession, int32_t amplitude);
/* [0x4E] correction: -2047 to 2047; two bytes. */
STATION_EXPORT int32_t Q73_ZELMEX_Freq_precorrection(uint32_t instrSession, int32_t correction);
/* [0x50] one byte. */
STATION_EXPORT int32_t Q73_SetTxContents(uint32_t instrSession, int32_t value);
/* [0x51] value1, then one byte holding bit 0 of value2 in bit 0 and bit 0 of value3 in bit 1. */
STATION_EXPORT int32_t Q73_SetNormalBurst(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3);
/* [0x5A] two bytes. */
STATION_EXPORT int32_t Q73_SetVoiceBand(uint32_t instrSession, int32_t value1, int32_t value2);
/* [0x64 to 0x6D] user function n (code 0x63 + n): six bytes. */
STATION_EXPORT int32_t Q73_UserFunction1(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction2(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction3(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction4(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction5(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction6(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction7(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction8(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction9(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                         int32_t value4, int32_t value5, int32_t value6);
STATION_EXPORT int32_t Q73_UserFunction10(uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3,
                                          int32_t value4, int32_t value5, int32_t value6);
/* [0x6E] one byte (gain + 22) / 2, the division truncated toward zero; then value2. */
STATION_EXPORT int32_t Q73_PGC_Bright(uint32_t instrSession, int32_t gain, int32_t value2);
/* [0x6F] value2, then value1. */
STATION_EXPORT int32_t Q73_Mixer1_Bright(uint32_t instrSession, int32_t value1, int32_t value2);
/* [0x70] value2, then value1. */
STATION_EXPORT int32_t Q73_Mixer2_Bright(uint32_t instrSession, int32_t value1, int32_t value2);
/* [0x76] one byte. */
STATION_EXPORT int32_t Q73_SetTxPWM(uint32_t instrSession, int32_t value);
/* mode: 0 to 2. 1 starts the battery measurement [0x71], 0 stops it [0x73], 2 sends nothing
   and returns 0. */
STATION_EXPORT int32_t Q73_BatteryMeasurement(uint32_t instrSession, int32_t mode);
/* Sends nothing and returns 0. */
STATION_EXPORT int32_t Q73_SetPowerRampLevel(uint32_t instrSession, int32_t level);

/* ---- Data blocks, readings and composite operations ---- */

/* [0xC9] The 32 power-ramp values in one data block, two bytes each. */
STATION_EXPORT int32_t Q73_EditPowerRamp(
    uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5,
    int32_t value6, int32_t value7, int32_t value8, int32_t value9, int32_t value10, int32_t value11,
    int32_t value12, int32_t value13, int32_t value14, int32_t value15, int32_t value16, int32_t value17,
    int32_t value18, int32_t value19, int32_t value20, int32_t value21, int32_t value22, int32_t value23,
    int32_t value24, int32_t value25, int32_t value26, int32_t value27, int32_t value28, int32_t value29,
    int32_t value30, int32_t value31, int32_t value32);

/* [0xC9] As Q73_EditPowerRamp with the 16 values of first, then the 16 of second. A null
   array gives the out-of-range code of its position.
 *   first, second: in, room 16 values
 */
STATION_EXPORT int32_t Q73_SetPowerRamp(uint32_t instrSession, const int32_t* first, const int32_t* second);

/* [0xCB] The 9 voice gains in one data block, two bytes each. Each gain: 0 to 65535; gains 1
   to 7 are refused with Q73_ERROR_PARAMETER2 to Q73_ERROR_PARAMETER8, gain 8 with
   Q73_ERROR_VOICE_GAIN8, gain 9 with Q73_ERROR_VOICE_GAIN9. */
STATION_EXPORT int32_t Q73_VoiceGain(uint32_t instrSession, int32_t gain1, int32_t gain2, int32_t gain3,
                                     int32_t gain4, int32_t gain5, int32_t gain6, int32_t gain7, int32_t gain8,
                                     int32_t gain9);

/* [0xCA] Filter parameters. Each value: 0 to 65535; values 1 to 5, 6 to 10, 11 to 15 and
   16 to 20 are refused with Q73_ERROR_PARAMETER2 to Q73_ERROR_PARAMETER6 in turn.
   All 20 values are checked, but the block announces a last-frame length of 20 and so
   carries only values 1 to 9 (18 bytes): values 10 to 20 do not reach the phone. */
STATION_EXPORT int32_t Q73_FilterParameter(
    uint32_t instrSession, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5,
    int32_t value6, int32_t value7, int32_t value8, int32_t value9, int32_t value10, int32_t value11,
    int32_t value12, int32_t value13, int32_t value14, int32_t value15, int32_t value16, int32_t value17,
    int32_t value18, int32_t value19, int32_t value20);

/* [0x94 to 0x99] Tone k (two bytes) with code 0x93 + k, in order; stops at the first
   failure and returns it. */
STATION_EXPORT int32_t Q73_ToneChange(uint32_t instrSession, int32_t tone1, int32_t tone2, int32_t tone3,
                                      int32_t tone4, int32_t tone5, int32_t tone6);

/* [0x5B] Reads the RMS value: value byte 3 * 256 + value byte 2 of the reply. Written only
   when the result is 0; null gives Q73_ERROR_PARAMETER2.
 *   rmsValue: out, room 1 values
 */
STATION_EXPORT int32_t Q73_GetRMSValue(uint32_t instrSession, uint16_t* rmsValue);

/* [0x72] Reads the three battery values: value bytes 2, 3 and 4 of the reply. Written only
   when the result is 0; a null one gives the out-of-range code of its position.
 *   battery1, battery2, battery3: out, room 1 values
 */
STATION_EXPORT int32_t Q73_GetBatteryValue(uint32_t instrSession, uint16_t* battery1, uint16_t* battery2,
                                           uint16_t* battery3);

/* Starts the battery measurement, up to tries times, and once it has started stops it and
   returns that result; else the last try's result, -1 when tries is 0 or below. Every failed
   try is tried again (an unanswered one after the session's time-out), a passing VISA error
   such as a failed write too; only VI_ERROR_INV_OBJECT (0xBFFF000E: VISA does not know the
   session, which every further try would meet as well) ends the tries at once.
 *   tries: count
 */
STATION_EXPORT int32_t Q73_PingMobile(uint32_t instrSession, int32_t tries);

/* Switches the phone on (Q73_SetModeSelection 0, 1; once more when that fails), then waits
   seconds (on the station clock, see Delay) when above 0, whatever the result; returns the
   last mode result.
 *   seconds: in; the wait in seconds
 */
STATION_EXPORT int32_t Q73_MobileOn(uint32_t instrSession, int16_t seconds);

STATION_EXTERN_C_END

#endif
